// Opening files with the import preview and saving with series information.
#include "files/gui/filescontroller.h"

#include "app/core/systemerror.h"
#include "app/gui/shell.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/valuelist.h"

#include "app/gui/myframe.h"
#include "files/core/filenames.h"
#include "files/core/filerefusals.h"
#include "files/core/foreigninfo.h"
#include "files/core/importextract.h"
#include "files/core/importpreview.h"
#include "files/core/importtable.h"
#include "files/core/measurementfile.h"
#include "files/gui/loadcommand.h"
#include "files/core/twochannelinfo.h"
#include "files/gui/filesdialogs.h"
#include "plot/core/storecompare.h"
#include "plot/core/curvestore.h"
#include "plot/gui/mylabel.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

// ---- opening ----

void FilesController::pB_einlesenClicked()
{
    if (loadRefusal(store().curveCount) == LoadRefusal::CurveLimit) {
        showCurveLimit(shell.dialogParent());
        return;
    }
    if (store().curveCount > 1) {
        const UnitCaptions c = captions();
        if (c.x2)
            c.x2->hide();
        if (c.y2)
            c.y2->hide();
        w.rightAxisButton->hide();
    }
    store().splitEnd = 0;
    store().splitStart = 0;

    // Undoing the load gives back the curves as they are now, also those
    // deleted for it. The step is recorded once the curve is in the store.
    curves.beginPendingChange();
    if (w.valueList->count() == 0) {
        store().currentInfo.clear();
        open_file();
    } else {
        loadAfterDeletionQuestion();
    }
    // Nothing loaded and no preview open: no step to record.
    if (!previewDialog || !previewDialog->isVisible())
        curves.dropPendingChange();
}

void FilesController::loadAfterDeletionQuestion()
{
    switch (loadStepForAnswer(curves.askCurveDeletion())) {
    case LoadStep::LoadBeside:
        open_file();
        break;
    case LoadStep::Cancel:
        break;
    case LoadStep::ReplaceCurves: {
        // The curves go only for a file that was chosen, and not unsaved
        // without asking.
        if (!askToSaveChanges())
            return;
        const QString path = chooseFileToOpen();
        if (path.isEmpty())
            return;
        // A file that gives no curve is refused with the curves still there.
        if (!loadWouldBeRefused(path)) {
            curves.clearStore();
            curves.showhide_XYslider();
        }
        loadChosenFile(path);
        break;
    }
    case LoadStep::DeleteOneCurve:
        curves.kurve_verbergen(QStringLiteral("loeschen"));
        break;
    }
}

bool FilesController::loadWouldBeRefused(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    if (QFileInfo(path).suffix().toUpper().contains(QLatin1String("MWX")))
        return !holdsValueLine(file);
    const QByteArray bytes = file.readAll();
    const ImportTable table = importTable(bytes);
    return !previewRefusal(table.columnCount).isEmpty() || !previewHoldsNumberPair(bytes, table.rows);
}

void FilesController::open_file()
{
    const QString path = chooseFileToOpen();
    if (path.isEmpty())
        return;
    loadChosenFile(path);
}

QString FilesController::chooseFileToOpen()
{
    auto *dialog = new QFileDialog(shell.dialogParent());
    setUpOpenDialog(*dialog);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QStringList chosen = dialog->selectedFiles();
    delete dialog;
    if (!accepted || chosen.isEmpty())
        return QString();
    return chosen.first();
}

void FilesController::loadChosenFile(const QString &path)
{
    resetPreviewCells();
    columnCount = 0;
    previewCaptions.clear();
    previewDelimited = false;
    // A new curve takes its units from its own file only.
    xUnitFound.clear();
    yUnitFound.clear();
    // A preview still open belongs to the previous file; its cells would be
    // paired with the cells of the next one.
    if (previewDialog)
        previewDialog->close();

    loadFileOrPair(path);
    // A measurement file is in the store now; an imported table waits for
    // its cells in the preview.
    if (!previewDialog || !previewDialog->isVisible()) {
        StoreSnapshot before = curves.takeBefore();
        if (!storesIdentical(before.store, store()))
            curves.recordChange<LoadFileCommand>(std::move(before), QFileInfo(path).fileName());
    }
}

void FilesController::loadFileOrPair(const QString &path)
{
    // The file's own name tells, not its folder: the folder of a two-channel
    // run is named "zweiKanal_..." and holds other series as well.
    if (!QFileInfo(path).fileName().contains(QLatin1String("zweiKanal"))) {
        openSingleFile(path);
        return;
    }
    // A two-channel run: both channel files become two curves. Their folder
    // is the chosen file's, which differs from the dialog's when the name
    // was typed with a folder.
    const QString directory = directoryOfPath(path);
    shell.setFileDialogFolder(directory);
    const QStringList pair = twoChannelPair(directory, path);
    if (pair.isEmpty()) {
        openSingleFile(path);
        return;
    }
    // Both channels or neither: a pair must not push the store past four curves.
    if (loadRefusal(store().curveCount, pair.size()) == LoadRefusal::CurveLimit) {
        showCurveLimit(shell.dialogParent());
        return;
    }
    for (const QString &channelFile : pair)
        openSingleFile(channelFile);
}

void FilesController::openSingleFile(const QString &path)
{
    if (!openFile)
        openFile = new QFile(this);
    openFile->close();
    openFile->setFileName(path);
    // In binary: text mode would drop the CRs that end lines in some files.
    if (!openFile->open(QIODevice::ReadOnly)) {
        QMessageBox::warning(shell.dialogParent(), QStringLiteral("Recent Files"),
                             QStringLiteral("Cannot read file %1:\n%2.")
                                 .arg(path, germanFileReason(openFile->error(), openFile->errorString())));
        return;
    }
    shell.setFileDialogFolder(directoryOfPath(path));
    fileType = QFileInfo(path).suffix().toUpper();

    if (store().curveCount == 1)
        w.placeCurve2Captions();

    if (fileType.contains(QLatin1String("MWX"))) {
        const int curvesBefore = store().curveEnds.size();
        readMeasurementFile(*openFile, path);
        // A file without values adds no curve; the status keeps what it said.
        if (store().curveEnds.size() == curvesBefore)
            return;
        noteStoreChange(StoreChange::FileLoaded);
    } else {
        const QByteArray bytes = openFile->readAll();
        openFile->seek(0);
        // A delimited table shows its real columns; other files are cut
        // into rows by the word rules.
        const ImportTable table = importTable(bytes);
        columnCount = table.columnCount;
        previewCaptions = table.captions;
        previewDelimited = table.delimited;
        const QString refusal = previewRefusal(columnCount);
        if (!refusal.isEmpty()) {
            QMessageBox::warning(shell.dialogParent(), QStringLiteral("Zu viele Spalten"), refusal);
            return;
        }
        const QVector<QStringList> &rows = table.rows;
        // A picture or any other file without a number pair would become
        // a curve of zeros.
        if (!previewHoldsNumberPair(bytes, rows)) {
            openFile->close();
            shell.notice(QStringLiteral("Keine Messwerte übernommen"),
                   QStringLiteral("In der Datei '") + QFileInfo(path).fileName().toHtmlEscaped()
                       + QStringLiteral("' stehen keine Messwerte!"));
            return;
        }
        if (previewDialog)
            previewDialog->close();
        previewDialog = buildPreviewDialog(shell, this, rows, columnCount);
        previewDialog->show();
        MyFrame *instructions = buildInstructionBox(shell);
        instructions->show();
    }

    shownFileName = shownNameOfPath(path);
    shell.showStatus(QStringLiteral("geladene Datei:  ") + shownFileName);
}

void FilesController::tabelle_dateivorschau_clicked(int row, int column)
{
    if (firstXRow < 0) {
        firstXRow = row;
        firstXColumn = column;
        QMessageBox::information(previewDialog, QStringLiteral("Den 1. Y-Wert aussuchen"),
                                 QStringLiteral("Der erste <b>X-Wert</b> wurde <b>ausgewählt.</b><br><br>"
                                                "Als nächstes <b>den ersten Y-Wert anklicken!</b>"));
        return;
    }
    firstYRow = row;
    firstYColumn = column;
    // Another command may have filled the store while the preview was open.
    if (loadRefusal(store().curveCount) == LoadRefusal::CurveLimit) {
        showCurveLimit(previewDialog);
        if (previewDialog)
            previewDialog->close();
        return;
    }

    const QVector<QStringList> rows = previewTableRows(
        previewDialog ? previewDialog->findChild<QTableWidget *>(QLatin1String(FilesDialogNames::previewTable))
                      : nullptr);
    const bool secondCurve = store().curveEnds.size() == 1 || store().rightAxis;
    const QVector<ImportedValue> values = extractValues(
        rows, ImportCell{firstXRow, firstXColumn}, ImportCell{firstYRow, firstYColumn});
    if (values.isEmpty()) {
        // A curve without values would only confuse the curve counts. The
        // preview closes after the box: it is still inside its table's click.
        shell.notice(QStringLiteral("Keine Messwerte übernommen"),
               QStringLiteral("In den gewählten Spalten stehen keine Messwerte!"));
        if (previewDialog)
            previewDialog->close();
        return;
    }

    StoreSnapshot before = curves.takeBefore();
    // The column names of a table give units where they hold them; a .par
    // file read below still has the last word.
    if (xUnitFound.isEmpty())
        xUnitFound = previewCaptions.value(firstXColumn);
    if (yUnitFound.isEmpty())
        yUnitFound = previewCaptions.value(firstYColumn);
    // Information text and units of the file, by its type.
    const ForeignInfoSource infoSource = foreignInfoSource(fileType);
    if (infoSource == ForeignInfoSource::CompanionFiles) {
        if (openFile)
            readMeasurementFile(*openFile, openFile->fileName());
    } else {
        // One entry per curve even without a text, so that later curves
        // keep their own texts.
        QString info;
        if (infoSource != ForeignInfoSource::None) {
            QByteArray bytes;
            if (openFile && openFile->seek(0))
                bytes = openFile->readAll();
            const ForeignInfo found = readRuleInfo(infoSource, bytes, xUnitFound, yUnitFound);
            xUnitFound = found.xUnit;
            yUnitFound = found.yUnit;
            info = found.info;
            store().currentInfo = info;
        }
        store().infoTexts.append(info);
        store().xUnits.append(xUnitFound);
        store().yUnits.append(yUnitFound);
        // Only the units of its own columns: the captions of an earlier
        // curve must not pass for its own.
        showLoadedUnits(secondCurve);
        captions().x->show();
        captions().y->show();
    }

    QStringList rowTexts;
    rowTexts.reserve(values.size());
    // Rows are numbered by value, whatever evaluation rows the list holds.
    const int firstNumber = store().x.size() + 1;
    for (const ImportedValue &v : values) {
        store().appendValue(v.x, v.y);
        rowTexts.append(QString::number(firstNumber + rowTexts.size()) + QStringLiteral(". ")
                        + v.xText + QLatin1Char('/') + v.yText);
    }
    w.valueList->addItems(rowTexts);
    if (previewDialog)
        previewDialog->close();
    curves.finishCurve();
    noteStoreChange(StoreChange::FileLoaded);
    curves.recordChange<LoadFileCommand>(std::move(before), QFileInfo(shownFileName).fileName());
}

// ---- saving ----

void FilesController::infos_speichern()
{
    if (curves.noValuesNotice())
        return;
    // The text of the curve being saved, not of one added or deleted since.
    proposeInfoText();
    openInfoQuestion(false);
}

void FilesController::openInfoQuestion(bool twoChannel)
{
    if (twoChannel) {
        QMessageBox::information(shell.dialogParent(), QStringLiteral("Die Messung wurde gespeichert"),
                                 QStringLiteral("<b>Die Daten der Zweikanalmessung wurden im \nVerzeichnis '")
                                     + QDir::current().dirName() + QStringLiteral("' gespeichert.</b>"));
    }
    MyFrame *question = buildInfoQuestion(shell, this, twoChannel);
    question->show();
    question->activateWindow();
}

void FilesController::openInfoInput(bool twoChannel)
{
    MyFrame *input = buildInfoInput(shell, this, store().currentInfo, twoChannel);
    input->show();
    input->activateWindow();
}

bool FilesController::openSaveDialog()
{
    QFileDialog dialog(shell.dialogParent());
    setUpSaveDialog(dialog, presetMeasurementName(QDate::currentDate()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return false;
    speichereDatei(chosen.first());
    return lastSaveWritten;
}

void FilesController::Infos_Messreihe()
{
    switch (seriesInfoRefusal(w.valueList->count(), store().curveCount)) {
    case SeriesInfoRefusal::NoValues:
        curves.noValuesNotice();
        return;
    case SeriesInfoRefusal::NoCurve:
        return;
    case SeriesInfoRefusal::None:
        break;
    }
    const int count = qMin(store().curveCount, int(CurveStore::MaxCurves));
    if (count == 1 && store().infoTexts.value(0).isEmpty()) {
        QMessageBox::information(shell.dialogParent(), QStringLiteral("Informationen zur Messreihe"),
                                 QStringLiteral("Es liegen keine Informationen\nzur Messreihe vor!"));
        return;
    }
    QString text;
    for (int k = 1; k <= count; ++k) {
        text += CurveStore::curveCaption(k) + QStringLiteral(": ") + store().infoTexts.value(k - 1);
        if (k == 2 && isTwoChannelSeries(store().infoTexts)
            && twoChannelInfoExists(shell.fileDialogFolder()))
            text += QStringLiteral("\n\nZusatzinfos: ") + lade_2kanal_Zusatzinfos();
        if (k < count)
            text += QLatin1Char('\n');
    }
    QMessageBox::information(shell.dialogParent(),
                             count == 1 ? QStringLiteral("Informationen zur Messreihe")
                                        : QStringLiteral("Informationen zu den Messreihen"),
                             text);
}

// ---- dialog slots of the information question and input ----

void FilesController::ok_messInfos_ja_nein(bool withInfo, bool twoChannel)
{
    if (withInfo) {
        openInfoInput(twoChannel);
    } else if (twoChannel) {
        zweikanal_voreingestellte_zusatzinfos();
        Infos_Messreihe();
    } else {
        store().currentInfo.clear();
        openSaveDialog();
    }
}

void FilesController::ok_infos_edit(const QString &text, bool twoChannel)
{
    store().currentInfo = text.left(80);
    if (!twoChannel) {
        openSaveDialog();
        return;
    }
    // After a two-channel run the channel files are written already; the
    // text goes into the information file beside them (a failure is skipped).
    writeTwoChannelInfo(QDir::currentPath(), store().currentInfo);
}

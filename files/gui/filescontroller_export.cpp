// The curves to spreadsheets and back: export as CSV, tab-separated text
// and .xlsx workbook, copying values to the clipboard and pasting a copied
// range of two columns as a new curve.
#include "files/gui/filescontroller.h"

#include "app/gui/shell.h"
#include "plot/core/curvestore.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/valuelist.h"

#include "files/core/filenames.h"
#include "files/core/filerefusals.h"
#include "files/core/importextract.h"
#include "files/core/importtable.h"
#include "files/core/tableexport.h"
#include "files/gui/filesdialogs.h"
#include "files/gui/loadcommand.h"
#include "plot/gui/mylabel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>

namespace {

// Turns the stored curves into files or clipboard text, and two clipboard columns back into a
// curve. The menu entries are rows of text, shortcut, status tip and slot, which are connected to
// the controller when they are inserted. The three file exports share one path: stop without
// values, ask for a file, stop on an empty path, collect the curves, write them and pass the
// result to reportExport. Copying needs no dialog and puts tab-separated text on the clipboard.
// Pasting alone changes the store, so it takes its snapshot before the first change and records
// the undo step after the last.
struct ExportEntry {
    QString text;
    QString shortcut;
    QString statusTip;
    void (FilesController::*slot)();
};

// Inserts the entries after the entry with the text `after` (at the end if
// there is none).
void insertEntries(FilesController *files, QMenu *menu, const QString &after, const QList<ExportEntry> &entries)
{
    // QMenu::insertAction appends when it is given a null action, so an unmatched text puts the
    // entries at the end.
    QAction *before = nullptr;
    const QList<QAction *> actions = menu->actions();
    // The search runs on after a match, so the last of several equal texts counts. If the match is
    // the menu's last action, value(i + 1) is past the end and gives null, which appends as well.
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->text() == after)
            before = actions.value(i + 1);
    }
    // Each entry goes in front of the same action, which keeps the list's order: A and B inserted
    // between X and Y give X, A, Y and then X, A, B, Y.
    for (const ExportEntry &e : entries) {
        auto *a = new QAction(e.text, menu);
        a->setShortcut(QKeySequence(e.shortcut));
        a->setStatusTip(e.statusTip);
        QObject::connect(a, &QAction::triggered, files, e.slot);
        menu->insertAction(before, a);
    }
}

} // namespace

// Either menu may be null; its entries are then left out.
void FilesController::addDataEntries(QMenu *fileMenu, QMenu *valuesMenu)
{
    // Exporting and copying only read the curves; they stay usable during
    // a run. Pasting checks for a run itself.
    if (QMenu *file = fileMenu) {
        // The anchor is compared with the action's whole text, including the ampersand and the
        // dots. If the menu's wording changes, this text must change with it, or the entries move
        // to the end.
        insertEntries(this, file, QStringLiteral("Datei &speichern..."),
                      {{QStringLiteral("Als &CSV-Tabelle exportieren..."), QStringLiteral("Ctrl+Shift+E"),
                        QStringLiteral("Speichert die Messkurven als CSV-Tabelle für Tabellenkalkulationen"),
                        &FilesController::exportCsv},
                       {QStringLiteral("Als &Text mit Tabulatoren exportieren..."), QStringLiteral("Ctrl+Shift+T"),
                        QStringLiteral("Speichert die Messkurven als Text, die Spalten durch Tabulatoren getrennt"),
                        &FilesController::exportTabText},
                       {QStringLiteral("Als &Excel-Arbeitsmappe exportieren..."), QStringLiteral("Ctrl+Shift+X"),
                        QStringLiteral("Speichert die Messkurven als Arbeitsmappe (.xlsx)"),
                        &FilesController::exportWorkbook}});
    }
    if (QMenu *values = valuesMenu) {
        insertEntries(this, values, QStringLiteral("Messwerte &laden"),
                      {{QStringLiteral("Messwerte k&opieren"), QStringLiteral("Ctrl+C"),
                        QStringLiteral("Kopiert die Messwerte für eine Tabellenkalkulation"),
                        &FilesController::copyValueList},
                       {QStringLiteral("alle Kurven kop&ieren"), QStringLiteral("Ctrl+Shift+C"),
                        QStringLiteral("Kopiert alle Messkurven nebeneinander, mit Kopfzeile"),
                        &FilesController::copyAllCurves},
                       {QStringLiteral("Messwerte &einfügen"), QStringLiteral("Ctrl+Shift+V"),
                        QStringLiteral("Fügt zwei kopierte Spalten einer Tabelle als neue Messkurve ein"),
                        &FilesController::pasteCurve}});
    }
}

QVector<ExportCurve> FilesController::curvesForExport()
{
    const UnitCaptions c = captions();
    // A missing caption label counts as an empty text.
    return exportCurves(store(), c.x ? c.x->text() : QString(), c.y ? c.y->text() : QString());
}

// Returns an empty path when the dialog is cancelled or nothing is selected; chosenFilter is then
// left untouched.
QString FilesController::chooseExportFile(const QStringList &filters, const QString &suffix, QString *chosenFilter)
{
    QFileDialog dialog(shell.dialogParent());
    // completeBaseName drops only the last suffix of the preset name, so a preset "a.b.mwx" would
    // be offered as "a.b.csv" for the suffix "csv".
    setUpSaveTarget(dialog, QStringLiteral("Messkurven exportieren"), filters, suffix,
                    QFileInfo(presetMeasurementName(QDate::currentDate())).completeBaseName() + QLatin1Char('.')
                        + suffix);
    dialog.resize(540, 380);
    // Its corner grip would lie on the buttons stacked at the bottom right.
    dialog.setSizeGripEnabled(false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().first();
}

void FilesController::reportExport(const QString &path, const WriteResult &result)
{
    const QString name = QFileInfo(path).fileName();
    if (!result.ok) {
        // The message contains markup, so the file name and the error are escaped: a "<" or "&" in
        // them would otherwise be read as part of it.
        shell.notice(QStringLiteral("Export fehlgeschlagen"),
               QStringLiteral("Die Messwerte konnten nicht als '") + name.toHtmlEscaped()
                   + QStringLiteral("' exportiert werden.<br>") + result.error.toHtmlEscaped());
        shell.showStatus(QStringLiteral("Die Messwerte wurden nicht exportiert!"));
        return;
    }
    shell.showStatus(QStringLiteral("Die Messwerte wurden als '") + name + QStringLiteral("' exportiert."));
}

void FilesController::exportCsv()
{
    if (curves.noValuesNotice())
        return;
    // Semicolon and decimal comma, or comma and decimal point.
    const QString german = QStringLiteral("CSV deutsch (*.csv)");
    const QString international = QStringLiteral("CSV international (*.csv)");
    QString filter;
    const QString path = chooseExportFile({german, international}, QStringLiteral("csv"), &filter);
    if (path.isEmpty())
        return;
    // The dialog's filter is compared by its text, so the list offered and this test must use the
    // same string. Every filter other than the international one gives the German style.
    const TableStyle style = filter == international ? TableStyle::International : TableStyle::German;
    reportExport(path, writeTableFile(path, curvesForExport(), style));
}

void FilesController::exportTabText()
{
    if (curves.noValuesNotice())
        return;
    const QString path = chooseExportFile({QStringLiteral("Tabulator-Text (*.tsv *.txt)")},
                                          QStringLiteral("tsv"), nullptr);
    if (path.isEmpty())
        return;
    reportExport(path, writeTableFile(path, curvesForExport(), TableStyle::Tabs));
}

void FilesController::exportWorkbook()
{
    if (curves.noValuesNotice())
        return;
    const QString path = chooseExportFile({QStringLiteral("Arbeitsmappe (*.xlsx)")},
                                          QStringLiteral("xlsx"), nullptr);
    if (path.isEmpty())
        return;
    reportExport(path, writeXlsxFile(path, curvesForExport(), QDateTime::currentDateTime()));
}

void FilesController::copyValueList()
{
    if (curves.noValuesNotice())
        return;
    // All values in one column pair, as the value list numbers them.
    ExportCurve all;
    // Only the values are filled in, as the text is made without a header line; curve boundaries
    // are not carried over.
    all.x = store().x;
    all.y = store().y;
    QApplication::clipboard()->setText(tableText({all}, TableStyle::Tabs, false));
    // Counts complete pairs: 5 x values and 4 y values are reported as 4.
    shell.showStatus(QStringLiteral("%1 Messwerte kopiert").arg(qMin(store().x.size(), store().y.size())));
}

void FilesController::copyAllCurves()
{
    if (curves.noValuesNotice())
        return;
    // From here on this local list hides the member of the same name, so the check for values has
    // to come before it.
    const QVector<ExportCurve> curves = curvesForExport();
    QApplication::clipboard()->setText(tableText(curves, TableStyle::Tabs, true));
    shell.showStatus(curves.size() == 1 ? QStringLiteral("1 Messkurve kopiert")
                                                : QStringLiteral("%1 Messkurven kopiert").arg(curves.size()));
}

void FilesController::pasteCurve()
{
    // During a run the paste ends without a message; at the curve limit it tells the user.
    switch (pasteRefusal(shell.measurementIsRunning(), store().curveCount)) {
    case PasteRefusal::MeasurementRunning:
        return;
    case PasteRefusal::CurveLimit:
        showCurveLimit(shell.dialogParent());
        return;
    case PasteRefusal::None:
        break;
    }
    // A range copied from a spreadsheet is tab-separated text: the import
    // reads it as it reads a file.
    const TableCurve pasted = curveFromTable(importTable(QApplication::clipboard()->text().toUtf8()));
    // The clipboard is judged before anything is changed, so a refused paste leaves the store and
    // the captions as they were.
    if (!pasted.error.isEmpty()) {
        shell.notice(QStringLiteral("Keine Messwerte eingefügt"), pasted.error.toHtmlEscaped());
        return;
    }

    // A file load whose preview is still open has a pending change; it is settled before this
    // paste takes its own snapshot.
    curves.settlePendingChange();
    StoreSnapshot before = curves.snapshotStore();
    // Has to be read before finishCurve, while the curve ends still describe the store without the
    // pasted curve.
    const bool secondCurve = store().curveEnds.size() == 1 || store().rightAxis;
    if (store().curveCount == 1)
        w.placeCurve2Captions();
    store().currentInfo.clear();
    // Text and units get one entry per curve even when empty, so that the entries of later curves
    // keep matching their curves.
    store().infoTexts.append(QString());
    store().xUnits.append(pasted.xUnit);
    store().yUnits.append(pasted.yUnit);
    // Reads the units back from the store, so both must be appended first.
    showLoadedUnits(secondCurve);
    captions().x->show();
    captions().y->show();
    QStringList rows;
    rows.reserve(pasted.values.size());
    // Taken before the loop, because appendValue lengthens x. With 10 values stored, the first
    // pasted row is numbered 11 and the second 12, as rows.size() grows from 0 to 1.
    const int firstNumber = store().x.size() + 1;
    for (const ImportedValue &v : pasted.values) {
        store().appendValue(v.x, v.y);
        rows.append(QString::number(firstNumber + rows.size()) + QStringLiteral(". ") + v.xText
                    + QLatin1Char('/') + v.yText);
    }
    w.valueList->addItems(rows);
    // Comes after the loop, since the curve's values must be in the store before it is finished.
    curves.finishCurve();
    noteStoreChange(StoreChange::FileLoaded);
    // The snapshot is moved into the undo step and must not be used afterwards.
    curves.recordChange<LoadFileCommand>(std::move(before), QStringLiteral("Zwischenablage"));
    shell.showStatus(QStringLiteral("%1 Messwerte aus der Zwischenablage eingefügt").arg(pasted.values.size()));
}

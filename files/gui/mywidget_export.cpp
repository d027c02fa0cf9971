// The curves to spreadsheets and back: export as CSV, tab-separated text
// and .xlsx workbook, copying values to the clipboard and pasting a copied
// range of two columns as a new curve.
#include "app/gui/mywidget.h"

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
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>

namespace {

// One menu entry as insertEntries needs it. The slot must be a member of MyWidget without
// parameters, since it is connected to triggered directly.
struct ExportEntry {
    QString text;
    QString shortcut;
    QString statusTip;
    void (MyWidget::*slot)();
};

// Compares the full text, so a title with an "&" for its mnemonic does not match one without. An
// action without a submenu is passed over, and null means no such menu.
QMenu *menuNamed(QMenuBar *bar, const QString &title)
{
    for (QAction *m : bar->actions()) {
        if (m->text() == title && m->menu())
            return m->menu();
    }
    return nullptr;
}

// Inserts the entries after the entry with the text `after` (at the end if
// there is none).
void insertEntries(MyWidget *w, QMenu *menu, const QString &after, const QList<ExportEntry> &entries)
{
    // Null makes insertAction append. That covers both a missing anchor and an anchor in last
    // place, where value(i + 1) lies past the end and yields null.
    QAction *before = nullptr;
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->text() == after)
            before = actions.value(i + 1);
    }
    for (const ExportEntry &e : entries) {
        // The action belongs to the window; the menu merely shows it.
        auto *a = new QAction(e.text, w);
        a->setShortcut(QKeySequence(e.shortcut));
        a->setStatusTip(e.statusTip);
        QObject::connect(a, &QAction::triggered, w, e.slot);
        // Each entry goes in front of the same action, so they keep their order: "anchor, next"
        // becomes "anchor, first, second, next".
        menu->insertAction(before, a);
    }
}

} // namespace

// Must run after the menu bar is filled, because menus and anchors are found by their texts.
// Renaming one of them elsewhere has to be repeated here: a missing menu is skipped without a
// message, and a missing anchor sends the entries to the end.
void MyWidget::buildDataActions()
{
    // Exporting and copying only read the curves; they stay usable during
    // a run. Pasting checks for a run itself.
    if (QMenu *file = menuNamed(menu, QStringLiteral("Datei"))) {
        insertEntries(this, file, QStringLiteral("Datei &speichern..."),
                      {{QStringLiteral("Als &CSV-Tabelle exportieren..."), QStringLiteral("Ctrl+Shift+E"),
                        QStringLiteral("Speichert die Messkurven als CSV-Tabelle für Tabellenkalkulationen"),
                        &MyWidget::exportCsv},
                       {QStringLiteral("Als &Text mit Tabulatoren exportieren..."), QStringLiteral("Ctrl+Shift+T"),
                        QStringLiteral("Speichert die Messkurven als Text, die Spalten durch Tabulatoren getrennt"),
                        &MyWidget::exportTabText},
                       {QStringLiteral("Als &Excel-Arbeitsmappe exportieren..."), QStringLiteral("Ctrl+Shift+X"),
                        QStringLiteral("Speichert die Messkurven als Arbeitsmappe (.xlsx)"),
                        &MyWidget::exportWorkbook}});
    }
    // Copying and pasting sit behind the entry for loading, in the same way as the exports above.
    if (QMenu *values = menuNamed(menu, QStringLiteral("Messwerte"))) {
        insertEntries(this, values, QStringLiteral("Messwerte &laden"),
                      {{QStringLiteral("Messwerte k&opieren"), QStringLiteral("Ctrl+C"),
                        QStringLiteral("Kopiert die Messwerte für eine Tabellenkalkulation"),
                        &MyWidget::copyValueList},
                       {QStringLiteral("alle Kurven kop&ieren"), QStringLiteral("Ctrl+Shift+C"),
                        QStringLiteral("Kopiert alle Messkurven nebeneinander, mit Kopfzeile"),
                        &MyWidget::copyAllCurves},
                       {QStringLiteral("Messwerte &einfügen"), QStringLiteral("Ctrl+Shift+V"),
                        QStringLiteral("Fügt zwei kopierte Spalten einer Tabelle als neue Messkurve ein"),
                        &MyWidget::pasteCurve}});
    }
}

// Common source of the file exports and of copyAllCurves. Before the unit labels exist, the
// captions are passed as empty texts.
QVector<ExportCurve> MyWidget::curvesForExport() const
{
    return exportCurves(store, xUnitLabel ? xUnitLabel->text() : QString(),
                        yUnitLabel ? yUnitLabel->text() : QString());
}

// Returns an empty text when cancelled. `chosenFilter` may be null; it is written only after
// acceptance, so a caller's variable is unchanged by a cancelled dialog.
QString MyWidget::chooseExportFile(const QStringList &filters, const QString &suffix, QString *chosenFilter)
{
    QFileDialog dialog(this);
    // The preset name for saving a series is reused with another ending. completeBaseName cuts at
    // the last dot only, so "a.b.mwx" with the suffix "csv" becomes "a.b.csv".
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

// Common end of the exports. The notice contains markup, so file name and error are escaped there,
// or a "<" in them would be read as a tag. The status bar takes the name as it is.
void MyWidget::reportExport(const QString &path, const WriteResult &result)
{
    const QString name = QFileInfo(path).fileName();
    if (!result.ok) {
        notice(QStringLiteral("Export fehlgeschlagen"),
               QStringLiteral("Die Messwerte konnten nicht als '") + name.toHtmlEscaped()
                   + QStringLiteral("' exportiert werden.<br>") + result.error.toHtmlEscaped());
        statusBar()->showMessage(QStringLiteral("Die Messwerte wurden nicht exportiert!"));
        return;
    }
    statusBar()->showMessage(QStringLiteral("Die Messwerte wurden als '") + name + QStringLiteral("' exportiert."));
}

void MyWidget::exportCsv()
{
    if (noValuesNotice())
        return;
    // Semicolon and decimal comma, or comma and decimal point.
    const QString german = QStringLiteral("CSV deutsch (*.csv)");
    // The two filter texts also serve as keys: the comparison below uses the same variable that
    // was offered, so both must stay one string.
    const QString international = QStringLiteral("CSV international (*.csv)");
    QString filter;
    const QString path = chooseExportFile({german, international}, QStringLiteral("csv"), &filter);
    if (path.isEmpty())
        return;
    // Any filter other than the international one means the German style.
    const TableStyle style = filter == international ? TableStyle::International : TableStyle::German;
    reportExport(path, writeTableFile(path, curvesForExport(), style));
}

void MyWidget::exportTabText()
{
    if (noValuesNotice())
        return;
    // A typed ending .txt is accepted as well; a name without an ending gets .tsv.
    const QString path = chooseExportFile({QStringLiteral("Tabulator-Text (*.tsv *.txt)")},
                                          QStringLiteral("tsv"), nullptr);
    if (path.isEmpty())
        return;
    reportExport(path, writeTableFile(path, curvesForExport(), TableStyle::Tabs));
}

void MyWidget::exportWorkbook()
{
    if (noValuesNotice())
        return;
    const QString path = chooseExportFile({QStringLiteral("Arbeitsmappe (*.xlsx)")},
                                          QStringLiteral("xlsx"), nullptr);
    if (path.isEmpty())
        return;
    // A workbook is no separated text, so it has its own writer and needs no TableStyle. The
    // creation time is passed in from here.
    reportExport(path, writeXlsxFile(path, curvesForExport(), QDateTime::currentDateTime()));
}

// Copies x and y of all curves as one continuous block without a header line, unlike
// copyAllCurves, which keeps the curves apart.
void MyWidget::copyValueList()
{
    if (noValuesNotice())
        return;
    // All values in one column pair, as the value list numbers them.
    ExportCurve all;
    all.x = store.x;
    all.y = store.y;
    QApplication::clipboard()->setText(tableText({all}, TableStyle::Tabs, false));
    // Counts complete pairs: 10 x values and 9 y values are reported as 9.
    statusBar()->showMessage(QStringLiteral("%1 Messwerte kopiert").arg(qMin(store.x.size(), store.y.size())));
}

void MyWidget::copyAllCurves()
{
    if (noValuesNotice())
        return;
    const QVector<ExportCurve> curves = curvesForExport();
    QApplication::clipboard()->setText(tableText(curves, TableStyle::Tabs, true));
    // German needs its own singular, hence the separate text for one curve.
    statusBar()->showMessage(curves.size() == 1 ? QStringLiteral("1 Messkurve kopiert")
                                                : QStringLiteral("%1 Messkurven kopiert").arg(curves.size()));
}

// Turns the clipboard into a new curve that can be undone. All reasons to refuse are checked
// before the store is touched, so a failed paste leaves curves, list and undo history as they
// were.
void MyWidget::pasteCurve()
{
    // A running measurement refuses without a message; the curve limit is explained to the user.
    switch (pasteRefusal(measurementRunning, store.curveCount)) {
    case PasteRefusal::MeasurementRunning:
        return;
    case PasteRefusal::CurveLimit:
        notice(QStringLiteral("maximal 4 Messkurven"),
               QStringLiteral("Die maximale Anzahl von 4 Messkurven ist erreicht!"));
        return;
    case PasteRefusal::None:
        break;
    }
    // A range copied from a spreadsheet is tab-separated text: the import
    // reads it as it reads a file.
    const TableCurve pasted = curveFromTable(importTable(QApplication::clipboard()->text().toUtf8()));
    // A non-empty error is the sign that no curve could be read. It goes into a notice as markup,
    // so it is escaped.
    if (!pasted.error.isEmpty()) {
        notice(QStringLiteral("Keine Messwerte eingefügt"), pasted.error.toHtmlEscaped());
        return;
    }

    // An unfinished earlier change is closed first. Otherwise it would slip into this snapshot's
    // undo step.
    settlePendingChange();
    StoreSnapshot before = snapshotStore();
    // Worked out before the store changes, because the curve added below would alter the answer.
    const bool secondCurve = store.curveEnds.size() == 1 || store.rightAxis;
    // Exactly one curve so far means the pasted one becomes the second, which needs its own
    // labels.
    if (store.curveCount == 1)
        placeCurve2Labels();
    store.currentInfo.clear();
    // Info text, x unit and y unit each grow by one entry per curve, so the same index keeps
    // pointing at the same curve. The clipboard brings no info text, so an empty one holds the
    // place.
    store.infoTexts.append(QString());
    store.xUnits.append(pasted.xUnit);
    store.yUnits.append(pasted.yUnit);
    // Follows the appending, so that the new curve's units are already in the store.
    showLoadedUnits(secondCurve);
    xUnitLabel->show();
    yUnitLabel->show();
    QStringList rows;
    rows.reserve(pasted.values.size());
    // Read before the loop, since appendValue makes the store grow. With 120 values present, the
    // pasted rows start at 121.
    const int firstNumber = store.x.size() + 1;
    for (const ImportedValue &v : pasted.values) {
        store.appendValue(v.x, v.y);
        // rows.size() is the count of rows so far, so the number rises by one each time. The row
        // shows the imported texts, not reformatted numbers: "0,5" and "1,2" give "121. 0,5/1,2".
        rows.append(QString::number(firstNumber + rows.size()) + QStringLiteral(". ") + v.xText
                    + QLatin1Char('/') + v.yText);
    }
    // The rows are handed over in one call, which spares the list an update for each value.
    ui.listWidget->addItems(rows);
    // Closes the curve once all its values are in; the change is announced after that.
    finishCurve();
    noteStoreChange(StoreChange::FileLoaded);
    // Comes last, when the curve is complete. `before` is moved away here and must not be used
    // again. In the undo history the step reads "Datei laden: Zwischenablage".
    recordChange<LoadFileCommand>(std::move(before), QStringLiteral("Zwischenablage"));
    statusBar()->showMessage(QStringLiteral("%1 Messwerte aus der Zwischenablage eingefügt").arg(pasted.values.size()));
}

// Reading and writing measurement files from the main window. The file
// formats live in files/core/measurementfile.*; here the results go into
// the curve store, the value list and the unit captions.
#include "app/gui/mywidget.h"

#include "files/core/measurementfile.h"
#include "plot/core/numberformat.h"
#include "plot/core/unitcaption.h"
#include "plot/gui/mylabel.h"

#include <QFileInfo>
#include <QIODevice>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QStatusBar>

void MyWidget::speichereDatei(QString fileName)
{
    MeasurementSeries series;
    series.info = store.currentInfo;
    series.xUnit = xUnitLabel->text();
    series.yUnit = yUnitLabel->text();
    series.x = store.x;
    series.y = store.y;
    const WriteResult result = writeMeasurementFile(fileName, series);
    lastSaveWritten = result.ok;
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (!result.ok) {
        // A lost series must not pass for a saved one.
        notice(QStringLiteral("Datei wurde nicht gespeichert"),
               QStringLiteral("Die Daten konnten nicht als '") + fileName.toHtmlEscaped()
                   + QStringLiteral("' gespeichert werden.<br>") + result.error.toHtmlEscaped());
        statusBar()->showMessage(QStringLiteral("Die Messwerte wurden nicht gespeichert!"));
        return;
    }
    // The series of the last run is on disk now: its journal may go.
    if (run.journal.isWaiting())
        run.journal.finish();
    // The curve's text is now the one in its file, offered again next time.
    if (store.infoTexts.size() == 1)
        store.infoTexts[0] = store.currentInfo;
    noteStoreChange(StoreChange::Saved);
    QMessageBox::information(this, QStringLiteral("Datei wurde gespeichert"),
                             QStringLiteral("<b>Die Daten wurden als '") + name
                                 + QStringLiteral("'\nim aktuellen Pfad gespeichert.</b>"));
    statusBar()->showMessage(QStringLiteral("Die Messwerte wurden gespeichert!"));
}

void MyWidget::placeCurve2Labels()
{
    if (!yUnitLabel2)
        yUnitLabel2 = newCaptionLabel(this);
    if (!xUnitLabel2)
        xUnitLabel2 = newCaptionLabel(this);
    const bool shortScreen = layout.fy < 1.0f;
    // Just below the first Y caption, which stays clear of the value list.
    placeCaption(yUnitLabel2, QPoint(yUnitLabel->x(), shortScreen ? 143 : int(149 * layout.fy)), 81);
    // Where the screen is too small for its place, beside the style buttons.
    placeCaption(xUnitLabel2, QPoint(int(780 * layout.fx), shortScreen ? 471 : int(477 * layout.fy)), 81,
                 {ui.rB_PunkteKurve, ui.rB_LinienKurve, ui.rB_PunkteLinienKurve});
}

void MyWidget::showLoadedUnits(bool secondCurve)
{
    if (secondCurve) {
        placeCurve2Labels();
        const QString green = QStringLiteral("darkGreen");
        xUnitLabel2->setText(colouredUnit(store.xUnits.value(1), green));
        yUnitLabel2->setText(colouredUnit(store.yUnits.value(1), green));
        xUnitLabel2->show();
        yUnitLabel2->show();
    } else {
        xUnitLabel->setText(store.xUnits.value(0));
        yUnitLabel->setText(store.yUnits.value(0));
    }
}

void MyWidget::readMeasurementFile(QIODevice &file, const QString &path)
{
    const QFileInfo info(path);
    const LoadSources sources = loadSources(path);
    const bool isMwx = sources.measurementFile;
    const bool secondCurve = store.curveEnds.size() == 1 || store.rightAxis;

    // A measurement file without values would add a curve without values:
    // its units and text would then be taken for those of the next curve.
    if (isMwx && !holdsValueLine(file)) {
        file.close();
        notice(QStringLiteral("Keine Messwerte übernommen"),
               QStringLiteral("In der Datei '") + info.fileName().toHtmlEscaped()
                   + QStringLiteral("' stehen keine Messwerte!"));
        return;
    }

    // The first curve shows its own units or none: the captions of curves
    // deleted before stay on the labels otherwise.
    if (isMwx && store.isEmpty()) {
        xUnitLabel->setText(QString());
        yUnitLabel->setText(QString());
    }

    // The .par file of an imported table; when it has lines, the header
    // file's lines are numbered after them and so bring nothing.
    int parLines = 0;
    if (!isMwx) {
        const ParFile par = readParFile(sources.parPath);
        if (par.read) {
            parLines = par.lineCount;
            store.currentInfo = par.info;
            if (!par.xUnit.isEmpty())
                xUnitFound = par.xUnit;
            if (!par.yUnit.isEmpty())
                yUnitFound = par.yUnit;
        }
    }

    // A delimited table that is its own header file has column names in
    // its first line, not an information text.
    const bool ownHeader = !isMwx && previewDelimited && QFileInfo(sources.headerPath) == info;
    if (parLines == 0 && !ownHeader) {
        const HeaderFile header = readHeaderFile(sources.headerPath);
        if (header.lineCount > 0)
            store.currentInfo = header.info;
        if (isMwx && header.hasUnits) {
            store.xUnits.append(header.units.x);
            store.yUnits.append(header.units.y);
            showLoadedUnits(secondCurve);
        } else if (isMwx) {
            // Keep one unit entry per curve even for a file without a unit line.
            store.xUnits.append(QString());
            store.yUnits.append(QString());
        }
    }

    if (!isMwx) {
        store.xUnits.append(xUnitFound);
        store.yUnits.append(yUnitFound);
        showLoadedUnits(secondCurve);
    }

    xUnitLabel->show();
    yUnitLabel->show();

    if (isMwx) {
        readValueLines(file, false);
        finishCurve();
        file.close();
    } else {
        // The values of such a file come from the import preview.
        store.infoTexts.append(store.currentInfo);
    }
    if (!loadedFiles.contains(path))
        loadedFiles << path;
}

void MyWidget::readValueLines(QIODevice &device, bool twoChannelReload)
{
    ValueLineReader reader(device);
    ValueRows rows;
    // Rows are numbered by value, whatever evaluation rows the list holds.
    const int firstNumber = store.x.size() + 1;
    bool infoLine = false, unitLine = false;
    while (reader.next()) {
        if (reader.isInfoLine()) {
            infoLine = true;
            store.infoTexts.append(reader.line());
        }
        if (reader.isUnitLine()) {
            unitLine = true;
            const UnitPair units = splitUnitsAtLastTab(reader.line());
            if (twoChannelReload) {
                store.xUnits.append(units.x);
                store.yUnits.append(units.y);
            } else {
                xUnitLabel->setText(units.x);
                yUnitLabel->setText(units.y);
                // The header reader cuts lines at 80 characters: after a
                // longer information text its "units" are the text's rest.
                // The curve keeps the units of the file's own unit line.
                if (!store.xUnits.isEmpty() && store.xUnits.size() == store.yUnits.size()) {
                    store.xUnits.last() = units.x;
                    store.yUnits.last() = units.y;
                }
            }
        }
        const std::optional<ValueLine> v = reader.value();
        if (!v)
            continue;
        rows.appendValue(firstNumber + rows.size(), v->xText, v->yText);
        store.appendValue(v->x, v->y);
    }
    // A file without them (empty, or values only) still gets its entries,
    // one per curve.
    if (!infoLine)
        store.infoTexts.append(QString());
    if (!unitLine && twoChannelReload) {
        store.xUnits.append(QString());
        store.yUnits.append(QString());
    }
    // One insertion for all rows keeps large files fast.
    ui.listWidget->addRows(std::move(rows));
}

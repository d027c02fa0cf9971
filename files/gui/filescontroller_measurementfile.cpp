// Reading and writing measurement files. The file formats live in
// files/core/measurementfile.*; here the results go into the curve store,
// the value list and the unit captions.
#include "files/gui/filescontroller.h"

#include "app/gui/shell.h"
#include "plot/core/curvestore.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/valuelist.h"

#include "files/core/measurementfile.h"
#include "plot/core/numberformat.h"
#include "plot/core/unitcaption.h"
#include "plot/gui/mylabel.h"

#include <QFileInfo>
#include <QIODevice>
#include <QListWidget>
#include <QMessageBox>

void FilesController::speichereDatei(QString fileName)
{
    MeasurementSeries series;
    series.info = store().currentInfo;
    series.xUnit = captions().x->text();
    series.yUnit = captions().y->text();
    series.x = store().x;
    series.y = store().y;
    const WriteResult result = writeMeasurementFile(fileName, series);
    lastSaveWritten = result.ok;
    const QString name = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (!result.ok) {
        // A lost series must not pass for a saved one.
        shell.notice(QStringLiteral("Datei wurde nicht gespeichert"),
               QStringLiteral("Die Daten konnten nicht als '") + fileName.toHtmlEscaped()
                   + QStringLiteral("' gespeichert werden.<br>") + result.error.toHtmlEscaped());
        shell.showStatus(QStringLiteral("Die Messwerte wurden nicht gespeichert!"));
        return;
    }
    // The series of the last run is on disk now: its journal may go.
    emit seriesSaved();
    // The curve's text is now the one in its file, offered again next time.
    if (store().infoTexts.size() == 1)
        store().infoTexts[0] = store().currentInfo;
    noteStoreChange(StoreChange::Saved);
    QMessageBox::information(shell.dialogParent(), QStringLiteral("Datei wurde gespeichert"),
                             QStringLiteral("<b>Die Daten wurden als '") + name
                                 + QStringLiteral("'\nim aktuellen Pfad gespeichert.</b>"));
    shell.showStatus(QStringLiteral("Die Messwerte wurden gespeichert!"));
}

void FilesController::showLoadedUnits(bool secondCurve)
{
    if (secondCurve) {
        w.placeCurve2Captions();
        const UnitCaptions c = captions();
        const QString green = QStringLiteral("darkGreen");
        c.x2->setText(colouredUnit(store().xUnits.value(1), green));
        c.y2->setText(colouredUnit(store().yUnits.value(1), green));
        c.x2->show();
        c.y2->show();
    } else {
        captions().x->setText(store().xUnits.value(0));
        captions().y->setText(store().yUnits.value(0));
    }
}

void FilesController::readMeasurementFile(QIODevice &file, const QString &path)
{
    const QFileInfo info(path);
    const LoadSources sources = loadSources(path);
    const bool isMwx = sources.measurementFile;
    const bool secondCurve = store().curveEnds.size() == 1 || store().rightAxis;

    // A measurement file without values would add a curve without values:
    // its units and text would then be taken for those of the next curve.
    if (isMwx && !holdsValueLine(file)) {
        file.close();
        shell.notice(QStringLiteral("Keine Messwerte übernommen"),
               QStringLiteral("In der Datei '") + info.fileName().toHtmlEscaped()
                   + QStringLiteral("' stehen keine Messwerte!"));
        return;
    }

    // The first curve shows its own units or none: the captions of curves
    // deleted before stay on the labels otherwise.
    if (isMwx && store().isEmpty()) {
        captions().x->setText(QString());
        captions().y->setText(QString());
    }

    // The .par file of an imported table; when it has lines, the header
    // file's lines are numbered after them and so bring nothing.
    int parLines = 0;
    if (!isMwx) {
        const ParFile par = readParFile(sources.parPath);
        if (par.read) {
            parLines = par.lineCount;
            store().currentInfo = par.info;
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
            store().currentInfo = header.info;
        if (isMwx && header.hasUnits) {
            store().xUnits.append(header.units.x);
            store().yUnits.append(header.units.y);
            showLoadedUnits(secondCurve);
        } else if (isMwx) {
            // Keep one unit entry per curve even for a file without a unit line.
            store().xUnits.append(QString());
            store().yUnits.append(QString());
        }
    }

    if (!isMwx) {
        store().xUnits.append(xUnitFound);
        store().yUnits.append(yUnitFound);
        showLoadedUnits(secondCurve);
    }

    captions().x->show();
    captions().y->show();

    if (isMwx) {
        readValueLines(file, false);
        curves.finishCurve();
        file.close();
    } else {
        // The values of such a file come from the import preview.
        store().infoTexts.append(store().currentInfo);
    }
    if (!loadedFiles.contains(path))
        loadedFiles << path;
}

void FilesController::readValueLines(QIODevice &device, bool twoChannelReload)
{
    ValueLineReader reader(device);
    ValueRows rows;
    CurveStore &target = store();
    // Rows are numbered by value, whatever evaluation rows the list holds.
    const int firstNumber = target.x.size() + 1;
    bool infoLine = false, unitLine = false;
    while (reader.next()) {
        if (reader.isInfoLine()) {
            infoLine = true;
            store().infoTexts.append(reader.line());
        }
        if (reader.isUnitLine()) {
            unitLine = true;
            const UnitPair units = splitUnitsAtLastTab(reader.line());
            if (twoChannelReload) {
                store().xUnits.append(units.x);
                store().yUnits.append(units.y);
            } else {
                captions().x->setText(units.x);
                captions().y->setText(units.y);
                // The header reader cuts lines at 80 characters: after a
                // longer information text its "units" are the text's rest.
                // The curve keeps the units of the file's own unit line.
                if (!store().xUnits.isEmpty() && store().xUnits.size() == store().yUnits.size()) {
                    store().xUnits.last() = units.x;
                    store().yUnits.last() = units.y;
                }
            }
        }
        const std::optional<ValueLine> v = reader.value();
        if (!v)
            continue;
        rows.appendValue(firstNumber + rows.size(), v->xText, v->yText);
        target.appendValue(v->x, v->y);
    }
    // A file without them (empty, or values only) still gets its entries,
    // one per curve.
    if (!infoLine)
        store().infoTexts.append(QString());
    if (!unitLine && twoChannelReload) {
        store().xUnits.append(QString());
        store().yUnits.append(QString());
    }
    // One insertion for all rows keeps large files fast.
    w.valueList->addRows(std::move(rows));
}

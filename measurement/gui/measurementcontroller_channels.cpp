// The series of a two-channel run: each channel written to its file, and
// both channels loaded back as curves 1 and 2.
#include "measurement/gui/measurementcontroller.h"

#include "app/core/systemerror.h"
#include "app/gui/shell.h"
#include "files/core/measurementfile.h"
#include "files/gui/runfiles.h"
#include "files/gui/savequestion.h"
#include "measurement/core/twochannel.h"
#include "plot/core/curvestore.h"
#include "plot/core/unitcaption.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/plotcanvas.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>

// Reads the two channel files in order into the emptied store. Channel 1 has to come first:
// loadChannelCurve() clears the Y units for it and then takes entry 0 of the unit lists for
// channel 1 and entry 1 for channel 2.
void MeasurementController::lade_2Kanal()
{
    curveHost.clearStore();
    for (int channel = 1; channel <= 2; ++channel) {
        const QString path = QStringLiteral("./") + channelFileName(channel);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            QMessageBox::warning(window(), QStringLiteral("Recent Files"),
                                 QStringLiteral("Cannot read file %1:\n%2.").arg(path, germanFileReason(file.error(), file.errorString())));
            continue;
        }
        // The channel files are opened relative to the current directory, so the file dialogs are
        // pointed there too.
        shellRef.setFileDialogFolder(QDir::currentPath() + QLatin1Char('/'));
        loadChannelCurve(channel, file);
        if (channel == 2)
            run.channelFilesWritten = false;
    }
    // Both curves come from the files just read.
    save.noteStoreChange(StoreChange::FileLoaded);
    QString shownFileName = QStringLiteral("zweiKanal-1.mwx");
    if (run.twoChannelEnding)
        shownFileName = QStringLiteral("2-Kanalmessung - zweiKanal-1.mwx und ") + QStringLiteral("zweiKanal-2.mwx");
    shellRef.showStatus(QStringLiteral("geladene Datei:  ") + shownFileName);
}

// Reads the values into the store, closes them as a curve, sets the captions and draws. It is
// called once per channel, so whatever is computed from the curves has to be renewed on each call.
void MeasurementController::loadChannelCurve(int channel, QIODevice &device)
{
    CurveStore &store = this->store();
    twoChannelActive = false;
    if (channel == 1)
        store.yUnits.clear();
    runFiles.readValueLines(device, true);
    store.finishCurve();
    {
        // Checking one radio button also unchecks its neighbour, and either change would set off
        // the connected slots. All three are silenced, so the drawing happens once, at the end,
        // when the captions are in place.
        const QSignalBlocker b1(ui.rB_PunkteKurve), b2(ui.rB_LinienKurve), b3(ui.rB_PunkteLinienKurve);
        ui.rB_PunkteKurve->setEnabled(true);
        ui.rB_PunkteLinienKurve->setEnabled(true);
        ui.rB_PunkteKurve->setChecked(true);
    }
    const QString green = QStringLiteral("darkGreen");
    if (channel == 1) {
        // value() gives an empty string when the file named no unit, where at() would be out of
        // range.
        xUnitLabel()->setText(colouredUnit(store.xUnits.value(0), green));
        yUnitLabel()->setText(colouredUnit(store.yUnits.value(0), green));
    } else {
        plotCanvas.showCurve2Captions(colouredUnit(store.xUnits.value(1), green),
                                      colouredUnit(store.yUnits.value(1), green));
        store.currentInfo += QStringLiteral("2-Kanalmessung vom ")
            + QDateTime::currentDateTime().toString(QStringLiteral("_dd.MM.yyyy hh.mm"))
            + QStringLiteral(" Uhr");
    }
    plotCanvas.setAlternatingChannels(false);
    // Pixels and ranges from the previous call do not cover the curve just added: after channel 1
    // they describe one curve, after channel 2 two are needed. Dropping them before the drawing
    // keeps stale ones out of it.
    store.clearPixels();
    store.curveRanges.clear();
    store.rangesValid = false;
    curveHost.pB_zeichnenClicked();
}

// The file name decides the channel: "zweiKanal-1.mwx" gives 1, and every name without
// "zweiKanal-1" gives 2. The X unit is taken from the caption on the plot, so that caption must
// still be set when this is called.
void MeasurementController::speichere2Kanal(QString fileName, QString datum)
{
    const int channel = fileName.contains(QLatin1String("zweiKanal-1")) ? 1 : 2;
    const MeasurementSeries series = channelSeries(run.channels, channel, datum, xUnitLabel()->text());
    yUnitLabel()->setText(series.yUnit);
    store().currentInfo = series.info;
    store().infoTexts.append(series.info);
    const WriteResult result = writeMeasurementFile(fileName, series);
    if (!result.ok) {
        // Kept with the full path in the run's bookkeeping, because the status line is soon
        // overwritten. A failed write returns before channelFilesWritten is touched.
        run.channelFileFailure = QDir::current().filePath(fileName) + QStringLiteral(": ") + result.error;
        shellRef.showStatus(QStringLiteral("Die Messwerte wurden nicht gespeichert: ") + result.error);
        return;
    }
    shellRef.showStatus(QStringLiteral("Die Messwerte wurden gespeichert!"));
    run.channelFilesWritten = true;
}

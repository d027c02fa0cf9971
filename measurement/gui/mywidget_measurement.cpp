// Measurement runs: start, large display, two-channel series.
#include "app/gui/mywidget.h"
#include "app/core/systemerror.h"

#include "files/gui/filescontroller.h"

#include "measurement/gui/instrumentchoicedialog.h"
#include "measurement/gui/mymess.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/plotcontroller.h"

#include "files/core/measurementfile.h"
#include "measurement/core/runjournal.h"
#include "measurement/core/runrefusal.h"
#include "measurement/core/twochannel.h"
#include "plot/core/unitcaption.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>

// The caption of the button is the state that is asked: the exact text "Großanz. verbergen" means
// the display is shown. Whoever changes that wording where it is set has to change it here too.
// Without a controller the click does nothing.
void MyWidget::pB_GrossanzeigeKlick()
{
    if (!mess)
        return;
    // The same button hides the display again.
    if (ui.pB_grossanzeige->text() == QStringLiteral("Großanz. verbergen")) {
        mess->show_in_mywidget();
        return;
    }
    mess->bigDisplayShown = false;
    mess->Mess_Grossanzeige();
}

// Replaces the store's curves by the two channel files in the current directory. They are read in
// the order 1, 2, because loadChannelCurve() empties the Y units at channel 1 and expects those of
// channel 2 behind them. A file that cannot be opened is reported and passed over; the other one
// is still tried.
void MyWidget::lade_2Kanal()
{
    plotController->clearStore();
    for (int channel = 1; channel <= 2; ++channel) {
        const QString path = QStringLiteral("./") + channelFileName(channel);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            QMessageBox::warning(this, QStringLiteral("Recent Files"),
                                 QStringLiteral("Cannot read file %1:\n%2.").arg(path, germanFileReason(file.error(), file.errorString())));
            continue;
        }
        lastDirectory = QDir::currentPath() + QLatin1Char('/');
        loadChannelCurve(channel, file);
        // Dropped only once channel 2 has been read. If that file cannot be opened, the continue
        // above leaves the flag as it was.
        if (channel == 2)
            run.channelFilesWritten = false;
    }
    // Both curves come from the files just read.
    noteStoreChange(StoreChange::FileLoaded);
    plotController->shownFileName = QStringLiteral("zweiKanal-1.mwx");
    if (run.twoChannelEnding)
        plotController->shownFileName = QStringLiteral("2-Kanalmessung - zweiKanal-1.mwx und ") + QStringLiteral("zweiKanal-2.mwx");
    statusBar()->showMessage(QStringLiteral("geladene Datei:  ") + plotController->shownFileName);
}

// Reads one channel from the open device, closes its values as a curve, labels the axes and
// redraws. Channel 1 has to come first: the labels take their units from index 0 for channel 1 and
// from index 1 for channel 2.
void MyWidget::loadChannelCurve(int channel, QIODevice &device)
{
    twoChannelActive = false;
    if (channel == 1)
        store.yUnits.clear();
    filesController->readValueLines(device, true);
    store.finishCurve();
    {
        // Checking one radio button can uncheck another of its group, and both would emit signals,
        // so all three are blocked. The blockers end with this block; the drawing is started once,
        // by pB_zeichnenClicked() at the end.
        const QSignalBlocker b1(ui.rB_PunkteKurve), b2(ui.rB_LinienKurve), b3(ui.rB_PunkteLinienKurve);
        ui.rB_PunkteKurve->setEnabled(true);
        ui.rB_PunkteLinienKurve->setEnabled(true);
        ui.rB_PunkteKurve->setChecked(true);
    }
    const QString green = QStringLiteral("darkGreen");
    if (channel == 1) {
        // value() gives an empty unit where the list has no such entry, so a file without units
        // does not lead to an access out of range.
        xUnitLabel->setText(colouredUnit(store.xUnits.value(0), green));
        yUnitLabel->setText(colouredUnit(store.yUnits.value(0), green));
    } else {
        plotController->placeCurve2Labels();
        plotController->xUnitLabel2->setText(colouredUnit(store.xUnits.value(1), green));
        plotController->yUnitLabel2->setText(colouredUnit(store.yUnits.value(1), green));
        for (MyLabel *l : {xUnitLabel, yUnitLabel, plotController->xUnitLabel2, plotController->yUnitLabel2})
            l->show();
        store.currentInfo += QStringLiteral("2-Kanalmessung vom ")
            + QDateTime::currentDateTime().toString(QStringLiteral("_dd.MM.yyyy hh.mm"))
            + QStringLiteral(" Uhr");
    }
    alternatingChannels = false;
    // Pixels and ranges belong to the curves as they were before this one, so they are dropped
    // before the drawing below.
    store.clearPixels();
    store.curveRanges.clear();
    store.rangesValid = false;
    plotController->pB_zeichnenClicked();
}

// Leads from the measure command to the instrument choice. It first refuses while curves stand in
// the way, then empties the undo history, values and units, and asks about the run only where that
// is still open. It returns once the choice is open; the run itself is not started here.
void MyWidget::messen()
{
    const MeasurementRefusal refusal = measurementRefusal(int(store.curveEnds.size()), store.curveCount);
    if (refusal != MeasurementRefusal::None) {
        QMessageBox::warning(this, QStringLiteral("Messung nicht möglich!"),
                             refusal == MeasurementRefusal::CurveShown
                                 ? QStringLiteral("Eine Messung ist erst möglich, wenn\ndie aktuelle Messkurve gelöscht wird!")
                                 : QStringLiteral("Eine Messung ist erst möglich, wenn\nalle Messkurven gelöscht werden!"));
        return;
    }
    // A run cannot be undone into: what came before it is gone from the history.
    plotController->pendingBefore.reset();
    plotController->undoStack->clear();
    if (!store.x.isEmpty()) {
        store.x.clear();
        store.y.clear();
    }
    plotController->leaveRightAxis();
    store.rawX.clear();
    store.rawY.clear();
    yUnitLabel->setText(QString());
    store.xUnits.clear();
    store.yUnits.clear();

    // With twoChannelChosen set, the two-channel option is already decided, so the question is
    // skipped and the instrument choice follows directly.
    if (!twoChannelChosen) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Messung mit AD-Wandler"),
                        QStringLiteral("<b>Im Folgenden ist die Option 2-Kanalmessung zu entscheiden und dann sind der AD-Wandler, die Messparameter und\ndie Schnittstelle auszuwählen!</b>"),
                        QMessageBox::NoButton, this);
        box.addButton(QStringLiteral("abbrechen"), QMessageBox::RejectRole);
        QPushButton *next = box.addButton(QStringLiteral("weiter"), QMessageBox::AcceptRole);
        box.setDefaultButton(next);
        next->setFocus();
        box.exec();
        // Comparing with the "weiter" button makes Escape and closing the box count as "abbrechen"
        // as well.
        if (box.clickedButton() != next)
            return;
    }
    // The first instrument is named from the profile of the present controller; without a
    // controller the name between the quotes stays empty.
    if (twoChannelActive) {
        const QString first = mess ? mess->profile.name : QString();
        QMessageBox::information(this, QStringLiteral("2-Kanalmessung"),
                                 QStringLiteral("<b>'") + first
                                     + QStringLiteral("' wurde als erstes Gerät bestimmt. \nDas 2. Messgerät ist nun noch auszuwählen!</b>"));
        ui.cB_portBox->clear();
    }
    openInstrumentChoice(this);
}

// Writes one channel of the run to a file. The file name decides which: "zweiKanal-1.mwx" gives
// channel 1, and a name without "zweiKanal-1", such as "zweiKanal-2.mwx", gives channel 2. The X
// unit is taken from the label in the window, so that label has to be right before the call.
void MyWidget::speichere2Kanal(QString fileName, QString datum)
{
    const int channel = fileName.contains(QLatin1String("zweiKanal-1")) ? 1 : 2;
    const MeasurementSeries series = channelSeries(run.channels, channel, datum, xUnitLabel->text());
    yUnitLabel->setText(series.yUnit);
    store.currentInfo = series.info;
    store.infoTexts.append(series.info);
    const WriteResult result = writeMeasurementFile(fileName, series);
    // The reason is also kept in run.channelFileFailure, with the full path, because a status bar
    // message is replaced by the next one. channelFilesWritten keeps the value it had.
    if (!result.ok) {
        run.channelFileFailure = QDir::current().filePath(fileName) + QStringLiteral(": ") + result.error;
        statusBar()->showMessage(QStringLiteral("Die Messwerte wurden nicht gespeichert: ") + result.error);
        return;
    }
    statusBar()->showMessage(QStringLiteral("Die Messwerte wurden gespeichert!"));
    run.channelFilesWritten = true;
}

// Forgets the channel values, the series settings and the two-channel state. The other members of
// run, among them channelFilesWritten and channelFileFailure, keep their values.
void MyWidget::resetMeasurementState()
{
    run.channels.clear();
    run.seriesSettings.reset();
    twoChannelActive = false;
}

// Looks in the start directory for the journal of a run that did not end regularly.
// keepLeftJournal() turns it into files before the user is asked, so "nicht laden" only declines
// the loading and the files remain. If no file comes back, no question is put.
void MyWidget::offerLeftJournal()
{
    const LeftJournal left = findLeftJournal(startDirectory);
    if (!left.found)
        return;
    const QStringList kept = keepLeftJournal(left.path, QDateTime::currentDateTime());
    if (kept.isEmpty())
        return;
    QStringList names;
    // The box text contains HTML tags, so a file name with "&" or "<" would be read as markup if
    // it were not escaped.
    for (const QString &path : kept)
        names << QStringLiteral("'") + QFileInfo(path).fileName().toHtmlEscaped() + QStringLiteral("'");
    QMessageBox box(QMessageBox::Question, QStringLiteral("Messreihe wiederhergestellt"),
                    QStringLiteral("<b>Eine Messung wurde nicht regulär beendet.</b><br>Ihre ")
                        + QString::number(left.valueCount)
                        + QStringLiteral(" Messwerte wurden als ") + names.join(QStringLiteral(" und "))
                        + QStringLiteral(" im aktuellen Verzeichnis gesichert.<br><br>")
                        + (kept.size() > 1 ? QStringLiteral("Sollen die Messwerte als zwei Messkurven geladen werden?")
                                           : QStringLiteral("Sollen die Messwerte als Messkurve geladen werden?")),
                    QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(QStringLiteral("laden"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("nicht laden"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    if (box.clickedButton() != yes)
        return;
    // The limit is tested before each file, since the one before may have taken the last free
    // curve. A file left out here still lies on the disk.
    for (const QString &path : kept)
        if (store.curveCount < CurveStore::MaxCurves)
            filesController->openSingleFile(path);
}

// Without a run, the question about unsaved values alone decides whether the window closes. During
// a run the user has to confirm its end, and the run is ended before the event is accepted.
void MyWidget::closeEvent(QCloseEvent *event)
{
    if (!measurementRunning || !mess) {
        // Values that are in no file are not left without asking.
        if (askToSaveChanges())
            QMainWindow::closeEvent(event);
        else
            event->ignore();
        return;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Messung läuft"),
                    QStringLiteral("<b>Die Messung läuft noch.</b><br>Soll sie beendet und das Programm "
                                   "geschlossen werden?"),
                    QMessageBox::NoButton, this);
    QPushButton *goOn = box.addButton(QStringLiteral("weiter messen"), QMessageBox::RejectRole);
    QPushButton *end = box.addButton(QStringLiteral("Messung beenden"), QMessageBox::AcceptRole);
    // Return in this box keeps the measurement going; ending it takes a deliberate choice.
    box.setDefaultButton(goOn);
    box.exec();
    // exec() handles events while the box is open, so the run may end meanwhile. The controller is
    // therefore tested again before it is used below.
    if (box.clickedButton() != end || !mess) {
        event->ignore();
        return;
    }
    // The values go the way of every end of a run (kept as curves; the
    // journal stays until they are saved), then every window goes.
    mess->beende_Messung();
    event->accept();
    // A copy of the list is walked, so windows that go away while closing do not disturb the loop.
    // This window is left out because its own close event is being handled.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w != this && w->isVisible())
            w->close();
    // The zero timer lets this event finish first. exit() then ends the event loop even if one of
    // the windows has refused to close.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}


// The end of a run: the series is kept as a curve (one channel) or
// written as two channel files and loaded back (two channels); the main
// window returns to its normal state.
#include "measurement/gui/mymess.h"

#include "app/gui/dialogwidgets.h"
#include "app/gui/shell.h"
#include "files/core/measurementfile.h"
#include "files/gui/runfiles.h"
#include "files/gui/savequestion.h"
#include "measurement/core/livecurve.h"
#include "measurement/core/runlog.h"
#include "measurement/core/twochannel.h"
#include "measurement/gui/largedisplay.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/measurementpanel.h"
#include "plot/core/curvestore.h"
#include "plot/core/numberformat.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/plotcanvas.h"
#include "plot/gui/valuelist.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QTextEdit>
#include <QTimer>

namespace {

// A channel's series as the text of its file, for loading it from memory.
QByteArray seriesText(const MeasurementSeries &series)
{
    QString text = series.info + QStringLiteral("\r\n") + series.xUnit + QLatin1Char('\t') + series.yUnit
        + QStringLiteral("\r\n");
    for (int i = 0; i < series.x.size(); ++i)
        text += fileNumberText(series.x.at(i)) + QLatin1Char('\t') + fileNumberText(series.y.at(i))
            + QStringLiteral("\r\n");
    return encodeText(text, CodePage::Windows1250);
}

// The values a written file holds when read back; -1 if it cannot be read.
int valuesInFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    ValueLineReader reader(file);
    while (reader.next())
        if (reader.value())
            ++count;
    return count;
}

} // namespace

void MyMess::stopForEnd()
{
    ended = true;
    delete largeDisplay;
    largeDisplay = nullptr;
    bigDisplayShown = false;
    calibration.clear();
    calibEntry = false;
    // Also after a lost device (state failed): the values stay and are kept.
    finishRun();
    if (noReadingTimer)
        noReadingTimer->stop();
    delete runInfoLabel;
    if (endButton)
        endButton->close();
    delete port;
    port = nullptr;
    if (mc.mess == this)
        mc.mess = nullptr;
}

void MyMess::beende_Messung()
{
    if (ended)
        return;
    const MeasurementWidgets &ui = mc.ui;
    MeasurementRun &run = mc.run;
    const QDateTime end = QDateTime::currentDateTime();
    const RunSettings settings = runSettings(end);

    mc.window()->setFocusPolicy(Qt::NoFocus);
    if (mc.twoChannelActive || partner) {
        endTwoChannelRun(end);
        return;
    }
    stopForEnd();
    run.twoChannelEnding = false;
    blockCommandsDuringRun(mc.ui, false);

    const KeptSeries kept = keepOneChannelSeries(run.entries, end);
    run.entries.clear();
    const int n = kept.x.size();
    mc.measurementRunning = false;
    mc.mode.keyPress = false;
    if (n == 0) {
        // Nothing was logged: the program stays as it was before the run,
        // without an empty curve or an empty file.
        mc.curves().clearStore();
        run.journal.finish();
        aktiviere_verborgenes();
        ui.pB_beenden->show();
        mc.shell().showStatus(QStringLiteral("Die Messung hat keinen Messwert aufgezeichnet"));
        QMessageBox::information(mc.window(), QStringLiteral("Ende der Messung"),
                                 QStringLiteral("<b>Es liegen keine Messwerte vor!</b><br>"
                                                "Die Messung wurde beendet, bevor ein Messwert aufgezeichnet wurde."));
        deleteLater();
        return;
    }

    QMessageBox::information(mc.window(), QStringLiteral("Ende der Messung"),
                             QStringLiteral("<b>Die Messung wurde beendet!</b>"));
    const QString xUnit = mc.xUnitLabel()->text();
    const QString yUnit = mc.yUnitLabel()->text();
    mc.curves().clearStore();
    run.seriesSettings = settings;
    CurveStore &store = mc.store();
    for (int i = 0; i < n; ++i)
        store.appendValue(kept.x.at(i), kept.y.at(i));
    ui.listWidget->addItems(kept.entries);
    // The state the plot steps of every value would leave, with one
    // redraw instead of one per value.
    plotStepState(kept.x.first(), kept.y.first(), 1);
    if (n > 1)
        plotStepState(kept.x.last(), kept.y.last(), n);
    ui.label->setText(QStringLiteral("%1 Messwerte").arg(n));
    store.computeBounds();
    mc.curves().pB_zeichnenClicked();
    mc.xUnitLabel()->setText(xUnit);
    mc.yUnitLabel()->setText(yUnit);
    if (ui.pB_rechteYachse->isVisible())
        ui.pB_rechteYachse->hide();
    live::finishRunCurve(store, kept.info);
    mc.saveQuestion().noteStoreChange(StoreChange::RunEnded);

    ui.pB_beenden->show();
    mc.shell().showStatus(QStringLiteral("Die Aufnahme von Messwerten ist abgeschlossen"));
    // The journal stays until the series is saved.
    run.journal.close();
    aktiviere_verborgenes();
    mc.files().infos_speichern();
    // Last: the message boxes above run event loops, which would delete a
    // controller scheduled for deletion before them in the middle of its end.
    deleteLater();
}

void MyMess::endTwoChannelRun(const QDateTime &end)
{
    const MeasurementWidgets &ui = mc.ui;
    MeasurementRun &run = mc.run;
    // Both instruments end together: the other one would go on logging
    // into the curves loaded from the files.
    MyMess *other = partner;
    stopForEnd();
    if (other && !other->ended)
        other->stopForEnd();
    run.twoChannelEnding = true;
    run.twoChannelEndCount = 2;
    blockCommandsDuringRun(mc.ui, false);
    mc.measurementRunning = false;
    mc.mode.keyPress = false;
    ui.pB_beenden->show();
    aktiviere_verborgenes();
    // The channel-2 fields belong to this run; the next one makes its own.
    delete mc.channel2X;
    delete mc.channel2Y;
    delete mc.channel2XLabel;
    delete mc.channel2YLabel;

    const ChannelLists &ch = run.channels;
    if (ch.x1.isEmpty() && ch.x2.isEmpty()) {
        mc.curves().clearStore();
        run.journal.finish();
        mc.shell().showStatus(QStringLiteral("Die Messung hat keinen Messwert aufgezeichnet"));
        QMessageBox::information(mc.window(), QStringLiteral("Ende der Messung"),
                                 QStringLiteral("<b>Es liegen keine Messwerte vor!</b><br>"
                                                "Die Messung wurde beendet, bevor ein Messwert aufgezeichnet "
                                                "wurde; es wurden keine Dateien geschrieben."));
    } else {
        QString failure;
        if (writeTwoChannelFiles(end, &failure)) {
            mc.lade_2Kanal();
            // Both channels are on disk and loaded now.
            run.journal.finish();
            QMessageBox::information(mc.window(), QStringLiteral("Ende der Messung"),
                                     QStringLiteral("<b>Ende der 2-Kanalmessung und Anzeige der Messdaten!</b>"));
            mc.files().openInfoQuestion(true);
        } else {
            // The values stay: as two curves in the program and in the
            // journal, kept as files beside it where the disk allows.
            const QString date = end.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
            QByteArray texts[2];
            for (int channel = 1; channel <= 2; ++channel)
                texts[channel - 1] = seriesText(channelSeries(ch, channel, date, mc.xUnitLabel()->text()));
            // Clearing the store clears the channel lists as well.
            mc.curves().clearStore();
            for (int channel = 1; channel <= 2; ++channel) {
                QBuffer buffer(&texts[channel - 1]);
                buffer.open(QIODevice::ReadOnly);
                mc.loadChannelCurve(channel, buffer);
            }
            run.journal.close();
            mc.shell().showStatus(QStringLiteral("Die Messwerte wurden nicht gespeichert: ") + failure);
            QMessageBox::warning(
                mc.window(), QStringLiteral("Messwerte nicht gespeichert"),
                QStringLiteral("<b>Die Daten der Zweikanalmessung konnten nicht gespeichert werden.</b><br>")
                    + failure.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
                    + QStringLiteral("<br><br>Die Messwerte sind als zwei Messkurven geladen und bleiben in der "
                                     "Sicherungsdatei '")
                    + QFileInfo(run.journal.path()).fileName().toHtmlEscaped()
                    + QStringLiteral("' erhalten. Bitte Platz schaffen oder einen anderen Ort wählen "
                                     "und die Messkurven speichern."));
        }
    }
    if (other)
        other->deleteLater();
    deleteLater();
}

void MyMess::aktiviere_verborgenes()
{
    const MeasurementWidgets &ui = mc.ui;
    ui.lE_Xaktuell->clear();
    ui.lE_Yaktuell->clear();
    for (QWidget *w : QWidgetList{ui.lE_Xaktuell, ui.lE_Yaktuell, ui.l_Xaktuell, ui.l_Yaktuell,
                                  ui.pB_grossanzeige})
        w->hide();
    ui.tE_ADWwerte->clear();
    ui.tE_param->clear();
    ui.lE_sendEdit_usb->clear();
    ui.lE_Wandler->clear();
    for (QWidget *w : QWidgetList{ui.pB_beenden, ui.pB_loeschen, ui.pB_zeichnen, ui.pB_einlesen,
                                  ui.pB_messen})
        w->show();
    // The drawing styles were locked while the curve grew; the finished
    // series may be drawn in any of them.
    ui.rB_PunkteKurve->setEnabled(true);
    ui.rB_PunkteLinienKurve->setEnabled(true);
    blockCommandsDuringRun(mc.ui, false);
}

bool MyMess::writeTwoChannelFiles(const QDateTime &end, QString *failure)
{
    MeasurementRun &run = mc.run;
    const QString dirName = twoChannelDirName(end);
    // A second end within the same minute finds the folder: the files go
    // into the current directory then.
    if (QDir::current().mkdir(dirName))
        QDir::setCurrent(dirName);
    const QString date = end.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    for (int channel = 1; channel <= 2; ++channel) {
        const QString name = channelFileName(channel);
        run.channelFileFailure.clear();
        run.channelFilesWritten = false;
        mc.speichere2Kanal(name, date);
        if (!run.channelFilesWritten) {
            *failure = run.channelFileFailure;
            return false;
        }
        // Read back: only a file that holds every value counts as written.
        const int expected = channel == 1 ? run.channels.x1.size() : run.channels.x2.size();
        const int back = valuesInFile(name);
        if (back != expected) {
            *failure = QStringLiteral("Die Datei '%1' enthält nach dem Schreiben %2 statt %3 Messwerte.")
                           .arg(QDir::current().filePath(name))
                           .arg(back)
                           .arg(expected);
            return false;
        }
    }
    return true;
}

void MyMess::logTwoChannelValue(double x, double y)
{
    CurveStore &store = mc.store();
    MeasurementRun &run = mc.run;
    const MeasurementWidgets &ui = mc.ui;
    const int xCount = store.x.size();
    addChannelValue(run.channels, channel, x, y, unit);
    store.yUnits.append(unit.isEmpty() ? QStringLiteral("---") : unit);
    mc.yUnitLabel()->setText(store.yUnits.first());
    if (!mc.channel2XLabel) {
        // Labels of channel 2 left of the current value fields.
        auto makeLabel = [this, &ui](const QString &text, QLabel *beside) {
            QLabel *l = addLabel(mc.window(), text, QRect(beside->x() - 115, beside->y(), 79, beside->height()));
            l->setFont(ui.l_Xaktuell->font());
            l->show();
            return l;
        };
        mc.channel2XLabel = makeLabel(QStringLiteral("X2-Wert:"), ui.l_Xaktuell);
        mc.channel2YLabel = makeLabel(QStringLiteral("Y2-Wert:"), ui.l_Yaktuell);
    }

    store.n = xCount;
    ui.listWidget->addItem(runEntryText(xCount, formatGeneral(x), formatGeneral(y)));
    ui.label->setText(QStringLiteral("%1 Messwerte").arg(xCount));

    const ChannelLists &ch = run.channels;
    // The large display belongs to the current controller, whose button shows it.
    MyMess *display = mc.mess ? mc.mess.data() : this;
    if (!ch.y1.isEmpty()) {
        ui.lE_Xaktuell->setText(formatGeneral(ch.x1.last()));
        ui.lE_Yaktuell->setText(formatGeneral(ch.y1.last()));
        if (display->bigDisplayShown)
            display->updateLargeDisplay(formatGeneral(ch.x1.last()), formatGeneral(ch.y1.last()));
    }
    if (!ch.y2.isEmpty()) {
        if (!mc.channel2X) {
            auto makeField = [this, &ui](QLineEdit *beside) {
                auto *e = new QLineEdit(mc.window());
                e->setGeometry(beside->x() - 115, beside->y(), beside->width(), beside->height());
                QFont f = ui.l_Xaktuell->font();
                f.setBold(true);
                e->setFont(f);
                e->show();
                return e;
            };
            mc.channel2X = makeField(ui.lE_Xaktuell);
            mc.channel2Y = makeField(ui.lE_Yaktuell);
        }
        mc.channel2X->setText(formatGeneral(ch.x2.last()));
        mc.channel2Y->setText(formatGeneral(ch.y2.last()));
        display->updateLargeDisplay2(formatGeneral(ch.x2.last()), formatGeneral(ch.y2.last()));
    }
    // Both channels live in the shared lists, alternately: the lines join
    // each value with the one two places before it.
    mc.canvas().setAlternatingChannels(true);
    livePlotStep(x, y, xCount);
    ui.pB_rechteYachse->hide();
    ui.listWidget->scrollToBottom();
}

RunSettings MyMess::runSettings(const QDateTime &end) const
{
    RunSettings r;
    r.start = stopwatch.isValid() ? end.addMSecs(-stopwatch.elapsed()) : end;
    r.instrument = profile.name;
    r.portSettings = summary.isEmpty() ? profile.summary() : summary;
    const RunMode &m = mc.mode;
    if (m.keyPress) {
        r.runKind = QStringLiteral("auf Tastendruck, %1 ml je Messwert").arg(m.volumeStepMl);
    } else {
        r.intervalSeconds = interval;
        r.runKind = m.constantFlowBurette
                        ? QStringLiteral("Gleichlaufbürette, 100 ml in %1 s").arg(m.seconds100ml)
                        : QStringLiteral("zeitgesteuert");
    }
    r.calibrated = calibration.inForce();
    r.displayedReadings = calibration.displayedReadings();
    r.trueValues = calibration.trueValues();
    r.slope = calibration.slope();
    r.offset = calibration.offset();
    return r;
}

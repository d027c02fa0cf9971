// The end of a run: the series is kept as a curve (one channel) or
// written as two channel files and loaded back (two channels); the main
// window returns to its normal state.
#include "measurement/gui/mymess.h"

#include "app/gui/dialogwidgets.h"
#include "app/gui/mywidget.h"
#include "measurement/core/runlog.h"
#include "measurement/core/twochannel.h"
#include "measurement/gui/largedisplay.h"
#include "measurement/gui/measurementpanel.h"
#include "plot/core/numberformat.h"
#include "plot/gui/mylabel.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>

void MyMess::beende_Messung()
{
    if (ended)
        return;
    ended = true;
    const myWidgetClass &ui = mw->ui;
    MeasurementRun &run = mw->run;
    const QDateTime end = QDateTime::currentDateTime();

    mw->setFocusPolicy(Qt::NoFocus);
    delete largeDisplay;
    largeDisplay = nullptr;
    bigDisplayShown = false;
    calibration.clear();
    calibEntry = false;

    // Also after a lost device (state failed): the values stay and are kept.
    finishRun();
    const bool twoChannel = mw->twoChannelActive || run.twoChannelEnding;
    if (twoChannel) {
        ++run.twoChannelEndCount;
        run.twoChannelEnding = true;
    } else {
        run.twoChannelEnding = false;
    }
    if (endButton)
        endButton->close();
    delete port;
    port = nullptr;
    blockCommandsDuringRun(mw, false);

    const QString message = mw->store.x.isEmpty() ? QStringLiteral("<b>Es liegen keine Messwerte vor!</b>")
                                                  : QStringLiteral("<b>Die Messung wurde beendet!</b>");
    if (!twoChannel) {
        QMessageBox::information(mw, QStringLiteral("Ende der Messung"), message);
        const QString xUnit = mw->xUnitLabel->text();
        const QString yUnit = mw->yUnitLabel->text();
        const KeptSeries kept = keepOneChannelSeries(run.entries, end);
        run.entries.clear();
        mw->clearStore();
        CurveStore &store = mw->store;
        for (int i = 0; i < kept.x.size(); ++i)
            store.appendValue(kept.x.at(i), kept.y.at(i));
        ui.listWidget->addItems(kept.entries);
        // The state the plot steps of every value would leave, with one
        // redraw instead of one per value.
        const int n = kept.x.size();
        if (n > 0) {
            plotStepState(kept.x.first(), kept.y.first(), 1);
            if (n > 1)
                plotStepState(kept.x.last(), kept.y.last(), n);
            ui.label->setText(QStringLiteral("%1 Messwerte").arg(n));
            store.computeBounds();
            mw->pB_zeichnenClicked();
        }
        mw->xUnitLabel->setText(xUnit);
        mw->yUnitLabel->setText(yUnit);
        if (ui.pB_rechteYachse->isVisible())
            ui.pB_rechteYachse->hide();
        store.currentInfo = kept.info;
        store.infoTexts.append(kept.info);
    }

    mw->measurementRunning = false;
    ui.pB_beenden->show();
    mw->statusBar()->showMessage(QStringLiteral("Die Aufnahme von Messwerten ist abgeschlossen"));
    mw->store.curveEnds.append(mw->store.x.size());
    if (!twoChannel) {
        mw->store.rawX = mw->store.x;
        mw->store.rawY = mw->store.y;
        // The series is in the curve store now.
        run.journal.finish();
    }
    aktiviere_verborgenes();
    if (!twoChannel)
        mw->infos_speichern();

    if (mw->twoChannelActive)
        writeTwoChannelFiles(end);

    if (mw->mess == this)
        mw->mess = nullptr;
    requestTimer->stop();
    mw->mode.keyPress = false;

    if (run.twoChannelEnding) {
        mw->lade_2Kanal();
        if (run.twoChannelEndCount == 2) {
            QMessageBox::information(mw, QStringLiteral("Ende der Messung"),
                                     QStringLiteral("<b>Ende der 2-Kanalmessung und Anzeige der Messdaten!</b>"));
            mw->openInfoQuestion(true);
        }
    }
    // Both instruments of a two-channel run end together: the other one
    // would go on logging into the curves just loaded from the files.
    if (twoChannel && partner && !partner->ended)
        partner->beende_Messung();
    // Last: the message boxes above run event loops, which would delete a
    // controller scheduled for deletion before them in the middle of its end.
    deleteLater();
}

void MyMess::aktiviere_verborgenes()
{
    const myWidgetClass &ui = mw->ui;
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
    blockCommandsDuringRun(mw, false);
}

void MyMess::writeTwoChannelFiles(const QDateTime &end)
{
    MeasurementRun &run = mw->run;
    for (QWidget *w : {static_cast<QWidget *>(mw->channel2X), static_cast<QWidget *>(mw->channel2Y)})
        if (w)
            w->hide();
    delete mw->channel2XLabel;
    delete mw->channel2YLabel;

    const QString dirName = twoChannelDirName(end);
    // A second end within the same minute finds the folder: the files go
    // into the current directory then.
    if (QDir::current().mkdir(dirName))
        QDir::setCurrent(dirName);
    const QString date = end.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    mw->speichere2Kanal(channelFileName(1), date);
    mw->speichere2Kanal(channelFileName(2), date);
    // Both channels are on disk now.
    run.journal.finish();
}

void MyMess::logTwoChannelValue(double x, double y)
{
    CurveStore &store = mw->store;
    MeasurementRun &run = mw->run;
    const myWidgetClass &ui = mw->ui;
    const int xCount = store.x.size();
    addChannelValue(run.channels, channel, x, y, unit);
    store.yUnits.append(unit.isEmpty() ? QStringLiteral("---") : unit);
    mw->yUnitLabel->setText(store.yUnits.first());
    if (!mw->channel2XLabel) {
        // Labels of channel 2 left of the current value fields.
        auto makeLabel = [this, &ui](const QString &text, QLabel *beside) {
            QLabel *l = addLabel(mw, text, QRect(beside->x() - 115, beside->y(), 79, 18));
            l->setFont(ui.l_Xaktuell->font());
            l->show();
            return l;
        };
        mw->channel2XLabel = makeLabel(QStringLiteral("X2-Wert:"), ui.l_Xaktuell);
        mw->channel2YLabel = makeLabel(QStringLiteral("Y2-Wert:"), ui.l_Yaktuell);
    }

    store.n = xCount;
    ui.listWidget->addItem(runEntryText(xCount, formatGeneral(x), formatGeneral(y)));
    ui.label->setText(QStringLiteral("%1 Messwerte").arg(xCount));

    const ChannelLists &ch = run.channels;
    // The large display belongs to the current controller, whose button shows it.
    MyMess *display = mw->mess ? mw->mess.data() : this;
    if (!ch.y1.isEmpty()) {
        ui.lE_Xaktuell->setText(formatGeneral(ch.x1.last()));
        ui.lE_Yaktuell->setText(formatGeneral(ch.y1.last()));
        if (display->bigDisplayShown)
            display->updateLargeDisplay(formatGeneral(ch.x1.last()), formatGeneral(ch.y1.last()));
    }
    if (!ch.y2.isEmpty()) {
        if (!mw->channel2X) {
            auto makeField = [this, &ui](QLineEdit *beside) {
                auto *e = new QLineEdit(mw);
                e->setGeometry(beside->x() - 115, beside->y(), beside->width(), beside->height());
                QFont f = ui.l_Xaktuell->font();
                f.setBold(true);
                e->setFont(f);
                e->show();
                return e;
            };
            mw->channel2X = makeField(ui.lE_Xaktuell);
            mw->channel2Y = makeField(ui.lE_Yaktuell);
        }
        mw->channel2X->setText(formatGeneral(ch.x2.last()));
        mw->channel2Y->setText(formatGeneral(ch.y2.last()));
        display->updateLargeDisplay2(formatGeneral(ch.x2.last()), formatGeneral(ch.y2.last()));
    }
    // Both channels live in the shared lists, alternately: the lines join
    // each value with the one two places before it.
    mw->alternatingChannels = true;
    livePlotStep(x, y, xCount);
    ui.pB_rechteYachse->hide();
    ui.listWidget->scrollToBottom();
}

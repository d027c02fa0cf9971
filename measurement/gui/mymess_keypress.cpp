// Values taken by the Return key with an ordinary burette: the start pair
// at X = 0, then one pair a key press whose X grows by the volume step, in
// one channel or, with two instruments, in both at once.
#include "measurement/gui/mymess.h"

#include "app/gui/shell.h"
#include "measurement/core/livecurve.h"
#include "measurement/core/runlog.h"
#include "measurement/core/runmode.h"
#include "measurement/core/tickplan.h"
#include "measurement/gui/measurementcontroller.h"
#include "plot/core/curvestore.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/valuelist.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

void MyMess::logKeyPressStart()
{
    CurveStore &store = mc.store();
    if (!store.x.isEmpty())
        return;
    const LoggedPair pair = logPair(1, 0, currentReading, calibration);
    live::appendPair(store, pair.x, pair.y);
    logToJournal(pair.x, pair.y);
    const MeasurementWidgets &ui = mc.ui;
    ui.lE_Xaktuell->setText(pair.xText);
    ui.lE_Yaktuell->setText(pair.yText);
    ui.listWidget->addItem(pair.entry);
    mc.run.entries = QStringList{pair.entry};
}

void MyMess::logKeyPressValue()
{
    CurveStore &store = mc.store();
    MeasurementRun &run = mc.run;
    const MeasurementWidgets &ui = mc.ui;
    if (!keyPressLogAllowed(int(store.x.size()), int(store.y.size()), false))
        return;
    if (!hasFreshReading()) {
        refuseKeyPress();
        return;
    }
    ui.pB_rechteYachse->hide();
    if (store.x.size() == 1)
        livePlotStep(store.x.first(), store.y.first(), 1);
    const int n = store.x.size() + 1;
    const LoggedPair pair = logPair(n, nextKeyPressX(store.x, mc.mode.volumeStepMl), currentReading, calibration);
    live::appendPair(store, pair.x, pair.y);
    logToJournal(pair.x, pair.y);

    mc.xUnitLabel()->setText(QStringLiteral("ml"));
    ui.lE_Xaktuell->setText(pair.xText);
    ui.lE_Yaktuell->setText(pair.yText);
    updateLargeDisplay(pair.xText, pair.yText);
    ui.listWidget->addItem(pair.entry);
    run.entries.append(pair.entry);
    ui.label->setText(QStringLiteral("%1 Messwerte").arg(n));
    ui.listWidget->scrollToBottom();
    livePlotStep(pair.x, pair.y, n);
}

void MyMess::logTwoChannelKeyPress()
{
    CurveStore &store = mc.store();
    // Both instruments give their reading at the same volume; each pair
    // goes into the shared lists and into its own channel, as the ticks of
    // a timed two-channel run do.
    MyMess *first = channel == 2 ? partner.data() : this;
    MyMess *second = channel == 2 ? this : partner.data();
    if (!first || !second || !keyPressLogAllowed(int(store.x.size()), int(store.y.size()), true))
        return;
    for (MyMess *c : {first, second}) {
        if (!c->hasFreshReading()) {
            c->refuseKeyPress();
            return;
        }
    }
    mc.ui.pB_rechteYachse->hide();
    const double x = nextKeyPressX(mc.run.channels.x1, mc.mode.volumeStepMl);
    for (MyMess *c : {first, second}) {
        const double y = loggedY(c->currentReading, c->calibration);
        live::appendPair(store, x, y);
        c->logToJournal(x, y);
        c->logTwoChannelValue(x, y);
    }
}

bool MyMess::hasFreshReading() const
{
    const double age = readingClock.isValid() ? readingClock.elapsed() / 1000.0 : 0.0;
    return keyPressReadingFresh(readingAvailable, age, interval);
}

void MyMess::refuseKeyPress() const
{
    // An overload or a silent meter: logging the last number would put a
    // wrong value at this volume. The volume is not counted either, so
    // the next press after a fresh number logs at the right X.
    mc.shell().showStatus(
        QStringLiteral("Kein aktueller Messwert vom Messgerät an '%1': nichts aufgezeichnet, "
                       "bitte Return erneut drücken, sobald wieder ein Messwert angezeigt wird")
            .arg(portLabel));
}

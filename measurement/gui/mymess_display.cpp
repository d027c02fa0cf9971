// The large display of a run: shown over the plot and hidden again by the
// button pB_grossanzeige, updated by the logging.
#include "measurement/gui/mymess.h"

#include "app/core/screenlayout.h"
#include "app/gui/myframe.h"
#include "measurement/gui/largedisplay.h"
#include "measurement/gui/measurementcontroller.h"
#include "plot/core/curvestore.h"
#include "plot/gui/mylabel.h"
#include "plot/gui/valuelist.h"

#include <QLabel>
#include <QLCDNumber>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// A unit caption is left out of the large display while it is the
// placeholder of an empty caption.
QString displayedUnit(const QString &text)
{
    // A match on part of the text is enough: "mV" is passed on, while any caption containing
    // "Y-Einh" gives an empty unit.
    return text.contains(QLatin1String("Y-Einh")) ? QString() : text;
}

} // namespace

// Creates the display on first use and reuses it after hiding. Calling it while the window is
// visible changes nothing.
void MyMess::Mess_Grossanzeige()
{
    const MeasurementWidgets &ui = mc.ui;
    if (!largeDisplay)
        largeDisplay = new LargeDisplay(mc);
    MyFrame *window = largeDisplay->window;
    if (!window || window->isVisible())
        return;
    const ScreenLayout &l = mc.layout();
    const bool twoChannel = mc.twoChannelActive;
    // Runs by key press get a tool window, the others a frameless one that stays on top of the
    // plot. setWindowFlags hides a window, so it has to come before show().
    if (mc.mode.keyPress || mc.mode.twoChannelKeyPress()) {
        window->setWindowFlags(Qt::Tool);
        window->setGeometry(QRect(mc.window()->pos() + QPoint(340, 110), QSize(int(l.plotWidth) + 160, int(l.plotHeight) + 70)));
    } else {
        window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        // For a plot of 600 by 400 this gives a window of 700 by 444, starting 80 left of plotX0;
        // the tool window above would be 760 by 470.
        window->setGeometry(QRect(mc.window()->pos() + QPoint(int(l.plotX0) - 80, int(l.plotY0) + 4),
                                  QSize(int(l.plotWidth) + 100, int(l.plotHeight) + 44)));
    }
    if (twoChannel) {
        // value() gives an empty string while the list has no second unit, where at() would be out
        // of range.
        largeDisplay->yUnit->setText(mc.run.channels.units.value(1));
        // These widgets are created by logTwoChannelValue during the run, the value fields only
        // with the first value of channel 2, so each may still be null.
        for (QWidget *w : {static_cast<QWidget *>(mc.channel2X), static_cast<QWidget *>(mc.channel2Y),
                           static_cast<QWidget *>(mc.channel2XLabel),
                           static_cast<QWidget *>(mc.channel2YLabel)})
            if (w)
                w->hide();
    }
    largeDisplay->layOut(twoChannel);
    window->show();
    // logTwoChannelValue checks this flag before it passes on values of channel 1.
    bigDisplayShown = true;
    // The axis captions stay: they belong to the curve, not to the values
    // the display shows.
    for (QWidget *w : QWidgetList{ui.lE_Yaktuell, ui.lE_Xaktuell, ui.l_Yaktuell, ui.l_Xaktuell,
                                  ui.listWidget})
        w->hide();
    ui.pB_grossanzeige->setText(QStringLiteral("Großanz. verbergen"));
    // The values logged so far are shown at once, not only from the next tick on.
    if (!twoChannel && !mc.store().x.isEmpty() && mc.store().y.size() == mc.store().x.size())
        updateLargeDisplay(ui.lE_Xaktuell->text(), ui.lE_Yaktuell->text());
}

// Hides the window but keeps the object, so Mess_Grossanzeige can show it again; the geometry
// zeroed here is set anew there.
void MyMess::show_in_mywidget()
{
    const MeasurementWidgets &ui = mc.ui;
    if (largeDisplay && largeDisplay->window) {
        largeDisplay->window->hide();
        largeDisplay->window->setGeometry(0, 0, 0, 0);
    }
    ui.lE_Yaktuell->show();
    ui.lE_Xaktuell->show();
    if (mc.twoChannelActive) {
        for (QWidget *w : {static_cast<QWidget *>(mc.channel2X), static_cast<QWidget *>(mc.channel2Y),
                           static_cast<QWidget *>(mc.channel2XLabel),
                           static_cast<QWidget *>(mc.channel2YLabel)})
            if (w)
                w->show();
    }
    ui.l_Yaktuell->show();
    ui.l_Xaktuell->show();
    // The first seven characters of "Großanz. verbergen" are "Großanz", which with "eige" gives
    // "Großanzeige". Both captions must keep this common start.
    ui.pB_grossanzeige->setText(ui.pB_grossanzeige->text().left(7) + QStringLiteral("eige"));
}

// Does nothing until a display exists. The units are read from the captions at each call, so a
// changed caption shows with the next value.
void MyMess::updateLargeDisplay(const QString &xText, const QString &yText)
{
    if (!largeDisplay)
        return;
    largeDisplay->setUnits(1, mc.xUnitLabel()->text(), displayedUnit(mc.yUnitLabel()->text()));
    largeDisplay->showChannel(1, xText, yText);
}

// Unlike the update for channel 1, this creates a missing display, because logTwoChannelValue
// calls it without checking bigDisplayShown.
void MyMess::updateLargeDisplay2(const QString &xText, const QString &yText)
{
    if (!largeDisplay)
        largeDisplay = new LargeDisplay(mc);
    // While fewer than two units are known, the text already in the display is kept instead of
    // being blanked.
    const QString y2UnitText = mc.run.channels.units.size() > 1
        ? displayedUnit(mc.run.channels.units.at(1))
        : largeDisplay->y2Unit->text();
    largeDisplay->setUnits(2, mc.store().xUnits.value(0), y2UnitText);
    largeDisplay->showChannel(2, xText, yText);
}

// The measurement controller built from the form, and what the window asks
// of it (a run going on, closing during a run).
#include "app/gui/mywidget.h"

#include "files/gui/filescontroller.h"
#include "measurement/gui/measurementcontroller.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

// Hands the form's widgets to the measurement controller and lets a run in progress decide how the
// window closes. Unit labels, menu actions and tool buttons go in as addresses of the window's own
// members, so the controller sees later changes to them. The files controller is dereferenced here
// and must exist first.
void MyWidget::createMeasurementController()
{
    MeasurementWidgets w;
    w.pB_einlesen = ui.pB_einlesen;
    w.pB_zeichnen = ui.pB_zeichnen;
    w.pB_loeschen = ui.pB_loeschen;
    w.pB_beenden = ui.pB_beenden;
    w.pB_messen = ui.pB_messen;
    w.pB_rechteYachse = ui.pB_rechteYachse;
    w.pB_grossanzeige = ui.pB_grossanzeige;
    w.listWidget = ui.listWidget;
    w.label = ui.label;
    w.rB_PunkteKurve = ui.rB_PunkteKurve;
    w.rB_LinienKurve = ui.rB_LinienKurve;
    w.rB_PunkteLinienKurve = ui.rB_PunkteLinienKurve;
    w.lE_Xaktuell = ui.lE_Xaktuell;
    w.lE_Yaktuell = ui.lE_Yaktuell;
    w.l_Xaktuell = ui.l_Xaktuell;
    w.l_Yaktuell = ui.l_Yaktuell;
    w.mess_group_frame = ui.mess_group_frame;
    w.pB_messparam = ui.pB_messparam;
    w.pB_zeigeUSB = ui.pB_zeigeUSB;
    w.pB_openttyusb = ui.pB_openttyusb;
    w.pB_messstart = ui.pB_messstart;
    w.pB_secml = ui.pB_secml;
    w.cB_portBox = ui.cB_portBox;
    w.lE_Wandler = ui.lE_Wandler;
    w.lE_sendEdit_usb = ui.lE_sendEdit_usb;
    w.tE_ADWwerte = ui.tE_ADWwerte;
    w.tE_param = ui.tE_param;
    w.l_wandlerdaten = ui.l_wandlerdaten;
    w.l_messparam = ui.l_messparam;
    w.l_messwerte = ui.l_messwerte;
    w.l_sendezeichen = ui.l_sendezeichen;
    w.xUnitLabel = &xUnitLabel;
    w.yUnitLabel = &yUnitLabel;
    w.menuActions = &actionList;
    w.openAction = &actOpen;
    w.toolButtons = &toolButtons;
    measurementController = new MeasurementController(shell(), curveHost(), plotCanvas(), saveQuestion(),
                                                      *filesController, w, this);
}

// False until the controller exists, so the question may be asked while the window is still being
// built.
bool MyWidget::measurementIsRunning() const
{
    return measurementController && measurementController->measurementRunning;
}

// Relies on the measurement controller having been created. Ignoring the event keeps the window
// open, both when the run goes on and when the save question returns false.
void MyWidget::closeEvent(QCloseEvent *event)
{
    switch (measurementController->closeDuringRun()) {
    case RunCloseAnswer::NoRun:
        // Values that are in no file are not left without asking.
        if (saveQuestion().askToSaveChanges())
            QMainWindow::closeEvent(event);
        else
            event->ignore();
        return;
    case RunCloseAnswer::GoOn:
        event->ignore();
        return;
    case RunCloseAnswer::Ended:
        break;
    }
    // The run has ended as every run ends; then every window goes.
    event->accept();
    // This window is skipped below because it is already closing.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w != this && w->isVisible())
            w->close();
    // The zero timer fires once control is back in the event loop, so this close event finishes
    // before the application exits.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

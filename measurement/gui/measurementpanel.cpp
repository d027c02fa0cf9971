#include "measurement/gui/measurementpanel.h"

#include "app/core/placement.h"
#include "measurement/gui/measurementcontroller.h"
#include "plot/gui/valuelist.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QToolButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

QPoint panelPosition(const MeasurementController &measurement, int designX, int designY)
{
    const ScreenLayout &layout = measurement.layout();
    const QPoint onWindow(int(designX * layout.fx), int(designY * layout.fy));
    return onWindow - measurement.ui.mess_group_frame->pos();
}

QRect panelRect(const MeasurementController &measurement, const QRect &design)
{
    const QRect r = movedShrunk(measurement.layout(), design);
    return QRect(panelPosition(measurement, design.x(), design.y()), r.size());
}

QRect scaledMainRect(const MeasurementController &measurement, const QRect &design)
{
    return measurement.layout().scaled(design);
}

void prepareMeasurementPanel(MeasurementController &measurement)
{
    const MeasurementWidgets &ui = measurement.ui;
    QGroupBox *g = ui.mess_group_frame;
    g->setStyleSheet(QStringLiteral("color:black;background:lightgrey"));
    QFont f = g->font();
    f.setPointSize(10);
    f.setBold(true);
    g->setFont(f);
    g->setTitle(QStringLiteral("Messen: Messparameter"));
    g->show();
    for (QWidget *w : QWidgetList{ui.l_messwerte, ui.l_messparam, ui.l_wandlerdaten,
                                  ui.l_sendezeichen, ui.cB_portBox, ui.lE_Wandler,
                                  ui.tE_ADWwerte, ui.tE_param, ui.lE_sendEdit_usb,
                                  ui.pB_messparam, ui.pB_secml, ui.pB_zeigeUSB,
                                  ui.pB_openttyusb})
        w->show();
    // "Messung starten" appears only once a port is open.
    ui.pB_messstart->hide();
    // Converting seconds into ml makes no sense when X is already a volume.
    const MeasurementMode &mode = measurement.mode;
    if (mode.keyPress || mode.twoChannelKeyPress() || mode.constantFlowBurette)
        ui.pB_secml->hide();
}

void blockCommandsDuringRun(const MeasurementWidgets &ui, bool block)
{
    // Greyed, so that nobody takes them for working: showing or hiding
    // the values, the help and the about box are all that may run now.
    const QList<QAction *> &actions = *ui.menuActions;
    for (int i = 0; i < actions.size(); ++i)
        if (i != 4 && i != 5 && i < actions.size() - 2)
            actions.at(i)->setEnabled(!block);
    if (QAction *open = *ui.openAction)
        open->setEnabled(!block);
    for (QToolButton *b : *ui.toolButtons)
        b->setEnabled(!block);
    // The list shows the values as they come; only its clicks are off.
    ui.listWidget->blockSignals(block);
}

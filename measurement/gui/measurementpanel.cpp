#include "measurement/gui/measurementpanel.h"

#include "app/core/placement.h"
#include "app/gui/mywidget.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QToolButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

QPoint panelPosition(const MyWidget *mw, int designX, int designY)
{
    const QPoint onWindow(int(designX * mw->layout.fx), int(designY * mw->layout.fy));
    return onWindow - mw->ui.mess_group_frame->pos();
}

QRect panelRect(const MyWidget *mw, const QRect &design)
{
    const QRect r = movedShrunk(mw->layout, design);
    return QRect(panelPosition(mw, design.x(), design.y()), r.size());
}

QRect scaledMainRect(const MyWidget *mw, const QRect &design)
{
    return mw->layout.scaled(design);
}

void prepareMeasurementPanel(MyWidget *mw)
{
    const myWidgetClass &ui = mw->ui;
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
    if (mw->mode.keyPress || mw->mode.twoChannelKeyPress() || mw->mode.constantFlowBurette)
        ui.pB_secml->hide();
}

void blockCommandsDuringRun(MyWidget *mw, bool block)
{
    // Greyed, so that nobody takes them for working: showing or hiding
    // the values, the help and the about box are all that may run now.
    for (int i = 0; i < mw->actionList.size(); ++i)
        if (i != 4 && i != 5 && i < mw->actionList.size() - 2)
            mw->actionList.at(i)->setEnabled(!block);
    if (mw->actOpen)
        mw->actOpen->setEnabled(!block);
    for (QToolButton *b : mw->toolButtons)
        b->setEnabled(!block);
    // The list shows the values as they come; only its clicks are off.
    mw->ui.listWidget->blockSignals(block);
}

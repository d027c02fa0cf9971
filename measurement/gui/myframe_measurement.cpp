// Dialog slots of the measurement set-up.
#include "app/gui/myframe.h"

#include "app/gui/mywidget.h"
#include "measurement/gui/instrumentchoicedialog.h"
#include "measurement/gui/measurementpanel.h"
#include "measurement/gui/modechoicedialog.h"
#include "measurement/gui/mymess.h"

#include <QGroupBox>
#include <QLineEdit>

void MyFrame::ok_myWandler()
{
    MyWidget *mw = mainWindow;
    if (!mw)
        return;
    const QString key = checkedInstrumentKey(this);
    if (twoChannelChecked(this))
        mw->twoChannelChosen = true;

    // A controller left over from an earlier set-up would keep its buttons
    // and connections on the panel; only a two-channel run keeps the first.
    if (mw->mess && !mw->twoChannelActive)
        delete mw->mess;
    // The first instrument of a two-channel run: it ends with the second.
    QPointer<MyMess> first = mw->twoChannelActive ? mw->mess : QPointer<MyMess>();
    prepareMeasurementPanel(mw);
    mw->mess = new MyMess(mw);
    mw->mess->partner = first;
    if (first) {
        first->partner = mw->mess;
        first->channel = 1;
        mw->mess->channel = 2;
    }

    if (!mw->mess->loadProfile(key)) {
        mw->ui.lE_Wandler->clear();
        mw->mess->openOwnParameterDialog();
    }
    mw->ui.mess_group_frame->setEnabled(true);
    mw->ui.mess_group_frame->show();
}

void MyFrame::ok_myTastenmessung()
{
}

void MyFrame::ok_ohneBuer_messen()
{
    MyWidget *mw = mainWindow;
    if (!mw)
        return;
    mw->keyPressMode = false;
    hide();
    mw->burette100mlTime = 100;
    mw->buretteMode = false;
    close();
    mw->messen();
}

void MyFrame::ok_ohneBuer_oder_tastenmess()
{
    switch (chosenMode(this)) {
    case MeasuringMode::WithoutVolume:
        ok_ohneBuer_messen();
        break;
    case MeasuringMode::ConstantFlowBurette:
        ok_gleichlauf_keineTastenmess();
        break;
    case MeasuringMode::KeyPress:
        ok_myTastenmessung();
        break;
    case MeasuringMode::None:
        break;
    }
}

void MyFrame::ok_gleichlauf_keineTastenmess()
{
}

void MyFrame::pB_buer_ja_clicked()
{
}

void MyFrame::pB_buer_ohne_clicked()
{
}

// Dialog slots of the measurement set-up.
#include "app/gui/myframe.h"

#include "app/gui/mywidget.h"
#include "measurement/gui/burettedialogs.h"
#include "measurement/gui/instrumentchoicedialog.h"
#include "measurement/gui/measurementpanel.h"
#include "measurement/gui/modechoicedialog.h"
#include "measurement/gui/mymess.h"
#include "measurement/gui/mytaste.h"
#include "measurement/gui/sigrokchoice.h"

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

    // The second instrument of a key-press run: both channels take their
    // values on the Return key.
    if (first && mw->mode.keyPress && mw->mode.marker) {
        mw->mode.marker->twoChannelKeyPress = true;
        mw->mode.keyPress = false;
    }

    if (sigrokInstrumentsOffered() && key == sigrokEntryKey()) {
        // The device and its connection are chosen in a dialog of their own.
        mw->ui.lE_Wandler->clear();
        openSigrokChoice(mw, mw->mess);
    } else if (!mw->mess->loadProfile(key)) {
        mw->ui.lE_Wandler->clear();
        mw->mess->openOwnParameterDialog();
    }
    mw->ui.mess_group_frame->setEnabled(true);
    mw->ui.mess_group_frame->show();
}

void MyFrame::ok_myTastenmessung()
{
    MyWidget *mw = mainWindow;
    if (!mw || !modeChecked(this, MeasuringMode::KeyPress))
        return;
    hide();
    mw->mode.renewMarker(mw);
    mw->mode.keyPress = true;
    close();
    mw->mode.setupWindow = openKeyPressStepDialog(mw);
}

void MyFrame::ok_ohneBuer_messen()
{
    MyWidget *mw = mainWindow;
    if (!mw)
        return;
    mw->mode.keyPress = false;
    mw->mode.renewMarker(mw);
    hide();
    mw->mode.seconds100ml = 100;
    mw->mode.constantFlowBurette = false;
    mw->messen();
    close();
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
    MyWidget *mw = mainWindow;
    if (!mw)
        return;
    mw->mode.keyPress = false;
    mw->mode.renewMarker(mw);
    // The 100 ml time window takes the place of the mode choice.
    close();
    mw->frame_gleichlaufbuer_sec2ml();
}

void MyFrame::pB_buer_ja_clicked()
{
    checkMode(this, MeasuringMode::KeyPress);
    ok_myTastenmessung();
}

void MyFrame::pB_buer_ohne_clicked()
{
    checkMode(this, MeasuringMode::WithoutVolume);
    ok_ohneBuer_messen();
}

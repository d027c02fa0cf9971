// The set-up before a run: the mode choice, the 100 ml time of a
// constant-flow burette, the volume step of a key-press run and the
// instrument choice, which creates the instrument's controller.
#include "measurement/gui/measurementcontroller.h"

#include "app/gui/myframe.h"
#include "measurement/core/runmode.h"
#include "measurement/gui/burettedialogs.h"
#include "measurement/gui/instrumentchoicedialog.h"
#include "measurement/gui/measurementpanel.h"
#include "measurement/gui/modechoicedialog.h"
#include "measurement/gui/mymess.h"
#include "measurement/gui/mytaste.h"
#include "measurement/gui/sigrokchoice.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextEdit>

void MeasurementController::frame_tastenmessung()
{
    // A second click while the set-up is open brings it to the front.
    if (MyFrame *open = mode.setupWindow; open && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
    }
    mode.constantFlowBurette = false;
    mode.setupWindow = openModeChoice(*this);
}

void MeasurementController::frame_gleichlaufbuer_sec2ml()
{
    if (mode.hundredMlDialog)
        mode.hundredMlDialog->close();
    mode.hundredMlDialog = openHundredMlDialog(*this);
    mode.setupWindow = mode.hundredMlDialog;
}

void MeasurementController::ok_100mlzeit()
{
    // The boxes below run event loops: the dialog may be gone after them.
    const QPointer<MyFrame> d = mode.hundredMlDialog;
    if (!d)
        return;
    auto *edit = d->findChild<QLineEdit *>(QLatin1String(HundredMlEditName));
    const HundredMlTime time = readHundredMlTime(edit->text());
    edit->setText(time.shortened);
    // Hidden now, deleted after the boxes below: the key or click that got
    // here is still being handled by one of its widgets.
    d->hide();
    if (time.seconds <= 0) {
        QMessageBox::information(window(), QStringLiteral("Zeit für 100 ml Maßlösung"),
                                 QStringLiteral("<b>") + QStringLiteral("Eingabe nicht korrekt.\nVorgang wiederholen!")
                                     + QStringLiteral("</b>"));
        ui.tE_param->clear();
    } else {
        mode.seconds100ml = time.seconds;
        mode.constantFlowBurette = true;
        messen();
    }
    if (d)
        d->close();
}

void MeasurementController::ok_myWandler(MyFrame *dialog)
{
    const QString key = checkedInstrumentKey(dialog);
    if (twoChannelChecked(dialog))
        twoChannelChosen = true;

    // A controller left over from an earlier set-up would keep its buttons
    // and connections on the panel; only a two-channel run keeps the first.
    if (mess && !twoChannelActive)
        delete mess;
    // The first instrument of a two-channel run: it ends with the second.
    QPointer<MyMess> first = twoChannelActive ? mess : QPointer<MyMess>();
    prepareMeasurementPanel(*this);
    mess = new MyMess(*this);
    mess->partner = first;
    if (first) {
        first->partner = mess;
        first->channel = 1;
        mess->channel = 2;
    }

    // The second instrument of a key-press run: both channels take their
    // values on the Return key.
    if (first && mode.keyPress && mode.marker) {
        mode.marker->twoChannelKeyPress = true;
        mode.keyPress = false;
    }

    if (sigrokInstrumentsOffered() && key == sigrokEntryKey()) {
        // The device and its connection are chosen in a dialog of their own.
        ui.lE_Wandler->clear();
        openSigrokChoice(*this, mess);
    } else if (!mess->loadProfile(key)) {
        ui.lE_Wandler->clear();
        mess->openOwnParameterDialog();
    }
    ui.mess_group_frame->setEnabled(true);
    ui.mess_group_frame->show();
}

void MeasurementController::ok_myTastenmessung(MyFrame *dialog)
{
    if (!modeChecked(dialog, MeasuringMode::KeyPress))
        return;
    dialog->hide();
    mode.renewMarker(this);
    mode.keyPress = true;
    dialog->close();
    mode.setupWindow = openKeyPressStepDialog(*this);
}

void MeasurementController::ok_ohneBuer_messen(MyFrame *dialog)
{
    mode.keyPress = false;
    mode.renewMarker(this);
    dialog->hide();
    mode.seconds100ml = 100;
    mode.constantFlowBurette = false;
    messen();
    dialog->close();
}

void MeasurementController::ok_ohneBuer_oder_tastenmess(MyFrame *dialog)
{
    switch (chosenMode(dialog)) {
    case MeasuringMode::WithoutVolume:
        ok_ohneBuer_messen(dialog);
        break;
    case MeasuringMode::ConstantFlowBurette:
        ok_gleichlauf_keineTastenmess(dialog);
        break;
    case MeasuringMode::KeyPress:
        ok_myTastenmessung(dialog);
        break;
    case MeasuringMode::None:
        break;
    }
}

void MeasurementController::ok_gleichlauf_keineTastenmess(MyFrame *dialog)
{
    mode.keyPress = false;
    mode.renewMarker(this);
    // The 100 ml time window takes the place of the mode choice.
    dialog->close();
    frame_gleichlaufbuer_sec2ml();
}

void MeasurementController::pB_buer_ja_clicked(MyFrame *dialog)
{
    checkMode(dialog, MeasuringMode::KeyPress);
    ok_myTastenmessung(dialog);
}

void MeasurementController::pB_buer_ohne_clicked(MyFrame *dialog)
{
    checkMode(dialog, MeasuringMode::WithoutVolume);
    ok_ohneBuer_messen(dialog);
}

// The measuring modes of the main window: the mode choice, the 100 ml time
// of a constant-flow burette, and the keys of a running measurement
// (Escape ends it, Return logs a value in a key-press mode).
#include "app/gui/mywidget.h"

#include "app/gui/myframe.h"
#include "measurement/core/runmode.h"
#include "measurement/gui/burettedialogs.h"
#include "measurement/gui/modechoicedialog.h"
#include "measurement/gui/mymess.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextEdit>

void MyWidget::frame_tastenmessung()
{
    // A second click while the set-up is open brings it to the front.
    if (MyFrame *open = mode.setupWindow; open && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
    }
    mode.constantFlowBurette = false;
    mode.setupWindow = openModeChoice(this);
}

void MyWidget::frame_gleichlaufbuer_sec2ml()
{
    if (mode.hundredMlDialog)
        mode.hundredMlDialog->close();
    mode.hundredMlDialog = openHundredMlDialog(this);
    mode.setupWindow = mode.hundredMlDialog;
}

void MyWidget::ok_100mlzeit()
{
    MyFrame *d = mode.hundredMlDialog;
    if (!d)
        return;
    auto *edit = d->findChild<QLineEdit *>(QLatin1String(HundredMlEditName));
    const HundredMlTime time = readHundredMlTime(edit->text());
    edit->setText(time.shortened);
    // Hidden now, deleted after the boxes below: the key or click that got
    // here is still being handled by one of its widgets.
    d->hide();
    if (time.seconds <= 0) {
        QMessageBox::information(this, QStringLiteral("Zeit für 100 ml Maßlösung"),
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

void MyWidget::get_werte_taste_1_kanal()
{
    if (mess)
        mess->logKeyPressValue();
}

void MyWidget::get_werte_taste_2_kanal()
{
    if (mess)
        mess->logTwoChannelKeyPress();
}

void MyWidget::measurementKeyPress(QKeyEvent *event)
{
    RunKeyInput in;
    in.key = event->key();
    in.keypad = event->modifiers().testFlag(Qt::KeypadModifier);
    in.running = measurementRunning && mess;
    in.keyPress = mode.keyPress;
    in.twoChannelKeyPress = mode.twoChannelKeyPress();
    in.twoChannelActive = twoChannelActive;
    switch (runKeyAction(in)) {
    case RunKeyAction::EndRun:
        mess->beende_Messung();
        break;
    case RunKeyAction::LogOneChannel:
        get_werte_taste_1_kanal();
        break;
    case RunKeyAction::LogTwoChannels:
        get_werte_taste_2_kanal();
        break;
    case RunKeyAction::None:
        break;
    }
}

// Creation of an instrument's controller, loading the instrument profile,
// and resetting or cancelling the measurement panel.
#include "measurement/gui/mymess.h"

#include "app/core/placement.h"
#include "app/core/screenlayout.h"
#include "app/gui/dialogwidgets.h"
#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "measurement/core/readingsource.h"
#include "measurement/gui/largedisplay.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/measurementpanel.h"
#include "measurement/gui/mykalibri.h"
#include "measurement/gui/serialportsettings.h"
#include "plot/core/numberformat.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSerialPort>
#include <QTextEdit>
#include <QTimer>

MyMess::MyMess(MeasurementController &measurement)
    : QFrame(measurement.window()), mc(measurement)
{
    // An invisible helper widget: it never shows itself.
    setWindowTitle(QStringLiteral("Messen"));
    setGeometry(0, 0, 0, 0);
    hide();

    // Started here so that the arrival times of bytes have a valid reference from the first byte
    // on.
    frameClock.start();
    frameTimer = new QTimer(this);
    // The three timers created here are single shot: after a timeout each stays silent until it is
    // started again.
    frameTimer->setSingleShot(true);
    connect(frameTimer, &QTimer::timeout, this, &MyMess::closeOverdueFrame);
    requestTimer = new QTimer(this);
    requestTimer->setSingleShot(true);
    connect(requestTimer, &QTimer::timeout, this, &MyMess::send2usb);
    noReadingTimer = new QTimer(this);
    noReadingTimer->setSingleShot(true);
    connect(noReadingTimer, &QTimer::timeout, this, &MyMess::noReadingTimeout);

    // Must come before the connections below, because endButton is null until this call has
    // created it.
    createMainWindowButtons();

    const MeasurementWidgets &ui = mc.ui;
    // Each controller adds its own connections to the panel's shared buttons. discard() cuts them
    // for these same four, so a panel button connected here has to be added there as well.
    connect(ui.pB_messstart, &QPushButton::clicked, this, &MyMess::mess_start);
    connect(ui.pB_messparam, &QPushButton::clicked, this, &MyMess::messparam);
    connect(ui.pB_openttyusb, &QPushButton::clicked, this, &MyMess::openusbport);
    connect(ui.pB_zeigeUSB, &QPushButton::clicked, this, &MyMess::get_usbport);
    connect(endButton, &QPushButton::clicked, this, &MyMess::beende_Messung);

    ui.pB_messparam->setToolTip(QStringLiteral(
        "Festlegung von Messintervall, Mess-\nwerteinheit und Wandlerfaktor"));
    ui.tE_ADWwerte->setToolTip(QStringLiteral(
        "Fortlaufende Messwertanzeige bei geöff-\nneter Schnittstelle und ankommender\nDaten vom Messgerät/Wandler"));
    ui.tE_param->setToolTip(QStringLiteral("Auflistung der eingestellten\nMessparameter"));
    ui.pB_zeigeUSB->setToolTip(QStringLiteral("Ein LMT-Klick öffnet die Auswahl-\nliste der Schnittstellen"));
    ui.cB_portBox->setToolTip(QStringLiteral("Aufklappliste der Schnittstellen"));
    ui.lE_Wandler->setToolTip(QStringLiteral("Parameterauflistung des gewählten\nAD-Wandlers/Multimeters"));
    ui.lE_sendEdit_usb->setToolTip(QStringLiteral("Sendezeichen zur Datenanforderung\nvom Messgerät/Wandler"));
    ui.pB_grossanzeige->setText(QStringLiteral("Großanzeige"));
    ui.pB_grossanzeige->setToolTip(QStringLiteral(
        "LMT-Klick: Großanzeige der Messwerte\nbei überdeckter Messkurve"));

    ui.pB_beenden->hide();
    cancelButton->show();
}

MyMess::~MyMess()
{
    // The buttons live on the main window. This may run while the main
    // window and the measurement controller are being destroyed, so
    // nothing of them but these guarded pointers is touched here (the
    // controller's `mess` pointer clears itself).
    delete cancelButton;
    // A button already destroyed together with the main window leaves its guarded pointer null,
    // and deleting null does nothing. The timers and the port are children of this object and go
    // with it.
    delete endButton;
    delete calibButton;
    delete calibPanel;
    delete largeDisplay;
    delete runInfoLabel;
}

// The buttons are children of the main window, since inside this hidden helper they could not be
// seen. That is why the destructor has to delete them itself.
void MyMess::createMainWindowButtons()
{
    QFont small = mc.window()->font();
    small.setPixelSize(12);

    endButton = addButton(mc.window(), QStringLiteral("Messung beenden"));
    endButton->setToolTip(QStringLiteral("Messung durch LMT-Klick oder\nmit ESC-Taste beenden"));
    endButton->hide();

    cancelButton = addButton(mc.window(), QStringLiteral("abbrechen"), scaledMainRect(mc, QRect(736, 426, 140, 31)));
    cancelButton->setFont(small);
    cancelButton->setDefault(true);
    cancelButton->setToolTip(QStringLiteral("LMT-Klick zum Abbruch\nder Parametereingaben"));
    connect(cancelButton, &QPushButton::clicked, this, &MyMess::abbruch_parameter);
    buttonList << cancelButton;
}

bool MyMess::loadProfile(const QString &key)
{
    // The profile path is relative to the start folder, so the working directory is put back there
    // first. The change holds for the whole process and is not undone afterwards.
    if (QDir::currentPath() != mc.shell().startFolder())
        QDir::setCurrent(mc.shell().startFolder());
    const QString path = profilePath(key);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(mc.window(), QStringLiteral("Wandlerparameter"),
                             QStringLiteral("<b>Die Parameterdatei '%1'\nist nicht vorhanden!</b>").arg(path));
        return false;
    }
    // The old profile is replaced only once the file is open. The summary comes from the new
    // profile, and applyLoadedProfile needs both.
    profile = readProfile(file);
    file.close();
    summary = profile.summary();
    applyLoadedProfile();
    return true;
}

void MyMess::applyLoadedProfile()
{
    const MeasurementWidgets &ui = mc.ui;
    for (QWidget *w : QWidgetList{ui.pB_beenden, ui.pB_loeschen, ui.pB_zeichnen, ui.pB_einlesen,
                                  ui.pB_messen})
        w->hide();

    // Upper case is for display only; the profile keeps the character as it was read.
    ui.lE_sendEdit_usb->setText(profile.sendChar.toUpper());
    // The field is hidden for an instrument that sends unasked, and also when the profile's send
    // character contains a minus sign.
    const bool noSendField = isContinuous() || profile.sendChar.contains(QLatin1Char('-'));
    ui.lE_sendEdit_usb->setVisible(!noSendField);
    ui.l_sendezeichen->setVisible(!noSendField);

    // A reading source takes the place of the port, so no port is created beside it.
    if (!source)
        createPort();
    // replace() changes the string in place, so it works on a copy: the single-line field gets
    // blanks, while summary keeps its line breaks.
    QString shown = summary;
    ui.lE_Wandler->setText(shown.replace(QLatin1Char('\n'), QLatin1Char(' ')));
    showDefaultParameters();
}

// The profile must be set before this call, because both the serial settings and the decoder are
// derived from it.
void MyMess::createPort()
{
    if (port) {
        // The old port is released at once, but its object is deleted only when control is back in
        // the event loop, so signal handling still in progress can finish.
        port->close();
        port->deleteLater();
    }
    port = new QSerialPort(this);
    port->setPortName(QStringLiteral("COM1"));
    connect(port, &QSerialPort::readyRead, this, &MyMess::portDaten);
    connect(port, &QSerialPort::errorOccurred, this, &MyMess::portError);
    applySerialSettings(*port, serialSettingsFor(profile));
    // A new collector also drops the bytes of a frame begun on the previous port.
    collector = FrameCollector(decoderKind());
}

void MyMess::showDefaultParameters()
{
    // With the initial values this lists interval 1, unit "---" and factor 1. The unit is escaped
    // because insertHtml would otherwise read special characters in it as markup.
    QString text = QStringLiteral("Messintervall: ") + QString::number(interval)
        + QStringLiteral("<br>Messwerteinheit: ")
        + (unit.isEmpty() ? QStringLiteral("---") : unit.toHtmlEscaped()) + QStringLiteral("</br>")
        + QStringLiteral("<br>Wandlerfaktor: ") + QString::number(factor) + QStringLiteral("</br>");
    if (mc.mode.constantFlowBurette)
        text += QStringLiteral("<br>100ml-Zeit: ") + formatGeneral(mc.mode.seconds100ml)
            + QStringLiteral(" [sec]");
    else
        text += QStringLiteral("<br><s>Zeitumrechnung in [ml]");
    // insertHtml adds to the existing text, so the previous listing has to be cleared first.
    mc.ui.tE_param->clear();
    mc.ui.tE_param->insertHtml(text);
}

bool MyMess::isContinuous() const
{
    // A reading source sends unasked: there is nothing to request.
    return source || isContinuousInstrument(profile.name);
}

// The collector takes this value when createPort builds it; a later change of the profile name
// does not reach an existing collector.
DecoderKind MyMess::decoderKind() const
{
    return decoderForName(profile.name);
}

// Resets texts, places and visibility of the panel only. It closes no port and changes no state;
// abbruch_parameter does that before calling it.
void MyMess::verbergen()
{
    const MeasurementWidgets &ui = mc.ui;
    // The conversion cuts off the fraction: a factor of 0.75 gives 154.5 and thus 154 pixels.
    const int width = int(206 * mc.layout().fx);
    // Only the height of the shrunk rectangle is used.
    const int height = movedShrunk(mc.layout(), QRect(0, 0, 206, 31)).height();
    ui.pB_zeigeUSB->setText(QStringLiteral("Schnittstelle auswählen"));
    ui.pB_zeigeUSB->setGeometry(QRect(panelPosition(mc, 221, 326), QSize(width, height)));
    ui.pB_openttyusb->setText(QStringLiteral("Schnittstelle öffnen"));
    ui.pB_openttyusb->setGeometry(QRect(panelPosition(mc, 221, 376), QSize(width, height)));
    ui.tE_ADWwerte->clear();
    ui.tE_param->clear();
    // The widgets are hidden one by one as well as through the group box, because a child hidden
    // explicitly stays hidden when its parent is shown again.
    for (QWidget *w : QWidgetList{ui.pB_messstart, ui.pB_openttyusb, ui.pB_rechteYachse,
                                  ui.mess_group_frame, ui.l_messwerte, ui.l_messparam,
                                  ui.l_wandlerdaten, ui.l_sendezeichen, ui.cB_portBox,
                                  ui.lE_Wandler, ui.tE_ADWwerte, ui.tE_param, ui.lE_sendEdit_usb,
                                  ui.pB_messparam, ui.pB_secml, ui.pB_zeigeUSB})
        w->hide();
}

void MyMess::abbruch_parameter()
{
    // A two-channel set-up is cancelled as a whole: a first controller left
    // behind would keep its port, log into the next run and answer the
    // panel's buttons a second time.
    const QList<QPointer<MyMess>> controllers{this, partner};
    for (MyMess *c : controllers) {
        // The partner is null in a one-channel set-up, and a controller that has already ended
        // must not be taken down twice.
        if (!c || c->ended)
            continue;
        if (c->port && c->port->isOpen()) {
            c->port->close();
            c->port->deleteLater();
            // The object is only scheduled for deletion, so the pointer is cleared now to keep
            // later code from using a closed port.
            c->port = nullptr;
        }
        if (c->source)
            c->source->stop();
        c->calibEntry = false;
        if (c->calibButton)
            c->calibButton->hide();
        c->buttonList.clear();
        if (c->paramDialog)
            c->paramDialog->close();
        // Set before the state is announced, so that a slot reacting to stateChanged already finds
        // the controller ended.
        c->ended = true;
        c->setState(ControllerState::Ended);
        if (c->cancelButton)
            c->cancelButton->hide();
        // This only schedules the deletion. The object itself therefore stays usable for the loop
        // and for the steps after it.
        c->discard();
    }
    // The mode and run flags belong to the shared measurement, so they are reset once, after both
    // controllers are down.
    mc.mode.constantFlowBurette = false;
    mc.twoChannelChosen = false;
    mc.twoChannelActive = false;
    mc.mode.keyPress = false;
    mc.measurementRunning = false;
    verbergen();
    const MeasurementWidgets &ui = mc.ui;
    // These are the five main buttons that applyLoadedProfile hid.
    for (QWidget *w : QWidgetList{ui.pB_beenden, ui.pB_loeschen, ui.pB_zeichnen, ui.pB_einlesen,
                                  ui.pB_messen})
        w->show();
}

void MyMess::discard()
{
    // The guarded pointer would clear itself only at the real deletion; until then it would still
    // lead to a cancelled controller. The test leaves it alone if it refers to the partner.
    if (mc.mess == this)
        mc.mess = nullptr;
    stopTimers();
    // stopTimers covers the request, tick and frame timers, so this one is stopped separately.
    if (noReadingTimer)
        noReadingTimer->stop();
    // Its connections to the panel's buttons go at once, not only when
    // the deletion comes.
    const MeasurementWidgets &ui = mc.ui;
    // The casts give the list one common element type. disconnect(this) removes only the
    // connections to this controller; other receivers of the buttons keep theirs.
    for (QObject *sender : {static_cast<QObject *>(ui.pB_messstart), static_cast<QObject *>(ui.pB_messparam),
                            static_cast<QObject *>(ui.pB_openttyusb), static_cast<QObject *>(ui.pB_zeigeUSB)})
        sender->disconnect(this);
    // A cancel arrives through the clicked signal of cancelButton, which the destructor deletes.
    // Deleting at once would destroy the button while it is still sending that signal.
    deleteLater();
}

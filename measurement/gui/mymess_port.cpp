// The serial port of an instrument's controller: port list, opening,
// requests, and the readings that arrive through readyRead.
#include "measurement/gui/mymess.h"

#include "app/core/placement.h"
#include "app/core/screenlayout.h"
#include "app/gui/dialogwidgets.h"
#include "app/gui/shell.h"
#include "measurement/core/livecurve.h"
#include "measurement/core/tickplan.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/measurementpanel.h"
#include "plot/core/curvestore.h"
#include "plot/core/numberformat.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace {

// Requests before the start go out at most this often, even with an
// interval of 0, so that an instrument is never flooded.
constexpr int minRequestGapMs = 100;

} // namespace

void MyMess::get_usbport()
{
    const MeasurementWidgets &ui = mc.ui;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        ui.cB_portBox->addItem(info.portName());
    ui.cB_portBox->setEditable(true);
    ui.pB_openttyusb->setToolTip(QStringLiteral("LMT-Klick öffnet die angezeigte Schnittstelle"));
    ui.pB_openttyusb->show();
    ui.pB_zeigeUSB->setText(QStringLiteral("Schnittstelle hier auswählen --->"));
    ui.pB_zeigeUSB->setToolTip(QStringLiteral(
        "in der Auswahlbox rechts wird die\naktive Schnittstelle oben angezeigt"));
    ui.pB_zeigeUSB->setGeometry(panelRect(mc, QRect(221, 326, 226, 31)));
    ui.cB_portBox->setFocus();
}

void MyMess::openusbport()
{
    if (source) {
        if (openSource())
            instrumentOpened();
        return;
    }
    const MeasurementWidgets &ui = mc.ui;
    if (!port)
        createPort();

    if (!port->isOpen()) {
        // In a two-channel set-up both controllers answer this button. A
        // first controller whose device was lost must not take the port
        // box's name, which is now the second instrument's port.
        if (mc.mess != this)
            return;
        portLabel = ui.cB_portBox->currentText();
        if (portLabel.trimmed().isEmpty()) {
            // Nothing to open: say so rather than name an empty port.
            offerPortChoice();
            mc.shell().notice(QStringLiteral("Schnittstelle nicht geöffnet"),
                              QStringLiteral("Es ist keine Schnittstelle ausgewählt.\n"
                                             "Bitte eine Schnittstelle auswählen."));
            return;
        }
        port->setPortName(portLabel);
        if (!port->open(isContinuous() ? QIODevice::ReadOnly : QIODevice::ReadWrite)) {
            reportFailedOpen();
            return;
        }
        collector = FrameCollector(decoderKind());
    }
    // Ports without modem lines (pseudo-terminals, some adapters) refuse
    // DTR and RTS: the measurement goes on without them.
    if (!port->setDataTerminalReady(profile.raisesDtr()))
        port->clearError();
    if (!port->setRequestToSend(profile.raisesRts()))
        port->clearError();
    instrumentOpened();
}

void MyMess::instrumentOpened()
{
    const MeasurementWidgets &ui = mc.ui;
    if (isContinuous()) {
        ui.pB_messstart->setFocus();
        ui.lE_sendEdit_usb->hide();
    }
    if (state == ControllerState::Created || state == ControllerState::Failed)
        setState(ControllerState::PortOpen);
    if (!readingAvailable)
        armNoReadingTimer();

    if (!calibButton) {
        calibButton = addButton(mc.window(), QStringLiteral("Kalibriermessung"),
                                movedShrunk(mc.layout(), QRect(221, 326, 226, 31)));
        QFont small = mc.window()->font();
        small.setPixelSize(12);
        calibButton->setFont(small);
        calibButton->setToolTip(QStringLiteral("Festlegung der Werte für eine 2-Punktkalibrierung"));
        connect(calibButton, &QPushButton::clicked, this, &MyMess::kalibrierFrame);
        buttonList << calibButton;
    }
    calibButton->show();

    ui.pB_messstart->show();
    ui.pB_zeigeUSB->hide();
    ui.pB_openttyusb->hide();
    ui.lE_sendEdit_usb->clearFocus();

    if (!isContinuous())
        send2usb();
    if (mc.twoChannelChosen)
        zweiKanalmessung();
}

void MyMess::send2usb()
{
    const MeasurementWidgets &ui = mc.ui;
    TickInput in;
    in.state = state;
    in.continuous = isContinuous();
    in.readingAvailable = readingAvailable;
    in.readingAgeSeconds = readingClock.isValid() ? readingClock.elapsed() / 1000.0 : 0.0;
    // In both key-press modes the values come from the Return key, not from the ticks.
    in.keyPressMode = mc.mode.keyPress || mc.mode.twoChannelKeyPress();
    in.elapsedSeconds = stopwatch.isValid() ? stopwatch.elapsed() / 1000.0 : 0.0;
    in.intervalSeconds = interval;
    in.constantFlowBurette = mc.mode.constantFlowBurette;
    in.seconds100ml = mc.mode.seconds100ml;
    const TickPlan plan = planTick(in);

    if (plan.sendRequest && port) {
        port->write(ui.lE_sendEdit_usb->text().toLatin1());
        if (!portInUse(state))
            return;   // the write found the device gone: the controller has stopped
    }
    if (plan.repeatRequest)
        requestTimer->start(qMax(interval * 1000, minRequestGapMs));
    if (plan.takeX)
        elapsedX = plan.x;
    if (plan.readingStale != silenceShown) {
        silenceShown = plan.readingStale;
        mc.shell().showStatus(
            silenceShown ? QStringLiteral("Keine neuen Messwerte vom Messgerät an '%1': es wird nichts aufgezeichnet")
                               .arg(portLabel)
                         : QStringLiteral("Aufnahme von Messwerten"));
    }
    if (plan.logPair) {
        // X and Y of one tick go into the store together.
        live::appendTickX(mc.store(), plan.x);
        schreibe_werte2list();
    }
}

void MyMess::portDaten()
{
    if (!port || !port->isOpen())
        return;
    // A readyRead without bytes is no reading: the current one stays.
    const QByteArray bytes = port->readAll();
    if (bytes.isEmpty())
        return;
    handleFrames(collector.feed(bytes, frameClock.elapsed()));
    armFrameTimer();
}

void MyMess::closeOverdueFrame()
{
    readWaitingBytes();
    handleFrames(collector.expire(frameClock.elapsed()));
    armFrameTimer();
}

void MyMess::readWaitingBytes()
{
    if (!port || !port->isOpen())
        return;
    // Polls the device without waiting; bytes found there arrive through
    // readyRead (portDaten) before this returns. Nothing found is no error.
    if (!port->waitForReadyRead(0) && port->isOpen() && port->error() == QSerialPort::TimeoutError)
        port->clearError();
}

void MyMess::armFrameTimer()
{
    if (!collector.hasOpenFrame()) {
        frameTimer->stop();
        return;
    }
    const qint64 wait = collector.deadline() - frameClock.elapsed() + 1;
    frameTimer->start(int(qMax<qint64>(0, wait)));
}

void MyMess::handleFrames(const QList<QByteArray> &frames)
{
    for (const QByteArray &frame : frames) {
        const FrameReading reading = scaledReading(decoderKind(), frame, factor);
        switch (reading.kind) {
        case FrameReading::Kind::Number:
            takeNumber(reading.value);
            break;
        case FrameReading::Kind::Overload:
            takeOverload();
            break;
        case FrameReading::Kind::Nothing:
            break;   // an empty or damaged frame says nothing
        }
    }
}

void MyMess::takeNumber(double reading)
{
    currentReading = reading;
    readingAvailable = true;
    readingClock.start();
    clearNoReadingNotice();
    // After a calibration and before the start the display shows the
    // calibrated value (the line applies only when in force).
    showLine(formatGeneral(calibEntry ? calibration.apply(currentReading) : currentReading));
    emit readingTaken(currentReading);
}

void MyMess::takeOverload()
{
    // Shown as the instrument shows it; the current reading is no
    // measurement now, so the ticks log nothing until the next number.
    readingAvailable = false;
    // The instrument does send: only not a number.
    clearNoReadingNotice();
    showLine(QStringLiteral("OL"));
    emit overloadTaken();
}

void MyMess::showLine(const QString &text)
{
    QTextEdit *edit = mc.ui.tE_ADWwerte;
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(text + QLatin1Char('\n'));
    edit->moveCursor(QTextCursor::End);
    edit->ensureCursorVisible();
}

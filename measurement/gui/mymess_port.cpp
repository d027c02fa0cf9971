// The serial port of a measurement controller: port list, opening,
// requests, and the readings that arrive through readyRead.
#include "measurement/gui/mymess.h"

#include "app/gui/mywidget.h"
#include "measurement/core/tickx.h"
#include "measurement/gui/measurementpanel.h"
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
    const myWidgetClass &ui = mw->ui;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        ui.cB_portBox->addItem(info.portName());
    ui.cB_portBox->setEditable(true);
    ui.pB_openttyusb->setToolTip(QStringLiteral("LMT-Klick öffnet die angezeigte Schnittstelle"));
    ui.pB_openttyusb->show();
    ui.pB_zeigeUSB->setText(QStringLiteral("Schnittstelle hier auswählen --->"));
    ui.pB_zeigeUSB->setToolTip(QStringLiteral(
        "in der Auswahlbox rechts wird die\naktive Schnittstelle oben angezeigt"));
    ui.pB_zeigeUSB->setGeometry(QRect(panelPosition(mw, 221, 326), QSize(226, 31)));
    ui.cB_portBox->setFocus();
}

void MyMess::openusbport()
{
    const myWidgetClass &ui = mw->ui;
    if (!port)
        createPort();
    connect(port, &QSerialPort::readyRead, this, &MyMess::portDaten, Qt::UniqueConnection);

    if (!port->isOpen()) {
        port->setPortName(ui.cB_portBox->currentText());
        if (isContinuous()) {
            ui.pB_messstart->setFocus();
            ui.lE_sendEdit_usb->hide();
            port->open(QIODevice::ReadOnly);
        } else {
            port->open(QIODevice::ReadWrite);
        }
    }
    // A failed open is reported by the start. Ports without modem lines
    // (pseudo-terminals, some adapters) refuse DTR and RTS: the
    // measurement goes on without them.
    if (port->isOpen()) {
        if (!port->setDataTerminalReady(profile.raisesDtr()))
            port->clearError();
        if (!port->setRequestToSend(profile.raisesRts()))
            port->clearError();
    }

    if (!calibButton) {
        calibButton = new QPushButton(QStringLiteral("Kalibriermessung"), mw);
        calibButton->setGeometry(QRect(QPoint(int(221 * mw->layout.fx), int(326 * mw->layout.fy)),
                                       QSize(226, 31)));
        QFont small = mw->font();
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
    if (mw->twoChannelChosen)
        zweiKanalmessung();
}

void MyMess::send2usb()
{
    const myWidgetClass &ui = mw->ui;
    if (!idle && !ui.tE_ADWwerte->toPlainText().isEmpty()) {
        const double x = tickX(stopwatch.elapsed() / 1000.0, interval, mw->buretteMode, mw->burette100mlTime);
        elapsedX = x;
        if (!mw->keyPressMode)
            mw->store.x.append(x);
    }
    if (!port || !port->isOpen())
        return;
    if (!isContinuous()) {
        port->write(ui.lE_sendEdit_usb->text().toLatin1());
        if (idle) {
            requestTimer->start(qMax(interval * 1000, minRequestGapMs));
            return;
        }
    }
    if (!idle && !mw->store.x.isEmpty() && !mw->keyPressMode)
        schreibe_werte2list();
}

void MyMess::portDaten()
{
    if (!port)
        return;
    const QByteArray bytes = port->readAll();
    if (bytes.isEmpty()) {
        // No bytes: an empty reading; a two-channel run keeps the last one.
        if (!mw->twoChannelActive && !mw->twoChannelChosen)
            currentReading = 0;
        showReading(currentReading);
        return;
    }
    handleFrames(collector.feed(bytes, frameClock.elapsed()));
    armFrameTimer();
}

void MyMess::closeOverdueFrame()
{
    handleFrames(collector.expire(frameClock.elapsed()));
    armFrameTimer();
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
        currentReading = readingFromFrame(decoderKind(), frame, factor);
        showReading(currentReading);
        emit readingTaken(currentReading);
    }
}

void MyMess::showReading(double value)
{
    QTextEdit *edit = mw->ui.tE_ADWwerte;
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(formatGeneral(value) + QLatin1Char('\n'));
    edit->moveCursor(QTextCursor::End);
    edit->ensureCursorVisible();
}

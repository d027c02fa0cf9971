// The controller's state and the failures of its port: a lost device
// closes the port and stops every timer, a failed open leaves the port
// choice in view, and the user is told in both cases.
#include "measurement/gui/mymess.h"

#include "app/gui/mywidget.h"
#include "measurement/core/readingsource.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

// Errors after which the port delivers nothing any more: the device went
// away or its cable was pulled. Left open, such a port reports the error
// again at every turn of the event loop.
bool isConnectionLoss(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::UnknownError:
        return true;
    default:
        return false;
    }
}

} // namespace

void MyMess::setState(ControllerState next)
{
    if (state == next)
        return;
    state = next;
    emit stateChanged(state);
}

void MyMess::stopTimers()
{
    requestTimer->stop();
    frameTimer->stop();
    if (tickTimer)
        tickTimer->stop();
}

void MyMess::beginRun()
{
    requestTimer->stop();
    readingAvailable = false;
    setState(ControllerState::Running);
    stopwatch.start();
    if (!tickTimer) {
        tickTimer = new QTimer(this);
        connect(tickTimer, &QTimer::timeout, this, &MyMess::send2usb);
    }
    send2usb();
    tickTimer->start(interval * 1000);
}

void MyMess::finishRun()
{
    stopTimers();
    if (port && port->isOpen())
        port->close();
    if (source)
        source->stop();
    collector = FrameCollector(decoderKind());
    setState(ControllerState::Ended);
}

void MyMess::portError(QSerialPort::SerialPortError error)
{
    if (!port || !isConnectionLoss(error) || !portInUse(state))
        return;
    const QString reason = port->errorString();
    // Closing first: the port stops reporting, and nothing is read or
    // written any more while the user reads the notice.
    port->close();
    collector = FrameCollector(decoderKind());
    const QString name = portLabel.isEmpty() ? port->portName() : portLabel;
    connectionLost(QStringLiteral("zur Schnittstelle"), name, reason);
}

void MyMess::connectionLost(const QString &what, const QString &name, const QString &reason)
{
    const bool wasRunning = state == ControllerState::Running;
    stopTimers();
    setState(ControllerState::Failed);
    if (wasRunning) {
        mw->statusBar()->showMessage(
            QStringLiteral("Verbindung %1 '%2' unterbrochen: Messung angehalten").arg(what, name));
        showPortNotice(QStringLiteral("Verbindung unterbrochen"),
                       QStringLiteral("Die Verbindung %1 '%2'\nist abgebrochen (%3).\n"
                                      "Die Messung ist angehalten, die bisherigen Messwerte bleiben erhalten.\n"
                                      "Mit 'Messung beenden' wird die Messreihe abgeschlossen.")
                           .arg(what, name, reason));
    } else {
        mw->statusBar()->showMessage(
            QStringLiteral("Verbindung %1 '%2' unterbrochen").arg(what, name));
        offerPortChoice();
        showPortNotice(QStringLiteral("Verbindung unterbrochen"),
                       QStringLiteral("Die Verbindung %1 '%2'\nist abgebrochen (%3).\n"
                                      "Bitte das Messgerät prüfen und die Schnittstelle erneut öffnen.")
                           .arg(what, name, reason));
    }
    emit portFailed(name, reason);
}

void MyMess::reportFailedOpen()
{
    const QString reason = port->errorString();
    openFailure = reason;
    // Serial ports belong to a group of their own; a user outside it may
    // not open them, whatever port is chosen.
    if (port->error() == QSerialPort::PermissionError)
        openFailure += QStringLiteral(".\nDer Benutzer muss der Gruppe angehören, der die seriellen "
                                      "Schnittstellen gehören (unter Debian und Ubuntu 'dialout')");
    port->clearError();
    offerPortChoice();
    mw->notice(QStringLiteral("Schnittstelle nicht geöffnet"),
               QStringLiteral("Die Schnittstelle '%1'\nlässt sich nicht öffnen (%2).\n"
                              "Bitte eine andere Schnittstelle auswählen.")
                   .arg(portLabel, openFailure));
}

void MyMess::showPortNotice(const QString &title, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title,
                                QStringLiteral("<b>") + text + QStringLiteral("</b>"),
                                QMessageBox::Ok, mw);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MyMess::offerPortChoice()
{
    const myWidgetClass &ui = mw->ui;
    if (calibButton)
        calibButton->hide();
    ui.pB_messstart->hide();
    if (source) {
        // A source has no port to choose: it is only opened again.
        ui.pB_openttyusb->show();
        ui.pB_openttyusb->setFocus();
        return;
    }
    ui.cB_portBox->setEditable(true);
    ui.cB_portBox->show();
    ui.pB_zeigeUSB->show();
    ui.pB_openttyusb->show();
    ui.cB_portBox->setFocus();
}

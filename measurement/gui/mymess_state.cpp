// The controller's state and the failures of its port: a lost device
// closes the port and stops every timer, a failed open leaves the port
// choice in view, and the user is told in both cases.
#include "measurement/gui/mymess.h"
#include "measurement/gui/portreason.h"

#include "app/core/screenlayout.h"
#include "app/gui/shell.h"
#include "measurement/core/readingsource.h"
#include "measurement/core/tickplan.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/measurementpanel.h"
#include "plot/core/numberformat.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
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
        // X is the stopwatch's time at the tick: a coarse timer would put
        // the values up to a twentieth of the interval off, and drifting.
        tickTimer->setTimerType(Qt::PreciseTimer);
        connect(tickTimer, &QTimer::timeout, this, &MyMess::send2usb);
    }
    send2usb();
    tickTimer->start(interval * 1000);
    armNoReadingTimer();
}

void MyMess::armNoReadingTimer()
{
    noReadingTimer->start(int(staleReadingSeconds(interval) * 1000));
}

QString MyMess::noReadingText() const
{
    const QString instrument = profile.name.isEmpty() ? QStringLiteral("Messgerät") : profile.name;
    const QString name = !portLabel.isEmpty() ? portLabel : port ? port->portName() : QString();
    return QStringLiteral("Kein Messwert vom Messgerät '%1' an '%2' seit %3 s")
        .arg(instrument, name, formatGeneral(staleReadingSeconds(interval)));
}

void MyMess::noReadingTimeout()
{
    if (!portInUse(state))
        return;
    noReadingShown = true;
    const QString text = noReadingText();
    mc.shell().showStatus(text + QStringLiteral(": bitte Messgerät, Kabel und Schnittstelle prüfen"));
    if (state == ControllerState::Running) {
        showRunInfo();
        return;
    }
    if (!noReadingLabel) {
        noReadingLabel = new QLabel(mc.ui.mess_group_frame);
        noReadingLabel->setObjectName(QStringLiteral("l_keinMesswert"));
        noReadingLabel->setWordWrap(true);
        noReadingLabel->setStyleSheet(QStringLiteral("color:red"));
        QFont f = noReadingLabel->font();
        f.setPixelSize(11);
        noReadingLabel->setFont(f);
        // Beside the reading display's lower buttons.
        const QPoint at = panelPosition(mc, 210 + 480, 90 + 330);
        noReadingLabel->setGeometry(QRect(at, QSize(int(240 * mc.layout().fx), 52)));
    }
    noReadingLabel->setText(text);
    noReadingLabel->show();
    noReadingLabel->raise();
}

void MyMess::clearNoReadingNotice()
{
    noReadingTimer->stop();
    if (!noReadingShown)
        return;
    noReadingShown = false;
    delete noReadingLabel;
    if (state == ControllerState::Running) {
        showRunInfo();
        mc.shell().showStatus(QStringLiteral("Aufnahme von Messwerten"));
    } else {
        mc.shell().showStatus(QString());
    }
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
    const QString reason = germanPortReason(port->error(), port->errorString());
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
        mc.shell().showStatus(
            QStringLiteral("Verbindung %1 '%2' unterbrochen: Messung angehalten").arg(what, name));
        showPortNotice(QStringLiteral("Verbindung unterbrochen"),
                       QStringLiteral("Die Verbindung %1 '%2'\nist abgebrochen (%3).\n"
                                      "Die Messung ist angehalten, die bisherigen Messwerte bleiben erhalten.\n"
                                      "Mit 'Messung beenden' wird die Messreihe abgeschlossen.")
                           .arg(what, name, reason));
    } else {
        mc.shell().showStatus(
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
    const QString reason = germanPortReason(port->error(), port->errorString());
    openFailure = reason;
    // Serial ports belong to a group of their own; a user outside it may
    // not open them, whatever port is chosen.
    if (port->error() == QSerialPort::PermissionError)
        openFailure += QStringLiteral(".\nDer Benutzer muss der Gruppe angehören, der die seriellen "
                                      "Schnittstellen gehören (unter Debian und Ubuntu 'dialout')");
    port->clearError();
    offerPortChoice();
    mc.shell().notice(QStringLiteral("Schnittstelle nicht geöffnet"),
               QStringLiteral("Die Schnittstelle '%1'\nlässt sich nicht öffnen (%2).\n"
                              "Bitte eine andere Schnittstelle auswählen.")
                   .arg(portLabel, openFailure));
}

void MyMess::showPortNotice(const QString &title, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title,
                                QStringLiteral("<b>") + text + QStringLiteral("</b>"),
                                QMessageBox::Ok, mc.window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MyMess::offerPortChoice()
{
    const MeasurementWidgets &ui = mc.ui;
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

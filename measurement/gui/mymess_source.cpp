// An instrument that delivers whole readings with their unit (libsigrok)
// in place of a port: it is opened, read and lost like a port, and its
// readings take the same road as the decoded frames.
#include "measurement/gui/mymess.h"

#include "app/gui/shell.h"
#include "measurement/core/readingsource.h"
#include "measurement/gui/measurementcontroller.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>

#include <cmath>

void MyMess::useSource(ReadingSource *readingSource)
{
    if (source) {
        source->stop();
        source->deleteLater();
    }
    source = readingSource;
    source->setParent(this);
    connect(source, &ReadingSource::readingArrived, this, &MyMess::sourceReading);
    connect(source, &ReadingSource::lost, this, &MyMess::sourceLost);
    sourceUnitTaken = false;
    sourceExponent = 0;

    profile = InstrumentProfile();
    profile.name = source->name();
    profile.sendChar = QStringLiteral("-");
    summary = source->summary();
    portLabel = source->connection();
    applyLoadedProfile();

    // The device was chosen with its connection: there is no port to pick.
    const MeasurementWidgets &ui = mc.ui;
    ui.cB_portBox->hide();
    ui.pB_zeigeUSB->hide();
    openusbport();
}

bool MyMess::instrumentOpen() const
{
    if (source)
        return source->isActive();
    return port && port->isOpen();
}

bool MyMess::openSource()
{
    if (source->isActive())
        return true;
    // In a two-channel set-up both controllers answer the panel's button;
    // only the controller being set up opens its instrument again.
    if (mc.mess != this)
        return false;
    QString error;
    if (!source->start(&error)) {
        openFailure = error;
        offerPortChoice();
        mc.shell().notice(QStringLiteral("Messgerät nicht geöffnet"),
                   QStringLiteral("Das Messgerät '%1'\nlässt sich nicht öffnen (%2).")
                       .arg(source->name(), error));
        return false;
    }
    openFailure.clear();
    return true;
}

void MyMess::sourceReading(const InstrumentReading &reading)
{
    if (!portInUse(state))
        return;
    switch (reading.kind) {
    case FrameReading::Kind::Number:
        if (!sourceUnitTaken) {
            // The first number fixes the prefix and, unless the user has
            // typed a unit, the unit of the readings.
            sourceUnitTaken = true;
            sourceExponent = reading.prefixExponent;
            if (unit.isEmpty() && !parametersTaken && state != ControllerState::Running) {
                unit = siPrefix(sourceExponent) + reading.unit;
                showDefaultParameters();
            }
        }
    {
        // The converter factor applies as to every instrument; a number it
        // makes too large for a double is no reading.
        const double scaled = reading.valueIn(sourceExponent) * factor;
        if (std::isfinite(scaled))
            takeNumber(scaled);
        break;
    }
    case FrameReading::Kind::Overload:
        takeOverload();
        break;
    case FrameReading::Kind::Nothing:
        break;
    }
}

void MyMess::sourceLost(const QString &reason)
{
    if (!portInUse(state))
        return;
    connectionLost(QStringLiteral("zum Messgerät"), source->name(), reason);
}

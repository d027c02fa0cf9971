// An instrument that is not read byte by byte from a serial port by one of
// the built-in decoders but delivers whole readings of its own (the
// instruments driven through libsigrok). The measurement controller uses
// it in place of its port.
#pragma once

#include "measurement/core/instrumentreading.h"

#include <QObject>
#include <QString>

class ReadingSource : public QObject
{
    Q_OBJECT

public:
    explicit ReadingSource(QObject *parent = nullptr);

    // Opens the instrument and starts the readings. False, with the reason
    // in `error`, if it cannot be opened.
    virtual bool start(QString *error) = 0;
    // Stops the readings and closes the instrument; no reading arrives
    // after it has returned. Harmless when nothing runs.
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // The instrument's name, as notices and the two-channel set-up name it.
    virtual QString name() const = 0;
    // Where it is connected, as the panel's port would be named.
    virtual QString connection() const = 0;
    // One line for the panel's instrument field.
    virtual QString summary() const = 0;

signals:
    void readingArrived(const InstrumentReading &reading);
    // The instrument stopped without stop(): it went away or ended its data.
    // It is closed already when this arrives.
    void lost(const QString &reason);
};

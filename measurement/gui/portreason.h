// The reason of a serial port failure in German, from the port's error
// and its (English) error text.
#pragma once

#include <QSerialPort>
#include <QString>

QString germanPortReason(QSerialPort::SerialPortError error, const QString &errorString);

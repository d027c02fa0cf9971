/*
 * Sets the line parameters on the port it is given, translating plain values into the enums of
 * QSerialPort; it neither opens nor closes the port.
 */
#include "measurement/gui/serialportsettings.h"

#include <QSerialPort>

void applySerialSettings(QSerialPort &port, const SerialSettings &s)
{
    port.setBaudRate(s.baudRate);
    switch (s.dataBits) {
    case 5: port.setDataBits(QSerialPort::Data5); break;
    case 6: port.setDataBits(QSerialPort::Data6); break;
    case 7: port.setDataBits(QSerialPort::Data7); break;
    // Any count other than 5, 6 or 7 ends here, so 0 gives eight data bits too.
    default: port.setDataBits(QSerialPort::Data8); break;
    }
    switch (s.parity) {
    case SerialParity::None: port.setParity(QSerialPort::NoParity); break;
    case SerialParity::Odd: port.setParity(QSerialPort::OddParity); break;
    case SerialParity::Even: port.setParity(QSerialPort::EvenParity); break;
    }
    switch (s.stopBits) {
    case SerialStopBits::One: port.setStopBits(QSerialPort::OneStop); break;
    case SerialStopBits::OneAndHalf: port.setStopBits(QSerialPort::OneAndHalfStop); break;
    case SerialStopBits::Two: port.setStopBits(QSerialPort::TwoStop); break;
    }
    // Fixed for every instrument; nothing in the settings chooses it here.
    port.setFlowControl(QSerialPort::NoFlowControl);
}

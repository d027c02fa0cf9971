// Turns the plain port settings of an instrument profile into the settings
// of a QSerialPort.
#pragma once

#include "measurement/core/serialsettings.h"

class QSerialPort;

void applySerialSettings(QSerialPort &port, const SerialSettings &settings);

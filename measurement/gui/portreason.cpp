#include "measurement/gui/portreason.h"

#include "app/core/systemerror.h"

QString germanPortReason(QSerialPort::SerialPortError error, const QString &errorString)
{
    // The port's text names the fault; where it is empty the kind of
    // error has to do.
    SystemFault fallback = SystemFault::Other;
    if (errorString.trimmed().isEmpty()) {
        if (error == QSerialPort::DeviceNotFoundError)
            fallback = SystemFault::NoSuchFile;
        else if (error == QSerialPort::PermissionError)
            fallback = SystemFault::PermissionDenied;
    }
    return germanReason(errorString, fallback);
}

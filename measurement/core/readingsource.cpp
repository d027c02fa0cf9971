#include "measurement/core/readingsource.h"

ReadingSource::ReadingSource(QObject *parent)
    : QObject(parent)
{
    // Readings may be passed on by queued connections.
    qRegisterMetaType<InstrumentReading>();
}

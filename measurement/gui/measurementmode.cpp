/*
 * Reads the two-channel flag from the key-press marker, false without one, and replaces the
 * marker.
 */
#include "measurement/gui/measurementmode.h"

#include "measurement/gui/mytaste.h"

bool MeasurementMode::twoChannelKeyPress() const
{
    return marker && marker->twoChannelKeyPress;
}

void MeasurementMode::renewMarker(QObject *owner)
{
    delete marker.data();
    marker = new MyTaste(owner);
}

/*
 * Passes the owner to QObject, which deletes the marker with it.
 */
#include "measurement/gui/mytaste.h"

MyTaste::MyTaste(QObject *owner)
    : QObject(owner)
{
}

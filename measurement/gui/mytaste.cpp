#include "measurement/gui/mytaste.h"

#include "app/gui/mywidget.h"

MyTaste::MyTaste(MyWidget *mainWindow)
    : QObject(mainWindow), mw(mainWindow)
{
}

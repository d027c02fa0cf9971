/*
 * Chooses an instrument and opens its port by clicking the program's own widgets, then reads the
 * outcome back from the measurement controller. The choice comes first, since openPort can only
 * succeed once `mess` exists.
 */
#include "support/instrumentsetup.h"

#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/instrumentchoicedialog.h"
#include "measurement/gui/mymess.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QTest>

namespace InstrumentSetup {

bool chooseInstrument(MyWidget &mw, const QString &key)
{
    MyFrame *choice = openInstrumentChoice(*mw.measurementController);
    for (QRadioButton *b : choice->findChildren<QRadioButton *>())
        if (b->property("instrumentKey").isValid() && b->property("instrumentKey").toString() == key)
            b->setChecked(true);
    for (QPushButton *b : choice->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("Ok")) {
            // The loop ends right after the click, which may close the dialog that owns the
            // remaining buttons.
            QTest::mouseClick(b, Qt::LeftButton);
            break;
        }
    return mw.measurementController->mess;
}

bool openPort(MyWidget &mw, const QString &device)
{
    QTest::mouseClick(mw.ui.pB_zeigeUSB, Qt::LeftButton);
    mw.ui.cB_portBox->setEditText(device);
    QTest::mouseClick(mw.ui.pB_openttyusb, Qt::LeftButton);
    // Tested from left to right, so a missing controller or port gives false and is not
    // dereferenced.
    return mw.measurementController->mess && mw.measurementController->mess->port && mw.measurementController->mess->port->isOpen();
}

} // namespace InstrumentSetup

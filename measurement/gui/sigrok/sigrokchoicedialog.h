// "weitere Messgeräte (sigrok)": the driver, the connection and a search
// for the devices that libsigrok finds there.
#pragma once

#include "app/gui/myframe.h"
#include "measurement/core/sigrok/sigroklibrary.h"

#include <QList>
#include <QPointer>

class MeasurementController;
class MyMess;
class QComboBox;
class QLabel;
class QListWidget;

class SigrokChoiceDialog : public MyFrame
{
    Q_OBJECT

public:
    SigrokChoiceDialog(MeasurementController &measurement, MyMess *mess);

    // Searches the chosen driver on the chosen connection and lists what
    // it finds; the first device found is selected.
    void searchDevices();
    // Gives the controller the selected device (searching first if there
    // is no list yet) and closes the dialog.
    void openDevice();

private:
    void driverChosen();

    QPointer<MyMess> mess;
    QList<SigrokDriver> drivers;
    QList<SigrokDevice> found;
    QComboBox *driverBox = nullptr;
    QComboBox *connectionBox = nullptr;
    QListWidget *deviceList = nullptr;
    QLabel *hint = nullptr;
    bool opened = false;
};

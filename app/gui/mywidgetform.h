// The form widgets of the main window, built in code with the object names,
// texts and design rectangles of the 1280 x 800 layout.
#pragma once

#include "plot/gui/valuelist.h"

// Declarations are enough for the pointers below. Code that calls a method of one of these widgets
// has to include its Qt header itself.
class QMainWindow;
class QWidget;
class QPushButton;
class QLabel;
class QRadioButton;
class QLineEdit;
class QSlider;
class QGroupBox;
class QComboBox;
class QTextEdit;

// The pointers are null until setupUi has run. They don't own the widgets: Qt's parents delete
// them, so a pointer must not be used after its window is gone.
class myWidgetClass
{
public:
    ValueList *listWidget = nullptr;
    QPushButton *pB_einlesen = nullptr;
    QPushButton *pB_zeichnen = nullptr;
    QPushButton *pB_loeschen = nullptr;
    QPushButton *pB_beenden = nullptr;
    QLabel *label = nullptr;
    QRadioButton *rB_PunkteKurve = nullptr;
    QRadioButton *rB_LinienKurve = nullptr;
    QRadioButton *rB_PunkteLinienKurve = nullptr;
    QPushButton *pB_messen = nullptr;
    QLineEdit *lE_Yaktuell = nullptr;
    QLineEdit *lE_Xaktuell = nullptr;
    QLabel *l_Yaktuell = nullptr;
    QLabel *l_Xaktuell = nullptr;
    QPushButton *pB_rechteYachse = nullptr;
    QPushButton *pB_grossanzeige = nullptr;
    QSlider *slider_Yachse = nullptr;
    QSlider *slider_Xachse = nullptr;

    // Measurement panel.
    QGroupBox *mess_group_frame = nullptr;
    // The widgets from here on are children of mess_group_frame, so they are placed relative to it
    // and are visible only while it is.
    QPushButton *pB_messparam = nullptr;
    QPushButton *pB_zeigeUSB = nullptr;
    QPushButton *pB_openttyusb = nullptr;
    QPushButton *pB_messstart = nullptr;
    QPushButton *pB_secml = nullptr;
    QComboBox *cB_portBox = nullptr;
    QLineEdit *lE_Wandler = nullptr;
    QLineEdit *lE_sendEdit_usb = nullptr;
    QTextEdit *tE_ADWwerte = nullptr;
    QTextEdit *tE_param = nullptr;
    QLabel *l_wandlerdaten = nullptr;
    QLabel *l_messparam = nullptr;
    QLabel *l_messwerte = nullptr;
    QLabel *l_sendezeichen = nullptr;

    // Call this once per object, before any member is used. A second call would create a second
    // set of widgets and leave the first without pointers here.
    void setupUi(QMainWindow *window);
};

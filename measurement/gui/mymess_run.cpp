// Controller slots of the measurement run, the calibration, the large
// display and the two-channel set-up; in this version they do nothing.
#include "measurement/gui/mymess.h"

void MyMess::messparam()
{
}

void MyMess::ok_messparam()
{
}

void MyMess::mess_start()
{
}

void MyMess::mywidget_fuer_Messung_vorbereiten()
{
}

void MyMess::schreibe_werte2list()
{
}

void MyMess::beende_Messung()
{
}

void MyMess::aktiviere_verborgenes()
{
}

void MyMess::kalibrierFrame()
{
}

void MyMess::input_Eichwert()
{
}

void MyMess::set_Eichwert()
{
}

void MyMess::zweiKanalmessung()
{
}

void MyMess::Mess_Grossanzeige()
{
}

void MyMess::show_in_mywidget()
{
}

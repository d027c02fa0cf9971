// Dialog slots of the curve evaluations.
#include "app/gui/myframe.h"

void MyFrame::Ok_geklickt()
{
}

void MyFrame::ok_aep_kurve()
{
}

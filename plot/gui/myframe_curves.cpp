// Dialog slots of the unit captions and the curve choice.
#include "app/gui/myframe.h"

void MyFrame::ok_XY_einheiten()
{
}

void MyFrame::ok_kurvehide()
{
}

void MyFrame::ok_loeschKurve()
{
}

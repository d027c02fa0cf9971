// Dialog slots of the value conversions and deletions.
#include "app/gui/myframe.h"

void MyFrame::ok_XY_umrechnen()
{
}

void MyFrame::ok_loeschBereich()
{
}

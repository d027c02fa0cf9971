// Dialog slots of the chemistry calculators.
#include "app/gui/myframe.h"

void MyFrame::ha_b_Eingabe()
{
}

void MyFrame::ok_ph_calc()
{
}

void MyFrame::HA_or_B()
{
}

void MyFrame::myPuffer_eingabe()
{
}

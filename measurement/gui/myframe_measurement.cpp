// Dialog slots of the measurement set-up.
#include "app/gui/myframe.h"

void MyFrame::ok_myWandler()
{
}

void MyFrame::ok_myTastenmessung()
{
}

void MyFrame::ok_ohneBuer_messen()
{
}

void MyFrame::ok_ohneBuer_oder_tastenmess()
{
}

void MyFrame::ok_gleichlauf_keineTastenmess()
{
}

void MyFrame::pB_buer_ja_clicked()
{
}

void MyFrame::pB_buer_ohne_clicked()
{
}

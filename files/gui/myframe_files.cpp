// Dialog slots of saving a series.
#include "app/gui/myframe.h"

void MyFrame::ok_messInfos_ja_nein()
{
}

void MyFrame::ok_infos_edit()
{
}

// Dialog slots of saving a series: the information question and input.
#include "app/gui/myframe.h"

#include "app/gui/mywidget.h"
#include "files/core/twochannelinfo.h"
#include "files/gui/filesdialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

void MyFrame::ok_messInfos_ja_nein()
{
    if (!mainWindow)
        return;
    const auto *yes = findChild<QRadioButton *>(QLatin1String(FilesDialogNames::infoYes));
    const bool twoChannel = flag1;
    if (yes && yes->isChecked()) {
        mainWindow->openInfoInput(twoChannel);
    } else if (twoChannel) {
        mainWindow->zweikanal_voreingestellte_zusatzinfos();
        mainWindow->Infos_Messreihe();
    } else {
        mainWindow->store.currentInfo.clear();
        mainWindow->openSaveDialog();
    }
}

void MyFrame::ok_infos_edit()
{
    if (!mainWindow)
        return;
    const auto *edit = findChild<QLineEdit *>(QLatin1String(FilesDialogNames::infoEdit));
    mainWindow->store.currentInfo = edit ? edit->text().left(80) : QString();
    if (!flag1) {
        mainWindow->openSaveDialog();
        return;
    }
    // After a two-channel run the channel files are written already; the
    // text goes into the information file beside them (a failure is skipped).
    writeTwoChannelInfo(QDir::currentPath(), mainWindow->store.currentInfo);
}

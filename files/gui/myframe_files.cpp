// Dialog slots of saving a series: the information question and input.
#include "app/gui/myframe.h"

#include "app/gui/mywidget.h"
#include "files/gui/filesdialogs.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSaveFile>
#include <QTextCodec>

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
    // text goes into the information file beside them.
    QSaveFile file(QStringLiteral("zweiKanal-Zusatzinfos.mwx"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextCodec *codec = QTextCodec::codecForName("Windows-1250");
    file.write(codec ? codec->fromUnicode(mainWindow->store.currentInfo)
                     : mainWindow->store.currentInfo.toLatin1());
    file.commit();
}

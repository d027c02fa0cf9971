// Help viewer, about box and quitting.
#include "app/gui/mywidget.h"

#include "app/gui/dialogwidgets.h"
#include "app/gui/myframe.h"
#include "app/gui/myonlinehelp.h"
#include "files/gui/savequestion.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

void MyWidget::onlinehilfe()
{
    // Flags first: changing them re-creates the native window, which must
    // not shift the window from its place.
    helpWindow->setWindowFlags(helpWindow->windowFlags() | Qt::WindowStaysOnTopHint);
    helpWindow->setGeometry(200, 128, 720, 600);
    helpWindow->show();
}

void MyWidget::about_pro()
{
    if (!aboutFrame->layout()) {
        QLabel *text = addLabel(aboutFrame, QStringLiteral(
            "<h3>Lumetra</h3>"
            "<p>Version " LUMETRA_VERSION "</p>"
            "<p>Messwerte erfassen, einlesen und auswerten</p>"
            "<p>Ein Programm für den Chemieunterricht: Messreihen von Multimetern "
            "und A/D-Wandlern aufnehmen, Titrations- und GC-Kurven auswerten, "
            "pH-Werte, Gehalte und molare Massen berechnen.</p>"
            "<p>Freie Software unter der GNU General Public License, Version 3 "
            "oder später (GPL-3.0-or-later), ohne jede Gewährleistung.</p>"));
        text->setWordWrap(true);
        QPushButton *close = addButton(aboutFrame, QStringLiteral("schließen"));
        close->setDefault(true);
        connect(close, &QPushButton::clicked, aboutFrame, &MyFrame::schliesse_fueber);
        auto *layout = new QVBoxLayout(aboutFrame);
        layout->addWidget(text);
        layout->addWidget(close, 0, Qt::AlignRight);
        aboutFrame->setWindowTitle(QStringLiteral("über Lumetra"));
    }
    aboutFrame->setFocus();
    aboutFrame->adjustSize();
    aboutFrame->centreOverMainWindow();
    aboutFrame->show();
}

void MyWidget::pB_beendenClicked()
{
    // Unsaved values: the save question takes the place of the quit question.
    if (saveQuestion().unsavedChanges()) {
        // exit(), not quit(): the question is answered, and Qt 6's quit()
        // would close the windows and so ask once more.
        if (saveQuestion().askToSaveChanges())
            QCoreApplication::exit(0);
        return;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Programmende ..."),
                    QStringLiteral("<b>Soll das Programm beendet werden?</b>"));
    QPushButton *cancel = box.addButton(QStringLiteral("abbrechen"), QMessageBox::RejectRole);
    QPushButton *quit = box.addButton(QStringLiteral("beenden"), QMessageBox::YesRole);
    box.setDefaultButton(cancel);
    cancel->setFocus();
    box.exec();
    if (box.clickedButton() == quit)
        QCoreApplication::exit(0);
}

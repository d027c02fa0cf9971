#include "app/gui/myonlinehelp.h"

#include "app/core/shareddata.h"
#include "app/gui/dialogwidgets.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

MyOnlineHelp::MyOnlineHelp(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Lumetra - Hilfe"));
    browser = new QTextBrowser(this);
    // Web links go to the system's browser, the pages' own links stay here.
    browser->setOpenExternalLinks(true);
    // Fixed at start: a two-channel run changes the current directory later,
    // and the pages must still be found then. Without the folder the window
    // simply stays empty.
    const QFileInfo start(shareddata::path(QStringLiteral("hilfe/index.html")));
    if (start.isFile())
        browser->setSource(QUrl::fromLocalFile(start.absoluteFilePath()));

    QPushButton *home = addButton(this, QStringLiteral("Startseite"));
    QPushButton *back = addButton(this, QStringLiteral("zurück"));
    QPushButton *forward = addButton(this, QStringLiteral("vor"));
    QPushButton *close = addButton(this, QStringLiteral("schließen"));
    connect(home, &QPushButton::clicked, browser, &QTextBrowser::home);
    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(home);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addLayout(buttons);
}

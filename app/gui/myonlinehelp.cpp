#include "app/gui/myonlinehelp.h"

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
    browser->setOpenExternalLinks(true);
    browser->setSource(QUrl::fromLocalFile(QStringLiteral("./hilfe/index.html")));

    auto *home = new QPushButton(QStringLiteral("Startseite"), this);
    auto *back = new QPushButton(QStringLiteral("zurück"), this);
    auto *forward = new QPushButton(QStringLiteral("vor"), this);
    auto *close = new QPushButton(QStringLiteral("schließen"), this);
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

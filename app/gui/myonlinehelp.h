// The help viewer: a text browser on ./hilfe/index.html with four buttons.
#pragma once

#include <QWidget>

class QTextBrowser;

class MyOnlineHelp : public QWidget
{
    Q_OBJECT

public:
    explicit MyOnlineHelp(QWidget *parent = nullptr);
    QTextBrowser *browser = nullptr;
};

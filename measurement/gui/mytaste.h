// The key-press marker: made anew at every choice of the measuring mode.
// When the second instrument of a two-channel run is chosen in key-press
// mode, the key-press mode moves here and becomes the two-channel one.
#pragma once

#include <QObject>

class MyTaste : public QObject
{
    Q_OBJECT

public:
    explicit MyTaste(QObject *owner);

    bool twoChannelKeyPress = false;
};

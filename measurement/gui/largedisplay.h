// The large display of a run: the current X and Y values in large
// seven-segment digits in a window laid over the plot, for reading from a
// distance; a second pair of digits for channel 2 of a two-channel run.
#pragma once

#include <QPointer>
#include <QString>

class MyFrame;
class MyWidget;
class QLabel;
class QLCDNumber;

class LargeDisplay
{
public:
    // Creates the window (hidden) with its digits and unit labels.
    explicit LargeDisplay(MyWidget *mainWindow);
    ~LargeDisplay();
    LargeDisplay(const LargeDisplay &) = delete;
    LargeDisplay &operator=(const LargeDisplay &) = delete;

    QPointer<MyFrame> window;
    QLCDNumber *y = nullptr;
    QLCDNumber *x = nullptr;     // object name "lcdNum_Xwert"
    QLCDNumber *y2 = nullptr;
    QLCDNumber *x2 = nullptr;
    QLabel *yUnit = nullptr;
    QLabel *xUnit = nullptr;
    QLabel *y2Unit = nullptr;
    QLabel *x2Unit = nullptr;

    // Places the digits for one channel or for two.
    void layOut(bool twoChannels);
    bool isShown() const;
};

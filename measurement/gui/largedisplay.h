// The large display of a run: the current X and Y values in large
// seven-segment digits in a window laid over the plot, for reading from a
// distance; a second pair of digits for channel 2 of a two-channel run.
#pragma once

#include <QPointer>
#include <QString>
#include <QObject>

class MeasurementController;
class MyFrame;
class QLabel;
class QLCDNumber;

class LargeDisplay
{
public:
    // Creates the window (hidden) with its digits and unit labels; while
    // a run goes on its keys act on the run as in the main window.
    explicit LargeDisplay(MeasurementController &measurement);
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
    // Shows a channel's values and units and sizes all digits anew.
    void showChannel(int channel, const QString &xText, const QString &yText);
    void setUnits(int channel, const QString &xUnitText, const QString &yUnitText);
    // Sizes the digits and units to the window: the largest digits at which
    // every value and its unit fit whole.
    void fitToWindow();
    bool isShown() const;

private:
    bool m_twoChannels = false;
};

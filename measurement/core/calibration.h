// The two-point calibration of an instrument: two pairs of a displayed
// reading and the true value give a straight line that turns every later
// reading into a calibrated value.
#pragma once

#include <QList>
#include <QString>

class TwoPointCalibration
{
public:
    enum class Take {
        First,          // the first pair is taken; the second is awaited
        Complete,       // both pairs are taken; the calibration is in force
        EqualReadings,  // refused: the second displayed reading equals the first
        Full            // refused: both pairs were taken already
    };

    // Takes the next pair. A second pair with the same displayed reading
    // as the first is refused (the line would divide by zero).
    Take takePair(double displayed, double trueValue);

    int pairCount() const { return m_displayed.size(); }
    bool inForce() const { return m_displayed.size() == 2; }
    const QList<double> &displayedReadings() const { return m_displayed; }
    const QList<double> &trueValues() const { return m_true; }

    // slope = (t2 - t1) / (d2 - d1), offset = t2 - slope * d2; 1 and 0
    // while the calibration is not in force.
    double slope() const;
    double offset() const;
    // slope * reading + offset, or the reading itself without calibration.
    double apply(double reading) const;

    void clear();

private:
    QList<double> m_displayed;
    QList<double> m_true;
};

// A number typed or shown in the calibration panel: a comma counts as a
// decimal point, a text that is no finite number counts as 0.
double calibrationNumber(const QString &text);

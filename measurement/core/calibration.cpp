/*
 * Collects two pairs of displayed and true values, then maps readings through the line they
 * define; until both are held, readings pass unchanged.
 */
#include "measurement/core/calibration.h"

#include "app/core/numberreader.h"
#include "files/core/measurementfile.h"

TwoPointCalibration::Take TwoPointCalibration::takePair(double displayed, double trueValue)
{
    if (m_displayed.size() >= 2)
        return Take::Full;
    // Exact comparison is enough here: only identical readings make the divisor in slope() zero.
    if (m_displayed.size() == 1 && displayed == m_displayed.first())
        return Take::EqualReadings;
    m_displayed.append(displayed);
    m_true.append(trueValue);
    return m_displayed.size() == 1 ? Take::First : Take::Complete;
}

double TwoPointCalibration::slope() const
{
    if (!inForce())
        return 1.0;
    return (m_true.at(1) - m_true.at(0)) / (m_displayed.at(1) - m_displayed.at(0));
}

double TwoPointCalibration::offset() const
{
    if (!inForce())
        return 0.0;
    // Pairs (2, 5) and (4, 9) give slope 2 and offset 9 - 2 * 4 = 1, so a reading of 3 becomes 7.
    return m_true.at(1) - slope() * m_displayed.at(1);
}

double TwoPointCalibration::apply(double reading) const
{
    return inForce() ? slope() * reading + offset() : reading;
}

void TwoPointCalibration::clear()
{
    m_displayed.clear();
    m_true.clear();
}

double calibrationNumber(const QString &text)
{
    return readNumber(text);
}

#include "measurement/core/ut70bdecoder.h"

#include <QString>

namespace Ut70b {

namespace {

struct Scale {
    int point;       // "." after this many digits; 0: no point
    double factor;
};

char byteAt(const QByteArray &f, int i)
{
    return i < f.size() ? f.at(i) : '\0';
}

// Place of the decimal point and factor for function byte 5 and range byte 0.
Scale scaleFor(char function, char range)
{
    switch (function) {
    case '2':   // frequency: kHz, MHz
        switch (range) {
        case '0': return {1, 1e3};
        case '1': return {2, 1e3};
        case '2': return {3, 1e3};
        case '3': return {1, 1e6};
        case '4': return {2, 1e6};
        case '5': return {3, 1e6};
        default: return {0, 1};
        }
    case '3':   // resistance: Ohm, kOhm, MOhm
        switch (range) {
        case '0': return {3, 1};
        case '1': return {1, 1e3};
        case '2': return {2, 1e3};
        case '3': return {3, 1e3};
        case '4': return {1, 1e6};
        case '5': return {2, 1e6};
        default: return {0, 1};
        }
    case '6':   // capacitance: nF, uF, mF
        switch (range) {
        case '0': return {1, 1e-9};
        case '1': return {2, 1e-9};
        case '3': return {3, 1e-9};
        case '4': return {1, 1e-6};
        case '5': return {2, 1e-6};
        case '6': return {3, 1e-6};
        case '7': return {1, 1e-3};
        default: return {0, 1};
        }
    case '9':   // current: mA
        switch (range) {
        case '0': return {2, 1e-3};
        case '1': return {3, 1e-3};
        default: return {0, 1e-3};
        }
    case ';':   // voltage: mV, V
        switch (range) {
        case '0': return {3, 1e-3};
        case '1': return {1, 1};
        case '2': return {2, 1};
        case '3': return {3, 1};
        default: return {0, 1};
        }
    case '=':   // current: uA
        return range == '0' ? Scale{3, 1e-6} : Scale{0, 1e-6};
    case '?':   // current: A
        return {2, 1};
    default:    // diode test, temperature and unknown functions
        return {0, 1};
    }
}

} // namespace

FrameReading read(const QByteArray &f)
{
    const bool status = f.size() >= 7;
    QString text;
    if (status && (byteAt(f, 6) & 0x04))
        text += QLatin1Char('-');
    for (int i = 1; i <= 4; ++i)
        text += QLatin1Char(byteAt(f, i));   // a missing byte is a zero character
    if (status && (byteAt(f, 6) & 0x01))
        return FrameReading::overload();     // the display shows "0L"

    Scale scale{0, 1};
    if (f.size() > 5)
        scale = scaleFor(byteAt(f, 5), byteAt(f, 0));
    if (scale.point > 0) {
        const int pos = scale.point + (text.contains(QLatin1Char('-')) ? 1 : 0);
        if (pos <= text.size())
            text.insert(pos, QLatin1Char('.'));
    }
    return readingOfDigits(text, scale.factor);
}

double decode(const QByteArray &frame)
{
    return read(frame).value;
}

} // namespace Ut70b

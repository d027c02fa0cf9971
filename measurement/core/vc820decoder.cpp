#include "measurement/core/vc820decoder.h"

#include "measurement/core/framereading.h"

#include <QString>

namespace Vc820 {

namespace {

int byteAt(const QByteArray &f, int i)
{
    return i < f.size() ? static_cast<unsigned char>(f.at(i)) : 0;
}

bool bit(const QByteArray &f, int byte, int bitNo)
{
    return (byteAt(f, byte) >> bitNo) & 1;
}

// Segment code of the digit in bytes a and b: a's low three bits, then b's
// low nibble. "L" is the overload pattern (segments d, e, f), as in the
// display's "0.L". Unknown codes (blank or partial digits) give no character.
QString digit(const QByteArray &f, int a, int b)
{
    const int code = ((byteAt(f, a) & 7) << 4) | (byteAt(f, b) & 15);
    switch (code) {
    case 0x7D: return QStringLiteral("0");
    case 0x05: return QStringLiteral("1");
    case 0x5B: return QStringLiteral("2");
    case 0x1F: return QStringLiteral("3");
    case 0x27: return QStringLiteral("4");
    case 0x3E: return QStringLiteral("5");
    case 0x7E: return QStringLiteral("6");
    case 0x15: return QStringLiteral("7");
    case 0x7F: return QStringLiteral("8");
    case 0x3F: return QStringLiteral("9");
    case 0x68: return QStringLiteral("L");
    default: return QString();
    }
}

double prefixFactor(const QByteArray &f)
{
    if (f.size() < 10)
        return 1.0;
    if (bit(f, 9, 1))       // kilo
        return 1e3;
    if (bit(f, 9, 2))       // nano
        return 1e-9;
    if (bit(f, 9, 3))       // micro
        return 1e-6;
    if (f.size() < 11)
        return 1.0;
    if (bit(f, 10, 1))      // mega
        return 1e6;
    if (bit(f, 10, 3))      // milli
        return 1e-3;
    return 1.0;
}

} // namespace

FrameReading read(const QByteArray &f)
{
    QString text;
    if (f.size() >= 2 && bit(f, 1, 3))
        text += QLatin1Char('-');
    text += digit(f, 1, 2);
    if (bit(f, 3, 3))
        text += QLatin1Char('.');
    text += digit(f, 3, 4);
    if (bit(f, 5, 3))
        text += QLatin1Char('.');
    text += digit(f, 5, 6);
    if (bit(f, 7, 3))
        text += QLatin1Char('.');
    text += digit(f, 7, 8);
    return readingOfDigits(text, prefixFactor(f));
}

double decode(const QByteArray &frame)
{
    return read(frame).value;
}

} // namespace Vc820

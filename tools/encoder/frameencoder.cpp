#include "tools/encoder/frameencoder.h"

#include <QString>
#include <cmath>

namespace FrameEncoder {

namespace {

// A value as a four-digit display shows it.
struct Display {
    bool negative = false;
    QByteArray digits = "0000";  // four ASCII digits
    int pointAfter = 1;          // decimal point after this many digits; 0: none
    int prefixExp = 0;           // power of ten of the prefix
};

// Four digits with as many decimals as fit; values too large for four
// digits are clamped to 9999.
Display fourDigits(double mantissa, bool negative, int prefixExp)
{
    Display d;
    d.negative = negative;
    d.prefixExp = prefixExp;
    const double m = std::fabs(mantissa);
    int decimals = m < 10 ? 3 : m < 100 ? 2 : m < 1000 ? 1 : 0;
    long long n = std::llround(m * std::pow(10.0, decimals));
    if (n >= 10000 && decimals > 0) {   // rounding carried into a fifth digit
        --decimals;
        n = std::llround(m * std::pow(10.0, decimals));
    }
    n = qMin(n, 9999LL);
    d.digits = QByteArray::number(n).rightJustified(4, '0');
    d.pointAfter = decimals > 0 ? 4 - decimals : 0;
    return d;
}

// Chooses a prefix (n, u, m, none, k, M) that keeps the mantissa at 1 or
// above and below 10000.
Display withPrefix(double value)
{
    const double a = std::fabs(value);
    int exp = 0;
    if (a >= 1e4)
        exp = a / 1e3 >= 1e4 ? 6 : 3;
    else if (a > 0 && a < 1)
        for (exp = -3; exp > -9 && a / std::pow(10.0, exp) < 1; exp -= 3) {
        }
    return fourDigits(value / std::pow(10.0, exp), value < 0, exp);
}

int vc820SegmentCode(char digit)
{
    static const int codes[10] = {0x7D, 0x05, 0x5B, 0x1F, 0x27, 0x3E, 0x7E, 0x15, 0x7F, 0x3F};
    if (digit == 'L')
        return 0x68;
    return digit >= '0' && digit <= '9' ? codes[digit - '0'] : 0;
}

// MS8250D segments: code bit n of a digit goes to these bits of bytes a
// and b (layout A for the first and third digit, B for the others).
struct SegmentBit {
    bool inA;
    int bit;
};
constexpr SegmentBit ms8250dLayoutA[7] = {{false, 5}, {false, 4}, {false, 2}, {false, 1},
                                          {false, 0}, {true, 5},  {true, 4}};
constexpr SegmentBit ms8250dLayoutB[7] = {{false, 1}, {false, 0}, {true, 6}, {true, 5},
                                          {true, 4},  {true, 1},  {true, 0}};

int ms8250dSegmentCode(char digit)
{
    static const int codes[10] = {119, 3, 62, 31, 75, 93, 125, 19, 127, 95};
    if (digit == 'L')
        return 100;
    return digit >= '0' && digit <= '9' ? codes[digit - '0'] : 0;
}

void placeMs8250dDigit(const SegmentBit (&layout)[7], char digit, unsigned char &a, unsigned char &b)
{
    const int code = ms8250dSegmentCode(digit);
    for (int i = 0; i < 7; ++i)
        if ((code >> i) & 1)
            (layout[i].inA ? a : b) |= static_cast<unsigned char>(1 << layout[i].bit);
}

// Four display characters ('0'..'9', 'L', ' ' for blank) as a VC-820 frame.
QByteArray vc820Display(const QByteArray &digits, int pointAfter, bool negative, int prefixExp)
{
    QByteArray f(14, '\0');
    for (int i = 0; i < 14; ++i)
        f[i] = char((i + 1) << 4);
    f[0] = char(f[0] | 0x07);   // DC, AUTO, RS232
    for (int k = 0; k < 4; ++k) {
        const int code = vc820SegmentCode(digits.at(k));
        const int a = 1 + 2 * k;
        f[a] = char(f[a] | ((code >> 4) & 0x07));
        f[a + 1] = char(f[a + 1] | (code & 0x0F));
    }
    if (negative)
        f[1] = char(f[1] | 0x08);
    if (pointAfter > 0)
        f[2 * pointAfter + 1] = char(f[2 * pointAfter + 1] | 0x08);
    switch (prefixExp) {
    case 3: f[9] = char(f[9] | 0x02); break;
    case -9: f[9] = char(f[9] | 0x04); break;
    case -6: f[9] = char(f[9] | 0x08); break;
    case 6: f[10] = char(f[10] | 0x02); break;
    case -3: f[10] = char(f[10] | 0x08); break;
    default: break;
    }
    f[12] = char(f[12] | 0x04);   // unit: volt
    return f;
}

// Four display characters as an MS8250D frame.
QByteArray ms8250dDisplay(const QByteArray &digits, int pointAfter, bool negative, int prefixExp)
{
    unsigned char f[18] = {};
    placeMs8250dDigit(ms8250dLayoutA, digits.at(0), f[2], f[3]);
    placeMs8250dDigit(ms8250dLayoutB, digits.at(1), f[4], f[5]);
    placeMs8250dDigit(ms8250dLayoutA, digits.at(2), f[5], f[6]);
    placeMs8250dDigit(ms8250dLayoutB, digits.at(3), f[7], f[8]);
    if (negative)
        f[2] |= 0x01;
    switch (pointAfter) {
    case 1: f[3] |= 0x40; break;
    case 2: f[5] |= 0x40; break;
    case 3: f[7] |= 0x04; break;
    default: break;
    }
    switch (prefixExp) {
    case 3: f[9] |= 0x02; break;
    case -3: f[9] |= 0x01; break;
    case -6: f[8] |= 0x10; break;
    case -9: f[8] |= 0x20; break;
    case 6: f[8] |= 0x40; break;
    default: break;
    }
    return QByteArray(reinterpret_cast<const char *>(f), 18);
}

} // namespace

QByteArray adw16Line(double value)
{
    return QString::asprintf("%10.4f\r\n", value).toLatin1();
}

QByteArray textFrame(double value)
{
    const double a = std::fabs(value);
    const int decimals = a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    QString number = QString::number(value, 'f', decimals);
    if (number.size() > 6)
        number = QStringLiteral("  OL  ");   // beyond the display: overload
    return (QStringLiteral("DC ") + number.rightJustified(6) + QStringLiteral("   V\r")).toLatin1();
}

QByteArray vc820(double value)
{
    const Display d = withPrefix(value);
    return vc820Display(d.digits, d.pointAfter, d.negative, d.prefixExp);
}

QByteArray ut70b(double value)
{
    // Voltage function ";": range 0 shows ddd.d mV, ranges 1 to 4 show
    // d.ddd, dd.dd, ddd.d and dddd V.
    const double a = std::fabs(value);
    const int decimals = a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    const char range = a < 1 ? '0' : char('4' - decimals);
    const long long n = qMin(std::llround(a * std::pow(10.0, decimals)), 9999LL);
    char status = 0x30;
    if (value < 0)
        status |= 0x04;
    if (a >= 1e4)
        status |= 0x01;   // overload
    QByteArray f;
    f += range;
    f += QByteArray::number(n).rightJustified(4, '0');
    f += ';';
    f += status;
    f += "00\r\n";
    return f;
}

QByteArray ms8250d(double value)
{
    const Display d = withPrefix(value);
    return ms8250dDisplay(d.digits, d.pointAfter, d.negative, d.prefixExp);
}

QByteArray frameFor(DecoderKind kind, double value)
{
    switch (kind) {
    case DecoderKind::Adw16Line: return adw16Line(value);
    case DecoderKind::TextFrame: return textFrame(value);
    case DecoderKind::Vc820: return vc820(value);
    case DecoderKind::Ut70b: return ut70b(value);
    case DecoderKind::Ms8250d: return ms8250d(value);
    }
    return QByteArray();
}

QByteArray overloadFrame(DecoderKind kind)
{
    switch (kind) {
    case DecoderKind::Adw16Line:
        return "\r\n";
    case DecoderKind::TextFrame:
        return "DC     OL  V\r";
    case DecoderKind::Vc820:
        return vc820Display(" 0L ", 2, false, 6);   // " 0.L " in the megaohm range
    case DecoderKind::Ut70b: {
        QByteArray f = ut70b(0);
        f[6] = char(f[6] | 0x01);   // status: overload
        return f;
    }
    case DecoderKind::Ms8250d:
        return ms8250dDisplay(" 0L ", 2, false, 6);
    }
    return QByteArray();
}

} // namespace FrameEncoder

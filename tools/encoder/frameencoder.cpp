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

// The display of a value too large for four digits with the largest
// prefix, or of a value that is no number: " 0.L " with the mega prefix.
Display overloadDisplay()
{
    Display d;
    d.digits = " 0L ";
    d.pointAfter = 2;
    d.prefixExp = 6;
    return d;
}

// Four digits and the prefix (n, u, m, none, k, M) that show the value
// as a meter would: the value is rounded to four significant digits
// first, so that a value that rounds up moves up a place or a range
// (9.9996 shows as 10.00, 9999.6 as 10.00 k). From 1 to 9999 no prefix is
// used, below 1 the prefix keeps the mantissa at 1 or above (down to
// nano), above 9999 at most 9999 (up to mega). Values beyond 9999 M and
// values that are no number are an overload.
Display withPrefix(double value)
{
    if (!std::isfinite(value))
        return overloadDisplay();
    const double a = std::fabs(value);
    Display d;
    d.negative = value < 0;
    if (a < 1e-9) {
        // Below the smallest prefix: nano with three decimals, rounding
        // towards 0.000 n.
        d.prefixExp = -9;
        d.pointAfter = 1;
        d.digits = QByteArray::number(std::llround(a * 1e12)).rightJustified(4, '0');
        return d;
    }
    if (a >= 1e10)
        return overloadDisplay();
    // a = digits * 10^(e - 3) with four digits 1000..9999.
    int e = int(std::floor(std::log10(a)));
    long long digits = std::llround(a / std::pow(10.0, e - 3));
    if (digits < 1000) {   // log10 rounded up at a power of ten
        --e;
        digits = std::llround(a / std::pow(10.0, e - 3));
    }
    if (digits >= 10000) {   // rounding carried into a fifth digit
        ++e;
        digits = std::llround(digits / 10.0);
    }
    int exp = 0;
    if (e >= 0)
        exp = e <= 3 ? 0 : e <= 6 ? 3 : 6;
    else
        exp = e >= -3 ? -3 : e >= -6 ? -6 : -9;
    const int integerPlaces = e - exp + 1;   // digits before the point
    if (integerPlaces > 4)
        return overloadDisplay();
    if (integerPlaces < 1) {
        // Below 1 n: nano with three decimals.
        d.prefixExp = -9;
        d.pointAfter = 1;
        d.digits = QByteArray::number(std::llround(a * 1e12)).rightJustified(4, '0');
        return d;
    }
    d.prefixExp = exp;
    d.pointAfter = integerPlaces < 4 ? integerPlaces : 0;
    d.digits = QByteArray::number(digits);
    return d;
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
    // The converter shows no more than nine integer places; beyond them
    // (and for a value that is no number) it sends its empty line.
    if (!std::isfinite(value) || std::fabs(value) >= 1e9)
        return overloadFrame(DecoderKind::Adw16Line);
    return QString::asprintf("%10.4f\r\n", value).toLatin1();
}

QByteArray textFrame(double value)
{
    // Six characters for sign, digits and point: as many decimals as fit
    // (at most three), decided after rounding, so -999.96 shows as -1000.
    QString number;
    if (std::isfinite(value)) {
        const double a = std::fabs(value);
        for (int decimals = a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0; decimals >= 0; --decimals) {
            number = QString::number(value, 'f', decimals);
            if (number.size() <= 6)
                break;
        }
    }
    if (number.isEmpty() || number.size() > 6)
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
    // d.ddd, dd.dd, ddd.d and dddd V. A value that rounds up to the next
    // place moves up a range (9.9996 V shows as 10.00 V); beyond 9999 V,
    // and for a value that is no number, the overload bit is set.
    char status = 0x30;
    if (value < 0)
        status |= 0x04;
    const double a = std::fabs(value);
    int decimals = a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    long long n = 0;
    if (std::isfinite(value) && a < 1e4) {
        n = std::llround(a * std::pow(10.0, decimals));
        while (n >= 10000 && decimals > 0) {
            --decimals;
            n = std::llround(a * std::pow(10.0, decimals));
        }
    }
    if (!std::isfinite(value) || n >= 10000 || a >= 1e4) {
        n = 0;
        decimals = 3;
        status |= 0x01;   // overload
    }
    QByteArray f;
    f += decimals == 4 ? '0' : char('4' - decimals);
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

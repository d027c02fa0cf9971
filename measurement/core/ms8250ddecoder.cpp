/*
 * Turns the display segments in a frame back into text and then into a reading. read() builds the
 * text from left to right, sign, digits and points, and passes it with the prefix factor to
 * readingOfDigits. Neighbouring digits share byte 5: its bits 0 and 1 belong to the second digit,
 * bits 4 and 5 to the third, and bit 6 is the point between them.
 */
#include "measurement/core/ms8250ddecoder.h"

#include "measurement/core/framereading.h"

#include <QString>

namespace Ms8250d {

namespace {

struct BitSource {
    bool fromA;   // the bit comes from byte a (else from byte b)
    int bit;
};

// Where code bits 0..6 come from in the two layouts.
constexpr BitSource layoutA[7] = {{false, 5}, {false, 4}, {false, 2}, {false, 1},
                                  {false, 0}, {true, 5},  {true, 4}};
constexpr BitSource layoutB[7] = {{false, 1}, {false, 0}, {true, 6}, {true, 5},
                                  {true, 4},  {true, 1},  {true, 0}};

struct Glyph {
    int code;
    char character;   // '\0': blank digit
};
constexpr Glyph glyphs[] = {{119, '0'}, {3, '1'},   {62, '2'},  {31, '3'},
                            {75, '4'},  {93, '5'},  {125, '6'}, {19, '7'},
                            {127, '8'}, {95, '9'},  {100, 'L'}, {0, '\0'}};

// The cast keeps bytes from 0x80 up positive where char is signed.
int byteAt(const QByteArray &f, int i)
{
    return i < f.size() ? static_cast<unsigned char>(f.at(i)) : 0;
}

bool bit(const QByteArray &f, int byte, int bitNo)
{
    return (byteAt(f, byte) >> bitNo) & 1;
}

// Code bit i is taken from the place in layout[i]. In layout A, a = 0 and b = 49 (bits 5, 4 and 0)
// set code bits 0, 1 and 4, which is 19, the glyph '7'.
int gather(const BitSource (&layout)[7], int a, int b)
{
    int code = 0;
    for (int i = 0; i < 7; ++i) {
        const int source = layout[i].fromA ? a : b;
        if ((source >> layout[i].bit) & 1)
            code |= 1 << i;
    }
    return code;
}

// A blank digit and a code not in the table both give empty text, so they add no character to the
// number.
QString digitText(int code)
{
    for (const Glyph &g : glyphs)
        if (g.code == code)
            return g.character ? QString(QLatin1Char(g.character)) : QString();
    return QString();
}

QString digitA(const QByteArray &f, int a, int b)
{
    return digitText(gather(layoutA, byteAt(f, a), byteAt(f, b)));
}

QString digitB(const QByteArray &f, int a, int b)
{
    return digitText(gather(layoutB, byteAt(f, a), byteAt(f, b)));
}

// The first match wins, so kilo goes before the prefixes of byte 8.
double prefixFactor(const QByteArray &f)
{
    if (f.size() >= 10 && bit(f, 9, 1))   // kilo
        return 1e3;
    if (f.size() < 9)
        return 1.0;
    if (bit(f, 8, 5))                     // nano
        return 1e-9;
    if (bit(f, 8, 4))                     // micro
        return 1e-6;
    if (bit(f, 8, 6))                     // mega
        return 1e6;
    if (f.size() < 10)
        return 1.0;
    if (bit(f, 9, 0) || bit(f, 9, 5))     // milli
        return 1e-3;
    return 1.0;
}

} // namespace

FrameReading read(const QByteArray &f)
{
    QString text;
    if (f.size() >= 3 && bit(f, 2, 0))
        text += QLatin1Char('-');
    text += digitA(f, 2, 3);
    if (bit(f, 3, 6))
        text += QLatin1Char('.');
    text += digitB(f, 4, 5);
    if (bit(f, 5, 6))
        text += QLatin1Char('.');
    text += digitA(f, 5, 6);
    if (bit(f, 7, 2))
        text += QLatin1Char('.');
    text += digitB(f, 7, 8);
    return readingOfDigits(text, prefixFactor(f));   // "L": overload
}

double decode(const QByteArray &frame)
{
    return read(frame).value;
}

} // namespace Ms8250d

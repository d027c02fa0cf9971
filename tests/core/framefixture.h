// Reads tests/data/measurement/decoder_frames.txt: one instrument frame per
// line with its decoder, converter factor and expected reading (a number,
// "OL" for an overload, "-" for a frame without a number).
#pragma once

#include "measurement/core/instrumentkind.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

// One line of the table; a case keeps the kind Number unless its last field says otherwise.
struct FrameCase {
    QString name;
    DecoderKind kind = DecoderKind::TextFrame;
    int factor = 1;
    QByteArray frame;
    double expected = 0;   // 0 for an overload or a frame without a number
    FrameReading::Kind expectedKind = FrameReading::Kind::Number;
};

// A name that matches none of the four falls through to TextFrame, the same value FrameCase starts
// with.
inline DecoderKind decoderKindFromText(const QString &t)
{
    if (t == QLatin1String("vc820"))
        return DecoderKind::Vc820;
    if (t == QLatin1String("ut70b"))
        return DecoderKind::Ut70b;
    if (t == QLatin1String("ms8250d"))
        return DecoderKind::Ms8250d;
    if (t == QLatin1String("adw16"))
        return DecoderKind::Adw16Line;
    return DecoderKind::TextFrame;
}

// "..." with \r, \n and \xHH escapes, or hex bytes separated by blanks.
inline QByteArray frameFromText(const QString &field)
{
    const QString t = field.trimmed();
    // Without an opening quote the field is hex. fromHex skips the blanks, so 02 41 gives two
    // bytes.
    if (!t.startsWith(QLatin1Char('"')))
        return QByteArray::fromHex(t.toLatin1());
    // The first and the last character are dropped as the quotes, then each remaining character
    // becomes one byte.
    const QByteArray s = t.mid(1, t.size() - 2).toLatin1();
    QByteArray out;
    for (int i = 0; i < s.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is kept as it is.
        if (s.at(i) != '\\' || i + 1 >= s.size()) {
            out += s.at(i);
            continue;
        }
        const char e = s.at(++i);
        if (e == 'r')
            out += '\r';
        else if (e == 'n')
            out += '\n';
        else if (e == 'x') {
            // For \x41 the index stands on the x: the two digits after it give the byte 0x41, the
            // step of 2 moves to the last digit and the loop's own step past it. Any other escaped
            // character stands for itself, which is how a backslash or a quote is written.
            out += char(s.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else
            out += e;
    }
    return out;
}

// A file that cannot be opened gives an empty list, the same as a file without cases.
inline QList<FrameCase> readFrameCases(const QString &path)
{
    QList<FrameCase> cases;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return cases;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\n'));
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        // The split comes before the escapes are read, so a frame that contains this separator
        // must write it as \x7c. Written plainly it would make a sixth field, and the line would
        // be skipped.
        const QStringList p = line.split(QLatin1Char('|'));
        if (p.size() != 5)
            continue;
        FrameCase c;
        c.name = p.at(0).trimmed();
        c.kind = decoderKindFromText(p.at(1).trimmed());
        c.factor = p.at(2).trimmed().toInt();
        c.frame = frameFromText(p.at(3));
        const QString expected = p.at(4).trimmed();
        if (expected == QLatin1String("OL"))
            c.expectedKind = FrameReading::Kind::Overload;
        else if (expected == QLatin1String("-"))
            c.expectedKind = FrameReading::Kind::Nothing;
        else
            c.expected = expected.toDouble();
        cases << c;
    }
    return cases;
}

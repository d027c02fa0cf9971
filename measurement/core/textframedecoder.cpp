#include "measurement/core/textframedecoder.h"

#include "app/core/numberreader.h"
#include "files/core/textfile.h"

#include <QRegularExpression>
#include <QStringList>

namespace TextFrame {

namespace {

// A display field that shows an overload: "OL", "0L" or "L", maybe with a
// sign or points in between ("O.L", "-0.L").
bool isOverloadField(QString field)
{
    field.remove(QLatin1Char('.'));
    field.remove(QLatin1Char('-'));
    field.remove(QLatin1Char('+'));
    return field == QLatin1String("OL") || field == QLatin1String("0L")
        || field == QLatin1String("L");
}

} // namespace

QString frameText(const QByteArray &frame)
{
    QByteArray bytes;
    bytes.reserve(frame.size());
    for (const char b : frame) {
        if (b == '\r' || b == '\n')
            break;
        if (b != '\0')
            bytes += b;
    }
    QString utf8;
    if (decodeUtf8Strictly(bytes, utf8))
        return utf8;
    // Not UTF-8: a Latin-1 instrument. Its "µ" (B5) and "°" (B0) are kept;
    // any other byte above ASCII is taken as damage, not as a letter, so
    // that it cannot vanish from between two digits.
    QString text;
    for (const char b : qAsConst(bytes)) {
        const uchar u = uchar(b);
        text += u < 0x80 || u == 0xB5 || u == 0xB0 ? QChar(u) : QChar(QChar::ReplacementCharacter);
    }
    return text;
}

FrameReading read(const QByteArray &frame)
{
    const QString text = frameText(frame);
    const QStringList fields = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &field : fields)
        if (isOverloadField(field))
            return FrameReading::overload();

    QString kept;
    for (const QChar c : text)
        if (!c.isLetter())
            kept += c;
    bool ok = false;
    // Instruments write a decimal point; 1e999, inf and nan are no reading.
    const double number = readNumber(kept, &ok, DecimalSeparator::Point);
    return ok ? FrameReading::number(number) : FrameReading::nothing();
}

double decode(const QByteArray &frame)
{
    return read(frame).value;
}

} // namespace TextFrame

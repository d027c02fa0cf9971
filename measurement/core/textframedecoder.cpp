#include "measurement/core/textframedecoder.h"

#include <QString>

namespace TextFrame {

namespace {

constexpr int pieceSize = 4;

// Length of the piece starting at `from`: four bytes, or fewer when a
// carriage return comes earlier (bytes after it belong to the next frame).
int pieceLength(const QByteArray &bytes, int from)
{
    const int end = qMin(from + pieceSize, bytes.size());
    for (int i = from; i < end; ++i)
        if (bytes.at(i) == '\r')
            return i - from + 1;
    return end - from;
}

QString pieceText(const QByteArray &piece)
{
    const int zero = piece.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? piece : piece.left(zero));
}

} // namespace

int frameLength(const QByteArray &buffer)
{
    int characters = 0;
    int pos = 0;
    while (pos < buffer.size()) {
        const int len = pieceLength(buffer, pos);
        const QByteArray piece = buffer.mid(pos, len);
        if (piece.contains('\r'))
            return pos + len;
        if (len < pieceSize)
            return 0;   // the rest of this piece has not arrived yet
        characters += pieceText(piece).size();
        pos += len;
        if (characters >= maxCharacters)
            return pos;
    }
    return 0;
}

double decode(const QByteArray &frame)
{
    QString text;
    int pos = 0;
    while (pos < frame.size()) {
        const int len = pieceLength(frame, pos);
        const QByteArray piece = frame.mid(pos, len);
        if (piece.contains('\r'))
            break;
        text += pieceText(piece);
        pos += len;
        if (text.size() >= maxCharacters)
            break;
    }
    QString kept;
    for (const QChar c : qAsConst(text))
        if (!c.isLetter() && c != QLatin1Char('\n'))
            kept += c;
    return kept.toDouble();   // 0 for empty text or text that is not a number
}

} // namespace TextFrame

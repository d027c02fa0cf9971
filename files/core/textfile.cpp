#include "files/core/textfile.h"

#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QTextCodec>

const char *codePageName(CodePage page)
{
    switch (page) {
    case CodePage::Ibm850: return "IBM 850";
    case CodePage::Utf8: return "UTF-8";
    case CodePage::Windows1250: break;
    }
    return "Windows-1250";
}

static QTextCodec *codecOf(CodePage page)
{
    // Looked up once: a large file decodes millions of lines.
    static QTextCodec *const windows1250 = QTextCodec::codecForName(codePageName(CodePage::Windows1250));
    static QTextCodec *const ibm850 = QTextCodec::codecForName(codePageName(CodePage::Ibm850));
    static QTextCodec *const utf8 = QTextCodec::codecForName(codePageName(CodePage::Utf8));
    switch (page) {
    case CodePage::Ibm850: return ibm850;
    case CodePage::Utf8: return utf8;
    case CodePage::Windows1250: break;
    }
    return windows1250;
}

QString decodeText(const QByteArray &bytes, CodePage page)
{
    QTextCodec *codec = codecOf(page);
    return codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
}

QByteArray encodeText(const QString &text, CodePage page)
{
    QTextCodec *codec = codecOf(page);
    return codec ? codec->fromUnicode(text) : text.toLatin1();
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    int start = 0;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << text.mid(start);
    return lines;
}

TextLineReader::TextLineReader(QIODevice &device, CodePage page)
    : m_device(device), m_page(page)
{
}

bool TextLineReader::next(QString &line)
{
    while (m_pending.isEmpty()) {
        if (m_device.atEnd())
            return false;
        // A chunk ends at LF (or at the end of the device); lone CRs inside
        // it end lines too.
        QByteArray chunk = m_device.readLine();
        if (chunk.isEmpty())
            return false;
        bool ended = false;
        if (chunk.endsWith('\n')) {
            chunk.chop(1);
            if (chunk.endsWith('\r'))
                chunk.chop(1);
            ended = true;
        }
        m_pending = chunk.split('\r');
        // A final CR is the line end of the last line, not an empty line.
        if (!ended && chunk.endsWith('\r'))
            m_pending.removeLast();
    }
    line = decodeText(m_pending.takeFirst(), m_page);
    return true;
}

QStringList ibm850Words(const QByteArray &bytes)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return decodeText(bytes, CodePage::Ibm850).split(space, Qt::SkipEmptyParts);
}

FileBytes readFileBytes(const QString &path)
{
    FileBytes f;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return f;
    f.read = true;
    f.bytes = file.readAll();
    return f;
}

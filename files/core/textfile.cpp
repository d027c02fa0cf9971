#include "files/core/textfile.h"

#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>
#else
#include <QTextCodec>
#endif

const char *codePageName(CodePage page)
{
    switch (page) {
    case CodePage::Ibm850: return "IBM 850";
    case CodePage::Utf8: return "UTF-8";
    case CodePage::Windows1250: break;
    }
    return "Windows-1250";
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)

namespace {

// A decoder per thread: opening one looks up the code page each time, and
// a large file decodes millions of lines. The single-byte code pages keep no
// state between calls.
QStringDecoder &decoderOf(CodePage page)
{
    thread_local QStringDecoder windows1250(codePageName(CodePage::Windows1250), QStringConverter::Flag::Stateless);
    thread_local QStringDecoder ibm850(codePageName(CodePage::Ibm850), QStringConverter::Flag::Stateless);
    return page == CodePage::Ibm850 ? ibm850 : windows1250;
}

} // namespace

QString decodeText(const QByteArray &bytes, CodePage page)
{
    if (page == CodePage::Utf8) {
        // A new decoder each time: a byte order mark at the start of every
        // text is skipped, not only at the first.
        QStringDecoder utf8(QStringConverter::Utf8);
        return utf8.decode(bytes);
    }
    QStringDecoder &decoder = decoderOf(page);
    return decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromLatin1(bytes);
}

QByteArray encodeText(const QString &text, CodePage page)
{
    if (page == CodePage::Utf8)
        return text.toUtf8();
    // A new encoder each time: once it has met an unencodable character it
    // reports an error for good.
    const char *name = codePageName(page);
    QStringEncoder encoder(name);
    if (!encoder.isValid())
        return text.toLatin1();
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    // A character the code page lacks becomes "?", as it always has; the
    // converter's own substitute is a control character.
    bytes.clear();
    bytes.reserve(text.size());
    std::optional<QStringEncoder> single(std::in_place, name);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size()
                                         && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QByteArray one = single->encode(QStringView(text).mid(i, length));
        if (single->hasError()) {
            bytes += '?';
            single.emplace(name);
        } else {
            bytes += one;
        }
        i += length - 1;
    }
    return bytes;
}

bool decodeUtf8Strictly(const QByteArray &bytes, QString &text)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    text = utf8.decode(bytes);
    return !utf8.hasError();
}

#else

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

bool decodeUtf8Strictly(const QByteArray &bytes, QString &text)
{
    QTextCodec::ConverterState state;
    text = codecOf(CodePage::Utf8)->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0;
}

#endif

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

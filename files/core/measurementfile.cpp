#include "files/core/measurementfile.h"

#include "app/core/numberreader.h"
#include "app/core/systemerror.h"
#include "plot/core/numberformat.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>
#include <QtMath>
#include <algorithm>
#include <cerrno>
#include <iterator>
#include <charconv>

namespace {

bool containsLetter(QStringView text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (u < 128) {
            const ushort lower = u | 0x20;
            if (lower >= 'a' && lower <= 'z')
                return true;
            continue;
        }
        // Letters outside the basic plane arrive as surrogate pairs.
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            if (QChar::isLetter(QChar::surrogateToUcs4(c, text.at(i + 1))))
                return true;
            ++i;
            continue;
        }
        if (c.isLetter())
            return true;
    }
    return false;
}

// The number of a value text as readNumber reads it (a comma counts as the
// point, blanks around it are ignored), without its allocations for the
// plain digits of a value line.
double valueNumber(const QString &text)
{
    char buffer[64];
    const int size = text.size();
    int n = 0;
    if (size > 0 && size < int(sizeof buffer)) {
        for (const QChar c : text) {
            const ushort u = c.unicode();
            if (u == ',')
                buffer[n++] = '.';
            else if (u > ' ' && u < 127)
                buffer[n++] = char(u);
            else
                break;
        }
    }
    if (n != size || n == 0)
        return readNumber(text);
    // from_chars takes no '+' (readNumber does).
    const char *begin = buffer;
    if (*begin == '+' && n > 1 && begin[1] != '-' && begin[1] != '+')
        ++begin;
    double v = 0;
    const std::from_chars_result r = std::from_chars(begin, buffer + n, v);
    if (r.ec != std::errc() || r.ptr != buffer + n || !qIsFinite(v))
        return readNumber(text);
    return v;
}

// Sets `target` to the text of `view`; an unshared string keeps its
// buffer, so that reading line after line allocates nothing.
void assign(QString &target, QStringView view, bool commaToPoint, bool tabToBlank)
{
    target.resize(int(view.size()));
    QChar *out = target.data();
    for (const QChar c : view) {
        if (commaToPoint && c == QLatin1Char(','))
            *out++ = QLatin1Char('.');
        else if (tabToBlank && c == QLatin1Char('\t'))
            *out++ = QLatin1Char(' ');
        else
            *out++ = c;
    }
}

bool parseValueView(QStringView line, ValueLine &v)
{
    const QStringView t = line.trimmed();
    if (t.isEmpty() || containsLetter(t))
        return false;
    // X is the text before the first blank or tab, Y the rest.
    qsizetype blank = -1;
    for (qsizetype i = 0; i < t.size() && blank < 0; ++i) {
        if (t.at(i) == QLatin1Char(' ') || t.at(i) == QLatin1Char('\t'))
            blank = i;
    }
    if (blank < 0) {
        assign(v.xText, t, true, false);
        v.yText = v.xText;
        // Not a number, or not a finite one: 0.
        v.x = v.y = valueNumber(v.xText);
        return true;
    }
    assign(v.xText, t.left(blank), true, false);
    assign(v.yText, t.mid(blank + 1).trimmed(), true, true);
    v.x = valueNumber(v.xText);
    v.y = valueNumber(v.yText);
    return true;
}

} // namespace

bool containsLetter(const QString &text)
{
    return containsLetter(QStringView(text));
}

bool isNumberPairLine(const QString &line)
{
    const QString t = line.trimmed();
    const int tab = t.indexOf(QLatin1Char('\t'));
    if (tab < 0 || t.indexOf(QLatin1Char('\t'), tab + 1) >= 0 || containsLetter(t))
        return false;
    bool xOk = false, yOk = false;
    readNumber(t.left(tab), &xOk);
    readNumber(t.mid(tab + 1), &yOk);
    return xOk && yOk;
}

std::optional<ValueLine> parseValueLine(const QString &line)
{
    ValueLine v;
    if (!parseValueView(line, v))
        return std::nullopt;
    return v;
}

namespace {

const QChar superscripts[] = {QChar(0x00B9), QChar(0x00B2), QChar(0x00B3)};

} // namespace

QString unitForFile(const QString &unit)
{
    QString text;
    text.reserve(unit.size() + 4);
    for (const QChar c : unit) {
        const auto *found = std::find(std::begin(superscripts), std::end(superscripts), c);
        if (found != std::end(superscripts))
            text += QLatin1Char('^') + QString::number(int(found - std::begin(superscripts)) + 1);
        else
            text += c;
    }
    return text;
}

QString unitFromFile(const QString &unit)
{
    QString text;
    text.reserve(unit.size());
    for (int i = 0; i < unit.size(); ++i) {
        const QChar c = unit.at(i);
        const QChar digit = i + 1 < unit.size() ? unit.at(i + 1) : QChar();
        const bool alone = i + 2 >= unit.size() || !unit.at(i + 2).isDigit();
        if (c == QLatin1Char('^') && digit >= QLatin1Char('1') && digit <= QLatin1Char('3') && alone) {
            text += superscripts[digit.unicode() - '1'];
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

static UnitPair splitUnitsAt(const QString &line, int tab)
{
    if (tab < 0)
        return {unitFromFile(line.trimmed()), QString()};
    return {unitFromFile(line.left(tab).trimmed()), unitFromFile(line.mid(tab + 1).trimmed())};
}

UnitPair splitUnitsAtLastTab(const QString &line)
{
    return splitUnitsAt(line, line.lastIndexOf(QLatin1Char('\t')));
}

UnitPair splitUnitsAtFirstTab(const QString &line)
{
    return splitUnitsAt(line, line.indexOf(QLatin1Char('\t')));
}

ValueLineReader::ValueLineReader(QIODevice &device)
    : m_device(device)
{
}

bool ValueLineReader::readChunk()
{
    if (m_device.atEnd())
        return false;
    // A small first piece: a caller that only looks for the first value
    // (holdsValueLine) decodes no more than that. The pieces go through
    // the same two buffers: a fresh buffer for each would cost more in
    // page faults than the parsing of its lines.
    const int wanted = m_lineNumber < 0 ? 1 << 16 : 1 << 18;
    m_bytes.resize(wanted);
    const qint64 got = m_device.read(m_bytes.data(), wanted);
    if (got <= 0)
        return false;
    m_bytes.resize(int(got));
    // The piece ends with a whole line: with the rest of its last line
    // (LF, or the end of the device, ends it).
    if (!m_bytes.endsWith('\n') && !m_device.atEnd())
        m_bytes += m_device.readLine();
    // Plain ASCII (the digits of value lines) reads alike in every code
    // page and needs no converter: widened as it is checked. With its
    // size: Qt 5 would end a QByteArray at its first zero byte and lose
    // the rest of the file.
    const int size = int(m_bytes.size());
    m_text.resize(size);
    QChar *out = m_text.data();
    const char *in = m_bytes.constData();
    uchar seen = 0;
    for (int i = 0; i < size; ++i) {
        const uchar c = uchar(in[i]);
        seen |= c;
        out[i] = QChar(ushort(c));
    }
    if (seen & 0x80)
        m_text = decodeText(m_bytes, CodePage::Windows1250);
    m_pos = 0;
    return true;
}

bool ValueLineReader::next()
{
    if (m_pos >= m_text.size() && !readChunk())
        return false;
    const int size = m_text.size();
    const QChar *data = m_text.constData();
    int end = m_pos;
    while (end < size && data[end] != QLatin1Char('\n') && data[end] != QLatin1Char('\r'))
        ++end;
    // The line's buffer is used again for the next line.
    assign(m_line, QStringView(data + m_pos, end - m_pos).trimmed(), false, false);
    // CR LF is one line end; a line end at the very end adds no empty line.
    if (end < size && data[end] == QLatin1Char('\r') && end + 1 < size && data[end + 1] == QLatin1Char('\n'))
        ++end;
    m_pos = end + 1;
    ++m_lineNumber;
    if (m_lineNumber == 0)
        m_startsWithValues = isNumberPairLine(m_line);
    return true;
}

std::optional<ValueLine> ValueLineReader::value() const
{
    // An information or unit line is never a value, even without a letter
    // (a date, "---").
    if (isInfoLine() || isUnitLine())
        return std::nullopt;
    if (!parseValueView(m_line, m_value))
        return std::nullopt;
    return m_value;
}

bool holdsValueLine(QIODevice &device)
{
    if (device.isSequential())
        return true;
    const qint64 start = device.pos();
    bool found = false;
    {
        ValueLineReader reader(device);
        while (!found && reader.next())
            found = reader.value().has_value();
    }
    return device.seek(start) && found;
}

LoadSources loadSources(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const bool isMwx = suffix.compare(QLatin1String("mwx"), Qt::CaseInsensitive) == 0;
    const bool isDat = suffix.compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0;
    const QString base = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    LoadSources s;
    s.measurementFile = isMwx;
    if (!isMwx)
        s.parPath = base + QStringLiteral(".par");
    s.headerPath = isMwx || isDat ? path : base + QStringLiteral(".txt");
    return s;
}

QStringList splitLongLines(const QStringList &lines, int width, int maxLines)
{
    QStringList out;
    for (const QString &line : lines) {
        if (out.size() >= maxLines)
            break;
        if (line.isEmpty()) {
            out << QString();
            continue;
        }
        for (int pos = 0; pos < line.size() && out.size() < maxLines; pos += width)
            out << line.mid(pos, width);
    }
    return out;
}

// The first maxLines lines of a file, as long lines split into pieces.
static QStringList firstSplitLines(QIODevice &device, CodePage page, int width, int maxLines)
{
    TextLineReader reader(device, page);
    QStringList lines;
    QString line;
    while (lines.size() < maxLines && reader.next(line))
        lines << line;
    return splitLongLines(lines, width, maxLines);
}

HeaderFile readHeaderFile(const QString &path)
{
    HeaderFile h;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return h;
    h.read = true;
    const QStringList lines = firstSplitLines(file, CodePage::Windows1250, HeaderLineWidth, 2);
    if (!lines.isEmpty() && isNumberPairLine(lines.first()))
        return h;
    h.lineCount = lines.size();
    h.info = lines.value(0);
    if (lines.size() > 1) {
        h.hasUnits = true;
        h.units = splitUnitsAtFirstTab(lines.at(1));
    }
    return h;
}

QString parXUnit(const QString &line1)
{
    if (line1.contains(QLatin1String("sec")) || line1.contains(QLatin1String("sek"))
        || line1.contains(QLatin1String("( s )")))
        return QStringLiteral("sec");
    if (line1.contains(QLatin1String("ml")))
        return QStringLiteral("ml");
    return QString();
}

QString parYUnit(const QString &line1)
{
    struct Rule {
        QStringList needles;
        QString unit;
    };
    // First match wins, so the order matters ("mV" before "V").
    static const QVector<Rule> rules = {
        {{QStringLiteral("pH"), QStringLiteral("ph")}, QStringLiteral("pH")},
        {{QStringLiteral("GC")}, QStringLiteral("GC-Int.")},
        {{QStringLiteral("°C")}, QStringLiteral("°C")},
        {{QStringLiteral("mA"), QStringLiteral("I")}, QStringLiteral("mA")},
        {{QStringLiteral("A")}, QStringLiteral("A")},
        {{QStringLiteral("Trans")}, QStringLiteral("Trans.")},
        {{QStringLiteral("mV")}, QStringLiteral("mV")},
        {{QStringLiteral("V"), QStringLiteral("U")}, QStringLiteral("V")},
        {{QStringLiteral("µS/cm")}, QStringLiteral("µS/cm")},
    };
    for (const Rule &r : rules) {
        for (const QString &needle : r.needles) {
            if (line1.contains(needle))
                return r.unit;
        }
    }
    return QString();
}

ParFile parseParLines(const QStringList &lines)
{
    ParFile p;
    p.read = true;
    p.lineCount = lines.size();
    const QString line1 = lines.value(1);
    const QString part1 = line1.contains(QLatin1String("sec"))
                              ? line1.mid(line1.indexOf(QLatin1Char('c')) + 1)
                              : line1.mid(15);
    const QString line4 = lines.value(4);
    static const QRegularExpression lastWordEnd(QStringLiteral("[a-z]|[)]"));
    const int end = line4.lastIndexOf(lastWordEnd);
    const QString part4 = end >= 0 ? line4.left(end + 1) : QString();
    p.info = part1 + lines.value(2) + lines.value(3) + part4;
    p.xUnit = parXUnit(line1);
    p.yUnit = parYUnit(line1);
    return p;
}

ParFile readParFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ParFile();
    // Lines after the fifth are not used.
    return parseParLines(firstSplitLines(file, CodePage::Ibm850, ParLineWidth, 5));
}

QString fileNumberText(double value)
{
    // The store holds finite values only; anything else is read back as 0.
    if (!qIsFinite(value))
        return QStringLiteral("0");
    const QString general = formatGeneral(value);
    const int e = general.indexOf(QLatin1Char('e'));
    if (e < 0)
        return general;
    // The six significant digits of the exponent form, written out by
    // position: the digits themselves, then zeros. (Printing the double with
    // as many places would show the binary value's own digits: 1e300 has
    // 301 of them, most of them noise.)
    QString mantissa = general.left(e);
    const int exponent = general.mid(e + 1).toInt();
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    if (negative)
        mantissa.remove(0, 1);
    QString digits = mantissa;
    digits.remove(QLatin1Char('.'));
    const int point = exponent + 1;   // digits before the decimal point
    QString text;
    if (point <= 0)
        text = QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
    else if (point >= digits.size())
        text = digits + QString(point - digits.size(), QLatin1Char('0'));
    else
        text = digits.left(point) + QLatin1Char('.') + digits.mid(point);
    return negative ? QLatin1Char('-') + text : text;
}

WriteResult writeMeasurementFile(const QString &path, const MeasurementSeries &series)
{
    WriteResult r;
    if (series.x.size() != series.y.size()) {
        r.error = QStringLiteral("Die X- und Y-Werte sind nicht gleich viele.");
        return r;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        r.error = QStringLiteral("Die Datei lässt sich nicht zum Schreiben öffnen (%1).")
                      .arg(germanFileReason(file.error(), file.errorString()));
        return r;
    }
    // CR LF on every system: the files move between school computers.
    const QLatin1String eol("\r\n");
    QString info = series.info;
    info.replace(QLatin1String("\r\n"), QLatin1String(" "));
    info.replace(QLatin1Char('\n'), QLatin1Char(' '));
    info.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // A tab would let a text of two numbers pass for a value line.
    info.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // Written in pieces: a long series need not be held twice in memory.
    bool written = true;
    QString text = info + eol + unitForFile(series.xUnit) + QLatin1Char('\t') + unitForFile(series.yUnit) + eol;
    const auto flush = [&] {
        const QByteArray bytes = encodeText(text, CodePage::Windows1250);
        if (written && file.write(bytes) != bytes.size())
            written = false;
        text.clear();
    };
    for (int i = 0; i < series.x.size(); ++i) {
        text += fileNumberText(series.x.at(i)) + QLatin1Char('\t') + fileNumberText(series.y.at(i)) + eol;
        if (text.size() >= 65536)
            flush();
    }
    flush();
    if (!written || !file.flush() || file.error() != QFileDevice::NoError) {
        // Qt gives no reason for a failed buffered write; a full disk is the
        // usual one.
        const bool full = QStorageInfo(QFileInfo(path).absolutePath()).bytesAvailable() < 4096;
        const int systemCode = full ? ENOSPC : 0;
        r.error = QStringLiteral("Die Daten ließen sich nicht vollständig schreiben (%1).")
                      .arg(germanFileReason(file.error(), file.errorString(), systemCode));
        file.cancelWriting();
        return r;
    }
    if (!file.commit()) {
        r.error = QStringLiteral("Die Datei ließ sich nicht abschließen (%1).")
                      .arg(germanFileReason(file.error(), file.errorString()));
        return r;
    }
    r.ok = true;
    return r;
}

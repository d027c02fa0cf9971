#include "files/core/measurementfile.h"

#include "plot/core/numberformat.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>
#include <QtMath>

const char *const MeasurementFileCodec = "Windows-1250";
const char *const ParFileCodec = "IBM 850";

bool containsLetter(const QString &text)
{
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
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

double valueTextToDouble(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    // Overflowing digit strings would give infinity and wreck the bounds.
    return ok && qIsFinite(v) ? v : 0.0;
}

std::optional<ValueLine> parseValueLine(const QString &line)
{
    QString t = line.trimmed();
    if (t.isEmpty() || containsLetter(t))
        return std::nullopt;
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    ValueLine v;
    const int space = t.indexOf(QLatin1Char(' '));
    if (space < 0) {
        v.xText = t;
        v.yText = t;
    } else {
        v.xText = t.left(space);
        v.yText = t.mid(space + 1).trimmed();
    }
    v.x = valueTextToDouble(v.xText);
    v.y = valueTextToDouble(v.yText);
    return v;
}

static UnitPair splitUnitsAt(const QString &line, int tab)
{
    if (tab < 0)
        return {line.trimmed(), QString()};
    return {line.left(tab).trimmed(), line.mid(tab + 1).trimmed()};
}

UnitPair splitUnitsAtLastTab(const QString &line)
{
    return splitUnitsAt(line, line.lastIndexOf(QLatin1Char('\t')));
}

UnitPair splitUnitsAtFirstTab(const QString &line)
{
    return splitUnitsAt(line, line.indexOf(QLatin1Char('\t')));
}

ValueLineReader::ValueLineReader(QTextStream &stream)
    : m_stream(stream)
{
    m_stream.setCodec(MeasurementFileCodec);
}

bool ValueLineReader::next()
{
    if (!m_stream.readLineInto(&m_line))
        return false;
    m_line = m_line.trimmed();
    ++m_lineNumber;
    return true;
}

QStringList readSplitLines(QTextStream &stream, int width, int maxLines)
{
    QStringList out;
    QString line;
    while (out.size() < maxLines && stream.readLineInto(&line)) {
        if (line.isEmpty()) {
            out << QString();
            continue;
        }
        for (int pos = 0; pos < line.size() && out.size() < maxLines; pos += width)
            out << line.mid(pos, width);
    }
    return out;
}

HeaderFile readHeaderFile(const QString &path)
{
    HeaderFile h;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return h;
    QTextStream stream(&file);
    stream.setCodec(MeasurementFileCodec);
    const QStringList lines = readSplitLines(stream, HeaderLineWidth, 2);
    h.read = true;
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
    QTextStream stream(&file);
    stream.setCodec(ParFileCodec);
    // Lines after the fifth are not used.
    return parseParLines(readSplitLines(stream, ParLineWidth, 5));
}

QString fileNumberText(double value)
{
    const QString general = formatGeneral(value);
    const int e = general.indexOf(QLatin1Char('e'));
    if (e < 0)
        return general;
    // Rounded to six significant digits first, then written positionally.
    const int exponent = general.mid(e + 1).toInt();
    QString fixed = QString::number(general.toDouble(), 'f', qMax(0, 5 - exponent));
    if (fixed.contains(QLatin1Char('.'))) {
        while (fixed.endsWith(QLatin1Char('0')))
            fixed.chop(1);
        if (fixed.endsWith(QLatin1Char('.')))
            fixed.chop(1);
    }
    return fixed;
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
                      .arg(file.errorString());
        return r;
    }
    QTextStream out(&file);
    out.setCodec(MeasurementFileCodec);
    // CR LF on every system: the files move between school computers.
    const QLatin1String eol("\r\n");
    QString info = series.info;
    info.replace(QLatin1String("\r\n"), QLatin1String(" "));
    info.replace(QLatin1Char('\n'), QLatin1Char(' '));
    info.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out << info << eol << series.xUnit << '\t' << series.yUnit << eol;
    for (int i = 0; i < series.x.size(); ++i)
        out << fileNumberText(series.x.at(i)) << '\t' << fileNumberText(series.y.at(i)) << eol;
    out.flush();
    if (out.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        r.error = QStringLiteral("Die Daten ließen sich nicht vollständig schreiben (%1).")
                      .arg(file.errorString());
        file.cancelWriting();
        return r;
    }
    if (!file.commit()) {
        r.error = QStringLiteral("Die Datei ließ sich nicht abschließen (%1).")
                      .arg(file.errorString());
        return r;
    }
    r.ok = true;
    return r;
}

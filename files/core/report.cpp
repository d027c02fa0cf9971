/*
 * Gathers the text of a report from a curve store and the details around it. The store keeps the
 * values of its curves one after another in flat lists, so these are first cut into one span per
 * curve. The spans serve twice: for the facts, which name hidden curves too, and for the value
 * table, which leaves them out. Curve numbers in the spans start at 1, while the lists per curve
 * are read with that number less one.
 */
#include "files/core/report.h"

#include "plot/core/curvestore.h"
#include "plot/core/numberformat.h"
#include "plot/core/unitcaption.h"

#include <QRegularExpression>

namespace {

// A half-open range in the store's x and y lists: end - first is the number of values, and first
// equal to end is an empty curve.
struct CurveSpan {
    int curve = 1;
    int first = 0;
    int end = 0;   // one past the last value
};

// The curves by their end counts; a store without them (a run in
// progress) is one curve.
QVector<CurveSpan> curveSpans(const CurveStore &store)
{
    QVector<CurveSpan> spans;
    // The shorter list sets the limit, so an index below n is valid in both.
    const int n = qMin(store.x.size(), store.y.size());
    int first = 0;
    for (int k = 0; k < store.curveEnds.size() && k < CurveStore::MaxCurves; ++k) {
        // Keeps each span inside the lists and behind the one before. With ends 5 and 3 and n =
        // 10, the second span becomes 5 to 5, empty but still counted, so later curves keep their
        // numbers.
        const int end = qBound(first, store.curveEnds.at(k), n);
        spans.append(CurveSpan{k + 1, first, end});
        first = end;
    }
    if (spans.isEmpty() && n > 0)
        spans.append(CurveSpan{1, 0, n});
    return spans;
}

QString dateText(const QDateTime &t)
{
    return t.toString(QStringLiteral("dd.MM.yyyy, hh:mm")) + QStringLiteral(" Uhr");
}

// A missing unit and the placeholder "---" both give an empty text, so callers need to test for
// isEmpty only.
QString unitText(const QString &caption)
{
    const QString u = unitWithoutMarkup(caption).trimmed();
    return u.isEmpty() || u == QLatin1String("---") ? QString() : u;
}

QString heading(const QString &axis, const QString &unit)
{
    return unit.isEmpty() ? axis : axis + QStringLiteral(" [") + unit + QStringLiteral("]");
}

} // namespace

QString defaultReportTitle(const CurveStore &store)
{
    const QString info = store.infoTexts.value(0).trimmed();
    return info.isEmpty() ? QStringLiteral("Protokoll") : info;
}

QStringList reportEvaluationLines(const QStringList &valueListRows)
{
    // Behind the number and its blanks there must be a single run without blanks that holds a
    // slash: "12.  3,5/7,1" is a value row, while a result with blanks in its text is kept. The
    // test uses the row as it stands, before trimming.
    static const QRegularExpression valueRow(QStringLiteral("^\\d+\\. +\\S*/\\S*$"));
    static const QRegularExpression separator(QStringLiteral("^-+$"));
    static const QRegularExpression coordinate(QStringLiteral("^([XY]):\\s*(.*)$"));
    QStringList lines;
    // True while the last entry of lines is a heading that may still take coordinates. It is set
    // only after an entry was added, which makes lines.last() valid below.
    bool lastIsHeading = false;
    int area = 0;
    for (const QString &row : valueListRows) {
        if (valueRow.match(row).hasMatch())
            continue;
        const QString t = row.trimmed();
        // A blank row or a separator closes the heading, so an X row behind it becomes a line of
        // its own.
        if (t.isEmpty() || separator.match(t).hasMatch()) {
            lastIsHeading = false;
            continue;
        }
        const QRegularExpressionMatch c = coordinate.match(t);
        // The flag stays set after a join, so that Y follows X on the same line: "Schnittpunkt:",
        // "X: 2" and "Y: 3" become "Schnittpunkt:  X = 2  Y = 3".
        if (c.hasMatch() && lastIsHeading) {
            lines.last() += QStringLiteral("  ") + c.captured(1) + QStringLiteral(" = ") + c.captured(2);
            continue;
        }
        if (t.contains(QLatin1String(" FE  ("))) {
            // The number is filled in before the row is added, so a percent sign in the row is not
            // taken for a place marker.
            lines << QStringLiteral("GC-Fläche %1: ").arg(++area) + t;
            lastIsHeading = false;
            continue;
        }
        lines << t;
        lastIsHeading = t.endsWith(QLatin1Char(':'));
    }
    return lines;
}

int reportTablePages(int rows)
{
    // Rounds up: 50 rows give (50 + 49) / 50 = 1 page, 51 rows give 2. An empty table still counts
    // as one page.
    return rows <= 0 ? 1 : (rows + ReportRowsPerPage - 1) / ReportRowsPerPage;
}

ReportContent buildReport(const ReportInput &in)
{
    ReportContent r;
    // The store is used without a test, so the caller must set it.
    const CurveStore &store = *in.store;
    r.title = in.title.trimmed().isEmpty() ? defaultReportTitle(store) : in.title.trimmed();
    auto fact = [&r](const QString &label, const QString &text) { r.facts.append({label, text}); };

    if (!in.group.trimmed().isEmpty())
        fact(QStringLiteral("Gruppe:"), in.group.trimmed());
    if (in.run)
        fact(QStringLiteral("Messung vom:"), dateText(in.run->start));
    QStringList files;
    for (const auto &f : in.sourceFiles) {
        QString text = f.first;
        if (f.second.isValid())
            text += QStringLiteral(" (gespeichert am ") + dateText(f.second) + QStringLiteral(")");
        files << text;
    }
    if (!files.isEmpty())
        fact(files.size() == 1 ? QStringLiteral("Datei:") : QStringLiteral("Dateien:"), files.join(QStringLiteral(", ")));
    fact(QStringLiteral("Protokoll vom:"), dateText(in.created));

    const QVector<CurveSpan> spans = curveSpans(store);
    for (const CurveSpan &s : spans) {
        QString text = QStringLiteral("%1 Messwerte").arg(s.end - s.first);
        const QString info = store.infoTexts.value(s.curve - 1).trimmed();
        // The information text goes in front only after the count was filled in, so a percent sign
        // in it stays as it is. The result reads like "Probe A; 25 Messwerte (verborgen)".
        if (!info.isEmpty())
            text = info + QStringLiteral("; ") + text;
        if (s.curve <= CurveStore::MaxCurves && store.hidden[s.curve - 1])
            text += QStringLiteral(" (verborgen)");
        fact(CurveStore::curveCaption(s.curve) + QLatin1Char(':'), text);
    }
    if (!in.twoChannelInfo.isEmpty())
        fact(QStringLiteral("Zusatzinfos:"), in.twoChannelInfo);

    // Without a run the facts about instrument and calibration are left out altogether. With one,
    // the instrument and the calibration get a line even when there is nothing to tell, while an
    // empty port, an empty kind or an interval of 0 gives none.
    if (in.run) {
        const RunSettings &run = *in.run;
        fact(QStringLiteral("Messgerät:"), run.instrument.isEmpty() ? QStringLiteral("unbekannt") : run.instrument);
        if (!run.portSettings.isEmpty())
            fact(QStringLiteral("Schnittstelle:"), run.portSettings);
        if (!run.runKind.isEmpty())
            fact(QStringLiteral("Messart:"), run.runKind);
        if (run.intervalSeconds > 0)
            fact(QStringLiteral("Messintervall:"), QStringLiteral("%1 s").arg(run.intervalSeconds));
        if (run.calibrated) {
            QStringList pairs;
            // Stops at the shorter list, so a reading without its true value is not shown.
            for (int i = 0; i < run.displayedReadings.size() && i < run.trueValues.size(); ++i)
                pairs << QStringLiteral("Anzeige %1 → %2").arg(formatGeneral(run.displayedReadings.at(i)),
                                                             formatGeneral(run.trueValues.at(i)));
            fact(QStringLiteral("Kalibrierung:"), pairs.join(QStringLiteral(", ")));
            fact(QStringLiteral("Kalibriergerade:"), QStringLiteral("Steigung %1, Achsenabschnitt %2")
                                                         .arg(formatGeneral(run.slope), formatGeneral(run.offset)));
        } else {
            fact(QStringLiteral("Kalibrierung:"), QStringLiteral("keine"));
        }
    }

    r.evaluation = reportEvaluationLines(in.valueListRows);
    if (!in.equations.trimmed().isEmpty()) {
        r.evaluation << QStringLiteral("Geradengleichungen:");
        for (const QString &e : in.equations.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            r.evaluation << e.trimmed();
    }

    // The value table: number, then X and Y of every visible curve.
    QVector<CurveSpan> shown;
    for (const CurveSpan &s : spans) {
        if (!store.hidden[s.curve - 1])
            shown.append(s);
    }
    r.columns << QStringLiteral("Nr.");
    int rows = 0;
    for (const CurveSpan &s : shown) {
        // The prefix keeps the curve's number in the store: with curve 2 of three hidden, the
        // columns are marked K1 and K3. A single visible curve needs no mark.
        const QString prefix = shown.size() > 1 ? QStringLiteral("K%1: ").arg(s.curve) : QString();
        const int k = s.curve - 1;
        // A window caption that shows "---" counts as empty here, so it too falls back to the
        // store's unit.
        const QString xu = unitText(in.xUnits.value(k)), yu = unitText(in.yUnits.value(k));
        r.columns << prefix + heading(QStringLiteral("X"), xu.isEmpty() ? unitText(store.xUnits.value(k)) : xu)
                  << prefix + heading(QStringLiteral("Y"), yu.isEmpty() ? unitText(store.yUnits.value(k)) : yu);
        rows = qMax(rows, s.end - s.first);
    }
    r.rows.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        QStringList row;
        row << QString::number(i + 1);
        for (const CurveSpan &s : shown) {
            const int index = s.first + i;
            // A curve that has ended adds two empty cells, so every row has as many cells as there
            // are columns. With curves of 3 and 5 values, rows 4 and 5 are empty under the first.
            if (index < s.end)
                row << formatGeneral(store.x.at(index)) << formatGeneral(store.y.at(index));
            else
                row << QString() << QString();
        }
        r.rows.append(row);
    }
    return r;
}

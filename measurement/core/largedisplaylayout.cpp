#include "measurement/core/largedisplaylayout.h"

#include <QtGlobal>
#include <algorithm>

namespace {

const int margin = 8;
const int unitGap = 10;   // between the digits and their unit
const int lineGap = 6;

int lineSegment(int segment, double relative)
{
    return qMax(1, int(segment * relative));
}

// A unit's font is somewhat smaller than its digits are high.
int unitPixelSize(int lineSegmentLength)
{
    return qMax(6, lineSegmentLength * 3 / 4);
}

struct Trial {
    bool fits = false;
    LargeDisplayGeometry geometry;
};

Trial tryLayout(const QSize &window, const QVector<DisplayLine> &lines, int segment,
                const TextWidth &unitWidth)
{
    Trial t;
    t.geometry.segment = segment;
    int digitsWidth = 0;
    int unitsWidth = 0;
    int height = 0;
    QVector<QSize> digitSizes;
    QVector<int> unitWidths;
    for (const DisplayLine &line : lines) {
        const int s = lineSegment(segment, line.relativeSize);
        const int cells = qMax(line.minCells, lcdCellCount(line.value));
        const QSize d = lcdSize(cells, s);
        const int px = unitPixelSize(s);
        const int uw = line.unit.isEmpty() ? 0 : unitWidth(line.unit, px) + 2;
        digitSizes.append(d);
        unitWidths.append(uw);
        digitsWidth = qMax(digitsWidth, d.width());
        unitsWidth = qMax(unitsWidth, uw);
        height += qMax(d.height(), px * 3 / 2);
        PlacedLine p;
        p.digitCells = cells;
        p.unitPixelSize = px;
        t.geometry.lines.append(p);
    }
    height += lineGap * (lines.size() - 1);
    const int width = digitsWidth + unitGap + unitsWidth;
    if (width > window.width() - 2 * margin || height > window.height() - 2 * margin)
        return t;
    // The block is centred; the digits end and the units start at one column.
    const int left = (window.width() - width) / 2;
    int top = (window.height() - height) / 2;
    const int unitLeft = left + digitsWidth + unitGap;
    for (int i = 0; i < lines.size(); ++i) {
        PlacedLine &p = t.geometry.lines[i];
        const QSize d = digitSizes.at(i);
        const int rowHeight = qMax(d.height(), p.unitPixelSize * 3 / 2);
        p.digits = QRect(unitLeft - unitGap - d.width(), top + (rowHeight - d.height()) / 2,
                         d.width(), d.height());
        const int unitHeight = p.unitPixelSize * 3 / 2;
        p.unit = QRect(unitLeft, top + (rowHeight - unitHeight) / 2, qMax(1, unitWidths.at(i)),
                       unitHeight);
        top += rowHeight + lineGap;
    }
    t.fits = true;
    return t;
}

} // namespace

int lcdCellCount(const QString &text)
{
    int cells = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A point or colon after a digit is drawn inside that digit's cell.
        if ((c == QLatin1Char('.') || c == QLatin1Char(':')) && i > 0
            && text.at(i - 1) != QLatin1Char('.') && text.at(i - 1) != QLatin1Char(':'))
            continue;
        ++cells;
    }
    return cells;
}

QSize lcdSize(int cells, int segment)
{
    // QLCDNumber with a small decimal point: a cell advances 7/5 of a
    // segment, the digits are two segments high, and the widget wants
    // 12/5 segments of height.
    const int n = qMax(1, cells);
    return QSize((segment * (7 * n + 2) + 4) / 5 + 1, (segment * 12 + 4) / 5 + 1);
}

bool largeDisplayFits(const QSize &window, const QVector<DisplayLine> &lines, int segment,
                      const TextWidth &unitWidth)
{
    return tryLayout(window, lines, segment, unitWidth).fits;
}

LargeDisplayGeometry fitLargeDisplay(const QSize &window, const QVector<DisplayLine> &lines,
                                     const TextWidth &unitWidth)
{
    // Bisection over the segment length: a longer segment never fits where
    // a shorter one does not.
    int low = 1;
    int high = qMax(2, window.height());
    Trial best = tryLayout(window, lines, low, unitWidth);
    if (!best.fits)
        return best.geometry;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        Trial t = tryLayout(window, lines, mid, unitWidth);
        if (t.fits) {
            low = mid;
            best = t;
        } else {
            high = mid;
        }
    }
    return best.geometry;
}

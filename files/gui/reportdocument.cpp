/*
 * Paints the lab report or the plot alone and writes them to files. The three writers follow one
 * path: open a QSaveFile, paint into it through a PDF or SVG device inside an inner block, then
 * commit or cancel, so an existing target is replaced only after painting has succeeded.
 * paintReport() also works for a printer, as it takes a paged device and a painter already begun
 * on it. Report and exports share paintScaledPlot(), which fits the scene into a rectangle in
 * device units. Reasons for a failure come back through an error pointer that may be null.
 */
#include "files/gui/reportdocument.h"

#include "app/core/systemerror.h"
#include "plot/gui/plotpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cerrno>

namespace {

// The window's text size, so that labels keep their place beside the axes.
constexpr int PlotFontPixels = 12;

// Fits the scene into the target without distortion, centred across and aligned to the top. A
// source of 800 x 400 in a target of 2000 x 800 gets the factor min(2.5, 2) = 2 and is drawn 1600
// wide with 200 free on each side. An empty rectangle on either side returns early, which also
// avoids dividing by zero.
void paintScaledPlot(QPainter &painter, const PlotScene &scene, const QRectF &target)
{
    const QRectF source = sceneExportRect(scene);
    if (source.isEmpty() || target.isEmpty())
        return;
    const double s = qMin(target.width() / source.width(), target.height() / source.height());
    painter.save();
    // The transformations act on a point in reverse order: the scene's corner moves to the origin,
    // then it is scaled, then put into the target. Swapping them would scale the offsets too.
    painter.translate(target.x() + (target.width() - source.width() * s) / 2, target.y());
    painter.scale(s, s);
    painter.translate(-source.topLeft());
    QFont f = QGuiApplication::font();
    // A pixel size counts in scene units and grows with the scale; a point size would follow the
    // device's resolution as well and be enlarged twice.
    f.setPixelSize(PlotFontPixels);
    painter.setFont(f);
    PlotPaintOptions options;
    options.captions = true;
    paintPlotScene(painter, scene, options);
    painter.restore();
}

// Call it directly after the failing operation: errno keeps only a recent error, and another
// system call may overwrite it.
QString saveReason(const QSaveFile &file)
{
    return germanFileReason(file.error(), file.errorString(), errno);
}

bool openTarget(QSaveFile &file, QString *error)
{
    if (file.open(QIODevice::WriteOnly))
        return true;
    if (error)
        *error = saveReason(file);
    return false;
}

// Needs the result of the painting. Without a commit QSaveFile drops its temporary file, so after
// a failed painting a file already at the target stays as it was.
bool commitTarget(QSaveFile &file, bool painted, QString *error)
{
    if (!painted) {
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("Die Seiten konnten nicht gezeichnet werden.");
        return false;
    }
    if (file.commit())
        return true;
    if (error)
        *error = saveReason(file);
    return false;
}

// On an upright A4 page the margins leave 210 - 35 = 175 mm by 297 - 30 = 267 mm for painting.
void setupA4(QPdfWriter &writer, const QString &title)
{
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Lumetra"));
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));
}

} // namespace

// Works down the page with y as the upper edge of the next block, in device units, and returns the
// number of pages. The device already offers its first page, so counting starts at 1. newPage()
// does not touch y; whoever calls it has to reset y.
int paintReport(QPainter &painter, QPagedPaintDevice &device, const ReportContent &content, const PlotScene &scene)
{
    // Device units per millimetre, about 23.6 at 600 dpi. All distances are built from it, so the
    // layout keeps its size on printers of other resolutions.
    const double mm = device.logicalDpiY() / 25.4;
    const QRectF page(0, 0, device.width(), device.height());
    int pages = 1;
    auto newPage = [&]() {
        device.newPage();
        ++pages;
    };

    QFont base = QGuiApplication::font();
    base.setPointSizeF(10);
    QFont bold = base;
    bold.setBold(true);
    QFont titleFont = bold;
    titleFont.setPointSizeF(16);
    const double gap = 2 * mm;
    double y = 0;

    // Title and facts.
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    QRectF r = painter.boundingRect(QRectF(0, y, page.width(), page.height()), Qt::TextWordWrap, content.title);
    painter.drawText(QRectF(0, y, page.width(), r.height()), Qt::TextWordWrap, content.title);
    y += r.height() + 2 * gap;
    const double labelWidth = 38 * mm;
    for (const auto &fact : content.facts) {
        painter.setFont(base);
        const QRectF textBox(labelWidth, y, page.width() - labelWidth, page.height());
        // The wrapped text is measured first; its height sizes the row for label and text and
        // moves y on.
        const double h = painter.boundingRect(textBox, Qt::TextWordWrap, fact.second).height();
        painter.setFont(bold);
        painter.drawText(QRectF(0, y, labelWidth, h), Qt::AlignLeft | Qt::AlignTop, fact.first);
        painter.setFont(base);
        painter.drawText(QRectF(labelWidth, y, page.width() - labelWidth, h), Qt::TextWordWrap, fact.second);
        y += h + gap / 2;
    }
    y += gap;

    // The plot, as wide as the page.
    const QRectF source = sceneExportRect(scene);
    if (!scene.empty && !source.isEmpty()) {
        // The height follows from the page width: 175 mm and a scene of 800 x 400 give 87.5 mm. If
        // that does not fit below the facts, the plot moves to a new page, where a height above
        // the page's is cut and paintScaledPlot() shrinks the plot to match.
        double h = page.width() * source.height() / source.width();
        if (y + h > page.height()) {
            newPage();
            y = 0;
            h = qMin(h, page.height());
        }
        paintScaledPlot(painter, scene, QRectF(0, y, page.width(), h));
        y += h + 2 * gap;
    }

    // The evaluation results.
    if (!content.evaluation.isEmpty()) {
        // Passing the device gives the line height in its units; without it the metrics would be
        // those of the screen.
        const double line = QFontMetricsF(base, &device).lineSpacing();
        if (y + 2 * line > page.height()) {
            newPage();
            y = 0;
        }
        painter.setFont(bold);
        painter.drawText(QRectF(0, y, page.width(), line), Qt::AlignLeft, QStringLiteral("Auswertung"));
        y += line + gap / 2;
        painter.setFont(base);
        for (const QString &text : content.evaluation) {
            const QRectF box(0, y, page.width(), page.height());
            const double h = painter.boundingRect(box, Qt::TextWordWrap, text).height();
            // A text that does not fit in the rest of the page moves to the next one as a whole.
            if (y + h > page.height()) {
                newPage();
                y = 0;
            }
            painter.drawText(QRectF(0, y, page.width(), h), Qt::TextWordWrap, text);
            y += h;
        }
    }

    // The value table on pages of its own, a fixed number of rows a page.
    const int columns = content.columns.size();
    if (columns == 0)
        return pages;
    // Two row heights more than the data rows: one for the column heads, one left free at the
    // foot.
    const double rowHeight = page.height() / (ReportRowsPerPage + 2);
    // The first column gets at most 14 mm, the others at most 36 mm. On 175 mm, three columns give
    // 14 + 2 * 36 = 86 mm; six share the remaining 161 mm at 32.2 mm each. qMax() guards the
    // division when there is just one column.
    const double numberWidth = qMin(page.width() / columns, 14 * mm);
    const double valueWidth = qMin((page.width() - numberWidth) / qMax(1, columns - 1), 36 * mm);
    auto columnBox = [&](int c, double top) {
        const double x = c == 0 ? 0 : numberWidth + (c - 1) * valueWidth;
        return QRectF(x, top, c == 0 ? numberWidth : valueWidth, rowHeight);
    };
    const double tableWidth = numberWidth + (columns - 1) * valueWidth;
    QFont cellFont = base;
    cellFont.setPointSizeF(9);
    QFont headFont = cellFont;
    headFont.setBold(true);
    const int rows = content.rows.size();
    // The test for 0 lets a table without rows still get one page with its heads.
    for (int first = 0; first == 0 || first < rows; first += ReportRowsPerPage) {
        newPage();
        double top = 0;
        painter.setFont(headFont);
        for (int c = 0; c < columns; ++c)
            painter.drawText(columnBox(c, top).adjusted(0, 0, -2 * mm, 0), Qt::AlignRight | Qt::AlignVCenter,
                             content.columns.at(c));
        top += rowHeight;
        painter.setPen(QPen(Qt::black, 0.3 * mm));
        painter.drawLine(QPointF(0, top), QPointF(tableWidth, top));
        painter.setPen(Qt::black);
        painter.setFont(cellFont);
        const int last = qMin(rows, first + ReportRowsPerPage);
        for (int i = first; i < last; ++i) {
            const QStringList &row = content.rows.at(i);
            // A row shorter than the heads leaves its last cells blank; surplus cells are not
            // drawn.
            for (int c = 0; c < columns && c < row.size(); ++c)
                painter.drawText(columnBox(c, top).adjusted(0, 0, -2 * mm, 0), Qt::AlignRight | Qt::AlignVCenter,
                                 row.at(c));
            top += rowHeight;
        }
        if (rows == 0)
            break;
    }
    return pages;
}

bool writeReportPdf(const QString &path, const ReportContent &content, const PlotScene &scene, QString *error)
{
    QSaveFile file(path);
    if (!openTarget(file, error))
        return false;
    bool painted = false;
    {
        // The block destroys painter and writer before the file they write to is committed. If
        // begin() fails, painted stays false and the file is cancelled.
        QPdfWriter writer(&file);
        setupA4(writer, content.title);
        QPainter painter;
        if (painter.begin(&writer)) {
            paintReport(painter, writer, content, scene);
            painted = painter.end();
        }
    }
    return commitTarget(file, painted, error);
}

bool writePlotSvg(const QString &path, const PlotScene &scene, const QString &title, QString *error)
{
    QSaveFile file(path);
    if (!openTarget(file, error))
        return false;
    const QRectF source = sceneExportRect(scene);
    bool painted = false;
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setTitle(title);
        svg.setDescription(QStringLiteral("Messkurve, erstellt mit Lumetra"));
        // The size is rounded to whole pixels while the view box keeps the exact measures. The
        // target below equals the source in size, so the scale is 1 and only the shift to the
        // origin remains.
        svg.setSize(source.size().toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), source.size()));
        QPainter painter;
        if (painter.begin(&svg)) {
            paintScaledPlot(painter, scene, QRectF(QPointF(0, 0), source.size()));
            painted = painter.end();
        }
    }
    return commitTarget(file, painted, error);
}

bool writePlotPdf(const QString &path, const PlotScene &scene, const QString &title, QString *error)
{
    QSaveFile file(path);
    if (!openTarget(file, error))
        return false;
    const QRectF source = sceneExportRect(scene);
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Lumetra"));
        writer.setResolution(600);
        // A page of the plot's own size (one window pixel is 1/96 inch).
        const QSizeF mm = source.size() / 96.0 * 25.4;
        // The page size is given upright and the orientation turns it: 960 x 480 pixels are 254 x
        // 127 mm, passed as 127 x 254 in landscape. ExactMatch keeps Qt from choosing a similar
        // standard size.
        const bool wide = mm.width() > mm.height();
        const QPageSize size(wide ? mm.transposed() : mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(size, wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter;
        if (painter.begin(&writer)) {
            // Without margins the writer's area is the whole page; 960 pixels become 6000 units at
            // 600 dpi, a scale of 6.25.
            paintScaledPlot(painter, scene, QRectF(0, 0, writer.width(), writer.height()));
            painted = painter.end();
        }
    }
    return commitTarget(file, painted, error);
}

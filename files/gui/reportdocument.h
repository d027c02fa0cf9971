// Lays the report out on pages (PDF file or printer) and writes the plot
// as SVG or PDF. Everything is vector graphics: the plot is painted by the
// same painter function as the window, scaled onto the page.
#pragma once

#include "files/core/report.h"
#include "plot/core/plotscene.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;

// Paints the report onto an open painter of `device`; returns the pages used.
int paintReport(QPainter &painter, QPagedPaintDevice &device, const ReportContent &content, const PlotScene &scene);

// Each writes the whole file or, on failure, leaves no file behind and
// puts the German reason into `error`.
bool writeReportPdf(const QString &path, const ReportContent &content, const PlotScene &scene, QString *error);
bool writePlotSvg(const QString &path, const PlotScene &scene, const QString &title, QString *error);
bool writePlotPdf(const QString &path, const PlotScene &scene, const QString &title, QString *error);

// The content of the lab report ("Protokoll"): title, facts about the
// series, the evaluation results and the value table, as plain text built
// from the curve store. The window and the command line lay it out.
#pragma once

#include "measurement/core/runsettings.h"

#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class CurveStore;

// Rows of the value table on each page after the first.
constexpr int ReportRowsPerPage = 50;

struct ReportInput {
    const CurveStore *store = nullptr;
    QString title;
    QString group;
    QDateTime created;
    std::optional<RunSettings> run;   // curve 1 was measured in this program run
    // The files the curves were loaded from, with their last change.
    QVector<QPair<QString, QDateTime>> sourceFiles;
    QString twoChannelInfo;           // text of the two-channel information file
    QStringList valueListRows;        // the value list as shown, values and results
    QString equations;                // equations of the regression lines
    // Units as the window's captions show them, per curve; an empty or
    // missing entry falls back to the store's unit lists.
    QStringList xUnits, yUnits;
};

struct ReportContent {
    QString title;
    QVector<QPair<QString, QString>> facts;   // label, text
    QStringList evaluation;                   // one result per line
    QStringList columns;                      // table headings
    QVector<QStringList> rows;
};

// The default title: the information text of curve 1, else "Protokoll".
QString defaultReportTitle(const CurveStore &store);

// The evaluation results among the value list's rows: the rows of values
// ("n.  X/Y", imported ones "n. X/Y") and separator lines left out, a
// heading such as "Schnittpunkt:" joined with its X and Y rows, peak areas
// numbered.
// (A curve added by an evaluation puts its value rows after the results
// of earlier ones, so results are found by their form, not their place.)
QStringList reportEvaluationLines(const QStringList &valueListRows);

ReportContent buildReport(const ReportInput &input);

// Pages of the value table alone.
int reportTablePages(int rows);

// Loads one file as one series without a window (command line): a
// measurement file with its information and unit lines, or a foreign table
// as the import reads it, with the first two columns as X and Y from the
// first row that holds two numbers, and the information and units of its
// companion files (.par, .txt) or of the file itself.
#pragma once

#include <QString>
#include <QVector>

struct LoadedSeries {
    bool ok = false;
    QString error;          // German reason when not ok
    QString info;
    QString xUnit, yUnit;
    QVector<double> x, y;
};

LoadedSeries loadSeriesFile(const QString &path);

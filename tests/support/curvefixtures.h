// Curves for widget tests: measurement files written to disk and loaded
// through the program's own load command and file dialog.
#pragma once

#include <QString>
#include <QVector>

class MyWidget;

namespace CurveFixtures {

// Writes a measurement file: information line, unit line, and `count`
// values X = i, Y = firstY + i / 10.
void writeMeasurementFile(const QString &path, const QString &info, const QString &xUnit,
                          const QString &yUnit, int count, double firstY = 1.0);

// Runs "Datei laden" and chooses `path` in the file dialog. With curves in
// the store the deletion question is answered by keeping them.
void loadThroughDialog(MyWidget &mw, const QString &path);

// Loads curves of the given sizes from files written into the current
// directory ("kurve1.mwx", ...; info "Info k", units "xk" and "yk").
void loadCurves(MyWidget &mw, const QVector<int> &counts);

} // namespace CurveFixtures

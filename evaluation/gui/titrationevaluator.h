// The titration evaluations of the "Auswertung" menu: the smoothed
// derivatives as curves of their own, the Gran line and the fit of the
// simulation's exact model, each on curve 1 and reported in the value
// list. Part of the evaluation controller; it keeps its own state.
#pragma once

#include "evaluation/core/granplot.h"
#include "evaluation/core/titrationmodel.h"

#include <QObject>
#include <QLineF>
#include <QPointF>
#include <QString>
#include <QVector>

class EvaluationController;
class QPainter;

class TitrationEvaluator : public QObject
{
    Q_OBJECT

public:
    explicit TitrationEvaluator(EvaluationController &controller);

    void derivatives();   // "&Ableitungen der Messkurve..."
    void gran();          // "&Gran-Auswertung..."
    void fit();           // "Titrationsmodell an&passen..."

    // A click on value `valueIndex` while the Gran range is chosen; false
    // when no Gran range is being chosen.
    bool granClick(int valueIndex);
    // The fitted model over the curve while it is shown, in window pixels
    // (empty otherwise).
    QVector<QPointF> modelPolyline() const;
    // The fitted Gran line over the Gran function down to the equivalence
    // volume while that curve is shown, in window pixels (null otherwise).
    QLineF granLineSegment() const;
    // The store was cleared.
    void reset();
    // The last simulation or content determination: the fit dialog offers
    // its sample volume, titrator concentration, kind and (if > 0) steps.
    void takeInputs(double sampleVolumeMl, double titratorConcentration, bool base, int steps);

    bool granMode = false;           // clicks on points choose the Gran range
    bool granBase = false;           // the Gran function of a base titrated with an acid
    QVector<int> granBounds;
    int granCurve = 0;               // the curve of the Gran function drawn with its line; 0: none
    GranLine granLine;
    bool fitDisplay = false;         // the fitted model is drawn over the curve
    TitrationModel fittedModel;
    double fitFromMl = 0, fitToMl = 0;
    // The fit dialog's last inputs.
    double sampleMl = 10, titratorMolL = 0.1;
    int fitSteps = 1;
    bool fitBase = false;
    int derivativeWindow = 0;        // 0: chosen from the point spacing

private:
    // Curve 1 as a titration curve; false after a notice when it is not one.
    bool titrationCurve(const QString &title, QVector<double> &volume, QVector<double> &ph);
    // Adds a curve computed here, as a loaded one is added.
    void addCurve(const QVector<double> &x, const QVector<double> &y, const QString &xUnit, const QString &yUnit,
                  const QString &info);
    void finishGran(const QVector<int> &indexes);

    EvaluationController &c;
};

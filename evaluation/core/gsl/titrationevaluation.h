// A measured titration curve evaluated at once: the derivatives'
// equivalence points, the Gran line over its default range and the fit of
// the titration model with the substance that fits best. The command line
// prints it as one JSON object.
#pragma once

#include "evaluation/core/derivatives.h"
#include "evaluation/core/granplot.h"
#include "evaluation/core/gsl/titrationfit.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

// True for an X unit that names a time (seconds, minutes, ...): such a
// curve must be converted to ml first.
bool isTimeUnit(const QString &unit);

struct TitrationEvaluationInput {
    QVector<double> volumeMl, ph;
    QString xUnit;
    double sampleMl = 10;
    double titratorMolL = 0.1;
    int steps = 1;
    bool base = false;
    int window = 0;                      // Savitzky–Golay points; 0: the default
    QVector<QStringList> tableRows;      // acid or base table for the best match
};

struct TitrationEvaluation {
    bool ok = false;
    QString error;                       // German, one line
    Derivatives derivatives;
    DerivativeEquivalence equivalence;
    GranLine gran;
    TitrationFit fit;
    QString bestMatch;
};

TitrationEvaluation evaluateTitration(const TitrationEvaluationInput &in);

QJsonObject evaluationJson(const TitrationEvaluation &e);

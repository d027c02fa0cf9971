// The command line evaluation without a window:
//   lumetra --evaluate titration FILE --sample-volume ML
//           --titrator-concentration MOL_L [--steps N] [--base]
// prints one JSON object; a curve that cannot be evaluated gives exit
// status 1 and one line with the reason on standard error.
#pragma once

#include "app/core/commandresult.h"

#include <QString>
#include <QStringList>

// True when the arguments (without the program name) ask for it.
bool isEvaluateCommand(const QStringList &arguments);

// `tableDirs`: folders searched in turn for the datfiles/ folder with the
// acid and base tables (the best match is empty without them).
CommandResult runEvaluateCommand(const QStringList &arguments, const QStringList &tableDirs);

// The rows of the value list beside the plot, built from the curve store.
#pragma once

#include "plot/core/valuerows.h"

#include <QStringList>

class CurveStore;

// One row per value in index order ("n.  X/Y", numbers in general format);
// `leaveOutHidden` drops the values of hidden curves, each remaining row
// keeping its value's number.
QStringList valueListRows(const CurveStore &store, bool leaveOutHidden);
// The same rows kept as values, for the list itself.
ValueRows valueRows(const CurveStore &store, bool leaveOutHidden);

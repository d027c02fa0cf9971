// Whether a curve choice dialog may still hide or delete the curve chosen
// in it: the dialog is not modal, so the store may have changed meanwhile.
#pragma once

#include <QVector>

class CurveStore;

enum class CurveRequestKind { Hide, Delete };

// What the store looked like when a curve choice dialog opened.
struct CurveLayoutStamp {
    QVector<int> curveEnds;
    int splitEnd = 0;
    int splitStart = 0;
    int valueCount = 0;
};

CurveLayoutStamp curveLayoutStamp(const CurveStore &store);

// Number of curves of the store that are not hidden.
int visibleCurveCount(const CurveStore &store);

// True if curve k (1-based) may be hidden or deleted now: the store still
// has the curves it had when the dialog opened, curve k exists and is
// visible, and at least one visible curve stays. Deleting also needs a
// second curve: the only curve goes by deleting all curves.
bool curveRequestAllowed(const CurveStore &store, const CurveLayoutStamp &opened, CurveRequestKind kind,
                         int k);

// The information text offered when a series is saved.
#pragma once

#include <QString>

class CurveStore;

// The text of the curve that is saved: curve 1's own text (the file takes
// curve 1's units too), never the text of a curve added or deleted later.
// A two-channel series keeps the text built for the pair when it was loaded.
QString proposedInfoText(const CurveStore &store);

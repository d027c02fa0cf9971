// Where a bound selection stands: whether points still take bound clicks,
// and how many. Clicks may come before the count is typed (the dialog asks
// for them), up to the largest selection of the kind.
#pragma once

#include "evaluation/core/evaluationstate.h"

// Started and neither done nor cancelled (a cancel clears the mode).
inline bool choosingBounds(const EvaluationState &s)
{
    return (s.threeLineMode || s.areaMode) && !s.selectionComplete();
}

inline bool takesAnotherBound(const EvaluationState &s)
{
    const int count = s.count > 0 ? s.count : maxCount(s.kind());
    return choosingBounds(s) && s.bounds.size() < 2 * count;
}

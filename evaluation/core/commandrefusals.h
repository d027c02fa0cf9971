// Why an evaluation command refuses to start with the curves at hand.
// The window maps a reason to its message, or returns quietly.
#pragma once

// "Äquival&enzpunkt: Steigung".
enum class SlopeRefusal {
    None,            // one curve, or the two curves of a two-channel series
    NoValues,        // quietly
    TooManyCurves,   // more than two curves: quietly
    AlreadyShown,    // the slope curve is drawn until the next redraw: quietly
    NotTwoChannel,   // two curves that are not one series: the notice
};

struct SlopeCurves {
    int curveCount = 0;
    bool empty = true;
    bool slopeShown = false;
    bool twoChannelSeries = false;   // curve 1 and 2 are the channels of one run
};

SlopeRefusal slopeRefusal(const SlopeCurves &curves);

// The quiet refusals come before the command changes anything.
inline bool refusesQuietly(SlopeRefusal r)
{
    return r == SlopeRefusal::NoValues || r == SlopeRefusal::TooManyCurves || r == SlopeRefusal::AlreadyShown;
}

// Whether the curves hold changes that are in no file. Every state of the
// store gets a number; the numbers of states that a file holds (saved, or
// loaded unchanged) are remembered, so that an undo back to a saved state
// counts as saved again and an undo behind a save does not (the save may
// have replaced the file that state came from).
#pragma once

#include <QSet>

enum class StoreChange {
    Cleared,         // all curves deleted: nothing left to lose
    FileLoaded,      // a file added its curve(s)
    RunEnded,        // a measured series was kept
    SimulationKept,  // a simulated curve was added
    ValuesChanged,   // conversion, swap, restore, time to volume, deletion, units
    ViewChanged,     // hiding or showing curves: nothing that a file holds
    Saved,           // the curves were written to a file
};

class SaveState
{
public:
    // The store after `change`; `emptyAfter`: the store holds no value then.
    void apply(StoreChange change, bool emptyAfter);
    // True when the curves hold values that are in no file.
    bool unsaved() const { return !empty && !inFile.contains(current); }

    // The state number, kept by an undo step and given back by restore.
    int state() const { return current; }
    void restore(int state, bool emptyNow);

private:
    int current = 0;
    int next = 1;
    bool empty = true;
    QSet<int> inFile;
};

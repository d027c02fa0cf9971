#include "files/core/savestate.h"

void SaveState::apply(StoreChange change, bool emptyAfter)
{
    const bool wasInFile = empty || inFile.contains(current);
    empty = emptyAfter;
    switch (change) {
    case StoreChange::Saved:
        // The file written may be the one an earlier state came from: only
        // the state just written is sure to be in a file now.
        inFile = {current};
        return;
    case StoreChange::ViewChanged:
        return;
    case StoreChange::FileLoaded:
        // Curves that all come from files are all in files.
        current = next++;
        if (wasInFile)
            inFile.insert(current);
        return;
    case StoreChange::Cleared:
    case StoreChange::RunEnded:
    case StoreChange::SimulationKept:
    case StoreChange::ValuesChanged:
        current = next++;
        return;
    }
}

void SaveState::restore(int state, bool emptyNow)
{
    current = state;
    empty = emptyNow;
}

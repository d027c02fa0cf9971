// Whether the curves hold changes that are in no file, for the controllers
// that change or replace them. The files side implements it.
#pragma once

#include "files/core/savestate.h"

class SaveQuestion
{
public:
    virtual ~SaveQuestion() = default;
    // A change of the curves (or a save) for the title's [*] and the question.
    virtual void noteStoreChange(StoreChange change) = 0;
    // With unsaved changes asks "Änderungen speichern?"; true if the caller
    // may replace or drop the curves (saved or discarded).
    virtual bool askToSaveChanges() = 0;

    // ---- undo steps keep the state with the curves they give back ----
    virtual int savedState() const = 0;
    virtual void restoreSavedState(int state, bool storeEmpty) = 0;
    virtual bool unsavedChanges() const = 0;
};

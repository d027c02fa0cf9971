// The undo step of a change of the curves: it holds the store as it was
// before and after the change and gives back either one whole, so that an
// undone change leaves the store exactly as it found it. Each kind of change
// has its own class beside the code that makes the change.
#pragma once

#include "plot/gui/storesnapshot.h"

#include <QUndoCommand>
#include <functional>

class StoreCommand : public QUndoCommand
{
public:
    using Restore = std::function<void(const StoreSnapshot &)>;

    StoreCommand(Restore restore, StoreSnapshot before, StoreSnapshot after, const QString &text)
        : m_restore(std::move(restore)), m_before(std::move(before)), m_after(std::move(after))
    {
        setText(text);
    }

    void undo() override { m_restore(m_before); }
    // The change itself was made before the step was recorded: the first
    // redo (the push) has nothing to do.
    void redo() override
    {
        if (m_made) {
            m_made = false;
            return;
        }
        m_restore(m_after);
    }

    const StoreSnapshot &before() const { return m_before; }
    const StoreSnapshot &after() const { return m_after; }

private:
    Restore m_restore;
    StoreSnapshot m_before, m_after;
    bool m_made = true;
};

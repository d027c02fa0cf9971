// Undo step of the curves a titration evaluation adds: a derivative, or the
// residuals of a model fit with the fitted curve drawn over the measurement.
// The store and the window come back as for every change of the curves;
// redo also draws again what the store does not hold: the fitted curve or
// the Gran line.
#pragma once

#include "plot/gui/storecommand.h"

#include <functional>

class TitrationCurveCommand : public StoreCommand
{
public:
    TitrationCurveCommand(Restore restore, StoreSnapshot before, StoreSnapshot after, const QString &text,
                          std::function<void()> showAgain)
        : StoreCommand(std::move(restore), std::move(before), std::move(after), text),
          m_showAgain(std::move(showAgain))
    {
    }

    void redo() override
    {
        StoreCommand::redo();
        // The first redo is the push of a change already shown.
        if (m_pushed && m_showAgain)
            m_showAgain();
        m_pushed = true;
    }

private:
    std::function<void()> m_showAgain;
    bool m_pushed = false;
};

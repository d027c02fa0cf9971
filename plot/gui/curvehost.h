// What the subsystem controllers may do with the curves beside the curve
// store itself: redraw, rebuild the value list, undo steps. The plot
// controller implements it; the others hold a CurveHost, never the window.
#pragma once

#include "plot/core/curvedeletion.h"
#include "plot/gui/storesnapshot.h"

#include <QString>
#include <QUndoStack>
#include <utility>

class CurveStore;
struct PlotScene;

class CurveHost
{
public:
    virtual ~CurveHost() = default;

    // The shared model of every curve.
    virtual CurveStore &curveStore() = 0;

    // Draws the plot anew from the store ("Zeichnen").
    virtual void pB_zeichnenClicked() = 0;
    // Adds the value rows of the curve just appended to the store and redraws.
    virtual void finishCurve() = 0;
    // Empties the store with everything the subsystems keep beside it.
    virtual void clearStore() = 0;
    // After the values changed: rows, bounds and redraw from the current lists.
    virtual void rebuildAfterValueChange() = 0;
    // The values as they entered the store, shown again.
    virtual void restoreRawValues() = 0;
    virtual void rebuildValueList() = 0;
    // Before the captions change: the store keeps those of the raw values.
    virtual void keepRawCaptions() = 0;
    virtual void leaveRightAxis() = 0;
    // Shows the no-values notice and returns true if the value list is empty.
    virtual bool noValuesNotice() = 0;

    // ---- undo steps of changes of the curves ----
    virtual StoreSnapshot snapshotStore() const = 0;
    // Gives back the store and what the window shows of it.
    virtual void restoreStore(const StoreSnapshot &snapshot) = 0;
    virtual QUndoStack *curveUndoStack() = 0;
    // A change whose curve comes later (after a preview or a simulation):
    // begin remembers the store, take hands it over, settle records a
    // change that ended without its curve, drop forgets it.
    virtual void beginPendingChange() = 0;
    virtual StoreSnapshot takeBefore() = 0;
    virtual void settlePendingChange() = 0;
    virtual void dropPendingChange() = 0;

    // ---- chemistry: a simulated curve joins the others ----
    // The curve summary of the "Infos" tool button, after curves went.
    virtual void updateCurveSummary() = 0;
    // Lets the user choose the one curve to delete.
    virtual void chooseCurveToDelete() = 0;
    // Lines and evaluations go before a new curve; its first redraw
    // selects "Punkte-Kurve".
    virtual void prepareNewCurve() = 0;
    // The captions of the simulated curve just appended to the store
    // (curve 2's below curve 1's) and `name` as the shown file name.
    virtual void showSimulatedCurve(const QString &name, bool secondCurve) = 0;

    // ---- transform: values deleted, converted or swapped ----
    // The right Y axis again, after the values of a two-channel run changed.
    virtual void showRightAxis() = 0;
    // A click on a curve point deletes its value (true) or does not.
    virtual void setPointsDeleteMode(bool on) = 0;

    // Records the change just made as an undo step of kind Command.
    template <class Command, class... Args>
    void recordChange(StoreSnapshot before, Args &&...args)
    {
        curveUndoStack()->push(new Command([this](const StoreSnapshot &s) { restoreStore(s); }, std::move(before),
                                           snapshotStore(), std::forward<Args>(args)...));
    }

    // ---- files and chemistry: a new curve beside shown curves, the exports and the report ----
    // Asks whether to delete all curves, none or one before a new curve.
    virtual CurveDeletionAnswer askCurveDeletion() = 0;
    // The curve choice: "verbergen", "loeschen" or "auswahl".
    virtual void kurve_verbergen(QString hide_del) = 0;
    virtual void showhide_XYslider() = 0;
    // What the plot shows now (`withCaptions`: the captions as text too).
    virtual PlotScene plotScene(bool withCaptions) = 0;
};

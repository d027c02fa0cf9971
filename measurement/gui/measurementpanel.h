// The measurement panel of the main window (the group box mess_group_frame
// and its children): preparing it for a new measurement and placing its
// widgets by design coordinates of the main window.
#pragma once

#include <QPoint>
#include <QRect>

class MeasurementController;
struct MeasurementWidgets;

// Position of a panel child whose top left corner is given in design
// coordinates of the main window (1280 x 800 layout): scaled by the screen
// factors and made relative to the group box.
QPoint panelPosition(const MeasurementController &measurement, int designX, int designY);
// A panel child's rectangle from its design rectangle on the main window:
// position scaled, size shrunk with a smaller screen.
QRect panelRect(const MeasurementController &measurement, const QRect &design);
// A rectangle on the main window in design coordinates, position and size
// scaled by the screen factors.
QRect scaledMainRect(const MeasurementController &measurement, const QRect &design);

// Shows the group box with the widgets needed before a port is open,
// styled and titled "Messen: Messparameter".
void prepareMeasurementPanel(MeasurementController &measurement);

// While a run goes on, the menu actions (except "alle Werte anzeigen" and
// "keine Werte anzeigen"), the tool buttons and the value list do nothing.
void blockCommandsDuringRun(const MeasurementWidgets &ui, bool block);

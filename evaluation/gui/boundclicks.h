// Points made by a redraw while bounds are being chosen take the clicks
// of that selection, as the points they replace did.
#pragma once

class MyWidget;

void rejoinBoundSelection(MyWidget *mainWindow);

// The bound selection shared by the three-line method and the peak areas:
// the count typed into the dialog, the texts of the hint window and of the
// bound log window, and when the selection is complete.
#pragma once

#include <QString>
#include <QStringList>

enum class BoundKind { Lines, Areas };

struct CountInput {
    int count = 0;
    bool valid = false;   // false: not a whole number, the dialog asks again
};

// The typed count: its absolute value, cut to 3 lines or 5 areas.
CountInput parseEvaluationCount(const QString &text, BoundKind kind);

int maxCount(BoundKind kind);

// Title of the window that asks for the bounds.
QString boundHintTitle(BoundKind kind);
// "6 Grenzen durch LMT-Klick auf\ndie Messwerte auswählen!" for three lines.
QString boundHintText(int count);

// "6 Grenzen, 3 Geraden", "2 Grenzen, 1 GC-Fläche", ...
QString boundLogTitle(int count, BoundKind kind);

// The lines the bound log gets for the m-th click (1-based) on the value
// with number `valueNumber` (index + 1).
QStringList boundLogLines(int m, int valueNumber, BoundKind kind);

// The selection is complete when it holds two bounds for each line or area.
bool selectionComplete(int boundCount, int count);

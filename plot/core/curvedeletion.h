// The question asked before the curves are deleted (for "Messkurve
// löschen", a load or a simulation with curves in the store): its wording
// for the store at hand, and the answer the caller acts on.
#pragma once

#include <QString>
#include <QVector>

enum class CurveDeletionAnswer {
    NoAnswer,    // closed without a button
    Keep,        // "nein" / "keine Kurve"
    DeleteAll,   // "ja" / "alle Kurven"
    ChooseOne,   // "eine Kurve": the user picks the curve to delete
    Cancel,      // "Abbruch"
};

struct CurveDeletionButton {
    QString text;
    CurveDeletionAnswer answer;
};

struct CurveDeletionQuestion {
    QString title;
    QString text;                           // shown in bold
    QVector<CurveDeletionButton> buttons;   // in the order they are added
    bool twoChannel = false;                // both curves of a two-channel series
};

// One curve: yes or no; several: all, none or one; both curves of a
// two-channel series (`firstCurveTwoChannel`): both or nothing. "Abbruch"
// always, as the default and Escape button.
CurveDeletionQuestion curveDeletionQuestion(int curveCount, bool firstCurveTwoChannel);

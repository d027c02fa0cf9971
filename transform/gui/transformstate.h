// What the value conversions and deletions keep beside the curve store:
// the red captions naming the last conversion of each axis, their open
// dialogs and the bounds of the last range deletion.
#pragma once

#include <QPointer>

class MyFrame;
class QLabel;

struct TransformState
{
    QPointer<QLabel> xCaption;            // "<font color=red>2 * X</font>"
    QPointer<QLabel> yCaption;
    QPointer<MyFrame> selectionDialog;    // "Umrechnung der X- oder Y-Werte"
    QPointer<MyFrame> inputDialog;        // factor, summand, formula, ...
    QPointer<MyFrame> volumeDialog;       // 100 ml time of an existing series
    QPointer<MyFrame> rangeDialog;        // "Messwertbereich löschen"
    int kindIndex = 0;                    // row checked in the selection dialog
    double conversionValue = 0;           // factor or summand typed last
    int lowerBound = 0;                   // value numbers of the last range deletion
    int upperBound = 0;
};

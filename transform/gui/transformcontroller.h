// The value transformations: conversions of the X or Y values with their
// red captions, swapping X and Y, the raw values back, seconds of a
// constant-flow burette into millilitres, and deleting one value or a
// range. The controller owns the transformation state and its dialogs; it
// reaches the main window through the shell and the curves through the
// curve host. Deletions are defined in transformdeletion.cpp.
#pragma once

#include "transform/gui/transformstate.h"

#include <QObject>
#include <QString>

class CurveHost;
class MyFrame;
class MyLabel;
class QLabel;
class QRadioButton;
class SaveQuestion;
class Shell;
class ValueList;
namespace transform { enum class ConversionKind; enum class Refusal; }

// The widgets of the main window's form the transformations work with.
// The unit captions are created after the controller: it is given where
// the window keeps them.
struct TransformWidgets
{
    ValueList *valueList = nullptr;
    QLabel *countLabel = nullptr;                // "n Messwerte"
    QRadioButton *pointsStyle = nullptr;         // "Punkte-Kurve"
    QRadioButton *linesStyle = nullptr;
    QRadioButton *pointsLinesStyle = nullptr;
    MyLabel *const *xUnitLabel = nullptr;
    MyLabel *const *yUnitLabel = nullptr;
};

class TransformController : public QObject
{
    Q_OBJECT

public:
    TransformController(Shell &shell, CurveHost &curveHost, SaveQuestion &saveQuestion,
                        const TransformWidgets &widgets, QObject *parent = nullptr);

    Shell &shell() { return shellRef; }
    CurveHost &curveHost() { return host; }
    SaveQuestion &saveQuestion() { return save; }
    TransformState &state() { return transform; }

    // Converts every X ('X') or Y ('Y') value of the store; refusals show
    // their message and restore the raw values.
    void applyConversion(transform::ConversionKind kind, QChar axis, double number, const QString &formula);
    // The red caption of an axis, created when missing.
    QLabel *conversionCaption(QChar axis);
    // The red caption of an axis as it stands, or null.
    QLabel *shownConversionCaption(QChar axis) const;
    // An undo step gives back the caption of an axis with `text`, or none.
    void restoreConversionCaption(QChar axis, bool present, const QString &text);
    // Before the captions change: the store keeps those of the raw values.
    void keepRawCaptions();
    // The question and deletion of value index i.
    void askAndDeleteValue(int index);
    // The range deletion of the range dialog, bounds as typed (value numbers).
    void deleteValueRange(int lower, int upper);
    // The store was cleared: captions and dialogs go.
    void reset();

public slots:
    void Messwerte_umrechnen();
    void x_umrechnen();
    void y_umrechnen();
    void sec2ml();
    void xwerte2ml();
    void UrMesswerteHolen();
    void vertauscheMesswerte();
    void loesche_Messwert();
    void in_list_dclick_delete();
    void delete_messwerte();
    void meldung_mehrere_Messkurven();

    // "Ok" of the input dialog of a conversion and of the range dialog.
    void ok_XY_umrechnen(MyFrame *dialog, transform::ConversionKind kind, QChar axis);
    void ok_loeschBereich(MyFrame *dialog);

    // What the plot tells: its windows for the values of the moment close;
    // the raw values are back with the captions they carry; a point was
    // clicked in delete mode.
    void closeConversionDialogs();
    void rawValuesRestored(bool captionsKept, const QString &xConversion, const QString &yConversion);
    void deletePointClicked(int valueIndex);

private:
    // The input dialog of the kind checked in the selection dialog.
    void openInputDialog(QChar axis);
    QWidget *mainWindow();
    // Shows the deletions' message for several curves; true if refused.
    bool deletionRefused(transform::Refusal refusal);

    Shell &shellRef;
    CurveHost &host;
    SaveQuestion &save;
    TransformWidgets ui;
    TransformState transform;
};

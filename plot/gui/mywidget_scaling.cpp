// Changing the coordinate system: the limits dialog, automatic bounds, the
// two sliders and right-axis mode.
#include "app/gui/mywidget.h"

#include "app/gui/dialogwidgets.h"
#include "app/gui/myframe.h"
#include "plot/core/numberformat.h"
#include "plot/core/plotmapping.h"
#include "plot/core/sliderstep.h"

#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// The four bounds in the order of the limits dialog's rows.
struct BoundRow {
    // The dialog gives this text to the row's label as its object name, and askBound finds the
    // label by it again to refresh the number.
    const char *labelName;
    QString caption;     // left column: caption + value
    QString button;      // right column
    QString inputTitle;
    QString inputLabel;
    // Pointers to members: a row names a field and a slot without being tied to an object, so one
    // table serves both the dialog and askBound.
    double PlotBounds::*bound;
    void (MyWidget::*slot)();
};

// The row order is a contract: the four slots pass 0 to 3 to askBound as indexes into this list.
// With row 2, for example, new_Yug_Koorsys reaches yMin.
QList<BoundRow> boundRows()
{
    return {
        {"l_Xug", QStringLiteral("X-Untergrenze: "), QStringLiteral("neue X-Untergrenze"),
         QStringLiteral("X-Grenzwert"), QStringLiteral("X-Untergrenze :"), &PlotBounds::xMin, &MyWidget::new_Xug_Koorsys},
        {"l_Xog", QStringLiteral("X-Obergrenze : "), QStringLiteral("neue X-Obergrenze "),
         QStringLiteral("X-Grenzwert"), QStringLiteral("X-Obergrenze :"), &PlotBounds::xMax, &MyWidget::new_Xog_Koorsys},
        {"l_Yug", QStringLiteral("Y-Untergrenze: "), QStringLiteral("neue Y-Untergrenze"),
         QStringLiteral("Y-Grenzwert"), QStringLiteral("Y-Untergrenze :"), &PlotBounds::yMin, &MyWidget::new_Yug_Koorsys},
        {"l_Yog", QStringLiteral("Y-Obergrenze : "), QStringLiteral("neue Y-Obergrenze "),
         QStringLiteral("Y-Grenzwert"), QStringLiteral("Y-Obergrenze :"), &PlotBounds::yMax, &MyWidget::new_Yog_Koorsys},
    };
}

} // namespace

void MyWidget::KoorSystemVeraendern()
{
    if (noValuesNotice())
        return;
    deleteLines();
    savedBounds = store.bounds;
    if (limitsDialog)
        limitsDialog->close();

    auto *f = new MyFrame(this);
    // The frame destroys itself when closed, so limitsDialog may only be used after a check, as
    // askBound does.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(QStringLiteral("Änderung der Koordinaten-Grenzen"));
    f->setFixedSize(440, 260);
    f->centreOverMainWindow();
    const QList<BoundRow> rows = boundRows();
    // One y position per entry of boundRows(). A fifth row would need a fifth position here, since
    // the loop runs over the rows.
    const int rowY[] = {10, 60, 110, 160};
    for (int i = 0; i < rows.size(); ++i) {
        const BoundRow &r = rows.at(i);
        QLabel *l = addLabel(f, r.caption + formatGeneral(store.bounds.*r.bound), QRect(20, rowY[i], 200, 28));
        l->setObjectName(QString::fromLatin1(r.labelName));
        QPushButton *b = addButton(f, r.button, QRect(260, rowY[i], 160, 28));
        connect(b, &QPushButton::clicked, this, r.slot);
    }
    // Both only close: bounds changed meanwhile stay.
    connect(addButton(f, QStringLiteral("abbrechen"), QRect(60, 220, 95, 24)),
            &QPushButton::clicked, f, &MyFrame::schliesse_fueber);
    connect(addButton(f, QStringLiteral("Ok"), QRect(260, 220, 95, 24)),
            &QPushButton::clicked, f, &MyFrame::schliesse_fueber);
    limitsDialog = f;
    f->show();
}

// Asks for bound `row` of the limits dialog and redraws with it.
static void askBound(MyWidget *w, int row)
{
    // The dialog is opened with show() and blocks nothing, so the store can be emptied while its
    // buttons are still there.
    if (w->store.isEmpty())
        return;
    const BoundRow r = boundRows().at(row);
    // A reference into the store: assigning the answer changes the live bound at once, without an
    // Ok step.
    double &bound = w->store.bounds.*r.bound;
    // A cancelled input returns the value it started with.
    bound = QInputDialog::getDouble(w, r.inputTitle, r.inputLabel, bound, -1000000, 2000000, 3);
    if (w->limitsDialog) {
        if (auto *l = w->limitsDialog->findChild<QLabel *>(QString::fromLatin1(r.labelName)))
            l->setText(r.caption + formatGeneral(bound));
    }
    w->redrawWithFixedBounds();
}

void MyWidget::new_Xug_Koorsys()
{
    askBound(this, 0);
}

void MyWidget::new_Xog_Koorsys()
{
    askBound(this, 1);
}

void MyWidget::new_Yug_Koorsys()
{
    askBound(this, 2);
}

void MyWidget::new_Yog_Koorsys()
{
    askBound(this, 3);
}

// Redraws without calling computeBounds, which would replace the bound just entered or moved. The
// pixel positions belong to the old bounds and are dropped first.
void MyWidget::redrawWithFixedBounds()
{
    store.clearPixels();
    deleteAllPunkte();
    if (ui.rB_PunkteKurve->isChecked() || ui.rB_PunkteLinienKurve->isChecked())
        pB_zeichnenClicked();
    else
        update();
}

// Gives up manual bounds and slider steps by computing the bounds from the store again, then draws
// in full whatever the curve style.
void MyWidget::alteKoorSysGrenzen()
{
    if (noValuesNotice())
        return;
    store.clearPixels();
    store.computeBounds();
    deleteAllPunkte();
    pB_zeichnenClicked();
}

void MyWidget::showhide_XYslider()
{
    // Taken before the test for a single curve, so it happens with several curves too. The saved
    // yMax later goes into the step size of the Y slider.
    savedBounds.yMin = store.bounds.yMin;
    savedBounds.yMax = store.bounds.yMax;
    if (store.curveCount != 1)
        return;
    // If just one slider is showing, this is false and both are shown; they are hidden together
    // only when neither is hidden.
    const bool bothVisible = !ui.slider_Xachse->isHidden() && !ui.slider_Yachse->isHidden();
    // Positions go back to 0 quietly, so the next move is measured from there.
    resetSliders(bothVisible);
    if (!bothVisible) {
        ui.slider_Xachse->show();
        ui.slider_Yachse->show();
        // Showing the sliders also brings back the raw values. If there is a matching raw copy,
        // this recomputes the bounds and redraws, so scaling starts from there.
        restoreRawValues();
    }
}

void MyWidget::resetSliders(bool hide)
{
    sliderXPos = sliderYPos = 0;
    for (QSlider *s : {ui.slider_Xachse, ui.slider_Yachse}) {
        const QSignalBlocker blocker(s);
        s->setValue(0);
        if (hide)
            s->hide();
    }
}

// A slider step of one axis; `x` chooses the axis.
static void sliderStepOn(MyWidget *w, bool x, int wert)
{
    // Comes before the test for 0, so even a move to 0 leaves the lines-only style.
    if (w->ui.rB_LinienKurve->isChecked())
        w->ui.rB_PunkteKurve->setChecked(true);
    if (wert == 0)
        return;
    PlotBounds &b = w->store.bounds;
    int &stored = x ? w->sliderXPos : w->sliderYPos;
    // X moves in fixed steps of 1, while the Y step is derived from the saved yMax and the current
    // Y bounds.
    const double step = x ? 1.0 : ySliderStepSize(w->savedBounds.yMax, b.yMin, b.yMax);
    const AxisRange r = sliderStep(x ? AxisRange{b.xMin, b.xMax} : AxisRange{b.yMin, b.yMax},
                                   stored, wert, step);
    if (x) {
        b.xMin = r.lo;
        b.xMax = r.hi;
    } else {
        b.yMin = r.lo;
        b.yMax = r.hi;
    }
    // Stored only after the step, because sliderStep needs the old position as well. Going from 2
    // to 5, it gets 2 and 5, and the next move starts from 5.
    stored = wert;
    w->redrawWithFixedBounds();
}

void MyWidget::skaliere_Xachse(int wert)
{
    sliderStepOn(this, true, wert);
}

void MyWidget::skaliere_Yachse(int wert)
{
    sliderStepOn(this, false, wert);
}

// Switches the mode off before computing the bounds, and does not draw: that is left to the
// caller.
void MyWidget::leaveRightAxis()
{
    store.rightAxis = false;
    store.computeBounds();
    store.clearPixels();
}

void MyWidget::daten_rechteY_Achse()
{
    // Each curve has a start and an end entry in curveRanges. Curve 2 uses indexes 2 and 3, so
    // fewer than four entries cannot describe both curves.
    if (store.curveCount != 2 || store.x.isEmpty() || store.curveRanges.size() < 4)
        return;
    store.rightAxis = true;
    if (ui.rB_LinienKurve->isChecked()) {
        // Quietly: a redraw now would rebuild the ranges and leave the mode.
        const QSignalBlocker b1(ui.rB_LinienKurve), b2(ui.rB_PunkteLinienKurve);
        ui.rB_PunkteLinienKurve->setChecked(true);
    }
    store.rangesValid = true;
    // The curves are split before computeBounds runs, so that the bounds come from the split
    // store.
    splitRightAxisCurves(store);
    store.clearPixels();
    ui.pB_rechteYachse->hide();
    store.computeBounds();
    pB_zeichnenClicked();
}

void MyWidget::hide_rechteYachse()
{
    if (!store.rightAxis || store.curveCount == 1)
        return;
    leaveRightAxis();
    store.rangesValid = true;
    // The button that switches the mode on again belongs to two curves.
    if (store.curveCount == 2)
        ui.pB_rechteYachse->show();
    pB_zeichnenClicked();
}

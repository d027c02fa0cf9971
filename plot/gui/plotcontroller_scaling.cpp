// Changing the coordinate system: the limits dialog, automatic bounds, the
// two sliders, right-axis mode and the point size dialog "Messpunktgröße".
#include "plot/gui/plotcontroller.h"

#include "app/gui/dialogwidgets.h"
#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "plot/core/numberformat.h"
#include "plot/core/plotguards.h"
#include "plot/core/plotmapping.h"
#include "plot/core/sliderstep.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// The four bounds in the order of the limits dialog's rows.
struct BoundRow {
    // Object name given to the row's label, by which askBound finds it again.
    const char *labelName;
    QString caption;     // left column: caption + value
    QString button;      // right column
    QString inputTitle;
    QString inputLabel;
    // A pointer to a member and not to a value, so one row can both read and write its bound in
    // whichever PlotBounds it is applied to.
    double PlotBounds::*bound;
    // Runs when the row's button is clicked; it must call askBound with this row's own index.
    void (PlotController::*slot)();
};

// The position in this list is the row number that the four slots pass to askBound: 0 and 1 for
// the X bounds, 2 and 3 for the Y bounds. Reordering the rows means changing the slots as well.
QList<BoundRow> boundRows()
{
    return {
        {"l_Xug", QStringLiteral("X-Untergrenze: "), QStringLiteral("neue X-Untergrenze"),
         QStringLiteral("X-Grenzwert"), QStringLiteral("X-Untergrenze :"), &PlotBounds::xMin, &PlotController::new_Xug_Koorsys},
        {"l_Xog", QStringLiteral("X-Obergrenze : "), QStringLiteral("neue X-Obergrenze "),
         QStringLiteral("X-Grenzwert"), QStringLiteral("X-Obergrenze :"), &PlotBounds::xMax, &PlotController::new_Xog_Koorsys},
        {"l_Yug", QStringLiteral("Y-Untergrenze: "), QStringLiteral("neue Y-Untergrenze"),
         QStringLiteral("Y-Grenzwert"), QStringLiteral("Y-Untergrenze :"), &PlotBounds::yMin, &PlotController::new_Yug_Koorsys},
        {"l_Yog", QStringLiteral("Y-Obergrenze : "), QStringLiteral("neue Y-Obergrenze "),
         QStringLiteral("Y-Grenzwert"), QStringLiteral("Y-Obergrenze :"), &PlotBounds::yMax, &PlotController::new_Yog_Koorsys},
    };
}

} // namespace

// Opens the limits dialog without blocking. Each row shows a bound and has a button that changes
// it at once, through its slot and askBound.
void PlotController::KoorSystemVeraendern()
{
    if (noValuesNotice())
        return;
    // Regression lines keep the coordinates they were created with, so they would not follow new
    // bounds.
    deleteLines();
    savedBounds = m_store.bounds;
    if (limitsDialog)
        limitsDialog->close();

    auto *f = new MyFrame(m_shell);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(QStringLiteral("Änderung der Koordinaten-Grenzen"));
    f->setFixedSize(440, 260);
    f->centreOverMainWindow();
    const QList<BoundRow> rows = boundRows();
    // One height per row: the loop runs over the rows, so a fifth row would need a fifth entry
    // here.
    const int rowY[] = {10, 60, 110, 160};
    for (int i = 0; i < rows.size(); ++i) {
        const BoundRow &r = rows.at(i);
        QLabel *l = addLabel(f, r.caption + formatGeneral(m_store.bounds.*r.bound), QRect(20, rowY[i], 200, 28));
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

// Asks for one bound, writes it into the store, updates the dialog's label if the dialog is open,
// and redraws. An empty store is left alone.
void PlotController::askBound(int row)
{
    if (m_store.isEmpty())
        return;
    // A copy, because the list returned by boundRows is gone after this statement.
    const BoundRow r = boundRows().at(row);
    // A reference into the store, so the assignment below changes the plot's bound directly.
    double &bound = m_store.bounds.*r.bound;
    // A cancelled input returns the value it started with.
    bound = QInputDialog::getDouble(&m_window, r.inputTitle, r.inputLabel, bound, -1000000, 2000000, 3);
    if (limitsDialog) {
        if (auto *l = limitsDialog->findChild<QLabel *>(QString::fromLatin1(r.labelName)))
            l->setText(r.caption + formatGeneral(bound));
    }
    redrawWithFixedBounds();
}

void PlotController::new_Xug_Koorsys()
{
    askBound(0);
}

void PlotController::new_Xog_Koorsys()
{
    askBound(1);
}

void PlotController::new_Yug_Koorsys()
{
    askBound(2);
}

void PlotController::new_Yog_Koorsys()
{
    askBound(3);
}

// Redraws with the bounds as they now stand, without computing them from the values. The pixels
// belong to the old bounds and must go first.
void PlotController::redrawWithFixedBounds()
{
    m_store.clearPixels();
    deleteAllPunkte();
    // The lines style has no point objects to build, so a repaint is enough; plotScene works out
    // the lines.
    if (m_ui.pointsStyle->isChecked() || m_ui.pointsLinesStyle->isChecked())
        pB_zeichnenClicked();
    else
        repaintPlot();
}

// Goes back to automatic bounds: computeBounds replaces limits set in the dialog or by the
// sliders.
void PlotController::alteKoorSysGrenzen()
{
    if (noValuesNotice())
        return;
    m_store.clearPixels();
    m_store.computeBounds();
    deleteAllPunkte();
    pB_zeichnenClicked();
}

// Shows both sliders, or hides them if both are already shown. One visible slider counts as not
// shown, so both then appear.
void PlotController::showhide_XYslider()
{
    // Saved at each call, because applySliderStep takes its Y step from savedBounds.yMax.
    savedBounds.yMin = m_store.bounds.yMin;
    savedBounds.yMax = m_store.bounds.yMax;
    if (!slidersScale(m_store))
        return;
    // isHidden tells whether the slider itself was hidden, regardless of whether its window is on
    // screen.
    const bool bothVisible = !m_ui.sliderX->isHidden() && !m_ui.sliderY->isHidden();
    // Positions go back to 0 quietly, so the next move is measured from there.
    resetSliders(bothVisible);
    if (!bothVisible) {
        m_ui.sliderX->show();
        m_ui.sliderY->show();
        restoreRawValues();
    }
}

void PlotController::resetSliders(bool hide)
{
    // The remembered positions must match the sliders, as the next step is measured from them.
    sliderXPos = sliderYPos = 0;
    for (QSlider *s : {m_ui.sliderX, m_ui.sliderY}) {
        // Without the blocker, setValue(0) could send a signal that scales the plot.
        const QSignalBlocker blocker(s);
        s->setValue(0);
        if (hide)
            s->hide();
    }
}

// Changes the bounds of one axis by the move from the last position to wert, then redraws. Both
// sliders share this code, and x selects the bounds, position and step size.
void PlotController::applySliderStep(bool x, int wert)
{
    // Moving to the points style makes the redraw below a full one with point objects.
    if (m_ui.linesStyle->isChecked())
        m_ui.pointsStyle->setChecked(true);
    if (wert == 0)
        return;
    PlotBounds &b = m_store.bounds;
    // A reference, so that the assignment after the step updates the position of the right slider.
    int &stored = x ? sliderXPos : sliderYPos;
    // X moves in fixed steps of 1.0; the Y step depends on the upper bound saved when the sliders
    // were switched and on the present Y range.
    const double step = x ? 1.0 : ySliderStepSize(savedBounds.yMax, b.yMin, b.yMax);
    const AxisRange r = sliderStep(x ? AxisRange{b.xMin, b.xMax} : AxisRange{b.yMin, b.yMax},
                                   stored, wert, step);
    if (x) {
        b.xMin = r.lo;
        b.xMax = r.hi;
    } else {
        b.yMin = r.lo;
        b.yMax = r.hi;
    }
    stored = wert;
    redrawWithFixedBounds();
}

void PlotController::skaliere_Xachse(int wert)
{
    applySliderStep(true, wert);
}

void PlotController::skaliere_Yachse(int wert)
{
    applySliderStep(false, wert);
}

// Switches the mode off before computing the bounds, so that they are computed for the normal
// axes. It does not redraw; that is left to the caller.
void PlotController::leaveRightAxis()
{
    m_store.rightAxis = false;
    m_store.computeBounds();
    m_store.clearPixels();
}

// Switches the second curve's own Y axis on. The flag and the split come before computeBounds, so
// the bounds are computed with the mode already in force.
void PlotController::daten_rechteY_Achse()
{
    if (!rightAxisAvailable(m_store))
        return;
    m_store.rightAxis = true;
    if (m_ui.linesStyle->isChecked()) {
        // Quietly: a redraw now would rebuild the ranges and leave the mode.
        const QSignalBlocker b1(m_ui.linesStyle), b2(m_ui.pointsLinesStyle);
        m_ui.pointsLinesStyle->setChecked(true);
    }
    // Keeps the redraw below from rebuilding the ranges, which would leave the mode again at once.
    m_store.rangesValid = true;
    splitRightAxisCurves(m_store);
    m_store.clearPixels();
    m_ui.rightAxisButton->hide();
    m_store.computeBounds();
    pB_zeichnenClicked();
}

void PlotController::hide_rechteYachse()
{
    if (!rightAxisLeavable(m_store))
        return;
    leaveRightAxis();
    // Marks the ranges as usable, so the redraw below does not rebuild them.
    m_store.rangesValid = true;
    // The button that switches the mode on again belongs to two curves.
    if (m_store.curveCount == 2)
        m_ui.rightAxisButton->show();
    pB_zeichnenClicked();
}

// Opens the point size dialog, replacing an open one. The size changes when ok_radius reads the
// choice.
void PlotController::radius_groesse()
{
    if (pointSizeDialog)
        pointSizeDialog->close();
    auto *f = new MyFrame(m_shell);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowTitle(QStringLiteral("Messpunktgröße"));
    f->setFixedSize(320, 160);
    f->centreOverMainWindow();

    addLabel(f, QStringLiteral("aktuelle Messpunktgröße: %1").arg(formatGeneral(pointDiameter))
                    + QStringLiteral("\n\n") + QStringLiteral("neue Größe auswählen: "),
             QRect(25, 20, 190, 50));
    auto *combo = new QComboBox(f);
    // ok_radius finds the box by this name, so both places must use the same one.
    combo->setObjectName(QStringLiteral("cB_radius"));
    combo->setGeometry(220, 50, 50, 25);
    combo->addItems({QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                     QStringLiteral("8"), QStringLiteral("10")});
    // Start at the current size, so "übernehmen" alone changes nothing.
    const int current = combo->findText(formatGeneral(pointDiameter));
    if (current >= 0)
        combo->setCurrentIndex(current);

    connect(addButton(f, QStringLiteral("übernehmen"), QRect(185, 105, 110, 25)),
            &QPushButton::clicked, this, &PlotController::ok_radius);
    connect(addButton(f, QStringLiteral("abbrechen"), QRect(35, 105, 110, 25)),
            &QPushButton::clicked, f, &MyFrame::schliesse_fueber);

    pointSizeDialog = f;
    f->show();
}

// Takes over the chosen size and closes the dialog. It starts no redraw of its own; the next
// pB_zeichnenClicked creates the points in the new size.
void PlotController::ok_radius()
{
    if (!pointSizeDialog)
        return;
    if (auto *combo = pointSizeDialog->findChild<QComboBox *>(QStringLiteral("cB_radius"))) {
        bool ok = false;
        const double d = combo->currentText().toDouble(&ok);
        // Text that is not a number, or a size of zero or less, leaves the old diameter in place.
        if (ok && d > 0)
            pointDiameter = d;
    }
    pointSizeDialog->schliesse_fueber();
}

/*
 * Gives a plot point its look, its tool tip and its reaction to clicks, although it is no widget
 * and has to ask the main window for each repaint. The flags set from outside decide both how it
 * is drawn and where a click goes: to a bound selection, to a deletion or to a box with its
 * values.
 */
#include "plot/gui/mypunkt.h"

#include "app/gui/mywidget.h"
#include "plot/core/curvestore.h"
#include "plot/gui/plotcontroller.h"
#include "plot/core/numberformat.h"

#include <QApplication>
#include <QMessageBox>

MyPunkt::MyPunkt(MyWidget *main, double d, const QColor &c)
    : diameter(d), colour(c), mainWindow(main)
{
}

void MyPunkt::move(const QPoint &topLeft)
{
    // update() reads the current geometry, so it has to run on both sides of the assignment.
    update();
    m_pos = topLeft;
    update();
}

void MyPunkt::setToolTip(const QString &text)
{
    m_toolTip = text;
    m_tipCurve = -1;
}

void MyPunkt::setValueToolTip(int curve)
{
    m_toolTip.clear();
    // -1 is reserved for a fixed text, so a negative curve is raised to 0, which means a value tip
    // without a curve name.
    m_tipCurve = qMax(0, curve);
}

QString MyPunkt::toolTip() const
{
    if (m_tipCurve < 0)
        return m_toolTip;
    QString tip = QString::number(number) + QStringLiteral(". Messwert");
    if (m_tipCurve > 0)
        tip += QStringLiteral(", Kurve %1, %2").arg(m_tipCurve).arg(CurveStore::curveName(m_tipCurve));
    tip += QStringLiteral("\n    X-Wert: ") + formatGeneral(xValue)
         + QStringLiteral("\n    Y-Wert: ") + formatGeneral(yValue);
    return tip;
}

// The first match wins: a row highlight shows even a hidden point, and hidden or invisible beats
// outlined, marked and filled.
PunktLook MyPunkt::look() const
{
    if (listHighlight)
        return PunktLook::Highlight;
    if (hidden)
        return PunktLook::Transparent;
    if (!outlined) {
        if (invisible)
            return PunktLook::Transparent;
        return marked ? PunktLook::Marked : PunktLook::Filled;
    }
    return invisible ? PunktLook::Transparent : PunktLook::Outlined;
}

void MyPunkt::update()
{
    if (mainWindow)
        mainWindow->update(geometry());
}

void MyPunkt::mousePressEvent(Qt::MouseButton button)
{
    if (!mainWindow || mainWindow->measurementIsRunning())
        return;
    if (button != Qt::LeftButton) {
        marked = false;
        update();
        return;
    }
    // The point repaints before its click is passed on: the evaluation or
    // the deletion may redraw the plot and so delete this object.
    MyWidget *main = mainWindow;
    const int index = number - 1;
    // The bound modes are asked before the delete mode, so a point with both flags set selects a
    // bound and deletes nothing.
    if (regressionMode || areaMode) {
        marked = true;
        update();
        emit main->plotController->boundPointClicked(index);
        return;
    }
    if (deleteMode) {
        marked = true;
        update();
        emit main->plotController->deletePointClicked(index);
        return;
    }
    if (hidden || outlined || invisible) {
        update();
        return;
    }
    marked = true;
    update();
    // The box runs its own event loop, in which a redraw may delete this point; no member is used
    // after the call.
    showValueBox(main, number, xValue, yValue);
}

void showValueBox(MyWidget *mainWindow, int number, double x, double y)
{
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Messwerte: "),
                                QString::number(number) + QStringLiteral(". Messwert\n\n")
                                    + QStringLiteral("X: ") + formatGeneral(x) + QStringLiteral("  ")
                                    + QStringLiteral("Y: ") + formatGeneral(y),
                                QMessageBox::Ok, mainWindow);
    box->setWindowIcon(QApplication::windowIcon());
    // The box deletes itself on closing, so it must not be touched once exec() has returned.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}

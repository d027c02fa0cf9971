/*
 * Shows the readings of one or two channels as large digits with their units in a window of their
 * own. New values, new units, a change of channel count and a resize all lead to fitToWindow. It
 * gathers the text and unit of each line, lets fitLargeDisplay work out cells, font sizes and
 * rectangles, and applies them to the widgets. The shown texts are kept as properties of the digit
 * widgets, because the fit needs them before they are displayed and again after a new digit count.
 */
#include "measurement/gui/largedisplay.h"

#include "app/gui/myframe.h"
#include "measurement/core/largedisplaylayout.h"
#include "measurement/gui/measurementcontroller.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLCDNumber>
#include <QVariant>

namespace {

QLCDNumber *makeDigits(QWidget *parent, int digits)
{
    auto *lcd = new QLCDNumber(digits, parent);
    // The point is drawn between two digits and takes no cell: "1.2345" fits into five.
    lcd->setSmallDecimalPoint(true);
    lcd->setMode(QLCDNumber::Dec);
    lcd->setFrameShape(QFrame::NoFrame);
    lcd->setSegmentStyle(QLCDNumber::Filled);
    return lcd;
}

QLabel *makeUnitLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont f = l->font();
    // Only a starting size; fitToWindow sets the final one.
    f.setPixelSize(38);
    l->setFont(f);
    return l;
}

// The digits of an X value are smaller than those of its Y value.
const double xRelativeSize = 0.55;

QString shownText(const QLCDNumber *lcd)
{
    // Empty until showChannel has run for this display; the fit then has only the minimum cell
    // count to go by.
    return lcd->property("shownText").toString();
}

// Sizes the display anew whenever its window changes size.
class ResizeWatcher : public QObject
{
public:
    ResizeWatcher(LargeDisplay *display, QObject *parent)
        : QObject(parent), m_display(display) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            m_display->fitToWindow();
        // The event is passed on, not consumed, so that the window still handles its own resize.
        return QObject::eventFilter(watched, event);
    }

private:
    LargeDisplay *m_display;
};

} // namespace

LargeDisplay::LargeDisplay(MeasurementController &measurement)
{
    window = new MyFrame(measurement.shell());
    window->setObjectName(QStringLiteral("grossanzeige"));
    window->setWindowTitle(QStringLiteral("Messwert - Großanzeige"));
    // The handler lives in the window and may be called after the controller is gone, so it holds
    // a guarded pointer. Without a controller or a running measurement it returns false and does
    // not touch the key.
    window->keyHandler = [m = QPointer<MeasurementController>(&measurement)](QKeyEvent *event) {
        if (!m || !m->measurementRunning)
            return false;
        m->measurementKeyPress(event);
        return true;
    };
    y = makeDigits(window, 5);
    x = makeDigits(window, 4);
    x->setObjectName(QStringLiteral("lcdNum_Xwert"));
    y2 = makeDigits(window, 5);
    x2 = makeDigits(window, 4);
    yUnit = makeUnitLabel(window);
    xUnit = makeUnitLabel(window);
    y2Unit = makeUnitLabel(window);
    x2Unit = makeUnitLabel(window);
    // The watcher is a child of the window and is deleted with it.
    window->installEventFilter(new ResizeWatcher(this, window));
    window->hide();
}

LargeDisplay::~LargeDisplay()
{
    // The guarded pointer is null if the window was already deleted elsewhere, and deleting null
    // does nothing.
    delete window.data();
}

void LargeDisplay::layOut(bool twoChannels)
{
    // Set before the fit below, which reads it to choose between two and four lines.
    m_twoChannels = twoChannels;
    for (QWidget *w : {static_cast<QWidget *>(y2), static_cast<QWidget *>(x2),
                       static_cast<QWidget *>(y2Unit), static_cast<QWidget *>(x2Unit)})
        w->setVisible(twoChannels);
    fitToWindow();
}

void LargeDisplay::showChannel(int channel, const QString &xText, const QString &yText)
{
    QLCDNumber *xd = channel == 2 ? x2 : x;
    QLCDNumber *yd = channel == 2 ? y2 : y;
    // The texts are kept: the digit count follows them before they are shown.
    xd->setProperty("shownText", xText);
    yd->setProperty("shownText", yText);
    fitToWindow();
    xd->display(xText);
    yd->display(yText);
}

void LargeDisplay::setUnits(int channel, const QString &xUnitText, const QString &yUnitText)
{
    QLabel *xl = channel == 2 ? x2Unit : xUnit;
    QLabel *yl = channel == 2 ? y2Unit : yUnit;
    // Setting the same units again costs no new fit.
    if (xl->text() == xUnitText && yl->text() == yUnitText)
        return;
    xl->setText(xUnitText);
    yl->setText(yUnitText);
    fitToWindow();
}

void LargeDisplay::fitToWindow()
{
    if (!window)
        return;
    struct Line {
        QLCDNumber *digits;
        QLabel *unit;
        int minCells;
        double relative;
    };
    // The order matters: the geometry comes back as a list, and its entries are matched to these
    // lines by index.
    QVector<Line> lines = {{y, yUnit, 5, 1.0}, {x, xUnit, 4, xRelativeSize}};
    if (m_twoChannels)
        lines += QVector<Line>{{y2, y2Unit, 5, 1.0}, {x2, x2Unit, 4, xRelativeSize}};
    QVector<DisplayLine> wanted;
    for (const Line &l : lines) {
        DisplayLine d;
        d.value = shownText(l.digits);
        d.unit = l.unit->text();
        d.minCells = l.minCells;
        d.relativeSize = l.relative;
        wanted.append(d);
    }
    const QFont unitFont = yUnit->font();
    // Measures in the font of the unit labels, which differ only in pixel size, so one label
    // stands for all. The font is captured by reference, so the function may be used only during
    // this call.
    const TextWidth measure = [&unitFont](const QString &text, int pixelSize) {
        QFont f = unitFont;
        f.setPixelSize(pixelSize);
        return QFontMetrics(f).horizontalAdvance(text);
    };
    const LargeDisplayGeometry g = fitLargeDisplay(window->size(), wanted, measure);
    // The loop below takes one placed line for each line asked for; with any other count the
    // widgets keep their present layout.
    if (g.lines.size() != lines.size())
        return;
    for (int i = 0; i < lines.size(); ++i) {
        const PlacedLine &p = g.lines.at(i);
        const Line &l = lines.at(i);
        // During showChannel the text put back here is already the new one, since the property is
        // set before the fit.
        if (l.digits->digitCount() != p.digitCells) {
            l.digits->setDigitCount(p.digitCells);
            // A new digit count clears the shown text.
            l.digits->display(shownText(l.digits));
        }
        l.digits->setGeometry(p.digits);
        QFont f = l.unit->font();
        f.setPixelSize(p.unitPixelSize);
        l.unit->setFont(f);
        l.unit->setGeometry(p.unit);
    }
}

bool LargeDisplay::isShown() const
{
    // A window that has been deleted counts as not shown.
    return window && window->isVisible();
}

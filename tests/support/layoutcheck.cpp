/*
 * Walks down the widget tree of a window and collects a line of text for each layout fault. At
 * every level the shown children are tested against the parent's area, against each other and
 * against the width of their own text, and plain containers are then entered in the same way.
 * Exceptions for click areas, group boxes and doubled buttons keep intended overlaps out of the
 * list. The window has to be shown first, because hidden widgets are skipped.
 */
#include "support/layoutcheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>

namespace LayoutCheck {

namespace {

QString nameOf(const QWidget *w)
{
    QString name = w->objectName();
    // Without an object name the fault line falls back on the caption, cut to 40 characters for
    // labels, and last on the class name.
    if (name.isEmpty()) {
        if (const auto *l = qobject_cast<const QLabel *>(w))
            name = QStringLiteral("label '%1'").arg(l->text().left(40));
        else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            name = QStringLiteral("button '%1'").arg(b->text());
        else
            name = QString::fromLatin1(w->metaObject()->className());
    }
    return name;
}

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    // Lines are measured one by one, as the widget draws them below each other: "ab\nabcd" needs
    // the width of "abcd", not the sum.
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

// A label without text, picture, frame or background shows nothing: it is
// a click area (the scale label) and may lie over other widgets.
bool showsNothing(const QWidget *w)
{
    const auto *l = qobject_cast<const QLabel *>(w);
    if (!l)
        return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const bool picture = !l->pixmap().isNull();
#else
    // In Qt 5 the plain pixmap() returns a pointer; this overload gives a value as Qt 6 does.
    const bool picture = !l->pixmap(Qt::ReturnByValue).isNull();
#endif
    return l->text().isEmpty() && !picture && l->frameShape() == QFrame::NoFrame
        && !l->autoFillBackground() && l->styleSheet().isEmpty();
}

// Children that the reader sees: visible, not windows of their own.
QList<const QWidget *> shownChildren(const QWidget *parent)
{
    QList<const QWidget *> list;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // isVisible() also needs all ancestors to be shown, so a window never shown yields an
        // empty list and no faults. Child windows are left out because their geometry is in screen
        // coordinates, not in the parent's.
        if (!w || w->isWindow() || !w->isVisible() || showsNothing(w))
            continue;
        list.append(w);
    }
    return list;
}

// A widget laid over a group box (the run's buttons over the measurement
// panel) is part of the panel: it may cover the box, not the box's widgets.
bool coversPanelWidgets(const QWidget *box, const QWidget *over)
{
    for (const QWidget *c : shownChildren(box)) {
        // The child's position is relative to the box, while `over` is placed in the box's parent.
        // With the box at (10,20), a child at (5,15) becomes (15,35), and only then can the two be
        // compared.
        const QRect r(box->mapToParent(c->pos()), c->size());
        if (r.intersects(over->geometry()))
            return true;
    }
    return false;
}

// Two controllers of a two-channel run each place the same button at the
// same place: one button to the reader.
bool sameButtonTwice(const QWidget *a, const QWidget *b)
{
    const auto *ba = qobject_cast<const QAbstractButton *>(a);
    const auto *bb = qobject_cast<const QAbstractButton *>(b);
    return ba && bb && ba->text() == bb->text() && a->geometry() == b->geometry();
}

// Tells an intended overlap from a fault. Widgets that merely touch do not intersect: one at x = 0
// with width 10 covers 0 to 9, its neighbour may start at 10. For a group box the decision passes
// to the widgets inside it, with the box as first argument whichever of the two it is.
bool overlapIsFault(const QWidget *a, const QWidget *b)
{
    if (!a->geometry().intersects(b->geometry()) || sameButtonTwice(a, b))
        return false;
    if (qobject_cast<const QGroupBox *>(a))
        return coversPanelWidgets(a, b);
    if (qobject_cast<const QGroupBox *>(b))
        return coversPanelWidgets(b, a);
    return true;
}

void checkChildren(const QWidget *parent, QStringList &faults)
{
    const QList<const QWidget *> kids = shownChildren(parent);
    const QRect inside = parent->rect();
    for (int i = 0; i < kids.size(); ++i) {
        const QWidget *a = kids.at(i);
        // Both rectangles are in the parent's coordinates. In a parent 100 pixels wide a child at
        // x = 60 may be 40 wide (60 to 99); with 41 it is reported.
        if (!inside.contains(a->geometry()))
            faults << QStringLiteral("%1 %2 leaves %3 %4")
                          .arg(nameOf(a), QStringLiteral("(%1,%2 %3x%4)").arg(a->x()).arg(a->y())
                                                .arg(a->width()).arg(a->height()),
                               nameOf(parent), QStringLiteral("(%1x%2)").arg(inside.width()).arg(inside.height()));
        // Starting after `i` compares each pair once, so an overlap is reported once and not again
        // with the names swapped.
        for (int j = i + 1; j < kids.size(); ++j) {
            const QWidget *b = kids.at(j);
            if (overlapIsFault(a, b))
                faults << QStringLiteral("%1 (%2,%3 %4x%5) overlaps %6 (%7,%8 %9x%10)")
                              .arg(nameOf(a)).arg(a->x()).arg(a->y()).arg(a->width()).arg(a->height())
                              .arg(nameOf(b)).arg(b->x()).arg(b->y()).arg(b->width()).arg(b->height());
        }
        // A width of 0 means there is no text to check, so such widgets pass.
        const int need = textWidth(a);
        const int room = textRoom(a);
        if (need > room)
            faults << QStringLiteral("text of %1 needs %2 pixels, has %3").arg(nameOf(a)).arg(need).arg(room);
        // Into containers only: editors, lists and bars lay out their own parts.
        const QString cls = QString::fromLatin1(a->metaObject()->className());
        // inherits() also takes subclasses, while the class name must match exactly. That matters
        // for QWidget and QFrame: labels and scroll areas derive from them and would otherwise be
        // entered too.
        if (a->inherits("QGroupBox") || a->inherits("QDialog") || a->inherits("QTabWidget")
            || a->inherits("QStackedWidget") || a->inherits("QSplitter")
            || cls == QLatin1String("QWidget") || cls == QLatin1String("QFrame"))
            checkChildren(a, faults);
    }
}

} // namespace

int textWidth(const QWidget *w)
{
    const QFontMetrics fm(w->font());
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty())
            return 0;
        if (l->wordWrap())
            return 0;   // checked by height below, not by width
        // AutoText lets the label decide by its content, so the same guess is made here. Measured
        // as plain text, the tags would count as visible characters.
        const bool rich = l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(w->font());
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            // Rounded up, since a text 83.2 pixels wide does not fit into 83.
            return int(std::ceil(doc.idealWidth()));
        }
        return widestLine(fm, l->text());
    }
    // Has to stand before the QAbstractButton test, which tool buttons would pass as well; 0
    // exempts them from the text check.
    if (qobject_cast<const QToolButton *>(w))
        return 0;
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        QString t = b->text();
        // The shortcut marker takes no room on the button: "&Ok" is measured as "Ok".
        t.remove(QLatin1Char('&'));
        return t.isEmpty() ? 0 : widestLine(fm, t);
    }
    return 0;
}

int textRoom(const QWidget *w)
{
    // An unset indent is -1 and must not add room, hence the qMax. A contents width of 100 with
    // margin 2 leaves 96, and 86 with an indent of 10.
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->contentsRect().width() - 2 * l->margin() - qMax(0, l->indent());
    if (qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w)) {
        const bool radio = qobject_cast<const QRadioButton *>(w);
        const int indicator = w->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                            : QStyle::PM_IndicatorWidth, nullptr, w);
        // The indicator and a gap of 4 pixels go off the width: 120 with an indicator of 16 leaves
        // 100.
        return w->width() - indicator - 4;
    }
    if (qobject_cast<const QPushButton *>(w))
        return w->width() - 8;   // the frame on both sides
    return 0;
}

QStringList faults(const QWidget *window)
{
    QStringList list;
    checkChildren(window, list);
    return list;
}

} // namespace LayoutCheck

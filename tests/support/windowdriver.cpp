/*
 * Finds actions, windows, buttons and points by searching the live widgets or the plot
 * controller's list, and takes the first match. The lookups return nullptr when nothing fits,
 * which leaves the check to the caller.
 */
#include "support/windowdriver.h"

#include "app/gui/mywidget.h"
#include "plot/gui/plotcontroller.h"
#include "plot/gui/mypunkt.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace WindowDriver {

void closeTopLevels()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    // Gives the event loop time to carry out deletions that closing has put off, before the next
    // test starts.
    QTest::qWait(20);
}

void triggerMenu(MyWidget &mw, const QString &text)
{
    for (QAction *a : mw.findChildren<QAction *>()) {
        // Compared with any "&" included, unlike the button texts in DialogHelper.
        if (a->text() == text) {
            a->trigger();
            return;
        }
    }
    // QFAIL records the failure and leaves only this function; the calling test goes on.
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

QWidget *topLevel(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

QPushButton *button(QWidget *parent, const QString &text)
{
    if (!parent)
        return nullptr;
    for (QPushButton *b : parent->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

MyPunkt *pointOf(MyWidget &mw, int index)
{
    for (MyPunkt *p : qAsConst(mw.plotController->punkte)) {
        // Point numbers start at 1: index 0 finds number 1.
        if (p->number == index + 1)
            return p;
    }
    return nullptr;
}

} // namespace WindowDriver

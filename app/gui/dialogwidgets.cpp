/*
 * Creates child widgets owned by the given parent, so callers need not delete them.
 */
#include "app/gui/dialogwidgets.h"

#include <QLabel>
#include <QPushButton>

QLabel *addLabel(QWidget *parent, const QString &text, const QRect &r, int pointSize)
{
    auto *l = new QLabel(text, parent);
    if (!r.isNull())
        l->setGeometry(r);
    if (pointSize > 0) {
        // Starts from the label's present font, so that family and weight stay.
        QFont f = l->font();
        f.setPointSize(pointSize);
        l->setFont(f);
    }
    return l;
}

QPushButton *addButton(QWidget *parent, const QString &text, const QRect &r)
{
    auto *b = new QPushButton(text, parent);
    if (!r.isNull())
        b->setGeometry(r);
    return b;
}

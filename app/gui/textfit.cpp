/*
 * Measures the texts of labels and buttons and makes their fonts smaller where the text is wider
 * than its widget. TextFitter::eventFilter reacts to shown windows and layout requests and hands
 * the widget to fitTexts, which runs fitOne on it and its descendants. fitOne compares
 * textWidthNeeded with textRoom and tries smaller sizes through textWidthWith. A needed width of 0
 * means that the widget is left alone. Fonts are only reduced here, never enlarged again when a
 * widget gains room.
 */
#include "app/gui/textfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>

namespace {

// There are two limits because a font's size is set either in points or in pixels.
const qreal smallestPointSize = 6;
const int smallestPixelSize = 8;

// Each line is measured by itself, since the width of a caption with line breaks is that of its
// longest line, not the sum.
int widestLine(const QFont &font, const QString &text)
{
    const QFontMetrics fm(font);
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

QString withoutMnemonic(QString text)
{
    // "&&" stays one ampersand, a single "&" marks the accelerator.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    // The placeholder protects doubled ampersands from this removal: "A && &B" becomes "A & B",
    // the text as it is drawn.
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Nested layouts are searched too, because their widgets have the same parent widget as those of
// the outer layout. The widget must not be null: a spacer item returns a null widget and would
// match it.
bool layoutHolds(const QLayout *layout, const QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w)
            return true;
        if (item->layout() && layoutHolds(item->layout(), w))
            return true;
    }
    return false;
}

// A layout gives its widgets the room their texts need.
bool managedByLayout(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    // A main window's layout holds only its bars, not the widgets placed on it.
    if (!parent || !parent->layout() || parent->inherits("QMainWindow"))
        return false;
    return layoutHolds(parent->layout(), w);
}

} // namespace

int textWidthNeeded(const QWidget *w)
{
    return textWidthWith(w, w->font());
}

int textWidthWith(const QWidget *w, const QFont &font)
{
    // This test has to come before the one for buttons below, because a QToolButton is also a
    // QAbstractButton and would be measured there.
    if (w->isWindow() || managedByLayout(w) || qobject_cast<const QToolButton *>(w))
        return 0;
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        // A label with word wrap breaks its text to its width, so a single line's width says
        // nothing about whether it fits.
        if (l->wordWrap() || l->text().isEmpty())
            return 0;
        const bool rich = l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (rich) {
            // Rich text is laid out as a document, since measuring the string would count its
            // tags. The document's margin is set to 0 so that it doesn't add to the width, and a
            // fraction of a pixel is rounded up.
            QTextDocument doc;
            doc.setDefaultFont(font);
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            return int(std::ceil(doc.idealWidth()));
        }
        return widestLine(font, l->text());
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        if (b->text().isEmpty())
            return 0;
        return widestLine(font, withoutMnemonic(b->text()));
    }
    return 0;
}

int textRoom(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        // A negative indent is Qt's setting for an automatic one and counts as 0 here.
        const int indent = l->indent() > 0 ? l->indent() : 0;
        return l->contentsRect().width() - 2 * l->margin() - indent;
    }
    if (qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w)) {
        const QStyle *s = w->style();
        const bool radio = qobject_cast<const QRadioButton *>(w);
        const int indicator = s->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                   : QStyle::PM_IndicatorWidth, nullptr, w);
        const int spacing = s->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                 : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        // The indicator and the gap beside it take room from the text. With an indicator of 13 and
        // a gap of 6, a button 140 pixels wide has 140 - 13 - 6 - 2 = 119 left.
        return w->width() - indicator - spacing - 2;
    }
    if (qobject_cast<const QPushButton *>(w)) {
        // The frame and the button's margin on both sides.
        const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
        return w->width() - margin - 4;
    }
    return w->width();
}

static void fitOne(QWidget *w)
{
    const int room = textRoom(w);
    if (textWidthNeeded(w) <= room)
        return;
    QFont font = w->font();
    const QFont before = font;
    // Only the size is set: family and weight still come from the parent.
    QFont own;
    // pointSizeF is -1 for a font whose size was set in pixels; such a font is reduced in the
    // other branch.
    if (font.pointSizeF() > 0) {
        qreal size = font.pointSizeF();
        // Each step measures the text again with the smaller font. From 11 points at most ten
        // steps lead to 6, where the loop ends even if the text is still too wide.
        while (size > smallestPointSize && textWidthWith(w, font) > room) {
            size -= 0.5;
            font.setPointSizeF(size);
        }
        own.setPointSizeF(size);
    } else {
        int size = font.pixelSize();
        while (size > smallestPixelSize && textWidthWith(w, font) > room)
            font.setPixelSize(--size);
        own.setPixelSize(size);
    }
    // Already as small as allowed: setting the same font again would only
    // ask for another fitting.
    if (font == before)
        return;
    // The new font can bring another layout request. That round ends at the first test if the text
    // now fits, or at the comparison above if the size is at its limit, so the fitting doesn't go
    // on forever.
    w->setFont(own);
}

void fitTexts(QWidget *widget)
{
    if (!widget)
        return;
    fitOne(widget);
    // findChildren goes through all levels, so widgets inside group boxes are fitted as well.
    const auto children = widget->findChildren<QWidget *>();
    for (QWidget *w : children)
        fitOne(w);
}

TextFitter::TextFitter(QObject *parent)
    : QObject(parent)
{
}

bool TextFitter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    // The check for a widget makes the cast below valid, as the filter may be installed on the
    // application and then sees events of other objects too.
    if ((t == QEvent::Show || t == QEvent::LayoutRequest) && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        // A shown window is fitted whole; a widget asks for this when a
        // child was shown or changed its text.
        if (t == QEvent::LayoutRequest || w->isWindow())
            fitTexts(w);
    }
    // The event is only observed: the base class returns false, so the widget still receives it.
    return QObject::eventFilter(watched, event);
}

/*
 * Helpers that assemble the calculator windows from widgets at fixed pixel positions. newWindow
 * creates and centres an empty window, the add functions place children on it, and the caller
 * shows it once it is filled; showResultWindow goes through all of these steps itself. A caption
 * travels with its entry field as a dynamic property, which is how fieldCaption can name a field
 * later.
 */
#include "chemistry/gui/chemwindows.h"

#include "app/gui/dialogwidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <cmath>

namespace chemgui {

void centreOn(QWidget *window, QWidget *mainWindow)
{
    // Half the size difference is the offset from the main window's corner: 410 x 160 on 1000 x
    // 700 gives +295, +270. A larger window gets a negative offset and sticks out evenly.
    window->move(mainWindow->pos()
                 + QPoint((mainWindow->width() - window->width()) / 2,
                          (mainWindow->height() - window->height()) / 2));
}

QWidget *newWindow(QWidget *mainWindow, const QString &title, int width, int height, QWidget *parent)
{
    // Qt::Window makes it a separate window despite its parent, which still owns and deletes it.
    auto *w = new QWidget(parent ? parent : mainWindow, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(title);
    w->setFixedSize(width, height);
    // Has to follow setFixedSize, because centreOn works with the window's current size.
    centreOn(w, mainWindow);
    return w;
}

QLabel *addLabel(QWidget *window, const QString &text, int x, int y, int width, int height)
{
    return addLabel(window, text, QRect(x, y, width, height));
}

QLineEdit *addFieldRow(QWidget *window, const QString &caption, int x, int y, int labelWidth,
                       int fieldWidth, const QString &text)
{
    QLabel *l = addLabel(window, caption, x, y, labelWidth, 26);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *e = new QLineEdit(text, window);
    e->setGeometry(x + labelWidth + 4, y, fieldWidth, 26);
    e->setProperty("caption", caption);
    return e;
}

QPushButton *addButton(QWidget *window, const QString &text, int x, int y, int width)
{
    return addButton(window, text, QRect(x, y, width, 28));
}

QString fieldCaption(const QLineEdit *field)
{
    return field->property("caption").toString();
}

QWidget *showResultWindow(QWidget *mainWindow, const QString &title, const QString &header,
                          const QString &result)
{
    QWidget *w = newWindow(mainWindow, title, 410, 160);
    w->setObjectName(QStringLiteral("phResultWindow"));
    auto *text = new QTextEdit(w);
    text->setObjectName(QStringLiteral("tE_ergebnis"));
    text->setGeometry(10, 8, 390, 110);
    text->setReadOnly(true);
    QFont f = text->font();
    f.setPointSize(11);
    text->setFont(f);

    // Inserted as plain text so that the double blanks of the lines stay.
    QTextCursor cursor(text->document());
    cursor.insertText(header, QTextCharFormat());
    QTextCharFormat strong;
    strong.setFontWeight(QFont::Bold);
    strong.setForeground(Qt::blue);
    cursor.insertText(result, strong);

    // A buffer result with its hint needs more lines than the usual four:
    // the window grows so that all of it is in sight.
    text->document()->setTextWidth(text->viewport()->width());
    // The document height is only meaningful once the text width is set. If 150 pixels are needed,
    // extra is 40: the window becomes 200 high, the text 150, and the button moves down to y =
    // 166.
    const int needed = int(std::ceil(text->document()->size().height())) + 2 * text->frameWidth();
    const int extra = qMax(0, needed - 110);
    if (extra > 0) {
        w->setFixedSize(410, 160 + extra);
        text->resize(390, 110 + extra);
        centreOn(w, mainWindow);
    }

    QPushButton *ok = addButton(w, QStringLiteral("ok"), 158, 126 + extra);
    QObject::connect(ok, &QPushButton::clicked, w, &QWidget::close);
    w->show();
    ok->setDefault(true);
    ok->setFocus();
    return w;
}

QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    // No table or a row out of range gives an empty list; otherwise there is one entry per column,
    // so list index and column agree.
    if (!table || row < 0 || row >= table->rowCount())
        return texts;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem *item = table->item(row, c);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

} // namespace chemgui

// Building blocks of the calculator windows: plain windows centred on the
// main window, label-and-field rows, the result window, table row texts.
#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace chemgui {

// A window of fixed size, deleted when closed, centred on the main window.
// Without `parent` it is a top-level window owned by the main window.
QWidget *newWindow(QWidget *mainWindow, const QString &title, int width, int height,
                   QWidget *parent = nullptr);
void centreOn(QWidget *window, QWidget *mainWindow);

QLabel *addLabel(QWidget *window, const QString &text, int x, int y, int width, int height = 24);
// A right-aligned label ending at x + labelWidth and an entry field beside it.
QLineEdit *addFieldRow(QWidget *window, const QString &caption, int x, int y, int labelWidth,
                       int fieldWidth, const QString &text = QString());
QPushButton *addButton(QWidget *window, const QString &text, int x, int y, int width = 100);

// The caption of the row a field belongs to (set by addFieldRow).
QString fieldCaption(const QLineEdit *field);

// The result window of the pH calculators: the header line, then the
// result text in bold blue.
QWidget *showResultWindow(QWidget *mainWindow, const QString &title, const QString &header,
                          const QString &result);

// Texts of all cells of a row; a missing cell gives an empty text.
QStringList rowTexts(const QTableWidget *table, int row);

} // namespace chemgui

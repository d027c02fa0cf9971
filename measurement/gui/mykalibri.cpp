/*
 * Builds the window for a two-point calibration and shows the displayed readings in it. The class
 * computes nothing and keeps no pairs; it only links the Return key to its buttons and offers
 * fields and buttons as public members to the code that runs the calibration.
 */
#include "measurement/gui/mykalibri.h"

#include "app/gui/dialogwidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MyKalibri::MyKalibri(QWidget *mainWindow)
    : QFrame(mainWindow, Qt::Window)
{
    setWindowTitle(QStringLiteral("Kalibrierung der Messwerte "));
    setFixedSize(360, 320);
    // Needs the fixed size set above. A main window at (100, 50) of 1280 x 800 puts the panel at
    // (100 + 460, 50 + 240) = (560, 290).
    move(mainWindow->pos() + QPoint((mainWindow->width() - width()) / 2,
                                    (mainWindow->height() - height()) / 2));
    createFrameinhalte();
}

void MyKalibri::createFrameinhalte()
{
    const QStringList captions = {QStringLiteral("Anzeige 1: "), QStringLiteral("Messwert 1: "),
                                  QStringLiteral("Anzeige 2: "), QStringLiteral("Messwert 2: ")};
    const QStringList names = {QStringLiteral("lE_anzeige1"), QStringLiteral("lE_messwert1"),
                               QStringLiteral("lE_anzeige2"), QStringLiteral("lE_messwert2")};
    QList<QLineEdit *> edits;
    for (int row = 0; row < 4; ++row) {
        QLabel *label = addLabel(this, captions.at(row), QRect(20, 20 + row * 45, 110, 26));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(names.at(row));
        edit->setGeometry(140, 20 + row * 45, 190, 26);
        // Only "Anzeige 1" starts enabled, so the entry begins with the first displayed reading.
        edit->setEnabled(row == 0);
        edits << edit;
    }
    // The indices follow the order of the names list above.
    anzeige1 = edits.at(0);
    messwert1 = edits.at(1);
    anzeige2 = edits.at(2);
    messwert2 = edits.at(3);

    eingeben = addButton(this, QStringLiteral("Wert eingeben"), QRect(190, 210, 150, 26));
    abbrechen = addButton(this, QStringLiteral("abbrechen"), QRect(20, 210, 150, 26));
    uebernehmen = addButton(this, QStringLiteral("Wert übernehmen"), QRect(190, 250, 150, 26));
    uebernehmen->setEnabled(false);

    // Return in a displayed reading takes it; Return in a true value takes the pair.
    for (QLineEdit *e : {anzeige1, anzeige2})
        connect(e, &QLineEdit::returnPressed, eingeben, &QPushButton::click);
    // click() does nothing on a disabled button, so Return has no effect here while "Wert
    // übernehmen" is disabled.
    for (QLineEdit *e : {messwert1, messwert2})
        connect(e, &QLineEdit::returnPressed, uebernehmen, &QPushButton::click);
}

void MyKalibri::showDisplayed(int pairsTaken, const QString &text)
{
    // Every count other than 0 selects the second field.
    QLineEdit *field = pairsTaken == 0 ? anzeige1 : anzeige2;
    field->setText(text);
}

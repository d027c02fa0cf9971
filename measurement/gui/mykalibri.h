// The calibration panel "Kalibrierung der Messwerte ": two rows for each
// calibration pair, the displayed reading (following the instrument while
// it waits for it) and the true value typed by the user.
#pragma once

#include <QFrame>

class QLineEdit;
class QPushButton;

class MyKalibri : public QFrame
{
    Q_OBJECT

public:
    // A top-level window of the main window, centred over it.
    explicit MyKalibri(QWidget *mainWindow);

    QLineEdit *anzeige1 = nullptr;    // displayed reading 1
    QLineEdit *messwert1 = nullptr;   // true value 1
    QLineEdit *anzeige2 = nullptr;
    QLineEdit *messwert2 = nullptr;
    QPushButton *eingeben = nullptr;     // "Wert eingeben"
    QPushButton *abbrechen = nullptr;    // "abbrechen"
    QPushButton *uebernehmen = nullptr;  // "Wert übernehmen"

    // The field that follows the readings: "Anzeige 1" before the first
    // pair is taken, "Anzeige 2" after.
    void showDisplayed(int pairsTaken, const QString &text);

public slots:
    void createFrameinhalte();
};

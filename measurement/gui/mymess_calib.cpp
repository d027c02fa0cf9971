// The two-point calibration of the instrument before the start, and the
// set-up of the second instrument of a two-channel measurement.
#include "measurement/gui/mymess.h"

#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/mykalibri.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

// Calibrates an instrument from two pairs of displayed and true values, entered in a panel beside
// the running readings. While calibEntry is set, readings go to the panel; input_Eichwert stops
// them so that the true value can be typed, and set_Eichwert hands the pair over and lets them
// flow again. The number of pairs taken so far decides which fields are in use. zweiKanalmessung
// either comes here first or starts the next set-up at once; after a calibration, set_Eichwert
// makes up for that start.
void MyMess::kalibrierFrame()
{
    calibEntry = true;
    // Pairs from an earlier calibration would steer the new entry to the wrong fields, which are
    // chosen by pairCount().
    calibration.clear();
    // The panel is the context object of the readingTaken connection below, so that connection
    // ends with the old panel and does not add up over repeated calibrations.
    if (calibPanel)
        calibPanel->deleteLater();
    calibPanel = new MyKalibri(mc.window());
    calibPanel->show();
    if (calibButton)
        calibButton->hide();
    connect(calibPanel->eingeben, &QPushButton::clicked, this, &MyMess::input_Eichwert);
    connect(calibPanel->uebernehmen, &QPushButton::clicked, this, &MyMess::set_Eichwert);
    // Qt calls the slots in the order of their connection: the panel is hidden, calibButton
    // returns, and abbruch_parameter runs last.
    connect(calibPanel->abbrechen, &QPushButton::clicked, calibPanel, &QWidget::hide);
    connect(calibPanel->abbrechen, &QPushButton::clicked, this, [this]() {
        if (calibButton)
            calibButton->show();
    });
    connect(calibPanel->abbrechen, &QPushButton::clicked, this, &MyMess::abbruch_parameter);
    // Every reading goes to the panel while it waits for a displayed value.
    connect(this, &MyMess::readingTaken, calibPanel, [this]() {
        if (calibEntry)
            schreibe_werte2list();
    });
}

// Picks the field by the pairs already taken: none gives messwert1, one gives messwert2, and with
// two the click is ignored.
void MyMess::input_Eichwert()
{
    if (!calibPanel)
        return;
    const int taken = calibration.pairCount();
    QLineEdit *target = taken == 0 ? calibPanel->messwert1 : taken == 1 ? calibPanel->messwert2 : nullptr;
    if (!target)
        return;
    // Holds the displayed value still while the matching true value is typed; otherwise the next
    // reading would replace it.
    calibEntry = false;
    target->setEnabled(true);
    target->setFocus();
    calibPanel->eingeben->setEnabled(false);
    calibPanel->uebernehmen->setEnabled(true);
}

void MyMess::set_Eichwert()
{
    MyKalibri *panel = calibPanel;
    if (!panel || calibration.pairCount() >= 2)
        return;
    const bool first = calibration.pairCount() == 0;
    QLineEdit *shown = first ? panel->anzeige1 : panel->anzeige2;
    QLineEdit *typed = first ? panel->messwert1 : panel->messwert2;
    // A decimal comma is accepted: "7,00" becomes "7.00", in the field as well.
    typed->setText(typed->text().replace(QLatin1Char(','), QLatin1Char('.')));
    // Readings may reach the panel again from here, even while the warning below is open. The pair
    // is read from the fields before that box appears.
    calibEntry = true;

    const auto taken = calibration.takePair(calibrationNumber(shown->text()), calibrationNumber(typed->text()));
    if (taken == TwoPointCalibration::Take::EqualReadings) {
        // The line through two equal readings would divide by zero: the
        // second reading must differ from the first.
        QMessageBox::warning(panel, QStringLiteral("Kalibrierung nicht möglich"),
                             QStringLiteral("<b>Beide Anzeigewerte sind gleich (") + shown->text().toHtmlEscaped()
                                 + QStringLiteral(")!<br>Für den 2. Wert eine andere Messlösung messen\n"
                                                  "und den Wert erneut eingeben.</b>"));
        // Back to waiting for a second reading: the user must press eingeben again before another
        // value can be taken. The fields of the first pair are left alone.
        typed->setEnabled(false);
        panel->eingeben->setEnabled(true);
        panel->uebernehmen->setEnabled(false);
        return;
    }
    shown->setEnabled(false);
    typed->setEnabled(false);
    if (taken == TwoPointCalibration::Take::First) {
        panel->anzeige2->setEnabled(true);
        panel->anzeige2->setFocus();
        panel->anzeige2->end(false);
        panel->eingeben->setEnabled(true);
        panel->uebernehmen->setEnabled(false);
        return;
    }
    // Both pairs: the calibration is in force from now on.
    panel->hide();
    // In a two-channel set-up the call of messen() was put off while the panel was open. The flag
    // is cleared only afterwards, so it is still set during that call.
    if (mc.twoChannelChosen) {
        mc.messen();
        mc.twoChannelChosen = false;
    }
}

void MyMess::zweiKanalmessung()
{
    const MeasurementWidgets &ui = mc.ui;
    ui.tE_param->clear();
    ui.pB_zeigeUSB->show();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kalibriermessung Messgerät 1"),
                    QStringLiteral("<b>Soll eine Kalibrierung der Messwerte durchgeführt werden?</b>"),
                    QMessageBox::NoButton, mc.window());
    QPushButton *no = box.addButton(QStringLiteral("nein"), QMessageBox::NoRole);
    QPushButton *yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    box.setDefaultButton(no);
    no->setFocus();
    box.exec();
    // Only "Ja" leads to the calibration; every other way of leaving the box counts as no.
    // kalibrierFrame returns with the panel still open, so messen() must not follow here and
    // twoChannelChosen stays set for set_Eichwert.
    if (box.clickedButton() == yes) {
        mc.twoChannelActive = true;
        ui.cB_portBox->clear();
        kalibrierFrame();
        return;
    }
    if (calibButton)
        calibButton->hide();
    mc.twoChannelActive = true;
    mc.messen();
    mc.twoChannelChosen = false;
}

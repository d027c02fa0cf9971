// The own-parameter dialog "AD-Wandler: Parametereingabe": a profile typed
// by the user, applied at once and saved as "gespeicherte Wandlerdaten".
#include "measurement/gui/mymess.h"

#include "app/gui/dialogwidgets.h"
#include "measurement/gui/measurementcontroller.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

namespace {

// One line of the form. An editable row has no entries, so its box starts blank for typing; a
// fixed row starts on its first entry, so the order of the entries sets the defaults, for example
// Baudrate 600, Dtr "true" and Rts "false".
struct Row {
    QString label;
    QStringList entries;
    bool editable;
};

// Built once on the first call and used both to create the boxes and to check their number in
// my_adwparam.
const QList<Row> &rows()
{
    static const QList<Row> r = {
        {QStringLiteral("Bezeichnung:"), {}, true},
        {QStringLiteral("Baudrate: "), {"600", "1200", "2400", "4800", "9600", "19200"}, false},
        {QStringLiteral("Datenbits: "), {"5", "6", "7", "8"}, false},
        {QStringLiteral("Parität: "),
         {QStringLiteral("keine (none)"), QStringLiteral("ungerade (odd)"), QStringLiteral("gerade (even)")},
         false},
        {QStringLiteral("Stoppbits: "), {"1", "2", "1.5"}, false},
        {QStringLiteral("Sendezeichen: "), {}, true},
        {QStringLiteral("Dtr-Signal: "), {"true", "false"}, false},
        {QStringLiteral("Rts-Signal: "), {"false", "true"}, false},
    };
    return r;
}

// Positions in rows() and therefore in adwBoxes: DtrRow is 6, the seventh row. A row that is
// inserted or moved needs the same change here, or my_adwparam would read profile fields from the
// wrong boxes.
enum RowIndex { NameRow, BaudRow, DataBitsRow, ParityRow, StopBitsRow, SendRow, DtrRow, RtsRow };

} // namespace

// Builds the form and returns at once, since show() does not wait for an answer. The outcome
// arrives through signals: my_adwparam for the take button, the handler of rejected for a cancel.
void MyMess::openOwnParameterDialog()
{
    auto *d = new QDialog(this);
    adwDialog = d;
    d->setObjectName(QStringLiteral("myadw_parameter"));
    d->setWindowTitle(QStringLiteral("AD-Wandler: Parametereingabe"));
    d->setFixedSize(350, 365);
    // Centred over the main window, which needs the fixed size set above: in a window 1000 wide
    // the dialog starts (1000 - 350) / 2 = 325 to the right of its left edge.
    d->move(mc.window()->pos() + QPoint((mc.window()->width() - d->width()) / 2, (mc.window()->height() - d->height()) / 2));
    d->setWindowModality(Qt::ApplicationModal);

    // Boxes left from an earlier dialog would shift the positions and make the size check in
    // my_adwparam fail.
    adwBoxes.clear();
    // With a step of 37 the eighth row starts at 18 + 7 * 37 = 277 and its box ends at 304, just
    // above the buttons at 320. Another row needs a taller dialog and lower buttons.
    int y = 18;
    for (const Row &row : rows()) {
        QLabel *label = addLabel(d, row.label, QRect(20, y + 4, 130, 20));
        auto *box = new QComboBox(d);
        box->setGeometry(155, y, 175, 27);
        box->addItems(row.entries);
        box->setEditable(row.editable);
        label->setBuddy(box);
        adwBoxes << box;
        y += 37;
    }
    QPushButton *cancel = addButton(d, QStringLiteral("abbrechen"), QRect(20, 320, 125, 28));
    // Push buttons in a dialog are auto-default, so this one would take over Enter as soon as it
    // had the focus.
    cancel->setAutoDefault(false);
    QPushButton *take = addButton(d, QStringLiteral("Werte übernehmen"), QRect(155, 320, 175, 28));
    take->setDefault(true);

    connect(take, &QPushButton::clicked, this, &MyMess::my_adwparam);
    // "abbrechen", Escape and closing the window all cancel the set-up.
    connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    connect(d, &QDialog::rejected, this, [this]() {
        myadw_close();
        verbergen();
        discard();
    });

    d->show();
    adwBoxes.at(NameRow)->setFocus();
}

// Copies the boxes into the profile, saves it, closes the dialog and passes on to
// applyLoadedProfile. The profile is applied whether or not the file could be written; only the
// message depends on that.
void MyMess::my_adwparam()
{
    // The boxes are addressed by position below, so the list must be complete. It is emptied at
    // the end, which turns a repeated call into a no-op.
    if (adwBoxes.size() != rows().size())
        return;
    const MeasurementWidgets &ui = mc.ui;
    for (QPushButton *b : {ui.pB_openttyusb, ui.pB_zeigeUSB}) {
        QFont f = b->font();
        f.setBold(false);
        b->setFont(f);
    }
    ui.pB_messstart->hide();
    ui.pB_openttyusb->hide();

    auto text = [this](int row) { return adwBoxes.at(row)->currentText(); };
    profile.name = text(NameRow).trimmed();
    profile.baud = text(BaudRow).trimmed();
    profile.dataBits = text(DataBitsRow);
    profile.parity = text(ParityRow);
    profile.stopBits = text(StopBitsRow);
    // Upper-cased but not trimmed, so a blank typed here remains part of the text to send: "d "
    // becomes "D ".
    profile.sendChar = text(SendRow).toUpper();
    profile.dtr = text(DtrRow);
    profile.rts = text(RtsRow);
    summary = profile.typedSummary();

    // Written field by field (a ", " in the name stays on its line) and
    // replaced only when complete.
    const QString shownPath = QStringLiteral("./datfiles/") + QStringLiteral("myadw.dat");
    // QSaveFile does not create folders: open() fails if the current directory has no datfiles.
    QSaveFile file(QDir::current().filePath(QStringLiteral("datfiles/myadw.dat")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        summary.replace(QStringLiteral(", "), QStringLiteral("\n"));
        file.write(profile.fileText().toUtf8());
        if (file.commit())
            QMessageBox::information(mc.window(), QStringLiteral("Wandlerparameter"),
                                     QStringLiteral("<b>Die Wandlerdaten wurden in '") + shownPath
                                         + QStringLiteral("'\nim aktuellen Verzeichnis gespeichert!</b>"));
    }

    if (adwDialog) {
        adwDialog->accept();   // accepted: not the cancel path of `rejected`
        adwDialog->deleteLater();
    }
    // The boxes are children of the dialog and are deleted with it, so the pointers must not be
    // kept.
    adwBoxes.clear();
    // The typed profile then serves like a loaded one: send character
    // field, port, summary and the default parameter listing.
    applyLoadedProfile();
}

void MyMess::myadw_close()
{
    if (cancelButton)
        cancelButton->hide();
    mc.ui.pB_beenden->show();
}

/*
 * Builds a modal dialog of radio buttons from a table of captions and keys, and reads the choice
 * back from its widgets. Each instrument button carries its key as a property, so no separate list
 * of buttons has to be kept. The opening function returns while the dialog is still up; the choice
 * is handed over when "Ok" passes the dialog to ok_myWandler.
 */
#include "measurement/gui/instrumentchoicedialog.h"

#include "app/gui/dialogwidgets.h"
#include "app/gui/myframe.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/mymess.h"
#include "measurement/gui/sigrokchoice.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

namespace {

const char *const keyProperty = "instrumentKey";

} // namespace

const QList<InstrumentEntry> &instrumentEntries()
{
    // Built once, at the first call; the reference handed out stays valid while the program runs.
    static const QList<InstrumentEntry> entries = {
        {QStringLiteral("Varnek ADW-16"), QStringLiteral("adw16")},
        {QStringLiteral("Voltcraft M3850D"), QStringLiteral("vcm3850d")},
        {QStringLiteral("Voltcraft M-3610D"), QStringLiteral("vcm3610d")},
        {QStringLiteral("Voltcraft ME-42"), QStringLiteral("vcme42")},
        {QStringLiteral("Voltcraft VC-820"), QStringLiteral("vc820")},
        {QStringLiteral("UNI-T UT70B"), QStringLiteral("ut70b")},
        {QStringLiteral("Mastech MS8250D"), QStringLiteral("ms8250d")},
        {QStringLiteral("eigene Eingaben"), QString()},
        {QStringLiteral("gespeicherte Wandlerdaten"), QStringLiteral("myadw")},
    };
    return entries;
}

MyFrame *openInstrumentChoice(MeasurementController &measurement)
{
    MeasurementController *m = &measurement;
    auto *d = new MyFrame(measurement.shell());
    d->setObjectName(QStringLiteral("mywandler_auswahl"));
    d->setWindowTitle(QStringLiteral("AD-Wandler-Auswahl"));
    d->setAttribute(Qt::WA_DeleteOnClose);   // Escape closes it for good, too
    // A copy, so that a further entry never gets into the shared table, whose size is the base for
    // the extra height below.
    QList<InstrumentEntry> entries = instrumentEntries();
    if (sigrokInstrumentsOffered())
        entries << InstrumentEntry{sigrokEntryCaption(), sigrokEntryKey()};
    // Each further entry makes the dialog one row taller.
    const int extra = 28 * (entries.size() - instrumentEntries().size());
    d->setFixedSize(295, 430 + extra);

    int y = 14;
    bool first = true;
    for (const InstrumentEntry &e : qAsConst(entries)) {
        auto *b = new QRadioButton(e.caption, d);
        b->setGeometry(20, y, 265, 24);
        // The property also marks the button as an instrument: "ja" and "nein" get none, and
        // checkedInstrumentKey skips them for that reason.
        b->setProperty(keyProperty, e.key);
        b->setChecked(first);
        first = false;
        y += 28;
    }

    auto *box = new QGroupBox(QStringLiteral("2-Kanalmessung:"), d);
    box->setObjectName(QStringLiteral("gB_zweiKanal"));
    box->setToolTip(QStringLiteral("Aktivierung einer 2-Kanalmessung"));
    // Nine rows end at 14 + 8 * 28 + 24 = 262, 16 pixels above the box. A tenth row ends at 290,
    // and extra = 28 moves the box to 306, which keeps the gap.
    box->setGeometry(20, 278 + extra, 255, 84);
    // Radio buttons exclude each other among the children of one parent. With the box as parent,
    // "ja" and "nein" form their own group and do not uncheck the instrument.
    auto *yes = new QRadioButton(QStringLiteral("ja"), box);
    yes->setObjectName(QStringLiteral("rB_zweiKanal_ja"));
    yes->setGeometry(20, 24, 120, 22);
    auto *no = new QRadioButton(QStringLiteral("nein"), box);
    no->setObjectName(QStringLiteral("rB_zweiKanal_nein"));
    no->setGeometry(20, 50, 120, 22);
    no->setChecked(true);
    // The second instrument of a two-channel measurement cannot choose again.
    box->setEnabled(!m->twoChannelActive);

    QPushButton *cancel = addButton(d, QStringLiteral("abbrechen"), QRect(25, 388 + extra, 100, 25));
    QPushButton *ok = addButton(d, QStringLiteral("Ok"), QRect(170, 388 + extra, 100, 25));
    ok->setDefault(true);
    // Must be connected before delete_objekt: Qt calls slots in the order of connection, and
    // ok_myWandler needs the dialog with its buttons.
    QObject::connect(ok, &QPushButton::clicked, d, [m, d]() { m->ok_myWandler(d); });
    QObject::connect(ok, &QPushButton::clicked, d, &MyFrame::delete_objekt);
    QObject::connect(cancel, &QPushButton::clicked, d, &MyFrame::delete_objekt);
    // Cancelling the second instrument cancels the whole two-channel set-up.
    QObject::connect(cancel, &QPushButton::clicked, m, [m]() {
        // Tested at the click, not when the dialog is built; while a measurement is running, the
        // set-up is not cancelled.
        if (m->twoChannelActive && m->mess && !m->measurementRunning)
            m->mess->abbruch_parameter();
    });

    d->centreOverMainWindow();
    d->move(d->pos() - QPoint(0, 10));
    d->setModal(true);
    d->show();
    return d;
}

QString checkedInstrumentKey(const MyFrame *dialog)
{
    const auto buttons = dialog->findChildren<QRadioButton *>();
    for (const QRadioButton *b : buttons) {
        const QVariant key = b->property(keyProperty);
        // An empty key is still a valid QVariant, so "eigene Eingaben" ends the search here with
        // an empty string.
        if (key.isValid() && b->isChecked())
            return key.toString();
    }
    return QString();
}

bool twoChannelChecked(const MyFrame *dialog)
{
    const auto *yes = dialog->findChild<QRadioButton *>(QStringLiteral("rB_zweiKanal_ja"));
    // In the dialog of the second instrument the box is disabled with "nein" checked, so the
    // answer there is false.
    return yes && yes->isChecked();
}

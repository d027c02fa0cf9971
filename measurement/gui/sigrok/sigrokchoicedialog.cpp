/*
 * Lets the user choose a libsigrok driver and a connection, searches for devices and hands one to
 * the controller of the set-up. driverChosen() prepares the connection for the driver,
 * searchDevices() fills the list, and openDevice() wraps the selected device in a reading source.
 * The widgets are tied to the data by position: an index in driverBox is one in drivers, a row in
 * deviceList is one in found, so each pair has to be filled in the same order and emptied
 * together. Leaving the dialog without opening a device cancels the set-up.
 */
#include "measurement/gui/sigrok/sigrokchoicedialog.h"

#include "measurement/gui/measurementcontroller.h"
#include "measurement/core/sigrok/sigrokreadingsource.h"
#include "measurement/gui/mymess.h"
#include "measurement/gui/sigrokchoice.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSerialPortInfo>

namespace {

// The driver that needs no hardware; chosen when the dialog opens.
const char *const demoDriver = "demo";

} // namespace

bool sigrokInstrumentsOffered()
{
    return true;
}

// show() returns at once and the choice goes on in the event loop. No pointer is kept, because the
// dialog deletes itself on closing.
void openSigrokChoice(MeasurementController &measurement, MyMess *mess)
{
    auto *d = new SigrokChoiceDialog(measurement, mess);
    d->show();
}

SigrokChoiceDialog::SigrokChoiceDialog(MeasurementController &measurement, MyMess *controller)
    : MyFrame(measurement.shell()), mess(controller)
{
    setObjectName(QStringLiteral("sigrok_auswahl"));
    setWindowTitle(sigrokEntryCaption());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(440, 414);
    setModal(true);

    auto *l1 = new QLabel(QStringLiteral("Treiber:"), this);
    l1->setGeometry(20, 20, 90, 25);
    driverBox = new QComboBox(this);
    driverBox->setObjectName(QStringLiteral("cB_sigrokTreiber"));
    driverBox->setGeometry(115, 20, 305, 25);
    driverBox->setToolTip(QStringLiteral("Messgeräte, deren Daten libsigrok lesen kann"));
    l1->setBuddy(driverBox);

    auto *l2 = new QLabel(QStringLiteral("Anschluss:"), this);
    l2->setGeometry(20, 58, 90, 25);
    connectionBox = new QComboBox(this);
    connectionBox->setObjectName(QStringLiteral("cB_sigrokAnschluss"));
    connectionBox->setGeometry(115, 58, 305, 25);
    connectionBox->setEditable(true);
    l2->setBuddy(connectionBox);
    auto *connHint = new QLabel(QStringLiteral("Serielle Schnittstelle des Messgeräts; leer lassen, "
                                               "wenn der Treiber das Gerät am USB selbst findet."),
                                this);
    connHint->setWordWrap(true);
    QFont small = connHint->font();
    small.setPointSize(9);
    connHint->setFont(small);
    // Three lines of the small font at this width.
    connHint->setGeometry(115, 86, 305, 50);

    auto *search = new QPushButton(QStringLiteral("Geräte suchen"), this);
    search->setObjectName(QStringLiteral("pB_sigrokSuchen"));
    search->setGeometry(115, 142, 160, 28);
    // Buttons in a dialog are auto-default unless told otherwise. With that off here and on
    // "abbrechen", Return goes to "Öffnen" even if one of these two has the focus.
    search->setAutoDefault(false);

    auto *l3 = new QLabel(QStringLiteral("Gefundene Geräte:"), this);
    l3->setGeometry(20, 180, 200, 22);
    deviceList = new QListWidget(this);
    deviceList->setObjectName(QStringLiteral("lW_sigrokGeraete"));
    deviceList->setGeometry(20, 204, 400, 110);
    hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("l_sigrokHinweis"));
    hint->setGeometry(20, 318, 400, 36);
    hint->setWordWrap(true);

    auto *cancel = new QPushButton(QStringLiteral("abbrechen"), this);
    cancel->setGeometry(20, 366, 130, 28);
    cancel->setAutoDefault(false);
    auto *open = new QPushButton(QStringLiteral("Öffnen"), this);
    open->setObjectName(QStringLiteral("pB_sigrokOeffnen"));
    open->setGeometry(290, 366, 130, 28);
    open->setDefault(true);

    drivers = readingDrivers();
    for (const SigrokDriver &driver : qAsConst(drivers))
        driverBox->addItem(driver.longName, driver.name);
    const int demo = driverBox->findData(QString::fromLatin1(demoDriver));
    // findData() gives -1 when there is no demo driver; qMax then makes it 0, the first driver. In
    // an empty box nothing becomes current.
    driverBox->setCurrentIndex(qMax(0, demo));
    // Called by hand, because the box is connected to it only further down and the choice just
    // made would otherwise not fill the connection box.
    driverChosen();
    // Has to follow driverChosen(), which clears the hint.
    if (drivers.isEmpty())
        hint->setText(QStringLiteral("libsigrok meldet keine Treiber für Messgeräte."));

    connect(driverBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SigrokChoiceDialog::driverChosen);
    connect(search, &QPushButton::clicked, this, &SigrokChoiceDialog::searchDevices);
    connect(open, &QPushButton::clicked, this, &SigrokChoiceDialog::openDevice);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // "abbrechen", Escape and closing the window all cancel the set-up.
    connect(this, &QDialog::rejected, this, [this]() {
        if (mess && !opened)
            mess->abbruch_parameter();
    });
    centreOverMainWindow();
}

// Devices found earlier belong to the driver chosen before, so they go first. A serial driver then
// gets the ports of this computer to choose from; for another one the connection starts empty.
void SigrokChoiceDialog::driverChosen()
{
    found.clear();
    deviceList->clear();
    hint->clear();
    connectionBox->clear();
    const int i = driverBox->currentIndex();
    // With no drivers the current index is -1; the constructor gets here in that case too.
    if (i < 0 || i >= drivers.size())
        return;
    if (drivers.at(i).serial) {
        const auto ports = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo &info : ports)
            connectionBox->addItem(info.systemLocation());
        connectionBox->setToolTip(QStringLiteral("Serielle Schnittstelle, an der das Messgerät hängt"));
    } else {
        connectionBox->setToolTip(QStringLiteral("leer lassen: der Treiber sucht das Gerät selbst"));
    }
    // The box is editable, so its text is set in both cases: searchDevices() reads this text and
    // not the selected entry.
    connectionBox->setEditText(connectionBox->count() > 0 ? connectionBox->itemText(0) : QString());
}

void SigrokChoiceDialog::searchDevices()
{
    found.clear();
    deviceList->clear();
    hint->clear();
    const int i = driverBox->currentIndex();
    if (i < 0 || i >= drivers.size())
        return;
    const SigrokDriver &driver = drivers.at(i);
    const QString connection = connectionBox->currentText().trimmed();
    // An empty connection is passed on only for drivers that are not serial; a serial one is
    // stopped here with a hint.
    if (driver.serial && connection.isEmpty()) {
        hint->setText(QStringLiteral("Dieser Treiber braucht die serielle Schnittstelle des Messgeräts."));
        return;
    }
    QString error;
    // Override cursors are stacked, so each needs its own restore; a return put between the two
    // calls would leave the wait cursor standing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    found = findDevices(driver.name, connection, &error);
    QApplication::restoreOverrideCursor();
    for (const SigrokDevice &device : qAsConst(found))
        deviceList->addItem(device.description);
    if (!found.isEmpty()) {
        // With row 0 selected, openDevice() has a valid row without a click in the list.
        deviceList->setCurrentRow(0);
        hint->setText(found.size() == 1 ? QStringLiteral("1 Gerät gefunden")
                                        : QStringLiteral("%1 Geräte gefunden").arg(found.size()));
    } else {
        hint->setText(error.isEmpty()
                          ? QStringLiteral("Kein Gerät gefunden. Ist es angeschlossen und eingeschaltet, "
                                           "und stimmt der Anschluss?")
                          : error);
    }
}

// Without a list it searches first. If that finds something, the first device is opened in the
// same click, as the search has selected it.
void SigrokChoiceDialog::openDevice()
{
    if (found.isEmpty())
        searchDevices();
    const int row = deviceList->currentRow();
    if (found.isEmpty() || row < 0 || row >= found.size())
        return;   // the hint says why
    // The controller can be deleted while the dialog is open, and the QPointer is then null. There
    // is nothing to cancel in that case, so reject() only closes the dialog.
    if (!mess) {
        reject();
        return;
    }
    // Has to be set before close(): closing a visible dialog also emits rejected, and the handler
    // in the constructor would cancel the set-up that is just being completed.
    opened = true;
    MyMess *controller = mess;
    // Controller and device are copied out first, because close() sets off the deletion of the
    // dialog and its members are not to be used after it.
    const SigrokDevice device = found.at(row);
    close();
    controller->useSource(new SigrokReadingSource(device));
}

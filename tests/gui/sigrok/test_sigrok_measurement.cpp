// Measuring with an instrument of libsigrok as a user does: the demo
// driver is chosen in "weitere Messgeräte (sigrok)", opened, its readings
// run in tE_ADWwerte, a timed run logs them with the device's unit, and a
// device that ends its data in the middle of a run is handled like a
// pulled cable.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/core/controllerstate.h"
#include "measurement/core/sigrok/sigrokreadingsource.h"
#include "measurement/gui/largedisplay.h"
#include "measurement/gui/mykalibri.h"
#include "measurement/gui/mymess.h"
#include "plot/gui/mylabel.h"
#include "support/dialoghelper.h"
#include "support/workingdir.h"

#include <libsigrok/libsigrok.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>

#include <cmath>
#include <memory>

namespace {

QWidget *visibleTopLevel(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    return nullptr;
}

QPushButton *buttonIn(QWidget *parent, const QString &text)
{
    if (!parent)
        return nullptr;
    for (QPushButton *b : parent->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// "Messen", the libsigrok entry of "AD-Wandler-Auswahl" and "Ok": returns
// the device dialog, or nullptr.
QWidget *openSigrokDialog(MyWidget &mw)
{
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    mw.measurementController->messen();
    QWidget *choice = visibleTopLevel(QStringLiteral("AD-Wandler-Auswahl"));
    if (!choice)
        return nullptr;
    QRadioButton *entry = nullptr;
    for (QRadioButton *b : choice->findChildren<QRadioButton *>())
        if (b->text() == QStringLiteral("weitere Messgeräte (sigrok)"))
            entry = b;
    if (!entry)
        return nullptr;
    entry->setChecked(true);
    QTest::mouseClick(buttonIn(choice, QStringLiteral("Ok")), Qt::LeftButton);
    return visibleTopLevel(QStringLiteral("weitere Messgeräte (sigrok)"));
}

// Chooses the demo driver, searches, opens the device and waits for the
// first reading. Returns an empty text or what went wrong; `firstReadingMs`
// gets the time from "Öffnen" to the first line in tE_ADWwerte.
QString openDemoDevice(MyWidget &mw, qint64 *firstReadingMs = nullptr)
{
    QWidget *dialog = openSigrokDialog(mw);
    if (!dialog)
        return QStringLiteral("no device dialog");
    auto *drivers = dialog->findChild<QComboBox *>(QStringLiteral("cB_sigrokTreiber"));
    const int demo = drivers->findData(QStringLiteral("demo"));
    if (demo < 0)
        return QStringLiteral("the demo driver is not offered");
    drivers->setCurrentIndex(demo);
    QTest::mouseClick(buttonIn(dialog, QStringLiteral("Geräte suchen")), Qt::LeftButton);
    auto *devices = dialog->findChild<QListWidget *>(QStringLiteral("lW_sigrokGeraete"));
    if (devices->count() < 1 || devices->currentRow() != 0)
        return QStringLiteral("the search found no demo device");

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(buttonIn(dialog, QStringLiteral("Öffnen")), Qt::LeftButton);
    if (!mw.measurementController->mess || !mw.measurementController->mess->source || !mw.measurementController->mess->source->isActive())
        return QStringLiteral("the device was not opened");
    if (!QTest::qWaitFor([&] { return !mw.ui.tE_ADWwerte->toPlainText().isEmpty(); }, 5000))
        return QStringLiteral("no readings in tE_ADWwerte");
    if (firstReadingMs)
        *firstReadingMs = clock.elapsed();
    return QString();
}

// "Messparameter" with interval 1 s; the unit field keeps what it shows.
void takeIntervalOfOneSecond(MyWidget &mw)
{
    QTest::mouseClick(mw.ui.pB_messparam, Qt::LeftButton);
    QWidget *params = visibleTopLevel(QStringLiteral("Messparameter"));
    QVERIFY(params);
    params->findChild<QLineEdit *>(QStringLiteral("lE_messintervall"))->setText(QStringLiteral("1"));
    QTest::mouseClick(buttonIn(params, QStringLiteral("übernehmen")), Qt::LeftButton);
    QCOMPARE(mw.measurementController->mess->interval, 1);
}

} // namespace

class TestSigrokMeasurement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dialogOffersMeasuringDrivers();
    void demoDeviceIsMeasuredInATimedRun();
    void deviceEndingItsDataIsAPulledCable();
    void calibrationFollowsTheDeviceReadings();
    void cancellingTheDialogCancelsTheSetUp();

private:
    std::unique_ptr<ShippedWorkingDir> workDir;
};

void TestSigrokMeasurement::init()
{
    workDir = std::make_unique<ShippedWorkingDir>();
    QVERIFY(workDir->isValid());
}

void TestSigrokMeasurement::cleanup()
{
    workDir.reset();
}

void TestSigrokMeasurement::dialogOffersMeasuringDrivers()
{
    MyWidget mw(1280, 800);
    mw.show();
    QWidget *dialog = openSigrokDialog(mw);
    QVERIFY(dialog);
    auto *drivers = dialog->findChild<QComboBox *>(QStringLiteral("cB_sigrokTreiber"));
    QVERIFY(drivers);
    QStringList names;
    for (int i = 0; i < drivers->count(); ++i)
        names << drivers->itemData(i).toString();
    // Meters and the demo driver, with their long names, the demo chosen;
    // logic analysers and oscilloscopes deliver no single readings.
    QCOMPARE(drivers->currentData().toString(), QStringLiteral("demo"));
    QCOMPARE(drivers->currentText(), QStringLiteral("Demo driver and pattern generator"));
    QVERIFY(names.contains(QStringLiteral("uni-t-ut61e")));
    QVERIFY(names.contains(QStringLiteral("voltcraft-vc820-ser")));
    QVERIFY(!names.contains(QStringLiteral("fx2lafw")));
    QVERIFY(!names.contains(QStringLiteral("rigol-ds")));
    qInfo("drivers offered: %d", drivers->count());

    // A meter on a serial cable needs its port; the search says so.
    auto *connection = dialog->findChild<QComboBox *>(QStringLiteral("cB_sigrokAnschluss"));
    drivers->setCurrentIndex(drivers->findData(QStringLiteral("voltcraft-vc820-ser")));
    QVERIFY(connection->isEditable());
    connection->setEditText(QString());
    QTest::mouseClick(buttonIn(dialog, QStringLiteral("Geräte suchen")), Qt::LeftButton);
    auto *hint = dialog->findChild<QLabel *>(QStringLiteral("l_sigrokHinweis"));
    QVERIFY(hint->text().contains(QLatin1String("serielle Schnittstelle")));
    QCOMPARE(dialog->findChild<QListWidget *>(QStringLiteral("lW_sigrokGeraete"))->count(), 0);
    QTest::mouseClick(buttonIn(dialog, QStringLiteral("abbrechen")), Qt::LeftButton);
}

void TestSigrokMeasurement::demoDeviceIsMeasuredInATimedRun()
{
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    qint64 firstReadingMs = -1;
    const QString failure = openDemoDevice(mw, &firstReadingMs);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qInfo("first reading of the demo device %lld ms after opening", firstReadingMs);

    // The panel names the device; its unit is the measurement unit.
    QVERIFY(mw.ui.lE_Wandler->text().startsWith(QLatin1String("sigrok: ")));
    QVERIFY(!mw.ui.lE_sendEdit_usb->isVisible());
    QVERIFY(!mw.ui.cB_portBox->isVisible());
    QVERIFY(mw.ui.pB_messstart->isVisible());
    QCOMPARE(mw.measurementController->mess->state, ControllerState::PortOpen);
    QVERIFY2(mw.measurementController->mess->unit.endsWith(QLatin1Char('V')), qPrintable(mw.measurementController->mess->unit));
    const QString unit = mw.measurementController->mess->unit;
    QVERIFY(mw.ui.tE_param->toPlainText().contains(QStringLiteral("Messwerteinheit: ") + unit));
    // Readings keep running before the start.
    QTRY_VERIFY_WITH_TIMEOUT(mw.ui.tE_ADWwerte->toPlainText().split('\n', Qt::SkipEmptyParts).size() >= 3, 3000);

    takeIntervalOfOneSecond(mw);
    QCOMPARE(mw.measurementController->mess->unit, unit);
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QVERIFY(mw.measurementController->measurementRunning);
    QCOMPARE(mw.measurementController->mess->state, ControllerState::Running);
    QTest::mouseClick(mw.ui.pB_grossanzeige, Qt::LeftButton);
    QVERIFY(mw.measurementController->mess->largeDisplay);

    QTRY_VERIFY_WITH_TIMEOUT(mw.ui.listWidget->count() >= 3, 8000);
    QCOMPARE(mw.store.y.size(), mw.store.x.size());
    for (int i = 0; i < 3; ++i) {
        // One value a second from X = 0, give or take a busy machine.
        QVERIFY2(qAbs(mw.store.x.at(i) - i) < 0.5, qPrintable(QString::number(mw.store.x.at(i))));
        QVERIFY(std::isfinite(mw.store.y.at(i)));
        QVERIFY(mw.ui.listWidget->item(i)->text().startsWith(QStringLiteral("%1. ").arg(i + 1)));
    }
    QCOMPARE(mw.yUnitLabel->text(), unit);
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("sec"));
    QCOMPARE(mw.ui.lE_Yaktuell->text().toDouble(), mw.store.y.last());
    QCOMPARE(mw.measurementController->mess->largeDisplay->y->value(), mw.store.y.last());

    // Ending the run stops and frees the device's session.
    QPointer<ReadingSource> source = mw.measurementController->mess->source;
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QTest::keyClick(&mw, Qt::Key_Escape);
    QVERIFY(!mw.measurementController->measurementRunning);
    QVERIFY(!source || !source->isActive());
    QTRY_VERIFY(!source);
    QVERIFY(mw.store.x.size() >= 3);
    QCOMPARE(mw.store.curveEnds, QVector<int>{int(mw.store.x.size())});
}

void TestSigrokMeasurement::deviceEndingItsDataIsAPulledCable()
{
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    QElapsedTimer sinceOpening;
    sinceOpening.start();
    const QString failure = openDemoDevice(mw);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    takeIntervalOfOneSecond(mw);
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(mw.ui.listWidget->count() >= 2, 6000);

    // The device ends its data, as a meter does that is switched off or
    // whose USB cable is pulled: the demo device is given a time limit
    // that ends its data half a second from now.
    auto *source = qobject_cast<SigrokReadingSource *>(mw.measurementController->mess->source);
    QVERIFY(source);
    QCOMPARE(sr_config_set(source->device().instance, nullptr, SR_CONF_LIMIT_MSEC,
                           g_variant_new_uint64(quint64(sinceOpening.elapsed() + 500))),
             SR_OK);
    QTRY_COMPARE_WITH_TIMEOUT(mw.measurementController->mess->state, ControllerState::Failed, 5000);
    QVERIFY(!source->isActive());
    QVERIFY(mw.statusBar()->currentMessage().contains(QLatin1String("unterbrochen")));
    QVERIFY(mw.measurementController->measurementRunning);
    const int measured = mw.store.x.size();
    QCOMPARE(mw.store.y.size(), measured);
    QTest::qWait(1500);
    QCOMPARE(mw.store.x.size(), measured);
    QWidget *notice = DialogHelper::activeDialog();
    QVERIFY(notice);
    QCOMPARE(notice->windowTitle(), QStringLiteral("Verbindung unterbrochen"));
    QVERIFY(DialogHelper::messageText(notice).contains(QLatin1String("Messwerte bleiben erhalten")));
    QVERIFY(DialogHelper::pressButton(notice, QStringLiteral("OK")));

    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QVERIFY(QMetaObject::invokeMethod(mw.measurementController->mess->endButton, "click"));
    QVERIFY(!mw.measurementController->measurementRunning);
    QCOMPARE(mw.store.x.size(), measured);
}

void TestSigrokMeasurement::calibrationFollowsTheDeviceReadings()
{
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    const QString failure = openDemoDevice(mw);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(mw.measurementController->mess->calibButton && mw.measurementController->mess->calibButton->isVisible());
    QTest::mouseClick(mw.measurementController->mess->calibButton, Qt::LeftButton);
    QVERIFY(mw.measurementController->mess->calibPanel);
    // "Anzeige 1" follows the device as it follows a built-in instrument.
    QLineEdit *displayed = mw.measurementController->mess->calibPanel->anzeige1;
    QTRY_VERIFY_WITH_TIMEOUT(!displayed->text().isEmpty(), 3000);
    const QStringList shown = mw.ui.tE_ADWwerte->toPlainText().split('\n', Qt::SkipEmptyParts);
    QVERIFY2(shown.contains(displayed->text()), qPrintable(displayed->text()));
}

void TestSigrokMeasurement::cancellingTheDialogCancelsTheSetUp()
{
    MyWidget mw(1280, 800);
    mw.show();
    QWidget *dialog = openSigrokDialog(mw);
    QVERIFY(dialog);
    QVERIFY(mw.measurementController->mess);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!mw.measurementController->mess);
    QVERIFY(mw.ui.pB_messen->isVisible());
    QVERIFY(mw.ui.pB_beenden->isVisible());
    QVERIFY(!mw.ui.mess_group_frame->isVisible());
}

QTEST_MAIN(TestSigrokMeasurement)
#include "test_sigrok_measurement.moc"

/*
 * Starts the emulator as a child process and leads the main window through the set-up of a run
 * with one or two instruments. The set-up functions stop at the first step that fails and return
 * its description, so an empty text means success. Steps that open a modal box have their answer
 * scheduled beforehand, because the triggering call may not return until the box is closed.
 * Everything that arrives later, such as readings or a new controller, is awaited with waitFor,
 * which keeps the event loop running.
 */
#include "support/rundriver.h"

#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/mymess.h"
#include "support/dialoghelper.h"
#include "support/windowdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace RunDriver {

QString emulatorPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/lumetra-emulator");
}

ConstantInstrument::ConstantInstrument(const QString &instrument, const QString &value)
{
    // Blocks up to 5 s for the start and 5 s for the first output. If either fails, `m_device`
    // stays empty and isServing() returns false.
    m_process.start(emulatorPath(), {QStringLiteral("--instrument"), instrument, QStringLiteral("--curve"),
                                     QStringLiteral("constant"), QStringLiteral("--value"), value});
    // Its first line names the device it serves.
    if (m_process.waitForStarted(5000) && m_process.waitForReadyRead(5000))
        m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
}

ConstantInstrument::~ConstantInstrument()
{
    stop();
}

void ConstantInstrument::stop()
{
    // The destructor calls this too, so a second call after a test's own stop() has nothing to do.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // A process that ignores the polite request for 3 s is killed, so that it does not outlive the
    // test.
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0.
    while (!condition()) {
        if (t.elapsed() > timeoutMs)
            return false;
        // Processes events while waiting; a plain sleep would keep timers and serial data from
        // being handled, and the condition might never change.
        QTest::qWait(20);
    }
    return true;
}

QString setUpInstrument(MyWidget &mw, const QString &key, const QString &device, const QString &unit)
{
    QWidget *choice = WindowDriver::topLevel(QStringLiteral("AD-Wandler-Auswahl"));
    if (!choice)
        return QStringLiteral("no instrument choice");
    // The instrument is found by its property, not by its caption; radio buttons without the
    // property belong to other questions and are left alone.
    for (QRadioButton *b : choice->findChildren<QRadioButton *>())
        if (b->property("instrumentKey").isValid() && b->property("instrumentKey").toString() == key)
            b->setChecked(true);
    QTest::mouseClick(WindowDriver::button(choice, QStringLiteral("Ok")), Qt::LeftButton);
    if (!mw.measurementController->mess)
        return QStringLiteral("no controller");

    QTest::mouseClick(mw.ui.pB_messparam, Qt::LeftButton);
    QWidget *params = WindowDriver::topLevel(QStringLiteral("Messparameter"));
    if (!params)
        return QStringLiteral("no parameter window");
    params->findChild<QLineEdit *>(QStringLiteral("lE_messintervall"))->setText(QStringLiteral("1"));
    QLineEdit *unitEdit = params->findChild<QLineEdit *>(QStringLiteral("lE_messeinheit"));
    // Sends real key events, which make the field emit textEdited, unlike setText. The keys add to
    // text already there; the comparison below would show a unit that came out different.
    QTest::keyClicks(unitEdit, unit);
    QTest::mouseClick(WindowDriver::button(params, QStringLiteral("übernehmen")), Qt::LeftButton);
    // Read back from the controller, so an entry it did not take ends the set-up before a port is
    // opened.
    if (mw.measurementController->mess->unit != unit || mw.measurementController->mess->interval != 1)
        return QStringLiteral("parameters not taken");

    QTest::mouseClick(mw.ui.pB_zeigeUSB, Qt::LeftButton);
    mw.ui.cB_portBox->setEditText(device);
    QTest::mouseClick(mw.ui.pB_openttyusb, Qt::LeftButton);
    if (!mw.measurementController->mess->port || !mw.measurementController->mess->port->isOpen())
        return QStringLiteral("port not open: ") + device;
    // An open port does not prove that the instrument answers; only text in the readings field
    // does.
    if (!waitFor([&] { return !mw.ui.tE_ADWwerte->toPlainText().isEmpty(); }, 5000))
        return QStringLiteral("no readings in tE_ADWwerte");
    return QString();
}

QString setUpTwoChannels(MyWidget &mw, const Instrument &first, const Instrument &second)
{
    QWidget *choice = WindowDriver::topLevel(QStringLiteral("AD-Wandler-Auswahl"));
    if (!choice)
        return QStringLiteral("no instrument choice");
    // One pass checks two buttons: the instrument by its key and "ja" by its caption. Whether both
    // took effect shows in `twoChannelChosen` and `mess1` below.
    for (QRadioButton *b : choice->findChildren<QRadioButton *>())
        if (b->property("instrumentKey").toString() == first.key || b->text() == QLatin1String("ja"))
            b->setChecked(true);
    QTest::mouseClick(WindowDriver::button(choice, QStringLiteral("Ok")), Qt::LeftButton);
    // Kept to tell the second controller from the first once `mess` changes; a QPointer becomes
    // null if the object is deleted.
    QPointer<MyMess> mess1 = mw.measurementController->mess;
    if (!mw.measurementController->twoChannelChosen || !mess1)
        return QStringLiteral("no first controller of two channels");

    QTest::mouseClick(mw.ui.pB_zeigeUSB, Qt::LeftButton);
    mw.ui.cB_portBox->setEditText(first.device);
    // Opening the first port asks for a calibration ("nein"), names the
    // first instrument and opens the choice of the second.
    QString named;
    const QString secondKey = second.key;
    // `inspect` runs before its button is pressed, so each answer schedules the next one while its
    // own box is still open. The new timer cannot tick until the press has been made, and so meets
    // the following box and not the current one.
    DialogHelper::answerNextModal(QStringLiteral("nein"), [&named, secondKey](QWidget *) {
        DialogHelper::answerNextModal(QStringLiteral("OK"), [&named, secondKey](QWidget *d) {
            named = DialogHelper::messageText(d);
            // The choice of the second instrument is expected only after "OK" has closed the
            // message, hence the delay. If it is not there by then, nothing is pressed and the
            // wait for the second controller below reports the failure.
            QTimer::singleShot(50, [secondKey] {
                QWidget *choice = WindowDriver::topLevel(QStringLiteral("AD-Wandler-Auswahl"));
                if (!choice)
                    return;
                for (QRadioButton *b : choice->findChildren<QRadioButton *>())
                    if (b->property("instrumentKey").toString() == secondKey)
                        b->setChecked(true);
                WindowDriver::button(choice, QStringLiteral("Ok"))->click();
            });
        });
    });
    // Comes after the scheduling above, since this click brings up the boxes to be answered.
    QTest::mouseClick(mw.ui.pB_openttyusb, Qt::LeftButton);
    // The second instrument has been accepted when `mess` points to another object than `mess1`.
    if (!waitFor([&] { return mw.measurementController->mess && mw.measurementController->mess != mess1; }, 5000))
        return QStringLiteral("no second controller");
    if (!named.contains(QStringLiteral("wurde als erstes Gerät bestimmt")))
        return QStringLiteral("the first instrument was not named: ") + named;
    QPointer<MyMess> mess2 = mw.measurementController->mess;

    // Both parameter windows open; the units are given to the controllers.
    QTest::mouseClick(mw.ui.pB_messparam, Qt::LeftButton);
    // Set directly on the controllers: both windows have the same title, so a search by title
    // could not tell which belongs to which channel.
    mess1->unit = first.unit;
    mess2->unit = second.unit;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowTitle() == QLatin1String("Messparameter"))
            w->close();

    // The same port box now serves the second controller, so the result is checked on `mess2`.
    QTest::mouseClick(mw.ui.pB_zeigeUSB, Qt::LeftButton);
    mw.ui.cB_portBox->setEditText(second.device);
    QTest::mouseClick(mw.ui.pB_openttyusb, Qt::LeftButton);
    if (!mess2->port || !mess2->port->isOpen())
        return QStringLiteral("second port not open: ") + second.device;
    if (!waitFor([&] { return !mw.ui.tE_ADWwerte->toPlainText().isEmpty(); }, 5000))
        return QStringLiteral("no readings in tE_ADWwerte");
    return QString();
}

QString endTwoChannelRunWithEscape(QWidget *w)
{
    QString closing;
    // The answer to the second box is scheduled from within the first, so each timer deals with
    // one box. Both must be arranged before the key press, which may block in the first box.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&closing](QWidget *d) {
        closing = DialogHelper::messageText(d);
        DialogHelper::answerNextModal(QStringLiteral("OK"));
    });
    QTest::keyClick(w, Qt::Key_Escape);
    // The result is not needed: after a timeout `closing` is still empty, which is what the caller
    // gets.
    waitFor([&closing] { return !closing.isEmpty(); }, 5000);
    return closing;
}

QString prepareRun(MyWidget &mw, const QString &key, const QString &device, const QString &unit)
{
    // Scheduled first, because messen() asks its question in a modal box and would otherwise wait
    // for an answer.
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    mw.measurementController->messen();
    return setUpInstrument(mw, key, device, unit);
}

} // namespace RunDriver

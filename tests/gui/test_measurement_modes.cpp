// Measuring with a burette, as a user does it with the instrument emulator
// on a pseudo-terminal: the mode choice, a key-press run whose values come
// with the Return key (also pressed in the large display), and a run with a
// constant-flow burette after its 100 ml time, whose refused inputs start
// nothing.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/core/runjournal.h"
#include "measurement/core/twochannel.h"
#include "measurement/gui/largedisplay.h"
#include "measurement/gui/mymess.h"
#include "plot/gui/mylabel.h"
#include "support/dialoghelper.h"
#include "support/rundriver.h"
#include "support/windowdriver.h"
#include "support/workingdir.h"

#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <memory>

using WindowDriver::button;
using WindowDriver::topLevel;

namespace {

// "Messen": the mode choice window.
QWidget *openModeChoice(MyWidget &mw)
{
    QTest::mouseClick(mw.ui.pB_messen, Qt::LeftButton);
    return topLevel(QStringLiteral("Messung mit/ohne Bürette"));
}

// "Messen", then `modeButton` in the mode choice: the window titled `title` that follows.
QWidget *chooseMode(MyWidget &mw, const QString &modeButton, const QString &title)
{
    QWidget *modes = openModeChoice(mw);
    if (!modes)
        return nullptr;
    QTest::mouseClick(button(modes, modeButton), Qt::LeftButton);
    return topLevel(title);
}

// No measuring mode is left behind and the set-up of a measurement has not begun.
bool nothingStarted(const MyWidget &mw)
{
    return !mw.measurementController->mode.keyPress && !mw.measurementController->mode.constantFlowBurette && !mw.measurementController->mess
        && !topLevel(QStringLiteral("AD-Wandler-Auswahl"));
}

QRadioButton *radio(QWidget *dialog, const QString &text)
{
    for (QRadioButton *r : dialog->findChildren<QRadioButton *>())
        if (r->text() == text)
            return r;
    return nullptr;
}

QStringList listEntries(const MyWidget &mw)
{
    QStringList entries;
    for (int i = 0; i < mw.ui.listWidget->count(); ++i)
        entries << mw.ui.listWidget->item(i)->text();
    return entries;
}

void pressReturn(QWidget *w, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(w, Qt::Key_Return, modifiers);
}

// Ends the run with Escape in `w`; the end's message and the information
// question that follows are answered.
void endRunWithEscape(QWidget *w)
{
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QTest::keyClick(w, Qt::Key_Escape);
    if (QWidget *question = topLevel(QStringLiteral("Speicherung der Messreihe")))
        question->close();
}

} // namespace

class TestMeasurementModes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyPressRunLogsOnReturn();
    void cancelledModeWindowStartsNothing_data();
    void cancelledModeWindowStartsNothing();
    void refusedHundredMlTimeStartsNothing_data();
    void refusedHundredMlTimeStartsNothing();
    void constantFlowBuretteRunInMl();
    void twoChannelKeyPressRun();

private:
    std::unique_ptr<ShippedWorkingDir> workDir;
};

void TestMeasurementModes::initTestCase()
{
    QVERIFY2(QFile::exists(RunDriver::emulatorPath()), "the emulator (tools/lumetra-emulator) must be built");
}

void TestMeasurementModes::init()
{
    workDir = std::make_unique<ShippedWorkingDir>();
    QVERIFY(workDir->isValid());
}

void TestMeasurementModes::cleanup()
{
    WindowDriver::closeTopLevels();
    workDir.reset();
}

void TestMeasurementModes::keyPressRunLogsOnReturn()
{
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("3.25"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    const QString device = emulator.device();
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));

    // "gewöhnliche Bürette" checks its radio button and asks for the volume step.
    QWidget *modes = openModeChoice(mw);
    QVERIFY(modes);
    for (QRadioButton *r : modes->findChildren<QRadioButton *>())
        QVERIFY(!r->isChecked() && r->isEnabled());
    QTest::mouseClick(button(modes, QStringLiteral("gewöhnliche Bürette")), Qt::LeftButton);
    QVERIFY(mw.measurementController->mode.keyPress);
    QWidget *stepWindow = topLevel(QStringLiteral("Return-Tastenmessung"));
    QVERIFY(stepWindow);
    QVERIFY(!topLevel(QStringLiteral("Messung mit/ohne Bürette")));
    QCOMPARE(stepWindow->size(), QSize(300, 135));
    auto *step = stepWindow->findChild<QDoubleSpinBox *>();
    QVERIFY(step);
    QCOMPARE(step->value(), 1.0);
    QCOMPARE(step->minimum(), 0.5);
    QCOMPARE(step->maximum(), 4.0);
    QCOMPARE(step->singleStep(), 0.5);
    QCOMPARE(step->decimals(), 1);
    QTest::keyClick(step, Qt::Key_Down);
    QCOMPARE(step->value(), 0.5);
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    QTest::mouseClick(button(stepWindow, QStringLiteral("ok")), Qt::LeftButton);
    QCOMPARE(mw.measurementController->mode.volumeStepMl, 0.5);
    const QString failure = RunDriver::setUpInstrument(mw, QStringLiteral("vcme42"), device, QStringLiteral("pH"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(!mw.ui.pB_secml->isVisible());

    // Return before the start does nothing.
    pressReturn(&mw);
    QVERIFY(mw.store.x.isEmpty());
    QCOMPARE(mw.ui.listWidget->count(), 0);

    // The start logs the pair X = 0 with the current reading.
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QVERIFY(mw.measurementController->measurementRunning);
    QCOMPARE(mw.store.x, QVector<double>{0});
    QCOMPARE(mw.store.y, QVector<double>{3.25});
    QCOMPARE(listEntries(mw), QStringList{QStringLiteral("1. 0/3.25")});
    QCOMPARE(mw.ui.lE_Xaktuell->text(), QStringLiteral("0"));
    QCOMPARE(mw.ui.lE_Yaktuell->text(), QStringLiteral("3.25"));

    // The keypad's Enter never logs, nor does Return with the keypad modifier.
    QTest::keyClick(&mw, Qt::Key_Enter, Qt::KeypadModifier);
    pressReturn(&mw, Qt::KeypadModifier);
    QCOMPARE(mw.store.x.size(), 1);

    // Until the meter has sent a number since the start, a Return is
    // refused: nothing is logged and the volume is not counted.
    QVERIFY(!mw.measurementController->mess->readingAvailable);
    pressReturn(&mw);
    QCOMPARE(mw.store.x.size(), 1);
    QVERIFY(mw.statusBar()->currentMessage().startsWith(QStringLiteral("Kein aktueller Messwert")));

    QTRY_VERIFY_WITH_TIMEOUT(mw.measurementController->mess->readingAvailable, 5000);
    for (int press = 0; press < 3; ++press)
        pressReturn(&mw);
    QCOMPARE(mw.store.x, (QVector<double>{0, 0.5, 1.0, 1.5}));
    QCOMPARE(mw.store.y, QVector<double>(4, 3.25));
    QCOMPARE(listEntries(mw), (QStringList{"1. 0/3.25", "2. 0.5/3.25", "3. 1/3.25", "4. 1.5/3.25"}));
    QCOMPARE(mw.ui.lE_Xaktuell->text(), QStringLiteral("1.5"));
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));
    QCOMPARE(mw.store.curveRanges.value(1), 4);
    QCOMPARE(readJournal(mw.measurementController->run.journal.path()).valueCount(), 4);
    // The ticks go on asking the instrument but log nothing.
    QTest::qWait(2200);
    QCOMPARE(mw.store.x.size(), 4);

    // In the large display Return logs and Escape ends the run as well.
    QTest::mouseClick(mw.ui.pB_grossanzeige, Qt::LeftButton);
    MyFrame *display = mw.measurementController->mess->largeDisplay->window;
    QVERIFY(display && display->isVisible());
    pressReturn(display);
    QCOMPARE(listEntries(mw).last(), QStringLiteral("5. 2/3.25"));
    QCOMPARE(mw.measurementController->mess->largeDisplay->x->value(), 2.0);
    endRunWithEscape(display);
    QVERIFY(!mw.measurementController->measurementRunning);
    QVERIFY(!mw.measurementController->mode.keyPress);
    QCOMPARE(mw.store.x, (QVector<double>{0, 0.5, 1.0, 1.5, 2.0}));
    QCOMPARE(mw.store.curveEnds, QVector<int>{5});
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));

    // Return after the end does nothing.
    pressReturn(&mw);
    QCOMPARE(mw.store.x.size(), 5);
    emulator.stop();
}

void TestMeasurementModes::cancelledModeWindowStartsNothing_data()
{
    QTest::addColumn<QString>("modeButton");
    QTest::addColumn<QString>("window");
    QTest::newRow("volume step") << QStringLiteral("gewöhnliche Bürette") << QStringLiteral("Return-Tastenmessung");
    QTest::newRow("100 ml time") << QStringLiteral("Gleichlaufbürette") << QStringLiteral("Gleichlaufbürette: Maßlösung");
}

void TestMeasurementModes::cancelledModeWindowStartsNothing()
{
    QFETCH(QString, modeButton);
    QFETCH(QString, window);
    MyWidget mw(1280, 800);
    mw.show();
    QPointer<QWidget> opened = chooseMode(mw, modeButton, window);
    QVERIFY(opened);
    QTest::mouseClick(button(opened, QStringLiteral("abbrechen")), Qt::LeftButton);
    QTRY_VERIFY(!opened);
    QVERIFY(nothingStarted(mw));
}

void TestMeasurementModes::refusedHundredMlTimeStartsNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shortened");
    QTest::newRow(",5") << QStringLiteral(",5") << QString();
    QTest::newRow(".5") << QStringLiteral(".5") << QString();
    QTest::newRow("preset text") << QString() << QStringLiteral("Zeit in sec");
}

void TestMeasurementModes::refusedHundredMlTimeStartsNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, shortened);
    MyWidget mw(1280, 800);
    mw.show();
    QWidget *window = chooseMode(mw, QStringLiteral("Gleichlaufbürette"), QStringLiteral("Gleichlaufbürette: Maßlösung"));
    QVERIFY(window);
    QVERIFY(!topLevel(QStringLiteral("Messung mit/ohne Bürette")));
    auto *edit = window->findChild<QLineEdit *>();
    QCOMPARE(edit->text(), QStringLiteral("Zeit in sec"));
    QCOMPARE(edit->selectedText(), QStringLiteral("Zeit in sec"));
    if (!typed.isEmpty())
        QTest::keyClicks(edit, typed);

    QString refusal;
    QPointer<QWidget> watched = window;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        refusal = d->windowTitle() + QLatin1Char('|') + DialogHelper::messageText(d);
    });
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(refusal, QStringLiteral("Zeit für 100 ml Maßlösung|<b>Eingabe nicht korrekt.\nVorgang wiederholen!</b>"));
    QCOMPARE(edit->text(), shortened);
    QTRY_VERIFY(!watched);
    QVERIFY(mw.ui.tE_param->toPlainText().isEmpty());
    // The measurement does not start: no box before the instrument choice, no choice.
    QVERIFY(nothingStarted(mw));
}

void TestMeasurementModes::constantFlowBuretteRunInMl()
{
    RunDriver::ConstantInstrument emulator(QStringLiteral("vcme42"), QStringLiteral("7.5"));
    QVERIFY2(emulator.isServing(), "the emulator serves no device");
    const QString device = emulator.device();
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));

    // Both "ohne Vol.-Erfassung" and "nein ohne Returntaste" checked: "ok"
    // chooses the constant-flow burette.
    QWidget *modes = openModeChoice(mw);
    QVERIFY(modes);
    QTest::mouseClick(radio(modes, QStringLiteral("ohne Vol.-Erfassung")), Qt::LeftButton);
    QTest::mouseClick(radio(modes, QStringLiteral("nein ohne Returntaste")), Qt::LeftButton);
    QVERIFY(radio(modes, QStringLiteral("ohne Vol.-Erfassung"))->isChecked());
    QVERIFY(radio(modes, QStringLiteral("nein ohne Returntaste"))->isChecked());
    QTest::mouseClick(button(modes, QStringLiteral("ok")), Qt::LeftButton);
    QWidget *window = topLevel(QStringLiteral("Gleichlaufbürette: Maßlösung"));
    QVERIFY(window);
    QCOMPARE(window->size(), QSize(400, 130));

    // 100 ml in 200 s, typed as "200,7": whole seconds count.
    auto *edit = window->findChild<QLineEdit *>();
    QTest::keyClicks(edit, QStringLiteral("200,7"));
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    QTest::mouseClick(button(window, QStringLiteral("übernehmen")), Qt::LeftButton);
    QVERIFY(mw.measurementController->mode.constantFlowBurette);
    QCOMPARE(mw.measurementController->mode.seconds100ml, 200);
    QVERIFY(!mw.measurementController->mode.keyPress);
    const QString failure = RunDriver::setUpInstrument(mw, QStringLiteral("vcme42"), device, QStringLiteral("pH"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(!mw.ui.pB_secml->isVisible());
    QVERIFY(mw.ui.tE_param->toPlainText().contains(QLatin1String("100ml-Zeit: 200 [sec]")));

    // Each second of the run is half a millilitre.
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(mw.store.y.size() >= 3, 10000);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(qAbs(mw.store.x.at(i) - 0.5 * i) < 0.2, qPrintable(QString::number(mw.store.x.at(i))));
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));
    // Return logs nothing in a timed run.
    const int logged = mw.store.y.size();
    pressReturn(&mw);
    QCOMPARE(mw.store.y.size(), logged);
    endRunWithEscape(&mw);
    QVERIFY(!mw.measurementController->measurementRunning);
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));
    emulator.stop();
}

void TestMeasurementModes::twoChannelKeyPressRun()
{
    RunDriver::ConstantInstrument first(QStringLiteral("vcme42"), QStringLiteral("7.25"));
    RunDriver::ConstantInstrument second(QStringLiteral("vcm3850d"), QStringLiteral("350"));
    QVERIFY2(first.isServing() && second.isServing(), "the emulator serves no device");
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));

    // An ordinary burette with 1 ml a key press, then two instruments.
    QWidget *stepWindow = chooseMode(mw, QStringLiteral("gewöhnliche Bürette"), QStringLiteral("Return-Tastenmessung"));
    QVERIFY(stepWindow);
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    QTest::mouseClick(button(stepWindow, QStringLiteral("ok")), Qt::LeftButton);
    const QString failure = RunDriver::setUpTwoChannels(
        mw, {QStringLiteral("vcme42"), first.device(), QStringLiteral("pH")},
        {QStringLiteral("vcm3850d"), second.device(), QStringLiteral("mV")});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The key-press mode has become the two-channel one.
    QVERIFY(mw.measurementController->mode.twoChannelKeyPress());
    QVERIFY(!mw.measurementController->mode.keyPress);

    // The ticks log nothing; each Return logs both instruments at the new volume.
    QTest::mouseClick(mw.ui.pB_messstart, Qt::LeftButton);
    QVERIFY(mw.measurementController->measurementRunning);
    QTest::qWait(1500);
    QVERIFY(mw.store.x.isEmpty());
    pressReturn(&mw);
    pressReturn(&mw);
    const ChannelLists &ch = mw.measurementController->run.channels;
    QCOMPARE(ch.x1, (QVector<double>{1, 2}));
    QCOMPARE(ch.y1, (QVector<double>{7.25, 7.25}));
    QCOMPARE(ch.x2, (QVector<double>{1, 2}));
    QCOMPARE(ch.y2, (QVector<double>{350, 350}));
    QCOMPARE(mw.store.x, (QVector<double>{1, 1, 2, 2}));
    QCOMPARE(mw.ui.lE_Xaktuell->text(), QStringLiteral("2"));
    QCOMPARE(mw.ui.lE_Yaktuell->text(), QStringLiteral("7.25"));
    QVERIFY(mw.measurementController->channel2Y);
    QCOMPARE(mw.measurementController->channel2Y->text(), QStringLiteral("350"));
    QCOMPARE(mw.xUnitLabel->text(), QStringLiteral("ml"));
    QTest::qWait(1200);
    QCOMPARE(mw.store.x.size(), 4);

    // Escape ends both; the two channel files come back as two curves in ml.
    QCOMPARE(RunDriver::endTwoChannelRunWithEscape(&mw),
             QStringLiteral("<b>Ende der 2-Kanalmessung und Anzeige der Messdaten!</b>"));
    QVERIFY(!mw.measurementController->measurementRunning);
    QCOMPARE(mw.store.curveCount, 2);
    QCOMPARE(mw.store.xUnits.value(0), QStringLiteral("ml"));
    QCOMPARE(mw.store.y, (QVector<double>{7.25, 7.25, 350, 350}));
}

QTEST_MAIN(TestMeasurementModes)
#include "test_measurement_modes.moc"

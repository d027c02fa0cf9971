// The instrument choice dialog, the set-up of the measurement panel for a
// loaded profile, and the own-parameter dialog that saves and reloads
// "gespeicherte Wandlerdaten".
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "measurement/gui/measurementcontroller.h"
#include "measurement/gui/instrumentchoicedialog.h"
#include "measurement/gui/mymess.h"
#include "measurement/gui/sigrokchoice.h"
#include "support/dialoghelper.h"
#include "support/workingdir.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <QTextEdit>

// The two types are used as columns of the test data, and addColumn() and QFETCH need them known
// to the meta type system.
Q_DECLARE_METATYPE(QSerialPort::StopBits)
Q_DECLARE_METATYPE(QSerialPort::Parity)

namespace {

// Recognises the dialog by a part of its object name among all top-level windows, so it works
// without a pointer from the controller. Hidden frames are passed over; nullptr means that no
// choice is open.
MyFrame *visibleChoiceDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<MyFrame *>(w))
            if (f->isVisible() && f->objectName().contains(QLatin1String("mywandler")))
                return f;
    return nullptr;
}

// The caption must match exactly, including upper and lower case: the mode choice has "ok", the
// instrument choice "Ok". The first match is taken, and nullptr is returned if there is none.
QPushButton *buttonByText(QWidget *parent, const QString &text)
{
    for (QPushButton *b : parent->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The dialog also holds the radio buttons "ja" and "nein" of the two-channel option. The property
// instrumentKey is set on the instrument entries, and property() gives an invalid value where it
// is missing, which keeps the two groups apart.
QList<QRadioButton *> instrumentButtons(MyFrame *d)
{
    QList<QRadioButton *> list;
    for (QRadioButton *b : d->findChildren<QRadioButton *>())
        if (b->property("instrumentKey").isValid())
            list << b;
    return list;
}

// Checks the entry with `caption` and clicks "Ok".
void chooseInstrument(MyFrame *d, const QString &caption)
{
    // A caption that matches no entry changes nothing, and "Ok" would then confirm the entry
    // checked before. The caption has to be spelled exactly as in the dialog.
    for (QRadioButton *b : instrumentButtons(d))
        if (b->text() == caption)
            b->setChecked(true);
    QTest::mouseClick(buttonByText(d, QStringLiteral("Ok")), Qt::LeftButton);
}

// Shows the window and chooses "eigene Eingaben"; the notice that no
// profile exists is confirmed. True if the own-parameter dialog is open.
bool openOwnParameterDialog(MyWidget &mw)
{
    mw.show();
    if (!QTest::qWaitForWindowExposed(&mw))
        return false;
    // The answer is arranged beforehand, because the notice appears during the click on "Ok" and
    // that click does not return until the notice is closed.
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    chooseInstrument(openInstrumentChoice(*mw.measurementController), QStringLiteral("eigene Eingaben"));
    // The order matters: mess is null when no measurement was prepared, and adwDialog may be read
    // only after that check.
    return mw.measurementController->mess && mw.measurementController->mess->adwDialog;
}

} // namespace

// Each test starts in a fresh working folder made by init() and builds its own main window, so a
// parameter file saved by one test is not there for the next.
class TestInstrumentDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void choiceDialogFromMessen();
    void messenButtonOpensModeChoice();
    void messenRefusedWithCurves_data();
    void messenRefusedWithCurves();
    void loadedProfileSetsUpThePanel_data();
    void loadedProfileSetsUpThePanel();
    void twoChannelOption();
    void ownParametersSavedAndReloaded();
    void ownParameterCancelRestoresTheWindow();
    void dashSendCharacterHidesTheField();

private:
    // Held by pointer because the folder has to be made anew and removed around each test, while
    // the test object lives through all of them.
    std::unique_ptr<ShippedWorkingDir> workDir;
};

void TestInstrumentDialogs::init()
{
    // Runs before each test function and each data row. The relative paths below, such as
    // datfiles/myadw.dat, lead into this folder.
    workDir = std::make_unique<ShippedWorkingDir>();
    QVERIFY(workDir->isValid());
}

void TestInstrumentDialogs::cleanup()
{
    // A test may end, or fail, with the choice still open. It is deleted here so that
    // visibleChoiceDialog() in the next test cannot find the old one, and before the folder is
    // taken away.
    if (MyFrame *d = visibleChoiceDialog())
        delete d;
    workDir.reset();
}

void TestInstrumentDialogs::messenButtonOpensModeChoice()
{
    // "Messen" in the window: the mode choice, then "ohne Volumenerfassung"
    // leads through the notice to the instrument choice.
    MyWidget mw(1280, 800);
    mw.show();
    QTest::mouseClick(mw.ui.pB_messen, Qt::LeftButton);
    // The mode choice is found by a part of its object name, as there is no pointer to it at hand.
    // If it did not open, modes stays null and the check below stops the test.
    MyFrame *modes = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<MyFrame *>(w); f && f->isVisible() && f->objectName().contains(QLatin1String("tastenmessung")))
            modes = f;
    QVERIFY(modes);
    QCOMPARE(modes->windowTitle(), QStringLiteral("Messung mit/ohne Bürette"));
    QCOMPARE(modes->size(), QSize(460, 300));
    // No mode is preselected, which is the condition for the click on "ok" that follows.
    for (QRadioButton *r : modes->findChildren<QRadioButton *>())
        QVERIFY(!r->isChecked());

    // "ok" with nothing checked does nothing.
    QTest::mouseClick(buttonByText(modes, QStringLiteral("ok")), Qt::LeftButton);
    QVERIFY(modes->isVisible());

    QString title;
    // Has to be set up before the click, since the notice blocks it. The function passed in sees
    // the notice before it is answered and can record its title.
    DialogHelper::answerNextModal(QStringLiteral("weiter"), [&](QWidget *d) { title = d->windowTitle(); });
    // "ohne Volumenerfassung" is a push button of its own and goes on at once, without a radio
    // button and without "ok".
    QTest::mouseClick(buttonByText(modes, QStringLiteral("ohne Volumenerfassung")), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Messung mit AD-Wandler"));
    QVERIFY(visibleChoiceDialog());
    // The controller's mode must be set as soon as the instrument choice is open: the value 100,
    // with neither the burette nor the key press switched on.
    QCOMPARE(mw.measurementController->mode.seconds100ml, 100);
    QVERIFY(!mw.measurementController->mode.constantFlowBurette);
    QVERIFY(!mw.measurementController->mode.keyPress);
}

// Calls the controller's messen() directly and so passes over the mode choice, which
// messenButtonOpensModeChoice() covers.
void TestInstrumentDialogs::choiceDialogFromMessen()
{
    MyWidget mw(1280, 800);
    mw.show();
    QString title, text;
    DialogHelper::answerNextModal(QStringLiteral("weiter"), [&](QWidget *d) {
        title = d->windowTitle();
        text = DialogHelper::messageText(d);
    });
    mw.measurementController->messen();
    QCOMPARE(title, QStringLiteral("Messung mit AD-Wandler"));
    // Just the beginning is compared, so the rest of the notice can be reworded without touching
    // this test.
    QVERIFY(text.startsWith(QStringLiteral("<b>Im Folgenden ist die Option 2-Kanalmessung")));

    MyFrame *d = visibleChoiceDialog();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("AD-Wandler-Auswahl"));
    // A build with libsigrok offers its instruments in one more row.
    const int height = sigrokInstrumentsOffered() ? 458 : 430;
    QCOMPARE(d->size(), QSize(295, height));
    // Centred in the main window and then moved up by 10. With a window of 1280 by 800 the offset
    // is 492 to the right, as 985 / 2 is rounded down, and 175 down for the height 430 or 161 for
    // 458.
    QCOMPARE(d->pos(), mw.pos() + QPoint((mw.width() - 295) / 2, (mw.height() - height) / 2 - 10));
    QVERIFY(d->isModal());

    QStringList captions;
    for (QRadioButton *b : instrumentButtons(d))
        captions << b->text();
    // The order counts, not just the captions: the buttons are listed in the order in which they
    // were added to the dialog. The entry for sigrok comes last and exists in builds that offer
    // it.
    QStringList expected({"Varnek ADW-16", "Voltcraft M3850D", "Voltcraft M-3610D",
                          "Voltcraft ME-42", "Voltcraft VC-820", "UNI-T UT70B",
                          "Mastech MS8250D", "eigene Eingaben", "gespeicherte Wandlerdaten"});
    if (sigrokInstrumentsOffered())
        expected << QStringLiteral("weitere Messgeräte (sigrok)");
    QCOMPARE(captions, expected);
    // The first entry is checked from the start, so "Ok" without any choice takes the first
    // instrument.
    QVERIFY(instrumentButtons(d).first()->isChecked());

    auto *box = d->findChild<QGroupBox *>();
    QVERIFY(box);
    QCOMPARE(box->title(), QStringLiteral("2-Kanalmessung:"));
    QCOMPARE(box->toolTip(), QStringLiteral("Aktivierung einer 2-Kanalmessung"));
    QVERIFY(box->isEnabled());
    const auto channelButtons = box->findChildren<QRadioButton *>();
    QCOMPARE(channelButtons.size(), 2);
    QCOMPARE(channelButtons.at(0)->text(), QStringLiteral("ja"));
    QCOMPARE(channelButtons.at(1)->text(), QStringLiteral("nein"));
    // The order in the list is the order of creation and says nothing about the screen, so the
    // position is compared too: "ja" stands above "nein".
    QVERIFY(channelButtons.at(0)->y() < channelButtons.at(1)->y());
    QVERIFY(channelButtons.at(1)->isChecked());

    QPushButton *cancel = buttonByText(d, QStringLiteral("abbrechen"));
    QPushButton *ok = buttonByText(d, QStringLiteral("Ok"));
    QVERIFY(cancel && ok);
    QCOMPARE(cancel->size(), QSize(100, 25));
    QCOMPARE(ok->size(), QSize(100, 25));
    QVERIFY(cancel->x() < ok->x());

    // "abbrechen" prepares nothing.
    QPointer<MyFrame> guard(d);
    // The dialog may be deleted by this click, so from here on the test uses the guard and no
    // longer d, cancel or ok.
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Waits with the event loop running, since the deletion may come only after the click has
    // returned.
    QTRY_VERIFY(guard.isNull());
    // Without a prepared measurement the panel stays hidden and the normal buttons stay in place.
    QVERIFY(!mw.measurementController->mess);
    QVERIFY(!mw.ui.mess_group_frame->isVisible());
    QVERIFY(mw.ui.pB_beenden->isVisible());
}

// The wording depends on the number of curves, singular for one and plural for two. The literals
// are turned into QString from UTF-8 by QTest, so the umlauts survive.
void TestInstrumentDialogs::messenRefusedWithCurves_data()
{
    QTest::addColumn<int>("curves");
    QTest::addColumn<QString>("text");
    QTest::newRow("one curve") << 1
        << "Eine Messung ist erst möglich, wenn\ndie aktuelle Messkurve gelöscht wird!";
    QTest::newRow("two curves") << 2
        << "Eine Messung ist erst möglich, wenn\nalle Messkurven gelöscht werden!";
}

void TestInstrumentDialogs::messenRefusedWithCurves()
{
    QFETCH(int, curves);
    QFETCH(QString, text);
    MyWidget mw(1280, 800);
    mw.show();
    // Gives each curve a single point. curveEnds holds the index after a curve's last point, so
    // two curves have the points 0 and 1 and the ends 1 and 2. The number of points therefore
    // equals the number of curves, which the last check uses.
    for (int i = 0; i < curves; ++i) {
        mw.store.appendValue(i, i);
        mw.store.curveEnds.append(i + 1);
    }
    QString title, shown;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        shown = DialogHelper::messageText(d);
    });
    mw.measurementController->messen();
    QCOMPARE(title, QStringLiteral("Messung nicht möglich!"));
    QCOMPARE(shown, text);
    // The refusal must be the end of it, with no instrument choice opened behind the notice.
    QVERIFY(!visibleChoiceDialog());
    QCOMPARE(mw.store.x.size(), curves);   // nothing was cleared
}

// The summary lists name, baud rate, parity, data bits, stop bits, send character and the two
// signals. The rows differ in what they exercise: ME-42 has two stop bits and a low rate, UT70B
// odd parity. Where the send character is "-", sendFieldShown is false; where it is "D", it is
// true.
void TestInstrumentDialogs::loadedProfileSetsUpThePanel_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<bool>("sendFieldShown");
    QTest::addColumn<int>("baud");
    QTest::addColumn<QSerialPort::Parity>("parity");
    QTest::addColumn<QSerialPort::StopBits>("stopBits");
    QTest::newRow("ADW-16") << "Varnek ADW-16"
        << "Varnek ADW-16, 9600, keine, 8, 1, D, Dtr: true, Rts: false" << true << 9600
        << QSerialPort::NoParity << QSerialPort::OneStop;
    QTest::newRow("ME-42") << "Voltcraft ME-42"
        << "Voltcraft ME-42, 600, keine, 7, 2, D, Dtr: true, Rts: false" << true << 600
        << QSerialPort::NoParity << QSerialPort::TwoStop;
    QTest::newRow("VC-820") << "Voltcraft VC-820"
        << "Voltcraft VC-820, 2400, keine, 8, 1, -, Dtr: true, Rts: false" << false << 2400
        << QSerialPort::NoParity << QSerialPort::OneStop;
    QTest::newRow("UT70B") << "UNI-T UT70B"
        << "UNI-T UT70B, 2400, ungerade, 7, 1, -, Dtr: true, Rts: false" << false << 2400
        << QSerialPort::OddParity << QSerialPort::OneStop;
}

void TestInstrumentDialogs::loadedProfileSetsUpThePanel()
{
    QFETCH(QString, caption);
    QFETCH(QString, summary);
    QFETCH(bool, sendFieldShown);
    QFETCH(int, baud);
    QFETCH(QSerialPort::Parity, parity);
    QFETCH(QSerialPort::StopBits, stopBits);

    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));
    // The click on "Ok" loads the profile and prepares the panel before it returns, so the checks
    // can follow at once.
    chooseInstrument(openInstrumentChoice(*mw.measurementController), caption);
    QVERIFY(mw.measurementController->mess);
    const myWidgetClass &ui = mw.ui;

    QVERIFY(ui.mess_group_frame->isVisible());
    QVERIFY(ui.mess_group_frame->isEnabled());
    QCOMPARE(ui.mess_group_frame->title(), QStringLiteral("Messen: Messparameter"));
    QCOMPARE(ui.mess_group_frame->styleSheet(), QStringLiteral("color:black;background:lightgrey"));
    QCOMPARE(ui.lE_Wandler->text(), summary);
    // The field and its label have to go together; a label left alone would point at nothing.
    QCOMPARE(ui.lE_sendEdit_usb->isVisible(), sendFieldShown);
    QCOMPARE(ui.l_sendezeichen->isVisible(), sendFieldShown);
    QCOMPARE(ui.tE_param->toPlainText(),
             QStringLiteral("Messintervall: 1\nMesswerteinheit: ---\nWandlerfaktor: 1\nZeitumrechnung in [ml]"));
    // The object name is given as the message, as a failure in a loop would otherwise not tell
    // which widget was meant.
    for (QWidget *w : QWidgetList{ui.pB_zeigeUSB, ui.pB_openttyusb, ui.pB_messparam, ui.cB_portBox,
                                  ui.tE_ADWwerte, ui.pB_secml})
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    // Loading a profile alone does not yet offer the start of the measurement, so this button has
    // to stay hidden here.
    QVERIFY(!ui.pB_messstart->isVisible());
    for (QWidget *w : QWidgetList{ui.pB_beenden, ui.pB_loeschen, ui.pB_zeichnen, ui.pB_einlesen,
                                  ui.pB_messen})
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));

    // This button belongs to the measurement and not to the window's form, so it is reached
    // through mess and is gone from use when mess is.
    QPushButton *cancel = mw.measurementController->mess->cancelButton;
    QVERIFY(cancel && cancel->isVisible());
    QCOMPARE(cancel->geometry(), QRect(736, 426, 140, 31));
    QCOMPARE(cancel->text(), QStringLiteral("abbrechen"));

    // QSerialPort keeps these settings even while it is closed, so they can be read back without a
    // device. The data bits are not compared here; they appear in the summary, such as the 7 of
    // ME-42.
    QVERIFY(mw.measurementController->mess->port);
    QCOMPARE(mw.measurementController->mess->port->baudRate(), baud);
    QCOMPARE(mw.measurementController->mess->port->parity(), parity);
    QCOMPARE(mw.measurementController->mess->port->stopBits(), stopBits);
    QCOMPARE(mw.measurementController->mess->port->flowControl(), QSerialPort::NoFlowControl);

    // The controller's "abbrechen" restores the main window.
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Waits until the controller has let go of the measurement. From here on neither mess nor the
    // pointer cancel may be used.
    QTRY_VERIFY(!mw.measurementController->mess);
    QVERIFY(!ui.mess_group_frame->isVisible());
    // The same five buttons that were hidden above; a button added to one list belongs in the
    // other as well.
    for (QWidget *w : QWidgetList{ui.pB_beenden, ui.pB_loeschen, ui.pB_zeichnen, ui.pB_einlesen,
                                  ui.pB_messen})
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
}

void TestInstrumentDialogs::twoChannelOption()
{
    MyWidget mw(1280, 800);
    mw.show();
    MyFrame *d = openInstrumentChoice(*mw.measurementController);
    // Looked up by object name, because the caption "ja" alone says little. The option has to be
    // set before "Ok", when the controller takes it over into twoChannelChosen.
    d->findChild<QRadioButton *>(QStringLiteral("rB_zweiKanal_ja"))->setChecked(true);
    chooseInstrument(d, QStringLiteral("Voltcraft VC-820"));
    QVERIFY(mw.measurementController->twoChannelChosen);

    // While the second instrument is chosen the option is locked.
    mw.measurementController->twoChannelActive = true;
    // The flag is set by hand to reach the state of the second choice without running a first
    // measurement. The dialog reads it while being built, so it must be set before this call.
    MyFrame *second = openInstrumentChoice(*mw.measurementController);
    QVERIFY(!second->findChild<QGroupBox *>()->isEnabled());
    // No button closes this dialog in the test, so it is deleted here while the main window still
    // exists.
    delete second;
}

// Goes the whole way round: enter values, save them to the file, cancel, and load them again as a
// profile. The two halves depend on the same file in the working folder of this test.
void TestInstrumentDialogs::ownParametersSavedAndReloaded()
{
    MyWidget mw(1280, 800);
    mw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mw));

    QString warning;
    // Title and text are joined with '|' so that one comparison covers both. The same pattern is
    // used for the notice after saving.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        warning = d->windowTitle() + QLatin1Char('|') + DialogHelper::messageText(d);
    });
    chooseInstrument(openInstrumentChoice(*mw.measurementController), QStringLiteral("eigene Eingaben"));
    QCOMPARE(warning, QStringLiteral("Wandlerparameter|<b>Die Parameterdatei './datfiles/.dat'\nist nicht vorhanden!</b>"));
    QVERIFY(mw.measurementController->mess);
    // Nothing is loaded yet; the line is filled when the values are taken over from the dialog.
    QCOMPARE(mw.ui.lE_Wandler->text(), QString());

    QDialog *d = mw.measurementController->mess->adwDialog;
    QVERIFY(d && d->isVisible());
    QCOMPARE(d->windowTitle(), QStringLiteral("AD-Wandler: Parametereingabe"));
    QCOMPARE(d->size(), QSize(350, 365));
    // Centred without the shift used for the instrument choice. In a window of 1280 by 800 the
    // offset is 465 to the right and 217 down, as 435 / 2 is rounded down.
    QCOMPARE(d->pos(), mw.pos() + QPoint((mw.width() - 350) / 2, (mw.height() - 365) / 2));

    QStringList labels;
    for (QLabel *l : d->findChildren<QLabel *>())
        labels << l->text();
    QCOMPARE(labels, QStringList({"Bezeichnung:", "Baudrate: ", "Datenbits: ", "Parität: ",
                                  "Stoppbits: ", "Sendezeichen: ", "Dtr-Signal: ", "Rts-Signal: "}));
    // The boxes are addressed by their order of creation, which follows the labels: 0 name, 1 baud
    // rate, 2 data bits, 3 parity, 4 stop bits, 5 send character, 6 Dtr, 7 Rts. A box inserted in
    // between shifts the numbers used in the rest of this test and in
    // dashSendCharacterHidesTheField().
    const auto boxes = d->findChildren<QComboBox *>();
    QCOMPARE(boxes.size(), 8);
    auto entries = [](QComboBox *b) {
        QStringList l;
        for (int i = 0; i < b->count(); ++i)
            l << b->itemText(i);
        return l;
    };
    QCOMPARE(entries(boxes[1]), QStringList({"600", "1200", "2400", "4800", "9600", "19200"}));
    QCOMPARE(entries(boxes[2]), QStringList({"5", "6", "7", "8"}));
    QCOMPARE(entries(boxes[3]), QStringList({"keine (none)", "ungerade (odd)", "gerade (even)"}));
    QCOMPARE(entries(boxes[4]), QStringList({"1", "2", "1.5"}));
    // The two signal boxes hold the same words in opposite order. The first entry is the
    // preselected one, so an untouched dialog gives Dtr true and Rts false, as the saved file
    // shows.
    QCOMPARE(entries(boxes[6]), QStringList({"true", "false"}));
    QCOMPARE(entries(boxes[7]), QStringList({"false", "true"}));
    // Name and send character are free text; the checked boxes for the baud rate and Rts accept
    // entries of their list and nothing else.
    QVERIFY(boxes[0]->isEditable() && boxes[5]->isEditable());
    QVERIFY(!boxes[1]->isEditable() && !boxes[7]->isEditable());
    QCOMPARE(boxes[1]->currentText(), QStringLiteral("600"));

    // The blanks around the name and the small "d" are there on purpose: the file must hold "Meine
    // Schaltung" and "D". Parity, stop bits and the two signals are not touched and must be saved
    // with their preselected values.
    boxes[0]->setEditText(QStringLiteral("  Meine Schaltung "));
    boxes[1]->setCurrentText(QStringLiteral("9600"));
    boxes[2]->setCurrentText(QStringLiteral("8"));
    boxes[5]->setEditText(QStringLiteral("d"));
    QString info;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *box) {
        info = box->windowTitle() + QLatin1Char('|') + DialogHelper::messageText(box);
    });
    // The dialog goes away after the values are taken over, so d must not be used after the click;
    // the guard tells when it is gone.
    QPointer<QDialog> guard(d);
    QTest::mouseClick(buttonByText(d, QStringLiteral("Werte übernehmen")), Qt::LeftButton);
    QCOMPARE(info, QStringLiteral("Wandlerparameter|<b>Die Wandlerdaten wurden in './datfiles/myadw.dat'\nim aktuellen Verzeichnis gespeichert!</b>"));
    QTRY_VERIFY(guard.isNull());

    QFile saved(QStringLiteral("datfiles/myadw.dat"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Eight values, one to a line, with no line break at the end. The order is not that of the
    // dialog: parity comes before the data bits. A change of order or spelling here also affects
    // files that users have already saved.
    QCOMPARE(saved.readAll(), QByteArray("Meine Schaltung\n9600\nkeine (none)\n8\n1\nD\nDtr:true\nRts:false"));
    saved.close();
    // Directly after the entry the values are joined by blanks. Loaded again from the file, the
    // same values appear with commas and as "Dtr: true", so the two comparisons differ on purpose.
    QCOMPARE(mw.ui.lE_Wandler->text(),
             QStringLiteral("Meine Schaltung 9600 keine (none) 8 1 D Dtr:true Rts:false"));
    QCOMPARE(mw.ui.lE_sendEdit_usb->text(), QStringLiteral("D"));
    QVERIFY(mw.ui.lE_sendEdit_usb->isVisible());
    // The port that already exists must take over the new values; 600 was the preselected rate, so
    // 9600 can come only from the entry.
    QCOMPARE(mw.measurementController->mess->port->baudRate(), 9600);
    QCOMPARE(mw.measurementController->mess->port->dataBits(), QSerialPort::Data8);

    // A later measurement loads the same values as "gespeicherte Wandlerdaten".
    QTest::mouseClick(mw.measurementController->mess->cancelButton, Qt::LeftButton);
    // The first measurement has to be gone before the next choice is opened, otherwise the checks
    // below could look at the old one.
    QTRY_VERIFY(!mw.measurementController->mess);
    chooseInstrument(openInstrumentChoice(*mw.measurementController), QStringLiteral("gespeicherte Wandlerdaten"));
    QVERIFY(mw.measurementController->mess);
    QCOMPARE(mw.ui.lE_Wandler->text(),
             QStringLiteral("Meine Schaltung, 9600, keine (none), 8, 1, D, Dtr: true, Rts: false"));
    QCOMPARE(mw.ui.lE_sendEdit_usb->text(), QStringLiteral("D"));
    QCOMPARE(mw.measurementController->mess->port->baudRate(), 9600);
    QCOMPARE(mw.measurementController->mess->port->dataBits(), QSerialPort::Data8);
    // Shows that the text "keine (none)" from the file is turned back into a port setting, just as
    // the two signals are read from their "Dtr:" and "Rts:" lines.
    QCOMPARE(mw.measurementController->mess->port->parity(), QSerialPort::NoParity);
    QVERIFY(mw.measurementController->mess->profile.raisesDtr());
    QVERIFY(!mw.measurementController->mess->profile.raisesRts());
}

void TestInstrumentDialogs::ownParameterCancelRestoresTheWindow()
{
    MyWidget mw(1280, 800);
    QVERIFY(openOwnParameterDialog(mw));
    // Taken before the cancel, while mess still exists; afterwards the button can no longer be
    // reached through it.
    QPointer<QPushButton> cancelButton = mw.measurementController->mess->cancelButton;
    QVERIFY(!mw.ui.pB_beenden->isVisible());

    // This "abbrechen" belongs to the parameter dialog, not to the panel. It ends the whole
    // prepared measurement and not just the entry of values.
    QTest::mouseClick(buttonByText(mw.measurementController->mess->adwDialog, QStringLiteral("abbrechen")), Qt::LeftButton);
    QTRY_VERIFY(!mw.measurementController->mess);
    QVERIFY(mw.ui.pB_beenden->isVisible());
    QVERIFY(!mw.ui.mess_group_frame->isVisible());
    // Whether the button is deleted or just hidden is left open; what counts is that the user no
    // longer sees it.
    QTRY_VERIFY(cancelButton.isNull() || !cancelButton->isVisible());
    // A cancelled entry must leave no file behind, or "gespeicherte Wandlerdaten" would later load
    // values that nobody confirmed.
    QVERIFY(!QFile::exists(QStringLiteral("datfiles/myadw.dat")));
}

void TestInstrumentDialogs::dashSendCharacterHidesTheField()
{
    MyWidget mw(1280, 800);
    QVERIFY(openOwnParameterDialog(mw));
    // Box 0 is the name and box 5 the send character, in the order that
    // ownParametersSavedAndReloaded() checks.
    const auto boxes = mw.measurementController->mess->adwDialog->findChildren<QComboBox *>();
    boxes[0]->setEditText(QStringLiteral("Eigenbau"));
    boxes[5]->setEditText(QStringLiteral("-"));
    // Saving brings up a notice that would hold up the click below, so its answer is arranged
    // first. Its text is checked elsewhere and is not recorded here.
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QTest::mouseClick(buttonByText(mw.measurementController->mess->adwDialog, QStringLiteral("Werte übernehmen")),
                      Qt::LeftButton);
    // Both the field and its label are hidden for "-", in the same way as for a loaded profile
    // without a send character.
    QVERIFY(!mw.ui.lE_sendEdit_usb->isVisible());
    QVERIFY(!mw.ui.l_sendezeichen->isVisible());
    // Not a continuous instrument: the "-" stays the request text.
    QCOMPARE(mw.ui.lE_sendEdit_usb->text(), QStringLiteral("-"));
    QVERIFY(!mw.measurementController->mess->isContinuous());
}

// Provides the QApplication that the dialogs need; init() and cleanup() are then called around
// each test by QTest itself.
QTEST_MAIN(TestInstrumentDialogs)
#include "test_instrument_dialogs.moc"

// The chemistry calculators in the real program: from the tool button
// "Berechnungen" through the chooser, the table click and the input windows
// to the result, with the shipped tables copied into a working directory.
#include "app/gui/myframe.h"
#include "app/gui/mywidget.h"
#include "chemistry/gui/chemistrycontroller.h"
#include "chemistry/gui/calcgehalt.h"
#include "support/dialoghelper.h"
#include "support/workingdir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <memory>

namespace {

// Returns the first visible top-level widget with exactly this title, or nullptr. The tests rely
// on both results: a pointer shows that a step opened its window, nullptr that the window was
// closed or never came up.
QWidget *findWindow(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

bool press(QWidget *window, const QString &text)
{
    return DialogHelper::pressButton(window, text);
}

// Brings the windows to a settled state after a click. processEvents alone leaves objects marked
// with deleteLater alive when no event loop is running, so the DeferredDelete events are sent
// explicitly. The second pass handles what the deletions themselves have queued.
void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Opens the calculator chooser from the tool button and takes a choice.
void chooseCalculator(MyWidget &mw, const QString &choice)
{
    // The tool button is taken by its position, so a change in the order of toolButtons has to be
    // followed here.
    mw.toolButtons.at(4)->click();
    QWidget *chooser = findWindow(QStringLiteral("Berechnungen"));
    // A failing QVERIFY returns from this helper only, not from the test that called it; the test
    // then runs on to its own next check. The same holds for clickSubstance.
    QVERIFY(chooser);
    for (QRadioButton *rb : chooser->findChildren<QRadioButton *>()) {
        if (rb->text() == choice)
            rb->setChecked(true);
    }
    QVERIFY(press(chooser, QStringLiteral("weiter")));
    settle();
    // The chooser must be gone before the test goes on, which is why settle comes first.
    QVERIFY(!findWindow(QStringLiteral("Berechnungen")));
}

// Compares the text of column 0 exactly and returns the first matching row, or -1. A cell without
// an item is skipped, because item() returns nullptr for it.
int rowOf(const QTableWidget *table, const QString &name)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 0) && table->item(r, 0)->text() == name)
            return r;
    }
    return -1;
}

// Clicks column 0 of a row with a real mouse event, so the table's own click handling runs. The
// row is scrolled into view first, since a click outside the visible part would miss it.
// visualRect is in viewport coordinates, hence the viewport as the target.
void clickRow(QTableWidget *table, int row)
{
    const QModelIndex index = table->model()->index(row, 0);
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
    settle();
}

// Finds the table window by its title, clicks the row with this name and expects the window to
// close. For a row whose click is to be ignored use clickRow, as rowsWithMissingCells does,
// because the last check would fail there.
void clickSubstance(const QString &windowTitle, const QString &name)
{
    QWidget *chooser = findWindow(windowTitle);
    QVERIFY2(chooser, qPrintable(windowTitle));
    auto *table = chooser->findChild<QTableWidget *>();
    QVERIFY(table);
    const int row = rowOf(table, name);
    QVERIFY2(row >= 0, qPrintable(name));
    clickRow(table, row);
    QVERIFY(!findWindow(windowTitle));
}

QString resultText(const QString &title)
{
    QWidget *w = findWindow(title);
    // The placeholder names the missing window, so a failing QCOMPARE shows that the result window
    // never opened rather than only an empty text.
    if (!w)
        return QStringLiteral("<no window '%1'>").arg(title);
    auto *text = w->findChild<QTextEdit *>(QStringLiteral("tE_ergebnis"));
    return text ? text->toPlainText() : QString();
}

// Addresses an input field by its place among the window's QLineEdit children, as found in the
// object tree. The indexes used in the tests therefore depend on the order in which a dialog holds
// its fields. An index past the end gives nullptr.
QLineEdit *field(QWidget *window, int index)
{
    const auto fields = window->findChildren<QLineEdit *>();
    return index < fields.size() ? fields.at(index) : nullptr;
}

} // namespace

// Drives the calculators through their windows and compares the texts shown. QtTest runs init and
// cleanup around each test function and data row, and a slot ending in _data supplies the rows for
// the slot of the same name. The tests build their own MyWidget and share nothing but workDir. A
// message box blocks the click that raises it, so answerNextModal has to be armed before that
// click; its callback copies title and text while the box still exists.
class TestChemistryDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void phFromTable_data();
    void phFromTable();
    void phOwnInput();
    void invalidConcentrationRefused();
    void bufferFromTable();
    void bufferOwnInputNeedsBaseName();
    void contentDetermination();
    void contentSameKindRefused();
    void ownPkOutOfRangeRefused_data();
    void ownPkOutOfRangeRefused();
    void sampleConcentrationWithoutMolarMass();
    void bufferHint_data();
    void bufferHint();
    void contentBasicity_data();
    void contentBasicity();
    void molarMass();
    void molarMassReadsFormula_data();
    void molarMassReadsFormula();
    void molarMassRefusesFormula_data();
    void molarMassRefusesFormula();
    void missingTableFile_data();
    void missingTableFile();
    void missingTableForContentPanel();
    void surplusLinesAndStartDirectory();
    void rowsWithMissingCells();

private:
    // Held by pointer so that init can make a new directory per run and cleanup can choose the
    // moment it goes away.
    std::unique_ptr<ShippedWorkingDir> workDir;
};

// Several tests delete or replace tables below datfiles/, reached by relative paths. A new
// directory for each run keeps such changes from reaching the next test.
void TestChemistryDialogs::init()
{
    workDir = std::make_unique<ShippedWorkingDir>();
    QVERIFY(workDir->isValid());
}

void TestChemistryDialogs::cleanup()
{
    // Dialogs without a parent outlive the main window of a test.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Message boxes are included because a test that failed halfway may leave one open.
        // deleteLater only marks the widgets, so a window that owns another one in this list
        // cannot leave the loop with a dangling pointer.
        if (qobject_cast<MyFrame *>(w) || qobject_cast<QMessageBox *>(w))
            w->deleteLater();
    }
    // Carries out the deletions now, while the working directory still exists; only then is it
    // released.
    settle();
    workDir.reset();
}

void TestChemistryDialogs::phFromTable_data()
{
    QTest::addColumn<QString>("substance");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("returnKey");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The first line of the result follows pH = (pKS - log c) / 2, here (4.76 + 1) / 2 = 2.88. The
    // two equations give 2.883, so the three methods agree for a weak acid at this concentration.
    QTest::newRow("acetic acid") << "Essigsäure" << "0.1" << false << "pH(Essigsäure)"
        << "Essigsäure: c = 0.1 mol/l,  pKS = 4.76\npH = 2.88  (Näherung)\n"
           "pH = 2.883  (quadratische Gleichung)\npH = 2.883  (Gleichung 3. Grades)";
    // A strong acid takes the approximation out of its range: (-6 + 2) / 2 = -2.00, while the
    // equations give 2.00, which is -log 0.01. The row also covers a decimal comma, shown as a
    // point in the result, and the Return key instead of the button.
    QTest::newRow("hydrochloric acid, comma, Return") << "Salzsäure" << "0,01" << true << "pH(Salzsäure)"
        << "Salzsäure: c = 0.01 mol/l,  pKS = -6\npH = -2.00  (Näherung)\n"
           "pH =  2.00  (quadratische Gleichung)\npH =  2.00  (Gleichung 3. Grades)";
    // For a base the value is taken from 14: 14 - (4.75 + 0.70) / 2 = 11.28.
    QTest::newRow("ammonia") << "Ammoniak" << "0.2" << false << "pH(Ammoniak)"
        << "Ammoniak: c = 0.2 mol/l,  pKB = 4.75\npH = 11.28  (Näherung)\n"
           "pH = 11.273  (quadratische Gleichung)\npH = 11.273  (Gleichung 3. Grades)";
    // An exponent without a mantissa is read as 1e-2 and shown that way. The title of this window
    // has the name in quotes with blanks around it, unlike the other rows.
    QTest::newRow("ion, bare exponent") << "Ammonium-Ion" << "e-2" << false << "pH( 'Ammonium-Ion' )"
        << "Ammonium-Ion: c = 1e-2 mol/l,  pKS = 9.25\npH = 5.63  (Näherung)\n"
           "pH = 5.625  (quadratische Gleichung)\npH = 5.625  (Gleichung 3. Grades)";
}

void TestChemistryDialogs::phFromTable()
{
    QFETCH(QString, substance);
    QFETCH(QString, typed);
    QFETCH(bool, returnKey);
    QFETCH(QString, title);
    QFETCH(QString, text);
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("pH: saure/alkalische Lösung"));
    clickSubstance(QStringLiteral("Säuren und Basen"), substance);

    QWidget *conc = findWindow(QStringLiteral("Auswahl: ") + substance);
    QVERIFY(conc);
    QCOMPARE(conc->size(), QSize(450, 180));
    QLineEdit *c = field(conc, 0);
    // The field comes filled with 0.1; other tests take this value by pressing the button without
    // typing.
    QCOMPARE(c->text(), QStringLiteral("0.1"));
    c->setText(typed);
    // The Return key and the button have to lead to the same result, so the rows choose between
    // them.
    if (returnKey)
        QTest::keyClick(c, Qt::Key_Return);
    else
        QVERIFY(press(conc, QStringLiteral("übernehmen")));
    settle();
    QVERIFY(!findWindow(QStringLiteral("Auswahl: ") + substance));
    QCOMPARE(resultText(title), text);
    QCOMPARE(findWindow(title)->size(), QSize(410, 160));
    QVERIFY(press(findWindow(title), QStringLiteral("ok")));
    settle();
    QVERIFY(!findWindow(title));
}

// Follows the longest way to a pH result: table row, acid or base, name and pK, concentration,
// result. The figures are those of the ammonia row in phFromTable_data, so typed values and table
// values must end in the same text apart from the name.
void TestChemistryDialogs::phOwnInput()
{
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("pH: saure/alkalische Lösung"));
    clickSubstance(QStringLiteral("Säuren und Basen"), QStringLiteral("eigene Eingaben"));

    QWidget *kind = findWindow(QStringLiteral("Säure oder Base"));
    QVERIFY(kind);
    for (QRadioButton *rb : kind->findChildren<QRadioButton *>()) {
        if (rb->text() == QLatin1String("Base"))
            rb->setChecked(true);
    }
    QVERIFY(press(kind, QStringLiteral("weiter")));
    settle();

    QWidget *own = findWindow(QStringLiteral("eigene Eingaben"));
    QVERIFY(own);
    // The first label shows that the choice made in the previous window has arrived; the base is
    // not the one a lost choice could be told from later than the result text.
    QVERIFY(own->findChild<QLabel *>() && own->findChildren<QLabel *>().first()->text() == QLatin1String("Base:"));
    field(own, 0)->setText(QStringLiteral("Testbase"));
    // The comma is accepted here as well; the result shows 4.75.
    field(own, 1)->setText(QStringLiteral("4,75"));
    QVERIFY(press(own, QStringLiteral("weiter")));
    settle();

    QWidget *conc = findWindow(QStringLiteral("Auswahl: Testbase"));
    QVERIFY(conc);
    field(conc, 0)->setText(QStringLiteral("0.2"));
    QVERIFY(press(conc, QStringLiteral("übernehmen")));
    settle();
    QCOMPARE(resultText(QStringLiteral("pH(Testbase)")),
             QStringLiteral("Testbase: c = 0.2 mol/l,  pKB = 4.75\npH = 11.28  (Näherung)\n"
                            "pH = 11.273  (quadratische Gleichung)\npH = 11.273  (Gleichung 3. Grades)"));
}

void TestChemistryDialogs::invalidConcentrationRefused()
{
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("pH: saure/alkalische Lösung"));
    clickSubstance(QStringLiteral("Säuren und Basen"), QStringLiteral("Essigsäure"));
    QWidget *conc = findWindow(QStringLiteral("Auswahl: Essigsäure"));
    QVERIFY(conc);

    // Zero, a negative number and a word stand for the three ways an entry can be unusable. After
    // each one the entry window must still be open and no result window may exist, so the loop can
    // type the next value into the same field.
    for (const QString &bad : {QStringLiteral("0"), QStringLiteral("-0.1"), QStringLiteral("viel")}) {
        field(conc, 0)->setText(bad);
        QString message;
        DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { message = DialogHelper::messageText(d); });
        QVERIFY(press(conc, QStringLiteral("übernehmen")));
        settle();
        // The message repeats the entry as typed, so the expected text is built from it.
        QCOMPARE(message, QStringLiteral("<b>c(Essigsäure) mol/l: '") + bad
                              + QStringLiteral("' Eingabe nicht korrekt.\nEingabe wiederholen!</b>"));
        QVERIFY(findWindow(QStringLiteral("Auswahl: Essigsäure")));
        QVERIFY(!findWindow(QStringLiteral("pH(Essigsäure)")));
    }
    // The window stays usable: a corrected entry computes.
    field(conc, 0)->setText(QStringLiteral("1e-6"));
    QVERIFY(press(conc, QStringLiteral("übernehmen")));
    settle();
    // At this dilution the methods part: the approximation gives (4.76 + 6) / 2 = 5.38, the
    // quadratic equation 6.023 and the third-degree one 6.019. A mix-up of the three lines would
    // show here, which it would not with the usual 0.1 mol/l.
    QVERIFY(resultText(QStringLiteral("pH(Essigsäure)")).endsWith(
        QStringLiteral("pH = 5.38  (Näherung)\npH = 6.023  (quadratische Gleichung)\npH = 6.019  (Gleichung 3. Grades)")));
}

void TestChemistryDialogs::bufferFromTable()
{
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("pH: Pufferlösung"));
    QWidget *chooser = findWindow(QStringLiteral("Pufferlösung: pH-Berechnung"));
    QVERIFY(chooser);
    // The number of rows belongs to the shipped buffer table; a change of that table has to be
    // followed here.
    QCOMPARE(chooser->findChild<QTableWidget *>()->rowCount(), 19);
    clickSubstance(QStringLiteral("Pufferlösung: pH-Berechnung"), QStringLiteral("Acetat-Ion"));

    QWidget *conc = findWindow(QStringLiteral("Puffersystem"));
    QVERIFY(conc);
    field(conc, 0)->setText(QStringLiteral("0,2"));
    QCOMPARE(field(conc, 1)->text(), QStringLiteral("0.1"));
    // Return in the second field starts the calculation, with 0.1 for the acid left as it was.
    QTest::keyClick(field(conc, 1), Qt::Key_Return);
    settle();
    // The buffer equation gives pKS + log(c base / c acid) = 4.76 + log(0.2 / 0.1) = 5.06. The two
    // pK values add up to 14.
    QCOMPARE(resultText(QStringLiteral("pH(Puffersystem)")),
             QStringLiteral("Acetat-Ion: c = 0.2 mol/l, pKB = 9.24\nEssigsäure: c = 0.1 mol/l, pKS = 4.76\n"
                            "pH(Puffer) = 5.06  (Puffergleichung)"));

    // A later pick in the acid/base table is an acid/base computation again.
    QVERIFY(press(findWindow(QStringLiteral("pH(Puffersystem)")), QStringLiteral("ok")));
    chooseCalculator(mw, QStringLiteral("pH: saure/alkalische Lösung"));
    clickSubstance(QStringLiteral("Säuren und Basen"), QStringLiteral("Essigsäure"));
    // The name of the buffer base is state of the controller and would otherwise survive from the
    // calculation above. The pick in the acid/base table has to empty it.
    QVERIFY(mw.chemistryController->bufferBaseName.isEmpty());
    QVERIFY(press(findWindow(QStringLiteral("Auswahl: Essigsäure")), QStringLiteral("übernehmen")));
    settle();
    // The concentration was left at 0.1, so the value must equal the one of the acetic acid row in
    // phFromTable_data.
    QVERIFY(resultText(QStringLiteral("pH(Essigsäure)")).contains(QLatin1String("2.883  (quadratische")));
}

void TestChemistryDialogs::bufferOwnInputNeedsBaseName()
{
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("pH: Pufferlösung"));
    clickSubstance(QStringLiteral("Pufferlösung: pH-Berechnung"), QStringLiteral("eigene Eingaben"));
    QWidget *own = findWindow(QStringLiteral("Eingaben Puffersystem"));
    QVERIFY(own);
    QCOMPARE(own->size(), QSize(360, 230));
    // The fields are base name, pKB, acid name and pKS. All but the first are filled, so the
    // message can only be about the missing name.
    field(own, 1)->setText(QStringLiteral("4.75"));
    field(own, 2)->setText(QStringLiteral("Ammonium-Ion"));
    field(own, 3)->setText(QStringLiteral("9,25"));

    QString message;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { message = DialogHelper::messageText(d); });
    QVERIFY(press(own, QStringLiteral("weiter")));
    settle();
    QCOMPARE(message, QStringLiteral("<b>Der Name der Pufferbase fehlt.\nEingabe wiederholen!</b>"));
    QVERIFY(findWindow(QStringLiteral("Eingaben Puffersystem")));
    QVERIFY(!findWindow(QStringLiteral("Puffersystem")));

    // The same window is used again: the refused attempt has kept the other three entries, and
    // only the name is added.
    field(own, 0)->setText(QStringLiteral("Ammoniak"));
    QVERIFY(press(own, QStringLiteral("weiter")));
    settle();
    QWidget *conc = findWindow(QStringLiteral("Puffersystem"));
    QVERIFY(conc);
    // Only the acid concentration is changed; the base stays at 0.1. The result is 9.25 + log(0.1
    // / 1) = 8.25, a buffer exactly at the 1:10 ratio, for which no hint is expected.
    field(conc, 1)->setText(QStringLiteral("1"));
    QVERIFY(press(conc, QStringLiteral("übernehmen")));
    settle();
    QCOMPARE(resultText(QStringLiteral("pH(Puffersystem)")),
             QStringLiteral("Ammoniak: c = 0.1 mol/l, pKB = 4.75\nAmmonium-Ion: c = 1 mol/l, pKS = 9.25\n"
                            "pH(Puffer) = 8.25  (Puffergleichung)"));
}

void TestChemistryDialogs::contentDetermination()
{
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("Gehaltsberechnung"));
    // The panel is deleted when it is closed. A QPointer turns null at that moment, which the end
    // of this test checks; a plain pointer would dangle.
    QPointer<CalcGehalt> panel = mw.chemistryController->contentPanel;
    QVERIFY(panel && panel->isVisible());
    QCOMPARE(panel->windowTitle(), QStringLiteral("Gehaltsberechnung"));
    QCOMPARE(panel->l_masslsg->text(), QStringLiteral("<<  auswählen"));

    QVERIFY(press(panel, QStringLiteral("Maßlösung")));
    // The table window is the same one the pH calculation uses. While the content panel asks for a
    // solution, the pick must go to the panel and open no concentration window.
    clickSubstance(QStringLiteral("Säuren und Basen"), QStringLiteral("Natronlauge"));
    QCOMPARE(panel->l_masslsg->text(), QStringLiteral("Natronlauge"));
    QVERIFY(!findWindow(QStringLiteral("Auswahl: Natronlauge")));   // no pH calculation

    QVERIFY(press(panel, QStringLiteral("Probelösung")));
    clickSubstance(QStringLiteral("Säuren und Basen"), QStringLiteral("Essigsäure"));
    QCOMPARE(panel->l_probelsg->text(), QStringLiteral("Essigsäure"));
    // The molar mass comes from the table along with the name and is used for the second result
    // line.
    QCOMPARE(panel->lE_molmasse->text(), QStringLiteral("60.05"));

    panel->lE_verbrauch->setText(QStringLiteral("12,5"));
    panel->lE_probevolumen->setText(QStringLiteral("10"));
    QVERIFY(press(panel, QStringLiteral("berechnen")));
    // With the concentration of the standard solution left at 0.1 mol/l and both basicities 1, c =
    // 0.1 * 12.5 / 10 = 0.125.
    QCOMPARE(panel->l_ergebnis1->text(), QStringLiteral("c(Probe) = 0.125 [mol/l]"));
    // The content is the concentration times the molar mass: 0.125 * 60.05 = 7.50625.
    QCOMPARE(panel->l_ergebnis2->text(), QStringLiteral("   Gehalt = 7.50625 [g/l]"));

    // Return in the sample-volume field recomputes from then on; a choice
    // made after a computation still reaches the panel.
    QVERIFY(press(panel, QStringLiteral("Probelösung")));
    clickSubstance(QStringLiteral("Säuren und Basen"), QStringLiteral("eigene Eingaben"));
    QWidget *own = findWindow(QStringLiteral("Probelösung"));
    QVERIFY(own);
    QCOMPARE(own->size(), QSize(340, 295));
    // Index 2 is left as the window shows it. The other entries are name, pK, molar mass and,
    // last, the basicity.
    field(own, 0)->setText(QStringLiteral("Oxalsäure"));
    field(own, 1)->setText(QStringLiteral("1.27"));
    field(own, 3)->setText(QStringLiteral("90.03"));
    field(own, 4)->setText(QStringLiteral("2"));
    QVERIFY(press(own, QStringLiteral("weiter")));
    settle();
    QCOMPARE(panel->l_probelsg->text(), QStringLiteral("Oxalsäure"));
    QTest::keyClick(panel->lE_probevolumen, Qt::Key_Return);
    // Consumption and volume are unchanged, but the basicity is now 2, so the former 0.125 is
    // halved. The value also shows that the new sample has replaced acetic acid.
    QCOMPARE(panel->l_ergebnis1->text(), QStringLiteral("c(Probe) = 0.0625 [mol/l]"));

    // A zero sample volume is refused instead of showing inf.
    panel->lE_probevolumen->setText(QStringLiteral("0"));
    QString message;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { message = DialogHelper::messageText(d); });
    QVERIFY(press(panel, QStringLiteral("berechnen")));
    QCOMPARE(message, QStringLiteral("<b>Probe-Volumen  [ml]: '0' Eingabe nicht korrekt.\nEingabe wiederholen!</b>"));
    // The old result must vanish as well, or it would seem to belong to the refused entry.
    QVERIFY(panel->l_ergebnis1->text().isEmpty());

    QVERIFY(press(panel, QStringLiteral("beenden")));
    settle();
    // The pointer of the test and the one in the controller both have to be empty after closing,
    // so that the controller does not go on using a deleted panel.
    QVERIFY(!panel);
    QVERIFY(!mw.chemistryController->contentPanel);
}

// Uses two acids, between which there is no titration to calculate. The volumes are valid, so the
// refusal can only come from the kinds of the two solutions.
void TestChemistryDialogs::contentSameKindRefused()
{
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("Gehaltsberechnung"));
    CalcGehalt *panel = mw.chemistryController->contentPanel;
    QVERIFY(panel);
    QVERIFY(press(panel, QStringLiteral("Maßlösung")));
    clickSubstance(QStringLiteral("Säuren und Basen"), QStringLiteral("Salzsäure"));
    QVERIFY(press(panel, QStringLiteral("Probelösung")));
    clickSubstance(QStringLiteral("Säuren und Basen"), QStringLiteral("Essigsäure"));
    panel->lE_verbrauch->setText(QStringLiteral("12.5"));
    panel->lE_probevolumen->setText(QStringLiteral("10"));
    QString title, message;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        message = DialogHelper::messageText(d);
    });
    QVERIFY(press(panel, QStringLiteral("berechnen")));
    QCOMPARE(title, QStringLiteral("Fehler bei Auswahl"));
    QCOMPARE(message, QStringLiteral("Maßlösung und Probelösung sind von gleicher Art.\n"
                                     "Bitte Auswahl überprüfen und erneut vornehmen!"));
    // Both lines stay empty: a refused calculation leaves no partial result.
    QVERIFY(panel->l_ergebnis1->text().isEmpty());
    QVERIFY(panel->l_ergebnis2->text().isEmpty());
}

void TestChemistryDialogs::bufferHint_data()
{
    QTest::addColumn<QString>("cBase");
    QTest::addColumn<QString>("cAcid");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("taller");
    // A ratio of 5:1 is within the limits: 4.76 + log 5 = 5.46, with no hint and a window of the
    // usual height.
    QTest::newRow("inside the range") << "0.5" << "0.1" << "pH(Puffer) = 5.46  (Puffergleichung)" << false;
    // The equation gives 4.76 + log(1e-6 / 0.1) = -0.24, far from the exact 2.88, which is what
    // the acid alone would show. The ratio is out of range here too, but the hint names the
    // concentration only.
    QTest::newRow("acetate 1e-6")
        << "1e-6" << "0.1"
        << "pH(Puffer) = -0.24  (Puffergleichung)\nDie Puffergleichung gilt hier nicht (Konzentration unter "
           "0.001 mol/l).\npH = 2.88  (exakt, Ladungsbilanz)" << true;
    // Only the ratio is out of range: 4.76 + log 20 = 6.06. The hint appears although the exact
    // value rounds to the same figure, so it depends on the limits and not on the difference.
    QTest::newRow("20:1") << "2" << "0.1"
                          << "pH(Puffer) = 6.06  (Puffergleichung)\nDie Puffergleichung gilt hier nicht (Verhältnis "
                             "außerhalb 1:10 … 10:1).\npH = 6.06  (exakt, Ladungsbilanz)" << true;
}

void TestChemistryDialogs::bufferHint()
{
    QFETCH(QString, cBase);
    QFETCH(QString, cAcid);
    QFETCH(QString, result);
    QFETCH(bool, taller);
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("pH: Pufferlösung"));
    clickSubstance(QStringLiteral("Pufferlösung: pH-Berechnung"), QStringLiteral("Acetat-Ion"));
    QWidget *conc = findWindow(QStringLiteral("Puffersystem"));
    QVERIFY(conc);
    field(conc, 0)->setText(cBase);
    field(conc, 1)->setText(cAcid);
    QVERIFY(press(conc, QStringLiteral("übernehmen")));
    settle();
    const QString text = resultText(QStringLiteral("pH(Puffersystem)"));
    // endsWith with the line break in front makes sure that the result starts its own line and
    // that nothing follows it. In the first row this proves that no hint was added.
    QVERIFY2(text.endsWith(QLatin1Char('\n') + result), qPrintable(text));
    // The hint and the exact value are in sight without scrolling.
    QWidget *window = findWindow(QStringLiteral("pH(Puffersystem)"));
    // 160 is the height of a result window without a hint; a window with the extra lines has to be
    // larger.
    QCOMPARE(window->height() > 160, taller);
    auto *edit = window->findChild<QTextEdit *>(QStringLiteral("tE_ergebnis"));
    // The laid-out text must fit into the visible area, otherwise the last line would have to be
    // scrolled to.
    QVERIFY(edit->document()->size().height() <= edit->viewport()->height());
}

void TestChemistryDialogs::contentBasicity_data()
{
    // The basicity belongs to the equivalence point titrated to: the table
    // gives the one usually titrated to in water, the field takes another.
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("zStandardShown");
    QTest::addColumn<QString>("zSampleShown");
    // The expected value follows c = 0.1 * consumption * z standard / (10 * z sample). The
    // consumptions are chosen so that the rows all end at 0.1 mol/l: for the first row 0.1 * 20 *
    // 1 / (10 * 2). A basicity left out of the calculation would give 0.2 there.
    QTest::addColumn<QString>("zSampleTyped");     // empty: keep what the table gave
    QTest::addColumn<QString>("consumption");
    QTest::addColumn<QString>("result");
    // 10 ml of 0.1 mol/l acid against 0.1 mol/l sodium hydroxide solution.
    QTest::newRow("phosphoric acid, 2nd point (table)")
        << "Natronlauge" << "Phosphorsäure" << "1" << "2" << "" << "20" << "c(Probe) = 0.1 [mol/l]";
    // The typed 1 has to replace the 2 of the table: 0.1 * 10 / (10 * 1) = 0.1. With the table
    // value the result would be 0.05.
    QTest::newRow("phosphoric acid, 1st point, z 1 typed")
        << "Natronlauge" << "Phosphorsäure" << "1" << "2" << "1" << "10" << "c(Probe) = 0.1 [mol/l]";
    QTest::newRow("phosphoric acid, z 3 typed")
        << "Natronlauge" << "Phosphorsäure" << "1" << "2" << "3" << "30" << "c(Probe) = 0.1 [mol/l]";
    QTest::newRow("carbonic acid, 1st point (table)")
        << "Natronlauge" << "Kohlensäure" << "1" << "1" << "" << "10" << "c(Probe) = 0.1 [mol/l]";
    QTest::newRow("hydrogen sulfide, 1st point (table)")
        << "Natronlauge" << "Schwefelwasserstoff" << "1" << "1" << "" << "10" << "c(Probe) = 0.1 [mol/l]";
    QTest::newRow("sodium carbonate to carbon dioxide (table)")
        << "Salzsäure" << "Natriumcarbonat" << "1" << "2" << "" << "20" << "c(Probe) = 0.1 [mol/l]";
    QTest::newRow("sodium carbonate, 1st point, z 1 typed")
        << "Salzsäure" << "Natriumcarbonat" << "1" << "2" << "1" << "10" << "c(Probe) = 0.1 [mol/l]";
    // Here the basicity of the standard solution counts: 0.1 * 5 * 2 / (10 * 1) = 0.1. This is the
    // row that would fail if only the sample's z were used.
    QTest::newRow("sulfuric acid as standard (table)")
        << "Schwefelsäure" << "Natronlauge" << "2" << "1" << "" << "5" << "c(Probe) = 0.1 [mol/l]";
}

void TestChemistryDialogs::contentBasicity()
{
    QFETCH(QString, standard);
    QFETCH(QString, sample);
    QFETCH(QString, zStandardShown);
    QFETCH(QString, zSampleShown);
    QFETCH(QString, zSampleTyped);
    QFETCH(QString, consumption);
    QFETCH(QString, result);
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("Gehaltsberechnung"));
    QPointer<CalcGehalt> panel = mw.chemistryController->contentPanel;
    QVERIFY(panel);
    QCOMPARE(panel->size(), QSize(380, 515));
    QVERIFY(press(panel, QStringLiteral("Maßlösung")));
    clickSubstance(QStringLiteral("Säuren und Basen"), standard);
    QVERIFY(press(panel, QStringLiteral("Probelösung")));
    clickSubstance(QStringLiteral("Säuren und Basen"), sample);
    auto *zStandard = panel->findChild<QLineEdit *>(QStringLiteral("lE_zMasslsg"));
    auto *zSample = panel->findChild<QLineEdit *>(QStringLiteral("lE_zProbe"));
    QVERIFY(zStandard && zSample);
    // The basicity fields must be open to entry, not only display what the table gave.
    QVERIFY(zStandard->isVisible() && !zStandard->isReadOnly() && zSample->isVisible() && !zSample->isReadOnly());
    QCOMPARE(zStandard->text(), zStandardShown);
    QCOMPARE(zSample->text(), zSampleShown);
    // keyClicks types like a user and so raises the signals for edited text, which setText does
    // not. An empty column leaves the table value in place and thereby tests it.
    if (!zSampleTyped.isEmpty()) {
        zSample->clear();
        QTest::keyClicks(zSample, zSampleTyped);
    }
    panel->lE_verbrauch->setText(consumption);
    panel->lE_probevolumen->setText(QStringLiteral("10"));
    QVERIFY(press(panel, QStringLiteral("berechnen")));
    QCOMPARE(panel->l_ergebnis1->text(), result);

    // A basicity that is no whole number from 1 up is refused, naming its row.
    zSample->setText(QStringLiteral("0"));
    QString message;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { message = DialogHelper::messageText(d); });
    QVERIFY(press(panel, QStringLiteral("berechnen")));
    QCOMPARE(message, QStringLiteral("<b>Basizität z (Probe): '0' Eingabe nicht korrekt.\nEingabe wiederholen!</b>"));
    // The result of the valid calculation just before must be cleared by the refusal.
    QVERIFY(panel->l_ergebnis1->text().isEmpty());
    QVERIFY(press(panel, QStringLiteral("beenden")));
    settle();
}

void TestChemistryDialogs::molarMass()
{
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("molare Masse"));
    QWidget *formula = findWindow(QStringLiteral("molare Masse: Berechnung"));
    QVERIFY(formula);
    QCOMPARE(formula->size(), QSize(420, 150));
    // A leading factor multiplies the whole formula: 2 * 18.015 = 36.03.
    field(formula, 0)->setText(QStringLiteral("2 H2O"));

    QString title, message, question;
    // Two boxes follow one another within the same key press, first the result and then the
    // question. The handler for the second one is therefore armed from inside the first one's
    // callback; after the key press it would be too late.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        message = DialogHelper::messageText(d);
        DialogHelper::answerNextModal(QStringLiteral("ja"), [&](QWidget *q) { question = DialogHelper::messageText(q); });
    });
    QTest::keyClick(field(formula, 0), Qt::Key_Return);
    settle();
    QCOMPARE(title, QStringLiteral("molare Masse: 2 H2O"));
    QCOMPARE(message, QStringLiteral("\n<b>M(2 H2O) = 36.03 [g/mol]</b>\n"));
    QCOMPARE(question, QStringLiteral("<b>neue Berechnung?</b>"));

    // "ja" opened a fresh formula window with an empty field.
    formula = findWindow(QStringLiteral("molare Masse: Berechnung"));
    QVERIFY(formula);
    QVERIFY(field(formula, 0)->text().isEmpty());
    field(formula, 0)->setText(QStringLiteral("H2O"));
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        message = DialogHelper::messageText(d);
        // With "nein" the chain ends, and no formula window may be left.
        DialogHelper::answerNextModal(QStringLiteral("nein"));
    });
    QVERIFY(press(formula, QStringLiteral("berechnen")));
    settle();
    QCOMPARE(message, QStringLiteral("\n<b>M(H2O) = 18.015 [g/mol]</b>\n"));
    QVERIFY(!findWindow(QStringLiteral("molare Masse: Berechnung")));
}

void TestChemistryDialogs::molarMassReadsFormula_data()
{
    // The formula is shown as read: hydrate parts joined by "·".
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("display");
    QTest::addColumn<double>("mass");
    // The expected masses are added up from atomic masses, so these figures have to agree with
    // those of the element table in use.
    const double water = 2 * 1.008 + 15.999;
    const double copperSulfate = 63.546 + 32.06 + 4 * 15.999;
    // A blank and a star both separate the hydrate part, and the 5 applies to the water alone:
    // 159.602 + 5 * 18.015 = 249.677.
    QTest::newRow("hydrate after a blank") << "CuSO4 5H2O" << "CuSO4·5H2O" << copperSulfate + 5 * water;
    QTest::newRow("hydrate after a star") << "CuSO4*5H2O" << "CuSO4·5H2O" << copperSulfate + 5 * water;
    // The 3 behind the bracket multiplies everything in it, which makes 3 S and 3 * 4 = 12 O.
    QTest::newRow("brackets") << "Al2(SO4)3" << "Al2(SO4)3" << 2 * 26.982 + 3 * 32.06 + 12 * 15.999;
    // Counts inside and behind the bracket multiply: 2 N and 2 * 4 = 8 H. An opening bracket must
    // be accepted as the first character.
    QTest::newRow("bracket first") << "(NH4)2SO4" << "(NH4)2SO4"
                                   << 2 * 14.007 + 8 * 1.008 + 32.06 + 4 * 15.999;
}

void TestChemistryDialogs::molarMassReadsFormula()
{
    QFETCH(QString, typed);
    QFETCH(QString, display);
    QFETCH(double, mass);
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("molare Masse"));
    QWidget *formula = findWindow(QStringLiteral("molare Masse: Berechnung"));
    QVERIFY(formula);
    field(formula, 0)->setText(typed);
    QString title, message;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        title = d->windowTitle();
        message = DialogHelper::messageText(d);
        DialogHelper::answerNextModal(QStringLiteral("nein"));
    });
    QVERIFY(press(formula, QStringLiteral("berechnen")));
    settle();
    QCOMPARE(title, QStringLiteral("molare Masse: ") + display);
    // The mass is shown with six significant digits, so the sum is formatted in the same way, for
    // example 249.677. Comparing texts avoids a tolerance for the floating-point sum.
    QCOMPARE(message, QStringLiteral("\n<b>M(") + display + QStringLiteral(") = ") + QString::number(mass, 'g', 6)
                          + QStringLiteral(" [g/mol]</b>\n"));
}

void TestChemistryDialogs::molarMassRefusesFormula_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("sign") << "Ca(OH)2+" << "Formel: Ca(OH)2+"
                          << "<b>'+' ist kein gültiges Elementsymbol!</b>\n<b>Eingabe wiederholen!</b>";
    QTest::newRow("unclosed bracket") << "Ca(OH2" << "Formel: Ca(OH2"
                                      << "<b>Die Klammer '(' wird nicht geschlossen!</b>\n<b>Eingabe wiederholen!</b>";
    // The title shows the formula as read, so the typed star already appears as a dot, and the
    // message names the dot too.
    QTest::newRow("dot at the end") << "CuSO4*" << "Formel: CuSO4·"
                                    << "<b>'·' steht an falscher Stelle!</b>\n<b>Eingabe wiederholen!</b>";
    // This differs from the next row: a small letter cannot begin a symbol at all, while Xy has
    // the form of a symbol but is not in the table.
    QTest::newRow("lower case") << "h2o" << "Formel: h2o"
                                << "<b>'h' ist kein gültiges Elementsymbol!</b>\n<b>Eingabe wiederholen!</b>";
    QTest::newRow("unknown") << "Xy2" << "Formel: Xy2"
                             << "<b>Element 'Xy' gehört nicht zum Datenbestand!</b>\n<b>Eingabe wiederholen!</b>";
    // A number without any element counts as an empty formula and gets its own title and message.
    QTest::newRow("only a factor") << "123" << "leere Formeleingabe" << "<b>Formeleingabe wiederholen!</b>";
    // The number is larger than a 32-bit integer can hold (2147483647). It has to be refused with
    // its digits quoted and must not wrap round to some other count.
    QTest::newRow("count too large") << "H99999999999" << "Formel: H99999999999"
                                     << "<b>Die Zahl '99999999999' ist zu groß!</b>\n<b>Eingabe wiederholen!</b>";
}

// Expects one box that names the faulty part, followed by a new entry window. No question comes in
// between, unlike after a successful calculation, so one handler is enough.
void TestChemistryDialogs::molarMassRefusesFormula()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, message);
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("molare Masse"));
    QWidget *formula = findWindow(QStringLiteral("molare Masse: Berechnung"));
    QVERIFY(formula);
    field(formula, 0)->setText(typed);
    QString shownTitle, shownMessage;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        shownTitle = d->windowTitle();
        shownMessage = DialogHelper::messageText(d);
    });
    QVERIFY(press(formula, QStringLiteral("berechnen")));
    settle();
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownMessage, message);
    // A fresh formula window is open again.
    formula = findWindow(QStringLiteral("molare Masse: Berechnung"));
    QVERIFY(formula);
    QVERIFY(field(formula, 0)->text().isEmpty());
}

void TestChemistryDialogs::missingTableFile_data()
{
    QTest::addColumn<QString>("file");
    // The acid and base tables are not reached from the chooser, so an empty choice makes the test
    // call the set-up function directly.
    QTest::addColumn<QString>("choice");     // empty: the simulation's table set-up
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("window");     // the window that must not stay open
    QTest::newRow("acid/base") << "SaeurenBasen.dat" << "pH: saure/alkalische Lösung" << "Säuren und Basen"
                               << "Säuren und Basen";
    QTest::newRow("buffer") << "Puffer.dat" << "pH: Pufferlösung" << "Pufferliste" << "Pufferlösung: pH-Berechnung";
    QTest::newRow("element") << "Elemente.dat" << "molare Masse" << "Elementeliste" << "molare Masse: Berechnung";
    QTest::newRow("acid") << "Saeuren.dat" << "" << "Säure-Tabelle" << "Simulation";
    QTest::newRow("base") << "Basen.dat" << "" << "Basen-Tabelle" << "Simulation";
}

void TestChemistryDialogs::missingTableFile()
{
    QFETCH(QString, file);
    QFETCH(QString, choice);
    QFETCH(QString, title);
    QFETCH(QString, window);
    // Removes the file from the working copy before the main window exists, so the program has no
    // chance to read it earlier.
    QVERIFY(QFile::remove(QStringLiteral("datfiles/") + file));
    MyWidget mw(1280, 800);
    mw.show();

    QString shownTitle, message;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) {
        shownTitle = d->windowTitle();
        message = DialogHelper::messageText(d);
    });
    if (choice.isEmpty()) {
        auto *w = new QWidget(&mw, Qt::Window);
        w->setWindowTitle(window);
        auto *table = new QTableWidget(w);
        // The set-up reports failure through its return value and has to close the window it was
        // given as the last argument. The flag selects the base table.
        QVERIFY(!mw.chemistryController->setupAcidOrBaseTable(table, file == QLatin1String("Basen.dat"), w));
    } else {
        chooseCalculator(mw, choice);
    }
    // Needed before the checks below, which also look for widgets that are only marked for
    // deletion.
    settle();
    QCOMPARE(shownTitle, title);
    QCOMPARE(message, QStringLiteral("<b>Die Datei './datfiles/") + file + QStringLiteral("'\nist nicht vorhanden!</b>"));
    QVERIFY(!findWindow(window));
    // No half-built table may stay behind in the main window, not even a hidden one that
    // findWindow would miss.
    QVERIFY(mw.findChildren<QTableWidget *>().isEmpty());
}

// Here the missing file concerns a choice made from a panel that is already open. The message must
// end only the choice: the panel stays visible and its label unchanged, so the user can go on.
void TestChemistryDialogs::missingTableForContentPanel()
{
    QVERIFY(QFile::remove(QStringLiteral("datfiles/SaeurenBasen.dat")));
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("Gehaltsberechnung"));
    // The panel opens without the table; the file is needed only when a solution is chosen.
    QVERIFY(mw.chemistryController->contentPanel);
    DialogHelper::answerNextModal(QStringLiteral("OK"));
    QVERIFY(press(mw.chemistryController->contentPanel, QStringLiteral("Maßlösung")));
    settle();
    QVERIFY(!findWindow(QStringLiteral("Säuren und Basen")));
    QVERIFY(mw.chemistryController->contentPanel && mw.chemistryController->contentPanel->isVisible());
    QCOMPARE(mw.chemistryController->contentPanel->l_masslsg->text(), QStringLiteral("<<  auswählen"));
}

void TestChemistryDialogs::surplusLinesAndStartDirectory()
{
    // QFile::copy does not overwrite an existing file, so the shipped table has to go first.
    QFile::remove(QStringLiteral("datfiles/Saeuren.dat"));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/chemistry/saeuren_40_zeilen.dat"),
                        QStringLiteral("datfiles/Saeuren.dat")));
    MyWidget mw(1280, 800);
    // Another folder made current (as a two-channel run does) changes nothing.
    QTemporaryDir elsewhere;
    // Changed only after the main window was built, so startDirectory still names the working
    // directory with the tables.
    QDir::setCurrent(elsewhere.path());

    auto *window = new QWidget(&mw, Qt::Window);
    auto *table = new QTableWidget(window);
    QVERIFY(mw.chemistryController->setupAcidOrBaseTable(table, false, window));
    // The set-up must have returned to the start directory; otherwise the relative table path
    // would have been looked up in the empty folder.
    QCOMPARE(QDir::currentPath(), mw.startDirectory);
    QCOMPARE(table->geometry(), QRect(10, 10, 390, 326));
    // The table stops at 35 rows, and the surplus lines of the file are dropped. The last row
    // holds entry 35, which shows that the front of the list was kept without a shift.
    QCOMPARE(table->rowCount(), 35);
    QCOMPARE(table->item(34, 0)->text(), QStringLiteral("Säure 35"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("pKS1"));
    QCOMPARE(table->columnWidth(0), 160);

    auto *baseTable = new QTableWidget(window);
    // The flag true asks for the bases, with their own row count and header; the last row is the
    // one for the user's own entries.
    QVERIFY(mw.chemistryController->setupAcidOrBaseTable(baseTable, true, window));
    QCOMPARE(baseTable->rowCount(), 10);
    QCOMPARE(baseTable->horizontalHeaderItem(0)->text(), QStringLiteral("Base"));
    QCOMPARE(baseTable->item(9, 0)->text(), QStringLiteral("eigene Eingaben"));
}

void TestChemistryDialogs::rowsWithMissingCells()
{
    QFile::remove(QStringLiteral("datfiles/SaeurenBasen.dat"));
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/chemistry/gemischt.dat"),
                        QStringLiteral("datfiles/SaeurenBasen.dat")));
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("pH: saure/alkalische Lösung"));
    QWidget *chooser = findWindow(QStringLiteral("Säuren und Basen"));
    QVERIFY(chooser);
    auto *table = chooser->findChild<QTableWidget *>();
    QCOMPARE(table->rowCount(), 38);

    // The empty line and a row without any line are ignored.
    clickRow(table, 2);
    // Neither click may open or close anything. clickRow is used because clickSubstance would
    // demand that the window closes.
    clickRow(table, 20);
    QVERIFY(findWindow(QStringLiteral("Säuren und Basen")));

    // A name alone (no pK cells) computes nothing but does not fail.
    clickRow(table, 4);
    QWidget *conc = findWindow(QStringLiteral("Auswahl: Kurz"));
    QVERIFY(conc);
    QVERIFY(press(conc, QStringLiteral("übernehmen")));
    settle();
    // The missing pK leaves its place in the first line empty and the two equations without a
    // value, while the approximation shows 0.00. The test fixes this text so that a short row
    // cannot crash the program or pick up a pK from an earlier choice.
    QCOMPARE(resultText(QStringLiteral("pH(Kurz)")),
             QStringLiteral("Kurz: c = 0.1 mol/l,  \npH =  0.00  (Näherung)\n"
                            "pH =   (quadratische Gleichung)\npH =   (Gleichung 3. Grades)"));

    // A decimal comma in a table cell reads as 0.
    chooseCalculator(mw, QStringLiteral("pH: saure/alkalische Lösung"));
    clickSubstance(QStringLiteral("Säuren und Basen"), QStringLiteral("Oxalsäure"));
    // The value is read from the controller, since no calculation is started. The table differs
    // here from the input fields, where a comma counts as a decimal point.
    QCOMPARE(mw.chemistryController->pKS, 0.0);
}

void TestChemistryDialogs::ownPkOutOfRangeRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("pk");
    // The rows lie above the upper limit, below the lower limit and beyond the range of a double,
    // where conversion gives no finite number.
    QTest::newRow("acid, pKS 400") << "Säure" << "400";
    QTest::newRow("base, pKB -1e5") << "Base" << "-1e5";
    QTest::newRow("acid, pKS 1e999") << "Säure" << "1e999";
}

void TestChemistryDialogs::ownPkOutOfRangeRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, pk);
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("pH: saure/alkalische Lösung"));
    clickSubstance(QStringLiteral("Säuren und Basen"), QStringLiteral("eigene Eingaben"));
    QWidget *choice = findWindow(QStringLiteral("Säure oder Base"));
    QVERIFY(choice);
    for (QRadioButton *rb : choice->findChildren<QRadioButton *>()) {
        if (rb->text() == kind)
            rb->setChecked(true);
    }
    QVERIFY(press(choice, QStringLiteral("weiter")));
    settle();
    QWidget *own = findWindow(QStringLiteral("eigene Eingaben"));
    QVERIFY(own);
    field(own, 0)->setText(QStringLiteral("Test"));
    field(own, 1)->setText(pk);

    QString message;
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *d) { message = DialogHelper::messageText(d); });
    QVERIFY(press(own, QStringLiteral("weiter")));
    settle();
    // The message names the field according to the kind chosen two windows earlier.
    const QString fieldName = kind == QStringLiteral("Säure") ? QStringLiteral("pKS") : QStringLiteral("pKB");
    QCOMPARE(message, QStringLiteral("<b>") + fieldName + QStringLiteral(" '") + pk
                          + QStringLiteral("' Eingabe nicht korrekt (erlaubt: -100 bis 100).\nEingabe wiederholen!</b>"));
    // The entry stays open for a correction; no concentration window.
    QVERIFY(findWindow(QStringLiteral("eigene Eingaben")));
    QVERIFY(!findWindow(QStringLiteral("Auswahl: Test")));

    // A value just inside the limit has to be accepted in the window that stayed open, after which
    // the concentration window appears.
    field(own, 1)->setText(QStringLiteral("-99"));
    QVERIFY(press(own, QStringLiteral("weiter")));
    settle();
    QWidget *conc = findWindow(QStringLiteral("Auswahl: Test"));
    QVERIFY(conc);
    field(conc, 0)->setText(QStringLiteral("0.1"));
    QVERIFY(press(conc, QStringLiteral("übernehmen")));
    settle();
    const QString result = resultText(QStringLiteral("pH(Test)"));
    // The constant is now 10^99, so the equations work with very large numbers. Only the absence
    // of nan and inf is required; the figures themselves are not compared.
    QVERIFY2(!result.isEmpty() && !result.contains(QLatin1String("nan")) && !result.contains(QLatin1String("inf")),
             qPrintable(result));
}

// The molar mass is needed for the content line only, so clearing it must not count as a faulty
// entry. The other figures are those of contentDetermination, and c(Probe) has to be the same
// 0.125.
void TestChemistryDialogs::sampleConcentrationWithoutMolarMass()
{
    MyWidget mw(1280, 800);
    mw.show();
    chooseCalculator(mw, QStringLiteral("Gehaltsberechnung"));
    QPointer<CalcGehalt> panel = mw.chemistryController->contentPanel;
    QVERIFY(panel);
    QVERIFY(press(panel, QStringLiteral("Maßlösung")));
    clickSubstance(QStringLiteral("Säuren und Basen"), QStringLiteral("Natronlauge"));
    QVERIFY(press(panel, QStringLiteral("Probelösung")));
    clickSubstance(QStringLiteral("Säuren und Basen"), QStringLiteral("Essigsäure"));
    // No molar mass: c(Probe) still, the Gehalt line stays empty.
    panel->lE_molmasse->clear();
    panel->lE_verbrauch->setText(QStringLiteral("12,5"));
    panel->lE_probevolumen->setText(QStringLiteral("10"));
    bool boxShown = false;
    // The handler works the other way round here: it records a box that must not appear. Its last
    // argument is 600, and the wait below lasts 700 ms, so a late box is still noticed and the
    // handler does not reach into the steps that follow.
    DialogHelper::answerNextModal(QStringLiteral("OK"), [&](QWidget *) { boxShown = true; }, 600);
    QVERIFY(press(panel, QStringLiteral("berechnen")));
    QTest::qWait(700);
    QVERIFY(!boxShown);
    QCOMPARE(panel->l_ergebnis1->text(), QStringLiteral("c(Probe) = 0.125 [mol/l]"));
    QCOMPARE(panel->l_ergebnis2->text(), QString());
    QVERIFY(press(panel, QStringLiteral("beenden")));
    settle();
}

// Supplies main with the application object that widgets need and runs the slots. The moc file has
// to be included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestChemistryDialogs)
#include "test_chemistry_dialogs.moc"

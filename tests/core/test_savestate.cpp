// Whether the curves hold changes that are in no file, after a sequence of
// changes, saves and steps back.
#include "files/core/savestate.h"

#include <QTest>

class TestSaveState : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
};

void TestSaveState::sequences_data()
{
    // Steps: L file loaded, C all curves deleted, R run ended, S simulation
    // kept, V values changed, H curves hidden, W written to a file, U one
    // step back (the state before the last change that was not a save).
    // `unsaved`: the answer after each step.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("unsaved");
    QTest::newRow("a loaded file") << "L" << "0";
    QTest::newRow("loaded, then a deletion") << "L V" << "0 1";
    QTest::newRow("deletion saved") << "L V W" << "0 1 0";
    QTest::newRow("deletion taken back") << "L V U" << "0 1 0";
    // The save may have replaced the loaded file.
    QTest::newRow("saved, then taken back behind the save") << "L V W U" << "0 1 0 1";
    QTest::newRow("a finished run") << "R" << "1";
    QTest::newRow("a run saved") << "R W" << "1 0";
    QTest::newRow("a run with its curves deleted") << "R C" << "1 0";
    QTest::newRow("a kept simulation") << "S" << "1";
    QTest::newRow("a simulation beside a file") << "L S" << "0 1";
    QTest::newRow("a second file beside a saved one") << "L L" << "0 0";
    QTest::newRow("a file beside a run") << "R L" << "1 1";
    QTest::newRow("a file after the run was saved") << "R W L" << "1 0 0";
    QTest::newRow("hiding changes nothing") << "L H" << "0 0";
    QTest::newRow("hiding keeps a change") << "L V H" << "0 1 1";
    QTest::newRow("nothing loaded") << "C" << "0";
    QTest::newRow("saved, changed, taken back to the saved state") << "L V W V U" << "0 1 0 1 0";
}

void TestSaveState::sequences()
{
    QFETCH(QString, steps);
    QFETCH(QString, unsaved);
    const QStringList stepList = steps.split(QLatin1Char(' '));
    const QStringList expected = unsaved.split(QLatin1Char(' '));
    QCOMPARE(stepList.size(), expected.size());

    SaveState state;
    struct Before { int state; bool empty; };
    QVector<Before> history;   // states before each change, for U
    bool empty = true;
    for (int i = 0; i < stepList.size(); ++i) {
        const QString step = stepList.at(i);
        if (step == QLatin1String("U")) {
            QVERIFY(!history.isEmpty());
            const Before b = history.takeLast();
            empty = b.empty;
            state.restore(b.state, empty);
        } else if (step == QLatin1String("W")) {
            state.apply(StoreChange::Saved, empty);
        } else {
            history.append({state.state(), empty});
            StoreChange change = StoreChange::ValuesChanged;
            empty = false;
            if (step == QLatin1String("L"))
                change = StoreChange::FileLoaded;
            else if (step == QLatin1String("C")) {
                change = StoreChange::Cleared;
                empty = true;
            } else if (step == QLatin1String("R"))
                change = StoreChange::RunEnded;
            else if (step == QLatin1String("S"))
                change = StoreChange::SimulationKept;
            else if (step == QLatin1String("H"))
                change = StoreChange::ViewChanged;
            state.apply(change, empty);
        }
        QVERIFY2(state.unsaved() == (expected.at(i) == QLatin1String("1")),
                 qPrintable(QStringLiteral("after step %1 (%2)").arg(i + 1).arg(step)));
    }
}

QTEST_GUILESS_MAIN(TestSaveState)
#include "test_savestate.moc"

// Decisions of the file commands taken without a window: two-channel
// series, refusals of loading and pasting, the step after the deletion
// question.
#include "files/core/filerefusals.h"
#include "files/core/infoproposal.h"
#include "files/core/twochannelinfo.h"
#include "plot/core/curvestore.h"

#include <QTest>

// The enums travel through the columns of the test tables as QVariant, which needs each of them
// declared as a meta type. The decisions themselves are plain functions from a few values to an
// enum, a text or a bool, so each row states one complete case.
Q_DECLARE_METATYPE(LoadRefusal)
Q_DECLARE_METATYPE(PasteRefusal)
Q_DECLARE_METATYPE(SeriesInfoRefusal)
Q_DECLARE_METATYPE(LoadStep)
Q_DECLARE_METATYPE(CurveDeletionAnswer)

class TestFileDecisions : public QObject
{
    Q_OBJECT

private slots:
    void twoChannelSeries_data();
    void twoChannelSeries();
    void proposalOfTwoChannelSeries_data();
    void proposalOfTwoChannelSeries();
    void loadRefusal_data();
    void loadRefusal();
    void pasteRefusal_data();
    void pasteRefusal();
    void seriesInfoRefusal_data();
    void seriesInfoRefusal();
    void loadStep_data();
    void loadStep();
};

// The mark "2-Kanalmessung" counts anywhere in the text, but in the first text only and with its
// exact spelling and capitals. A list without texts is no two-channel series.
void TestFileDecisions::twoChannelSeries_data()
{
    QTest::addColumn<QStringList>("infoTexts");
    QTest::addColumn<bool>("twoChannel");
    QTest::newRow("channel files of a run")
        << QStringList{QStringLiteral("2-Kanalmessung vom 03.05.2024 14:07, 3 Messwerte: 1. Messreihe"),
                       QStringLiteral("2-Kanalmessung vom 03.05.2024 14:07, 2 Messwerte: 2. Messreihe")}
        << true;
    QTest::newRow("recovered from a journal")
        << QStringList{QStringLiteral("Wiederhergestellte 2-Kanalmessung vom 03.05.2024 14:07")} << true;
    QTest::newRow("named inside a text") << QStringList{QStringLiteral("Titration, 2-Kanalmessung: pH und mV")}
                                         << true;
    QTest::newRow("a single series") << QStringList{QStringLiteral("Titration von Essigsäure")} << false;
    QTest::newRow("no curves") << QStringList() << false;
    QTest::newRow("only the second curve")
        << QStringList{QStringLiteral("Titration"), QStringLiteral("2-Kanalmessung vom 03.05.2024 14:07")} << false;
    QTest::newRow("written in small letters") << QStringList{QStringLiteral("2-kanalmessung vom 03.05.2024")}
                                              << false;
    QTest::newRow("written as one word") << QStringList{QStringLiteral("Zweikanalmessung vom 03.05.2024")} << false;
}

void TestFileDecisions::twoChannelSeries()
{
    QFETCH(QStringList, infoTexts);
    QFETCH(bool, twoChannel);
    QCOMPARE(isTwoChannelSeries(infoTexts), twoChannel);
}

// Two conditions have to hold for the pair's text: the first text carries the mark and the store
// holds two curves. If either is missing, the text of the first curve is proposed.
void TestFileDecisions::proposalOfTwoChannelSeries_data()
{
    // The pair keeps the text built when it was loaded; one channel alone
    // offers its own text.
    QTest::addColumn<QStringList>("infoTexts");
    QTest::addColumn<int>("curves");
    QTest::addColumn<QString>("proposal");
    const QString one = QStringLiteral("2-Kanalmessung vom 03.05.2024 14:07, 3 Messwerte: 1. Messreihe");
    const QString two = QStringLiteral("2-Kanalmessung vom 03.05.2024 14:07, 2 Messwerte: 2. Messreihe");
    QTest::newRow("both channels") << QStringList{one, two} << 2 << QStringLiteral("Paar");
    QTest::newRow("one channel") << QStringList{one} << 1 << one;
    QTest::newRow("two plain curves") << QStringList{QStringLiteral("Kurve A"), two} << 2 << QStringLiteral("Kurve A");
}

void TestFileDecisions::proposalOfTwoChannelSeries()
{
    QFETCH(QStringList, infoTexts);
    QFETCH(int, curves);
    QFETCH(QString, proposal);
    CurveStore store;
    store.infoTexts = infoTexts;
    // Every curve gets a single point, enough for finishCurve to close it and for the store to
    // count it.
    for (int k = 0; k < curves; ++k) {
        store.appendValue(k, k);
        store.finishCurve();
    }
    // Set after the curves are finished, so the calls above can't replace it. "Paar" occurs in
    // none of the single texts, which shows which source the proposal came from.
    store.currentInfo = QStringLiteral("Paar");
    QCOMPARE(proposedInfoText(store), proposal);
}

// The limit applies to the sum of loaded and added curves, at most four: 2 + 2 is accepted, 3 + 2
// is refused as a whole. A pair is not cut down to the one channel that would still fit.
void TestFileDecisions::loadRefusal_data()
{
    QTest::addColumn<int>("curveCount");
    QTest::addColumn<int>("adding");
    QTest::addColumn<LoadRefusal>("refusal");
    QTest::newRow("empty store") << 0 << 1 << LoadRefusal::None;
    QTest::newRow("fourth curve") << 3 << 1 << LoadRefusal::None;
    QTest::newRow("fifth curve") << 4 << 1 << LoadRefusal::CurveLimit;
    QTest::newRow("pair beside two") << 2 << 2 << LoadRefusal::None;
    QTest::newRow("pair beside three") << 3 << 2 << LoadRefusal::CurveLimit;
}

void TestFileDecisions::loadRefusal()
{
    QFETCH(int, curveCount);
    QFETCH(int, adding);
    QFETCH(LoadRefusal, refusal);
    // The test slot has the same name as the function under test and hides it inside the class;
    // without the leading :: the call would look for a member with two arguments.
    QCOMPARE(::loadRefusal(curveCount, adding), refusal);
}

// Pasting adds one curve, so three existing curves leave room and four don't. With a run in
// progress and four curves both reasons apply, and the running measurement must be the one
// reported.
void TestFileDecisions::pasteRefusal_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("curveCount");
    QTest::addColumn<PasteRefusal>("refusal");
    QTest::newRow("beside three curves") << false << 3 << PasteRefusal::None;
    QTest::newRow("beside four curves") << false << 4 << PasteRefusal::CurveLimit;
    QTest::newRow("during a run") << true << 0 << PasteRefusal::MeasurementRunning;
    QTest::newRow("run before the limit") << true << 4 << PasteRefusal::MeasurementRunning;
}

void TestFileDecisions::pasteRefusal()
{
    QFETCH(bool, running);
    QFETCH(int, curveCount);
    QFETCH(PasteRefusal, refusal);
    QCOMPARE(::pasteRefusal(running, curveCount), refusal);
}

// Missing values are reported before a missing curve: 0 rows with 0 curves gives NoValues. NoCurve
// is left for rows that belong to no curve yet.
void TestFileDecisions::seriesInfoRefusal_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("curveCount");
    QTest::addColumn<SeriesInfoRefusal>("refusal");
    QTest::newRow("one curve") << 5 << 1 << SeriesInfoRefusal::None;
    QTest::newRow("empty list") << 0 << 0 << SeriesInfoRefusal::NoValues;
    QTest::newRow("empty list, curve counted") << 0 << 1 << SeriesInfoRefusal::NoValues;
    QTest::newRow("rows without a curve") << 3 << 0 << SeriesInfoRefusal::NoCurve;
}

void TestFileDecisions::seriesInfoRefusal()
{
    QFETCH(int, rows);
    QFETCH(int, curveCount);
    QFETCH(SeriesInfoRefusal, refusal);
    QCOMPARE(::seriesInfoRefusal(rows, curveCount), refusal);
}

void TestFileDecisions::loadStep_data()
{
    QTest::addColumn<CurveDeletionAnswer>("answer");
    QTest::addColumn<LoadStep>("step");
    QTest::newRow("nein") << CurveDeletionAnswer::Keep << LoadStep::LoadBeside;
    QTest::newRow("ja") << CurveDeletionAnswer::DeleteAll << LoadStep::ReplaceCurves;
    QTest::newRow("einekurve") << CurveDeletionAnswer::ChooseOne << LoadStep::DeleteOneCurve;
    QTest::newRow("Abbruch") << CurveDeletionAnswer::Cancel << LoadStep::Cancel;
    // Closing the question without an answer must act like cancelling. It may lead neither to
    // deleting curves nor to loading beside them.
    QTest::newRow("closed without answer") << CurveDeletionAnswer::NoAnswer << LoadStep::Cancel;
}

// The function is named differently from this slot, so unlike the refusals it needs no :: to be
// found.
void TestFileDecisions::loadStep()
{
    QFETCH(CurveDeletionAnswer, answer);
    QFETCH(LoadStep, step);
    QCOMPARE(loadStepForAnswer(answer), step);
}

QTEST_GUILESS_MAIN(TestFileDecisions)
#include "test_file_decisions.moc"

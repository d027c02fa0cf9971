// When "Messen" refuses: the run needs an empty store.
#include "measurement/core/runrefusal.h"

#include <QTest>

// Needed for the enum to travel as a QVariant: the refusal column stores it that way and QFETCH
// reads it back in refusal(), once for each row.
Q_DECLARE_METATYPE(MeasurementRefusal)

class TestRunRefusal : public QObject
{
    Q_OBJECT

private slots:
    void refusal_data();
    void refusal();
};

void TestRunRefusal::refusal_data()
{
    QTest::addColumn<int>("curveEnds");
    QTest::addColumn<int>("curveCount");
    QTest::addColumn<MeasurementRefusal>("refusal");
    QTest::newRow("empty store") << 0 << 0 << MeasurementRefusal::None;
    QTest::newRow("one curve") << 1 << 1 << MeasurementRefusal::CurveShown;
    QTest::newRow("two curves") << 2 << 2 << MeasurementRefusal::CurvesShown;
    // A curve counted but not finished (a run that ended unread).
    QTest::newRow("counted, not finished") << 0 << 1 << MeasurementRefusal::CurveShown;
    // With the row above, this pins down that the larger number decides: 0 and 1 refuse as one
    // curve, 2 and 1 as two.
    QTest::newRow("finished, count behind") << 2 << 1 << MeasurementRefusal::CurvesShown;
}

void TestRunRefusal::refusal()
{
    QFETCH(int, curveEnds);
    QFETCH(int, curveCount);
    QFETCH(MeasurementRefusal, refusal);
    QCOMPARE(measurementRefusal(curveEnds, curveCount), refusal);
}

QTEST_GUILESS_MAIN(TestRunRefusal)
#include "test_run_refusal.moc"

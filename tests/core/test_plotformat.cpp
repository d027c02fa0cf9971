// Display format of numbers, axis label texts and the value list's rows.
#include "plot/core/displayformat.h"
#include "plot/core/valuerows.h"

#include <QTest>

// Pins the number texts that the plot shows. Each _data slot fills a table whose rows Qt Test
// feeds one at a time to the slot of the same name, which fetches the columns and compares. The
// axis test chains two functions: axisDecimals takes the range and its result goes into every
// label call, so a change in either one shows up there. The row test builds two lists, joins them
// and reads them back.
class TestPlotFormat : public QObject
{
    Q_OBJECT

private slots:
    void displayFormat_data();
    void displayFormat();
    void axisLabelText_data();
    void axisLabelText();
    void valueRows();
};

void TestPlotFormat::displayFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.5") << 2.5 << 2 << "2.50";
    QTest::newRow("3 gets a leading blank") << 3.0 << 2 << " 3.00";
    QTest::newRow("12 without blank") << 12.0 << 2 << "12.00";
    QTest::newRow("0.125 with 3 decimals") << 0.125 << 3 << "0.125";
    // 0.125 is exact in binary, so this is a true tie, and it goes up; rounding half to even would
    // give 0.12.
    QTest::newRow("0.125 with 2 decimals") << 0.125 << 2 << "0.13";
    QTest::newRow("1.234 stays") << 1.234 << 3 << "1.234";
    QTest::newRow("12000 in exponent form") << 12000.0 << 2 << "1.2000E+04";
    // The value is still below 10000, but rounded to 2 decimals it is 10000.00, so the form has to
    // be chosen after the rounding.
    QTest::newRow("just rounds up to 10000") << 9999.999 << 2 << "1.0000E+04";
    QTest::newRow("zero") << 0.0 << 2 << " 0.00";
    QTest::newRow("tiny rounds to zero") << 0.0004 << 3 << " 0.00";
    QTest::newRow("negative") << -2.5 << 2 << "-2.50";
    // The minus takes the place of the leading blank that 3.00 gets.
    QTest::newRow("negative integer") << -3.0 << 2 << "-3.00";
    QTest::newRow("negative small") << -0.125 << 3 << "-0.125";
    // The decimals are an upper limit: the third place is dropped when it is zero, but two places
    // stay.
    QTest::newRow("0.25 with 3 decimals") << 0.25 << 3 << "0.25";
    QTest::newRow("too large for the rounding") << 5e12 << 2 << "5.0000E+12";
}

void TestPlotFormat::displayFormat()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // The :: is needed because the slot has the same name and hides the free function inside the
    // class.
    QCOMPARE(::displayFormat(value, decimals), text);
}

void TestPlotFormat::axisLabelText_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("0 to 8") << 0.0 << 8.0 << QStringList{" 0.00", " 2.00", " 4.00", " 6.00", " 8.00"};
    QTest::newRow("0 to 1") << 0.0 << 1.0 << QStringList{" 0.00", "0.25", "0.50", "0.75", " 1.00"};
    // The upper end goes into each label call, so the whole axis takes the exponent form, even the
    // label at 0.
    QTest::newRow("up to 12000") << 0.0 << 12000.0
                                 << QStringList{"0.00E+00", "3.00E+03", "6.00E+03", "9.00E+03", "1.20E+04"};
    QTest::newRow("-4 to 4") << -4.0 << 4.0 << QStringList{"-4.00", "-2.00", " 0.00", " 2.00", " 4.00"};
}

void TestPlotFormat::axisLabelText()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(QStringList, labels);
    const int k = axisDecimals(hi - lo);
    QStringList got;
    // Positions count in eighths of the range and every second one is labelled: for 0 to 8, i = 2
    // gives 0 + 2 * 8 / 8 = 2.
    for (int i = 0; i <= 8; i += 2)
        got << ::axisLabelText(lo + i * (hi - lo) / 8, hi, k);
    QCOMPARE(got, labels);
}

// Rows kept as values, as file texts and as plain texts read as the list
// shows them, also after joining two lists.
void TestPlotFormat::valueRows()
{
    ValueRows first;
    first.appendValue(1, 2.5, 7.125);
    first.appendValue(2, QStringLiteral("3.50"), QStringLiteral("8.0"));
    first.appendText(QStringLiteral("Äquivalenzpunkt:"));
    ValueRows second;
    second.appendValue(3, QStringLiteral("4"), QStringLiteral("1e-05"));
    second.appendText(QString());
    // Numbers are written with six significant digits, while values passed as texts, such as 3.50,
    // keep their digits as given.
    second.appendValue(4, -0.000123456789, 1234567.0);
    first.append(second);
    const QStringList expected = {QStringLiteral("1.  2.5/7.125"), QStringLiteral("2.  3.50/8.0"),
                                  QStringLiteral("Äquivalenzpunkt:"), QStringLiteral("3.  4/1e-05"), QString(),
                                  QStringLiteral("4.  -0.000123457/1.23457e+06")};
    QCOMPARE(first.texts(), expected);
    QCOMPARE(first.size(), 6);
    // Joining leaves the source list as it was: it still holds the three rows from index 3 on.
    QCOMPARE(second.texts(), expected.mid(3));
    // Index 6 is one past the last row and gives an empty text instead of failing.
    QCOMPARE(first.text(6), QString());
    first.clear();
    QVERIFY(first.isEmpty());
    QCOMPARE(first.text(0), QString());
}

QTEST_GUILESS_MAIN(TestPlotFormat)
#include "test_plotformat.moc"

// The five instrument decoders, each a function of one frame's bytes:
// the cases of the fixture table (regular, cut-short and garbled frames,
// overloads), and frames built by the emulator's encoder.
#include "framefixture.h"
#include "measurement/core/instrumentkind.h"
#include "tools/encoder/frameencoder.h"

#include "measurement/core/ms8250ddecoder.h"
#include "measurement/core/ut70bdecoder.h"
#include "measurement/core/vc820decoder.h"

#include <QTest>

#include <limits>

// Feeds frames to the instrument decoders and checks the kind of reading and its number. The
// frames come from a fixture table, from literal lines or from FrameEncoder, so encoder and
// decoder are also checked against each other. readFrame gives a kind and an unscaled value,
// scaledReading applies the converter factor, and readingFromFrame reduces the result to a plain
// number. The two enums are registered as Qt meta types first, because the data rows hold them as
// column types.
Q_DECLARE_METATYPE(DecoderKind)
Q_DECLARE_METATYPE(FrameReading::Kind)

namespace {

// The fixed part of the tolerance covers an expected 0, where the relative part vanishes; the
// relative part covers large numbers. For 9.999e9 a difference of about 10 is accepted, for 10
// about 1.1e-8. A NaN fails, as comparisons with it are false.
bool closeTo(double actual, double expected)
{
    return qAbs(actual - expected) <= 1e-9 + 1e-9 * qAbs(expected);
}

} // namespace

class TestDecoders : public QObject
{
    Q_OBJECT

private slots:
    void fixtureFrames_data();
    void fixtureFrames();
    void fixtureReadings_data();
    void fixtureReadings();
    void decoderChosenByName_data();
    void decoderChosenByName();
    void encodedFramesDecode_data();
    void encodedFramesDecode();
    void encodedOverloads_data();
    void encodedOverloads();
    void unusableNumbersAreNoReading_data();
    void unusableNumbersAreNoReading();
    void encoderEdgeValues_data();
    void encoderEdgeValues();
    void converterFactorKeepsReadingsFinite_data();
    void converterFactorKeepsReadingsFinite();
};

void TestDecoders::fixtureFrames_data()
{
    QTest::addColumn<DecoderKind>("kind");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<double>("expected");
    const QList<FrameCase> cases =
        readFrameCases(QStringLiteral(TEST_DATA_DIR "/measurement/decoder_frames.txt"));
    // Guards against a table that is found but cut short, or not read at all: the test would
    // otherwise run with fewer rows and still pass.
    QVERIFY(cases.size() >= 25);
    for (const FrameCase &c : cases)
        QTest::newRow(qPrintable(c.name)) << c.kind << c.factor << c.frame << c.expected;
}

void TestDecoders::fixtureFrames()
{
    QFETCH(DecoderKind, kind);
    QFETCH(int, factor);
    QFETCH(QByteArray, frame);
    QFETCH(double, expected);
    // The factor is applied inside readingFromFrame, so the expected column holds the number after
    // scaling.
    const double reading = readingFromFrame(kind, frame, factor);
    QVERIFY2(closeTo(reading, expected),
             qPrintable(QStringLiteral("got %1, expected %2").arg(reading, 0, 'g', 12).arg(expected)));
}

// The same rows once more: what kind of reading each frame makes, and its
// number (times the converter factor).
void TestDecoders::fixtureReadings_data()
{
    QTest::addColumn<DecoderKind>("kind");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<FrameReading::Kind>("expectedKind");
    QTest::addColumn<double>("expected");
    // The number of rows is not checked again here; fixtureFrames_data does that for the same
    // table.
    const QList<FrameCase> cases =
        readFrameCases(QStringLiteral(TEST_DATA_DIR "/measurement/decoder_frames.txt"));
    for (const FrameCase &c : cases)
        QTest::newRow(qPrintable(c.name)) << c.kind << c.factor << c.frame << c.expectedKind << c.expected;
}

void TestDecoders::fixtureReadings()
{
    QFETCH(DecoderKind, kind);
    QFETCH(int, factor);
    QFETCH(QByteArray, frame);
    QFETCH(FrameReading::Kind, expectedKind);
    QFETCH(double, expected);
    // readFrame takes no factor, so the test multiplies the value itself before comparing it with
    // the scaled number of the table.
    const FrameReading reading = readFrame(kind, frame);
    // Compared as int, so that a mismatch prints the two enum values as numbers.
    QCOMPARE(int(reading.kind), int(expectedKind));
    // The test macros expand to one do-while statement, so if and else pair up without braces. A
    // frame that gives no number must leave value at 0, not at a half-decoded remainder.
    if (expectedKind == FrameReading::Kind::Number)
        QVERIFY2(closeTo(reading.value * factor, expected),
                 qPrintable(QStringLiteral("got %1").arg(reading.value * factor, 0, 'g', 12)));
    else
        QCOMPARE(reading.value, 0.0);
}

void TestDecoders::decoderChosenByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<DecoderKind>("kind");
    QTest::addColumn<bool>("continuous");
    QTest::newRow("ADW-16") << "Varnek ADW-16" << DecoderKind::Adw16Line << false;
    QTest::newRow("VC-820 (Schule)") << "Voltcraft VC-820 (Schule)" << DecoderKind::Vc820 << true;
    QTest::newRow("UT70B") << "UNI-T UT70B" << DecoderKind::Ut70b << true;
    QTest::newRow("MS8250D") << "Mastech MS8250D" << DecoderKind::Ms8250d << true;
    // A name that matches none of the special instruments, be it another product or the user's
    // own, falls back to the text frame and counts as not continuous.
    QTest::newRow("ME-42") << "Voltcraft ME-42" << DecoderKind::TextFrame << false;
    QTest::newRow("own name") << "Meine Schaltung" << DecoderKind::TextFrame << false;
    // The match is case-sensitive: the same model name in lower case gets the text decoder and is
    // no longer continuous.
    QTest::newRow("lower case vc-820") << "voltcraft vc-820" << DecoderKind::TextFrame << false;
}

void TestDecoders::decoderChosenByName()
{
    QFETCH(QString, name);
    QFETCH(DecoderKind, kind);
    QFETCH(bool, continuous);
    QCOMPARE(decoderForName(name), kind);
    QCOMPARE(isContinuousInstrument(name), continuous);
}

void TestDecoders::encodedFramesDecode_data()
{
    QTest::addColumn<DecoderKind>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("tolerance");
    const QList<QPair<const char *, DecoderKind>> kinds = {
        {"adw16", DecoderKind::Adw16Line}, {"text", DecoderKind::TextFrame},
        {"vc820", DecoderKind::Vc820},     {"ut70b", DecoderKind::Ut70b},
        {"ms8250d", DecoderKind::Ms8250d}};
    // Four displayed digits: the tolerance is the last digit's weight.
    const QList<QPair<double, double>> values = {
        {0.0, 1e-9}, {-1.234, 1e-3}, {7.25, 1e-3}, {12.5, 1e-2}, {0.0123, 1e-4}, {345.6, 0.1}};
    // Five kinds times six values make 30 rows. addRow formats the name as printf does, which
    // gives names such as "vc820 -1.234".
    for (const auto &k : kinds)
        for (const auto &v : values)
            QTest::addRow("%s %g", k.first, v.first) << k.second << v.first << v.second;
}

void TestDecoders::encodedFramesDecode()
{
    QFETCH(DecoderKind, kind);
    QFETCH(double, value);
    // Widened below for text frames: 0.0123 goes out as 0.012, which is off by 0.0003. That is
    // more than the row's 1e-4 but within 5e-4, half of the third decimal and so the largest
    // rounding error.
    QFETCH(double, tolerance);
    // The text frame has no prefix: it always shows three decimals below 10.
    if (kind == DecoderKind::TextFrame)
        tolerance = qMax(tolerance, 5e-4);
    const double decoded = decodeFrame(kind, FrameEncoder::frameFor(kind, value));
    QVERIFY2(qAbs(decoded - value) <= tolerance,
             qPrintable(QStringLiteral("got %1").arg(decoded, 0, 'g', 12)));
}

void TestDecoders::encodedOverloads_data()
{
    QTest::addColumn<DecoderKind>("kind");
    QTest::addColumn<FrameReading::Kind>("expectedKind");
    QTest::newRow("text OL") << DecoderKind::TextFrame << FrameReading::Kind::Overload;
    QTest::newRow("vc820 0.L") << DecoderKind::Vc820 << FrameReading::Kind::Overload;
    QTest::newRow("ut70b overload bit") << DecoderKind::Ut70b << FrameReading::Kind::Overload;
    QTest::newRow("ms8250d 0.L") << DecoderKind::Ms8250d << FrameReading::Kind::Overload;
    // An empty line carries no number, so this kind ends in Nothing and an overload cannot be told
    // from a missing value.
    QTest::newRow("adw16 has none: empty line") << DecoderKind::Adw16Line << FrameReading::Kind::Nothing;
}

void TestDecoders::encodedOverloads()
{
    QFETCH(DecoderKind, kind);
    QFETCH(FrameReading::Kind, expectedKind);
    // The frame goes straight from encoder to decoder, so a change to the overload form on one
    // side has to be made on the other as well.
    QCOMPARE(int(readFrame(kind, FrameEncoder::overloadFrame(kind)).kind), int(expectedKind));
}

void TestDecoders::unusableNumbersAreNoReading_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<FrameReading::Kind>("expectedKind");
    QTest::addColumn<double>("value");
    QTest::newRow("number") << QByteArray(" 1.5\r\n") << FrameReading::Kind::Number << 1.5;
    // 1e999 is written like a number but exceeds the largest double, about 1.8e308. It has to
    // count as no reading rather than reach the caller as infinity.
    QTest::newRow("too large") << QByteArray("1e999\r\n") << FrameReading::Kind::Nothing << 0.0;
    // The words inf and nan may be accepted by a text-to-double conversion, so a successful
    // conversion alone is not enough; the result has to be finite too.
    QTest::newRow("inf") << QByteArray("inf\r\n") << FrameReading::Kind::Nothing << 0.0;
    QTest::newRow("nan") << QByteArray("nan\r\n") << FrameReading::Kind::Nothing << 0.0;
}

void TestDecoders::unusableNumbersAreNoReading()
{
    QFETCH(QByteArray, line);
    QFETCH(FrameReading::Kind, expectedKind);
    QFETCH(double, value);
    const FrameReading reading = readFrame(DecoderKind::Adw16Line, line);
    QCOMPARE(int(reading.kind), int(expectedKind));
    // The value column is compared for number rows alone; the 0.0 in the other rows is a filler.
    if (expectedKind == FrameReading::Kind::Number)
        QCOMPARE(reading.value, value);
}

void TestDecoders::encoderEdgeValues_data()
{
    QTest::addColumn<DecoderKind>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<FrameReading::Kind>("expectedKind");
    QTest::addColumn<double>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto number = FrameReading::Kind::Number;
    const auto overload = FrameReading::Kind::Overload;
    // Both kinds show four digits with a prefix, so they share one set of edge values and expected
    // results.
    const QList<QPair<const char *, DecoderKind>> segmentKinds = {{"vc820", DecoderKind::Vc820},
                                                                  {"ms8250d", DecoderKind::Ms8250d}};
    for (const auto &k : segmentKinds) {
        QTest::addRow("%s 1e19", k.first) << k.second << 1e19 << overload << 0.0;
        QTest::addRow("%s inf", k.first) << k.second << inf << overload << 0.0;
        QTest::addRow("%s -inf", k.first) << k.second << -inf << overload << 0.0;
        QTest::addRow("%s nan", k.first) << k.second << nan << overload << 0.0;
        // 9.9995e9 is 9999.5 M, which rounds to 10000 M: five digits, with no larger place to move
        // to, so the overload is shown. The next row, 9999 M, is the largest number that still
        // fits.
        QTest::addRow("%s 9999.5 M", k.first) << k.second << 9.9995e9 << overload << 0.0;
        QTest::addRow("%s 9999 M", k.first) << k.second << 9.999e9 << number << 9.999e9;
        // With three decimals 9.9996 would round to 10.000, one digit too many, so the point moves
        // and 10.00 is shown. closeTo allows about 1e-8 here, so an unrounded 9.9996 would fail.
        QTest::addRow("%s 9.9996 up a place", k.first) << k.second << 9.9996 << number << 10.0;
        QTest::addRow("%s -99.996 up a place", k.first) << k.second << -99.996 << number << -100.0;
        // Without a prefix 9999.6 rounds to 10000, which does not fit four digits; as 10.00 k it
        // does. Rounding has to come before the final choice of the prefix.
        QTest::addRow("%s 9999.6 up to kilo", k.first) << k.second << 9999.6 << number << 10000.0;
        // 0.99996 is 999.96 m, and with one decimal that rounds to 1000.0 m. The carry has to
        // leave the milli range and give 1.000 without a prefix.
        QTest::addRow("%s 0.99996 up from milli", k.first) << k.second << 0.99996 << number << 1.0;
        QTest::addRow("%s 9999.6 k up to mega", k.first) << k.second << 9999.6e3 << number << 10e6;
    }
    QTest::newRow("ut70b 1e19") << DecoderKind::Ut70b << 1e19 << overload << 0.0;
    QTest::newRow("ut70b inf") << DecoderKind::Ut70b << inf << overload << 0.0;
    QTest::newRow("ut70b nan") << DecoderKind::Ut70b << nan << overload << 0.0;
    // 9999.6 rounds to 10000, beyond the four digits of the highest range. Unlike the two kinds
    // above, this one has no kilo step to move up to, so the overload is expected.
    QTest::newRow("ut70b 9999.6 beyond 9999 V") << DecoderKind::Ut70b << 9999.6 << overload << 0.0;
    QTest::newRow("ut70b 9.9996 up a range") << DecoderKind::Ut70b << 9.9996 << number << 10.0;
    QTest::newRow("ut70b -999.96 up a range") << DecoderKind::Ut70b << -999.96 << number << -1000.0;
    // 999.96 mV would round to 1000.0 mV, so the encoder has to change from the millivolt range to
    // the volt range, not just move the point.
    QTest::newRow("ut70b 0.99996 up from mV") << DecoderKind::Ut70b << 0.99996 << number << 1.0;
    QTest::newRow("text 1e19") << DecoderKind::TextFrame << 1e19 << overload << 0.0;
    QTest::newRow("text inf") << DecoderKind::TextFrame << inf << overload << 0.0;
    QTest::newRow("text nan") << DecoderKind::TextFrame << nan << overload << 0.0;
    // Written out with its sign, -999.96 takes seven characters, one more than the six places, so
    // it is rounded to -1000.
    QTest::newRow("text -999.96 in six places") << DecoderKind::TextFrame << -999.96 << number << -1000.0;
    // The converter has no overload: beyond its places it sends an empty line.
    QTest::newRow("adw16 1e19") << DecoderKind::Adw16Line << 1e19 << FrameReading::Kind::Nothing << 0.0;
    QTest::newRow("adw16 nan") << DecoderKind::Adw16Line << nan << FrameReading::Kind::Nothing << 0.0;
    QTest::newRow("adw16 -inf") << DecoderKind::Adw16Line << -inf << FrameReading::Kind::Nothing << 0.0;
}

// Values at the edges of a display: the frame keeps its size, a value that
// rounds up shows the next place or range, beyond the display and for a
// value that is no number the instrument shows its overload.
void TestDecoders::encoderEdgeValues()
{
    QFETCH(DecoderKind, kind);
    QFETCH(double, value);
    QFETCH(FrameReading::Kind, expectedKind);
    QFETCH(double, expected);
    const QByteArray frame = FrameEncoder::frameFor(kind, value);
    // A carry such as 9.9996 to 10.00 adds a digit and must not lengthen the frame. Three kinds
    // have a fixed frameSize to compare with; the text frame and the converter line are not
    // checked for size here.
    if (kind == DecoderKind::Vc820)
        QCOMPARE(frame.size(), Vc820::frameSize);
    if (kind == DecoderKind::Ut70b)
        QCOMPARE(frame.size(), Ut70b::frameSize);
    if (kind == DecoderKind::Ms8250d)
        QCOMPARE(frame.size(), Ms8250d::frameSize);
    // From here on the decoder judges the frame, so an encoder that picks a wrong prefix or point
    // position shows up as a wrong number.
    const FrameReading reading = readFrame(kind, frame);
    QCOMPARE(int(reading.kind), int(expectedKind));
    if (expectedKind == FrameReading::Kind::Number)
        QVERIFY2(closeTo(reading.value, expected),
                 qPrintable(QStringLiteral("got %1").arg(reading.value, 0, 'g', 12)));
}

void TestDecoders::converterFactorKeepsReadingsFinite_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("factor");
    QTest::addColumn<FrameReading::Kind>("expectedKind");
    QTest::addColumn<double>("expected");
    QTest::newRow("1.5 times 1000") << QByteArray("1.5\r\n") << 1000 << FrameReading::Kind::Number << 1500.0;
    // The line is finite and stays so with factor 1. The next row multiplies the same number by
    // 1000 to 1e309, above the double limit of about 1.8e308, so the factor and not the line makes
    // it unusable.
    QTest::newRow("1e306 times 1") << QByteArray("1e306\r\n") << 1 << FrameReading::Kind::Number << 1e306;
    QTest::newRow("1e306 times 1000") << QByteArray("1e306\r\n") << 1000 << FrameReading::Kind::Nothing << 0.0;
    // The limit holds for negative numbers too: -1e307 times 100 would be minus infinity.
    QTest::newRow("-1e307 times 100") << QByteArray("-1e307\r\n") << 100 << FrameReading::Kind::Nothing << 0.0;
    QTest::newRow("empty line times 10") << QByteArray("\r\n") << 10 << FrameReading::Kind::Nothing << 0.0;
}

// A number that the converter factor would make infinite is no reading.
void TestDecoders::converterFactorKeepsReadingsFinite()
{
    QFETCH(QByteArray, line);
    QFETCH(int, factor);
    QFETCH(FrameReading::Kind, expectedKind);
    QFETCH(double, expected);
    const FrameReading reading = scaledReading(DecoderKind::Adw16Line, line, factor);
    QCOMPARE(int(reading.kind), int(expectedKind));
    // The comparison works for rows without a reading as well, since value has to be exactly 0
    // there: QCOMPARE's tolerance for doubles is relative and leaves no room at 0.
    QCOMPARE(reading.value, expected);
    // readingFromFrame returns a bare number and must agree with scaledReading, giving 0 where
    // that reports Nothing.
    QCOMPARE(readingFromFrame(DecoderKind::Adw16Line, line, factor), expected);
}

QTEST_GUILESS_MAIN(TestDecoders)
#include "test_decoders.moc"

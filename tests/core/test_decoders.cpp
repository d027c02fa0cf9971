// The five instrument decoders, each a function of one frame's bytes:
// the cases of the fixture table (regular, cut-short and garbled frames,
// overloads), and frames built by the emulator's encoder.
#include "framefixture.h"
#include "measurement/core/instrumentkind.h"
#include "tools/encoder/frameencoder.h"

#include <QTest>

Q_DECLARE_METATYPE(DecoderKind)
Q_DECLARE_METATYPE(FrameReading::Kind)

namespace {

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
};

void TestDecoders::fixtureFrames_data()
{
    QTest::addColumn<DecoderKind>("kind");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<double>("expected");
    const QList<FrameCase> cases =
        readFrameCases(QStringLiteral(TEST_DATA_DIR "/measurement/decoder_frames.txt"));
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
    const FrameReading reading = readFrame(kind, frame);
    QCOMPARE(int(reading.kind), int(expectedKind));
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
    QTest::newRow("ME-42") << "Voltcraft ME-42" << DecoderKind::TextFrame << false;
    QTest::newRow("own name") << "Meine Schaltung" << DecoderKind::TextFrame << false;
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
    for (const auto &k : kinds)
        for (const auto &v : values)
            QTest::addRow("%s %g", k.first, v.first) << k.second << v.first << v.second;
}

void TestDecoders::encodedFramesDecode()
{
    QFETCH(DecoderKind, kind);
    QFETCH(double, value);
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
    QTest::newRow("adw16 has none: empty line") << DecoderKind::Adw16Line << FrameReading::Kind::Nothing;
}

void TestDecoders::encodedOverloads()
{
    QFETCH(DecoderKind, kind);
    QFETCH(FrameReading::Kind, expectedKind);
    QCOMPARE(int(readFrame(kind, FrameEncoder::overloadFrame(kind)).kind), int(expectedKind));
}

void TestDecoders::unusableNumbersAreNoReading_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<FrameReading::Kind>("expectedKind");
    QTest::addColumn<double>("value");
    QTest::newRow("number") << QByteArray(" 1.5\r\n") << FrameReading::Kind::Number << 1.5;
    QTest::newRow("too large") << QByteArray("1e999\r\n") << FrameReading::Kind::Nothing << 0.0;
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
    if (expectedKind == FrameReading::Kind::Number)
        QCOMPARE(reading.value, value);
}

QTEST_GUILESS_MAIN(TestDecoders)
#include "test_decoders.moc"

// Analog packets of libsigrok as readings: built here the way a meter
// driver builds them (encoding, meaning, spec), without any device.
#include "measurement/core/sigrok/sigrokanalog.h"

#include <libsigrok/libsigrok.h>

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

// Lets the enum be a column of a test table: addColumn and QFETCH need a type known to QMetaType.
Q_DECLARE_METATYPE(FrameReading::Kind)

namespace {

// The one channel a meter's packets belong to.
struct MeterChannel {
    // Both members start zeroed, so the list node has no successor and the list ends after this
    // channel.
    sr_channel channel{};
    GSList list{};
    MeterChannel()
    {
        channel.index = 0;
        channel.type = SR_CHANNEL_ANALOG;
        channel.enabled = TRUE;
        // The C struct takes a char pointer that is not const; the literal behind it must not be
        // written to.
        channel.name = const_cast<char *>("P1");
        // The node points at the member beside it. A copy of this struct would still point into
        // the original, so it has to be used where it was built.
        list.data = &channel;
    }
};

// A packet in the form the meter drivers send: 32-bit floats in the host's
// byte order, scale 1 and offset 0.
struct FloatPacket {
    // The members own all that the packet at the end points to, so the packet is valid only while
    // this object exists and stays in place.
    QVector<float> samples;
    MeterChannel channel;
    sr_analog_encoding encoding{};
    sr_analog_meaning meaning{};
    sr_analog_spec spec{};
    sr_datafeed_analog analog{};

    // digits counts the decimal places of the reading and goes into both the encoding and the
    // spec. A negative number means places before the point: -1 for a reading in steps of ten.
    FloatPacket(const QVector<float> &values, sr_mq mq, sr_unit unit, int digits)
        : samples(values)
    {
        encoding.unitsize = sizeof(float);
        encoding.is_signed = TRUE;
        encoding.is_float = TRUE;
        encoding.is_bigendian = Q_BYTE_ORDER == Q_BIG_ENDIAN;
        encoding.digits = int8_t(digits);
        encoding.is_digits_decimal = TRUE;
        sr_rational_set(&encoding.scale, 1, 1);
        sr_rational_set(&encoding.offset, 0, 1);
        meaning.mq = mq;
        meaning.unit = unit;
        meaning.mqflags = SR_MQFLAG_DC;
        meaning.channels = &channel.list;
        spec.spec_digits = int8_t(digits);
        // The vector shares its contents with the caller's until this data() call detaches it. The
        // pointer then belongs to this object, and resizing the samples later would leave it
        // dangling.
        analog.data = samples.data();
        analog.num_samples = uint32_t(samples.size());
        analog.encoding = &encoding;
        analog.meaning = &meaning;
        analog.spec = &spec;
    }
};

const float infinity = std::numeric_limits<float>::infinity();
const float notANumber = std::numeric_limits<float>::quiet_NaN();

} // namespace

class TestSigrokAnalog : public QObject
{
    Q_OBJECT

private slots:
    void floatPackets_data();
    void floatPackets();
    void scaledIntegerPacket();
    void packetWithoutSamples();
    void firstOfTwoChannels();
    void prefixExponents_data();
    void prefixExponents();
};

// value is the reading in the plain unit, shown the same reading after the prefix is applied. The
// columns from kind onwards are expectations, those before it build the packet.
void TestSigrokAnalog::floatPackets_data()
{
    QTest::addColumn<QVector<float>>("samples");
    // Quantity and unit travel as int, a type the test tables know, and are cast back to the C
    // enums in the test.
    QTest::addColumn<int>("mq");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("digits");
    QTest::addColumn<FrameReading::Kind>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<double>("shown");

    const auto number = FrameReading::Kind::Number;
    QTest::newRow("volts") << QVector<float>{1.234f} << int(SR_MQ_VOLTAGE) << int(SR_UNIT_VOLT) << 3
                           << number << 1.234 << "V" << "" << 1.234;
    // 0.01234 V lies below 1, so the prefix is m and the number shown is 0.01234 * 1000 = 12.34.
    QTest::newRow("millivolts") << QVector<float>{0.01234f} << int(SR_MQ_VOLTAGE) << int(SR_UNIT_VOLT) << 5
                                << number << 0.01234 << "V" << "m" << 12.34;
    // Zero has no magnitude to choose a prefix by, so the decimal places decide: 4 places of a
    // volt point to a millivolt range.
    QTest::newRow("zero in a millivolt range") << QVector<float>{0.0f} << int(SR_MQ_VOLTAGE) << int(SR_UNIT_VOLT) << 4
                                               << number << 0.0 << "V" << "m" << 0.0;
    QTest::newRow("degrees Celsius") << QVector<float>{23.4f} << int(SR_MQ_TEMPERATURE) << int(SR_UNIT_CELSIUS) << 1
                                     << number << 23.4 << "°C" << "" << 23.4;
    // libsigrok has no quantity or unit for pH: a pH meter reports a plain number.
    QTest::newRow("pH, a number without unit") << QVector<float>{7.02f} << int(SR_MQ_DIFFERENCE) << int(SR_UNIT_UNITLESS) << 2
                                               << number << 7.02 << "" << "" << 7.02;
    // 12340 / 1000 = 12.34 with the prefix k; the -1 says that the last digit is not significant.
    QTest::newRow("kiloohms") << QVector<float>{12340.0f} << int(SR_MQ_RESISTANCE) << int(SR_UNIT_OHM) << -1
                              << number << 12340.0 << "Ω" << "k" << 12.34;
    // An overload keeps its unit, but has the value 0 and no prefix.
    QTest::newRow("overload") << QVector<float>{infinity} << int(SR_MQ_RESISTANCE) << int(SR_UNIT_OHM) << 1
                              << FrameReading::Kind::Overload << 0.0 << "Ω" << "" << 0.0;
    // The sign of the infinity makes no difference to the kind, and the value is 0 here too.
    QTest::newRow("negative overload") << QVector<float>{-infinity} << int(SR_MQ_VOLTAGE) << int(SR_UNIT_VOLT) << 3
                                       << FrameReading::Kind::Overload << 0.0 << "V" << "" << 0.0;
    QTest::newRow("negative value") << QVector<float>{-1.5f} << int(SR_MQ_VOLTAGE) << int(SR_UNIT_VOLT) << 3
                                    << number << -1.5 << "V" << "" << -1.5;
    // The size without the sign chooses the prefix: 0.0000456 A is 45.6 µA, and the minus sign
    // stays with the number.
    QTest::newRow("negative microamperes") << QVector<float>{-0.0000456f} << int(SR_MQ_CURRENT) << int(SR_UNIT_AMPERE) << 7
                                           << number << -0.0000456 << "A" << "µ" << -45.6;
    // A NaN sample stands for a display without a number: neither a reading nor an overload.
    QTest::newRow("blank display") << QVector<float>{notANumber} << int(SR_MQ_VOLTAGE) << int(SR_UNIT_VOLT) << 3
                                   << FrameReading::Kind::Nothing << 0.0 << "V" << "" << 0.0;
    // All three samples belong to the one channel, and the last of them is the reading.
    QTest::newRow("newest of several samples") << QVector<float>{1.0f, 2.0f, 3.5f} << int(SR_MQ_VOLTAGE) << int(SR_UNIT_VOLT) << 3
                                               << number << 3.5 << "V" << "" << 3.5;
}

void TestSigrokAnalog::floatPackets()
{
    QFETCH(QVector<float>, samples);
    QFETCH(int, mq);
    QFETCH(int, unit);
    QFETCH(int, digits);
    FloatPacket packet(samples, sr_mq(mq), sr_unit(unit), digits);

    const InstrumentReading reading = readingFromAnalog(packet.analog);

    QFETCH(FrameReading::Kind, kind);
    QFETCH(double, value);
    QFETCH(QString, unitText);
    QFETCH(QString, prefix);
    QFETCH(double, shown);
    QCOMPARE(reading.kind, kind);
    // The samples are 32-bit floats: six significant digits are exact.
    QVERIFY2(std::fabs(reading.value - value) <= 1e-6 * std::fmax(1.0, std::fabs(value)),
             qPrintable(QString::number(reading.value, 'g', 10)));
    QCOMPARE(reading.unit, unitText);
    QCOMPARE(reading.prefix, prefix);
    // The prefix stands directly before the unit, as in mV; with both empty the text is empty.
    QCOMPARE(reading.shownUnit(), prefix + unitText);
    // The limit is relative above 1 and absolute below it: 12.34 may be off by 1.234e-4, a shown 0
    // by 1e-5.
    QVERIFY2(std::fabs(reading.shownValue() - shown) <= 1e-5 * std::fmax(1.0, std::fabs(shown)),
             qPrintable(QString::number(reading.shownValue(), 'g', 10)));
}

void TestSigrokAnalog::scaledIntegerPacket()
{
    // Drivers of some meters send raw counts with a scale: 12340 counts of
    // a microvolt are 12.34 mV.
    int32_t counts = -12340;
    sr_analog_encoding encoding{};
    // Size, sign and the missing float flag together say that the data is a signed 32-bit integer.
    encoding.unitsize = sizeof counts;
    encoding.is_signed = TRUE;
    encoding.is_float = FALSE;
    encoding.is_bigendian = Q_BYTE_ORDER == Q_BIG_ENDIAN;
    encoding.digits = 6;
    encoding.is_digits_decimal = TRUE;
    // The scale is a fraction: -12340 * 1/1000000 + 0 = -0.01234 V.
    sr_rational_set(&encoding.scale, 1, 1000000);
    sr_rational_set(&encoding.offset, 0, 1);
    MeterChannel channel;
    sr_analog_meaning meaning{};
    meaning.channels = &channel.list;
    meaning.mq = SR_MQ_VOLTAGE;
    meaning.unit = SR_UNIT_VOLT;
    sr_analog_spec spec{};
    // The places of the spec differ from those of the encoding here: 6 fit the raw microvolt
    // counts, 5 fit the 12.34 mV shown.
    spec.spec_digits = 5;
    sr_datafeed_analog analog{};
    analog.data = &counts;
    analog.num_samples = 1;
    analog.encoding = &encoding;
    analog.meaning = &meaning;
    analog.spec = &spec;

    const InstrumentReading reading = readingFromAnalog(analog);
    QCOMPARE(reading.kind, FrameReading::Kind::Number);
    // The expected value is negative, so adding its size must leave almost nothing.
    QVERIFY(std::fabs(reading.value + 0.01234) < 1e-9);
    QCOMPARE(reading.shownUnit(), QStringLiteral("mV"));
    QVERIFY(std::fabs(reading.shownValue() + 12.34) < 1e-5);
}

// Two ways for a packet to hold nothing usable: no samples at all, or a sample with no channel it
// could belong to. Both must give Nothing rather than a number.
void TestSigrokAnalog::packetWithoutSamples()
{
    FloatPacket empty({}, SR_MQ_VOLTAGE, SR_UNIT_VOLT, 3);
    QCOMPARE(readingFromAnalog(empty.analog).kind, FrameReading::Kind::Nothing);
    FloatPacket noChannel({1.0f}, SR_MQ_VOLTAGE, SR_UNIT_VOLT, 3);
    // Cleared after construction, so that the missing channel list is the only difference from a
    // valid packet.
    noChannel.meaning.channels = nullptr;
    QCOMPARE(readingFromAnalog(noChannel.analog).kind, FrameReading::Kind::Nothing);
}

void TestSigrokAnalog::firstOfTwoChannels()
{
    // Two channels interleaved (a meter with two displays): the newest
    // sample of the first one.
    MeterChannel second;
    second.channel.index = 1;
    FloatPacket packet({1.0f, 100.0f, 2.0f, 200.0f}, SR_MQ_VOLTAGE, SR_UNIT_VOLT, 3);
    // num_samples counts per channel, while the constructor entered all 4 floats. With two
    // channels that makes 2 samples each.
    packet.analog.num_samples = 2;
    // Linking the second node makes the order of the floats channel 0, channel 1, channel 0,
    // channel 1. The newest of channel 0 is therefore the third float, 2.0, and not the last one.
    packet.channel.list.next = &second.list;
    const InstrumentReading reading = readingFromAnalog(packet.analog);
    QCOMPARE(reading.kind, FrameReading::Kind::Number);
    QCOMPARE(reading.value, 2.0);
}

// The exponents are powers of ten in steps of three. Rows on and beside a boundary fix which side
// it belongs to.
void TestSigrokAnalog::prefixExponents_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("takesPrefix");
    QTest::addColumn<int>("exponent");

    // The boundary belongs to the larger prefix: 0.001 is shown as 1 m, not as 1000 µ.
    QTest::newRow("one millivolt exactly") << 0.001 << 6 << true << -3;
    QTest::newRow("999.9 volts") << 999.9 << 1 << true << 0;
    QTest::newRow("one kiloohm exactly") << 1000.0 << 0 << true << 3;
    // For zero the decimals decide: 3 places still give no prefix, 4 give m in the packet test
    // above, and 7 give -6.
    QTest::newRow("zero, three decimals") << 0.0 << 3 << true << 0;
    QTest::newRow("zero, seven decimals") << 0.0 << 7 << true << -6;
    QTest::newRow("zero, whole numbers") << 0.0 << -2 << true << 0;
    // 0.004 would be 4 m if the unit took a prefix; the flag overrides the size.
    QTest::newRow("degrees take no prefix") << 0.004 << 3 << false << 0;
    QTest::newRow("picofarads") << 4.7e-12 << 13 << true << -12;
    // 3e-16 is far below a pico, yet -12 is the smallest exponent given.
    QTest::newRow("below the smallest prefix") << 3e-16 << 17 << true << -12;
}

void TestSigrokAnalog::prefixExponents()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, takesPrefix);
    QFETCH(int, exponent);
    QCOMPARE(prefixExponentFor(value, decimals, takesPrefix), exponent);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestSigrokAnalog)
#include "test_sigrok_analog.moc"

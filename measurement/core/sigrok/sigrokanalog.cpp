/*
 * Turns a libsigrok analog packet into one reading. The packet is checked, decoded to floats and
 * reduced to a single sample; its unit code is then mapped to a text and, for a finite value, to a
 * prefix. Early returns hand back the reading as filled so far, so a caller has to look at its
 * kind before using the value.
 */
#include "measurement/core/sigrok/sigrokanalog.h"

#include <libsigrok/libsigrok.h>

#include <cmath>
#include <vector>

QString unitText(int sigrokUnit)
{
    // Unit codes without a text give an empty string, so a reading with an unknown unit still
    // keeps its number.
    switch (sigrokUnit) {
    case SR_UNIT_VOLT: return QStringLiteral("V");
    case SR_UNIT_AMPERE: return QStringLiteral("A");
    case SR_UNIT_OHM: return QStringLiteral("Ω");
    case SR_UNIT_FARAD: return QStringLiteral("F");
    case SR_UNIT_KELVIN: return QStringLiteral("K");
    case SR_UNIT_CELSIUS: return QStringLiteral("°C");
    case SR_UNIT_FAHRENHEIT: return QStringLiteral("°F");
    case SR_UNIT_HERTZ: return QStringLiteral("Hz");
    case SR_UNIT_PERCENTAGE: return QStringLiteral("%");
    case SR_UNIT_SECOND: return QStringLiteral("s");
    case SR_UNIT_SIEMENS: return QStringLiteral("S");
    case SR_UNIT_DECIBEL_MW: return QStringLiteral("dBm");
    case SR_UNIT_DECIBEL_VOLT: return QStringLiteral("dBV");
    case SR_UNIT_DECIBEL_SPL: return QStringLiteral("dB");
    case SR_UNIT_REVOLUTIONS_PER_MINUTE: return QStringLiteral("U/min");
    case SR_UNIT_VOLT_AMPERE: return QStringLiteral("VA");
    case SR_UNIT_WATT: return QStringLiteral("W");
    case SR_UNIT_WATT_HOUR: return QStringLiteral("Wh");
    case SR_UNIT_METER_SECOND: return QStringLiteral("m/s");
    case SR_UNIT_HECTOPASCAL: return QStringLiteral("hPa");
    case SR_UNIT_HUMIDITY_293K: return QStringLiteral("%rF");
    case SR_UNIT_DEGREE: return QStringLiteral("°");
    case SR_UNIT_HENRY: return QStringLiteral("H");
    case SR_UNIT_GRAM: return QStringLiteral("g");
    case SR_UNIT_CARAT: return QStringLiteral("ct");
    case SR_UNIT_OUNCE: return QStringLiteral("oz");
    case SR_UNIT_TROY_OUNCE: return QStringLiteral("oz t");
    case SR_UNIT_POUND: return QStringLiteral("lb");
    case SR_UNIT_PENNYWEIGHT: return QStringLiteral("dwt");
    case SR_UNIT_GRAIN: return QStringLiteral("gr");
    case SR_UNIT_TAEL: return QStringLiteral("tael");
    case SR_UNIT_MOMME: return QStringLiteral("momme");
    case SR_UNIT_TOLA: return QStringLiteral("tola");
    case SR_UNIT_PIECE: return QStringLiteral("Stück");
    default:
        // Unitless numbers, booleans, concentrations and anything newer.
        return QString();
    }
}

bool unitTakesPrefix(int sigrokUnit)
{
    // Units outside this list are shown unscaled: hPa already carries a prefix, and decibel values
    // are logarithmic.
    switch (sigrokUnit) {
    case SR_UNIT_VOLT:
    case SR_UNIT_AMPERE:
    case SR_UNIT_OHM:
    case SR_UNIT_FARAD:
    case SR_UNIT_HERTZ:
    case SR_UNIT_SECOND:
    case SR_UNIT_SIEMENS:
    case SR_UNIT_VOLT_AMPERE:
    case SR_UNIT_WATT:
    case SR_UNIT_WATT_HOUR:
    case SR_UNIT_HENRY:
        return true;
    default:
        return false;
    }
}

InstrumentReading readingFromAnalog(const sr_datafeed_analog &analog)
{
    InstrumentReading reading;
    // The check for zero samples also protects the index further down, where num_samples - 1 would
    // wrap around as an unsigned number.
    if (analog.num_samples == 0 || !analog.data || !analog.encoding || !analog.meaning)
        return reading;
    // The samples of all channels of the packet come interleaved; a packet
    // names at least the one channel it belongs to.
    const guint channels = g_slist_length(analog.meaning->channels);
    // The channel count is both a factor of the buffer size and the stride of the samples, so 0
    // would leave nothing to read.
    if (channels == 0)
        return reading;
    // libsigrok decodes every encoding (integers with scale and offset,
    // floats of either byte order). The newest sample of the first channel
    // is the reading.
    std::vector<float> samples(size_t(analog.num_samples) * channels);
    // Writes num_samples times channels floats, which is why the buffer is sized for all channels
    // although one value is used.
    if (sr_analog_to_float(&analog, samples.data()) != SR_OK)
        return reading;
    // With 3 samples of 2 channels the buffer holds 6 floats, and the index (3 - 1) * 2 = 4 is the
    // first channel's newest sample.
    const double value = samples[(analog.num_samples - 1) * channels];

    const int unit = analog.meaning->unit;
    // Set before the overload test, so that an overload still carries its unit.
    reading.unit = unitText(unit);
    if (std::isinf(value)) {
        reading.kind = FrameReading::Kind::Overload;
        return reading;
    }
    // The kind stays at its initial value here, which packetArrived in the reading source drops as
    // Nothing.
    if (std::isnan(value))
        return reading;

    reading.kind = FrameReading::Kind::Number;
    reading.value = value;
    // The digits of the spec are preferred; without a spec those of the encoding tell how many
    // decimals the value has.
    const int decimals = analog.spec ? analog.spec->spec_digits : analog.encoding->digits;
    // The value itself stays unscaled; exponent and prefix are stored beside it, so they must not
    // be applied to it twice.
    reading.prefixExponent = prefixExponentFor(value, decimals, unitTakesPrefix(unit));
    reading.prefix = siPrefix(reading.prefixExponent);
    return reading;
}

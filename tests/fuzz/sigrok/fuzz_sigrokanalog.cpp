// Analog packets of libsigrok as a meter driver may send them: any
// encoding (integer or float, size, sign, byte order, digits, scale and
// offset), unit, one to three channels and samples. The reading is a
// finite number with a prefix from p to T, an overload, or nothing.
#include "../fuzzcheck.h"
#include "measurement/core/sigrok/sigrokanalog.h"

#include <libsigrok/libsigrok.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <vector>

// Builds one sr_datafeed_analog from the fuzzer's bytes, hands it to readingFromAnalog and checks
// the InstrumentReading that comes back. The packet only points to its encoding, meaning, spec and
// sample bytes, so these locals have to stay alive until the call returns. Values are drawn in a
// fixed order, and moving or adding a Consume call changes what an existing corpus input means. A
// reading that is no number must carry the value 0 and ends the run; a number goes on to the
// prefix, unit and display checks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    sr_analog_encoding encoding{};
    const uint8_t sizes[] = {1, 2, 4, 8};
    encoding.unitsize = sizes[input.ConsumeIntegralInRange<int>(0, 3)];
    encoding.is_signed = input.ConsumeBool();
    encoding.is_float = input.ConsumeBool();
    encoding.is_bigendian = input.ConsumeBool();
    encoding.digits = input.ConsumeIntegral<int8_t>();
    encoding.is_digits_decimal = input.ConsumeBool();
    // The denominator comes from the full unsigned range, so 0 is among the inputs, as are
    // negative and zero numerators.
    sr_rational_set(&encoding.scale, input.ConsumeIntegral<int32_t>(), input.ConsumeIntegral<uint32_t>());
    sr_rational_set(&encoding.offset, input.ConsumeIntegral<int32_t>(), input.ConsumeIntegral<uint32_t>());

    sr_analog_meaning meaning{};
    meaning.mq = sr_mq(input.ConsumeIntegralInRange<int>(0, 64));
    meaning.unit = sr_unit(input.ConsumeIntegralInRange<int>(0, 64));
    meaning.mqflags = sr_mqflag(input.ConsumeIntegral<uint32_t>());
    const int channelCount = input.ConsumeIntegralInRange<int>(0, 3);
    std::vector<sr_channel> channels(static_cast<size_t>(channelCount));
    std::vector<GSList> links(static_cast<size_t>(channelCount));
    for (int i = 0; i < channelCount; ++i) {
        channels[size_t(i)].index = i;
        channels[size_t(i)].type = SR_CHANNEL_ANALOG;
        channels[size_t(i)].enabled = TRUE;
        channels[size_t(i)].name = const_cast<char *>("P1");
        links[size_t(i)].data = &channels[size_t(i)];
        // The vectors keep their size from here on, so these addresses stay valid. With two
        // channels, node 0 points to node 1 and node 1 ends the list.
        links[size_t(i)].next = i + 1 < channelCount ? &links[size_t(i) + 1] : nullptr;
    }
    meaning.channels = channelCount > 0 ? &links[0] : nullptr;

    sr_analog_spec spec{};
    spec.spec_digits = input.ConsumeIntegral<int8_t>();
    const bool withSpec = input.ConsumeBool();

    // As many samples as the packet says, for every channel.
    const uint32_t samples = input.ConsumeIntegralInRange<uint32_t>(0, 16);
    std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(size_t(samples) * size_t(qMax(1, channelCount)) * encoding.unitsize);
    // ConsumeBytes returns fewer bytes when the input runs out; the resize fills the rest with
    // zeros. The extra byte keeps data() non-null for 0 samples. Three samples of two 4-byte
    // channels give 24 + 1 bytes.
    bytes.resize(size_t(samples) * size_t(qMax(1, channelCount)) * encoding.unitsize + 1);

    sr_datafeed_analog analog{};
    analog.data = bytes.data();
    analog.num_samples = samples;
    analog.encoding = &encoding;
    analog.meaning = &meaning;
    analog.spec = withSpec ? &spec : nullptr;

    const InstrumentReading reading = readingFromAnalog(analog);
    FUZZ_CHECK(std::isfinite(reading.value));
    if (!reading.isNumber()) {
        FUZZ_CHECK(reading.value == 0);
        return 0;
    }
    FUZZ_CHECK(reading.prefixExponent % 3 == 0);
    FUZZ_CHECK(reading.prefixExponent >= -12 && reading.prefixExponent <= 12);
    FUZZ_CHECK(reading.prefix == siPrefix(reading.prefixExponent));
    if (!unitTakesPrefix(meaning.unit))
        FUZZ_CHECK(reading.prefixExponent == 0);
    FUZZ_CHECK(reading.unit == unitText(meaning.unit));
    FUZZ_CHECK(std::isfinite(reading.shownValue()));
    return 0;
}

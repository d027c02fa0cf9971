/*
 * Ties an instrument's display name to its decoder and turns frames into readings.
 * decoderForName() picks the kind, readFrame() dispatches on it, and scaledReading() adds the
 * converter factor. The two functions returning a plain double build on these and give 0 where
 * there is no number.
 */
#include "measurement/core/instrumentkind.h"

#include "measurement/core/adw16decoder.h"
#include "measurement/core/ms8250ddecoder.h"
#include "measurement/core/textframedecoder.h"
#include "measurement/core/ut70bdecoder.h"
#include "measurement/core/vc820decoder.h"

#include <cmath>

DecoderKind decoderForName(const QString &name)
{
    // The first match wins, so a name holding several of these texts gets the decoder tested
    // earliest.
    if (name.contains(QLatin1String("ADW-16")))
        return DecoderKind::Adw16Line;
    if (name.contains(QLatin1String("VC-820")))
        return DecoderKind::Vc820;
    if (name.contains(QLatin1String("UT70B")))
        return DecoderKind::Ut70b;
    if (name.contains(QLatin1String("MS8250D")))
        return DecoderKind::Ms8250d;
    return DecoderKind::TextFrame;
}

bool isContinuousInstrument(const QString &name)
{
    // Instruments left to the line decoders, ADW-16 and text frames, do not count as continuous
    // through their own names.
    return name.contains(QLatin1String("VC-820")) || name.contains(QLatin1String("UT70B"))
        || name.contains(QLatin1String("MS8250D"));
}

FrameReading readFrame(DecoderKind kind, const QByteArray &frame)
{
    switch (kind) {
    case DecoderKind::Adw16Line:
        return Adw16::read(frame);
    case DecoderKind::TextFrame:
        return TextFrame::read(frame);
    case DecoderKind::Vc820:
        return Vc820::read(frame);
    case DecoderKind::Ut70b:
        return Ut70b::read(frame);
    case DecoderKind::Ms8250d:
        return Ms8250d::read(frame);
    }
    return FrameReading::nothing();
}

double decodeFrame(DecoderKind kind, const QByteArray &frame)
{
    return readFrame(kind, frame).value;
}

FrameReading scaledReading(DecoderKind kind, const QByteArray &frame, int converterFactor)
{
    const FrameReading reading = readFrame(kind, frame);
    // Overload and nothing pass through unscaled, so the caller can still tell them apart.
    if (!reading.isNumber())
        return reading;
    // A reading of 12.5 with factor 10 becomes 125.
    const double scaled = reading.value * converterFactor;
    return std::isfinite(scaled) ? FrameReading::number(scaled) : FrameReading::nothing();
}

double readingFromFrame(DecoderKind kind, const QByteArray &frame, int converterFactor)
{
    return scaledReading(kind, frame, converterFactor).value;
}

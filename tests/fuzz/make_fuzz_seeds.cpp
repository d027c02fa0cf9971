// Writes the seed inputs of the fuzz targets whose inputs are not files of
// their own: frames from the decoder fixture table, streams of those
// frames in pieces for the frame collector, values for the frame encoder,
// and formulas as the tests type them. Usage: make_fuzz_seeds <folder>;
// one subfolder per fuzz target.
#include "../core/framefixture.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <limits>

namespace {

bool writeSeed(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(folder);
    QFile f(folder + QLatin1Char('/') + name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

int kindIndex(DecoderKind kind)
{
    switch (kind) {
    case DecoderKind::Adw16Line: return 0;
    case DecoderKind::TextFrame: return 1;
    case DecoderKind::Vc820: return 2;
    case DecoderKind::Ut70b: return 3;
    case DecoderKind::Ms8250d: return 4;
    }
    return 0;
}

// Records of the collector's input: timing byte, length, bytes.
void appendPieces(QByteArray &stream, const QByteArray &bytes, int piece, uint8_t timing)
{
    for (int i = 0; i < bytes.size(); i += piece) {
        const QByteArray part = bytes.mid(i, piece);
        stream += char(timing);
        stream += char(part.size());
        stream += part;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool ok = true;

    const QList<FrameCase> cases = readFrameCases(QStringLiteral(TEST_DATA_DIR "/measurement/decoder_frames.txt"));
    if (cases.isEmpty()) {
        std::fprintf(stderr, "make_fuzz_seeds: no frames in the fixture table\n");
        return 1;
    }
    int n = 0;
    for (const FrameCase &c : cases) {
        const QString name = QStringLiteral("frame%1").arg(n++, 3, 10, QLatin1Char('0'));
        ok &= writeSeed(out + QStringLiteral("/fuzz_decoders"), name, c.frame);
        // The same frame twice: whole, then in pieces of 3 bytes with a
        // pause, then closed by the timer.
        QByteArray stream(1, char(kindIndex(c.kind)));
        appendPieces(stream, c.frame, 31, 0);
        appendPieces(stream, c.frame, 3, 4);
        appendPieces(stream, QByteArray(), 1, 0x80 | 100);
        ok &= writeSeed(out + QStringLiteral("/fuzz_framecollector"), name, stream);
    }

    const double values[] = {0.0, -1.234, 7.25, 12.5, 0.0123, 345.6, 9.9996, 9999.6, 0.99996,
                             -999.96, 1e-12, 2.5e9, 1e19,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    n = 0;
    for (double v : values) {
        QByteArray bytes(sizeof v, '\0');
        std::memcpy(bytes.data(), &v, sizeof v);
        ok &= writeSeed(out + QStringLiteral("/fuzz_frameencoder"), QStringLiteral("value%1").arg(n++), bytes);
    }

    const char *formulas[] = {"^2", "^0,5", "^-1", "*(2)", "+(5)", "^1+(5)", "^ 2 * ( 3 )",
                              "^1/2*(1)+(3)", "*(1/3)", "^-,5", "^2*(-3)+(+4)", "*(2:7)+(-1.5)"};
    n = 0;
    for (const char *f : formulas)
        ok &= writeSeed(out + QStringLiteral("/fuzz_formula"), QStringLiteral("formula%1").arg(n++), f);

    const char *sumFormulas[] = {"H2SO4", "5H2O", "KJ", "NaCl", "C6H12O6", "2 H2O", "Ca(OH)2",
                                 "Xy2", "H99999999999", "K4[Fe(CN)6]·3H2O",
                                 "CuSO4 5H2O", "(NH4)2SO4", "Ca(OH2", "CuSO4..5H2O"};
    n = 0;
    for (const char *f : sumFormulas)
        ok &= writeSeed(out + QStringLiteral("/fuzz_molarmass"), QStringLiteral("formula%1").arg(n++), f);

    if (!ok) {
        std::fprintf(stderr, "make_fuzz_seeds: could not write below %s\n", argv[1]);
        return 1;
    }
    return 0;
}

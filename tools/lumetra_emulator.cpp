// Instrument emulator: opens a pseudo-terminal and behaves there like one
// of the instruments Lumetra supports, so that a measurement can be shown
// without hardware. The first line on standard output is the device path
// to type into Lumetra's port box (e.g. /dev/pts/3).
//
//   lumetra-emulator --instrument vcme42 --curve titration --duration 120
//
// Request instruments (adw16, vcm3850d, vcm3610d, vcme42) answer every
// request character with one frame; continuous instruments (vc820, ut70b,
// ms8250d) send a frame every period while the port is open.
//
// On request it misbehaves like a real instrument on an imperfect cable:
//   --glitch              stray bytes and damaged frames (see --help)
//   --overload N          every N-th frame shows an overload
//   --stop-mid-frame N    after N frames half a frame, then the device goes
#include "measurement/core/instrumentkind.h"
#include "tools/encoder/frameencoder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct Instrument {
    const char *key;
    const char *caption;
    DecoderKind kind;
    bool continuous;
};

const Instrument instruments[] = {
    {"adw16", "Varnek ADW-16", DecoderKind::Adw16Line, false},
    {"vcm3850d", "Voltcraft M3850D", DecoderKind::TextFrame, false},
    {"vcm3610d", "Voltcraft M-3610D", DecoderKind::TextFrame, false},
    {"vcme42", "Voltcraft ME-42", DecoderKind::TextFrame, false},
    {"vc820", "Voltcraft VC-820", DecoderKind::Vc820, true},
    {"ut70b", "UNI-T UT70B", DecoderKind::Ut70b, true},
    {"ms8250d", "Mastech MS8250D", DecoderKind::Ms8250d, true},
};

enum class Curve { Constant, Ramp, Titration };

struct Options {
    const Instrument *instrument = nullptr;
    Curve curve = Curve::Titration;
    double value = 1.234;
    double from = 0, to = 10;
    double durationS = 120;
    int periodMs = 500;
    QByteArray request = "D";
    long long count = 0;   // frames to send; 0: no limit
    QString link;
    bool glitch = false;
    long long overloadEvery = 0;   // 0: never
    long long stopMidFrame = -1;   // -1: never
};

volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int)
{
    stopRequested = 1;
}

// pH while 20 ml hydrochloric acid (0.1 mol/l) are titrated with sodium
// hydroxide solution (0.1 mol/l); the equivalence point lies at 20 ml.
double titrationPh(double addedMl)
{
    const double acid = 0.1 * 20.0, base = 0.1 * addedMl, volume = 20.0 + addedMl;
    const double excess = (acid - base) / volume;   // mol/l of H3O+ beyond the base
    const double kw = 1e-14;
    const double h = (excess + std::sqrt(excess * excess + 4 * kw)) / 2;
    return -std::log10(h);
}

// Value at `t` seconds; ramp and titration start again after the duration.
double valueAt(const Options &o, double t)
{
    const double phase = o.durationS > 0 ? std::fmod(t, o.durationS) / o.durationS : 0;
    switch (o.curve) {
    case Curve::Constant: return o.value;
    case Curve::Ramp: return o.from + (o.to - o.from) * phase;
    case Curve::Titration: return titrationPh(40.0 * phase);
    }
    return o.value;
}

bool parseOptions(const QCoreApplication &app, Options &o)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Emulates a measuring instrument on a pseudo-terminal for Lumetra.\n"
        "Instruments: adw16, vcm3850d, vcm3610d, vcme42 (answer requests),\n"
        "vc820, ut70b, ms8250d (send continuously)."));
    p.addHelpOption();
    p.addOptions({
        {{"i", "instrument"}, "Instrument key.", "key", "vcme42"},
        {{"c", "curve"}, "Values: constant, ramp or titration.", "curve", "titration"},
        {"value", "Value of the constant curve.", "number", "1.234"},
        {"from", "Start of the ramp.", "number", "0"},
        {"to", "End of the ramp.", "number", "10"},
        {{"d", "duration"}, "Seconds of one ramp or titration.", "seconds", "120"},
        {{"p", "period"}, "Milliseconds between frames of a continuous instrument.", "ms", "500"},
        {{"r", "request"}, "Characters answered by a request instrument.", "text", "D"},
        {{"n", "count"}, "Stop after this many frames (0: never).", "frames", "0"},
        {{"l", "link"}, "Also make a symbolic link to the device at this path.", "path"},
        {"glitch", "Damage the stream: the last three bytes of a frame before the first frame "
                   "and before every fourth (a reader out of step), and one byte of every "
                   "third frame replaced by FF (the MS8250D, whose bytes carry no position, "
                   "cannot notice it)."},
        {"overload", "Every n-th frame shows an overload (1: all).", "n", "0"},
        {"stop-mid-frame", "After n whole frames send the first half of the next one and "
                           "close the device, as a pulled cable does.", "n"},
    });
    p.process(app);

    const QString key = p.value("instrument");
    for (const Instrument &i : instruments)
        if (key == QLatin1String(i.key))
            o.instrument = &i;
    if (!o.instrument) {
        std::fprintf(stderr, "Unknown instrument '%s'.\n", qPrintable(key));
        return false;
    }
    const QString curve = p.value("curve");
    if (curve == QLatin1String("constant"))
        o.curve = Curve::Constant;
    else if (curve == QLatin1String("ramp"))
        o.curve = Curve::Ramp;
    else if (curve == QLatin1String("titration"))
        o.curve = Curve::Titration;
    else {
        std::fprintf(stderr, "Unknown curve '%s'.\n", qPrintable(curve));
        return false;
    }
    o.value = p.value("value").toDouble();
    o.from = p.value("from").toDouble();
    o.to = p.value("to").toDouble();
    o.durationS = qMax(0.0, p.value("duration").toDouble());
    o.periodMs = qBound(20, p.value("period").toInt(), 60000);
    o.request = p.value("request").toLatin1();
    o.count = qMax(0LL, p.value("count").toLongLong());
    o.link = p.value("link");
    o.glitch = p.isSet("glitch");
    o.overloadEvery = qMax(0LL, p.value("overload").toLongLong());
    if (p.isSet("stop-mid-frame"))
        o.stopMidFrame = qMax(0LL, p.value("stop-mid-frame").toLongLong());
    return true;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size() && !stopRequested) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // A stop request interrupts a write that blocks because nobody reads.
        if (n < 0 && errno == EINTR && !stopRequested)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return done == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lumetra-emulator"));
    Options o;
    if (!parseOptions(app, o))
        return 2;

    int master = -1, slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        std::perror("openpty");
        return 1;
    }
    // Raw bytes both ways; then only Lumetra holds the device open, so a
    // hang-up on the master tells whether anyone listens.
    termios t{};
    tcgetattr(slave, &t);
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
    ::close(slave);

    // Only a link left by an earlier run is replaced, never a file.
    bool linked = false;
    if (!o.link.isEmpty()) {
        if (QFileInfo(o.link).isSymLink())
            QFile::remove(o.link);
        linked = QFile::link(QString::fromLocal8Bit(name), o.link);
        if (!linked)
            std::fprintf(stderr, "Cannot create the link %s.\n", qPrintable(o.link));
    }
    std::printf("%s\n", name);
    std::fflush(stdout);
    std::fprintf(stderr, "%s (%s) on %s: %s\n", o.instrument->caption, o.instrument->key, name,
                 o.instrument->continuous ? "sends continuously"
                                          : qPrintable("answers the request '" + QString::fromLatin1(o.request) + "'"));

    // Without SA_RESTART, so that Ctrl+C also ends a blocked write.
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    QElapsedTimer clock;
    bool started = false;
    bool unplugged = false;
    long long sent = 0;
    qint64 nextFrameMs = 0;
    auto sendFrame = [&]() {
        if (!started) {   // the curve starts with the first frame
            clock.start();
            started = true;
        }
        const DecoderKind kind = o.instrument->kind;
        const long long number = sent + 1;
        QByteArray frame = o.overloadEvery > 0 && number % o.overloadEvery == 0
            ? FrameEncoder::overloadFrame(kind)
            : FrameEncoder::frameFor(kind, valueAt(o, clock.elapsed() / 1000.0));
        if (sent == o.stopMidFrame) {
            writeAll(master, frame.left(frame.size() / 2));
            unplugged = true;
            return;
        }
        QByteArray bytes;
        if (o.glitch && (number == 1 || number % 4 == 0))
            bytes += frame.right(3);   // the tail of a frame: the reader is out of step
        if (o.glitch && number % 3 == 0)
            frame[2] = char(0xFF);     // a damaged byte
        bytes += frame;
        if (writeAll(master, bytes))
            ++sent;
    };

    while (!stopRequested && !unplugged && (o.count == 0 || sent < o.count)) {
        pollfd pfd{master, POLLIN, 0};
        const int timeout = o.instrument->continuous ? 10 : 100;
        if (::poll(&pfd, 1, timeout) < 0 && errno != EINTR)
            break;
        if (pfd.revents & POLLHUP) {   // nobody has the device open
            ::usleep(50 * 1000);
            continue;
        }
        if (pfd.revents & POLLIN) {
            char buf[256];
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (!o.instrument->continuous)
                for (ssize_t i = 0; i < n; ++i)
                    if (o.request.contains(buf[i]))
                        sendFrame();
        }
        if (o.instrument->continuous) {
            const qint64 now = started ? clock.elapsed() : 0;
            if (!started || now >= nextFrameMs) {
                sendFrame();
                nextFrameMs = clock.elapsed() + o.periodMs;
            }
        }
    }
    // Frames still unread would be lost with the device: after the last
    // frame wait (at most two seconds) until the reader closes it.
    for (int i = 0; i < 40 && !stopRequested && !unplugged && o.count > 0; ++i) {
        pollfd pfd{master, POLLIN, 0};
        if (::poll(&pfd, 1, 50) > 0 && (pfd.revents & POLLHUP))
            break;
    }
    if (linked)
        QFile::remove(o.link);
    ::close(master);
    return 0;
}

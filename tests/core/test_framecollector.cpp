// Frames gathered from bytes that arrive in pieces, found again in a
// stream that is out of step, and the bounds that close or drop a frame
// when the device stops in the middle of it.
#include "measurement/core/framecollector.h"
#include "tools/encoder/frameencoder.h"

#include <QElapsedTimer>

#include <QTest>

// Feeds a FrameCollector pieces of bytes with made-up times and compares the frames it hands back,
// the bytes it counts as dropped and the deadline of the frame still open. Most cases are rows of
// steps replayed by one function: each step goes to feed or expire, and the results of both are
// appended to one list. Time is an argument in milliseconds, so no test has to wait. The metatype
// declaration lets the decoder kind travel through a test data column.
Q_DECLARE_METATYPE(DecoderKind)

class TestFrameCollector : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots as tests; a slot ending in _data is no test itself but fills the
    // rows for the slot of the same name, which then runs once per row.
    void frames_data();
    void frames();
    void deadlineFollowsTheOpenFrame();
    void nulBytesCostNothing();
    void linesAreBounded();
};

// Steps: "<ms> <hex bytes>" feeds bytes at that time, "expire <ms>" asks
// whether the open frame's bound has passed. `discarded`: bytes dropped
// because they made no whole frame.
void TestFrameCollector::frames_data()
{
    QTest::addColumn<DecoderKind>("kind");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<QByteArray>>("expected");
    QTest::addColumn<int>("discarded");

    // The pieces below are cut from encoder output, so input and expected frames come from the
    // same bytes.
    const QByteArray vc = FrameEncoder::vc820(-0.78);
    const QByteArray ut = FrameEncoder::ut70b(1.5);
    const QByteArray ms = FrameEncoder::ms8250d(0.123);
    auto hex = [](const QByteArray &b) { return QString::fromLatin1(b.toHex()); };

    QTest::newRow("vc820 frame in two pieces")
        << DecoderKind::Vc820 << QStringList{"0 " + hex(vc.left(7)), "20 " + hex(vc.mid(7))}
        << QList<QByteArray>{vc} << 0;
    // The bound is 80 ms after the first byte at 0. By the expire at 81 the 5 bytes must be
    // counted as dropped, and no frame comes back.
    QTest::newRow("vc820 stops after 5 bytes: dropped after 80 ms")
        << DecoderKind::Vc820 << QStringList{"0 " + hex(vc.left(5)), "expire 80", "expire 81"}
        << QList<QByteArray>{} << 5;
    QTest::newRow("vc820 frame after a cut one starts at its first byte")
        << DecoderKind::Vc820 << QStringList{"0 " + hex(vc.left(5)), "120 " + hex(vc)}
        << QList<QByteArray>{vc} << 5;
    // There is no expire step before the late rest, so 150 ms alone must not drop the 7 bytes
    // held: they complete the frame. In the row above, the late bytes begin a fresh frame and the
    // held 5 go.
    QTest::newRow("vc820 rest of a frame read late, after a busy event loop")
        << DecoderKind::Vc820 << QStringList{"0 " + hex(vc.left(7)), "150 " + hex(vc.mid(7))}
        << QList<QByteArray>{vc} << 0;
    QTest::newRow("vc820 two frames in one piece")
        << DecoderKind::Vc820 << QStringList{"0 " + hex(vc + vc)} << QList<QByteArray>{vc, vc} << 0;
    QTest::newRow("vc820 three stray bytes, then frames 30 ms apart")
        << DecoderKind::Vc820
        << QStringList{"0 " + hex(vc.right(3)), "1 " + hex(vc), "31 " + hex(vc), "61 " + hex(vc)}
        << QList<QByteArray>{vc, vc, vc} << 3;
    // Without its byte 6 the 14-byte frame has 13 bytes, and these are the 13 dropped. No byte of
    // the second frame may be used up to fill the gap.
    QTest::newRow("vc820 lost byte: the frame goes, the next one counts")
        << DecoderKind::Vc820 << QStringList{"0 " + hex(vc.left(6) + vc.mid(7) + vc)}
        << QList<QByteArray>{vc} << 13;
    QTest::newRow("vc820 damaged byte: the frame goes, the next one counts")
        << DecoderKind::Vc820 << QStringList{"0 " + hex(vc.left(4) + "\xff" + vc.mid(5) + vc)}
        << QList<QByteArray>{vc} << 14;
    QTest::newRow("ut70b carriage return and line feed alone are no frame")
        << DecoderKind::Ut70b << QStringList{"0 0d", "15 0a", "30 " + hex(ut)}
        << QList<QByteArray>{ut} << 2;
    QTest::newRow("ut70b stray bytes before a frame")
        << DecoderKind::Ut70b << QStringList{"0 " + hex("123" + ut + ut)}
        << QList<QByteArray>{ut, ut} << 3;
    // Of the 11 bytes, mid(4) leaves 7, which is the dropped count.
    QTest::newRow("ut70b joined in the middle of a frame")
        << DecoderKind::Ut70b << QStringList{"0 " + hex(ut.mid(4) + ut)}
        << QList<QByteArray>{ut} << 7;
    QTest::newRow("ut70b cut frame dropped after 80 ms")
        << DecoderKind::Ut70b << QStringList{"0 " + hex(ut.left(6)), "expire 81", "90 " + hex(ut)}
        << QList<QByteArray>{ut} << 6;
    // The last piece comes 84 ms after the first byte but 9 ms after the piece before it, so age
    // alone must not drop this kind. In the next row nothing arrives after 0, and 81 drops it.
    QTest::newRow("ms8250d frame still arriving after 80 ms is not cut")
        << DecoderKind::Ms8250d
        << QStringList{"0 " + hex(ms.left(10)), "75 " + hex(ms.mid(10, 5)), "84 " + hex(ms.mid(15))}
        << QList<QByteArray>{ms} << 0;
    QTest::newRow("ms8250d dropped after a quiet gap after 80 ms")
        << DecoderKind::Ms8250d << QStringList{"0 " + hex(ms.left(10)), "expire 81", "85 " + hex(ms)}
        << QList<QByteArray>{ms} << 10;
    QTest::newRow("ms8250d rest read late, after a busy event loop")
        << DecoderKind::Ms8250d << QStringList{"0 " + hex(ms.left(9)), "150 " + hex(ms.mid(9))}
        << QList<QByteArray>{ms} << 0;
    QTest::newRow("text frame in two pieces")
        << DecoderKind::TextFrame << QStringList{"0 " + hex("DC  -1.2"), "30 " + hex("34  mV\r")}
        << QList<QByteArray>{"DC  -1.234  mV\r"} << 0;
    // The last bytes came at 200, so the bound is 200 + 250 = 450. Expiry returns the unfinished
    // text as a frame and drops nothing, unlike the binary kinds above.
    QTest::newRow("text frame stops: closed after 250 ms without bytes")
        << DecoderKind::TextFrame
        << QStringList{"0 " + hex("DC  -1"), "200 " + hex(".2"), "expire 450", "expire 451"}
        << QList<QByteArray>{"DC  -1.2"} << 0;
    QTest::newRow("text frame ends at its line end, not after 14 characters")
        << DecoderKind::TextFrame << QStringList{"0 " + hex("ABCDEFGHIJKLMNOP1"), "10 0d"}
        << QList<QByteArray>{"ABCDEFGHIJKLMNOP1\r"} << 0;
    // The tail "mV\r" comes back as a frame of its own and is not counted as dropped.
    QTest::newRow("text frames out of step find the line end")
        << DecoderKind::TextFrame << QStringList{"0 " + hex("mV\rDC  1.5  V\rDC  2.5  V\r")}
        << QList<QByteArray>{"mV\r", "DC  1.5  V\r", "DC  2.5  V\r"} << 0;
    // The line feeds and the bare carriage return vanish without raising the discarded count.
    QTest::newRow("text lines ended by CR LF, empty lines are no frame")
        << DecoderKind::TextFrame << QStringList{"0 " + hex("1.5\r\n\r\n\n2.5\r\n")}
        << QList<QByteArray>{"1.5\r", "2.5\r"} << 0;
    QTest::newRow("text zero bytes are padding")
        << DecoderKind::TextFrame << QStringList{"0 " + hex(QByteArray(5, '\0') + "1.5" + QByteArray(3, '\0') + "\r")}
        << QList<QByteArray>{"1.5\r"} << 0;
    // This kind keeps the whole CR LF and the blanks in the frame, where the text kind ends at CR.
    QTest::newRow("adw16 line in pieces and two lines at once")
        << DecoderKind::Adw16Line << QStringList{"0 " + hex("  12"), "100 " + hex(".5 \r\n1\r\n2\r\n")}
        << QList<QByteArray>{"  12.5 \r\n", "1\r\n", "2\r\n"} << 0;
    // Of 300 bytes, 256 are returned; the other 44 stay open, so they are neither a frame nor
    // discarded.
    QTest::newRow("adw16 endless line is cut at 256 bytes")
        << DecoderKind::Adw16Line << QStringList{"0 " + hex(QByteArray(300, 'x'))}
        << QList<QByteArray>{QByteArray(256, 'x')} << 0;
}

void TestFrameCollector::frames()
{
    QFETCH(DecoderKind, kind);
    QFETCH(QStringList, steps);
    QFETCH(QList<QByteArray>, expected);
    QFETCH(int, discarded);
    FrameCollector collector(kind);
    QList<QByteArray> frames;
    for (const QString &step : steps) {
        const QStringList parts = step.split(QLatin1Char(' '));
        if (parts.at(0) == QLatin1String("expire"))
            frames += collector.expire(parts.at(1).toLongLong());
        else
            frames += collector.feed(QByteArray::fromHex(parts.value(1).toLatin1()),
                                     parts.at(0).toLongLong());
    }
    QCOMPARE(frames, expected);
    // QCOMPARE needs the same type on both sides, hence the cast of the int column.
    QCOMPARE(collector.discardedBytes(), qint64(discarded));
}

void TestFrameCollector::deadlineFollowsTheOpenFrame()
{
    FrameCollector vc(DecoderKind::Vc820);
    // Before the first byte there is no open frame, and -1 stands for no deadline.
    QCOMPARE(vc.deadline(), qint64(-1));
    vc.feed("\x17\x2f", 1000);
    QCOMPARE(vc.deadline(), qint64(1080));
    vc.feed("\x3d", 1050);
    QCOMPARE(vc.deadline(), qint64(1080));   // counted from the first byte

    FrameCollector text(DecoderKind::TextFrame);
    text.feed("DC", 1000);
    text.feed(" -", 1100);
    QCOMPARE(text.deadline(), qint64(1350));  // counted from the last byte
    QVERIFY(text.hasOpenFrame());
}

// 40 kB of zero bytes in the pieces a port delivers: nothing is kept,
// nothing is returned, and the cost grows with the bytes, not with their
// square; the next frame is read as if nothing had happened.
void TestFrameCollector::nulBytesCostNothing()
{
    FrameCollector collector(DecoderKind::TextFrame);
    QElapsedTimer clock;
    clock.start();
    QList<QByteArray> frames;
    for (int i = 0; i < 40; ++i)
        frames += collector.feed(QByteArray(1024, '\0'), i);
    // This is real elapsed time, unlike the times passed to feed; the limit leaves room for linear
    // work on 40960 bytes.
    QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(frames.isEmpty());
    QCOMPARE(collector.openBytes(), 0);
    QCOMPARE(collector.feed("DC  1.5  V\r", 50), QList<QByteArray>{"DC  1.5  V\r"});
}

// A line that never ends is closed every 256 bytes, counted as they come.
void TestFrameCollector::linesAreBounded()
{
    FrameCollector collector(DecoderKind::TextFrame);
    const QList<QByteArray> frames = collector.feed(QByteArray(40 * 1024, '7'), 0);
    // With 256 bytes a line, 40960 bytes give 160 frames and a remainder of 0 open bytes.
    QCOMPARE(frames.size(), 40 * 1024 / FrameCollector::maxLineBytes);
    for (const QByteArray &f : frames)
        QCOMPARE(f.size(), FrameCollector::maxLineBytes);
    QCOMPARE(collector.openBytes(), 40 * 1024 % FrameCollector::maxLineBytes);
}

// No GUI is needed, so a core application is enough. The moc output is included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFrameCollector)
#include "test_framecollector.moc"

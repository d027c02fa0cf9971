// Frames gathered from bytes that arrive in pieces, and the bounds that
// close a frame when the device stops in the middle of it.
#include "measurement/core/frameencoder.h"
#include "measurement/core/framecollector.h"

#include <QTest>

Q_DECLARE_METATYPE(DecoderKind)

class TestFrameCollector : public QObject
{
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void deadlineFollowsTheOpenFrame();
};

// Steps: "<ms> <hex bytes>" feeds bytes at that time, "expire <ms>" asks
// whether the open frame's bound has passed.
void TestFrameCollector::frames_data()
{
    QTest::addColumn<DecoderKind>("kind");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<QByteArray>>("expected");

    const QByteArray vc = FrameEncoder::vc820(-0.78);
    const QByteArray ut = FrameEncoder::ut70b(1.5);
    const QByteArray ms = FrameEncoder::ms8250d(0.123);
    auto hex = [](const QByteArray &b) { return QString::fromLatin1(b.toHex()); };

    QTest::newRow("vc820 frame in two pieces")
        << DecoderKind::Vc820 << QStringList{"0 " + hex(vc.left(7)), "20 " + hex(vc.mid(7))}
        << QList<QByteArray>{vc};
    QTest::newRow("vc820 stops after 5 bytes: closed only after 80 ms")
        << DecoderKind::Vc820 << QStringList{"0 " + hex(vc.left(5)), "expire 80", "expire 81"}
        << QList<QByteArray>{vc.left(5)};
    QTest::newRow("vc820 bytes after the bound start the next frame")
        << DecoderKind::Vc820 << QStringList{"0 " + hex(vc.left(5)), "120 " + hex(vc)}
        << QList<QByteArray>{vc.left(5), vc};
    QTest::newRow("vc820 two frames in one piece")
        << DecoderKind::Vc820 << QStringList{"0 " + hex(vc + vc)} << QList<QByteArray>{vc, vc};
    QTest::newRow("ut70b late line feed after a carriage return is dropped")
        << DecoderKind::Ut70b << QStringList{"0 0d", "15 0a", "30 " + hex(ut)}
        << QList<QByteArray>{"\r", ut};
    QTest::newRow("ut70b early line feed is kept")
        << DecoderKind::Ut70b << QStringList{"0 0d", "5 0a", "expire 81"}
        << QList<QByteArray>{"\r\n"};
    QTest::newRow("ms8250d frame still arriving after 80 ms is not cut")
        << DecoderKind::Ms8250d
        << QStringList{"0 " + hex(ms.left(10)), "75 " + hex(ms.mid(10, 5)), "84 " + hex(ms.mid(15))}
        << QList<QByteArray>{ms};
    QTest::newRow("ms8250d closed by a quiet gap after 80 ms")
        << DecoderKind::Ms8250d << QStringList{"0 " + hex(ms.left(10)), "expire 81", "85 " + hex(ms)}
        << QList<QByteArray>{ms.left(10), ms};
    QTest::newRow("text frame in two pieces")
        << DecoderKind::TextFrame << QStringList{"0 " + hex("DC  -1.2"), "30 " + hex("34  mV\r")}
        << QList<QByteArray>{"DC  -1.234  mV\r"};
    QTest::newRow("text frame stops: closed after 250 ms without bytes")
        << DecoderKind::TextFrame
        << QStringList{"0 " + hex("DC  -1"), "200 " + hex(".2"), "expire 450", "expire 451"}
        << QList<QByteArray>{"DC  -1.2"};
    QTest::newRow("text frame of 16 characters ends without carriage return")
        << DecoderKind::TextFrame << QStringList{"0 " + hex("ABCDEFGHIJKLMNOP1")}
        << QList<QByteArray>{"ABCDEFGHIJKLMNOP"};
    QTest::newRow("adw16 line in pieces and two lines at once")
        << DecoderKind::Adw16Line << QStringList{"0 " + hex("  12"), "100 " + hex(".5 \r\n1\r\n2\r\n")}
        << QList<QByteArray>{"  12.5 \r\n", "1\r\n", "2\r\n"};
    QTest::newRow("adw16 endless line is cut at 256 bytes")
        << DecoderKind::Adw16Line << QStringList{"0 " + hex(QByteArray(300, 'x'))}
        << QList<QByteArray>{QByteArray(256, 'x')};
}

void TestFrameCollector::frames()
{
    QFETCH(DecoderKind, kind);
    QFETCH(QStringList, steps);
    QFETCH(QList<QByteArray>, expected);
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
}

void TestFrameCollector::deadlineFollowsTheOpenFrame()
{
    FrameCollector vc(DecoderKind::Vc820);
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

QTEST_GUILESS_MAIN(TestFrameCollector)
#include "test_framecollector.moc"

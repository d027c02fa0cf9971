// Instrument parameter files: reading the eight lines, the port settings
// their texts select, and the file written for "gespeicherte Wandlerdaten".
#include "measurement/core/instrumentkind.h"
#include "measurement/core/instrumentprofile.h"
#include "measurement/core/serialsettings.h"

#include <QFile>
#include <QTest>

// Takes instrument files through the whole chain: readProfile or parseProfileText turns the lines
// into a profile of plain texts, and serialSettingsFor picks the port settings from those texts.
// Decoder and continuous mode do not come from lines of their own but are looked up by the
// instrument's name. The way back is tested with fileText, whose output must read in again as the
// same profile. Test files and the application's own files run through the same table.
Q_DECLARE_METATYPE(SerialParity)
Q_DECLARE_METATYPE(SerialStopBits)
Q_DECLARE_METATYPE(DecoderKind)

class TestProfiles : public QObject
{
    Q_OBJECT

private slots:
    void profileFiles_data();
    void profileFiles();
    void textsSelectSettings_data();
    void textsSelectSettings();
    void savedProfileRoundTrip();
    void summaries();
};

void TestProfiles::profileFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<SerialParity>("parity");
    QTest::addColumn<SerialStopBits>("stopBits");
    QTest::addColumn<QString>("sendChar");
    QTest::addColumn<bool>("dtr");
    QTest::addColumn<bool>("rts");
    QTest::addColumn<DecoderKind>("decoder");
    QTest::addColumn<bool>("continuous");

    // The macro has to be a string literal, because it is joined with the folder name at compile
    // time.
    const QString fixtures = QStringLiteral(TEST_DATA_DIR "/measurement/");
    // What the file does not give falls back to 8 data bits, one stop bit, an empty send character
    // and both control lines off.
    QTest::newRow("three lines: baud and parity only")
        << fixtures + "three_lines.dat" << "Mein Wandler" << 9600 << 8 << SerialParity::Odd
        << SerialStopBits::One << "" << false << false << DecoderKind::TextFrame << false;
    // The CR has to go along with the line end, or the send character would read as m followed by
    // CR.
    QTest::newRow("1.5 stop bits, CR LF, blanks after the prefixes, ninth line ignored")
        << fixtures + "stop_1_5_crlf.dat" << "Alter Wandler" << 4800 << 5 << SerialParity::Even
        << SerialStopBits::OneAndHalf << "m" << true << true << DecoderKind::TextFrame << false;
    // The added "(Schule)" does not matter: the name still selects the VC-820 decoder and
    // continuous mode.
    QTest::newRow("VC-820 (Schule), no final line end")
        << fixtures + "vc820_schule.dat" << "Voltcraft VC-820 (Schule)" << 2400 << 8
        << SerialParity::None << SerialStopBits::One << "-" << true << false << DecoderKind::Vc820
        << true;
    // The send character is taken over as it stands, not chosen from known texts, so D arrives
    // although the other settings fall back.
    QTest::newRow("unrecognised texts keep the defaults")
        << fixtures + "unrecognised.dat" << "Unbekannt" << 9600 << 8 << SerialParity::None
        << SerialStopBits::One << "D" << false << false << DecoderKind::TextFrame << false;

    // The shipped files of the instrument choice.
    const QString shipped = QStringLiteral(APP_DATA_DIR "/datfiles/");
    QTest::newRow("adw16") << shipped + "adw16.dat" << "Varnek ADW-16" << 9600 << 8
        << SerialParity::None << SerialStopBits::One << "D" << true << false
        << DecoderKind::Adw16Line << false;
    // TextFrame is the decoder of names without a special one; the made-up names above get it too.
    QTest::newRow("vcm3850d") << shipped + "vcm3850d.dat" << "Voltcraft M3850D" << 1200 << 7
        << SerialParity::None << SerialStopBits::Two << "D" << true << false
        << DecoderKind::TextFrame << false;
    QTest::newRow("vcm3610d") << shipped + "vcm3610d.dat" << "Voltcraft M-3610D" << 1200 << 7
        << SerialParity::None << SerialStopBits::Two << "D" << true << false
        << DecoderKind::TextFrame << false;
    QTest::newRow("vcme42") << shipped + "vcme42.dat" << "Voltcraft ME-42" << 600 << 7
        << SerialParity::None << SerialStopBits::Two << "D" << true << false
        << DecoderKind::TextFrame << false;
    // In this table the continuous instruments are the ones with "-" as their send character, but
    // the mode is still looked up by name, so a changed name line loses it.
    QTest::newRow("vc820") << shipped + "vc820.dat" << "Voltcraft VC-820" << 2400 << 8
        << SerialParity::None << SerialStopBits::One << "-" << true << false
        << DecoderKind::Vc820 << true;
    QTest::newRow("ut70b") << shipped + "ut70b.dat" << "UNI-T UT70B" << 2400 << 7
        << SerialParity::Odd << SerialStopBits::One << "-" << true << false
        << DecoderKind::Ut70b << true;
    QTest::newRow("ms8250d") << shipped + "ms8250d.dat" << "Mastech MS8250D" << 2400 << 8
        << SerialParity::None << SerialStopBits::One << "-" << true << false
        << DecoderKind::Ms8250d << true;
}

void TestProfiles::profileFiles()
{
    QFETCH(QString, path);
    QFile f(path);
    // The path serves as the message, so a missing file is named in the test output.
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
    const InstrumentProfile p = readProfile(f);
    const SerialSettings s = serialSettingsFor(p);

    QTEST(p.name, "name");
    QTEST(s.baudRate, "baud");
    QTEST(s.dataBits, "dataBits");
    QTEST(s.parity, "parity");
    QTEST(s.stopBits, "stopBits");
    QTEST(p.sendChar, "sendChar");
    QTEST(p.raisesDtr(), "dtr");
    QTEST(p.raisesRts(), "rts");
    // The name from the file's first line decides, not the file name: renaming a file keeps its
    // decoder, editing that line can change it.
    QTEST(decoderForName(p.name), "decoder");
    QTEST(isContinuousInstrument(p.name), "continuous");
}

void TestProfiles::textsSelectSettings_data()
{
    QTest::addColumn<QString>("baud");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<QString>("stopBits");
    QTest::addColumn<int>("expectedBaud");
    QTest::addColumn<SerialParity>("expectedParity");
    QTest::addColumn<SerialStopBits>("expectedStop");
    // The text 600 is contained in 9600, so a plain search for it would set the wrong rate.
    QTest::newRow("9600 is not 600") << "9600" << "keine" << "1" << 9600 << SerialParity::None
                                     << SerialStopBits::One;
    QTest::newRow("600") << "600" << "gerade" << "2" << 600 << SerialParity::Even
                         << SerialStopBits::Two;
    // "ungerade" contains "gerade": the odd parity must be recognised before the even one, or by
    // the whole word.
    QTest::newRow("19200, dialog parity texts") << "19200" << "ungerade (odd)" << "1.5" << 19200
                                                << SerialParity::Odd << SerialStopBits::OneAndHalf;
    QTest::newRow("gerade (even)") << "1200" << "gerade (even)" << "1" << 1200
                                   << SerialParity::Even << SerialStopBits::One;
    QTest::newRow("keine (none)") << "2400" << "keine (none)" << "2" << 2400
                                  << SerialParity::None << SerialStopBits::Two;
    // Empty texts lead to the same settings as unrecognised ones.
    QTest::newRow("empty texts keep defaults") << "" << "" << "" << 9600 << SerialParity::None
                                               << SerialStopBits::One;
}

void TestProfiles::textsSelectSettings()
{
    InstrumentProfile p;
    QFETCH(QString, baud);
    QFETCH(QString, parity);
    QFETCH(QString, stopBits);
    p.baud = baud;
    p.parity = parity;
    p.stopBits = stopBits;
    const SerialSettings s = serialSettingsFor(p);
    QTEST(s.baudRate, "expectedBaud");
    QTEST(s.parity, "expectedParity");
    QTEST(s.stopBits, "expectedStop");
}

void TestProfiles::savedProfileRoundTrip()
{
    InstrumentProfile typed;
    typed.name = QStringLiteral("Meine Schaltung");
    typed.baud = QStringLiteral("9600");
    typed.parity = QStringLiteral("keine (none)");
    typed.dataBits = QStringLiteral("8");
    typed.stopBits = QStringLiteral("1");
    typed.sendChar = QStringLiteral("D");
    typed.dtr = QStringLiteral("true");
    typed.rts = QStringLiteral("false");
    // The first six lines are bare values; only the last two carry a prefix. The last line has no
    // line end.
    QCOMPARE(typed.fileText(), QStringLiteral(
        "Meine Schaltung\n9600\nkeine (none)\n8\n1\nD\nDtr:true\nRts:false"));

    const InstrumentProfile read = parseProfileText(typed.fileText());
    // The summary contains all eight texts, so one comparison covers them. It also shows that the
    // prefixes are removed on reading, as they would otherwise appear twice.
    QCOMPARE(read.summary(), typed.summary());

    // A ", " typed into the name stays within line 1.
    typed.name = QStringLiteral("Wandler, Raum 2");
    QCOMPARE(parseProfileText(typed.fileText()).name, typed.name);
    // If the text were split at ", ", every field after the name would move by one and the last
    // would no longer be the Rts value.
    QCOMPARE(parseProfileText(typed.fileText()).rts, QStringLiteral("false"));
}

void TestProfiles::summaries()
{
    // The final line end must not add anything to the last text.
    const InstrumentProfile p = parseProfileText(QStringLiteral(
        "Voltcraft ME-42\n600\nkeine\n7\n2\nD\nDtr:true\nRts:false\n"));
    QCOMPARE(p.summary(), QStringLiteral("Voltcraft ME-42, 600, keine, 7, 2, D, Dtr: true, Rts: false"));
    // The typed form differs only in the missing blank after the Dtr and Rts prefixes.
    QCOMPARE(p.typedSummary(), QStringLiteral("Voltcraft ME-42, 600, keine, 7, 2, D, Dtr:true, Rts:false"));
    // An empty name is not refused but gives a path with nothing before the extension.
    QCOMPARE(profilePath(QString()), QStringLiteral("./datfiles/.dat"));
    QCOMPARE(profilePath(QStringLiteral("myadw")), QStringLiteral("./datfiles/myadw.dat"));
}

QTEST_GUILESS_MAIN(TestProfiles)
#include "test_profiles.moc"

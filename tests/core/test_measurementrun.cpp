// The logic of a measurement run without widgets or ports: the calibration
// line, the logged value pairs, the series kept at the end, the pairing of
// a two-channel run and the crash journal on disk.
#include "measurement/core/calibration.h"
#include "measurement/core/runjournal.h"
#include "measurement/core/runlog.h"
#include "measurement/core/twochannel.h"

#include "files/core/measurementfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// Qt Test runs each private slot as a test of its own, and a slot named with the suffix _data
// first fills a table whose rows its partner fetches with QFETCH, one call per row. The tests
// share no members: each builds its own calibration, lists or journals, and the journal tests work
// in a QTemporaryDir that goes away with the test. The first half covers values in memory, from
// calibration line to logged entry to kept series. The second half follows a journal file through
// start, append, close and finish, or through being left behind, found and kept under a new name.
class TestMeasurementRun : public QObject
{
    Q_OBJECT

private slots:
    void calibrationLine_data();
    void calibrationLine();
    void calibrationRefusesEqualReadings();
    void calibrationNumberTakesComma_data();
    void calibrationNumberTakesComma();
    void loggedPair_data();
    void loggedPair();
    void parseEntry_data();
    void parseEntry();
    void keptSeries();
    void channelsDuringTheRun();
    void channelFiles();
    void journalSurvivesItsWriter();
    void journalNamesCarryTheProcess();
    void journalFinishRemovesIt();
    void leftJournalIsKeptUnderANewName();
    void recoveredJournal_data();
    void recoveredJournal();
};

// Each row gives two pairs of reading and true value, the expected line, and one reading to send
// through it. In the first row the slope is (7 - 4.01) / (7 - 4) = 0.996667 and the offset 4.01 -
// 4 * 0.996667 = 0.023333; 5.5 lies midway between the readings, so it becomes 5.505, midway
// between 4.01 and 7. The last row swaps the pairs and must give the same line.
void TestMeasurementRun::calibrationLine_data()
{
    QTest::addColumn<double>("d1");
    QTest::addColumn<double>("t1");
    QTest::addColumn<double>("d2");
    QTest::addColumn<double>("t2");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("reading");
    QTest::addColumn<double>("calibrated");
    QTest::newRow("example 4/4.01, 7/7") << 4.0 << 4.01 << 7.0 << 7.0 << 0.996667 << 0.023333 << 5.5 << 5.505;
    QTest::newRow("slope 2 offset 1") << 0.0 << 1.0 << 1.0 << 3.0 << 2.0 << 1.0 << 3.0 << 7.0;
    QTest::newRow("falling line") << 1.0 << 10.0 << 3.0 << 4.0 << -3.0 << 13.0 << 2.0 << 7.0;
    QTest::newRow("pairs in reverse order") << 7.0 << 7.0 << 4.0 << 4.01 << 0.996667 << 0.023333 << 5.5 << 5.505;
}

// Walks one calibration through its whole life: empty, one pair, two pairs, a refused third pair,
// cleared. A single pair does not put a line in force.
void TestMeasurementRun::calibrationLine()
{
    QFETCH(double, d1);
    QFETCH(double, t1);
    QFETCH(double, d2);
    QFETCH(double, t2);
    QFETCH(double, slope);
    QFETCH(double, offset);
    QFETCH(double, reading);
    QFETCH(double, calibrated);
    TwoPointCalibration c;
    QCOMPARE(c.apply(reading), reading);   // nothing in force yet
    QCOMPARE(c.takePair(d1, t1), TwoPointCalibration::Take::First);
    QVERIFY(!c.inForce());
    QCOMPARE(c.takePair(d2, t2), TwoPointCalibration::Take::Complete);
    QVERIFY(c.inForce());
    // The table holds slope and offset to six decimals, so 0.996667 is about 3e-7 away from the
    // computed value and needs the 1e-6 tolerance. The calibrated value is exact in the table and
    // is held to 1e-9.
    QVERIFY2(qAbs(c.slope() - slope) < 1e-6, qPrintable(QString::number(c.slope(), 'g', 10)));
    QVERIFY2(qAbs(c.offset() - offset) < 1e-6, qPrintable(QString::number(c.offset(), 'g', 10)));
    QVERIFY(qAbs(c.apply(reading) - calibrated) < 1e-9);
    // A third pair is turned away rather than replacing an older one; only clear() makes room
    // again, and after it readings pass through unchanged.
    QCOMPARE(c.takePair(1.0, 2.0), TwoPointCalibration::Take::Full);
    QCOMPARE(c.pairCount(), 2);
    c.clear();
    QVERIFY(!c.inForce());
    QCOMPARE(c.apply(reading), reading);
}

// Two pairs with the same reading would make the slope divide by zero. The second one is refused
// without being counted, and the first stays, so the later 7/7 completes the line together with
// 4/4.01.
void TestMeasurementRun::calibrationRefusesEqualReadings()
{
    TwoPointCalibration c;
    c.takePair(4.0, 4.01);
    QCOMPARE(c.takePair(4.0, 7.0), TwoPointCalibration::Take::EqualReadings);
    QCOMPARE(c.pairCount(), 1);
    QVERIFY(!c.inForce());
    // The user reads a second, different value: the line comes.
    QCOMPARE(c.takePair(7.0, 7.0), TwoPointCalibration::Take::Complete);
    QVERIFY(qIsFinite(c.slope()));
}

// Comma and point both serve as decimal sign, and blanks around the number are ignored. Text that
// gives no finite number yields 0, also "1e999", which exceeds the range of a double; a caller
// therefore cannot tell bad text from a typed 0.
void TestMeasurementRun::calibrationNumberTakesComma_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "7,00" << 7.0;
    QTest::newRow("point") << " 4.01 " << 4.01;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("overflow") << "1e999" << 0.0;
}

void TestMeasurementRun::calibrationNumberTakesComma()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(calibrationNumber(text), value);
}

// The value is cut to six significant digits, so 1.23456789 is logged as 1.23457, while X keeps
// the time as measured, 2.003 and not 2. The entry text has the form number, point, blank, x,
// slash, y.
void TestMeasurementRun::loggedPair_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("reading");
    QTest::addColumn<bool>("calibrated");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("entry");
    QTest::newRow("six significant digits") << 1 << 0.0 << 1.23456789 << false << 1.23457 << "1. 0/1.23457";
    QTest::newRow("timer jitter in X") << 3 << 2.003 << 7.5 << false << 7.5 << "3. 2.003/7.5";
    QTest::newRow("calibrated 5.5") << 2 << 1.0 << 5.5 << true << 5.505 << "2. 1/5.505";
    // The line alone would turn 5.50000001 into about 5.50500001, which is further from 5.505 than
    // the 1e-9 tolerance in loggedPair() allows. The row passes only if the surplus digits are
    // dropped.
    QTest::newRow("calibration works on the shown value") << 2 << 1.0 << 5.50000001 << true << 5.505 << "2. 1/5.505";
    QTest::newRow("negative") << 12 << 11.0 << -0.78 << false << -0.78 << "12. 11/-0.78";
}

void TestMeasurementRun::loggedPair()
{
    QFETCH(int, number);
    QFETCH(double, x);
    QFETCH(double, reading);
    QFETCH(bool, calibrated);
    QFETCH(double, y);
    QFETCH(QString, entry);
    TwoPointCalibration c;
    // The same two pairs as in the first row of calibrationLine_data(), so 5.5 must come out as
    // 5.505 here too. Without them the calibration is empty and leaves the reading as it is.
    if (calibrated) {
        c.takePair(4.0, 4.01);
        c.takePair(7.0, 7.0);
    }
    const LoggedPair p = logPair(number, x, reading, c);
    QVERIFY2(qAbs(p.y - y) < 1e-9, qPrintable(QString::number(p.y, 'g', 12)));
    QCOMPARE(p.x, x);
    QCOMPARE(p.entry, entry);
    QCOMPARE(p.number, number);
}

// An entry needs both the blank after its number and the slash between x and y. Without the blank,
// "4.17/3" does not show where the number ends and x begins, so it is refused. More than one blank
// and a negative exponent are accepted; refused entries carry 0 for both values.
void TestMeasurementRun::parseEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("example") << "12. 11/3.25" << true << 11.0 << 3.25;
    QTest::newRow("two blanks of a file row") << "3.  2.5/-1e-05" << true << 2.5 << -1e-05;
    QTest::newRow("no slash") << "4. 17" << false << 0.0 << 0.0;
    QTest::newRow("no blank") << "4.17/3" << false << 0.0 << 0.0;
    QTest::newRow("not a number") << "5. a/b" << false << 0.0 << 0.0;
}

void TestMeasurementRun::parseEntry()
{
    QFETCH(QString, entry);
    QFETCH(bool, ok);
    QFETCH(double, x);
    QFETCH(double, y);
    const EntryValues v = parseRunEntry(entry);
    QCOMPARE(v.ok, ok);
    QCOMPARE(v.x, x);
    QCOMPARE(v.y, y);
}

// The series is rebuilt from the entry texts, not from the doubles they came from, so this also
// checks that logPair() writes what the parser behind keepOneChannelSeries() can read back.
void TestMeasurementRun::keptSeries()
{
    TwoPointCalibration none;
    QStringList entries;
    const double readings[] = {1.5, 2.25, 3.0, 3.75, 4.5};
    for (int i = 0; i < 5; ++i)
        entries << logPair(i + 1, i * 1.001, readings[i], none).entry;
    // An entry that cannot be parsed is dropped from x, y and entries alike, which keeps the three
    // lists the same length. The info line counts the five kept values, not the six entries handed
    // in.
    entries << QStringLiteral("garbage");
    const QDateTime end(QDate(2024, 5, 3), QTime(14, 7, 31));
    const KeptSeries s = keepOneChannelSeries(entries, end);
    QCOMPARE(s.x.size(), 5);
    QCOMPARE(s.y.size(), 5);
    QCOMPARE(s.entries.size(), 5);
    QCOMPARE(s.x.at(3), 3.003);
    QCOMPARE(s.y.at(4), 4.5);
    QCOMPARE(s.info, QStringLiteral("Messreihe vom 03.05.2024 14:07, 5 Messwerte"));
}

void TestMeasurementRun::channelsDuringTheRun()
{
    // Two instruments log into their channels; the second one's tick may
    // come first within an interval, the channels stay apart.
    ChannelLists lists;
    // Integer division i / 2 gives both ticks of an interval the same x: 0, 0, 1, 1 and so on.
    // Channel 1 comes at i = 0, 3, 4 and 7, hence its y values 7, 10, 11 and 14, and channel 2 at
    // 1, 2, 5 and 6.
    const int order[] = {1, 2, 2, 1, 1, 2, 2, 1};
    for (int i = 0; i < 8; ++i) {
        const int channel = order[i];
        addChannelValue(lists, channel, i / 2, channel == 1 ? 7.0 + i : 300.0 + i,
                        channel == 1 ? QStringLiteral("pH") : QStringLiteral("mV"));
    }
    QCOMPARE(lists.y1, (QVector<double>{7, 10, 11, 14}));
    QCOMPARE(lists.y2, (QVector<double>{301, 302, 305, 306}));
    QCOMPARE(lists.x1, (QVector<double>{0, 1, 2, 3}));
    QCOMPARE(lists.x2, (QVector<double>{0, 1, 2, 3}));
    // The unit is passed with each value, yet the list stays at one unit per channel, with channel
    // 1 first.
    QCOMPARE(lists.units, (QStringList{QStringLiteral("pH"), QStringLiteral("mV")}));
}

void TestMeasurementRun::channelFiles()
{
    const QDateTime end(QDate(2024, 5, 3), QTime(14, 7, 59));
    // The time in the directory name uses a point because Windows forbids a colon in file names.
    // Seconds are cut off, not rounded: 14:07:59 stays 14.07.
    QCOMPARE(twoChannelDirName(end), QStringLiteral("zweiKanal_03.05.2024_14.07"));
    QCOMPARE(channelFileName(1), QStringLiteral("zweiKanal-1.mwx"));
    QCOMPARE(channelFileName(2), QStringLiteral("zweiKanal-2.mwx"));

    // The channels differ in length on purpose: each series reports its own count, 3 and 2. The
    // second unit is empty, and channelSeries() must write "---" in its place.
    ChannelLists lists;
    lists.x1 = {0, 1, 2};
    lists.y1 = {7, 7.1, 7.2};
    lists.x2 = {0, 1};
    lists.y2 = {300, 310};
    lists.units = QStringList{QStringLiteral("pH"), QString()};
    const QString date = end.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    const MeasurementSeries one = channelSeries(lists, 1, date, QStringLiteral("sec"));
    QCOMPARE(one.info, QStringLiteral("2-Kanalmessung vom 03.05.2024 14:07, 3 Messwerte: 1. Messreihe"));
    QCOMPARE(one.yUnit, QStringLiteral("pH"));
    QCOMPARE(one.xUnit, QStringLiteral("sec"));
    QCOMPARE(one.y, lists.y1);
    const MeasurementSeries two = channelSeries(lists, 2, date, QStringLiteral("sec"));
    QCOMPARE(two.info, QStringLiteral("2-Kanalmessung vom 03.05.2024 14:07, 2 Messwerte: 2. Messreihe"));
    QCOMPARE(two.yUnit, QStringLiteral("---"));
    QCOMPARE(two.x, lists.x2);
}

void TestMeasurementRun::journalSurvivesItsWriter()
{
    QTemporaryDir dir;
    QString path;
    {
        // The inner block stands for the life of the writing program. Leaving it destroys the
        // journal without finish(), after which the file must still be there and count as left
        // behind.
        RunJournal journal;
        QVERIFY(journal.start(dir.path(), QDateTime(QDate(2024, 5, 3), QTime(9, 15)),
                              QStringLiteral("sec"), QStringLiteral("pH")));
        path = journal.path();
        QVERIFY(journal.append(0, 3.25));
        QVERIFY(journal.append(1.002, 3.5));
        QVERIFY(journal.append(2.001, 1e-05));
        // While its program runs, no other finds it left behind.
        QVERIFY(!findLeftJournal(dir.path()).found);
        QVERIFY(keepLeftJournal(path, QDateTime::currentDateTime()).isEmpty());
        QVERIFY(QFile::exists(path));
        // No finish: the program ends without ending the run.
    }
    const LeftJournal left = findLeftJournal(dir.path());
    QVERIFY(left.found);
    QCOMPARE(left.path, path);
    QCOMPARE(left.valueCount, 3);
    QVERIFY(!left.twoChannel);
    QCOMPARE(left.info, QStringLiteral("Wiederhergestellte Messreihe vom 03.05.2024 09:15"));
    // Opened without QIODevice::Text, so the line ends are compared as they are on disk. The file
    // has an info line, a unit line and then one tab-separated pair per line, each ended by CR LF;
    // 1e-05 is written out as 0.00001, without an exponent.
    QFile file(left.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes, QByteArray("Wiederhergestellte Messreihe vom 03.05.2024 09:15\r\nsec\tpH\r\n"
                               "0\t3.25\r\n1.002\t3.5\r\n2.001\t0.00001\r\n"));
}

void TestMeasurementRun::journalNamesCarryTheProcess()
{
    QTemporaryDir dir;
    // Both journals belong to this one process and directory, so the process number alone cannot
    // keep their names apart.
    RunJournal first, second;
    QVERIFY(first.start(dir.path(), QDateTime::currentDateTime(), QStringLiteral("sec"), QStringLiteral("pH")));
    QVERIFY(second.start(dir.path(), QDateTime::currentDateTime(), QStringLiteral("sec"), QStringLiteral("mV")));
    const QString process = QString::number(QCoreApplication::applicationPid());
    QVERIFY2(QFileInfo(first.path()).fileName().startsWith(QStringLiteral("Lumetra-laufende-Messung-") + process),
             qPrintable(first.path()));
    // Two journals at once never share a file.
    QVERIFY(first.path() != second.path());
    QVERIFY(first.append(1, 2));
    QVERIFY(second.append(3, 4));
    first.finish();
    QVERIFY(!QFile::exists(first.path()));
    QVERIFY(QFile::exists(second.path()));
    // The second journal is still open here, so the appended value must already be readable from
    // the file and not wait in a buffer until close. That is what lets a journal outlive a crash.
    QCOMPARE(readJournal(second.path()).y, QVector<double>{4});
}

// Ending a run takes two steps. close() stops the writing but keeps the file, and the journal is
// then waiting, still claimed by its owner and not reported as left; finish() removes the file
// together with its lock. After that append() is refused.
void TestMeasurementRun::journalFinishRemovesIt()
{
    QTemporaryDir dir;
    RunJournal journal;
    QVERIFY(journal.start(dir.path(), QDateTime::currentDateTime(), QStringLiteral("sec"), QString()));
    QVERIFY(journal.append(0, 1));
    const QString path = journal.path();
    QVERIFY(QFile::exists(path));
    // The run ends: the file stays until the series is kept.
    journal.close();
    QVERIFY(journal.isWaiting());
    QVERIFY(QFile::exists(path));
    QVERIFY(!findLeftJournal(dir.path()).found);
    journal.finish();
    QVERIFY(!journal.isOpen());
    QVERIFY(!journal.isWaiting());
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(RunJournal::lockPathFor(path)));
    QVERIFY(!findLeftJournal(dir.path()).found);
    QVERIFY(!journal.append(1, 2));

    // A directory that cannot be written: the journal says why, once.
    RunJournal lost;
    // start() does not create a missing directory; it returns false and leaves a text in error().
    QVERIFY(!lost.start(dir.path() + QStringLiteral("/fehlt"), QDateTime::currentDateTime(),
                        QStringLiteral("sec"), QString()));
    QVERIFY(!lost.error().isEmpty());
    // takeFailure() hands out the failure and resets it. The append that follows fails as well but
    // does not raise it again, so a caller asking after each value would report the loss once. The
    // finished journal above shows no failure, although its last append was refused.
    QVERIFY(lost.takeFailure());
    QVERIFY(!lost.append(1, 2));
    QVERIFY(!lost.takeFailure());
    QVERIFY(!journal.takeFailure());
}

void TestMeasurementRun::leftJournalIsKeptUnderANewName()
{
    QTemporaryDir dir;
    const QDateTime now(QDate(2024, 5, 3), QTime(10, 30));
    QString path;
    {
        RunJournal journal;
        // The same object is started twice, and each round appends one value. A count of 1 below
        // shows that the second start did not continue the first file.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(journal.start(dir.path(), now, QStringLiteral("sec"), QStringLiteral("mV")));
            QVERIFY(journal.append(round, 2));
        }
        path = journal.path();
    }
    // Only the second run's journal is left (a start replaces the old one).
    QCOMPARE(findLeftJournal(dir.path()).valueCount, 1);
    // Works only because the block above has ended; while the writer lives, the returned list is
    // empty. The new name is built from the time passed in, not from the start of the run, and
    // afterwards no left journal is found.
    const QStringList kept = keepLeftJournal(path, now);
    QCOMPARE(kept, QStringList{dir.filePath(QStringLiteral("Messung_wiederhergestellt_03.05.2024_10.30.mwx"))});
    QVERIFY(QFile::exists(kept.first()));
    QVERIFY(!findLeftJournal(dir.path()).found);

    {
        RunJournal again;
        QVERIFY(again.start(dir.path(), now, QStringLiteral("sec"), QStringLiteral("mV")));
        again.append(5, 6);
        path = again.path();
    }
    const QStringList second = keepLeftJournal(path, now);
    // The same minute would give the same name again, so the second file gets the suffix _2 and
    // the series kept before is not overwritten.
    QCOMPARE(second, QStringList{dir.filePath(QStringLiteral("Messung_wiederhergestellt_03.05.2024_10.30_2.mwx"))});
}

// The lists keptNames, units and yValues run in parallel, one element per file expected from the
// journal. A one-channel journal gives a single name without a channel suffix, a two-channel one
// gives _Kanal1 and _Kanal2.
void TestMeasurementRun::recoveredJournal_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("keptNames");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QList<QVector<double>>>("yValues");

    // A crash (or a full disk) cut the last line short: "278.1" is half of
    // a value line and must not become a point.
    QTest::newRow("torn last line") << QStringLiteral("journal_torn.mwx")
                                    << QStringList{QStringLiteral("Messung_wiederhergestellt_03.05.2024_10.30.mwx")}
                                    << QStringList{QStringLiteral("pH")}
                                    << QList<QVector<double>>{{123.5, 123.5}};
    // Two channels come back as two series, each with its own unit.
    QTest::newRow("two channels") << QStringLiteral("journal_two_channel.mwx")
                                  << QStringList{QStringLiteral("Messung_wiederhergestellt_03.05.2024_10.30_Kanal1.mwx"),
                                                 QStringLiteral("Messung_wiederhergestellt_03.05.2024_10.30_Kanal2.mwx")}
                                  << QStringList{QStringLiteral("pH"), QStringLiteral("mV")}
                                  << QList<QVector<double>>{{7.25, 7.25, 7.5}, {350, 350}};
}

void TestMeasurementRun::recoveredJournal()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, keptNames);
    QFETCH(QStringList, units);
    QFETCH(QList<QVector<double>>, yValues);
    QTemporaryDir dir;
    // Left by a program that no longer runs: no lock beside it.
    const QString journal = dir.filePath(QStringLiteral("Lumetra-laufende-Messung-4194305.mwx"));
    // The test works on a copy because keeping a journal removes it, and the fixture must remain
    // for the next run. TEST_DATA_DIR has to be a string literal, as it is joined to the path at
    // compile time.
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/measurement/") + fixture, journal));
    int values = 0;
    // The left journal counts the values of both channels together, 3 + 2 = 5 for the two-channel
    // fixture. The torn one counts 2, without its cut last line.
    for (const QVector<double> &y : yValues)
        values += y.size();
    const LeftJournal left = findLeftJournal(dir.path());
    QVERIFY(left.found);
    QCOMPARE(left.valueCount, values);
    QCOMPARE(left.twoChannel, keptNames.size() == 2);

    const QStringList kept = keepLeftJournal(journal, QDateTime(QDate(2024, 5, 3), QTime(10, 30)));
    QStringList names;
    for (const QString &path : kept)
        names << QFileInfo(path).fileName();
    // A failed QCOMPARE leaves the function, so past this point there are as many files as
    // expected names, and the index i below fits the expected lists.
    QCOMPARE(names, keptNames);
    QVERIFY(!QFile::exists(journal));
    for (int i = 0; i < kept.size(); ++i) {
        QFile file(kept.at(i));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVector<double> y;
        QString unitLine;
        // The kept files are read back line by line. value() is empty for lines that hold no pair,
        // such as the header, so only real points reach y.
        ValueLineReader reader(file);
        while (reader.next()) {
            if (reader.isUnitLine())
                unitLine = reader.line();
            if (const auto v = reader.value())
                y << v->y;
        }
        QCOMPARE(y, yValues.at(i));
        QCOMPARE(splitUnitsAtLastTab(unitLine).y, units.at(i));
    }
}

// Starts the tests with a QCoreApplication only, so no display is needed. The moc output is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMeasurementRun)
#include "test_measurementrun.moc"

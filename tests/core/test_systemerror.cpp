// The system's reasons of failed file operations in German: the table of
// the common faults, and real failures on a full and a read-only file
// system, a folder and a missing file.
#include "smallmount.h"
#include "app/core/systemerror.h"
#include "files/core/measurementfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

namespace {

// The row "full disk" depends on this series being larger than its 16 KiB mount. With far fewer
// than 20000 pairs the write could succeed and the row would fail.
MeasurementSeries bigSeries()
{
    MeasurementSeries s;
    s.info = QStringLiteral("Titration");
    s.xUnit = QStringLiteral("ml");
    s.yUnit = QStringLiteral("pH");
    for (int i = 0; i < 20000; ++i) {
        s.x.append(i * 0.1);
        s.y.append(7.0 + i * 0.0001);
    }
    return s;
}

} // namespace

// Tests the translation from two sides: first with error codes and texts handed straight to the
// functions, then with writeMeasurementFile on targets that cannot be written, where the reason
// has to arrive in WriteResult::error.
class TestSystemError : public QObject
{
    Q_OBJECT
private slots:
    void errnoFaults_data();
    void errnoFaults();
    void otherTextsKeepTheirOriginal();
    void realFileFaults_data();
    void realFileFaults();
};

void TestSystemError::errnoFaults_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("german");
    QTest::newRow("no such file") << int(ENOENT) << QStringLiteral("Datei oder Gerät nicht vorhanden");
    // Shares its German text with ENOENT, so the text alone does not tell the two codes apart.
    QTest::newRow("no such device") << int(ENODEV) << QStringLiteral("Datei oder Gerät nicht vorhanden");
    QTest::newRow("permission denied") << int(EACCES) << QStringLiteral("keine Zugriffsberechtigung");
    QTest::newRow("device busy") << int(EBUSY) << QStringLiteral("Gerät oder Datei wird gerade benutzt");
    QTest::newRow("no space left") << int(ENOSPC) << QStringLiteral("kein Platz mehr auf dem Datenträger");
    QTest::newRow("is a directory") << int(EISDIR) << QStringLiteral("ist ein Ordner, keine Datei");
    QTest::newRow("read-only file system") << int(EROFS) << QStringLiteral("Datenträger nur lesbar");
    QTest::newRow("not a tty") << int(ENOTTY) << QStringLiteral("keine serielle Schnittstelle");
}

void TestSystemError::errnoFaults()
{
    QFETCH(int, code);
    QFETCH(QString, german);
    QCOMPARE(germanErrnoReason(code), german);
    // The same fault recognised from the text the system gives for it.
    const QString systemText = QString::fromLocal8Bit(std::strerror(code));
    // strerror words the fault as the system does, possibly in the language of the locale, so the
    // recognition must not rest on one fixed wording.
    QCOMPARE(faultOfText(systemText), faultOfErrno(code));
    QCOMPARE(germanReason(systemText), german);
    // A known fault is translated completely; the system's own words may appear only in the
    // fallback for unknown ones.
    QVERIFY(!germanReason(systemText).contains(systemText));
}

void TestSystemError::otherTextsKeepTheirOriginal()
{
    const QString io = QString::fromLocal8Bit(std::strerror(EIO));
    // EIO stands for a fault outside the table: the original text is kept in brackets so that the
    // cause is not lost.
    QCOMPARE(germanErrnoReason(EIO), QStringLiteral("Systemfehler (%1)").arg(io));
    QCOMPARE(germanReason(QStringLiteral("Unknown error")), QStringLiteral("Systemfehler (Unknown error)"));
    QCOMPARE(germanReason(QString()), QStringLiteral("unbekannter Systemfehler"));
    // Without a text the kind of file error decides.
    QCOMPARE(germanFileReason(QFileDevice::ResourceError, QString()),
             QStringLiteral("kein Platz mehr auf dem Datenträger"));
    // A given text wins over the kind of error: the kind is WriteError, yet the answer is made
    // from the EIO text.
    QCOMPARE(germanFileReason(QFileDevice::WriteError, io), QStringLiteral("Systemfehler (%1)").arg(io));
}

void TestSystemError::realFileFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("german");
    QTest::newRow("missing folder") << QStringLiteral("missing") << QStringLiteral("Datei oder Gerät nicht vorhanden");
    QTest::newRow("folder as file") << QStringLiteral("folder") << QStringLiteral("ist ein Ordner, keine Datei");
    QTest::newRow("full disk") << QStringLiteral("full") << QStringLiteral("kein Platz mehr auf dem Datenträger");
    QTest::newRow("read-only disk") << QStringLiteral("readonly") << QStringLiteral("Datenträger nur lesbar");
}

void TestSystemError::realFileFaults()
{
    QFETCH(QString, fault);
    QFETCH(QString, german);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // Declared after tmp and therefore destroyed before it, so the mount object is gone when
    // QTemporaryDir removes the folder.
    std::unique_ptr<SmallMount> mount;
    QString target;
    if (fault == QLatin1String("missing")) {
        // The folder "fehlt" is never created, so the file cannot be opened for writing.
        target = tmp.filePath(QStringLiteral("fehlt/reihe.mwx"));
    } else if (fault == QLatin1String("folder")) {
        target = tmp.filePath(QStringLiteral("reihe.mwx"));
        // Creates a folder under the very name the file should get.
        QVERIFY(QDir().mkpath(target));
    } else {
        const QString options = fault == QLatin1String("full") ? QStringLiteral("size=16k")
                                                              : QStringLiteral("size=16k,ro");
        mount = std::make_unique<SmallMount>(tmp.path(), options);
        // Only the two disk rows can be skipped here; the missing folder and the folder as file
        // run without root.
        if (!mount->isMounted())
            QSKIP("mounting a tmpfs needs root");
        target = tmp.filePath(QStringLiteral("reihe.mwx"));
    }
    const WriteResult r = writeMeasurementFile(target, bigSeries());
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(german), qPrintable(r.error));
    // "Systemfehler" marks the fallback texts, so its absence proves that the real fault was
    // recognised.
    QVERIFY2(!r.error.contains(QLatin1String("Systemfehler")), qPrintable(r.error));
}

QTEST_GUILESS_MAIN(TestSystemError)
#include "test_systemerror.moc"

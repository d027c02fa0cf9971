// The working directory of an installed program: chosen, its tables copied
// from the installed data and kept up to date without losing the user's
// edits, help and images read from the installed folder.
#include "app/core/shareddata.h"
#include "app/core/tablecopies.h"
#include "app/core/workdir.h"
#include "chemistry/core/substancetable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Plays an installed program and its user in temporary folders, to check which folder the program
// works in and what becomes of the user's tables. Small helpers write and read files, and Machine
// joins a start folder, a home and an installed data folder. A typical test installs tables,
// starts the program, lets the user or a package update change files and starts it again. It then
// compares the chosen folders, the lists of copied, updated and kept tables, and the files on
// disk. The starts of one test work on the same folders, so the order of these steps decides the
// result.
bool writeFile(const QString &path, const QByteArray &content)
{
    // Opening a file for writing does not create its parent folders, so they come first. If that
    // fails, the open below fails too and the function returns false.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from an empty one, so a missing file
    // does not pass for empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// An installed data folder and a home folder, as a package and its user have them.
struct Machine {
    QTemporaryDir start, home, installed;
    // Only builds the path. The folder does not exist in a new Machine, which lets a test see
    // whether a start created it.
    QString user() const { return home.filePath(QStringLiteral("lumetra-daten")); }
    QString userTable(const QString &name) const { return user() + QStringLiteral("/datfiles/") + name; }
    bool install(const QString &name, const QByteArray &content) const
    {
        return writeFile(installed.filePath(QStringLiteral("datfiles/") + name), content);
    }
    // May be called repeatedly on one Machine: the next start finds the files the previous one
    // left, which is how the update tests play several starts.
    workdir::Choice startProgram() const { return workdir::choose(start.path(), user(), installed.path()); }
};
} // namespace

// The tests build their own folders and do not depend on each other's files. The folder set
// through shareddata outlasts a call, though, so paths() clears it again.
class TestWorkdir : public QObject
{
    Q_OBJECT
private slots:
    void paths();
    void startDirectoryWithDataIsKept();
    void firstStartCopiesOnlyTheTables();
    void tablesAfterAnUpdate_data();
    void tablesAfterAnUpdate();
    void anEvenNewerTableIsToldAgain();
    void userFilesBesideTheTablesAreLeftAlone();
    void startedInsideTheUserFolder();
    void installedTablesAreFoundFromAnEmptyHome();
    void nothingAnywhereKeepsTheStartDirectory();
    void unwritableUserFolderIsReported();
    void noticeNamesTheTables();
};

void TestWorkdir::paths()
{
    QCOMPARE(workdir::userDataDir(QStringLiteral("/home/anna"), QString()),
             QStringLiteral("/home/anna/lumetra-daten"));
    QCOMPARE(workdir::userDataDir(QStringLiteral("/home/anna"), QStringLiteral("/srv/kurs/")),
             QStringLiteral("/srv/kurs"));
    QCOMPARE(workdir::installedDataDir(QStringLiteral("/usr/bin")), QStringLiteral("/usr/share/lumetra"));
    // The last part of the program folder, bin, gives way to share/lumetra, and a trailing slash
    // makes no difference.
    QCOMPARE(workdir::installedDataDir(QStringLiteral("/opt/x/bin/")), QStringLiteral("/opt/x/share/lumetra"));
    QCOMPARE(workdir::installedDataDir(QStringLiteral("/usr/bin"), QStringLiteral("/src/lumetra/data/")),
             QStringLiteral("/src/lumetra/data"));

    // Relies on no folder having been set earlier in this process: without one, shared files are
    // looked up in the current directory. Setting an empty folder below brings this state back.
    QCOMPARE(shareddata::path(QStringLiteral("icons/open.png")), QStringLiteral("./icons/open.png"));
    shareddata::setFolder(QStringLiteral("/usr/share/lumetra/"));
    QCOMPARE(shareddata::path(QStringLiteral("icons/open.png")), QStringLiteral("/usr/share/lumetra/icons/open.png"));
    shareddata::setFolder(QString());
    QCOMPARE(shareddata::path(QStringLiteral("hilfe/index.html")), QStringLiteral("./hilfe/index.html"));
}

void TestWorkdir::startDirectoryWithDataIsKept()
{
    Machine m;
    // The existence of datfiles decides, even though the folder is empty. The installed table
    // offers the other choice, and the user folder that was never created shows it was not taken.
    QVERIFY(QDir(m.start.path()).mkdir(QStringLiteral("datfiles")));
    QVERIFY(m.install(QStringLiteral("Saeuren.dat"), "x"));
    const workdir::Choice c = m.startProgram();
    QCOMPARE(c.workDir, m.start.path());
    QCOMPARE(c.sharedDir, m.start.path());
    QVERIFY(!QFileInfo::exists(m.user()));
    QVERIFY(c.tables.error.isEmpty());
}

void TestWorkdir::firstStartCopiesOnlyTheTables()
{
    Machine m;
    QVERIFY(m.install(QStringLiteral("Saeuren.dat"), "installed acids"));
    QVERIFY(m.install(QStringLiteral("vc820.dat"), "installed vc820"));
    QVERIFY(writeFile(m.installed.filePath(QStringLiteral("hilfe/index.html")), "<html/>"));
    QVERIFY(writeFile(m.installed.filePath(QStringLiteral("icons/open.png")), "png"));
    // The owner may only read this file. A copy that took over these permissions could not be
    // edited by the user.
    QFile::setPermissions(m.installed.filePath(QStringLiteral("datfiles/vc820.dat")), QFileDevice::ReadOwner);

    const workdir::Choice c = m.startProgram();
    QVERIFY2(c.tables.error.isEmpty(), qPrintable(c.tables.error));
    QCOMPARE(c.workDir, m.user());
    QCOMPARE(c.sharedDir, m.installed.path());
    QCOMPARE(c.tables.copied, QStringList({"Saeuren.dat", "vc820.dat"}));
    QVERIFY(c.tables.updated.isEmpty());
    QVERIFY(c.tables.newerKept.isEmpty());
    QCOMPARE(readFile(m.userTable(QStringLiteral("Saeuren.dat"))), QByteArray("installed acids"));
    QCOMPARE(readFile(m.userTable(QStringLiteral("vc820.dat"))), QByteArray("installed vc820"));
    // The copy of a read-only installed file stays writable for the user.
    QVERIFY(QFile::permissions(m.userTable(QStringLiteral("vc820.dat"))) & QFileDevice::WriteOwner);
    // Help and images belong to the program: read where they are installed.
    QVERIFY(!QFileInfo::exists(m.user() + QStringLiteral("/hilfe")));
    QVERIFY(!QFileInfo::exists(m.user() + QStringLiteral("/icons")));
    QVERIFY(QFileInfo::exists(m.user() + QLatin1Char('/') + tablecopies::recordFileName()));
    // A first copy is nothing the user has to be told about, so the notice stays empty.
    QCOMPARE(tablecopies::notice(c.tables, m.installed.filePath(QStringLiteral("datfiles"))), QString());
}

// One table through a first start, whatever the user did meanwhile, an
// update of the package, the start after it and one more start.
void TestWorkdir::tablesAfterAnUpdate_data()
{
    QTest::addColumn<QByteArray>("firstInstalled");
    QTest::addColumn<QByteArray>("userCopy");  // "=": left as copied, "" removed
    QTest::addColumn<bool>("recordLost");      // copies made before the record existed
    QTest::addColumn<QByteArray>("nowInstalled");
    QTest::addColumn<QByteArray>("expectedCopy");
    QTest::addColumn<QString>("expectedReport");  // copied, updated, kept or ""

    QTest::newRow("unchanged package") << QByteArray("pKS 4.76") << QByteArray("=") << false
                                       << QByteArray("pKS 4.76") << QByteArray("pKS 4.76") << "";
    // The copy still equals the table it came from, 4.67, so no work of the user is lost when 4.76
    // takes its place.
    QTest::newRow("corrected table replaces the unedited copy")
        << QByteArray("pKS 4.67") << QByteArray("=") << false << QByteArray("pKS 4.76")
        << QByteArray("pKS 4.76") << "updated";
    // Three contents meet here: 4.67 was copied, 4.8 is the user's and 4.76 is installed now. The
    // user's stays, and the table is reported because the installed one has changed since the
    // copy.
    QTest::newRow("edited copy kept, newer table told")
        << QByteArray("pKS 4.67") << QByteArray("pKS 4.8 (own)") << false << QByteArray("pKS 4.76")
        << QByteArray("pKS 4.8 (own)") << "kept";
    // The copy differs from the installed table here too, but the package brought nothing new, so
    // there is nothing to report.
    QTest::newRow("edited copy, same package")
        << QByteArray("pKS 4.76") << QByteArray("pKS 4.8 (own)") << false << QByteArray("pKS 4.76")
        << QByteArray("pKS 4.8 (own)") << "";
    QTest::newRow("copy edited into the new table")
        << QByteArray("pKS 4.67") << QByteArray("pKS 4.76") << false << QByteArray("pKS 4.76")
        << QByteArray("pKS 4.76") << "";
    // Reported as copied and not as updated, since there was no file left to replace.
    QTest::newRow("removed copy comes back") << QByteArray("pKS 4.67") << QByteArray() << false
                                             << QByteArray("pKS 4.76") << QByteArray("pKS 4.76") << "copied";
    // Nobody knows whether an old copy was edited: it is kept.
    QTest::newRow("old copy without record")
        << QByteArray("pKS 4.67") << QByteArray("=") << true << QByteArray("pKS 4.76")
        << QByteArray("pKS 4.67") << "kept";
    QTest::newRow("old copy without record, same package")
        << QByteArray("pKS 4.76") << QByteArray("=") << true << QByteArray("pKS 4.76")
        << QByteArray("pKS 4.76") << "";
}

void TestWorkdir::tablesAfterAnUpdate()
{
    QFETCH(QByteArray, firstInstalled);
    QFETCH(QByteArray, userCopy);
    QFETCH(bool, recordLost);
    QFETCH(QByteArray, nowInstalled);
    QFETCH(QByteArray, expectedCopy);
    QFETCH(QString, expectedReport);

    Machine m;
    const QString acids = QStringLiteral("Saeuren.dat");
    QVERIFY(m.install(acids, firstInstalled));
    // This start has to come before the changes below, because it makes the copy and the record
    // that they alter or remove.
    QCOMPARE(m.startProgram().tables.copied, QStringList{acids});
    if (userCopy.isEmpty())
        QVERIFY(QFile::remove(m.userTable(acids)));
    else if (userCopy != "=")
        QVERIFY(writeFile(m.userTable(acids), userCopy));
    if (recordLost)
        QVERIFY(QFile::remove(m.user() + QLatin1Char('/') + tablecopies::recordFileName()));
    QVERIFY(m.install(acids, nowInstalled));

    const tablecopies::Result after = m.startProgram().tables;
    QVERIFY2(after.error.isEmpty(), qPrintable(after.error));
    QCOMPARE(readFile(m.userTable(acids)), expectedCopy);
    // At most one of the three lists may name the table; an empty expected report means that all
    // three are empty.
    QCOMPARE(after.copied, expectedReport == QLatin1String("copied") ? QStringList{acids} : QStringList());
    QCOMPARE(after.updated, expectedReport == QLatin1String("updated") ? QStringList{acids} : QStringList());
    QCOMPARE(after.newerKept, expectedReport == QLatin1String("kept") ? QStringList{acids} : QStringList());

    // Told once: the next start has nothing to say and changes nothing.
    const tablecopies::Result again = m.startProgram().tables;
    QVERIFY(again.copied.isEmpty());
    QVERIFY(again.updated.isEmpty());
    QVERIFY(again.newerKept.isEmpty());
    QCOMPARE(readFile(m.userTable(acids)), expectedCopy);
}

void TestWorkdir::anEvenNewerTableIsToldAgain()
{
    Machine m;
    const QString bases = QStringLiteral("Basen.dat");
    QVERIFY(m.install(bases, "v1"));
    m.startProgram();
    QVERIFY(writeFile(m.userTable(bases), "own"));
    QVERIFY(m.install(bases, "v2"));
    QCOMPARE(m.startProgram().tables.newerKept, QStringList{bases});
    // The news about v2 is not repeated, although the copy and the installed table still differ.
    // It takes another content, v3, to bring the table up again.
    QCOMPARE(m.startProgram().tables.newerKept, QStringList());
    QVERIFY(m.install(bases, "v3"));
    QCOMPARE(m.startProgram().tables.newerKept, QStringList{bases});
    QCOMPARE(readFile(m.userTable(bases)), QByteArray("own"));
    // Back to the table it was copied from: the copy is again the
    // user's unedited one and follows the next update.
    QVERIFY(writeFile(m.userTable(bases), "v3"));
    // This start finds the copy equal to the installed v3 and from then on treats it as unedited.
    // It comes before v4 is installed, so that v4 can then replace the copy as an ordinary update.
    m.startProgram();
    QVERIFY(m.install(bases, "v4"));
    QCOMPARE(m.startProgram().tables.updated, QStringList{bases});
    QCOMPARE(readFile(m.userTable(bases)), QByteArray("v4"));
}

void TestWorkdir::userFilesBesideTheTablesAreLeftAlone()
{
    Machine m;
    QVERIFY(m.install(QStringLiteral("Saeuren.dat"), "acids"));
    m.startProgram();
    QVERIFY(writeFile(m.userTable(QStringLiteral("myadw.dat")), "my converter"));
    QVERIFY(writeFile(m.user() + QStringLiteral("/titration.mwx"), "series"));
    QVERIFY(m.install(QStringLiteral("Puffer.dat"), "buffers"));

    const tablecopies::Result r = m.startProgram().tables;
    // Only the new table is named: Saeuren.dat was copied by the first start and has not changed
    // since, and myadw.dat has no installed counterpart.
    QCOMPARE(r.copied, QStringList{QStringLiteral("Puffer.dat")});
    QCOMPARE(readFile(m.userTable(QStringLiteral("Puffer.dat"))), QByteArray("buffers"));
    QCOMPARE(readFile(m.userTable(QStringLiteral("myadw.dat"))), QByteArray("my converter"));
    QCOMPARE(readFile(m.user() + QStringLiteral("/titration.mwx")), QByteArray("series"));
}

void TestWorkdir::startedInsideTheUserFolder()
{
    Machine m;
    QVERIFY(m.install(QStringLiteral("Saeuren.dat"), "v1"));
    // An older version copied help pages into the user folder.
    QVERIFY(writeFile(m.user() + QStringLiteral("/hilfe/index.html"), "old help"));
    QVERIFY(writeFile(m.userTable(QStringLiteral("Saeuren.dat")), "v1"));
    // A start folder with its own datfiles would otherwise serve as the shared folder too, as in
    // startDirectoryWithDataIsKept(). The user folder is the exception: help comes from the
    // installed folder and not from the old pages lying here.
    const workdir::Choice c = workdir::choose(m.user(), m.user(), m.installed.path());
    QCOMPARE(c.workDir, m.user());
    QCOMPARE(c.sharedDir, m.installed.path());
}

void TestWorkdir::installedTablesAreFoundFromAnEmptyHome()
{
    QTemporaryDir start, home;
    const QString user = home.filePath(QStringLiteral("lumetra-daten"));
    // APP_DATA_DIR comes from the build. Unlike the tests with made-up contents, this one copies
    // the real tables and then reads one with the program's own table reader.
    const workdir::Choice c = workdir::choose(start.path(), user, QStringLiteral(APP_DATA_DIR));
    QCOMPARE(c.workDir, user);
    QVERIFY2(c.tables.error.isEmpty(), qPrintable(c.tables.error));

    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(user));
    const chem::TableLayout acids = chem::tableLayout(chem::TableKind::Acid);
    QFile table(chem::tablePath(acids.fileName));
    // The outcome is kept and checked only after the directory has been set back. A failing
    // QVERIFY leaves the slot at once, and the process would stay in a temporary folder that is
    // about to be removed.
    const bool opened = table.open(QIODevice::ReadOnly);
    const QVector<QStringList> rows = opened ? chem::readTableRows(table, acids.rows, acids.captions.size())
                                             : QVector<QStringList>();
    QDir::setCurrent(previous);
    QVERIFY(opened);
    QVERIFY(!rows.isEmpty());
    QVERIFY(!rows.first().isEmpty());
    QVERIFY(QFileInfo::exists(c.sharedDir + QStringLiteral("/icons/open.png")));
    QVERIFY(QFileInfo::exists(c.sharedDir + QStringLiteral("/hilfe/index.html")));
}

void TestWorkdir::nothingAnywhereKeepsTheStartDirectory()
{
    QTemporaryDir start, home, installed;
    // The installed folder exists but holds no datfiles, so there is nothing to copy and both
    // results fall back to the start folder.
    const workdir::Choice c = workdir::choose(start.path(), home.filePath(QStringLiteral("x")), installed.path());
    QCOMPARE(c.workDir, start.path());
    QCOMPARE(c.sharedDir, start.path());
}

void TestWorkdir::unwritableUserFolderIsReported()
{
    QTemporaryDir start, home, installed;
    QVERIFY(writeFile(installed.filePath(QStringLiteral("datfiles/Saeuren.dat")), "x"));
    // A plain file where the folder should be: no user, not even root, can create it.
    QVERIFY(writeFile(home.filePath(QStringLiteral("blocked")), "not a folder"));
    const QString user = home.filePath(QStringLiteral("blocked/lumetra-daten"));
    const workdir::Choice c = workdir::choose(start.path(), user, installed.path());
    // Without a user folder the program stays where it was started, and the failure is passed on
    // as a text that names the folder.
    QCOMPARE(c.workDir, start.path());
    // The help is still there to read.
    QCOMPARE(c.sharedDir, installed.path());
    QVERIFY(c.tables.error.contains(QStringLiteral("lumetra-daten")));
}

void TestWorkdir::noticeNamesTheTables()
{
    tablecopies::Result r;
    r.copied = QStringList{QStringLiteral("Elemente.dat")};
    QCOMPARE(tablecopies::notice(r, QStringLiteral("/usr/share/lumetra/datfiles")), QString());
    r.updated = QStringList{QStringLiteral("Saeuren.dat"), QStringLiteral("Puffer.dat")};
    const QString onlyUpdated = tablecopies::notice(r, QStringLiteral("/usr/share/lumetra/datfiles"));
    QVERIFY(onlyUpdated.contains(QStringLiteral("Saeuren.dat, Puffer.dat")));
    // The installed folder is named only when copies were kept, because then the user can find the
    // newer tables there.
    QVERIFY(!onlyUpdated.contains(QStringLiteral("/usr/share")));
    r.newerKept = QStringList{QStringLiteral("Basen.dat")};
    const QString both = tablecopies::notice(r, QStringLiteral("/usr/share/lumetra/datfiles/"));
    QVERIFY(both.contains(QStringLiteral("Saeuren.dat, Puffer.dat")));
    QVERIFY(both.contains(QStringLiteral("geändert; sie bleiben erhalten:</b><br>Basen.dat")));
    // The trailing slash of the folder is dropped, so the full stop of the sentence follows the
    // path directly.
    QVERIFY(both.contains(QStringLiteral("/usr/share/lumetra/datfiles.")));
}

// These tests need files but no display, so a QCoreApplication is enough. The moc file is included
// below because the Q_OBJECT class stands in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWorkdir)
#include "test_workdir.moc"

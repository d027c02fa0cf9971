// The working directory of an installed program: chosen, filled from the
// installed data without overwriting, and usable by the table readers.
#include "app/core/workdir.h"
#include "chemistry/core/substancetable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestWorkdir : public QObject
{
    Q_OBJECT
private slots:
    void paths();
    void startDirectoryWithDataIsKept();
    void userCopyIsFilledWithoutOverwriting();
    void installedTablesAreFoundFromAnEmptyHome();
    void nothingAnywhereKeepsTheStartDirectory();
    void unwritableUserFolderIsReported();
};

void TestWorkdir::paths()
{
    QCOMPARE(workdir::userDataDir(QStringLiteral("/home/anna"), QString()),
             QStringLiteral("/home/anna/lumetra-daten"));
    QCOMPARE(workdir::userDataDir(QStringLiteral("/home/anna"), QStringLiteral("/srv/kurs/")),
             QStringLiteral("/srv/kurs"));
    QCOMPARE(workdir::installedDataDir(QStringLiteral("/usr/bin")), QStringLiteral("/usr/share/lumetra"));
    QCOMPARE(workdir::installedDataDir(QStringLiteral("/opt/x/bin/")), QStringLiteral("/opt/x/share/lumetra"));
}

void TestWorkdir::startDirectoryWithDataIsKept()
{
    QTemporaryDir start, user, installed;
    QVERIFY(QDir(start.path()).mkdir(QStringLiteral("datfiles")));
    writeFile(installed.filePath(QStringLiteral("datfiles/Saeuren.dat")), "x");
    QString error;
    QCOMPARE(workdir::choose(start.path(), user.filePath(QStringLiteral("daten")), installed.path(), &error),
             start.path());
    QVERIFY(!QFileInfo::exists(user.filePath(QStringLiteral("daten"))));
    QVERIFY(error.isEmpty());
}

void TestWorkdir::userCopyIsFilledWithoutOverwriting()
{
    QTemporaryDir start, home, installed;
    writeFile(installed.filePath(QStringLiteral("datfiles/Saeuren.dat")), "installed acids");
    writeFile(installed.filePath(QStringLiteral("datfiles/vc820.dat")), "installed vc820");
    writeFile(installed.filePath(QStringLiteral("hilfe/index.html")), "<html/>");
    const QString user = home.filePath(QStringLiteral("lumetra-daten"));
    // The teacher has edited the acid table earlier; it must survive every start.
    writeFile(user + QStringLiteral("/datfiles/Saeuren.dat"), "my acids");
    QFile::setPermissions(installed.filePath(QStringLiteral("datfiles/vc820.dat")), QFileDevice::ReadOwner);

    QString error;
    QCOMPARE(workdir::choose(start.path(), user, installed.path(), &error), user);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(readFile(user + QStringLiteral("/datfiles/Saeuren.dat")), QByteArray("my acids"));
    QCOMPARE(readFile(user + QStringLiteral("/datfiles/vc820.dat")), QByteArray("installed vc820"));
    QCOMPARE(readFile(user + QStringLiteral("/hilfe/index.html")), QByteArray("<html/>"));
    // The copy of a read-only installed file stays writable for the user.
    QVERIFY(QFile::permissions(user + QStringLiteral("/datfiles/vc820.dat")) & QFileDevice::WriteOwner);
}

void TestWorkdir::installedTablesAreFoundFromAnEmptyHome()
{
    QTemporaryDir start, home;
    const QString user = home.filePath(QStringLiteral("lumetra-daten"));
    QString error;
    QCOMPARE(workdir::choose(start.path(), user, QStringLiteral(APP_DATA_DIR), &error), user);

    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(user));
    const chem::TableLayout acids = chem::tableLayout(chem::TableKind::Acid);
    QFile table(chem::tablePath(acids.fileName));
    const bool opened = table.open(QIODevice::ReadOnly);
    const QVector<QStringList> rows = opened ? chem::readTableRows(table, acids.rows, acids.captions.size())
                                             : QVector<QStringList>();
    QDir::setCurrent(previous);
    QVERIFY(opened);
    QVERIFY(!rows.isEmpty());
    QVERIFY(!rows.first().isEmpty());
    QVERIFY(QFileInfo::exists(user + QStringLiteral("/icons/open.png")));
    QVERIFY(QFileInfo::exists(user + QStringLiteral("/hilfe/index.html")));
}

void TestWorkdir::nothingAnywhereKeepsTheStartDirectory()
{
    QTemporaryDir start, home, installed;
    QString error;
    QCOMPARE(workdir::choose(start.path(), home.filePath(QStringLiteral("x")), installed.path(), &error),
             start.path());
}

void TestWorkdir::unwritableUserFolderIsReported()
{
    QTemporaryDir start, home, installed;
    writeFile(installed.filePath(QStringLiteral("datfiles/Saeuren.dat")), "x");
    // A plain file where the folder should be: no user, not even root, can create it.
    writeFile(home.filePath(QStringLiteral("blocked")), "not a folder");
    const QString user = home.filePath(QStringLiteral("blocked/lumetra-daten"));
    QString error;
    QCOMPARE(workdir::choose(start.path(), user, installed.path(), &error), start.path());
    QVERIFY(error.contains(QStringLiteral("lumetra-daten")));
}

QTEST_GUILESS_MAIN(TestWorkdir)
#include "test_workdir.moc"

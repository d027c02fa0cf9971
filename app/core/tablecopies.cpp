/*
 * Compares three checksums per table, those of the installed file, the user's copy and the table
 * the copy was made from, to decide whether to copy, replace or keep. update reads the record into
 * a map, walks the installed tables in sorted order, changes the map as it goes and writes it back
 * at the end. Its Result then goes to notice, which words it for the user. A table that cannot be
 * written is collected by name, and the run goes on with the next one.
 */
#include "app/core/tablecopies.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

namespace tablecopies {

namespace {

// One line of the record file: "<copied from> <told about> <name>", the
// checksums as hex, "-" for none.
struct Entry {
    QByteArray copiedFrom;  // checksum of the installed table the copy was made from
    QByteArray toldAbout;   // checksum of the newer table the user was told about
};
using Record = QMap<QString, Entry>;

// Keeps the field in place in the file; in memory a missing checksum is an empty array, so the two
// forms are converted on reading and writing.
const QByteArray none("-");

// Empty means the file could not be opened; the checksum of an empty file is still 64 hex digits.
QByteArray checksum(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result().toHex();
}

Record readRecord(const QString &path)
{
    Record record;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return record;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        const int first = line.indexOf(' ');
        // Only the first two blanks separate fields, so "ab - my table.dat" gives the name "my
        // table.dat". Lines with fewer blanks are skipped.
        const int second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        if (second < 0)
            continue;
        Entry e{line.left(first), line.mid(first + 1, second - first - 1)};
        if (e.copiedFrom == none)
            e.copiedFrom.clear();
        if (e.toldAbout == none)
            e.toldAbout.clear();
        record.insert(QString::fromUtf8(line.mid(second + 1)), e);
    }
    return record;
}

bool writeRecord(const QString &path, const Record &record)
{
    // QSaveFile replaces the old record only on commit, so a failed write leaves the previous one
    // intact.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        const Entry &e = it.value();
        f.write((e.copiedFrom.isEmpty() ? none : e.copiedFrom) + ' '
                + (e.toldAbout.isEmpty() ? none : e.toldAbout) + ' ' + it.key().toUtf8() + '\n');
    }
    return f.commit();
}

// Written anew rather than copied: the installed file is read-only, the
// user's copy must be editable.
bool writeCopy(const QString &from, const QString &to)
{
    QFile source(from);
    // The source is opened first, so that an unreadable one creates no folder.
    if (!source.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(to).path()))
        return false;
    QSaveFile target(to);
    return target.open(QIODevice::WriteOnly) && target.write(source.readAll()) >= 0 && target.commit();
}

} // namespace

QString recordFileName()
{
    return QStringLiteral(".lumetra-tabellen");
}

Result update(const QString &installedTables, const QString &userTables, const QString &recordFile)
{
    Result result;
    Record record = readRecord(recordFile);
    const QDir installed(installedTables);
    const QDir user(userTables);
    if (!QDir().mkpath(userTables)) {
        result.error = QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(userTables);
        return result;
    }
    QStringList names;
    QDirIterator it(installedTables, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << installed.relativeFilePath(it.next());
    // The directory iterator promises no order; sorting keeps the lists in the result stable.
    names.sort();

    QStringList unwritable;
    for (const QString &name : names) {
        const QString source = installed.filePath(name);
        const QString copy = user.filePath(name);
        const QByteArray installedSum = checksum(source);
        // An unreadable installed table says nothing about the copy, which is therefore left
        // alone.
        if (installedSum.isEmpty())
            continue;
        // Creates an empty entry for a name not yet recorded, so a copy without a record counts as
        // of unknown origin.
        Entry &entry = record[name];
        if (!QFileInfo::exists(copy)) {
            if (!writeCopy(source, copy)) {
                unwritable << name;
                // The entry stays as it was, so the next start tries this table again.
                continue;
            }
            entry = Entry{installedSum, QByteArray()};
            result.copied << name;
            continue;
        }
        const QByteArray copySum = checksum(copy);
        // Also reached when the user brought the copy up to date by hand; recording the sum lets
        // later updates replace it.
        if (copySum == installedSum) {
            entry = Entry{installedSum, QByteArray()};
        } else if (!entry.copiedFrom.isEmpty() && copySum == entry.copiedFrom) {
            // Not edited since it was copied: the newer table replaces it.
            if (!writeCopy(source, copy)) {
                unwritable << name;
                continue;
            }
            entry = Entry{installedSum, QByteArray()};
            result.updated << name;
        } else if (entry.copiedFrom != installedSum && entry.toldAbout != installedSum) {
            // Edited (or of unknown origin), and the installed table is not
            // the one it was copied from: keep it, tell once.
            entry.toldAbout = installedSum;
            // copiedFrom stays unchanged: if the user restores the original content, the copy is
            // replaced at the next start. A further installed version has a new sum and is told
            // about again.
            result.newerKept << name;
        }
    }
    // Written even after failures, so that the tables that did succeed are recorded.
    if (!writeRecord(recordFile, record))
        unwritable << recordFile;
    if (!unwritable.isEmpty())
        result.error = QStringLiteral("In %1 kann nicht geschrieben werden: %2")
                           .arg(userTables, unwritable.join(QStringLiteral(", ")));
    return result;
}

QString notice(const Result &result, const QString &installedTables)
{
    QString text;
    if (!result.updated.isEmpty())
        text += QStringLiteral("<p><b>Diese Tabellen wurden durch ihre neue Fassung ersetzt:</b><br>%1</p>")
                    .arg(result.updated.join(QStringLiteral(", ")));
    if (!result.newerKept.isEmpty())
        text += QStringLiteral("<p><b>Diese Tabellen haben Sie geändert; sie bleiben erhalten:</b><br>%1</p>"
                               "<p>Eine neuere Fassung liegt in %2.</p>")
                    .arg(result.newerKept.join(QStringLiteral(", ")), QDir::cleanPath(installedTables));
    return text;
}

} // namespace tablecopies

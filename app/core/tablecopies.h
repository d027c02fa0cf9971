// The user's copies of the installed substance tables and instrument
// parameter files (datfiles/). The user may edit a copy, so it is never
// overwritten blindly: a record file keeps the checksum of the installed
// table each copy was made from. A copy still equal to that table is
// replaced when the installed table changes; an edited copy is kept, and
// the user is told once that a newer table is installed.
#pragma once

#include <QString>
#include <QStringList>

namespace tablecopies {

// The record file below the user's working directory.
QString recordFileName();

struct Result {
    QStringList copied;     // new copies (first start, or a new table)
    QStringList updated;    // unedited copies replaced by the newer installed table
    QStringList newerKept;  // edited copies kept; a newer table is installed (told once)
    QString error;          // German reason when something could not be written
};

// Brings the copies below `userTables` up to date with `installedTables`,
// reading and rewriting `recordFile`. File names in the result are relative
// to the table folders, sorted.
Result update(const QString &installedTables, const QString &userTables, const QString &recordFile);

// The German message that tells the user what changed; empty when there is
// nothing to tell (new copies are not worth a message).
QString notice(const Result &result, const QString &installedTables);

} // namespace tablecopies

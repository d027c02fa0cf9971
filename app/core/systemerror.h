// The system's reasons of failed file and port operations in German. The
// operating system and Qt give them in English ("Is a directory"); the
// common ones are said in German, any other keeps its own text in brackets.
#pragma once

#include <QFileDevice>
#include <QString>

enum class SystemFault {
    Other,
    NoSuchFile,        // ENOENT, ENODEV, ENXIO
    PermissionDenied,  // EACCES, EPERM
    Busy,              // EBUSY
    NoSpace,           // ENOSPC, EDQUOT
    IsDirectory,       // EISDIR
    ReadOnly,          // EROFS
    NotTty             // ENOTTY
};

// The fault of an errno value.
SystemFault faultOfErrno(int code);
// The fault a system text names: the C library's text of an errno value
// (as strerror gives it) or one of Qt's own texts for the same faults.
SystemFault faultOfText(const QString &text);
// The German sentence for a fault; empty for SystemFault::Other.
QString germanFaultText(SystemFault fault);

// The reason to show for a system text: the German sentence when the text
// names a known fault, else `fallback`'s sentence, else "Systemfehler" with
// the original text in brackets.
QString germanReason(const QString &systemText, SystemFault fallback = SystemFault::Other);
// The reason of a failed errno.
QString germanErrnoReason(int code);
// The reason of a failed QFile or QSaveFile, from its error and error text.
// `systemCode` (errno right after the failure) names the reason where Qt
// gives none, as after a failed flush of buffered data.
QString germanFileReason(QFileDevice::FileError error, const QString &errorString, int systemCode = 0);

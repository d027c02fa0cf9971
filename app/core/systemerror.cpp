/*
 * Reduces the different forms of a system failure, an errno value, an error text or a Qt file
 * error, to one SystemFault and words that in German. Two tables drive it: errnoFaults serves both
 * the lookup by number and, through strerror, the lookup by text, while qtTexts covers wordings of
 * Qt's own. The public functions build on each other: germanFileReason and germanErrnoReason try
 * the number and pass what is left to germanReason, which tries the text, then the fallback, and
 * last quotes the text.
 */
#include "app/core/systemerror.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace {

struct ErrnoFault {
    int code;
    SystemFault fault;
};

// Several codes may share one fault, but a code must appear once, as the first match wins. EDQUOT
// is guarded because not every platform defines it.
const ErrnoFault errnoFaults[] = {
    {ENOENT, SystemFault::NoSuchFile},
    {ENODEV, SystemFault::NoSuchFile},
    {ENXIO, SystemFault::NoSuchFile},
    {EACCES, SystemFault::PermissionDenied},
    {EPERM, SystemFault::PermissionDenied},
    {EBUSY, SystemFault::Busy},
    {ENOSPC, SystemFault::NoSpace},
#ifdef EDQUOT
    {EDQUOT, SystemFault::NoSpace},
#endif
    {EISDIR, SystemFault::IsDirectory},
    {EROFS, SystemFault::ReadOnly},
    {ENOTTY, SystemFault::NotTty},
};

// Texts that Qt writes itself instead of the C library's text, in English
// and as its translation shows them.
struct QtText {
    const char *context;
    const char *text;
    SystemFault fault;
};

// The context and text must match Qt's source strings exactly, as they are also the key under
// which the translation is looked up.
const QtText qtTexts[] = {
    {"QIODevice", "file to open is a directory", SystemFault::IsDirectory},
    {"QIODevice", "No such file or directory", SystemFault::NoSuchFile},
    {"QIODevice", "Permission denied", SystemFault::PermissionDenied},
    {"QIODevice", "No space left on device", SystemFault::NoSpace},
    {"QSerialPort", "Permission error while locking the device", SystemFault::Busy},
    {"QSaveFile", "Filename refers to a directory", SystemFault::IsDirectory},
};

// Qt's text when a device gives no reason of its own.
bool saysNothing(const QString &text)
{
    // Both the English and the translated wording count, since it depends on the installed
    // catalogues which one arrives.
    const QString t = text.trimmed();
    return t.isEmpty() || t == QLatin1String("Unknown error")
        || t == QCoreApplication::translate("QIODevice", "Unknown error");
}

bool sameText(const QString &a, const QString &b)
{
    // An empty table text must not match.
    return !b.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

SystemFault faultOfErrno(int code)
{
    for (const ErrnoFault &e : errnoFaults)
        if (e.code == code)
            return e.fault;
    return SystemFault::Other;
}

SystemFault faultOfText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return SystemFault::Other;
    // The texts are asked from the C library at run time, so they come in the same language as the
    // message to be recognised.
    for (const ErrnoFault &e : errnoFaults)
        if (sameText(t, QString::fromLocal8Bit(std::strerror(e.code))))
            return e.fault;
    for (const QtText &q : qtTexts) {
        if (sameText(t, QString::fromLatin1(q.text))
            || sameText(t, QCoreApplication::translate(q.context, q.text)))
            return q.fault;
    }
    return SystemFault::Other;
}

QString germanFaultText(SystemFault fault)
{
    switch (fault) {
    case SystemFault::NoSuchFile:
        return QStringLiteral("Datei oder Gerät nicht vorhanden");
    case SystemFault::PermissionDenied:
        return QStringLiteral("keine Zugriffsberechtigung");
    case SystemFault::Busy:
        return QStringLiteral("Gerät oder Datei wird gerade benutzt");
    case SystemFault::NoSpace:
        return QStringLiteral("kein Platz mehr auf dem Datenträger");
    case SystemFault::IsDirectory:
        return QStringLiteral("ist ein Ordner, keine Datei");
    case SystemFault::ReadOnly:
        return QStringLiteral("Datenträger nur lesbar");
    case SystemFault::NotTty:
        return QStringLiteral("keine serielle Schnittstelle");
    case SystemFault::Other:
        break;
    }
    return QString();
}

QString germanReason(const QString &systemText, SystemFault fallback)
{
    SystemFault fault = faultOfText(systemText);
    if (fault == SystemFault::Other)
        fault = fallback;
    // Text and fallback are both exhausted only if the fault is still Other here; then the
    // original text is kept for the user.
    if (fault != SystemFault::Other)
        return germanFaultText(fault);
    const QString original = systemText.trimmed();
    if (original.isEmpty())
        return QStringLiteral("unbekannter Systemfehler");
    return QStringLiteral("Systemfehler (%1)").arg(original);
}

QString germanErrnoReason(int code)
{
    const SystemFault fault = faultOfErrno(code);
    if (fault != SystemFault::Other)
        return germanFaultText(fault);
    // A code outside the table reaches the user as its strerror text in brackets, unless that text
    // matches a known one.
    return germanReason(QString::fromLocal8Bit(std::strerror(code)));
}

QString germanFileReason(QFileDevice::FileError error, const QString &errorString, int systemCode)
{
    // The errno value counts only when Qt's text says nothing, and it then outranks the kind of
    // error below.
    if (saysNothing(errorString) && faultOfErrno(systemCode) != SystemFault::Other)
        return germanFaultText(faultOfErrno(systemCode));
    // Without a reason the kind of error is all there is: a full disk is
    // reported as a resource error, a refused rename as a permissions error.
    SystemFault fallback = SystemFault::Other;
    if (saysNothing(errorString)) {
        if (error == QFileDevice::ResourceError)
            fallback = SystemFault::NoSpace;
        else if (error == QFileDevice::PermissionsError)
            fallback = SystemFault::PermissionDenied;
    }
    // With "Unknown error", ResourceError and code 0 the fallback NoSpace decides; with a telling
    // text the fallback is still Other.
    return germanReason(errorString, fallback);
}

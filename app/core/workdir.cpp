#include "app/core/workdir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace workdir {

namespace {
bool hasDataFiles(const QString &dir)
{
    return !dir.isEmpty() && QFileInfo(QDir(dir).filePath(QStringLiteral("datfiles"))).isDir();
}
} // namespace

QString userDataDir(const QString &home, const QString &overrideDir)
{
    if (!overrideDir.isEmpty())
        return QDir::cleanPath(overrideDir);
    return QDir(home).filePath(QStringLiteral("lumetra-daten"));
}

QString installedDataDir(const QString &programDir)
{
    return QDir::cleanPath(programDir + QStringLiteral("/../share/lumetra"));
}

bool copyMissingFiles(const QString &from, const QString &to, QString *error)
{
    const QDir source(from);
    if (!QDir().mkpath(to)) {
        if (error)
            *error = QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(to);
        return false;
    }
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = source.relativeFilePath(file);
        const QString target = QDir(to).filePath(relative);
        if (QFileInfo::exists(target))
            continue;
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target)) {
            if (error)
                *error = QStringLiteral("Die Datei %1 kann nicht angelegt werden.").arg(target);
            return false;
        }
        // Installed files are read-only; the user's copy must stay editable.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner
                                          | QFileDevice::ReadOwner);
    }
    return true;
}

QString choose(const QString &current, const QString &userDir, const QString &installedDir,
               QString *error)
{
    if (hasDataFiles(current))
        return current;
    // A failed copy still leaves whatever arrived usable; the caller shows the reason.
    if (hasDataFiles(installedDir))
        copyMissingFiles(installedDir, userDir, error);
    return hasDataFiles(userDir) ? userDir : current;
}

} // namespace workdir

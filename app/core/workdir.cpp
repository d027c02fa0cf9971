#include "app/core/workdir.h"

#include <QDir>
#include <QFileInfo>

namespace workdir {

namespace {
bool hasDataFiles(const QString &dir)
{
    return !dir.isEmpty() && QFileInfo(QDir(dir).filePath(QStringLiteral("datfiles"))).isDir();
}

bool sameFolder(const QString &a, const QString &b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}
} // namespace

QString userDataDir(const QString &home, const QString &overrideDir)
{
    if (!overrideDir.isEmpty())
        return QDir::cleanPath(overrideDir);
    return QDir(home).filePath(QStringLiteral("lumetra-daten"));
}

QString installedDataDir(const QString &programDir, const QString &overrideDir)
{
    if (!overrideDir.isEmpty())
        return QDir::cleanPath(overrideDir);
    return QDir::cleanPath(programDir + QStringLiteral("/../share/lumetra"));
}

Choice choose(const QString &current, const QString &userDir, const QString &installedDir)
{
    // Started inside the user folder, it is still the user folder: its
    // help and images of an older version must not be read.
    const bool inUserDir = sameFolder(current, userDir);
    if ((hasDataFiles(current) && !inUserDir) || !hasDataFiles(installedDir))
        return Choice{current, current, {}};
    Choice c{current, installedDir, {}};
    // A failed copy still leaves whatever arrived usable; the caller shows the reason.
    c.tables = tablecopies::update(QDir(installedDir).filePath(QStringLiteral("datfiles")),
                                   QDir(userDir).filePath(QStringLiteral("datfiles")),
                                   QDir(userDir).filePath(tablecopies::recordFileName()));
    if (hasDataFiles(userDir))
        c.workDir = userDir;
    return c;
}

} // namespace workdir

/*
 * Keeps one folder for the whole process and builds paths below it. Set it before the first path
 * is asked for, as earlier results do not change.
 */
#include "app/core/shareddata.h"

#include <QDir>

namespace shareddata {

namespace {
QString &storedFolder()
{
    static QString folder;
    return folder;
}
} // namespace

void setFolder(const QString &folder)
{
    storedFolder() = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

QString folder()
{
    return storedFolder();
}

QString path(const QString &relative)
{
    if (storedFolder().isEmpty())
        return QStringLiteral("./") + relative;
    return QDir(storedFolder()).filePath(relative);
}

} // namespace shareddata

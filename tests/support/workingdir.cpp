/*
 * Builds a throwaway copy of shipped data, makes it the current directory and puts the previous
 * one back on destruction. Further folders can be added while the object lives.
 */
#include "support/workingdir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

ShippedWorkingDir::ShippedWorkingDir()
    : m_previous(QDir::currentPath())
{
    // Returning here leaves m_valid false and the current directory unchanged.
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkdir(QStringLiteral("datfiles")))
        return;
    const QDir shipped(QStringLiteral(APP_DATA_DIR "/datfiles"));
    m_valid = true;
    // The copy stands left of &&, so one failure does not stop the remaining files from being
    // copied.
    for (const QString &f : shipped.entryList({QStringLiteral("*.dat")}, QDir::Files))
        m_valid = QFile::copy(shipped.filePath(f), m_dir.filePath(QStringLiteral("datfiles/") + f)) && m_valid;
    QDir::setCurrent(m_dir.path());
}

ShippedWorkingDir::~ShippedWorkingDir()
{
    // Runs before the members are destroyed, so the process has left the temporary directory by
    // the time m_dir removes it.
    QDir::setCurrent(m_previous);
}

bool ShippedWorkingDir::addShippedFolder(const QString &name)
{
    const QDir shipped(QStringLiteral(APP_DATA_DIR "/") + name);
    const QDir target(m_dir.filePath(name));
    if (!shipped.exists() || !QDir().mkpath(target.path()))
        return false;
    bool ok = true;
    QDirIterator it(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = shipped.relativeFilePath(it.next());
        // QFile::copy does not overwrite, so adding a folder that is already there returns false.
        ok = QDir().mkpath(QFileInfo(target.filePath(relative)).path())
            && QFile::copy(shipped.filePath(relative), target.filePath(relative)) && ok;
    }
    return ok;
}

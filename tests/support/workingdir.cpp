#include "support/workingdir.h"

#include <QDir>
#include <QFile>

ShippedWorkingDir::ShippedWorkingDir()
    : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkdir(QStringLiteral("datfiles")))
        return;
    const QDir shipped(QStringLiteral(APP_DATA_DIR "/datfiles"));
    m_valid = true;
    for (const QString &f : shipped.entryList({QStringLiteral("*.dat")}, QDir::Files))
        m_valid = QFile::copy(shipped.filePath(f), m_dir.filePath(QStringLiteral("datfiles/") + f)) && m_valid;
    QDir::setCurrent(m_dir.path());
}

ShippedWorkingDir::~ShippedWorkingDir()
{
    QDir::setCurrent(m_previous);
}

// A temporary working directory holding a copy of the shipped datfiles/,
// made current for the lifetime of the object, as the program expects.
#pragma once

#include <QString>
#include <QTemporaryDir>

class ShippedWorkingDir
{
public:
    ShippedWorkingDir();
    ~ShippedWorkingDir();
    bool isValid() const { return m_valid; }
    // Copies a further shipped folder (for example "hilfe" or "icons") with
    // everything below it into the working directory.
    bool addShippedFolder(const QString &name);
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
    bool m_valid = false;
};

// A small tmpfs mounted for the length of one test (a full disk, a
// read-only folder made real); mounting needs root, else isMounted() is false
// and the test skips itself.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

class SmallMount
{
public:
    SmallMount(const QString &dir, const QString &options)
        : m_dir(dir)
    {
        m_mounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                                QStringLiteral("-o"), options,
                                                                QStringLiteral("tmpfs"), dir})
            == 0;
    }
    ~SmallMount()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_dir});
    }
    SmallMount(const SmallMount &) = delete;
    SmallMount &operator=(const SmallMount &) = delete;
    bool isMounted() const { return m_mounted; }

private:
    QString m_dir;
    bool m_mounted = false;
};

#include "measurement/core/runjournal.h"

#include "files/core/measurementfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

RunJournal::~RunJournal()
{
    // A journal still open when the program ends normally was not finished
    // by its run: it stays, so the next start offers it.
    m_file.close();
}

QString RunJournal::fileName()
{
    return QStringLiteral("Lumetra-laufende-Messung.mwx");
}

QString RunJournal::pathIn(const QString &directory)
{
    return QDir(directory).filePath(fileName());
}

bool RunJournal::start(const QString &directory, const QDateTime &begin, const QString &xUnit,
                       const QString &yUnit)
{
    m_file.close();
    m_error.clear();
    m_file.setFileName(pathIn(directory));
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = m_file.errorString();
        return false;
    }
    const QString info = QStringLiteral("Wiederhergestellte Messreihe vom ")
        + begin.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    return writeLine(info) && writeLine(xUnit + QLatin1Char('\t') + yUnit);
}

bool RunJournal::append(double x, double y)
{
    if (!m_file.isOpen())
        return false;
    return writeLine(fileNumberText(x) + QLatin1Char('\t') + fileNumberText(y));
}

bool RunJournal::writeLine(const QString &line)
{
    const QByteArray bytes = encodeText(line, CodePage::Windows1250) + "\r\n";
    if (m_file.write(bytes) != bytes.size() || !m_file.flush()) {
        m_error = m_file.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    // Through to the disk: the value must survive a crash of the computer too.
    ::fdatasync(m_file.handle());
#endif
    return true;
}

void RunJournal::finish()
{
    if (!m_file.isOpen())
        return;
    m_file.close();
    m_file.remove();
}

LeftJournal findLeftJournal(const QString &directory)
{
    LeftJournal left;
    const QString path = RunJournal::pathIn(directory);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return left;
    left.found = true;
    left.path = path;
    ValueLineReader reader(file);
    while (reader.next()) {
        if (reader.isInfoLine())
            left.info = reader.line();
        if (reader.value())
            ++left.valueCount;
    }
    return left;
}

QString keepLeftJournal(const QString &journalPath, const QDateTime &now)
{
    const QFileInfo info(journalPath);
    const QString base = QStringLiteral("Messung_wiederhergestellt_")
        + now.toString(QStringLiteral("dd.MM.yyyy_hh.mm"));
    QString target = info.dir().filePath(base + QStringLiteral(".mwx"));
    for (int k = 2; QFile::exists(target); ++k)
        target = info.dir().filePath(base + QStringLiteral("_%1.mwx").arg(k));
    return QFile::rename(journalPath, target) ? target : QString();
}

/*
 * Writes a running series to disk line by line and turns a journal left behind into measurement
 * files. The writing side goes from start or startTwoChannel over append to close, and then finish
 * removes the file or keep converts it. The recovering side goes from findLeftJournal to
 * keepLeftJournal, and both parse the file with readJournal. The two sides share the line format
 * and the lock file beside the journal, which tells whether the owner still runs.
 */
#include "measurement/core/runjournal.h"

#include "app/core/systemerror.h"
#include "files/core/measurementfile.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QString baseName = QStringLiteral("Lumetra-laufende-Messung");
// Also the mark by which readJournal recognises a two-channel journal. If this text changes,
// journals already on disk with the old text are read as one-channel.
const QString twoChannelInfo = QStringLiteral("Wiederhergestellte 2-Kanalmessung vom ");

QAtomicInt journalsMade;

// Keeps the lock of a journal: taken only if its program no longer runs.
std::unique_ptr<QLockFile> lockOf(const QString &journalPath)
{
    auto lock = std::make_unique<QLockFile>(RunJournal::lockPathFor(journalPath));
    // A run may last for hours: only a dead owner makes a lock stale.
    lock->setStaleLockTime(0);
    // A timeout of 0 makes this answer at once instead of waiting for a running owner to let go.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

// Reads in the C locale, so a decimal point is understood whatever the system's language.
double journalNumber(const QString &text, bool *ok)
{
    return QLocale::c().toDouble(text.trimmed(), ok);
}

// The number goes between base and suffix and starts at 2: if "M_Kanal1.mwx" exists, the next name
// tried is "M_2_Kanal1.mwx".
QString freeName(const QDir &dir, const QString &base, const QString &suffix)
{
    QString target = dir.filePath(base + suffix + QStringLiteral(".mwx"));
    for (int k = 2; QFile::exists(target); ++k)
        target = dir.filePath(base + QStringLiteral("_%1").arg(k) + suffix + QStringLiteral(".mwx"));
    return target;
}

} // namespace

// The counter returns its old value, so the first journal of the process gets serial 1, which
// fileName() leaves out of the name.
RunJournal::RunJournal()
    : m_serial(journalsMade.fetchAndAddOrdered(1) + 1)
{
}

RunJournal::~RunJournal()
{
    // A journal not finished when the program ends stays, so the next
    // start offers it; the lock goes with this program.
    m_file.close();
}

QString RunJournal::fileName() const
{
    const QString process = QString::number(QCoreApplication::applicationPid());
    return baseName + QLatin1Char('-') + process
        + (m_serial > 1 ? QStringLiteral("-%1").arg(m_serial) : QString()) + QStringLiteral(".mwx");
}

QString RunJournal::nameFilter()
{
    return baseName + QStringLiteral("*.mwx");
}

QString RunJournal::lockPathFor(const QString &journalPath)
{
    return journalPath + QStringLiteral(".lock");
}

QString RunJournal::directoryPath(const QString &directory, const QString &name)
{
    return QDir(directory).filePath(name);
}

bool RunJournal::start(const QString &directory, const QDateTime &begin, const QString &xUnit,
                       const QString &yUnit)
{
    m_twoChannel = false;
    // The parameter named begin hides the method of that name, hence the this->.
    return this->begin(directory,
                       QStringLiteral("Wiederhergestellte Messreihe vom ")
                           + begin.toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                       xUnit + QLatin1Char('\t') + yUnit);
}

bool RunJournal::startTwoChannel(const QString &directory, const QDateTime &begin, const QString &xUnit,
                                 const QString &yUnit1, const QString &yUnit2)
{
    m_twoChannel = true;
    return this->begin(directory, twoChannelInfo + begin.toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                       xUnit + QLatin1Char('\t') + yUnit1 + QLatin1Char('\t') + yUnit2);
}

bool RunJournal::begin(const QString &directory, const QString &info, const QString &unitLine)
{
    // A kept journal of an earlier run: its curve was deleted for this one.
    if (!m_path.isEmpty() && !m_file.isOpen())
        finish();
    m_file.close();
    m_error.clear();
    m_failed = false;
    m_failureTaken = false;
    m_path = pathIn(directory);
    m_file.setFileName(m_path);
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(lockPathFor(m_path));
        m_lock->setStaleLockTime(0);
        if (!m_lock->tryLock(0))
            m_lock.reset();   // no lock: the journal is still written
    }
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = germanFileReason(m_file.error(), m_file.errorString());
        m_failed = true;
        return false;
    }
    return writeLine(info) && writeLine(unitLine);
}

bool RunJournal::append(double x, double y)
{
    if (!m_file.isOpen() || m_failed)
        return false;
    return writeLine(fileNumberText(x) + QLatin1Char('\t') + fileNumberText(y));
}

// In a one-channel journal the channel is dropped and the line keeps its two fields.
bool RunJournal::append(double x, double y, int channel)
{
    if (!m_twoChannel)
        return append(x, y);
    if (!m_file.isOpen() || m_failed)
        return false;
    return writeLine(fileNumberText(x) + QLatin1Char('\t') + fileNumberText(y) + QLatin1Char('\t')
                     + QString::number(channel));
}

bool RunJournal::writeLine(const QString &line)
{
    // The line break goes out last, in the same write as the text. readJournal relies on this:
    // text without a break after it is a line cut short.
    const QByteArray bytes = encodeText(line, CodePage::Windows1250) + "\r\n";
    // The flush has to come before fdatasync, which reaches only what has left QFile's own buffer.
    // A short write counts as a failure, and m_failed then blocks further values until the next
    // begin().
    if (m_file.write(bytes) != bytes.size() || !m_file.flush()) {
        m_error = germanFileReason(m_file.error(), m_file.errorString());
        m_failed = true;
        return false;
    }
#ifdef Q_OS_UNIX
    // Through to the disk: the value must survive a crash of the computer too.
    ::fdatasync(m_file.handle());
#endif
    return true;
}

bool RunJournal::takeFailure()
{
    if (!m_failed || m_failureTaken)
        return false;
    m_failureTaken = true;
    return true;
}

void RunJournal::close()
{
    m_file.close();
}

void RunJournal::finish()
{
    m_file.close();
    // The file is removed while the lock is still held, so no other program can take it for a left
    // journal in between.
    if (!m_path.isEmpty())
        QFile::remove(m_path);
    m_path.clear();
    release();
}

QStringList RunJournal::keep(const QDateTime &now)
{
    m_file.close();
    if (m_path.isEmpty())
        return {};
    // keepLeftJournal takes the lock itself and would give up if this object still held it.
    release();
    const QStringList kept = keepLeftJournal(m_path, now);
    // The path is forgotten even if nothing could be kept; the journal then stays on the disk
    // under its old name.
    m_path.clear();
    return kept;
}

void RunJournal::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

JournalContents readJournal(const QString &path)
{
    JournalContents c;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return c;
    // Set before the contents are looked at: an empty file counts as read, and findLeftJournal
    // reports it with 0 values.
    c.read = true;
    QByteArray bytes = file.readAll();
    // A line not ended by its line break was cut short while written.
    const int lastBreak = bytes.lastIndexOf('\n');
    // Without any line break lastBreak is -1, so the whole content is dropped.
    if (lastBreak + 1 < bytes.size()) {
        c.tornLineDropped = true;
        bytes.truncate(lastBreak + 1);
    }
    const QStringList lines = splitLines(decodeText(bytes, CodePage::Windows1250));
    if (lines.isEmpty())
        return c;
    c.info = lines.at(0).trimmed();
    c.twoChannel = c.info.startsWith(twoChannelInfo);
    if (lines.size() > 1) {
        const QStringList units = lines.at(1).split(QLatin1Char('\t'));
        c.xUnit = units.value(0).trimmed();
        for (int i = 1; i < units.size(); ++i)
            c.yUnits << units.at(i).trimmed();
    }
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList parts = lines.at(i).split(QLatin1Char('\t'));
        if (parts.size() < 2)
            continue;
        bool okX = false, okY = false, okC = true;
        const double x = journalNumber(parts.at(0), &okX);
        const double y = journalNumber(parts.at(1), &okY);
        int channel = 1;
        // A missing third field gives empty text, toInt fails and the line is skipped below.
        // One-channel lines keep channel 1.
        if (c.twoChannel)
            channel = parts.value(2).trimmed().toInt(&okC);
        // A line is taken whole or not at all, which keeps x, y and channel equally long.
        if (!okX || !okY || !okC || channel < 1 || channel > 2)
            continue;
        c.x << x;
        c.y << y;
        c.channel << channel;
    }
    return c;
}

// Goes through the names in sorted order and stops at the first readable journal whose lock is
// free. The lock is a temporary released right after the test, so it is not held on return and
// keepLeftJournal has to take it again.
LeftJournal findLeftJournal(const QString &directory)
{
    LeftJournal left;
    const QDir dir(directory);
    const QStringList names = dir.entryList({RunJournal::nameFilter()}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        // Its program still runs: the journal is not left.
        if (!lockOf(path))
            continue;
        const JournalContents c = readJournal(path);
        if (!c.read)
            continue;
        left.found = true;
        left.path = path;
        left.valueCount = c.valueCount();
        left.twoChannel = c.twoChannel;
        left.info = c.info;
        return left;
    }
    return left;
}

QStringList keepLeftJournal(const QString &journalPath, const QDateTime &now)
{
    // Held until the function returns, so the journal stays reserved while it is renamed or split.
    const std::unique_ptr<QLockFile> lock = lockOf(journalPath);
    if (!lock)
        return {};
    const JournalContents c = readJournal(journalPath);
    if (!c.read)
        return {};
    const QFileInfo info(journalPath);
    const QDir dir = info.dir();
    const QString base = QStringLiteral("Messung_wiederhergestellt_")
        + now.toString(QStringLiteral("dd.MM.yyyy_hh.mm"));
    QStringList kept;
    if (!c.twoChannel) {
        // The journal is a measurement file already: renamed, it needs no
        // room on a full disk. A torn last line is cut off first.
        if (c.tornLineDropped) {
            QFile file(journalPath);
            if (!file.open(QIODevice::ReadWrite))
                return {};
            const QByteArray bytes = file.readAll();
            // Keeps everything up to and including the last break: in "12\r\n34" it is at index 3,
            // so 4 bytes remain.
            if (!file.resize(bytes.lastIndexOf('\n') + 1))
                return {};
        }
        const QString target = freeName(dir, base, QString());
        return QFile::rename(journalPath, target) ? QStringList{target} : QStringList();
    } else {
        const QString target1 = freeName(dir, base, QStringLiteral("_Kanal1"));
        for (int channel = 1; channel <= 2; ++channel) {
            MeasurementSeries series;
            series.info = c.info + QStringLiteral(": %1. Messreihe").arg(channel);
            series.xUnit = c.xUnit;
            series.yUnit = c.yUnits.value(channel - 1);
            if (series.yUnit.isEmpty())
                series.yUnit = QStringLiteral("---");
            for (int i = 0; i < c.x.size(); ++i) {
                if (c.channel.at(i) != channel)
                    continue;
                series.x << c.x.at(i);
                series.y << c.y.at(i);
            }
            // The 11 characters cut off are "_Kanal1.mwx", so the second file takes over any
            // number that freeName gave the first.
            const QString target = channel == 1
                ? target1
                : target1.left(target1.size() - 11) + QStringLiteral("_Kanal2.mwx");
            // If the second file fails, the first is removed again: there are both channel files
            // or none, and the journal stays.
            if (!writeMeasurementFile(target, series).ok) {
                for (const QString &k : qAsConst(kept))
                    QFile::remove(k);
                return {};
            }
            kept << target;
        }
    }
    // Reached only with both channel files written; the one-channel branch has returned after its
    // rename.
    QFile::remove(journalPath);
    return kept;
}

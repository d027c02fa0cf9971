// The journal of a running series: while a run goes on, every logged value
// is appended to a file in the working directory and written through to
// the disk at once. It is removed only once the series is kept elsewhere
// (saved, or written as channel files and loaded). A journal found at the
// next start whose program no longer runs is what a crash left of a
// series: it is kept as ordinary measurement files.
//
// Every running program has a journal of its own: its name carries the
// process number, and a lock file beside it says that its program still
// runs, so that no other program offers, renames or removes it.
#pragma once

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class RunJournal
{
public:
    RunJournal();
    RunJournal(const RunJournal &) = delete;
    RunJournal &operator=(const RunJournal &) = delete;
    ~RunJournal();

    // "Lumetra-laufende-Messung-<process>.mwx" (a further journal of the
    // same process gets "-<process>-<n>.mwx").
    QString fileName() const;
    QString pathIn(const QString &directory) const { return directoryPath(directory, fileName()); }
    // The file of the last start; empty before.
    QString path() const { return m_path; }
    // Matches every journal name, also one of another program.
    static QString nameFilter();
    static QString lockPathFor(const QString &journalPath);

    // Starts a journal in `directory` with the information line and the
    // unit line of a measurement file. A journal this object kept from an
    // earlier run is removed first (its series was discarded to start
    // anew). Returns false with `error` set if it cannot be written.
    bool start(const QString &directory, const QDateTime &begin, const QString &xUnit,
               const QString &yUnit);
    // The same for two channels: the unit line holds both channels' units
    // and every value line the channel (1 or 2) of its pair.
    bool startTwoChannel(const QString &directory, const QDateTime &begin, const QString &xUnit,
                         const QString &yUnit1, const QString &yUnit2);
    // Appends one value line and writes it through to the disk. After a
    // failed write nothing more is written (a torn line would be followed
    // by others), and false is returned.
    bool append(double x, double y);
    bool append(double x, double y, int channel);
    bool isOpen() const { return m_file.isOpen(); }
    bool isTwoChannel() const { return m_twoChannel; }
    // The run has ended but its series is not kept yet: the file stays.
    bool isWaiting() const { return !m_file.isOpen() && !m_path.isEmpty(); }
    QString error() const { return m_error; }
    // True once after the journal could not be started or written.
    bool takeFailure();
    // The run has ended: the file is closed and stays until finish().
    void close();
    // The series is kept elsewhere now: removes the journal.
    void finish();
    // The series could not be kept: the journal is kept as measurement
    // files beside it (see keepLeftJournal). Returns their paths.
    QStringList keep(const QDateTime &now);

private:
    static QString directoryPath(const QString &directory, const QString &name);
    bool begin(const QString &directory, const QString &info, const QString &unitLine);
    bool writeLine(const QString &line);
    void release();

    int m_serial = 1;
    QFile m_file;
    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
    QString m_error;
    bool m_twoChannel = false;
    bool m_failed = false;
    bool m_failureTaken = false;
};

// What a journal file holds: a torn last line (a write cut short by a
// crash or a full disk) is dropped, never read as a value.
struct JournalContents {
    bool read = false;
    bool twoChannel = false;
    QString info;          // its information line
    QString xUnit;
    QStringList yUnits;    // one, or one per channel
    QVector<double> x, y;
    QVector<int> channel;  // 1 or 2 per pair; all 1 for one channel
    bool tornLineDropped = false;
    int valueCount() const { return x.size(); }
};
JournalContents readJournal(const QString &path);

// A journal left in `directory` by a program that no longer runs.
struct LeftJournal {
    bool found = false;
    QString path;
    int valueCount = 0;
    bool twoChannel = false;
    QString info;        // its information line
};
// The first left journal in `directory`; journals whose program still
// runs are never reported.
LeftJournal findLeftJournal(const QString &directory);

// Keeps a left journal as ordinary measurement files beside it, so that
// it is not offered again: one channel as
// "Messung_wiederhergestellt_dd.MM.yyyy_hh.mm.mwx" (with a number added
// if that exists), two channels as two such files with "_Kanal1" and
// "_Kanal2", each with its own units. The journal is removed only when
// every file is written. Returns the new paths; empty if the journal's
// program still runs or nothing could be written.
QStringList keepLeftJournal(const QString &journalPath, const QDateTime &now);

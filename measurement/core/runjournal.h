// The journal of a running series: while a run goes on, every logged value
// is appended to a measurement file in the working directory and written
// through to the disk at once; the end of the run removes it. A journal
// found at the next start is what a crash left of a series: it can be
// loaded as a curve like any measurement file.
#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

class RunJournal
{
public:
    RunJournal() = default;
    RunJournal(const RunJournal &) = delete;
    RunJournal &operator=(const RunJournal &) = delete;
    ~RunJournal();

    // "Lumetra-laufende-Messung.mwx"
    static QString fileName();
    static QString pathIn(const QString &directory);

    // Starts a journal in `directory` (replacing an old one) with the
    // information line and the unit line of a measurement file. Returns
    // false with `error` set if it cannot be written.
    bool start(const QString &directory, const QDateTime &begin, const QString &xUnit,
               const QString &yUnit);
    // Appends one value line and writes it through to the disk.
    bool append(double x, double y);
    bool isOpen() const { return m_file.isOpen(); }
    QString error() const { return m_error; }
    // The series is kept elsewhere now: closes and removes the journal.
    void finish();

private:
    bool writeLine(const QString &line);

    QFile m_file;
    QString m_error;
};

// A journal left in `directory` by a run that did not end, with the number
// of values it holds.
struct LeftJournal {
    bool found = false;
    QString path;
    int valueCount = 0;
    QString info;        // its information line
};
LeftJournal findLeftJournal(const QString &directory);

// Keeps a left journal as an ordinary measurement file beside it, named
// "Messung_wiederhergestellt_dd.MM.yyyy_hh.mm.mwx" (with a number added if
// that exists), so that it is not offered again. Returns the new path, or
// an empty text if it could not be renamed.
QString keepLeftJournal(const QString &journalPath, const QDateTime &now);

// The master side of a real pseudo-terminal pair for serial tests: the
// program opens the slave by its path as its serial port, the test writes
// the instrument's bytes to the master and reads what the program sent.
#pragma once

#include <QByteArray>
#include <QString>

class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool isOpen() const { return master >= 0; }
    QString slavePath() const { return path; }
    bool write(const QByteArray &bytes) const;
    // What the program wrote to its port, waiting up to `waitMs` for a
    // first byte while the event loop runs.
    QByteArray read(int waitMs) const;
    // The device goes away: the master is closed, so the program's side
    // sees a hang-up, as when a USB adapter is pulled.
    void close();

private:
    int master = -1;
    QString path;
};

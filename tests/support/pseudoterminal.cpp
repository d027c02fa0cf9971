/*
 * Opens a pseudo-terminal pair, keeps the master descriptor and passes on the slave only as a
 * path. A `master` of -1 stands for closed or never opened, and each method tests it before
 * touching the descriptor.
 */
#include "support/pseudoterminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal()
{
    int slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        master = -1;
        return;
    }
    // Raw bytes both ways, as a serial line carries them.
    termios t{};
    tcgetattr(slave, &t);
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
    ::close(slave);
    path = QString::fromLocal8Bit(name);
}

PseudoTerminal::~PseudoTerminal()
{
    close();
}

void PseudoTerminal::close()
{
    if (master >= 0)
        ::close(master);
    // Resetting it lets the destructor call close() again after a test has done so.
    master = -1;
}

bool PseudoTerminal::write(const QByteArray &bytes) const
{
    qsizetype done = 0;
    while (master >= 0 && done < bytes.size()) {
        // A write may take only part of the bytes: if 6 of 10 are taken, the next round starts at
        // offset 6 with 4 left.
        const ssize_t n = ::write(master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return done == bytes.size();
}

QByteArray PseudoTerminal::read(int waitMs) const
{
    QByteArray got;
    QElapsedTimer t;
    t.start();
    while (master >= 0 && t.elapsed() < waitMs) {
        QCoreApplication::processEvents();
        pollfd pfd{master, POLLIN, 0};
        // The wait is cut into slices of 10 ms so that the event loop keeps running and the
        // program can send.
        if (::poll(&pfd, 1, 10) > 0 && (pfd.revents & POLLIN)) {
            char buf[64];
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n > 0) {
                got.append(buf, int(n));
                // Returns after the first chunk of at most 64 bytes; what remains is left for the
                // next call.
                break;
            }
        }
    }
    return got;
}

// What a command of the command line writes, in UTF-8, and its exit status.
#pragma once

#include <QByteArray>

struct CommandResult {
    int status = 0;
    QByteArray out, err;
};

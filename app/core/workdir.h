// Where Lumetra keeps its data files. The program reads ./datfiles/, ./icons/
// and ./hilfe/ relative to its working directory; an installed program
// started from the desktop menu has no such directory of its own.
#pragma once

#include <QString>

namespace workdir {

// The folder a user's copy of the data lives in when the start directory
// holds no datfiles/: $LUMETRA_WORKDIR if given, else ~/lumetra-daten.
QString userDataDir(const QString &home, const QString &overrideDir);

// The shipped data of an installed program: <prefix>/share/lumetra beside
// <prefix>/bin, where the program lies.
QString installedDataDir(const QString &programDir);

// Copies every file below `from` that is missing below `to`, creating
// folders as needed. Files already there are never overwritten (the user
// may have changed a table or saved a series). Returns false with a German
// reason when a folder or file cannot be written.
bool copyMissingFiles(const QString &from, const QString &to, QString *error);

// The directory the program should work in: `current` when it holds
// datfiles/, otherwise `userDir` after filling it from `installedDir`
// (when that exists). Falls back to `current` when neither place has
// datfiles/, so a build run from anywhere behaves as before.
QString choose(const QString &current, const QString &userDir, const QString &installedDir,
               QString *error);

} // namespace workdir

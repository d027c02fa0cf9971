// Where Lumetra keeps its data files. The program reads ./datfiles/
// relative to its working directory, and help pages and tool bar images
// from the shared folder (see shareddata.h); an installed program started
// from the desktop menu has no such directory of its own.
#pragma once

#include "app/core/tablecopies.h"

#include <QString>

namespace workdir {

// The folder a user's copy of the data lives in when the start directory
// holds no datfiles/: $LUMETRA_WORKDIR if given, else ~/lumetra-daten.
QString userDataDir(const QString &home, const QString &overrideDir);

// The shipped data of an installed program: $LUMETRA_SHAREDIR if given,
// else <prefix>/share/lumetra beside <prefix>/bin, where the program lies.
QString installedDataDir(const QString &programDir, const QString &overrideDir = QString());

struct Choice {
    QString workDir;            // made current: datfiles/ and the user's files
    QString sharedDir;          // hilfe/ and icons/ are read from here
    tablecopies::Result tables; // what happened to the user's copies of the tables
};

// A start directory holding datfiles/ (other than the user folder) is
// worked in as it is, with its own hilfe/ and icons/. Otherwise the
// program works in `userDir`, whose datfiles/ are brought up to date from
// `installedDir`, and reads help and images from `installedDir`. Falls
// back to `current` when neither place has datfiles/, so a build run from
// anywhere behaves as before.
Choice choose(const QString &current, const QString &userDir, const QString &installedDir);

} // namespace workdir

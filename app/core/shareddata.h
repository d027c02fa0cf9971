// Where the help pages (hilfe/) and tool bar images (icons/) are read from.
// They belong to the program, not to the user: an installed program reads
// them from its share folder, so every update of the package reaches the
// user. A program run in a folder of its own reads them from there.
#pragma once

#include <QString>

namespace shareddata {

// The folder holding hilfe/ and icons/; empty: the working directory.
void setFolder(const QString &folder);
QString folder();

// The path of a shared file, e.g. "icons/open.png": below the folder set,
// or "./icons/open.png" relative to the working directory.
QString path(const QString &relative);

} // namespace shareddata

// The two-channel information file "zweiKanal-Zusatzinfos.mwx": one text
// in Windows-1250 without a line end, beside the two channel files.
#pragma once

#include <QString>
#include <QStringList>

// "zweiKanal-Zusatzinfos.mwx"
QString twoChannelInfoFileName();

// "keine Zusatzinfos zur 2-Kanalmessung": written when the user gives no text.
QString presetTwoChannelInfo();

// Writes `text` into the file in `directory` (with or without a trailing
// '/'), replacing it. Returns false if it could not be written.
bool writeTwoChannelInfo(const QString &directory, const QString &text);

// Whether the file exists in `directory`.
bool twoChannelInfoExists(const QString &directory);

// Reads the file line by line, at most 81 characters a read, and returns
// the last piece read; an empty text if it is missing or unreadable.
QString readTwoChannelInfo(const QString &directory);

// Whether the curves are the two channels of one two-channel run: the first
// curve's information text (`infoTexts` holds one per curve) names such a
// run. The callers add what they need of the curve count.
bool isTwoChannelSeries(const QStringList &infoTexts);

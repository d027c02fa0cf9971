// Names the program proposes or completes when saving.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// "Messung_" + dd.MM.yy + ".mwx".
QString presetMeasurementName(const QDate &date);

// "bitmap_" + dMMMyyyy_hh.mm (month abbreviated in `locale`), with "SW-" in
// front for a black-and-white image.
QString defaultBitmapName(const QDateTime &when, bool blackWhite, const QLocale &locale);

// Appends ".png" unless the name already holds "png" or "PNG".
QString pngFileName(const QString &chosen);

// Path up to and including its last '/'; empty if it has none.
QString directoryOfPath(const QString &path);

// The name shown in the status bar: "par" or "PAR" in the extension becomes "mwo".
QString shownNameOfPath(const QString &path);

// The pair of channel files that belong to a chosen two-channel file name:
// "zweiKanal-Zusatz..." names the folder's pair, any other name has its
// character after the last '-' replaced by 1 and by 2. Empty if the file
// name has no such character.
QStringList twoChannelPair(const QString &directory, const QString &chosenPath);

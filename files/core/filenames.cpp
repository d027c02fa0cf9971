/*
 * Builds and changes file names by plain text operations around '/', '.' and '-', without looking
 * at the disk; the functions do not depend on each other.
 */
#include "files/core/filenames.h"

#include <QStringList>

QString presetMeasurementName(const QDate &date)
{
    return QStringLiteral("Messung_") + date.toString(QStringLiteral("dd.MM.yy"))
        + QStringLiteral(".mwx");
}

QString defaultBitmapName(const QDateTime &when, bool blackWhite, const QLocale &locale)
{
    const QString name = QStringLiteral("bitmap_")
        + locale.toString(when, QStringLiteral("dMMMyyyy_hh.mm"));
    return blackWhite ? QStringLiteral("SW-") + name : name;
}

QString pngFileName(const QString &chosen)
{
    if (chosen.contains(QLatin1String("png")) || chosen.contains(QLatin1String("PNG")))
        return chosen;
    return chosen + QStringLiteral(".png");
}

QString directoryOfPath(const QString &path)
{
    // Without a slash lastIndexOf gives -1, and left(0) is the empty text.
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString shownNameOfPath(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // The last dot belongs to a folder, as in "a.b/run", or there is none at all (-1).
    if (dot <= slash)
        return path;
    // Only the extension is changed: "par/par.par" is shown as "par/par.mwo".
    QString extension = path.mid(dot);
    extension.replace(QLatin1String("par"), QLatin1String("mwo"));
    extension.replace(QLatin1String("PAR"), QLatin1String("mwo"));
    return path.left(dot) + extension;
}

QStringList twoChannelPair(const QString &directory, const QString &chosenPath)
{
    const int slash = chosenPath.lastIndexOf(QLatin1Char('/'));
    if (chosenPath.mid(slash + 1).contains(QLatin1String("zweiKanal-Zusatz")))
        return {directory + QStringLiteral("zweiKanal-1.mwx"),
                directory + QStringLiteral("zweiKanal-2.mwx")};
    const int dash = chosenPath.lastIndexOf(QLatin1Char('-'));
    // The dash has to be in the file name and have a character after it, which is overwritten
    // below: "d/run-2.mwx" gives "d/run-1.mwx" and "d/run-2.mwx".
    if (dash <= slash || dash + 1 >= chosenPath.size())
        return {};
    QString first = chosenPath;
    QString second = chosenPath;
    first[dash + 1] = QLatin1Char('1');
    second[dash + 1] = QLatin1Char('2');
    return {first, second};
}

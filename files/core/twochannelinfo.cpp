/*
 * Writes, finds and reads back the single information text that lies beside the two channel files.
 * Writer, existence test and reader all build the path through the same helper, so they agree on
 * the file, and both directions use Windows-1250.
 */
#include "files/core/twochannelinfo.h"

#include "files/core/textfile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

QString pathIn(const QString &directory)
{
    return QDir(directory).filePath(twoChannelInfoFileName());
}

} // namespace

QString twoChannelInfoFileName()
{
    return QStringLiteral("zweiKanal-Zusatzinfos.mwx");
}

bool isTwoChannelSeries(const QStringList &infoTexts)
{
    return infoTexts.value(0).contains(QLatin1String("2-Kanalmessung"));
}

QString presetTwoChannelInfo()
{
    return QStringLiteral("keine Zusatzinfos zur 2-Kanalmessung");
}

bool writeTwoChannelInfo(const QString &directory, const QString &text)
{
    QSaveFile file(pathIn(directory));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = encodeText(text, CodePage::Windows1250);
    // commit() runs only after every encoded byte was taken; otherwise QSaveFile drops its
    // temporary file and an earlier text stays in place.
    return file.write(bytes) == bytes.size() && file.commit();
}

bool twoChannelInfoExists(const QString &directory)
{
    return QFile::exists(pathIn(directory));
}

QString readTwoChannelInfo(const QString &directory)
{
    QFile file(pathIn(directory));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    TextLineReader lines(file, CodePage::Windows1250);
    // `last` stays empty for a file without lines. A line of 200 characters gives 199 / 81 * 81 =
    // 162, so characters 162 to 199 remain; one of exactly 162 gives 81, a full last piece instead
    // of an empty one.
    QString line, last;
    // Lines are read in pieces of at most 81 characters; the last piece counts.
    while (lines.next(line))
        last = line.size() <= 81 ? line : line.mid((line.size() - 1) / 81 * 81);
    return last;
}

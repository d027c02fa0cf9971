#include "files/core/twochannelinfo.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

namespace {

const char *const InfoCodec = "Windows-1250";

QString pathIn(const QString &directory)
{
    return QDir(directory).filePath(twoChannelInfoFileName());
}

} // namespace

QString twoChannelInfoFileName()
{
    return QStringLiteral("zweiKanal-Zusatzinfos.mwx");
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
    QTextCodec *codec = QTextCodec::codecForName(InfoCodec);
    const QByteArray bytes = codec ? codec->fromUnicode(text) : text.toLatin1();
    return file.write(bytes) == bytes.size() && file.commit();
}

bool twoChannelInfoExists(const QString &directory)
{
    return QFile::exists(pathIn(directory));
}

QString readTwoChannelInfo(const QString &directory)
{
    QFile file(pathIn(directory));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    in.setCodec(InfoCodec);
    QString last;
    while (!in.atEnd())
        last = in.readLine(81);
    return last;
}

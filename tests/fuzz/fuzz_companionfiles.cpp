// Information and units of foreign files: the .par file and the header
// file (.txt, .dat) beside an imported table, the two-channel information
// file, and the word and line rules of files that carry them inside.
#include "files/core/foreigninfo.h"
#include "files/core/measurementfile.h"
#include "files/core/twochannelinfo.h"
#include "fuzzcheck.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

bool hasLineEnd(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly));
    FUZZ_CHECK(f.write(bytes) == bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    const QString parPath = dir.filePath(QStringLiteral("messung.par"));
    writeFile(parPath, bytes);
    const ParFile par = readParFile(parPath);
    FUZZ_CHECK(par.read);
    FUZZ_CHECK(par.lineCount <= 5);
    FUZZ_CHECK(!hasLineEnd(par.info) && !hasLineEnd(par.xUnit) && !hasLineEnd(par.yUnit));

    const QString headerPath = dir.filePath(QStringLiteral("messung.txt"));
    writeFile(headerPath, bytes);
    const HeaderFile header = readHeaderFile(headerPath);
    FUZZ_CHECK(header.read);
    FUZZ_CHECK(header.lineCount <= 2);
    FUZZ_CHECK(header.info.size() <= HeaderLineWidth);
    FUZZ_CHECK(header.hasUnits == (header.lineCount == 2));
    FUZZ_CHECK(!hasLineEnd(header.info) && !hasLineEnd(header.units.x) && !hasLineEnd(header.units.y));

    writeFile(dir.filePath(twoChannelInfoFileName()), bytes);
    const QString twoChannel = readTwoChannelInfo(dir.path());
    FUZZ_CHECK(twoChannel.size() <= 81);
    FUZZ_CHECK(!hasLineEnd(twoChannel));

    const QString sec = QStringLiteral("sec"), pH = QStringLiteral("pH");
    const ForeignInfo word = readWordRuleInfo(bytes, sec, pH);
    FUZZ_CHECK(!hasLineEnd(word.info) && !hasLineEnd(word.xUnit) && !hasLineEnd(word.yUnit));
    const ForeignInfo line = readLineRuleInfo(bytes, sec, pH);
    FUZZ_CHECK(!hasLineEnd(line.info) && !hasLineEnd(line.xUnit) && !hasLineEnd(line.yUnit));
    // A file too short to name units keeps the units found before.
    if (ibm850Words(bytes).size() < 2)
        FUZZ_CHECK(word.xUnit == sec);
    return 0;
}

// Text files written on other systems: one place for each code page, and
// line ends CR LF, LF or a lone CR taken alike (spreadsheet exports on some
// systems end their lines with CR alone). Files are read in binary, so no
// line end is dropped before it is seen.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

enum class CodePage {
    Windows1250,   // measurement files and the two-channel information file
    Ibm850,        // tables of DOS-era instruments and their .par files
    Utf8,          // the substance tables
};

QString decodeText(const QByteArray &bytes, CodePage page);
QByteArray encodeText(const QString &text, CodePage page);
// The name under which Qt knows the code page.
const char *codePageName(CodePage page);
// The text of UTF-8 bytes; false if they are not valid UTF-8 (the text then
// holds replacement characters).
bool decodeUtf8Strictly(const QByteArray &bytes, QString &text);

// The lines of a text, split at CR LF, LF and a lone CR. A line end at the
// very end adds no empty last line; empty lines inside are kept.
QStringList splitLines(const QString &text);

// Reads the lines of a device opened in binary one by one, split as above,
// so that large files need not be held twice in memory.
class TextLineReader
{
public:
    TextLineReader(QIODevice &device, CodePage page);
    // The next line without its line end; false at the end of the device.
    bool next(QString &line);

private:
    QIODevice &m_device;
    CodePage m_page;
    QList<QByteArray> m_pending;   // lines of the last chunk not yet handed out
};

// The words of a text in IBM 850, split at any white space.
QStringList ibm850Words(const QByteArray &bytes);

struct FileBytes {
    bool read = false;   // the file existed and opened
    QByteArray bytes;
};
// All bytes of a file, read in binary.
FileBytes readFileBytes(const QString &path);

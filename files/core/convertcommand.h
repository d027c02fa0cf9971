// Converting files on the command line without a window:
//   lumetra --convert INPUT OUTPUT [--csv-style german|intl] [--x N --y M]
// INPUT is a measurement file (.mwx) or a text table the import reads
// (the first two number columns are X and Y unless --x and --y name
// 1-based columns); the extension of OUTPUT chooses what is written.
// Exit status 0 on success, otherwise 1 with one German line on standard
// error, and no output file.
#pragma once

#include "app/core/commandresult.h"
#include "files/core/tableexport.h"

#include <QString>
#include <QStringList>

// True when the arguments (without the program name) ask for it.
bool isConvertCommand(const QStringList &arguments);

// What a conversion has read and is to write.
struct ConvertOptions {
    QString input, output;
    TableStyle csvStyle = TableStyle::German;
    int xColumn = 0, yColumn = 0;   // 1-based; 0: the first two number columns
};

// One kind of output, chosen by the extension of OUTPUT (lower case, no
// dot). `write` returns the German reason of a failure, "" on success; it
// must leave no file behind when it fails.
struct ConvertOutputKind {
    const char *extension;
    QString (*write)(const QString &path, const QVector<ExportCurve> &curves, const ConvertOptions &options);
};
// The kinds in the order the usage text names them.
const QVector<ConvertOutputKind> &convertOutputKinds();

// Reads INPUT into one curve; returns the German reason of a failure.
QString readConvertInput(const ConvertOptions &options, ExportCurve *curve);

CommandResult runConvertCommand(const QStringList &arguments);

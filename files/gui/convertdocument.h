// The command line conversions that need a painter but no window:
//   lumetra --convert INPUT report.pdf   the report of a file
//   lumetra --convert INPUT plot.svg     its plot
// INPUT is a measurement file or any table the import reads.
#pragma once

#include <QString>
#include <QStringList>

// True when the arguments (without the program name) ask for one of these.
bool isDocumentConvert(const QStringList &arguments);

struct DocumentConvertResult {
    int status = 0;
    QString error;    // one German line when status is 1
};

// Needs a QGuiApplication (the offscreen platform will do).
DocumentConvertResult runDocumentConvert(const QStringList &arguments);

#include "app/core/shareddata.h"
#include "app/core/translations.h"
#include "app/core/workdir.h"
#include "app/gui/mywidget.h"
#include "evaluation/core/gsl/evaluatecommand.h"
#include "files/core/convertcommand.h"
#include "files/gui/convertdocument.h"
#include "measurement/gui/measurementcontroller.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before QApplication, so it works without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            QTextStream(stdout) << "lumetra " << LUMETRA_VERSION << '\n';
            return 0;
        }
    }

    // The evaluation on the command line needs no display either.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (isEvaluateCommand(arguments)) {
        QCoreApplication core(argc, argv);
        const QStringList tableDirs = {
            QDir::currentPath(),
            workdir::userDataDir(QDir::homePath(), qEnvironmentVariable("LUMETRA_WORKDIR")),
            workdir::installedDataDir(QCoreApplication::applicationDirPath(), qEnvironmentVariable("LUMETRA_SHAREDIR"))};
        const CommandResult r = runEvaluateCommand(arguments, tableDirs);
        std::fwrite(r.out.constData(), 1, size_t(r.out.size()), stdout);
        std::fwrite(r.err.constData(), 1, size_t(r.err.size()), stderr);
        return r.status;
    }

    // The report (.pdf) and the plot (.svg) of a file: painted without a
    // window, so the offscreen platform serves with or without a display.
    if (isDocumentConvert(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Standard error carries the one line of a failure, nothing else
        // (the platform's remarks about its runtime folder, say).
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        QGuiApplication gui(argc, argv);
        const DocumentConvertResult r = runDocumentConvert(arguments);
        if (r.status != 0)
            std::fputs((r.error + QLatin1Char('\n')).toUtf8().constData(), stderr);
        return r.status;
    }

    // Converting into tables and measurement files needs no display either.
    if (isConvertCommand(arguments)) {
        QCoreApplication core(argc, argv);
        const CommandResult r = runConvertCommand(arguments);
        std::fwrite(r.out.constData(), 1, size_t(r.out.size()), stdout);
        std::fwrite(r.err.constData(), 1, size_t(r.err.size()), stderr);
        return r.status;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumetra"));
    QApplication::setApplicationVersion(QStringLiteral(LUMETRA_VERSION));
    // Without the catalogues Qt's own buttons and shortcuts stay English;
    // the program still works.
    installGermanTranslations(&app);

    const QString installed = workdir::installedDataDir(QApplication::applicationDirPath(),
                                                        qEnvironmentVariable("LUMETRA_SHAREDIR"));
    const workdir::Choice place = workdir::choose(
        QDir::currentPath(),
        workdir::userDataDir(QDir::homePath(), qEnvironmentVariable("LUMETRA_WORKDIR")), installed);
    QDir::setCurrent(place.workDir);
    if (place.sharedDir != place.workDir)
        shareddata::setFolder(place.sharedDir);
    QApplication::setWindowIcon(QIcon(shareddata::path(QStringLiteral("icons/lumetra.png"))));

    MyWidget w;
    w.show();
    if (!place.tables.error.isEmpty())
        QMessageBox::warning(&w, QStringLiteral("Lumetra"), place.tables.error);
    const QString tableNotice =
        tablecopies::notice(place.tables, QDir(installed).filePath(QStringLiteral("datfiles")));
    if (!tableNotice.isEmpty())
        QMessageBox::information(&w, QStringLiteral("Lumetra - Tabellen"), tableNotice);
    // A series left by a crash is offered once the window is up.
    QTimer::singleShot(0, w.measurementController, &MeasurementController::offerLeftJournal);
    return app.exec();
}

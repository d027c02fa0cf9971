#include "app/core/translations.h"
#include "app/core/workdir.h"
#include "app/gui/mywidget.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>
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

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumetra"));
    QApplication::setApplicationVersion(QStringLiteral(LUMETRA_VERSION));
    // Without the catalogues Qt's own buttons and shortcuts stay English;
    // the program still works.
    installGermanTranslations(&app);

    QString error;
    const QString dir = workdir::choose(
        QDir::currentPath(),
        workdir::userDataDir(QDir::homePath(), qEnvironmentVariable("LUMETRA_WORKDIR")),
        workdir::installedDataDir(QApplication::applicationDirPath()), &error);
    QDir::setCurrent(dir);
    QApplication::setWindowIcon(QIcon(QStringLiteral("./icons/lumetra.png")));

    MyWidget w;
    w.show();
    if (!error.isEmpty())
        QMessageBox::warning(&w, QStringLiteral("Lumetra"), error);
    // A series left by a crash is offered once the window is up.
    QTimer::singleShot(0, &w, &MyWidget::offerLeftJournal);
    return app.exec();
}

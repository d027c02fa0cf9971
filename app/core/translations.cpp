/*
 * Loads the catalogues by name from Qt's own folder. Run it before texts are fetched, as strings
 * already translated do not change.
 */
#include "app/core/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QStringList germanCatalogueNames()
{
    // qtbase: dialogs, buttons, shortcut names; qtserialport: the port's
    // own error texts.
    return {QStringLiteral("qtbase_de"), QStringLiteral("qtserialport_de")};
}

QString qtTranslationsPath()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 renamed location() to path().
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

QStringList installGermanTranslations(QCoreApplication *app)
{
    QStringList missing;
    const QString dir = qtTranslationsPath();
    for (const QString &name : germanCatalogueNames()) {
        // The application owns the translator, which must live as long as it is installed; one
        // that fails is deleted at once.
        auto *t = new QTranslator(app);
        if (t->load(name, dir) && QCoreApplication::installTranslator(t))
            continue;
        delete t;
        missing.append(name);
    }
    return missing;
}

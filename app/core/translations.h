// Qt's own texts (standard dialogs and buttons, shortcut names) in German,
// from the translations Debian ships with Qt (qttranslations5-l10n for
// Qt 5, qt6-translations-l10n for Qt 6).
#pragma once

#include <QStringList>

class QCoreApplication;

// The catalogues that are loaded.
QStringList germanCatalogueNames();
// The folder Qt's translations are installed in.
QString qtTranslationsPath();
// Loads the German catalogues found and installs them in the application;
// returns the names of those that could not be loaded.
QStringList installGermanTranslations(QCoreApplication *app);

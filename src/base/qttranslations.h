#pragma once
// Qt's own texts in German: the file and colour dialogs, the standard
// buttons and the context menus of edit fields speak the program's
// language. The translations come from Debian's Qt 6 translations package
// (qt6-translations-l10n), or from a "translations" folder beside the
// program.

#include <QStringList>

// Loads Qt's German translations (once) into the application. Needs the
// application object. False when they were not found: Qt's texts then stay
// English.
bool LoadQtTranslations();

// Where the translations are looked for, in this order: "translations"
// beside the program, then Qt's own translations folder.
QStringList QtTranslationFolders();

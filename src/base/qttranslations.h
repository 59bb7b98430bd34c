#pragma once
// Qt's own texts in German: the file and colour dialogs, the standard
// buttons and the context menus of edit fields speak the program's
// language, and every date and number Qt writes for the program (QLocale,
// date and number fields) is German, whatever the system's language. The
// translations come from Debian's Qt 6 translations package
// (qt6-translations-l10n), or from a "translations" folder beside the
// program.

#include <QLocale>
#include <QStringList>

// The program's locale: German, Germany ("22.03.07", "1.234,50").
QLocale ProgramLocale();

// Makes the program's locale Qt's default and loads Qt's German
// translations (once) into the application. Needs the application object.
// False when the translations were not found: Qt's texts then stay English
// (its dates and numbers are German all the same).
bool LoadQtTranslations();

// Where the translations are looked for, in this order: "translations"
// beside the program, then Qt's own translations folder.
QStringList QtTranslationFolders();

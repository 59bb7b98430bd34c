/*
 * Sets the default locale on each call that finds an application object, but searches the folders
 * for a translation only once and remembers the result.
 */
#include "base/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QLocale ProgramLocale()
{
    // The program speaks German whatever the system's language is.
    return QLocale(QLocale::German, QLocale::Germany);
}

QStringList QtTranslationFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool LoadQtTranslations()
{
    // Must come before the static below: a call made too early would otherwise use up the only
    // attempt.
    if (!QCoreApplication::instance())
        return false;
    QLocale::setDefault(ProgramLocale());
    static const bool loaded = [] {
        // The application owns the translator as its parent.
        auto *translator = new QTranslator(QCoreApplication::instance());
        for (const QString &folder : QtTranslationFolders())
            if (translator->load(ProgramLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
                return QCoreApplication::installTranslator(translator);
        delete translator;
        return false;
    }();
    return loaded;
}

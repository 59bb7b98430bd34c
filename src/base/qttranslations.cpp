#include "base/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program speaks German whatever the system's language is.
const QLocale kGerman(QLocale::German, QLocale::Germany);

} // namespace

QStringList QtTranslationFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool LoadQtTranslations()
{
    if (!QCoreApplication::instance())
        return false;
    static const bool loaded = [] {
        auto *translator = new QTranslator(QCoreApplication::instance());
        for (const QString &folder : QtTranslationFolders())
            if (translator->load(kGerman, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
                return QCoreApplication::installTranslator(translator);
        delete translator;
        return false;
    }();
    return loaded;
}

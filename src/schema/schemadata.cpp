/*
 * Answers lookups over the declarations from indexes that are built once, on first use, and kept
 * for the run of the program.
 */
#include "schema/schemalookup.h"

#include "schema/modelcolumns.h"

#include <QHash>

namespace SchemaData {

const TTableDecl *FindTableDecl(const QString &name)
{
    static const QHash<QString, const TTableDecl *> byName = [] {
        QHash<QString, const TTableDecl *> index;
        for (const TTableDecl *table : DeclaredTables())
            index.insert(QString::fromUtf8(table->Name).toUpper(), table);
        return index;
    }();
    // Blanks around the name and its case do not matter: " artikel " finds ARTIKEL. An unknown
    // name gives null.
    return byName.value(name.trimmed().toUpper());
}

const std::vector<const TModelDecl *> &DeclaredModels()
{
    static const std::vector<const TModelDecl *> models = [] {
        std::vector<const TModelDecl *> all;
        for (auto list : {AddressModels(), ArticleModels(), DocumentModels(), OpenItemModels(), SystemModels(),
                          MailModels()})
            for (const TModelDecl &model : list)
                all.push_back(&model);
        return all;
    }();
    return models;
}

QStringList SplitNames(const char *text)
{
    QStringList names;
    for (const std::string &name : SplitNameList(text))
        names << QString::fromStdString(name);
    return names;
}

} // namespace SchemaData

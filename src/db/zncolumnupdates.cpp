/*
 * Hands out prepared statements keyed by their SQL text, all of them bound to one provider at a
 * time, with a mutex over the map and the provider pointer.
 */
#include "db/zncolumnupdates.h"

#include "db/znprovider.h"

TZNColumnUpdates::~TZNColumnUpdates() = default;

TZNDBQuery &TZNColumnUpdates::Statement(TZNDBProvider &provider, const QString &sql)
{
    const std::lock_guard<std::mutex> guard(FLock);
    // A statement belongs to the connection it was prepared on.
    if (FProvider != &provider) {
        // References handed out for the old provider end here.
        FStatements.clear();
        FProvider = &provider;
    }
    // A new text gets an empty entry, which the next test takes as not yet prepared.
    std::unique_ptr<TZNDBQuery> &statement = FStatements[sql];
    if (!statement) {
        statement = provider.GetZNDBQuery(sql, false);
        statement->Set_Prepared(true);
    }
    return *statement;
}

void TZNColumnUpdates::Clear()
{
    const std::lock_guard<std::mutex> guard(FLock);
    FStatements.clear();
    FProvider = nullptr;
}

QStringList TZNColumnUpdates::Texts() const
{
    const std::lock_guard<std::mutex> guard(FLock);
    QStringList texts;
    for (const auto &entry : FStatements)
        texts << entry.first;
    texts.sort();
    return texts;
}

#pragma once
// IZNQueryModel: what the meta connection needs of a query model (the
// model class is TZNQuery of the table-object framework). A model registers
// itself with its meta connection as this interface; the connection then
// checks its tables, prepares it, empties its pool and frees it with itself.

#include <QString>

class TZNQuery;

class IZNQueryModel {
public:
    virtual ~IZNQueryModel() = default;

    // The model itself.
    virtual TZNQuery *ZNQuery() = 0;
    // Looks its tables up in the live structure of the meta connection.
    virtual void CheckExistsTables() = 0;
    // The prepare-on-load switch and the preparation of the statements.
    virtual bool PrepareOnLoad() const = 0;
    virtual void Prepare() = 0;
    // Empties the pool of idle table objects.
    virtual void FreePool() = 0;
    // Reloads the display formats of the pooled objects.
    virtual void PoolLoadDisplayformat() = 0;
    // Sets Ignore of the model's field of that name in each of its tables of
    // that name (both case ignored), so that the field takes no part.
    virtual void IgnoreField(const QString &tableName, const QString &fieldName) = 0;
};

#pragma once
// The fields a free filter offers the user (TFilterFieldItem), one per column
// of a list window's query model, with caption, value type and proposed
// values. AddFromZNQuery fills them from a query model and the schema of its
// meta connection.

#include "db/znfilteritem.h"
#include "db/znfilteritems.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class TZNField;
class TZNMetaConnection;
class TZNQuery;

// What AddFromZNQuery needs of a query model: its tables in order and the
// columns it declares for each. TZNQuery is offered through it (the overload
// of AddFromZNQuery); a test or another model kind can supply its own.
class IZNFilterFieldSource {
public:
    struct TQueryField {
        QString Displaylabel;
        QString SecondaryCaption; // the model's second caption text, if any
        bool Inaktiv = false;
        bool Ignore = false;
    };

    virtual ~IZNFilterFieldSource() = default;
    // The schema the model's tables are looked up in; none: nothing is offered.
    virtual TZNMetaConnection *MetaConnection() const = 0;
    virtual int TableCount() const = 0;
    virtual QString TableName(int table) const = 0;
    virtual QString Aliasname(int table) const = 0; // empty: the table name qualifies
    virtual QString Nickname(int table) const = 0;
    // The model's field of that name in the table (case ignored), if any.
    virtual std::optional<TQueryField> FindField(int table, const QString &fieldName) const = 0;
};

class TFilterFieldItem {
public:
    QString Displaylabel;
    QString FieldName;
    QString TableName; // alias or table name qualifying the column in SQL
    int MaxLength = 0; // longest text value, 0 = no limit
    TFilterValueType ValueType = vtString;
    bool DefaultsOnly = false;    // the value must be one of Defaults
    bool DefaultsMapping = false; // each line of Defaults maps a shown text to a stored value
    QStringList Defaults;
    QString TableNickname; // the table's name for the user, grouping the fields

    // Displaylabel, else TableName + "." + FieldName (FieldName alone without
    // a table name).
    QString GetDisplayName() const;
    QString TableOrNickname() const { return TableNickname.isEmpty() ? TableName : TableNickname; }
    void Assign(const TFilterFieldItem &source) { *this = source; }
};

class TFilterFieldItems {
public:
    TFilterFieldItems() = default;
    TFilterFieldItems(const TFilterFieldItems &other) { Assign(other); }
    TFilterFieldItems &operator=(const TFilterFieldItems &other)
    {
        Assign(other);
        return *this;
    }

    int Count() const { return int(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    TFilterFieldItem &Add();
    TFilterFieldItem &Items(int index) const;
    TFilterFieldItem &operator[](int index) const { return Items(index); }
    void Delete(int index);
    void Clear() { FItems.clear(); }
    void Assign(const TFilterFieldItems &source);

    // The first field of the condition's field and table (case ignored), or none.
    TFilterFieldItem *FindFieldItem(const TFilterItem &condition) const;
    // Adds the fields of the model's tables (all when tableIndex is negative,
    // else that one) that the schema knows and the model does not switch off.
    void AddFromZNQuery(const IZNFilterFieldSource &query, int tableIndex);
    void AddFromZNQuery(const TZNQuery &query, int tableIndex);
    // Gives each condition on an offered field the field's MaxLength.
    void ApplyLengths(TFilterItems &conditions) const;

private:
    std::vector<std::unique_ptr<TFilterFieldItem>> FItems;
};

// The value type (and longest text) a schema column is offered with.
void FilterValueTypeOf(const TZNField &field, TFilterValueType &valueType, int &maxLength);

#pragma once
// Calculated columns of the objects built on a query model: no column of a
// table, but known to the object's dataset, sortable through their own
// ORDER BY expression and shown with the display format of their purpose.

#include "db/zncollection.h"
#include "db/znmetatypes.h"

#include <QDateTime>
#include <QString>

class TZNQuery;

class TZNQueryInternalField {
public:
    explicit TZNQueryInternalField(TZNQuery *query = nullptr);

    QString FieldName;
    TZNFieldTypes Fieldtype = znftNone;
    bool InternalCalc = false;
    int Size = 0;
    int Precision = 0;
    int Scale = 0;
    bool isBoolean = false;
    bool autonull = false;
    QString ver;
    TZNVerwendungszweck Verwendungszweck = vzNone;
    // The SQL expression the object sorts by for this column; several
    // expressions are separated by commas.
    QString OrderBy;
    QString Bemerkung;
    QString Displaylabel;
    int DisplayWidth = 0;
    bool Visible = true;
    QDateTime Erstellt;   // today, without time, for a new item
    QDateTime Geaendert;
    bool VirtualGetSet = false;

    TZNQuery *GetParentQuery() const { return FQuery; }
    const QString &DisplayName() const { return FieldName; }
    void Assign(const TZNQueryInternalField &source);

private:
    TZNQuery *FQuery;
};

class TZNQueryInternalFields : public TZNCollection<TZNQueryInternalField> {
public:
    explicit TZNQueryInternalFields(TZNQuery *query) : FQuery(query) {}
    TZNQueryInternalField &GetItem(int index) const { return Items(index); }
    // A calculated column with its sort expression.
    TZNQueryInternalField &Add(const QString &fieldName, TZNFieldTypes type, const QString &orderBy = QString());
    using TZNCollection::Add;
    // By FieldName, case ignored.
    TZNQueryInternalField *Find(const QString &name) const;

protected:
    std::unique_ptr<TZNQueryInternalField> NewItem() override
    {
        return std::make_unique<TZNQueryInternalField>(FQuery);
    }

private:
    TZNQuery *FQuery;
};

/*
 * Creates, copies and looks up the descriptions of calculated columns. A new description starts
 * with today's date and the query model it belongs to; the collection then fills in name, type and
 * sort expression, and finds it again by name.
 */
#include "db/znqueryinternalfields.h"

#include "base/zdstr.h"

// Geaendert copies Erstellt, which works because Erstellt is declared first and members are
// initialised in declaration order.
TZNQueryInternalField::TZNQueryInternalField(TZNQuery *query)
    : Erstellt(QDate::currentDate().startOfDay()), Geaendert(Erstellt), FQuery(query)
{
}

// FQuery is left out on purpose of ownership: the target stays with its own query model, while
// both dates are overwritten by those of the source.
void TZNQueryInternalField::Assign(const TZNQueryInternalField &source)
{
    FieldName = source.FieldName;
    Fieldtype = source.Fieldtype;
    InternalCalc = source.InternalCalc;
    Size = source.Size;
    Precision = source.Precision;
    Scale = source.Scale;
    isBoolean = source.isBoolean;
    autonull = source.autonull;
    ver = source.ver;
    Verwendungszweck = source.Verwendungszweck;
    OrderBy = source.OrderBy;
    Bemerkung = source.Bemerkung;
    Displaylabel = source.Displaylabel;
    DisplayWidth = source.DisplayWidth;
    Visible = source.Visible;
    Erstellt = source.Erstellt;
    Geaendert = source.Geaendert;
    VirtualGetSet = source.VirtualGetSet;
}

TZNQueryInternalField &TZNQueryInternalFields::Add(const QString &fieldName, TZNFieldTypes type,
                                                   const QString &orderBy)
{
    TZNQueryInternalField &field = Add();
    field.FieldName = fieldName;
    field.Fieldtype = type;
    field.OrderBy = orderBy;
    return field;
}

// A linear search; with duplicate names the first one wins, and null means no match.
TZNQueryInternalField *TZNQueryInternalFields::Find(const QString &name) const
{
    for (TZNQueryInternalField &field : *this)
        if (SameText(field.FieldName, name))
            return &field;
    return nullptr;
}

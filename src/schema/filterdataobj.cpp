/*
 * Three integer conditions on the main table choose the rows that are read, and the same three
 * values are written into a new row, so an insert lands in the tree being shown.
 */
#include "schema/filterdataobj.h"


// ---- TCustomFilterdata ---------------------------------------------------------------------------

void TCustomFilterdata::InitOnce()
{
    TBaseFilterdata::InitOnce();
    // The three items stay null until this has run, and the setters and getters dereference them
    // unchecked, so InitOnce has to come first.
    FFltBenutzerLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("BENUTZERLFDNR"));
    FFltFilterID = FilterList().AddInt(MainTable(), QStringLiteral("FILTERID"));
    FFltVaterLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("VATERLFDNR"));
}

void TCustomFilterdata::Init()
{
    TBaseFilterdata::Init();
    OrderBy({&FieldByName(QStringLiteral("LFDNR"))}, false);
}

// Runs after the base class has set up the row, so these values have the last word.
void TCustomFilterdata::cbOnNewRecord()
{
    TBaseFilterdata::cbOnNewRecord();
    Set_BENUTZERLFDNR(int(FFltBenutzerLfdnr->Value()));
    Set_VATERLFDNR(int(FFltVaterLfdnr->Value()));
    Set_FILTERID(int(FFltFilterID->Value()));
}

void TCustomFilterdata::Set_FltBenutzerLfdnr(qint64 benutzerLfdnr) { FFltBenutzerLfdnr->Set_Value(benutzerLfdnr); }
qint64 TCustomFilterdata::Get_FltBenutzerLfdnr() const { return FFltBenutzerLfdnr->Value(); }
void TCustomFilterdata::Set_FltFilterID(int filterID) { FFltFilterID->Set_Value(filterID); }
int TCustomFilterdata::Get_FltFilterID() const { return int(FFltFilterID->Value()); }
void TCustomFilterdata::Set_FltVaterLfdnr(qint64 vaterLfdnr) { FFltVaterLfdnr->Set_Value(vaterLfdnr); }
qint64 TCustomFilterdata::Get_FltVaterLfdnr() const { return FFltVaterLfdnr->Value(); }

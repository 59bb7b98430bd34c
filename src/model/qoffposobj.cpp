/*
 * Narrows the open items to a document, an address or both, and fills in defaults and date parts
 * when rows are written. The setters store a checked record number and request a new select;
 * PrepareFilterListe then adds the conditions and PrepareParameter supplies their values. In both,
 * 0 means the filter is off.
 */
#include "model/qoffposobj.h"

#include "model/datumsteile.h"
#include "model/filtersource.h"
#include "model/lfdnrfilter.h"

void TCustomQOffpos::InitOnce()
{
    TBaseQOffpos::InitOnce();
    // The resubmission date, searched through saved filters only.
    FilterList().AddLEDate(MainTable(), QStringLiteral("VORLAGEAM"));
}

void TCustomQOffpos::Set_FltAuftragLfdnr(qint64 value)
{
    FFltAuftragLfdnr = CheckedLfdnrFilter(value);
    MustGenQuery();
}

void TCustomQOffpos::Set_FltKundenLfdnr(qint64 value)
{
    FFltKundenLfdnr = CheckedLfdnrFilter(value);
    MustGenQuery();
}

void TCustomQOffpos::InitFilter()
{
    TBaseQOffpos::InitFilter();
    FFltAuftragLfdnr = 0;
    FFltKundenLfdnr = 0;
}

void TCustomQOffpos::CopyFilter(const TZNDBObject &source)
{
    // Comes first because it raises for a wrong source, before anything here has changed.
    const TCustomQOffpos &other = FilterSourceAs<TCustomQOffpos>(source, *this);
    TBaseQOffpos::CopyFilter(source);
    FFltAuftragLfdnr = other.FFltAuftragLfdnr;
    FFltKundenLfdnr = other.FFltKundenLfdnr;
    MustGenQuery();
}

void TCustomQOffpos::PrepareFilterListe()
{
    TBaseQOffpos::PrepareFilterListe();
    if (FFltAuftragLfdnr != 0)
        QuerySlave().AddAndTabFilter(MainTable(), QStringLiteral("AUFTRAGLFDNR"), QStringLiteral("=:AUFTRAGLFDNR"));
    if (FFltKundenLfdnr != 0)
        QuerySlave().AddAndTabFilter(MainTable(), QStringLiteral("KUNDENLFDNR"), QStringLiteral("=:KUNDENLFDNR"));
}

void TCustomQOffpos::PrepareParameter(TParams &params)
{
    TBaseQOffpos::PrepareParameter(params);
    // The tests must match those in PrepareFilterListe: a parameter exists only where its
    // condition was added, and an added condition needs its value.
    if (FFltAuftragLfdnr != 0)
        params.ParamByName(QStringLiteral("AUFTRAGLFDNR")).SetAsInteger(int(FFltAuftragLfdnr));
    if (FFltKundenLfdnr != 0)
        params.ParamByName(QStringLiteral("KUNDENLFDNR")).SetAsInteger(int(FFltKundenLfdnr));
}

void TCustomQOffpos::cbOnNewRecord()
{
    TBaseQOffpos::cbOnNewRecord();
    Set_ART(QString());
    Set_MAHNSTUFE(0);
    Set_UNEINBRINGLICH(false);
    Set_LASTSCHRIFTRETOUR(false);
}

void TCustomQOffpos::DoBeforePost()
{
    TBaseQOffpos::DoBeforePost();
    // Derived at each post rather than when DATUM is set, so the period columns follow a date
    // changed later.
    SetDatumsteile<TBaseQOffpos>(*this, Get_DATUM());
}

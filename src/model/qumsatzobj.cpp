/*
 * Narrows the base query to one document: the setter and CopyFilter store FFltAuftragLfdnr and
 * call MustGenQuery, PrepareFilterListe adds the condition and PrepareParameter binds its value. A
 * post also derives the date parts from ZAHLDATUM.
 */
#include "model/qumsatzobj.h"

#include "model/datumsteile.h"
#include "model/filtersource.h"
#include "model/lfdnrfilter.h"

void TCustomQUmsatz::Set_FltAuftragLfdnr(qint64 value)
{
    FFltAuftragLfdnr = CheckedLfdnrFilter(value);
    MustGenQuery();
}

void TCustomQUmsatz::InitFilter()
{
    TBaseQUmsatz::InitFilter();
    FFltAuftragLfdnr = 0;
}

void TCustomQUmsatz::CopyFilter(const TZNDBObject &source)
{
    // Checked before the base copies, so a wrong source leaves both levels of filters as they
    // were.
    const TCustomQUmsatz &other = FilterSourceAs<TCustomQUmsatz>(source, *this);
    TBaseQUmsatz::CopyFilter(source);
    FFltAuftragLfdnr = other.FFltAuftragLfdnr;
    MustGenQuery();
}

void TCustomQUmsatz::PrepareFilterListe()
{
    TBaseQUmsatz::PrepareFilterListe();
    if (FFltAuftragLfdnr != 0)
        QuerySlave().AddAndTabFilter(MainTable(), QStringLiteral("AUFTRAGLFDNR"), QStringLiteral("=:AUFTRAGLFDNR"));
}

void TCustomQUmsatz::PrepareParameter(TParams &params)
{
    TBaseQUmsatz::PrepareParameter(params);
    // Must test the same condition as PrepareFilterListe, since only then does this filter's
    // parameter stand in the statement.
    if (FFltAuftragLfdnr != 0)
        params.ParamByName(QStringLiteral("AUFTRAGLFDNR")).SetAsInteger(int(FFltAuftragLfdnr));
}

void TCustomQUmsatz::DoBeforePost()
{
    TBaseQUmsatz::DoBeforePost();
    SetZahlDatumsteile<TBaseQUmsatz>(*this, Get_ZAHLDATUM());
}

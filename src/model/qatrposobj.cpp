/*
 * Restricts the document positions to one document, named either by a linked object or by its
 * record number. Both set the same parameter, AUFTRAGLFDNR. Changing either calls MustGenQuery,
 * because the condition itself comes and goes with them.
 */
#include "model/qatrposobj.h"

#include "model/filtersource.h"
#include "model/lfdnrfilter.h"
#include "model/masterlink.h"

void TCustomQAtrpos::Init()
{
    TAtrposKinds::Init();
    // The positions tree relies on POS order: a part-list component follows its main line.
    if (FFldPOS)
        OrderBy({FFldPOS}, false, QStringLiteral("ISO8859_1"));
    CheckRefreshAge = false;
    FLinkAtrBst = nullptr;
}

void TCustomQAtrpos::Set_LinkAtrBst(const TZNDBObject *auftrag)
{
    FLinkAtrBst = auftrag;
    MustGenQuery();
}

void TCustomQAtrpos::Set_FltAuftragLfdnr(qint64 lfdnr)
{
    FFltAuftragLfdnr = CheckedLfdnrFilter(lfdnr);
    MustGenQuery();
}

void TCustomQAtrpos::InitFilter()
{
    TAtrposKinds::InitFilter();
    FFltAuftragLfdnr = 0;
}

void TCustomQAtrpos::CopyFilter(const TZNDBObject &source)
{
    const TCustomQAtrpos &other = FilterSourceAs<TCustomQAtrpos>(source, *this);
    // The link is not copied: this object keeps its own, and only the record number comes from the
    // source.
    TAtrposKinds::CopyFilter(source);
    FFltAuftragLfdnr = other.FFltAuftragLfdnr;
}

void TCustomQAtrpos::PrepareFilterListe()
{
    TAtrposKinds::PrepareFilterListe();
    // One condition serves both ways, so it is added once even when both are set.
    if (FLinkAtrBst || FFltAuftragLfdnr != 0)
        QuerySlave().AddFilter(MainTable(), QStringLiteral("AUFTRAGLFDNR"));
}

void TCustomQAtrpos::PrepareParameter(TParams &params)
{
    TAtrposKinds::PrepareParameter(params);
    SetMasterParam(params, QStringLiteral("AUFTRAGLFDNR"), FLinkAtrBst);
    // Must follow SetMasterParam, so that the number overwrites the link's value. The cast loses
    // nothing, as the setter has already checked the range.
    if (FFltAuftragLfdnr != 0)
        params.ParamByName(QStringLiteral("AUFTRAGLFDNR")).SetAsInteger(qint32(FFltAuftragLfdnr));
}

void TCustomQAtrpos::cbOnNewRecord()
{
    TAtrposKinds::cbOnNewRecord();
    SetNewPositionDefaults();
}

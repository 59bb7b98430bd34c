/*
 * Filters the staged orders and keeps a batch's document alive when one of its rows is deleted.
 * Order number, origin and state are items of the filter list created once in InitOnce. The date
 * range is kept outside that list, so it has to be reset, copied, turned into conditions and bound
 * by the overrides here.
 */
#include "model/impauftragnodataobj.h"

#include "model/filtersource.h"
#include "schema/boundstatement.h"
#include "schema/btobjmodell.h"

void TCustomImpAuftragNoData::InitOnce()
{
    TBaseImpAuftragNoData::InitOnce();
    const QString table = QStringLiteral("IMPAUFTRAG");
    TZNQueryFilterList &list = FilterList();
    FFltAuftragnr = list.Add(MainTable(), QStringLiteral("AUFTRAGNR"), MetaFieldSize(table, QStringLiteral("AUFTRAGNR")),
                             TZNQueryFilterStringItem::cwTrimUpper, TZNQueryFilterStringItem::vpTrimUpper);
    FFltHerkunft = list.AddSimple(MainTable(), QStringLiteral("HERKUNFT"), MetaFieldSize(table, QStringLiteral("HERKUNFT")));
    FFltUebernommen = list.AddBool(MainTable(), QStringLiteral("UEBERNOMMEN"));
}

void TCustomImpAuftragNoData::Set_FltAuftragnr(const QString &auftragnr) { FFltAuftragnr->Set_Value(auftragnr); }
void TCustomImpAuftragNoData::Set_FltHerkunft(const QString &herkunft) { FFltHerkunft->Set_Value(herkunft); }
void TCustomImpAuftragNoData::Set_FltUebernommen(int value) { FFltUebernommen->Set_Value(quint8(value)); }

void TCustomImpAuftragNoData::Set_FltDatumVon(const QDateTime &value)
{
    FFltDatum.Von = value;
    MustGenQuery();
}

void TCustomImpAuftragNoData::Set_FltDatumBis(const QDateTime &value)
{
    FFltDatum.Bis = value;
    MustGenQuery();
}

void TCustomImpAuftragNoData::InitFilter()
{
    TBaseImpAuftragNoData::InitFilter();
    FFltDatum = TDatumBereich();
}

void TCustomImpAuftragNoData::CopyFilter(const TZNDBObject &source)
{
    // The cast comes before the base call so that a source of another class raises before anything
    // has been copied.
    const TCustomImpAuftragNoData &other = FilterSourceAs<TCustomImpAuftragNoData>(source, *this);
    TBaseImpAuftragNoData::CopyFilter(source);
    FFltDatum = other.FFltDatum;
}

void TCustomImpAuftragNoData::PrepareFilterListe()
{
    TBaseImpAuftragNoData::PrepareFilterListe();
    // The conditions added here and the values bound in PrepareParameter come from the same
    // FFltDatum, so both follow the same bounds.
    FFltDatum.AddConditions(QuerySlave(), MainTable(), QStringLiteral("DATUM"));
}

void TCustomImpAuftragNoData::PrepareParameter(TParams &params)
{
    TBaseImpAuftragNoData::PrepareParameter(params);
    FFltDatum.SetParameters(params);
}

void TCustomImpAuftragNoData::cbOnNewRecord()
{
    TBaseImpAuftragNoData::cbOnNewRecord();
    Set_UEBERNOMMEN(false);
}

// The hand-over must run before the base deletes the row, since the statement reads the texts from
// it. With rows 5, 8 and 9 in one batch and the texts in row 5, deleting 5 copies them to 8;
// deleting 9, which holds none, changes nothing because of the exists condition. XMLID 0 means no
// batch, and the last row of a batch finds no successor.
void TCustomImpAuftragNoData::Delete()
{
    if (ExistsDS() && Get_XMLID() != 0) {
        // The row with the smallest number that keeps no copy of its own.
        TBoundStatement weitergeben(
            ZNDBProvider(),
            QStringLiteral("update IMPAUFTRAG set XMLDATA = (select XMLDATA from IMPAUFTRAG where LFDNR = :LFDNR), "
                           "DEFDATA = (select DEFDATA from IMPAUFTRAG where LFDNR = :LFDNR) where LFDNR = (select "
                           "first 1 LFDNR from IMPAUFTRAG where XMLID = :XMLID and LFDNR <> :LFDNR and XMLDATA is "
                           "null order by LFDNR) and exists (select 1 from IMPAUFTRAG where LFDNR = :LFDNR and "
                           "XMLDATA is not null)"));
        weitergeben.Exec({{QStringLiteral("LFDNR"), Get_LFDNR()}, {QStringLiteral("XMLID"), Get_XMLID()}});
    }
    TBaseImpAuftragNoData::Delete();
}

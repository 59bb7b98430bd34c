/*
 * Narrows the payments by search fields and derives the date parts of a payment when it is posted.
 * A setter stores its value and asks for a new query; PrepareFilterListe then writes a condition
 * for each field that is set, and PrepareParameter supplies the values. Both methods test a field
 * in the same way, so a condition and its parameter come and go together. A new search field also
 * belongs in InitFilter and CopyFilter.
 */
#include "model/umsatzobj.h"

#include "db/znfiltervalues.h"
#include "model/datumsteile.h"
#include "model/filtersource.h"
#include "model/lfdnrfilter.h"
#include "model/rowlookup.h"

void TCustomUmsatz::Init()
{
    TBaseUmsatz::Init();
    // The order is set just when the row has both fields; LFDNR settles the order of payments for
    // the same document number.
    if (FFldATRAUFTRAGNR && FFldLFDNR)
        OrderBy({FFldATRAUFTRAGNR, FFldLFDNR}, false, QStringLiteral("ISO8859_1"));
}

void TCustomUmsatz::Set_FltArt(const QString &art)
{
    FFltArt = art;
    MustGenQuery();
}

void TCustomUmsatz::Set_FltAuftragLfdnr(qint64 value)
{
    // The check comes before the assignment: a number that is too large raises and leaves the old
    // filter in place. It also keeps the int cast in PrepareParameter from losing digits.
    FFltAuftragLfdnr = CheckedLfdnrFilter(value);
    MustGenQuery();
}

void TCustomUmsatz::Set_FltKundenLfdnr(qint64 value)
{
    FFltKundenLfdnr = CheckedLfdnrFilter(value);
    MustGenQuery();
}

void TCustomUmsatz::Set_FltOhneAuftrag(bool value)
{
    FFltOhneAuftrag = value;
    MustGenQuery();
}

void TCustomUmsatz::Set_FltJahr(int value)
{
    FFltJahr = value;
    MustGenQuery();
}

void TCustomUmsatz::Set_FltZahldatumVon(const QDateTime &value)
{
    FFltZahldatumVon = value;
    MustGenQuery();
}

void TCustomUmsatz::Set_FltZahldatumBis(const QDateTime &value)
{
    FFltZahldatumBis = value;
    MustGenQuery();
}

void TCustomUmsatz::InitFilter()
{
    TBaseUmsatz::InitFilter();
    FFltArt.clear();
    FFltAuftragLfdnr = 0;
    FFltOhneAuftrag = false;
    FFltJahr = 0;
    FFltKundenLfdnr = 0;
    FFltZahldatumVon = QDateTime();
    FFltZahldatumBis = QDateTime();
}

void TCustomUmsatz::CopyFilter(const TZNDBObject &source)
{
    // The source is checked before anything is copied, so a wrong kind of object raises with this
    // filter still unchanged.
    const TCustomUmsatz &other = FilterSourceAs<TCustomUmsatz>(source, *this);
    TBaseUmsatz::CopyFilter(source);
    FFltArt = other.FFltArt;
    FFltAuftragLfdnr = other.FFltAuftragLfdnr;
    FFltOhneAuftrag = other.FFltOhneAuftrag;
    FFltJahr = other.FFltJahr;
    FFltKundenLfdnr = other.FFltKundenLfdnr;
    FFltZahldatumVon = other.FFltZahldatumVon;
    FFltZahldatumBis = other.FFltZahldatumBis;
    MustGenQuery();
}

void TCustomUmsatz::PrepareFilterListe()
{
    TBaseUmsatz::PrepareFilterListe();
    TZNQuerySlave &slave = QuerySlave();
    const QString &umsatz = MainTable();
    // ART belongs to the paid document, so the condition names the joined ATR and not the main
    // table.
    if (!FFltArt.isEmpty())
        slave.AddAndFilter(QStringLiteral("ATR.ART=:ART"));
    if (FFltAuftragLfdnr != 0)
        slave.AddAndTabFilter(umsatz, QStringLiteral("AUFTRAGLFDNR"), QStringLiteral("=:AUFTRAGLFDNR"));
    // Needs no parameter, which is why PrepareParameter leaves this field out. Together with a
    // document number it matches no row, as the column cannot be null and equal to a value at
    // once.
    if (FFltOhneAuftrag)
        slave.AddAndTabFilter(umsatz, QStringLiteral("AUFTRAGLFDNR"), QStringLiteral(" is null"));
    if (FFltJahr != 0)
        slave.AddAndFilter(JahrCondition(QStringLiteral("ATR"), QStringLiteral("DATUM")));
    if (FFltKundenLfdnr != 0)
        slave.AddAndTabFilter(umsatz, QStringLiteral("KUNDENLFDNR"), QStringLiteral("=:KUNDENLFDNR"));
    // The bound is taken to the exact time: 31.12.2010 00:00 leaves out a payment stamped 10:00 on
    // that day.
    if (!IsNoFilterDate(FFltZahldatumBis))
        slave.AddAndTabFilter(umsatz, QStringLiteral("ZAHLDATUM"), QStringLiteral("<=:BISZAHLDATUM"));
    if (!IsNoFilterDate(FFltZahldatumVon))
        slave.AddAndTabFilter(umsatz, QStringLiteral("ZAHLDATUM"), QStringLiteral(">=:VONZAHLDATUM"));
}

void TCustomUmsatz::PrepareParameter(TParams &params)
{
    TBaseUmsatz::PrepareParameter(params);
    if (!FFltArt.isEmpty())
        params.ParamByName(QStringLiteral("ART")).SetAsString(FFltArt);
    if (FFltAuftragLfdnr != 0)
        params.ParamByName(QStringLiteral("AUFTRAGLFDNR")).SetAsInteger(int(FFltAuftragLfdnr));
    if (FFltJahr != 0)
        SetJahrParams(params, FFltJahr);
    if (FFltKundenLfdnr != 0)
        params.ParamByName(QStringLiteral("KUNDENLFDNR")).SetAsInteger(int(FFltKundenLfdnr));
    if (!IsNoFilterDate(FFltZahldatumBis))
        SetTimeStampParamIfAny(params, QStringLiteral("BISZAHLDATUM"), FFltZahldatumBis);
    if (!IsNoFilterDate(FFltZahldatumVon))
        SetTimeStampParamIfAny(params, QStringLiteral("VONZAHLDATUM"), FFltZahldatumVon);
}

void TCustomUmsatz::DoBeforePost()
{
    TBaseUmsatz::DoBeforePost();
    SetZahlDatumsteile<TBaseUmsatz>(*this, Get_ZAHLDATUM());
}

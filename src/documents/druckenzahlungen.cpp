/*
 * Builds and feeds a printed list of payments over one TUmsatz query, which is handed to the base
 * class as DetailObj. ExtInit clears the items, sets filter and order on the query and registers
 * the print fields for one side; InitLayout registers both sides and no period. While rows are
 * printed, OpenDetail and NextDetail keep a running sum in FSumme. That pointer comes from
 * AddSchluss, so AddSchluss has to run again after ClearItems and before the first row is opened.
 */
#include "documents/druckenzahlungen.h"

#include "db/znquery.h"
#include "model/btobj.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"

TDruckenZahlungen::TDruckenZahlungen(const QString &druckTyp) : TCustomBTDrucken(druckTyp)
{
    FUmsatz = TUmsatz::GetObjHandle();
    DetailObj = FUmsatz.get();
    SingleMaster = true;
    AddSchluss(QStringLiteral("-"), QStringLiteral("-"));
}

TDruckenZahlungen::~TDruckenZahlungen() = default;

// Tables are found by their prefix in the query's table list, and the index goes to AddZNDBObj; a
// prefix that matches no table adds no fields.
void TDruckenZahlungen::AddGruppe(const QString &tablePrefix, const QString &prefix)
{
    const TZNQuery &model = FUmsatz->ZNQuery();
    for (int t = 0; t < model.Tables().Count(); ++t)
        if (model.Tables()[t].Prefix == tablePrefix)
            AddZNDBObj(false, true, FUmsatz.get(), t, true, prefix, false);
}

void TDruckenZahlungen::AddZahlungsfelder(bool verkauf, bool einkauf)
{
    AddZNDBObj(false, true, FUmsatz.get(), 0, true, QString(), true);
    if (verkauf) {
        AddGruppe(QStringLiteral("ATR"), QStringLiteral("Auftrag_"));
        AddGruppe(QStringLiteral("ADR"), QStringLiteral("Kunde_"));
    }
    if (einkauf) {
        AddGruppe(QStringLiteral("ATR"), QStringLiteral("Bestell_"));
        AddGruppe(QStringLiteral("ADR"), QStringLiteral("Lieferant_"));
    }
}

void TDruckenZahlungen::AddSchluss(const QString &von, const QString &bis)
{
    Add<TLLConstItem>(true, false, QStringLiteral("DatumVon"), von, LL_TEXT);
    Add<TLLConstItem>(true, false, QStringLiteral("DatumBis"), bis, LL_TEXT);
    FSumme = Add<TLLNumericItem>(true, true, QStringLiteral("SummeZahlbetrag"), TBcd(),
                                 LL_NUMERIC | LL_TABLE_FOOTERFIELD);
    FSumme->HasWae = true;
}

void TDruckenZahlungen::ExtInit(int sort, bool verkauf, const QDateTime &von, const QDateTime &bis,
                                TZNDBObject *liste, const TOrderByData &order)
{
    ClearItems();
    DefineCommon();
    TUmsatz &umsatz = *FUmsatz;
    if (liste)
        umsatz.CopyFilter(*liste);
    // The bounds follow CopyFilter, so the period passed in takes the place of the one copied from
    // the list; the side is set after it for the same reason.
    umsatz.Set_FltZahldatumVon(von);
    umsatz.Set_FltZahldatumBis(bis);
    if (!order.empty())
        umsatz.OrderBy(order, QStringLiteral("ISO8859_1"));
    const char *spalte = nullptr;
    switch (sort) {
    case 1: spalte = "ATRAUFTRAGNR"; break;
    case 2: spalte = "ADRNR"; break;
    case 3: spalte = "ZAHLDATUM"; break;
    case 4: spalte = "BELEG"; break;
    default: break;
    }
    if (spalte)
        umsatz.OrderBy({umsatz.FindField(QLatin1String(spalte))}, false);
    umsatz.Set_FltArt(verkauf ? QStringLiteral("A") : QStringLiteral("B"));
    AddZahlungsfelder(verkauf, !verkauf);
    AddSchluss(DateToStrNull(von), DateToStrNull(bis));
}

void TDruckenZahlungen::Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 /*key*/)
{
    const auto *liste = dynamic_cast<const TCustomUmsatz *>(filterSource);
    ExtInit(0, !liste || liste->Get_FltArt() != u"B", QDateTime(), QDateTime(), filterSource, orderBy);
}

void TDruckenZahlungen::InitLayout()
{
    TCustomBTDrucken::InitLayout();
    ClearItems();
    DefineCommon();
    AddZahlungsfelder(true, true);
    AddSchluss(QStringLiteral("-"), QStringLiteral("-"));
}

void TDruckenZahlungen::OpenDetail()
{
    TCustomBTDrucken::OpenDetail();
    // Starts the sum with the first row, so payments of 100 and 50 show 100 here and 150 after
    // NextDetail; an empty result gives zero.
    FSumme->Value = FUmsatz->Eof() ? TBcd() : FUmsatz->Get_BCD_ZAHLBETRAG();
}

void TDruckenZahlungen::NextDetail()
{
    TCustomBTDrucken::NextDetail();
    // Past the last row nothing is added, so the footer keeps the total.
    if (!FUmsatz->Eof())
        FSumme->Value = FSumme->Value + FUmsatz->Get_BCD_ZAHLBETRAG();
}

#pragma once
// TDruckenZahlungen: the list of payments received (module
// "Zahlungseingang", sales side) or made ("Zahlungsausgang", purchase side)
// from UMSATZ: the payments are the table rows, with their document and
// address under "Auftrag_"/"Kunde_" (sales) or "Bestell_"/"Lieferant_"
// (purchase), the period as "DatumVon"/"DatumBis" ("-" without a bound) and
// the running sum "SummeZahlbetrag" that includes the current row.
//
//   TDruckenZahlungen drucken;
//   drucken.ExtInit(3, true, von, bis, liste, order);   // by payment date

#include "base/bcd.h"
#include "db/znpoolobject.h"
#include "printing/btdrucken.h"

class TLLNumericItem;
class TUmsatz;

class TDruckenZahlungen : public TCustomBTDrucken {
public:
    explicit TDruckenZahlungen(const QString &druckTyp = QStringLiteral("L"));
    ~TDruckenZahlungen() override;

    // sort 1 document number, 2 address number, 3 payment date, 4 voucher,
    // any other the grid's order; null dates set no bound; the list object
    // (may be none) lends its filter.
    void ExtInit(int sort, bool verkauf, const QDateTime &von, const QDateTime &bis, TZNDBObject *liste,
                 const TOrderByData &order);

    // As a list window prints it: the list's filter and order, purchase
    // payments when the list's side filter says "B", else sales.
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;
    void OpenDetail() override;
    void NextDetail() override;
    void InitLayout() override;

    TUmsatz &Zahlungen() const { return *FUmsatz; }

private:
    void AddGruppe(const QString &tablePrefix, const QString &prefix);
    void AddZahlungsfelder(bool verkauf, bool einkauf);
    void AddSchluss(const QString &von, const QString &bis);

    TZNObjHandle<TUmsatz> FUmsatz;
    TLLNumericItem *FSumme = nullptr;
};

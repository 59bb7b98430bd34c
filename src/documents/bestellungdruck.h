#pragma once
// The print run of the purchase-document window: it posts the documents of
// the print selection by the printed kind's modes and then hands them to the
// print dialog. The window owns one run, keeps its list object and
// selection in it and fills the two hooks:
//
//   TBestellungDruckLauf lauf(einstellungen);
//   lauf.Liste = bestellung;            // the window's document and list object
//   lauf.Drucken = [this](const QString &modul, std::unique_ptr<TDruckenBestellung> d, bool mail) {
//       ShowDrucken(this, modul, std::move(d), mail);
//   };
//   lauf.Aktualisieren = [this](qint64 lfdnr) { RefreshAndFind(lfdnr); };
//   lauf.PrintSelektion = 2;            // "alle aufgelisteten Bestellungen"
//   lauf.DruckePos(3, false);           // posted and printed as goods receipts
//
// The run itself, its transactions and questions are the shared
// TBelegDruckLauf's (belegdrucklauf.h).

#include "documents/belegdrucklauf.h"
#include "documents/bestellungsetup.h"

#include <QString>
#include <functional>
#include <memory>

class TDruckenBestellung;

class TBestellungDruckLauf : public TBelegDruckLauf {
public:
    explicit TBestellungDruckLauf(const TBestellungEinstellungen &einstellungen);

    // Opens the print dialog for the module with the print data (mail preset
    // when mail is set); the dialog takes the data over.
    std::function<void(const QString &modul, std::unique_ptr<TDruckenBestellung> drucken, bool mail)> Drucken;

    // "BstLBA" ... "BstLSO" for kinds 1 to 5.
    static QString ModulCode(int kind);
    // The caption of the print menu's "Selektion" item for the selection.
    static QString SelektionCaption(int printSelektion);

    // The purchase side: rights 57350 (print) and 57351 (post); a purchase
    // order printed alone warns below the supplier's minimum order value;
    // the order date of a purchase order and the cancellation date of a
    // cancellation are stamped.
    int ArtAnzahl() const override { return 5; }
    QString Modul(int kind) const override { return ModulCode(kind); }
    int RechtDrucken() const override { return 57350; }
    int RechtBuchen() const override { return 57351; }
    QString MenBuchen(int kind) const override;
    QString OPBuchen(int kind) const override;
    bool SernrBuchen(int kind) const override;
    bool SkontoArtikel() const override;
    QString BelegName() const override { return QStringLiteral("Bestellung"); }
    TZNObjHandle<TZNDBObject> NeuerBeleg(TCustomAtrBst *&beleg) const override;
    std::unique_ptr<TCustomDruckenBeleg> NeueDruckdaten() const override;
    bool AktuelleDruckbar(const TCustomAtrBst &beleg, int kind) const override;
    void Datieren(TCustomAtrBst &beleg, int kind) const override;
    QString FortgefuehrtFrage(const TCustomAtrBst &beleg) const override;
    QString FehltText(qint64 lfdnr) const override;
    QString AndereArtenFrage(int anzahl, int kind) const override;
    QString KeineBelegeText(QChar selektion) const override;

protected:
    void Uebergeben(const QString &modul, std::unique_ptr<TCustomDruckenBeleg> drucken, bool mail) override;

private:
    const TBestellungEinstellungen &FEinstellungen;
};

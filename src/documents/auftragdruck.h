#pragma once
// The print run of the sales-document window (belegdrucklauf.h) with the
// sales rules: rights 49158 (print) and 49159 (post); modules "AtrLAN" ...
// "AtrLGS"; the kind's date (ANDATUM, ABDATUM, LSDATUM, RGDATUM for
// invoice, cash invoice and credit note) and a missing DATUM become today; with AtrHoehereAtrDrucken "N" (read at each
// print) a document may not be printed alone as a later kind than its own
// (kind 0 always may); an invoice or cash invoice whose open-item mode is
// "B" gets its payment booked through the payment dialog in the same
// transaction as its open item.
//
//   TAuftragDruckLauf lauf(einstellungen, namen);
//   lauf.Liste = auftrag;
//   lauf.Drucken = [this](const QString &modul, std::unique_ptr<TDruckenAuftrag> d, bool mail) {
//       ShowDrucken(this, modul, std::move(d), mail);
//   };
//   lauf.DruckePos(4, false);           // posted and printed as invoices

#include "documents/atrbsteinstellungen.h"
#include "documents/auftragsetup.h"
#include "documents/belegdrucklauf.h"

#include <functional>
#include <memory>

class TDruckenAuftrag;

class TAuftragDruckLauf : public TBelegDruckLauf {
public:
    TAuftragDruckLauf(const TAuftragEinstellungen &einstellungen, const TAtrBstNamen &namen);

    std::function<void(const QString &modul, std::unique_ptr<TDruckenAuftrag> drucken, bool mail)> Drucken;

    // "AtrLAN" ... "AtrLGS" for kinds 1 to 6.
    static QString ModulCode(int kind);
    // The caption of the print menu's "Selektion" item for the selection.
    static QString SelektionCaption(int printSelektion);

    int ArtAnzahl() const override { return 6; }
    QString Modul(int kind) const override { return ModulCode(kind); }
    int RechtDrucken() const override { return 49158; }
    int RechtBuchen() const override { return 49159; }
    QString MenBuchen(int kind) const override;
    QString OPBuchen(int kind) const override;
    bool SernrBuchen(int kind) const override;
    bool SkontoArtikel() const override;
    QString BelegName() const override { return QStringLiteral("Auftrag"); }
    TZNObjHandle<TZNDBObject> NeuerBeleg(TCustomAtrBst *&beleg) const override;
    std::unique_ptr<TCustomDruckenBeleg> NeueDruckdaten() const override;
    bool AktuelleDruckbar(const TCustomAtrBst &beleg, int kind) const override;
    void Datieren(TCustomAtrBst &beleg, int kind) const override;
    void NachOffenemPosten(TCustomAtrBst &beleg, int kind, bool still) const override;
    QString FortgefuehrtFrage(const TCustomAtrBst &beleg) const override;
    QString FehltText(qint64 lfdnr) const override;
    QString AndereArtenFrage(int anzahl, int kind) const override;
    QString KeineBelegeText(QChar selektion) const override;
    // A credit note (kind 6) credits: a total above zero is none.
    bool BelegPasst(int kind, const TLaufBeleg &beleg) const override;
    QString BelegPasstNichtText(int kind, const QList<TLaufBeleg> &belege) const override;

protected:
    void Uebergeben(const QString &modul, std::unique_ptr<TCustomDruckenBeleg> drucken, bool mail) override;

private:
    const TAuftragEinstellungen &FEinstellungen;
    const TAtrBstNamen &FNamen;
};

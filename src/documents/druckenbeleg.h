#pragma once
// The print data of documents: TDruckenAuftrag prints sales documents
// (offer to credit note, modules "AtrLAN" ... "AtrLGS"), TDruckenBestellung
// purchase documents (request to other, "BstLBA" ... "BstLSO"). Both walk
// the documents of LfdnrListe, one print job each: the document and its
// addresses as variables, the positions with their article as the table
// rows, and what the forms compute from them (running totals that include
// the current row, the printed position number, serial numbers in the
// position text, net and gross prices, the tax rate of each position at the
// document's date, the class of the document's country for its taxes). A
// position whose prices are not shown (a part list's component) offers its
// price fields empty.
//
//   auto drucken = std::make_unique<TDruckenAuftrag>(QStringLiteral("L"));
//   drucken->LfdnrListe.Add(auftragLfdnr);
//   drucken->ExtInit(4);                      // printed as an invoice
//   ShowDrucken(this, QStringLiteral("AtrLRG"), std::move(drucken), false);
//
// Invoices (and purchase requests and orders) run the order export of the
// company's settings after printing, or attach its file to the mail; a
// refused export right switches the export off and printing goes on. A
// listed document deleted meanwhile is skipped with a note, never printed
// empty.

#include "base/bcd.h"
#include "base/stringlist.h"
#include "base/zdintlist.h"
#include "db/znpoolobject.h"
#include "printing/btdrucken.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

class TAtrExport;
class TAtrpos;
class TArtikel;
class TArtikelpreise;
class TArtsernr;
class TCustomAtrBst;
class TLLFieldItem;
class TLLNumericItem;
class TZahlweise;

class TCustomDruckenBeleg : public TCustomBTDrucken {
public:
    ~TCustomDruckenBeleg() override;

    // The documents to print, in print order.
    TzdIntegerList LfdnrListe;

    // Prepares the run for the kind printed (sales 1 to 6, purchase 1 to 5).
    void ExtInit(int kind);

    void FirstMaster() override;
    void OpenDetail() override;
    void NextDetail() override;
    int PrintDetailCount() override;
    void DoPrint() override;
    bool Layout() override;
    void ReplaceTitel(QString &text) override;
    // The kind printed and the document's number ("Rechnung 4000").
    QString Dateivorschlag() override;
    void FillEMailToItems(QStringList &list) override;

    // What the run exports: the definition numbers for mail and for the
    // other outputs (0: none).
    int ExportDefMail() const { return FExpDefMail; }
    int ExportDefOhneMail() const { return FExpDefOhneMail; }

protected:
    TCustomDruckenBeleg(const QString &druckTyp, bool einkauf);

    void DoAddEMailAttachments(TDruckMail &mail) override;
    void DoExportAfterPrint() override;

private:
    void BuildItems();
    void PrepareExport(int nummer, const QString &sendKey);
    void RunExport(int nummer, bool mitProgramm);
    void CalcDetail();
    void CalcKundenArtikelnr();
    void ReadSeriennummern();
    void CalcSeriennummern(bool textSetting);
    void CalcNettoBrutto(bool preise);
    void CalcSteuerProzent(bool preise);
    TBcd SteuerProzent(const QString &steuersatz);
    TBcd Zahlbetrag();
    TBcd GPreisNetto();
    QString SteuerfreiText();
    bool ArtikelItemsUsed() const;
    TLLNumericItem *NumberItem(bool asVariable, bool asField, const char *name, bool hasWae, qint32 footer = 0);

    const bool FEinkauf;
    int FKind = 0; // the kind printed (ExtInit)
    // The table objects; the side's own document, address and delivery
    // address classes are behind FBeleg, FPartner and FLieferadr.
    TZNObjHandle<TZNDBObject> FBelegHandle, FPartnerHandle, FLieferadrHandle;
    TCustomAtrBst *FBeleg = nullptr;
    TZNDBObject *FPartner = nullptr;
    TZNDBObject *FLieferadr = nullptr;
    TZNObjHandle<TZNDBObject> FVertreter;
    TZNObjHandle<TAtrpos> FAtrpos;
    TZNObjHandle<TArtikel> FArtikel;
    TZNObjHandle<TArtikelpreise> FPreise;
    TZNObjHandle<TZahlweise> FZahlweise;
    TZNObjHandle<TArtsernr> FSernr;

    bool FSernrToText = true;
    // The cash discount on the discountable total only, as the open item takes it.
    bool FSkontoNurSkontierbar = false;
    bool FBemerkungDrucken = false;
    int FExpDefOhneMail = 0, FExpDefMail = 0;
    std::unique_ptr<TAtrExport> FExport;
    bool FSendDef = false;
    QString FExpVerzeichnis, FExpDateiname, FExpAppStart, FExpAppParam;
    TStringList FDefOhneBefehle;
    bool FVorherBlocksumme = false;
    // The document's date for its tax rates (today for a document without
    // one) and the rates of the keys its positions use, read once per document.
    QDateTime FSteuerDatum;
    QHash<QString, TBcd> FSteuerProzente;
    qint64 FArtikelLfdnr = -1;
    // The serial numbers of the document's positions, by position, read
    // once per detail run.
    QHash<qint64, QStringList> FSeriennummernJePosition;

    TLLConstItem *FBezeichnung = nullptr, *FText = nullptr, *FSeriennummern = nullptr, *FTextPos = nullptr;
    TLLConstItem *FArtikelnr = nullptr, *FKundenArtikelnr = nullptr, *FBriefanrede = nullptr, *FKopftext = nullptr;
    TLLConstItem *FZahlbarBis = nullptr, *FSkontoBis = nullptr, *FKopfzeile = nullptr, *FFusszeile = nullptr;
    TLLNumericItem *FUebertrag = nullptr, *FUebertragBlock = nullptr, *FSummeMenge = nullptr,
                   *FSummeMengeBlock = nullptr, *FPosDruck = nullptr;
    TLLNumericItem *FEPreisNetto = nullptr, *FEPreisBrutto = nullptr, *FGPreisNetto = nullptr,
                   *FGPreisBrutto = nullptr, *FSteuerProzent = nullptr;
    // The running totals of the net column (sales): on a document of gross
    // prices "Übertrag" sums the gross totals, which no column of a net
    // print shows.
    TLLNumericItem *FUebertragNetto = nullptr, *FUebertragBlockNetto = nullptr;
    TLLConstItem *FLandArt = nullptr;
    // The terms as the open item takes them, and the names of the document's keys without tax.
    TLLNumericItem *FSkontobetrag = nullptr;
    // What the payments booked on the document add up to.
    TLLNumericItem *FZahlbetrag = nullptr;
    TLLConstItem *FSteuerfreiText = nullptr;
    std::vector<TLLFieldItem *> FPreisFelder;
    std::vector<TLLBaseItem *> FArtikelItems;
};

class TDruckenAuftrag : public TCustomDruckenBeleg {
public:
    explicit TDruckenAuftrag(const QString &druckTyp = QStringLiteral("L"));
};

class TDruckenBestellung : public TCustomDruckenBeleg {
public:
    explicit TDruckenBestellung(const QString &druckTyp = QStringLiteral("L"));
};

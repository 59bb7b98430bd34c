#pragma once
// TDruckenMahnung: the dunning letters (module "Mahnung"). The dunning run
// and the open-item window hand it the open items one by one (Add); it
// groups them into letters, one per customer and invoice address (the
// address texts compared without regard to case), and prints one job per
// letter: the customer and invoice address in the head, the text, fee and
// payment period of the letter's highest level, the items as the table. The
// text comes whole ("Mahntext") and split before its closing
// ("Mahntext_OhneGruss", "Mahntext_Gruss").
//
//   TDruckenMahnung drucken;
//   TOffposMaDetail *item = drucken.Add(offposLfdnr);
//   item->Mahnstufe = 2; item->FaelligAm = ...; item->Mahnzinsen = ...;
//   drucken.Init();
//
// The letter shows the values its items are stamped with (level, due date,
// interest). They are written only once the letter's job ended well
// (printer, file, mail handed over), all of one letter in one transaction:
// levels and dunning dates, due dates, the customer's order block, interest
// columns and the fee, charged once on the letter's last item. A failed or
// cancelled job, the preview and the designer write nothing; printing again
// for real stamps again. An item deleted meanwhile is left out with a note.

#include "base/bcd.h"
#include "db/znpoolobject.h"
#include "printing/btdrucken.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <vector>

class TAtrBst;
class TKunde;
class TLLConstItem;
class TLLNumericItem;
class TMahnPara;
class TOffpos;

class TOffposMaDetail {
public:
    qint64 OffposLfdnr = 0;
    qint64 AuftragLfdnr = 0;
    QString Auftragnr;
    // Filled by the caller after Add.
    TBcd Mahnzinsen;     // interest rate in percent
    int Mahnzinstage = 0;
    TBcd Mahnzinsbetrag;
    int Mahnstufe = 0;   // the level to print, 1 to 5
    QDateTime FaelligAm; // the new due date
};

class TOffposMa {
public:
    qint64 KundenLfdnr = 0;
    QString Kundennr, Anrede, Titel, Vorname, Name, Name2, Name3, Strasse, Land, PLZ, Ort;
    std::vector<std::unique_ptr<TOffposMaDetail>> Details;
};

// What a letter writes into one open item once it was printed.
struct TMahnStempel {
    qint64 OffposLfdnr = 0;
    bool Stufe = false;      // level, dunning date and due date (a valid level)
    int Mahnstufe = 0;
    QDateTime Mahndatum, FaelligAm, MahnzinsAbDatum;
    bool Sperre = false;     // the customer's order block
    TBcd Mahnzinsen, Mahnzinsbetrag;
    int Mahnzinstage = 0;
    bool Gebuehr = false;    // the letter's fee, on its last item
    TBcd Mahngebuehr;
};

// A dunning text split before its closing ("Mit freundlichen Grüßen,",
// "Hochachtungsvoll," and what follows it, at most two lines), so that a
// letter can print the closing after the items it claims; without a
// closing, all of it is the text.
struct TMahntextTeile {
    QString Text, Gruss;
};
TMahntextTeile MahntextTeilen(const QString &text);

class TDruckenMahnung : public TCustomBTDrucken {
public:
    explicit TDruckenMahnung(const QString &druckTyp = QStringLiteral("L"));
    ~TDruckenMahnung() override;

    // Files the open item into its letter and returns the letter's new item
    // for the caller to fill; none (with a note) when the item does not exist.
    TOffposMaDetail *Add(qint64 offposLfdnr);
    using TCustomDrucken::Add;
    // Called once after the last Add.
    void Init(TZNDBObject *filterSource = nullptr, const TOrderByData &orderBy = {}, qint64 key = 0) override;

    const std::vector<std::unique_ptr<TOffposMa>> &Briefe() const { return FBriefe; }
    // What the current letter writes once printed.
    const std::vector<TMahnStempel> &Stempel() const { return FStempel; }

    void FirstMaster() override;
    void NextMaster() override { FMasterDone = true; }
    bool EOFMaster() override { return FMasterDone; }
    int RecordCountMaster() override { return 1; }
    void OpenDetail() override;
    void NextDetail() override;
    bool EOFDetail() override;
    int RecordCountDetail() override;
    void DoPrint() override;
    bool Layout() override;
    void FillEMailToItems(QStringList &list) override;

    // Called after a letter's items were stamped (a real print, not a preview).
    std::function<void()> NachStempel;

    // The letter's levels, texts and sums; with write the stamps are planned
    // (and a level outside 1 to 5 reported) unless the output is the
    // designer or the preview.
    void CalcMahnung(bool write);

private:
    void BuildItems();
    void SortBriefe();
    void PrepareBrief(TOffposMa &brief);
    void OpenItem();
    void ShowStempel(const TMahnStempel &stempel);
    void WriteStempel();

    TZNObjHandle<TOffpos> FOffpos;
    TZNObjHandle<TAtrBst> FAtrBst;
    TZNObjHandle<TKunde> FKunde;
    TZNObjHandle<TKunde> FLieferadr;
    TZNObjHandle<TMahnPara> FMahnPara;
    std::vector<std::unique_ptr<TOffposMa>> FBriefe;
    TOffposMa *FBrief = nullptr;
    int FIndex = 0;
    bool FMasterDone = false;
    int FAutomSperre = 0;
    std::vector<TMahnStempel> FStempel;

    std::vector<TLLConstItem *> FRGAdr;
    TLLNumericItem *FMahnzinsen = nullptr, *FMahnzinstage = nullptr, *FMahnzinsbetrag = nullptr;
    TLLNumericItem *FSummeOffen = nullptr, *FSummeZinsen = nullptr;
    TLLConstItem *FMahntext = nullptr, *FMahntextOhneGruss = nullptr, *FMahntextGruss = nullptr;
};

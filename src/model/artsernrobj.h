#pragma once
// The serial numbers of articles (ARTSERNR, with customer, article, sales
// position and document, supplier, purchase position and document and store
// joined): one row per piece, free for sale while it has neither a sales
// position nor a customer. The position dialogs list the free serial numbers
// together with those of the position in hand:
//
//   serien->Set_FltArtikelLfdnr(artikel);
//   serien->Set_FltAtrposLfdnr(position);
//   serien->Set_FltKundenLfdnr(kunde);
//   serien->Set_FltOrAtrposKundeEmpty(true);  // free, or exactly this position and customer
//
// A master link reads only the LFDNR of its master's current row, at each
// Open; where a link and a filter name the same column, the filter's value
// is the one used. Init sorts by SERIENNR and clears the links; InitFilter
// keeps them.

#include "model/adressenobj.h"
#include "model/btobjmodell_articles.h"

class TCustomArtikel;

class TCustomArtsernr : public TBaseArtsernr {
public:
    using TBaseArtsernr::TBaseArtsernr;

    // Each 0 removes its condition.
    void Set_FltArtikelLfdnr(qint64 lfdnr);
    void Set_FltKundenLfdnr(qint64 lfdnr);
    void Set_FltLieferantenLfdnr(qint64 lfdnr);
    void Set_FltAtrposLfdnr(qint64 lfdnr);
    void Set_FltBstposLfdnr(qint64 lfdnr);
    void Set_FltArtbuchLfdnr(qint64 lfdnr);
    // Assigned to any position of the sales or purchase document.
    void Set_FltAuftragLfdnr(qint64 lfdnr);
    void Set_FltBestellungLfdnr(qint64 lfdnr);
    // Sales side: free, or assigned to exactly the filtered position and customer.
    void Set_FltOrAtrposKundeEmpty(bool value);
    // Purchase side: free, or assigned to exactly the filtered position and supplier.
    void Set_FltOrBstposLieferantEmpty(bool value);
    // Serial numbers containing the text in any letter case ("%" and "_" act
    // as wildcards); the empty text removes the condition.
    void Set_FltTeilSeriennr(const QString &teil);

    void Set_LinkArtikel(const TCustomArtikel *artikel);
    // A sales or purchase position object; only its LFDNR is read.
    void Set_LinkAtrpos(const TZNDBObject *position);
    void Set_LinkBstpos(const TZNDBObject *position);
    void Set_LinkKunde(const TCustomKunde *kunde);
    void Set_LinkLieferant(const TCustomLieferant *lieferant);

    // Release every serial number of the sales position (customer, sale date
    // and sales warranty go too) or of the purchase position, in one
    // statement; the rows the object holds are not re-read.
    void ClearAtrpos(qint64 atrposLfdnr);
    void ClearBstpos(qint64 bstposLfdnr);

    void Init() override;
    void InitFilter() override;
    // Raises EFilterCopyMismatch for a source that is no serial-number object.
    void CopyFilter(const TZNDBObject &source) override;

protected:
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    struct TFilter {
        QString TeilSeriennr;
        qint64 ArtikelLfdnr = 0, KundenLfdnr = 0, LieferantenLfdnr = 0, AtrposLfdnr = 0, BstposLfdnr = 0,
               ArtbuchLfdnr = 0, AuftragLfdnr = 0, BestellungLfdnr = 0;
        bool OrAtrposKundeEmpty = false, OrBstposLieferantEmpty = false;
    };
    void SetFilterValue(qint64 TFilter::*member, qint64 value);
    void ExecClear(const QString &sql, const QString &parameter, qint64 lfdnr);

    TFilter FFlt;
    const TCustomArtikel *FLinkArtikel = nullptr;
    const TZNDBObject *FLinkAtrpos = nullptr;
    const TZNDBObject *FLinkBstpos = nullptr;
    const TCustomKunde *FLinkKunde = nullptr;
    const TCustomLieferant *FLinkLieferant = nullptr;
};

#pragma once
// The table object of ATRPOS joined with its document, store and address:
// the positions as printing, the article's sales and purchase lists and the
// exports read them. The editor and posting write positions through the
// plain object TQAtrpos (qatrposobj.h).
//
//   TZNObjHandle<TAtrpos> positionen = TAtrpos::GetObjHandle();
//   positionen->Set_LinkAtrBst(auftrag.get());  // the master's current document
//   positionen->Set_FltPos(true);               // normal positions only
//   positionen->Open();                         // by AUFTRAGNR, then POS
//
// A link holds the master object, not its number: each Open binds the
// master's current LFDNR (0 when it holds no row), so reopening after the
// master moved shows the new row's positions. The caller keeps the master
// alive while the link is set; Init clears the links, InitFilter keeps them.
// The kind flags select kind numbers; the side flags decide the side when
// exactly one of them is set.

#include "model/atrartfilter.h"
#include "model/atrposkinds.h"
#include "model/btobjmodell_documents.h"
#include "model/datumbereich.h"

class TCustomKunArt;

class TCustomAtrpos : public TAtrposKinds<TAtrArtFilter<TBaseAtrpos>> {
public:
    using TAtrposKinds::TAtrposKinds;

    void Init() override;
    void InitFilter() override;
    // Raises EFilterSourceError (copying nothing) for a source of another class.
    void CopyFilter(const TZNDBObject &source) override;

    // Masters (not owned); none removes the link.
    void Set_LinkAtrBst(const TZNDBObject *auftrag);
    void Set_LinkArtikel(const TZNDBObject *artikel);
    void Set_LinkAdressen(const TZNDBObject *adresse);

    // Sales documents, purchase documents; both or neither: both sides.
    void Set_FltAuftrag(bool value);
    void Set_FltBestellung(bool value);
    // Normal positions: ART "Pos" or NULL.
    void Set_FltPos(bool value);
    // Bounds of the document's DATUM as given; a null date clears.
    void Set_FltDatumVon(const QDateTime &value);
    void Set_FltDatumBis(const QDateTime &value);
    // 0 clears; beyond 32 bits raises ERangeError.
    void Set_FltAuftragLfdnr(qint64 value);
    // 0 any, 1 only "J", 2 only "N".
    void Set_FltErledigt(int value);
    void Set_FltGebucht(int value);
    void Set_FltPositionAnzeigen(int value);

    // For the print of a customer's or supplier's articles: the view's kind
    // and normal-position flags; the side flags and date bounds cleared.
    void CopyKunArtFilter(const TCustomKunArt &source);

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void cbCalcFields() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    void SetLink(const TZNDBObject *&link, const TZNDBObject *master);
    bool OneSide() const { return FFltAuftrag != FFltBestellung; }

    const TZNDBObject *FLinkAtrBst = nullptr;
    const TZNDBObject *FLinkArtikel = nullptr;
    const TZNDBObject *FLinkAdressen = nullptr;
    bool FFltAuftrag = false;
    bool FFltBestellung = false;
    bool FFltPos = false;
    TDatumBereich FFltDatum;
    TZNQueryFilterIntItem *FFltAuftragLfdnr = nullptr;
    TZNQueryFilterBoolItem *FFltErledigt = nullptr;
    TZNQueryFilterBoolItem *FFltGebucht = nullptr;
    TZNQueryFilterBoolItem *FFltPositionAnzeigen = nullptr;
};

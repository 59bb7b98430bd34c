/*
 * Searches document positions together with their document, which the conditions call ATR. Setters
 * store links, flags and dates and ask for a new query; PrepareFilterListe writes the matching
 * conditions and PrepareParameter fills their parameters, so a parameter added in one needs its
 * value in the other. New rows start as normal positions, and a calculated field shows the
 * document's kind code.
 */
#include "model/atrposobj.h"

#include "model/filtersource.h"
#include "model/kunartobj.h"
#include "model/lfdnrfilter.h"
#include "model/masterlink.h"
#include "schema/btobjmodell.h"

namespace {

// The link parameters; the document number search has AUFTRAGLFDNR.
const QString kAtrposLinkAuftrag = QStringLiteral("LINKAUFTRAGLFDNR");
const QString kAtrposLinkArtikel = QStringLiteral("LINKARTIKELLFDNR");
const QString kAtrposLinkAdresse = QStringLiteral("LINKKUNDENLFDNR");

} // namespace

void TCustomAtrpos::InitOnce()
{
    TAtrposKinds::InitOnce();
    using TItem = TZNQueryFilterStringItem;
    TZNQueryFilterList &list = FilterList();
    const QString &pos = MainTable();
    list.Add(pos, QStringLiteral("ARTIKELNR"), MetaFieldSize(QStringLiteral("ATRPOS"), QStringLiteral("ARTIKELNR")),
             TItem::cwTrimUpper, TItem::vpTrimUpper);
    FFltAuftragLfdnr = list.AddInt(pos, QStringLiteral("AUFTRAGLFDNR"));
    // The size is asked of AUFTRAG because ATR is only the name the document table has in the
    // query.
    list.Add(QStringLiteral("ATR"), QStringLiteral("AUFTRAGNR"),
             MetaFieldSize(QStringLiteral("AUFTRAG"), QStringLiteral("AUFTRAGNR")), TItem::cwTrimUpper,
             TItem::vpTrimUpper);
    FFltErledigt = list.AddBool(QStringLiteral("ATR"), QStringLiteral("ERLEDIGT"));
    FFltGebucht = list.AddBool(QStringLiteral("ATR"), QStringLiteral("GEBUCHT"));
    list.AddInt(pos, QStringLiteral("JAHR"));
    FFltPositionAnzeigen = list.AddBool(pos, QStringLiteral("POSITIONANZEIGEN"));
}

void TCustomAtrpos::Init()
{
    TAtrposKinds::Init();
    // Lines of one document stay together in position order; the sort is set only when both fields
    // exist.
    if (FFldATRAUFTRAGNR && FFldPOS)
        OrderBy({FFldATRAUFTRAGNR, FFldPOS}, false, QStringLiteral("ISO8859_1"));
    CheckRefreshAge = false;
    // Init drops the links but InitFilter below does not touch them, so clearing the search fields
    // there keeps the object tied to its masters.
    FLinkAtrBst = nullptr;
    FLinkArtikel = nullptr;
    FLinkAdressen = nullptr;
}

// ---- links and filters -------------------------------------------------------------------------

void TCustomAtrpos::SetLink(const TZNDBObject *&link, const TZNDBObject *master)
{
    // Only the pointer is kept, so the master has to live as long as the link. Setting or clearing
    // it adds or removes a condition, hence the new query.
    link = master;
    MustGenQuery();
}

void TCustomAtrpos::Set_LinkAtrBst(const TZNDBObject *auftrag) { SetLink(FLinkAtrBst, auftrag); }
void TCustomAtrpos::Set_LinkArtikel(const TZNDBObject *artikel) { SetLink(FLinkArtikel, artikel); }
void TCustomAtrpos::Set_LinkAdressen(const TZNDBObject *adresse) { SetLink(FLinkAdressen, adresse); }

void TCustomAtrpos::Set_FltAuftrag(bool value)
{
    FFltAuftrag = value;
    MustGenQuery();
}

void TCustomAtrpos::Set_FltBestellung(bool value)
{
    FFltBestellung = value;
    MustGenQuery();
}

void TCustomAtrpos::Set_FltPos(bool value)
{
    FFltPos = value;
    MustGenQuery();
}

void TCustomAtrpos::Set_FltDatumVon(const QDateTime &value)
{
    FFltDatum.Von = value;
    MustGenQuery();
}

void TCustomAtrpos::Set_FltDatumBis(const QDateTime &value)
{
    FFltDatum.Bis = value;
    MustGenQuery();
}

void TCustomAtrpos::Set_FltAuftragLfdnr(qint64 value) { FFltAuftragLfdnr->Set_Value(CheckedLfdnrFilter(value)); }
void TCustomAtrpos::Set_FltErledigt(int value) { FFltErledigt->Set_Value(quint8(value)); }
void TCustomAtrpos::Set_FltGebucht(int value) { FFltGebucht->Set_Value(quint8(value)); }
void TCustomAtrpos::Set_FltPositionAnzeigen(int value) { FFltPositionAnzeigen->Set_Value(quint8(value)); }

void TCustomAtrpos::InitFilter()
{
    TAtrposKinds::InitFilter();
    FFltAuftrag = false;
    FFltBestellung = false;
    FFltPos = false;
    FFltDatum = TDatumBereich();
}

void TCustomAtrpos::CopyFilter(const TZNDBObject &source)
{
    // The source is checked before anything is copied, so one of the wrong class leaves this
    // filter unchanged. The links are not copied here.
    const TCustomAtrpos &other = FilterSourceAs<TCustomAtrpos>(source, *this);
    TAtrposKinds::CopyFilter(source);
    Set_FltArten(other.FltArten());
    FFltAuftrag = other.FFltAuftrag;
    FFltBestellung = other.FFltBestellung;
    FFltPos = other.FFltPos;
    FFltDatum = other.FFltDatum;
}

void TCustomAtrpos::CopyKunArtFilter(const TCustomKunArt &source)
{
    Set_FltArten(source.FltArten());
    FFltPos = source.Get_FltPos();
    // Side and dates are cleared because an earlier search would otherwise go on narrowing the
    // result; list items such as year and document number are not touched.
    FFltAuftrag = false;
    FFltBestellung = false;
    FFltDatum = TDatumBereich();
}

void TCustomAtrpos::PrepareFilterListe()
{
    TAtrposKinds::PrepareFilterListe();
    TZNQuerySlave &slave = QuerySlave();
    const QString &pos = MainTable();
    if (FLinkArtikel)
        slave.AddAndTabFilter(pos, QStringLiteral("ARTIKELLFDNR"), QStringLiteral("=:") + kAtrposLinkArtikel);
    if (FLinkAdressen)
        slave.AddAndTabFilter(QStringLiteral("ATR"), QStringLiteral("KUNDENLFDNR"), QStringLiteral("=:") + kAtrposLinkAdresse);
    if (OneSide())
        slave.AddFilter(QStringLiteral("ATR"), QStringLiteral("ART"));
    if (FLinkAtrBst)
        slave.AddAndTabFilter(pos, QStringLiteral("AUFTRAGLFDNR"), QStringLiteral("=:") + kAtrposLinkAuftrag);
    FFltDatum.AddConditions(slave, QStringLiteral("ATR"), QStringLiteral("DATUM"));
    // Both sides share the kind numbers: RG alone gives "(ATR.AUFTRAGART=4)", which also matches
    // the purchase kind ST unless the side is limited above.
    slave.AddAndFilter(FltArten().Condition(QStringLiteral("ATR.AUFTRAGART")));
    if (FFltPos)
        slave.AddAndFilter(AtrposNormalCondition(pos));
}

void TCustomAtrpos::PrepareParameter(TParams &params)
{
    TAtrposKinds::PrepareParameter(params);
    SetMasterParam(params, kAtrposLinkAuftrag, FLinkAtrBst);
    SetMasterParam(params, kAtrposLinkArtikel, FLinkArtikel);
    SetMasterParam(params, kAtrposLinkAdresse, FLinkAdressen);
    // The test must match the one in PrepareFilterListe, since the condition that uses the
    // parameter ART is added only then. FFltAuftrag alone picks the value: "A" when set, otherwise
    // "B".
    if (OneSide())
        params.ParamByName(QStringLiteral("ART")).SetAsString(FFltAuftrag ? QStringLiteral("A") : QStringLiteral("B"));
    FFltDatum.SetParameters(params);
}

// ---- rows -----------------------------------------------------------------------------------------

void TCustomAtrpos::cbOnNewRecord()
{
    TAtrposKinds::cbOnNewRecord();
    // Set after the base class has run, so that these defaults win over values it may have given.
    SetNewPositionDefaults();
}

void TCustomAtrpos::cbCalcFields()
{
    TAtrposKinds::cbCalcFields();
    // A side other than "A" and "B" has no code, so the field is left alone; a number unknown to
    // the side writes "-".
    if (const std::optional<QString> code = AtrKurzzeichen(Get_ATRART(), Get_ATRAUFTRAGART()))
        Set_clcAUFTRAGART(*code);
}

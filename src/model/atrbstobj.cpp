/*
 * Carries what sales and purchase documents in the table AUFTRAG have in common: searching,
 * defaults for a new row, checks before saving and the copy of a template. Search values live
 * partly in filter items registered by InitOnce and partly in plain members, which
 * PrepareFilterListe turns into conditions and PrepareParameter binds. TCustomAuftrag and
 * TCustomBestellung add the ART they filter by and the leaf type they hand to CopyTemplate. That
 * ART also decides the side of new rows and the range of the single-row stepping.
 */
#include "model/atrbstobj.h"

#include "base/verove.h"
#include "base/zndb.h"
#include "db/sqlsingleds.h"
#include "model/btobj.h"
#include "model/datumsteile.h"
#include "model/filtersource.h"
#include "model/lfdnrfilter.h"
#include "schema/btobjmodell.h"
#include "schema/schemamodels.h"

#include <QDate>

namespace {

const QString kAtrBstTable = QStringLiteral("AUFTRAG");
// The parameter of the template condition; the number search of the list
// windows has the parameter AUFTRAGNR.
const QString kAtrBstVorlageParam = QStringLiteral("VORLAGEAUFTRAGNR");

// The full-text parameters of the positions, apart from the document's own.
TZNVolltextsuche AtrBstPositionParams(TZNVolltextsuche search)
{
    // Both searches end up in one select, where a shared name would bind the document's words and
    // the positions' words to one value. A name VOLLTEXT1 becomes VOLLTEXTPOS1, in the condition
    // and in the parameter list alike; the two must stay in step.
    search.Condition.replace(QStringLiteral(":VOLLTEXT"), QStringLiteral(":VOLLTEXTPOS"));
    for (auto &[name, value] : search.Params)
        name.replace(QStringLiteral("VOLLTEXT"), QStringLiteral("VOLLTEXTPOS"));
    return search;
}

// A null pointer stands for a column without a field object and is skipped; the other fields
// become NULL.
void AtrBstClearFields(std::initializer_list<TField *> fields)
{
    for (TField *field : fields)
        if (field)
            field->Clear();
}

} // namespace

// ---- search fields ------------------------------------------------------------------------------

int TCustomAtrBst::TextFieldSize(const QString &table, const QString &column) const
{
    return MetaFieldSize(table, column);
}

void TCustomAtrBst::InitOnce()
{
    TAtrArtFilter::InitOnce();
    using TItem = TZNQueryFilterStringItem;
    TZNQueryFilterList &list = FilterList();
    const QString &atr = MainTable();
    FFltArt = list.AddSimple(atr, QStringLiteral("ART"), TextFieldSize(kAtrBstTable, QStringLiteral("ART")));
    // Document numbers are right-aligned with blanks, so both sides of the comparison are trimmed
    // as well as upper-cased: a typed 200 finds the padded 200.
    FFltAuftragnr = list.Add(atr, QStringLiteral("AUFTRAGNR"), TextFieldSize(kAtrBstTable, QStringLiteral("AUFTRAGNR")),
                             TItem::cwTrimUpper, TItem::vpTrimUpper);
    FFltErledigt = list.AddBool(atr, QStringLiteral("ERLEDIGT"));
    FFltFreifeld1 = list.Add(atr, QStringLiteral("FREIFELD1"), TextFieldSize(kAtrBstTable, QStringLiteral("FREIFELD1")),
                             TItem::cwUpper, TItem::vpUpper);
    FFltGebucht = list.AddBool(atr, QStringLiteral("GEBUCHT"));
    FFltJahr = list.AddInt(atr, QStringLiteral("JAHR"));
    FFltKundenLfdnr = list.AddInt(atr, QStringLiteral("KUNDENLFDNR"));
    FFltKundennr = list.Add(atr, QStringLiteral("KUNDENNR"), TextFieldSize(kAtrBstTable, QStringLiteral("KUNDENNR")),
                            TItem::cwTrimUpper, TItem::vpTrimUpper);
    FFltName = list.Add(atr, QStringLiteral("NAME"), TextFieldSize(kAtrBstTable, QStringLiteral("NAME")), TItem::cwUpper,
                        TItem::vpUpper);
    FFltName2 = list.Add(atr, QStringLiteral("NAME2"), TextFieldSize(kAtrBstTable, QStringLiteral("NAME2")),
                         TItem::cwUpper, TItem::vpUpper);
    FFltProvisionBezahlt = list.AddBool(atr, QStringLiteral("PROVISIONBEZAHLT"));
    FFltReserviert = list.AddBool(atr, QStringLiteral("RESERVIERT"));
    // SUCHBEGRIFF belongs to the joined address KADR, not to the document, so its size is looked
    // up in ADRESSEN.
    FFltSuchbegriff = list.Add(QStringLiteral("KADR"), QStringLiteral("SUCHBEGRIFF"),
                               TextFieldSize(QStringLiteral("ADRESSEN"), QStringLiteral("SUCHBEGRIFF")),
                               TItem::cwUpper, TItem::vpUpper);
    FFltVertreterLfdnr = list.AddInt(atr, QStringLiteral("VERTRETERLFDNR"));
    list.AddLEDate(atr, QStringLiteral("VORLAGEAM"));
    list.AddSimple(atr, QStringLiteral("VORLAGEFUER"), TextFieldSize(kAtrBstTable, QStringLiteral("VORLAGEFUER")));
    FFltZahlweise = list.Add(atr, QStringLiteral("ZAHLWEISE"), TextFieldSize(kAtrBstTable, QStringLiteral("ZAHLWEISE")),
                             TItem::cwUpper, TItem::vpUpper);
}

void TCustomAtrBst::Set_FltArt(const QString &art) { FFltArt->Set_Value(art); }
QString TCustomAtrBst::Get_FltArt() const { return FFltArt->Value(); }
void TCustomAtrBst::Set_FltAuftragnr(const QString &value) { FFltAuftragnr->Set_Value(value); }
void TCustomAtrBst::Set_FltKundennr(const QString &value) { FFltKundennr->Set_Value(value); }
void TCustomAtrBst::Set_FltName(const QString &value) { FFltName->Set_Value(value); }
void TCustomAtrBst::Set_FltName2(const QString &value) { FFltName2->Set_Value(value); }
void TCustomAtrBst::Set_FltFreifeld1(const QString &value) { FFltFreifeld1->Set_Value(value); }
void TCustomAtrBst::Set_FltSuchbegriff(const QString &value) { FFltSuchbegriff->Set_Value(value); }
void TCustomAtrBst::Set_FltZahlweise(const QString &value) { FFltZahlweise->Set_Value(value); }
void TCustomAtrBst::Set_FltErledigt(int value) { FFltErledigt->Set_Value(quint8(value)); }
void TCustomAtrBst::Set_FltGebucht(int value) { FFltGebucht->Set_Value(quint8(value)); }
void TCustomAtrBst::Set_FltReserviert(int value) { FFltReserviert->Set_Value(quint8(value)); }
void TCustomAtrBst::Set_FltProvisionBezahlt(int value) { FFltProvisionBezahlt->Set_Value(quint8(value)); }
void TCustomAtrBst::Set_FltJahr(int value) { FFltJahr->Set_Value(value); }
void TCustomAtrBst::Set_FltKundenLfdnr(qint64 value) { FFltKundenLfdnr->Set_Value(CheckedLfdnrFilter(value)); }
void TCustomAtrBst::Set_FltVertreterLfdnr(qint64 value) { FFltVertreterLfdnr->Set_Value(CheckedLfdnrFilter(value)); }

// The date range, like the other plain members set below, changes the text of the select without
// passing through a filter item. These setters therefore have to call MustGenQuery themselves, or
// the next Open would go on with the old select.
void TCustomAtrBst::Set_FltDatumVon(const QDateTime &value)
{
    FFltDatum.Von = value;
    MustGenQuery();
}

void TCustomAtrBst::Set_FltDatumBis(const QDateTime &value)
{
    FFltDatum.Bis = value;
    MustGenQuery();
}

void TCustomAtrBst::Set_FltHasVertreter(bool value)
{
    FFltHasVertreter = value;
    MustGenQuery();
}

void TCustomAtrBst::Set_FltNumberZero(bool value)
{
    FFltNumberZero = value;
    MustGenQuery();
}

void TCustomAtrBst::Set_FltVolltextPositionen(const QString &words)
{
    FFltVolltextPositionen = words;
    MustGenQuery();
}

void TCustomAtrBst::InitFilter()
{
    TAtrArtFilter::InitFilter();
    // A plain member added to the search has to be reset here and copied in CopyFilter as well.
    FFltDatum = TDatumBereich();
    FFltHasVertreter = false;
    FFltNumberZero = false;
    FFltVolltextPositionen.clear();
}

void TCustomAtrBst::CopyFilter(const TZNDBObject &source)
{
    // Resolved first, so that a source of another class is refused before any filter of this
    // object has changed.
    const TCustomAtrBst &other = FilterSourceAs<TCustomAtrBst>(source, *this);
    TAtrArtFilter::CopyFilter(source);
    // This setter also marks the select for generation, which the plain assignments below do not
    // do.
    Set_FltArten(other.FltArten());
    FFltDatum = other.FFltDatum;
    FFltHasVertreter = other.FFltHasVertreter;
    FFltNumberZero = other.FFltNumberZero;
    FFltVolltextPositionen = other.FFltVolltextPositionen;
}

void TCustomAtrBst::PrepareFilterListe()
{
    TAtrArtFilter::PrepareFilterListe();
    TZNQuerySlave &slave = QuerySlave();
    FFltDatum.AddConditions(slave, MainTable(), QStringLiteral("DATUM"));
    if (FFltHasVertreter)
        slave.AddAndFilter(QStringLiteral("not ") + MainTable() + QStringLiteral(".VERTRETERLFDNR is NULL"));
    // The template is the document numbered 0. PrepareParameter binds the number under the same
    // flag, so condition and parameter appear together.
    if (FFltNumberZero)
        slave.AddAndTabFilter(MainTable(), QStringLiteral("AUFTRAGNR"), QStringLiteral("=:") + kAtrBstVorlageParam);
    // Every kind of a side is no restriction at all.
    const TAtrArtFlags &arten = FltArten();
    // The flags narrow AUFTRAGART only; the side comes from the ART filter. With just AN and RG
    // set, a condition for these two is added; with no flag set, or all of one side, none is.
    if (arten.Any() && !arten.AllSales() && !arten.AllPurchase())
        slave.AddAndFilter(arten.Condition(MainTable() + QStringLiteral(".AUFTRAGART")));
}

void TCustomAtrBst::PrepareParameter(TParams &params)
{
    TAtrArtFilter::PrepareParameter(params);
    FFltDatum.SetParameters(params);
    // The column holds right-aligned text, so the 0 is padded to the full width: with a size of
    // 10, nine blanks and the digit.
    if (FFltNumberZero)
        params.ParamByName(kAtrBstVorlageParam).SetAsString(ToRight(QStringLiteral("0"), FFldAUFTRAGNR->Size()));
}

// A document is found when its own columns match or when at least one of its positions does. An
// empty position search leaves the document's own search as it is, and an empty own search leaves
// the exists condition standing alone.
TZNVolltextsuche TCustomAtrBst::GenVolltextsuche()
{
    TZNVolltextsuche search = TAtrArtFilter::GenVolltextsuche();
    if (FFltVolltextPositionen.isEmpty())
        return search;
    // Every searchable column of ATRPOS, not only those the position lists show.
    const TZNVolltextsuche positionen =
        AtrBstPositionParams(SchemaModel(QStringLiteral("znqAtrpos"))
                             .GenVolltextsuche(FFltVolltextPositionen, false, QuerySlave().LikePrefix(),
                                               QuerySlave().LikeSuffix(), 0));
    if (positionen.IsEmpty())
        return search;
    const QString exists = QStringLiteral("exists (select LFDNR from ATRPOS where ATRPOS.AUFTRAGLFDNR=") + MainTable()
                           + QStringLiteral(".LFDNR and (") + positionen.Condition + QStringLiteral("))");
    search.Condition = search.IsEmpty() ? exists : search.Condition + QStringLiteral(" or ") + exists;
    search.Params += positionen.Params;
    return search;
}

void TCustomAtrBst::EnableSingleDS()
{
    TAtrArtFilter::EnableSingleDS();
    SingleDS()->SetIDFeld(QStringLiteral("AUFTRAGNR"));
    // Right-aligned numbers step in the order of the list, which sorts them
    // blank by blank (the column's own collation skips blanks: 200 before 30).
    SingleDS()->SetIDCollate(QStringLiteral("ISO8859_1"));
    // Sales and purchase documents share the table, so stepping is held to the ART being filtered.
    // The value is read at this call; with no ART filter, stepping runs over both sides.
    const QString art = Get_FltArt();
    SingleDS()->SetFilter(art.isEmpty() ? QString() : QStringLiteral("ART=") + dbstr(art));
}

// ---- order, new documents, posting -------------------------------------------------------------

void TCustomAtrBst::Init()
{
    TAtrArtFilter::Init();
    if (FFldAUFTRAGNR)
        OrderBy({FFldAUFTRAGNR}, false, QStringLiteral("ISO8859_1"));
    MarkByUser = true;
}

void TCustomAtrBst::cbOnNewRecord()
{
    TAtrArtFilter::cbOnNewRecord();
    // A new row takes its side from the search field: A in a sales object, B in a purchase object.
    // Without an ART filter it stays empty, and DoBeforePost refuses the row until a side is set.
    Set_ART(Get_FltArt());
    Set_AUFTRAGART(1);
    Set_DATUM(QDateTime(QDate::currentDate(), QTime(0, 0)));
    // Has to follow Set_DATUM, as the parts are taken from DATUM.
    SetDerivedDateFields();
    Set_ERLEDIGT(false);
    Set_GEBUCHT(false);
    // Amounts start as the number 0, never NULL: the totals add them up.
    const TBcd zero;
    for (void (TBaseAtrBst::*setter)(const TBcd &) :
         {&TBaseAtrBst::Set_BCD_STEUER1, &TBaseAtrBst::Set_BCD_STEUER2, &TBaseAtrBst::Set_BCD_ERTRAG,
          &TBaseAtrBst::Set_BCD_ENDBETRAG, &TBaseAtrBst::Set_BCD_ENDBETRAG0NETTO, &TBaseAtrBst::Set_BCD_ENDBETRAG1NETTO,
          &TBaseAtrBst::Set_BCD_ENDBETRAG2NETTO, &TBaseAtrBst::Set_BCD_ENDBETRAG3NETTO,
          &TBaseAtrBst::Set_BCD_ENDBETRAGSKONTIERBAR, &TBaseAtrBst::Set_BCD_ENDBETRAG1NETTOSKONTIERBAR,
          &TBaseAtrBst::Set_BCD_ENDBETRAG2NETTOSKONTIERBAR})
        (this->*setter)(zero);
    Set_STEUERINKL(QStringLiteral("N"));
    Set_PREISGRUPPE(QStringLiteral("1"));
    for (void (TBaseAtrBst::*setter)(bool) :
         {&TBaseAtrBst::Set_ATRTYP1, &TBaseAtrBst::Set_ATRTYP2, &TBaseAtrBst::Set_ATRTYP3, &TBaseAtrBst::Set_ATRTYP4,
          &TBaseAtrBst::Set_ATRTYP5, &TBaseAtrBst::Set_ATRTYP6, &TBaseAtrBst::Set_SAMMELRECHNUNG,
          &TBaseAtrBst::Set_OPANGELEGT, &TBaseAtrBst::Set_ALSBEZAHLTGEBUCHT, &TBaseAtrBst::Set_PROVISIONFEST,
          &TBaseAtrBst::Set_PROVISIONBEZAHLT})
        (this->*setter)(false);
    Set_PROVISIONSBASIS(QStringLiteral("U"));
}

void TCustomAtrBst::DoBeforePost()
{
    TAtrArtFilter::DoBeforePost();
    if (Get_ART().trimmed().isEmpty())
        throw EAtrBstError(QStringLiteral("Der Beleg kann nicht gespeichert werden: es fehlt seine Art "
                                          "(\"A\" für einen Auftrag, \"B\" für eine Bestellung)."));
    // Derived again at each post, so a date changed since the row was created, or set by
    // CopyTemplate, leaves no old year or quarter behind.
    SetDerivedDateFields();
}

// Year, month, ISO week and quarter of DATUM; an empty date counts as day 0
// of the old day numbers, 30.12.1899.
void TCustomAtrBst::SetDerivedDateFields()
{
    SetDatumsteile(*this, Get_DATUM());
}

void TCustomAtrBst::Post()
{
    try {
        TAtrArtFilter::Post();
    } catch (const EDatabaseError &e) {
        // Only a clash on the unique key AUFTRAG_UK is translated; other errors, clashes on other
        // keys included, go on unchanged. The constraint name is compared without regard to letter
        // case.
        if (!IsUniqueException(e) || e.ConstraintName().compare(QStringLiteral("AUFTRAG_UK"), Qt::CaseInsensitive) != 0)
            throw;
        const QString side = Get_ART() == QStringLiteral("B") ? QStringLiteral("Bestellungen")
                                                               : QStringLiteral("Aufträgen");
        throw EAuftragNrVergeben(QStringLiteral("Die Belegnummer %1 ist bei den %2 bereits vergeben. Bitte wählen "
                                                "Sie eine andere Nummer.\r\n%3")
                                     .arg(Get_AUFTRAGNR().trimmed(), side, e.Message()),
                                 e.IscCode(), e.SqlCode(), e.GdsCodes(), e.ConstraintName());
    }
}

void TCustomAtrBst::cbCalcFields()
{
    TAtrArtFilter::cbCalcFields();
    if (const std::optional<QString> code = AtrKurzzeichen(Get_ART(), Get_AUFTRAGART()))
        Set_clcART(*code);
}

// ---- kinds, discounts, address ---------------------------------------------------------------

bool TCustomAtrBst::isAuftrag() const
{
    return Get_ART() == QStringLiteral("A");
}

bool TCustomAtrBst::isBestellung() const
{
    return Get_ART() == QStringLiteral("B");
}

// Groups 1 to 10 map to columns by number: "3" with or without blanks around it reads
// KADRRABATTGR3. The discount is 0 for an empty group, text that is no number, 0 or 11, and also
// for a missing column or NULL.
TBcd TCustomAtrBst::BCD_GetKunRabattfromRabattgr(const QString &rabattgruppe) const
{
    bool ok = false;
    const int gruppe = rabattgruppe.trimmed().toInt(&ok);
    if (!ok || gruppe < 1 || gruppe > 10)
        return TBcd();
    const TField *field = FindField(QStringLiteral("KADRRABATTGR%1").arg(gruppe));
    return field && !field->IsNull() ? field->AsBcd() : TBcd();
}

// Cuts the tie to the customer with key 0 and empties the address texts held in the document.
// Amounts, price group and dates keep their values, and nothing is posted here.
void TCustomAtrBst::RemoveKunde()
{
    Set_KUNDENLFDNR(0);
    for (void (TBaseAtrBst::*setter)(const QString &) :
         {&TBaseAtrBst::Set_KUNDENNR, &TBaseAtrBst::Set_ANREDE, &TBaseAtrBst::Set_TITEL, &TBaseAtrBst::Set_VORNAME,
          &TBaseAtrBst::Set_NAME, &TBaseAtrBst::Set_NAME2, &TBaseAtrBst::Set_NAME3, &TBaseAtrBst::Set_LAND,
          &TBaseAtrBst::Set_PLZ, &TBaseAtrBst::Set_ORT, &TBaseAtrBst::Set_STRASSE})
        (this->*setter)(QString());
}

// ---- the template -------------------------------------------------------------------------------

qint64 TCustomAtrBst::CopyNumberZero()
{
    return 0;
}

// Fills the current row from the document numbered 0 and returns that document's LFDNR, or returns
// 0 with the row untouched when there is no template. Only the number is filtered here; the side
// comes from the ART that the leaf's class sets in InitFilter. Nothing is posted.
template <class TLeaf>
qint64 TCustomAtrBst::CopyTemplate()
{
    TZNObjHandle<TLeaf> vorlage = TLeaf::GetObjHandle();
    vorlage->Set_FltNumberZero(true);
    vorlage->Open();
    if (!vorlage->ExistsDS())
        return 0;
    const qint64 vorlageLfdnr = vorlage->Get_LFDNR();
    // What makes the new document itself stays.
    const int lfdnr = Get_LFDNR();
    const QString art = Get_ART();
    const QString auftragnr = Get_AUFTRAGNR();
    const int auftragart = Get_AUFTRAGART();
    const QDateTime angelegtAm = Get_ANGELEGTAM();
    const QString angelegtVon = Get_ANGELEGTVON();
    // Assign overwrites the identifying columns too, the template's number 0 among them, so they
    // are saved before it and put back after it.
    Assign(*vorlage);
    Set_LFDNR(lfdnr);
    Set_ART(art);
    Set_AUFTRAGNR(auftragnr);
    Set_AUFTRAGART(auftragart);
    Set_ANGELEGTAM(angelegtAm);
    Set_ANGELEGTVON(angelegtVon);
    // The new document is dated today, whatever the template says; the derived date columns follow
    // in DoBeforePost.
    Set_DATUM(QDateTime(QDate::currentDate(), QTime(0, 0)));
    ResetChainAfterCopy();
    return vorlageLfdnr;
}

// A template is a document like any other: it may have been posted,
// printed, handed over or continued. None of that belongs to the new one.
void TCustomAtrBst::ClearGedruckt()
{
    for (void (TBaseAtrBst::*setter)(bool) :
         {&TBaseAtrBst::Set_ATRTYP1, &TBaseAtrBst::Set_ATRTYP2, &TBaseAtrBst::Set_ATRTYP3, &TBaseAtrBst::Set_ATRTYP4,
          &TBaseAtrBst::Set_ATRTYP5, &TBaseAtrBst::Set_ATRTYP6})
        (this->*setter)(false);
}

void TCustomAtrBst::ResetChainAfterCopy()
{
    // These flags become false rather than NULL, as in cbOnNewRecord; the dates, names and
    // references to other documents further down become NULL.
    for (void (TBaseAtrBst::*setter)(bool) : {&TBaseAtrBst::Set_GEBUCHT, &TBaseAtrBst::Set_OPANGELEGT,
                                               &TBaseAtrBst::Set_ALSBEZAHLTGEBUCHT, &TBaseAtrBst::Set_PROVISIONBEZAHLT})
        (this->*setter)(false);
    ClearGedruckt();
    AtrBstClearFields({FFldSTORNIERTAM, FFldFIBUUEBERGAM, FFldFIBUUEBERGVON, FFldBNKUEBERGAM, FFldBNKUEBERGVON,
                 FFldFORTGEFUEHRTLFDNR, FFldFATRLFDNR, FFldFATRAUFTRAGNR, FFldFATRART, FFldAUFTRAGNRAN,
                 FFldAUFTRAGNRAB, FFldAUFTRAGNRLS, FFldAUFTRAGNRRG, FFldAUFTRAGNRGS});
}

void TCustomAuftrag::InitFilter()
{
    // The base call comes first because it resets the search fields; an ART set before it would be
    // lost.
    TCustomAtrBst::InitFilter();
    Set_FltArt(QStringLiteral("A"));
}

qint64 TCustomAuftrag::CopyNumberZero()
{
    return CopyTemplate<TAuftrag>();
}

// Puts the purchase side B back after each reset; new rows, stepping and the template search in
// CopyTemplate rely on it.
void TCustomBestellung::InitFilter()
{
    TCustomAtrBst::InitFilter();
    Set_FltArt(QStringLiteral("B"));
}

qint64 TCustomBestellung::CopyNumberZero()
{
    return CopyTemplate<TBestellung>();
}

/*
 * Holds the rules that article rows share whichever base class supplies their columns: search
 * conditions, defaults, price arithmetic, numbering, copying from a template, and writing. The
 * change methods alter only the row in memory and, where a part list depends on the value, set
 * HauptartikelAktualisieren. Post writes the row in a transaction, and DoAfterDBWrite then
 * recalculates the main articles whose part lists contain it; posting those repeats the step one
 * level up. Before a purchase price is changed, VKNeuberechnen must be set, since
 * EKPreisChangeValue refuses to run with 0.
 */
#include "model/artikelregeln.h"

#include "base/assertion.h"
#include "base/verove.h"
#include "base/znbcd.h"
#include "db/prgdata.h"
#include "db/sqlgenerator.h"
#include "db/sqlsingleds.h"
#include "db/vavoraror.h"
#include "model/articleerrors.h"
#include "model/artnrgenerator.h"
#include "model/btobj_articles.h"
#include "model/btobj_documents.h"
#include "model/lfdnrfilter.h"
#include "model/modelcontext.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "model/preisgruppe.h"
#include "schema/btobjmodell.h"

#include <QScopeGuard>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

namespace {

const QString kRegelnArtikel = QStringLiteral("ARTIKEL");

// The sizes are read from ARTIKEL for both base classes, whatever their main table is.
int RegelnColumnSize(const char *column)
{
    return MetaFieldSize(kRegelnArtikel, QLatin1String(column));
}

// Turns a percentage into a factor: 19 gives 1.19, and -10 gives 0.9.
TBcd RegelnFaktor(const TBcd &prozent)
{
    return TBcd(1) + prozent / TBcd(100);
}

// The main articles whose update is under way on this thread, from the
// article whose write started the climb upwards. A part list that leads back
// to one of them is a cycle: the climb stops there.
std::vector<qint64> &RegelnAufstieg()
{
    // Being local to the function, the path is built on a thread's first use. Each push needs its
    // pop, or later climbs on the thread would take a finished article for a cycle.
    thread_local std::vector<qint64> path;
    return path;
}

// PrepareFilterListe and PrepareParameter both take the names from here, so the placeholders in
// the SQL and the bound values cannot drift apart.
QString RegelnLfdnrParam(size_t index)
{
    return QStringLiteral("FLTLFDNRLISTE%1").arg(index);
}

bool RegelnImAufstieg(qint64 artikel)
{
    const std::vector<qint64> &path = RegelnAufstieg();
    return std::find(path.begin(), path.end(), artikel) != path.end();
}

} // namespace

// ---- life cycle and search items -------------------------------------------------------------

template <class TBase>
void TArtikelRegeln<TBase>::InitOnce()
{
    TBase::InitOnce();
    TZNQueryFilterList &items = this->FilterList();
    const QString table = this->MainTable();
    // Searches the stored search form, which is already trimmed and in capitals. Hence only the
    // typed value is converted and the column is compared as it is, unlike the items below.
    FFltArtikelnr = items.Add(table, QStringLiteral("SUCHARTIKELNR"), RegelnColumnSize("SUCHARTIKELNR"),
                              TZNQueryFilterStringItem::cwNone, TZNQueryFilterStringItem::vpTrimUpper,
                              QStringLiteral("ARTIKELNR"));
    FFltBestandFuehren = items.AddBool(table, QStringLiteral("BESTANDFUEHREN"));
    FFltBezeichnung = items.Add(table, QStringLiteral("BEZEICHNUNG"), RegelnColumnSize("BEZEICHNUNG"),
                                TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
    FFltEAN = items.Add(table, QStringLiteral("EAN"), RegelnColumnSize("EAN"), TZNQueryFilterStringItem::cwUpper,
                        TZNQueryFilterStringItem::vpUpper);
    FFltFreifeld1 = items.Add(table, QStringLiteral("FREIFELD1"), RegelnColumnSize("FREIFELD1"),
                              TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
}

template <class TBase>
void TArtikelRegeln<TBase>::Init()
{
    TBase::Init();
    HauptartikelAktualisieren = false;
    // 0 means not decided: the caller has to choose before changing a purchase price, and Init
    // takes back an earlier choice.
    VKNeuberechnen = 0;
    Artnrgenerator = ArtnrGenerator();
    this->OrderBy({this->FFldARTIKELNR}, false, QStringLiteral("ISO8859_1"));
}

template <class TBase>
void TArtikelRegeln<TBase>::EnableSingleDS()
{
    TBase::EnableSingleDS();
    this->SingleDS()->SetIDFeld(QStringLiteral("ARTIKELNR"));
}

template <class TBase>
void TArtikelRegeln<TBase>::Set_FltArtikelnr(const QString &value)
{
    FFltArtikelnr->Set_Value(value);
}

template <class TBase>
void TArtikelRegeln<TBase>::Set_FltBezeichnung(const QString &value)
{
    FFltBezeichnung->Set_Value(value);
}

template <class TBase>
void TArtikelRegeln<TBase>::Set_FltEAN(const QString &value)
{
    FFltEAN->Set_Value(value);
}

template <class TBase>
void TArtikelRegeln<TBase>::Set_FltBestandFuehren(int value)
{
    FFltBestandFuehren->Set_Value(quint8(value));
}

template <class TBase>
void TArtikelRegeln<TBase>::Set_FltFreifeld1(const QString &value)
{
    FFltFreifeld1->Set_Value(value);
}

// An empty list lifts the restriction and does not mean "no rows": a caller whose selection is
// empty must handle that before opening.
template <class TBase>
void TArtikelRegeln<TBase>::Set_FltLfdnrListe(const std::vector<qint64> &lfdnrs)
{
    FFltLfdnrListe = lfdnrs;
    // The number of placeholders depends on the length of the list, so new values alone are not
    // enough and the SQL has to be built again.
    this->MustGenQuery();
}

template <class TBase>
void TArtikelRegeln<TBase>::InitFilter()
{
    TBase::InitFilter();
    // The list is not part of the filter list's items and has to be emptied separately.
    FFltLfdnrListe.clear();
}

template <class TBase>
void TArtikelRegeln<TBase>::PrepareFilterListe()
{
    TBase::PrepareFilterListe();
    if (FFltLfdnrListe.empty())
        return;
    QStringList params;
    // Two entries give "LFDNR in (:FLTLFDNRLISTE0,:FLTLFDNRLISTE1)"; the numbers themselves are
    // bound in PrepareParameter.
    for (size_t i = 0; i < FFltLfdnrListe.size(); ++i)
        params << u':' + RegelnLfdnrParam(i);
    this->QuerySlave().AddAndFilter(this->MainTable() + QStringLiteral(".LFDNR in (") + params.join(u',') + u')');
}

template <class TBase>
void TArtikelRegeln<TBase>::PrepareParameter(TParams &params)
{
    TBase::PrepareParameter(params);
    for (size_t i = 0; i < FFltLfdnrListe.size(); ++i)
        params.ParamByName(RegelnLfdnrParam(i)).SetAsInteger(int(CheckedLfdnrFilter(FFltLfdnrListe[i])));
}

// ---- new row and calculated fields -----------------------------------------------------------

template <class TBase>
void TArtikelRegeln<TBase>::cbOnNewRecord()
{
    TBase::cbOnNewRecord();
    // The leading blank belongs to the stored key. A key must be there from the start, because
    // BruttoVon treats an article without one as untaxed and returns the net price as gross.
    this->Set_STEUERSATZ(QStringLiteral(" 1"));
    this->Set_KTOVERWENDEN(QStringLiteral("U"));
    this->Set_BESTANDFUEHREN(false);
    this->Set_UMSATZFUEHREN(true);
    this->Set_PROVISIONMOEGLICH(true);
    this->Set_PASSIVERARTIKEL(false);
    this->Set_SHOPARTIKEL(false);
    this->Set_SKONTIERBAR(true);
    this->Set_SERIENNRAKTIV(false);
    this->Set_BCD_BESTAND(TBcd());
    this->Set_BCD_RESERVIERT(TBcd());
    this->Set_BCD_BESTELLT(TBcd());
    this->Set_BILDANZEIGE(100);
    // Columns of later program versions: an older database may lack them.
    if (this->FFldSHOPREMOVE)
        this->Set_SHOPREMOVE(false);
    if (this->FFldSHOPREMOVED)
        this->Set_SHOPREMOVED(false);
    if (this->FFldSHOPLIEFERSTATUS)
        this->Set_SHOPLIEFERSTATUS(1);
    if (this->FFldART)
        this->Set_ART(QStringLiteral("M"));
}

template <class TBase>
void TArtikelRegeln<TBase>::cbCalcFields()
{
    TBase::cbCalcFields();
    CalcPlus();
    // What is on order counts as available: 10 in stock, 4 reserved and 6 ordered give 12.
    this->Set_BCD_clcVERFUEGBAR(this->Get_BCD_BESTAND() - this->Get_BCD_RESERVIERT() + this->Get_BCD_BESTELLT());
}

// Every number outside 2 to 8 leads to the field of group 1, as in VK and SetVK, so the three must
// keep the same mapping.
template <class TBase>
TField *TArtikelRegeln<TBase>::PlusField(int gruppe) const
{
    switch (gruppe) {
    case 2: return this->FFldclcPLUS2;
    case 3: return this->FFldclcPLUS3;
    case 4: return this->FFldclcPLUS4;
    case 5: return this->FFldclcPLUS5;
    case 6: return this->FFldclcPLUS6;
    case 7: return this->FFldclcPLUS7;
    case 8: return this->FFldclcPLUS8;
    default: return this->FFldclcPLUS;
    }
}

// Works out each group's surcharge on the purchase price: 80 and a sales price of 100 give (100 /
// 80 - 1) * 100 = 25. If either price is zero the field is emptied, which also avoids a division
// by zero.
template <class TBase>
void TArtikelRegeln<TBase>::CalcPlus()
{
    const TBcd ekPreis = this->Get_BCD_EKPREIS();
    for (int gruppe = 1; gruppe <= 8; ++gruppe) {
        TField &plus = *PlusField(gruppe);
        const TBcd vk = VK(gruppe);
        if (IsZero(ekPreis) || IsZero(vk)) {
            plus.Clear();
            continue;
        }
        const TBcd aufschlag = MyRoundPreis((vk / ekPreis - TBcd(1)) * TBcd(100));
        // The surcharges of groups 2 to 8 are empty at 0 %, that of group 1 shows 0.
        if (gruppe > 1 && aufschlag.IsZero())
            plus.Clear();
        else
            plus.SetAsBcd(aufschlag);
    }
}

// ---- prices ------------------------------------------------------------------------------------

template <class TBase>
TBcd TArtikelRegeln<TBase>::VK(int gruppe) const
{
    switch (gruppe) {
    case 2: return this->Get_BCD_VK2();
    case 3: return this->Get_BCD_VK3();
    case 4: return this->Get_BCD_VK4();
    case 5: return this->Get_BCD_VK5();
    case 6: return this->Get_BCD_VK6();
    case 7: return this->Get_BCD_VK7();
    case 8: return this->Get_BCD_VK8();
    default: return this->Get_BCD_VK1();
    }
}

// Writes the bare price only. The gross price, the change date and the flag for the main articles
// are up to the calling method.
template <class TBase>
void TArtikelRegeln<TBase>::SetVK(int gruppe, const TBcd &vk)
{
    switch (gruppe) {
    case 2: this->Set_BCD_VK2(vk); break;
    case 3: this->Set_BCD_VK3(vk); break;
    case 4: this->Set_BCD_VK4(vk); break;
    case 5: this->Set_BCD_VK5(vk); break;
    case 6: this->Set_BCD_VK6(vk); break;
    case 7: this->Set_BCD_VK7(vk); break;
    case 8: this->Set_BCD_VK8(vk); break;
    default: this->Set_BCD_VK1(vk); break;
    }
}

// Reads the calculated field, so the answer belongs to the prices the row held when its fields
// were last calculated.
template <class TBase>
TBcd TArtikelRegeln<TBase>::Plus(int gruppe) const
{
    return PlusField(gruppe)->AsBcd();
}

template <class TBase>
TBcd TArtikelRegeln<TBase>::SteuerProz() const
{
    // The company's shared tax rates; without them (no company open) the
    // assertion of DefaultStSatz stops the change rather than pricing
    // without tax.
    return DefaultStSatz().Bcd_GetSteuerProz(this->Get_STEUERSATZ(), ModelNow());
}

// At 19 % a net price of 100 becomes 119. With a blank tax key the price is returned unchanged and
// no tax rate is looked up, so that case works without the company's rates.
template <class TBase>
TBcd TArtikelRegeln<TBase>::BruttoVon(const TBcd &netto) const
{
    if (this->Get_STEUERSATZ().trimmed().isEmpty())
        return netto;
    return MyRoundPreis(netto * RegelnFaktor(SteuerProz()));
}

// The reverse of BruttoVon: 119 / 1.19 = 100. Both round their result, so going there and back can
// differ by the rounding.
template <class TBase>
TBcd TArtikelRegeln<TBase>::NettoVon(const TBcd &brutto) const
{
    if (this->Get_STEUERSATZ().trimmed().isEmpty())
        return brutto;
    return MyRoundPreis(brutto / RegelnFaktor(SteuerProz()));
}

template <class TBase>
void TArtikelRegeln<TBase>::EKPreisChangeValue(const TBcd &ekPreis)
{
    // Refused before anything changes: a half-done price change in the row
    // would be written by the next post.
    Assert(VKNeuberechnen != 0, QStringLiteral("VKNeuberechnen nicht gesetzt"));
    std::array<TBcd, 9> aufschlag;
    // The surcharges are saved before the purchase price changes, because they are calculated from
    // it. With 80 and VK1 100 the surcharge is 25 %, so a new purchase price of 100 gives VK1 125;
    // read afterwards, it could come out as 0 %. Index 0 of the array stays unused so that index
    // and group agree.
    for (int gruppe = 1; gruppe <= 8; ++gruppe)
        aufschlag[size_t(gruppe)] = Plus(gruppe);
    // Must come before the next line, which overwrites the price to be remembered.
    this->Set_BCD_EKLETZTER(this->Get_BCD_EKPREIS());
    this->Set_BCD_EKPREIS(ekPreis);
    HauptartikelAktualisieren = true;
    // Any value other than 0 and 1 changes the purchase price alone: the sales prices and their
    // change date stay as they are.
    if (VKNeuberechnen != 1)
        return;
    this->Set_BCD_VK1(MyRoundPreis(ekPreis * RegelnFaktor(aufschlag[1])));
    // The gross price is taken from the rounded net price just stored, so the two columns match.
    this->Set_BCD_VK1BRUTTO(BruttoVon(this->Get_BCD_VK1()));
    for (int gruppe = 2; gruppe <= 8; ++gruppe)
        SetVK(gruppe, MyRoundPreis(ekPreis * RegelnFaktor(aufschlag[size_t(gruppe)])));
    this->Set_VKGEAENDERTAM(ModelToday());
}

// With bruttoNeu false the gross price stays untouched, for a caller that sets net and gross
// separately.
template <class TBase>
void TArtikelRegeln<TBase>::VK1ChangeValue(const TBcd &vk1, bool bruttoNeu)
{
    this->Set_BCD_VK1(vk1);
    if (bruttoNeu)
        this->Set_BCD_VK1BRUTTO(BruttoVon(vk1));
    this->Set_VKGEAENDERTAM(ModelToday());
    HauptartikelAktualisieren = true;
}

// Mirrors VK1ChangeValue: the gross price is given, and the net price follows only when nettoNeu
// is true.
template <class TBase>
void TArtikelRegeln<TBase>::VK1BruttoChangeValue(const TBcd &brutto, bool nettoNeu)
{
    this->Set_BCD_VK1BRUTTO(brutto);
    if (nettoNeu)
        this->Set_BCD_VK1(NettoVon(brutto));
    this->Set_VKGEAENDERTAM(ModelToday());
    HauptartikelAktualisieren = true;
}

template <class TBase>
void TArtikelRegeln<TBase>::VKChangeValue(int gruppe, const TBcd &vk)
{
    // Group 1 is refused because its price has a gross price beside it that would go stale; it is
    // changed through VK1ChangeValue. This method also leaves HauptartikelAktualisieren alone.
    Assert(gruppe >= 2 && gruppe <= 8, QStringLiteral("Preisgruppe %1 hat keinen eigenen VK").arg(gruppe));
    SetVK(gruppe, vk);
    this->Set_VKGEAENDERTAM(ModelToday());
}

// The net price stays and the gross price follows the new rate. The key has to be stored first,
// because BruttoVon reads it from the row.
template <class TBase>
void TArtikelRegeln<TBase>::SteuersatzChangeValue(const QString &steuersatz)
{
    this->Set_STEUERSATZ(steuersatz);
    this->Set_BCD_VK1BRUTTO(BruttoVon(this->Get_BCD_VK1()));
}

template <class TBase>
void TArtikelRegeln<TBase>::GewichtChangeValue(const TBcd &gewicht)
{
    this->Set_BCD_GEWICHT(gewicht);
    HauptartikelAktualisieren = true;
}

template <class TBase>
void TArtikelRegeln<TBase>::ProvisionChangeValue(const TBcd &provision)
{
    this->Set_BCD_PROVISION(provision);
    // A commission other than zero switches the permission on; zero does not switch it off.
    if (!IsZero(provision))
        this->Set_PROVISIONMOEGLICH(true);
}

template <class TBase>
TBcd TArtikelRegeln<TBase>::Get_BCD_VK(int gruppe) const
{
    return VK(gruppe);
}

// Groups 2 to 8 have a net price only; every other number is taken as group 1 and renews its gross
// price as well.
template <class TBase>
void TArtikelRegeln<TBase>::Set_BCD_VK(int gruppe, const TBcd &vk)
{
    if (gruppe >= 2 && gruppe <= 8)
        VKChangeValue(gruppe, vk);
    else
        VK1ChangeValue(vk, true);
}

template <class TBase>
int TArtikelRegeln<TBase>::GetPreisgruppefuerMenge(const TBcd &menge) const
{
    // The position in the list stands for the group, beginning with 2, so the order must not
    // change. Group 1 has no threshold of its own.
    return PreisgruppeFuerMenge({this->Get_BCD_VK2ABMENGE(), this->Get_BCD_VK3ABMENGE(), this->Get_BCD_VK4ABMENGE(),
                                 this->Get_BCD_VK5ABMENGE(), this->Get_BCD_VK6ABMENGE(), this->Get_BCD_VK7ABMENGE(),
                                 this->Get_BCD_VK8ABMENGE()},
                                menge);
}

// Averages the purchase price over old stock and incoming goods: 10 pieces at 4 and 5 more at 7
// give (40 + 35) / 15 = 5. BESTAND is read but not changed, so it must still hold the stock
// without this quantity when the method is called.
template <class TBase>
void TArtikelRegeln<TBase>::CalcEKMittel(const TBcd &menge, const TBcd &preis)
{
    const TBcd bestand = this->Get_BCD_BESTAND();
    const TBcd neuerBestand = bestand + menge;
    // With nothing left in stock the division below would be by zero; the last average is kept.
    if (IsZero(neuerBestand))
        return;
    // Stock that was used up (or below zero) has no value to average with:
    // what comes in now is the stock, at its own price.
    if (bestand <= TBcd() && neuerBestand > TBcd()) {
        // With a stock of -3 and 5 pieces coming in at 7, the average is simply 7.
        this->Set_BCD_EKMITTEL(MyRoundPreis(preis));
        return;
    }
    const TBcd ekMittel = this->Get_BCD_EKMITTEL();
    // An average of zero means none has been formed yet, so the purchase price stands in as the
    // value of the old stock.
    const TBcd alterMittel = IsZero(ekMittel) ? this->Get_BCD_EKPREIS() : ekMittel;
    this->Set_BCD_EKMITTEL(MyRoundPreis((bestand * alterMittel + menge * preis) / neuerBestand));
}

// ---- new articles ------------------------------------------------------------------------------

template <class TBase>
void TArtikelRegeln<TBase>::InsertWithArtikelnr(bool vorlageKopieren)
{
    this->Insert();
    // The template is copied before the number is written, because WriteUniqueArtikelnr already
    // posts the row: its first version in the database then carries the template's values.
    if (vorlageKopieren)
        CopyNumberZero();
    WriteUniqueArtikelnr();
}

// Lets the database decide whether a number is free: it is posted, and a violation of the unique
// key leads to the next one. If 1007 is taken, 1008 is tried, up to MaxArtikelnrVersuche times.
// Asking beforehand would leave a gap in which another user could take the number.
template <class TBase>
void TArtikelRegeln<TBase>::WriteUniqueArtikelnr()
{
    Assert(Artnrgenerator, QStringLiteral("Kein Generator für Artikelnummern"));
    const int breite = this->FFldARTIKELNR->Size();
    for (int versuch = 0; versuch < MaxArtikelnrVersuche; ++versuch) {
        this->Edit();
        this->Set_ARTIKELNR(NumRight(QString::number(Artnrgenerator->GetID()), breite));
        try {
            this->Post();
        } catch (const EDatabaseError &e) {
            // Only this key means a taken number. Any other database error would come back with
            // every further number, so it goes straight to the caller.
            if (IsUniqueViolationOf(e, QStringLiteral("ARTIKEL_UK")))
                continue; // the number is taken: the next one
            throw;
        }
        // The row is written by now but goes back to edit state, so the caller can fill in the
        // rest and has to post again.
        this->Edit();
        return;
    }
    throw ENoFreeArticleNumber(
        QStringLiteral("Es wurde keine freie Artikelnummer gefunden: die nächsten %1 Nummern des Nummernkreises "
                       "sind bereits vergeben. Bitte prüfen Sie den Nummernkreis der Artikelnummern.")
            .arg(MaxArtikelnrVersuche));
}

// Fills the row from the article numbered "0", the template for new articles, and returns the
// template's LFDNR. Without such an article it returns 0 and leaves the row as it was. The search
// runs on a clone so that this object keeps its filter and its current row.
template <class TBase>
qint64 TArtikelRegeln<TBase>::CopyNumberZero()
{
    TZNObjHandle<TZNDBObject> clone = PoolHandle(this->CloneObj());
    auto &vorlage = dynamic_cast<TArtikelRegeln &>(*clone);
    vorlage.Set_FltArtikelnr(QStringLiteral("0"));
    vorlage.Open();
    if (!vorlage.ExistsDS())
        return 0;
    const qint64 lfdnr = vorlage.Get_LFDNR();
    SmallAssign(vorlage);
    // The assignment has also brought over the template's stock, turnover and EAN, which do not
    // belong to a new article.
    ResetMovementFigures();
    return lfdnr;
}

template <class TBase>
void TArtikelRegeln<TBase>::SmallAssign(const TArtikelRegeln &source)
{
    if (!source.ExistsDS())
        return;
    // Assign overwrites these four values, so they are saved first and put back afterwards: the
    // row keeps its identity and creation stamp. The stock figures do come over from the source;
    // CopyNumberZero clears them itself.
    const int lfdnr = this->Get_LFDNR();
    const QString artikelnr = this->Get_ARTIKELNR();
    const QDateTime angelegtAm = this->Get_ANGELEGTAM();
    const QString angelegtVon = this->Get_ANGELEGTVON();
    this->Assign(source);
    this->Set_LFDNR(lfdnr);
    this->Set_ARTIKELNR(artikelnr);
    this->Set_ANGELEGTAM(angelegtAm);
    this->Set_ANGELEGTVON(angelegtVon);
}

template <class TBase>
void TArtikelRegeln<TBase>::ResetMovementFigures()
{
    this->Set_BCD_BESTAND(TBcd());
    this->Set_BCD_RESERVIERT(TBcd());
    this->Set_BCD_BESTELLT(TBcd());
    this->Set_BCD_UMSATZ(TBcd());
    this->Set_BCD_UMSATZMENGE(TBcd());
    this->Set_LETZTERVERKAUF(QDateTime());
    this->Set_BESTANDDATUM(QDateTime());
    this->Set_LETZTEBESTELLUNGLFDNR(0);
    // EAN and shop id identify one article and must not appear on a second one.
    this->Set_EAN(QString());
    this->Set_SHOPID(QString());
}

// ---- main articles -----------------------------------------------------------------------------

template <class TBase>
void TArtikelRegeln<TBase>::DoAfterDBWrite()
{
    TBase::DoAfterDBWrite();
    // Comes after the write, because the totals of the main articles are worked out from part
    // lists opened anew, which have to find this article's new values.
    UpdateHauptartikel();
}

template <class TBase>
void TArtikelRegeln<TBase>::UpdateHauptartikel()
{
    if (!HauptartikelAktualisieren)
        return;
    TZNObjHandle<TArtstlstenth> enthalten = TArtstlstenth::GetObjHandle();
    // Finds the part-list lines in which this article is a component; OARTIKELLFDNR of such a line
    // names the main article above it.
    enthalten->Set_FltArtikelLfdnr(this->Get_LFDNR());
    enthalten->Open();
    if (!enthalten->ExistsDS())
        return;
    // Has to be on the path before the first main article is posted, since that post enters this
    // method again for the next level. The guard removes it even when an exception ends the climb.
    RegelnAufstieg().push_back(this->Get_LFDNR());
    const auto leave = qScopeGuard([] { RegelnAufstieg().pop_back(); });
    for (enthalten->First(); !enthalten->Eof(); enthalten->Next()) {
        // A main article that takes over neither purchase price, sales price nor weight has
        // nothing to recalculate.
        if (!enthalten->Get_ARTSTUECKLISTEEKUEBERN() && !enthalten->Get_ARTSTUECKLISTEVKUEBERN()
            && !enthalten->Get_ARTSTUECKLISTEGEWICHTUEBERN())
            continue;
        const qint64 hauptartikel = enthalten->Get_OARTIKELLFDNR();
        // If A is a part of B and B a part of A, writing A updates B; the climb from B then meets
        // A on the path, logs it and goes on with the next line.
        if (RegelnImAufstieg(hauptartikel)) {
            DGS().LogXML(QStringLiteral("UpdateHauptartikel"), this->MakeXMLObjAtr(),
                         XMLLogText(QStringLiteral("Stücklistenkreis: Der Hauptartikel %1 enthält über seine "
                                                   "Stückliste den Artikel %2; er wird nicht noch einmal "
                                                   "aktualisiert.")
                                        .arg(hauptartikel)
                                        .arg(this->Get_LFDNR())));
            continue;
        }
        UpdateOneHauptartikel(hauptartikel);
    }
    enthalten->Close();
    // Reached only when every main article went through. After an exception the flag stays set,
    // and the next post tries again.
    HauptartikelAktualisieren = false;
}

template <class TBase>
void TArtikelRegeln<TBase>::UpdateOneHauptartikel(qint64 hauptartikel)
{
    TZNObjHandle<TQArtikel> haupt = TQArtikel::GetObjHandle();
    // EKPreisChangeValue on the main article needs this value too, so the caller's decision about
    // the sales prices holds for all levels above.
    haupt->VKNeuberechnen = VKNeuberechnen;
    if (!haupt->OpenLfdnr(hauptartikel))
        return;
    TZNObjHandle<TArtstlst> stueckliste = TArtstlst::GetObjHandle();
    stueckliste->Set_FltOArtikelLfdnr(hauptartikel);
    stueckliste->Open();
    stueckliste->BerechneSumme();
    haupt->Edit();
    // Only a total that differs is a change: a purchase price set again to
    // itself would put it into EKLETZTER as well and lose the previous one.
    if (haupt->Get_STUECKLISTEEKUEBERN() && haupt->Get_BCD_EKPREIS() != stueckliste->GesamtEK)
        haupt->EKPreisChangeValue(stueckliste->GesamtEK);
    // Must follow the purchase price: with VKNeuberechnen 1 that step sets VK1 from the surcharge,
    // and the part list's own sales total has to replace it.
    if (haupt->Get_STUECKLISTEVKUEBERN())
        haupt->VK1ChangeValue(stueckliste->GesamtVK, true);
    if (haupt->Get_STUECKLISTEGEWICHTUEBERN())
        haupt->GewichtChangeValue(stueckliste->GesamtGewicht);
    // The change methods above have set the flag on the main article, so this post climbs on to
    // the articles that contain it. If none of them ran, the climb ends here.
    haupt->Post();
    stueckliste->Close();
}

// ---- writing ------------------------------------------------------------------------------------

template <class TBase>
void TArtikelRegeln<TBase>::Post()
{
    const TDataSetState state = this->State();
    // Outside edit and insert state there is nothing to write, so a call does nothing and opens no
    // transaction.
    if (state != TDataSetState::dsEdit && state != TDataSetState::dsInsert)
        return;
    // Spans the row and the main articles updated after it: if one of them fails, the commit is
    // not reached and the row is rolled back too.
    TObjectTransaction transaction(*this);
    TBase::Post();
    transaction.Commit();
}

template <class TBase>
void TArtikelRegeln<TBase>::Delete()
{
    // A row not yet written, or no row at all, needs no zeroing and goes straight to the base
    // class.
    if (this->State() == TDataSetState::dsInsert || !this->ExistsDS()) {
        TBase::Delete();
        return;
    }
    // Declared before the transaction, so it runs after the rollback of a
    // failed delete: the cached row shows the database's values again
    // instead of the zeros that were rolled back.
    auto reread = qScopeGuard([this] {
        // The guard may run while another exception is on its way out; a second one leaving it
        // would end the program, so it is only logged.
        try {
            if (this->State() == TDataSetState::dsBrowse && this->ExistsDS())
                this->RefreshRow();
        } catch (const std::exception &e) {
            DGS().LogException(e, QStringLiteral("Artikel löschen: Zeile nicht neu gelesen."));
        }
    });
    TObjectTransaction transaction(*this);
    this->Edit();
    // Prices and weight are set to zero and posted before the row goes. That post and the deletion
    // share one transaction, so an error in either undoes both.
    this->Set_EKPREIS(TBcd());
    this->Set_VK1(TBcd());
    this->Set_GEWICHT(TBcd());
    this->Post();
    TBase::Delete();
    transaction.Commit();
    // After a successful delete the row is gone and there is nothing to read again.
    reread.dismiss();
}

// The method bodies stand in this source file, so only the base classes instantiated here will
// link; a further one needs its own line.
template class TArtikelRegeln<TBaseArtikel>;
template class TArtikelRegeln<TBaseQArtikel>;

/*
 * Builds the list of open items and works out what each row still owes and which dunning letter is
 * due. Search values kept in members are turned into SQL by PrepareFilterListe and bound by
 * PrepareParameter, so both must test them in the same way. For each row cbCalcFields derives the
 * address, the status and the open amount shown. The dunning level and the split of an overpayment
 * are computed by free functions on plain values, which the members fill from the current row. The
 * two kinds at the end preset the ART filter.
 */
#include "model/offposobj.h"

#include "base/verove.h"
#include "base/znbcd.h"
#include "base/zndb.h"
#include "db/sqlsingleds.h"
#include "db/znqueryinternalfields.h"
#include "db/znfiltervalues.h"
#include "model/atrkinds.h"
#include "model/datumsteile.h"
#include "model/filtersource.h"
#include "model/lfdnrfilter.h"
#include "model/mahntermine.h"
#include "model/modelclock.h"
#include "model/rowlookup.h"
#include "schema/btobjmodell.h"

namespace {

const QString kOffposTable = QStringLiteral("OFFPOS");

// A date counts as set when it lies after day 0 of the old day numbers.
bool OffposDateSet(const QDateTime &value)
{
    return value.isValid() && value.date() != QDate(1899, 12, 30);
}

// An empty date stands for day 0, 30.12.1899, in the date arithmetic.
QDateTime OffposDay(const QDateTime &value)
{
    // An item without a date therefore counts as long past: day 0 plus 8 days is 07.01.1900.
    return value.isValid() ? value : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

// The fifth letter follows the fourth after this many days: the address
// keeps intervals for the first four levels only.
constexpr int kOffposTage5 = 14;

} // namespace

// ---- search fields ------------------------------------------------------------------------------

void TCustomOffpos::InitOnce()
{
    TBaseOffpos::InitOnce();
    using TItem = TZNQueryFilterStringItem;
    TZNQueryFilterList &list = FilterList();
    const QString &op = MainTable();
    FFltArt = list.AddSimple(op, QStringLiteral("ART"), MetaFieldSize(kOffposTable, QStringLiteral("ART")));
    FFltAuftragLfdnr = list.AddInt(op, QStringLiteral("AUFTRAGLFDNR"));
    // The condition uses the alias of the joined table (ATR for the document, ADR for the
    // address), while the field size is looked up under the real table name.
    FFltAuftragnr = list.Add(QStringLiteral("ATR"), QStringLiteral("AUFTRAGNR"),
                             MetaFieldSize(QStringLiteral("AUFTRAG"), QStringLiteral("AUFTRAGNR")), TItem::cwTrimUpper,
                             TItem::vpTrimUpper);
    FFltFreifeld1 = list.Add(QStringLiteral("ATR"), QStringLiteral("FREIFELD1"),
                             MetaFieldSize(QStringLiteral("AUFTRAG"), QStringLiteral("FREIFELD1")), TItem::cwUpper,
                             TItem::vpUpper);
    FFltKundennr = list.Add(QStringLiteral("ADR"), QStringLiteral("NR"),
                            MetaFieldSize(QStringLiteral("ADRESSEN"), QStringLiteral("NR")), TItem::cwTrimUpper,
                            TItem::vpTrimUpper);
    FFltKundenLfdnr = list.AddInt(op, QStringLiteral("KUNDENLFDNR"));
    list.AddBool(op, QStringLiteral("LASTSCHRIFTRETOUR"));
    FFltSuchbegriff = list.Add(QStringLiteral("ADR"), QStringLiteral("SUCHBEGRIFF"),
                               MetaFieldSize(QStringLiteral("ADRESSEN"), QStringLiteral("SUCHBEGRIFF")), TItem::cwUpper,
                               TItem::vpUpper);
    list.Add(op, QStringLiteral("VORLAGEFUER"), MetaFieldSize(kOffposTable, QStringLiteral("VORLAGEFUER")),
             TItem::cwUpper, TItem::vpUpper);
}

void TCustomOffpos::Set_FltArt(const QString &art) { FFltArt->Set_Value(art); }
QString TCustomOffpos::Get_FltArt() const { return FFltArt->Value(); }
// The range check runs before the filter is touched, so a refused number leaves the former value
// in place.
void TCustomOffpos::Set_FltAuftragLfdnr(qint64 value) { FFltAuftragLfdnr->Set_Value(CheckedLfdnrFilter(value)); }
void TCustomOffpos::Set_FltKundenLfdnr(qint64 value) { FFltKundenLfdnr->Set_Value(CheckedLfdnrFilter(value)); }
void TCustomOffpos::Set_FltAuftragnr(const QString &value) { FFltAuftragnr->Set_Value(value); }
void TCustomOffpos::Set_FltKundennr(const QString &value) { FFltKundennr->Set_Value(value); }
void TCustomOffpos::Set_FltSuchbegriff(const QString &value) { FFltSuchbegriff->Set_Value(value); }
void TCustomOffpos::Set_FltFreifeld1(const QString &value) { FFltFreifeld1->Set_Value(value); }

void TCustomOffpos::Set_FltJahr(int value)
{
    // 0 stands for no restriction to a year.
    FFltJahr = value;
    MustGenQuery();
}

void TCustomOffpos::Set_FltName(const QString &value)
{
    FFltName = value;
    MustGenQuery();
}

void TCustomOffpos::Set_FltName2(const QString &value)
{
    FFltName2 = value;
    MustGenQuery();
}

void TCustomOffpos::Set_FltVorname(const QString &value)
{
    FFltVorname = value;
    MustGenQuery();
}

void TCustomOffpos::Set_FltOffenerBetragVon(const TBcd &value)
{
    FFltOffenerBetragVon = value;
    MustGenQuery();
}

void TCustomOffpos::Set_FltOffenerBetragBis(const TBcd &value)
{
    FFltOffenerBetragBis = value;
    MustGenQuery();
}

void TCustomOffpos::Set_FltOffenerBetragVB(bool value)
{
    // The range has a switch of its own because 0 is a meaningful bound: from 0 to 0 finds the
    // items with nothing open.
    FFltOffenerBetragVB = value;
    MustGenQuery();
}

void TCustomOffpos::SetFltMahnstufe(int level, bool value)
{
    // The level is the index itself, so it must be at least 0 and below the size of the array. 0
    // is the level a new item gets in cbOnNewRecord.
    FFltMahnstufe[size_t(level)] = value;
    MustGenQuery();
}

void TCustomOffpos::Set_FltZahlbarbisBis(const QDateTime &value)
{
    FFltZahlbarbisBis = value;
    MustGenQuery();
}

void TCustomOffpos::InitFilter()
{
    TBaseOffpos::InitFilter();
    // These values lie outside the filter list and have to be reset by hand. A further one belongs
    // here, in CopyFilter, in PrepareFilterListe and, if it is bound, in PrepareParameter.
    FFltJahr = 0;
    FFltName.clear();
    FFltName2.clear();
    FFltVorname.clear();
    FFltOffenerBetragVB = false;
    FFltOffenerBetragVon = TBcd();
    FFltOffenerBetragBis = TBcd();
    FFltMahnstufe.fill(false);
    FFltZahlbarbisBis = QDateTime();
}

void TCustomOffpos::CopyFilter(const TZNDBObject &source)
{
    // Raises for a source of the wrong kind before anything has been copied.
    const TCustomOffpos &other = FilterSourceAs<TCustomOffpos>(source, *this);
    TBaseOffpos::CopyFilter(source);
    FFltJahr = other.FFltJahr;
    FFltName = other.FFltName;
    FFltName2 = other.FFltName2;
    FFltVorname = other.FFltVorname;
    FFltOffenerBetragVB = other.FFltOffenerBetragVB;
    FFltOffenerBetragVon = other.FFltOffenerBetragVon;
    FFltOffenerBetragBis = other.FFltOffenerBetragBis;
    FFltMahnstufe = other.FFltMahnstufe;
    FFltZahlbarbisBis = other.FFltZahlbarbisBis;
    MustGenQuery();
}

// "((upper(ADR.NAME) like (:NAME)) or (upper(ATR.NAME) like (:ATRNAME)))":
// the name of the address, or the name printed on the document.
void TCustomOffpos::AddNameCondition(const QString &column, const QString &param)
{
    const TZNQuerySlave &slave = QuerySlave();
    // Each name needs two parameters, for instance NAME and ATRNAME, and PrepareParameter must
    // bind both. The three texts go into one call of arg because it replaces them in a single
    // pass; in chained calls a percent sign from the like text could be taken for a placeholder.
    QuerySlave().AddAndFilter(QStringLiteral("((upper(ADR.%1) %2) or (upper(ATR.%1) %3))")
                                  .arg(column, slave.MakeLikeWithParam(param),
                                       slave.MakeLikeWithParam(QStringLiteral("ATR") + param)));
}

// The open amount the list shows (clcOFFENERBETRAG) as SQL: the expression
// the column sorts by, so that the range finds what the column shows.
QString TCustomOffpos::OffenerBetragSql() const
{
    // Falls back to the stored column when the calculated field is not registered or has no sort
    // expression.
    const TZNQueryInternalField *offen = ZNQuery().InternalFields().Find(QStringLiteral("clcOFFENERBETRAG"));
    return offen && !offen->OrderBy.isEmpty() ? offen->OrderBy : MainTable() + QStringLiteral(".OFFENERBETRAG");
}

void TCustomOffpos::PrepareFilterListe()
{
    TBaseOffpos::PrepareFilterListe();
    TZNQuerySlave &slave = QuerySlave();
    const QString &op = MainTable();
    if (FFltJahr != 0)
        slave.AddAndFilter(JahrCondition(op, QStringLiteral("DATUM")));
    if (!FFltName.isEmpty())
        AddNameCondition(QStringLiteral("NAME"), QStringLiteral("NAME"));
    if (!FFltName2.isEmpty())
        AddNameCondition(QStringLiteral("NAME2"), QStringLiteral("NAME2"));
    // The parentheses keep the expression together as the left side of between, whatever operators
    // it contains.
    if (FFltOffenerBetragVB)
        slave.AddAndFilter(u'(' + OffenerBetragSql()
                           + QStringLiteral(") between :OFFENERBETRAGVON and :OFFENERBETRAGBIS"));
    if (!FFltVorname.isEmpty())
        AddNameCondition(QStringLiteral("VORNAME"), QStringLiteral("VORNAME"));
    if (!IsNoFilterDate(FFltZahlbarbisBis))
        slave.AddAndTabFilter(op, QStringLiteral("ZAHLBARBIS"), QStringLiteral("<=:BISZAHLBARBIS"));
    // The chosen levels are alternatives, so they are joined by or, and the parentheses keep that
    // group apart from the other conditions. Levels 1 and 3 give two comparisons; with no level
    // chosen the list is not restricted.
    QStringList stufen;
    for (int level = 0; level < int(FFltMahnstufe.size()); ++level)
        if (FFltMahnstufe[size_t(level)])
            stufen << op + QStringLiteral(".MAHNSTUFE=%1").arg(level);
    if (!stufen.isEmpty())
        slave.AddAndFilter(u'(' + stufen.join(QStringLiteral(" or ")) + u')');
}

void TCustomOffpos::PrepareParameter(TParams &params)
{
    TBaseOffpos::PrepareParameter(params);
    const TZNQuerySlave &slave = QuerySlave();
    if (FFltJahr != 0)
        SetJahrParams(params, FFltJahr);
    // The same three values under the same test for empty as in PrepareFilterListe: a parameter
    // exists in the SQL only when its condition was added.
    const std::pair<const QString *, QString> names[] = {
        {&FFltName, QStringLiteral("NAME")}, {&FFltName2, QStringLiteral("NAME2")}, {&FFltVorname, QStringLiteral("VORNAME")}};
    for (const auto &[value, param] : names) {
        if (value->isEmpty())
            continue;
        // The wildcards are joined in the SQL text; the parameters carry the upper-cased text.
        slave.AddUpperParamVal(params, param, *value, 0);
        slave.AddUpperParamVal(params, QStringLiteral("ATR") + param, *value, 0);
    }
    if (FFltOffenerBetragVB) {
        // Exact decimals: a bound of 0.10 must not become 0.1000000000000000055.
        params.ParamByName(QStringLiteral("OFFENERBETRAGVON")).SetAsBcd(FFltOffenerBetragVon);
        params.ParamByName(QStringLiteral("OFFENERBETRAGBIS")).SetAsBcd(FFltOffenerBetragBis);
    }
    if (!IsNoFilterDate(FFltZahlbarbisBis))
        SetTimeStampParamIfAny(params, QStringLiteral("BISZAHLBARBIS"), FFltZahlbarbisBis);
}

void TCustomOffpos::EnableSingleDS()
{
    TBaseOffpos::EnableSingleDS();
    // This query names the tables in full instead of using the aliases of the list. The outer join
    // keeps items that belong to no document.
    SingleDS()->SetFromAddon(QStringLiteral(" left outer join AUFTRAG on OFFPOS.AUFTRAGLFDNR=AUFTRAG.LFDNR"));
    SingleDS()->SetIDFeld(QStringLiteral("AUFTRAGNR"));
    // The row holds the document's number as a joined column of its own name.
    SingleDS()->IDSourceField = FFldATRAUFTRAGNR;
    // In the order of the list: blank by blank, as the right-aligned numbers need.
    SingleDS()->SetIDCollate(QStringLiteral("ISO8859_1"));
    // The kind is read at this moment; a later Set_FltArt does not change this filter by itself.
    // Without a kind, items of every kind are found.
    const QString art = Get_FltArt();
    SingleDS()->SetFilter(art.isEmpty() ? QString() : QStringLiteral("OFFPOS.ART=") + dbstr(art));
}

// ---- order, new items, posting ------------------------------------------------------------------

void TCustomOffpos::Init()
{
    TBaseOffpos::Init();
    if (FFldATRAUFTRAGNR)
        OrderBy({FFldATRAUFTRAGNR}, false, QStringLiteral("ISO8859_1"));
    MarkByUser = true;
}

void TCustomOffpos::cbOnNewRecord()
{
    TBaseOffpos::cbOnNewRecord();
    // A new item takes the kind the list is filtered by, so it belongs to the list it was entered
    // in.
    Set_ART(Get_FltArt());
    Set_MAHNSTUFE(0);
    Set_UNEINBRINGLICH(false);
    Set_LASTSCHRIFTRETOUR(false);
}

void TCustomOffpos::DoBeforePost()
{
    TBaseOffpos::DoBeforePost();
    // Derived again at each post, so the date parts cannot lag behind a changed DATUM.
    SetDatumsteile<TBaseOffpos>(*this, Get_DATUM());
}

// ---- calculations -------------------------------------------------------------------------------

bool TCustomOffpos::isAuftrag() const
{
    return Get_ATRART() == QStringLiteral("A");
}

bool TCustomOffpos::isBestellung() const
{
    return Get_ATRART() == QStringLiteral("B");
}

// Looks for the first level without a letter date and adds its interval to the date before it.
// Payable until 1 March with a first interval of 8 days gives 9 March: on that day the result is
// still 0, from 10 March it is level 1 with ab = 9 March. If that letter is dated 10 March and the
// second interval is 10 days, level 2 follows from 21 March with ab = 20 March.
int FaelligeMahnstufe(const TMahnTermine &termine, const QDateTime &heute, QDateTime &ab)
{
    ab = QDateTime();
    // After the fifth letter there is no further level.
    if (OffposDateSet(termine.Mahndatum[4]))
        return 0;
    // Used only when the item has no payment date: the value date counts first, then the invoice
    // date.
    const QDateTime referenz = OffposDateSet(termine.Valuta) ? termine.Valuta : termine.Rgdatum;
    const int tage[] = {termine.Mahntage[0], termine.Mahntage[1], termine.Mahntage[2], termine.Mahntage[3],
                        kOffposTage5};

    // The first level whose letter was not sent yet, measured from the one before.
    int stufe = 1;
    QDateTime basis = OffposDateSet(termine.ZahlbarBis) ? termine.ZahlbarBis : referenz;
    // Stops at the first gap: with dates for letters 1 and 3 but none for 2, level 2 is due,
    // measured from letter 1.
    while (stufe < 5 && OffposDateSet(termine.Mahndatum[size_t(stufe - 1)])) {
        basis = termine.Mahndatum[size_t(stufe - 1)];
        ++stufe;
    }
    // The second test below matters when a letter went out before the payment date. Letter 1 on 1
    // March, payable until 20 March, intervals 8 and 10: level 2 would count from 11 March, but
    // the result stays 0 until 28 March.
    const QDateTime faellig = OffposDay(basis).addDays(tage[stufe - 1]);
    // Nothing is due before the first interval after the due date has passed.
    if (heute <= faellig || heute < OffposDay(termine.ZahlbarBis).addDays(tage[0]))
        return 0;
    // Set only on this path, so ab is null whenever the result is 0.
    ab = faellig;
    return stufe;
}

TMahnTermine MahnTermine(const TCustomOffpos &op)
{
    // The values follow the order of the members of TMahnTermine. Most are dates, so two swapped
    // ones would still compile.
    return {{op.Get_MAHNDATUM1(), op.Get_MAHNDATUM2(), op.Get_MAHNDATUM3(), op.Get_MAHNDATUM4(), op.Get_MAHNDATUM5()},
            op.Get_ATRVALUTA(),
            op.Get_RGDATUM(),
            op.Get_ZAHLBARBIS(),
            {op.Get_ADRMAHNTAGE1(), op.Get_ADRMAHNTAGE2(), op.Get_ADRMAHNTAGE3(), op.Get_ADRMAHNTAGE4()}};
}

int TCustomOffpos::CalcMahnstufe(QDateTime &ab) const
{
    return FaelligeMahnstufe(MahnTermine(*this), ModelToday(), ab);
}

TBcd TCustomOffpos::CalcOffenerBetrag() const
{
    // A value of 119.00 with 100.00 paid, no credit and 2.38 discount leaves 16.62. The result is
    // negative when more was paid than was owed.
    return MyRoundGPreis(Get_BCD_AUFTRAGSWERT() - Get_BCD_GEZAHLT() - Get_BCD_GUTSCHRIFT() - Get_BCD_SKONTOBETRAG());
}

void TCustomOffpos::CalcOP()
{
    // A row that is not being edited is put into edit mode and stays there; posting is left to the
    // caller.
    if (State() != TDataSetState::dsEdit && State() != TDataSetState::dsInsert)
        Edit();
    Set_BCD_OFFENERBETRAG(CalcOffenerBetrag());
}

// Splits an overpayment. An open amount of -5 with a fee of 3 and interest of 4 pays the whole fee
// and 2 of the interest: 0 stays open, 0 of the fee and 2 of the interest. With -10 the same
// charges are paid in full and -3 remains as a credit.
TOpMahnkosten OpMahnkosten(const TBcd &offenerBetrag, const TBcd &gebuehr, const TBcd &zinsen)
{
    // A negative fee or interest takes no share of the overpayment and is returned unchanged.
    const TBcd gebuehrAnteil = std::max(gebuehr, TBcd());
    const TBcd zinsenAnteil = std::max(zinsen, TBcd());
    // What the money beyond the invoice paid: the fee first, then the interest.
    const TBcd ueber = offenerBetrag < TBcd() ? -offenerBetrag : TBcd();
    const TBcd gebuehrBezahlt = std::min(ueber, gebuehrAnteil);
    const TBcd zinsenBezahlt = std::min(ueber - gebuehrBezahlt, zinsenAnteil);
    return {offenerBetrag + gebuehrBezahlt + zinsenBezahlt, gebuehr - gebuehrBezahlt, zinsen - zinsenBezahlt};
}

TOpMahnkosten TCustomOffpos::Mahnkosten() const
{
    return OpMahnkosten(Get_BCD_OFFENERBETRAG(), Get_BCD_MAHNGEBUEHR(), Get_BCD_MAHNZINSBETRAG());
}

void TCustomOffpos::CalcSkontoProzent()
{
    const TBcd wert = Get_BCD_AUFTRAGSWERT();
    // A discount of 2.38 on a value of 119.00 gives 2 percent. A value of zero gives 0 instead of
    // a division by zero.
    Set_BCD_SKONTO(wert.IsZero() ? TBcd() : MyRoundGPreis(Get_BCD_SKONTOBETRAG() / wert * TBcd(100)));
}

void TCustomOffpos::Set_Mahndatum(int level, const QDateTime &datum)
{
    using TSetter = void (TBaseOffpos::*)(const QDateTime &);
    static constexpr TSetter setters[] = {&TBaseOffpos::Set_MAHNDATUM1, &TBaseOffpos::Set_MAHNDATUM2,
                                          &TBaseOffpos::Set_MAHNDATUM3, &TBaseOffpos::Set_MAHNDATUM4,
                                          &TBaseOffpos::Set_MAHNDATUM5};
    // The check stands before the table is indexed: level 1 uses entry 0, level 5 entry 4.
    if (level < 1 || level > 5)
        throw EOffposError(QStringLiteral("Mahndatum[]: index %1 falsch").arg(level));
    (this->*setters[level - 1])(datum);
}

// ---- calculated fields --------------------------------------------------------------------------

void TCustomOffpos::cbCalcFields()
{
    TBaseOffpos::cbCalcFields();
    CalcAnschrift();
    Set_clcSTATUS(CalcStatus());
    // Differs from the stored OFFENERBETRAG only when that is negative and part of it covers the
    // fee or interest.
    Set_BCD_clcOFFENERBETRAG(Mahnkosten().Offen);
}

// The address as printed on the document, or the item's own address.
void TCustomOffpos::CalcAnschrift()
{
    // One test decides for the whole address, so the name of one source is never mixed with the
    // street of the other.
    const bool beleg = Get_AUFTRAGLFDNR() != 0;
    Set_clcKUNDENNR(beleg ? Get_ATRKUNDENNR() : Get_ADRNR());
    Set_clcANREDE(beleg ? Get_ATRANREDE() : Get_ADRANREDE());
    Set_clcTITEL(beleg ? Get_ATRTITEL() : Get_ADRTITEL());
    Set_clcVORNAME(beleg ? Get_ATRVORNAME() : Get_ADRVORNAME());
    Set_clcNAME(beleg ? Get_ATRNAME() : Get_ADRNAME());
    Set_clcNAME2(beleg ? Get_ATRNAME2() : Get_ADRNAME2());
    Set_clcNAME3(beleg ? Get_ATRNAME3() : Get_ADRNAME3());
    Set_clcSTRASSE(beleg ? Get_ATRSTRASSE() : Get_ADRSTRASSE());
    Set_clcLAND(beleg ? Get_ATRLAND() : Get_ADRLAND());
    Set_clcPLZ(beleg ? Get_ATRPLZ() : Get_ADRPLZ());
    Set_clcORT(beleg ? Get_ATRORT() : Get_ADRORT());
    // A document whose kind has no short sign leaves clcATRART unset here.
    if (!beleg)
        Set_clcATRART(QStringLiteral("-"));
    else if (const std::optional<QString> code = AtrKurzzeichen(Get_ATRART(), Get_ATRAUFTRAGART()))
        Set_clcATRART(*code);
}

// 0 purchase item, 4 uncollectable, 1 not yet due, 3 a letter is due, else 2 overdue.
int TCustomOffpos::CalcStatus() const
{
    if (Get_ART() != QStringLiteral("A"))
        return 0;
    // Comes before the date tests, so an uncollectable item keeps status 4 however long it is
    // overdue.
    if (Get_UNEINBRINGLICH())
        return 4;
    // The payment date itself still counts as not yet due. An item without one is compared with
    // day 0 and goes on to the tests for overdue items.
    if (ModelToday() <= OffposDay(Get_ZAHLBARBIS()))
        return 1;
    // Such an item is reported as overdue without a look at its dunning level.
    if (Get_ZAHLUNGIN() == 0)
        return 2;
    // CalcMahnstufe needs a place for the date; only the level matters here.
    QDateTime ab;
    return CalcMahnstufe(ab) > 0 ? 3 : 2;
}

// ---- kinds --------------------------------------------------------------------------------------

void TCustomOffposAtr::InitFilter()
{
    TCustomOffpos::InitFilter();
    // Set after the inherited reset, so that the reset cannot clear the kind again. New items take
    // the same "A" through cbOnNewRecord.
    Set_FltArt(QStringLiteral("A"));
}

void TCustomOffposBst::InitFilter()
{
    TCustomOffpos::InitFilter();
    // Rows of this kind get status 0 from CalcStatus, whatever their dates say.
    Set_FltArt(QStringLiteral("B"));
}

/*
 * Turns the filters of an address object into SQL and writes its rows. Filter values live either
 * in items that InitOnce registers or in plain members; for the members, PrepareFilterListe adds
 * the conditions and PrepareParameter binds the values under the same parameter names, so the two
 * must be changed together. The row callbacks fill in defaults, derived columns and the match
 * code, while InsertWithNr runs insert, template copy, numbering and group copy in that order. The
 * kind classes differ in the ART value that their InitFilter sets, and new rows, duplicate tests
 * and templates follow that kind.
 */
#include "model/adressenobj.h"

#include "base/stringlist.h"
#include "base/zdstr.h"
#include "base/zndb.h"
#include "db/pastdate.h"
#include "db/sqlgenerator.h"
#include "db/sqlsingleds.h"
#include "model/adressen.h"
#include "model/btobj_addresses.h"
#include "schema/boundstatement.h"
#include "schema/btobjmodell.h"
#include "schema/schemamodels.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace {

// The table whose metadata gives the filter items their sizes; the conditions themselves are
// prefixed with MainTable().
const QString kAdressenTable = QStringLiteral("ADRESSEN");
// Keys of the stored filter list, shared by WriteToFilterList and ReadFromFilterList. Renaming one
// makes lists stored under the old key read back as if the filter were not set.
const QString kAdressenGruppeLfdnrKey = QStringLiteral("GruppeLfdnr");
const QString kAdressenHasBankKey = QStringLiteral("HasBank");
const QString kAdressenHasOrtKey = QStringLiteral("HasOrt");
const QString kAdressenNumberZeroKey = QStringLiteral("NumberZero");
const QString kAdressenVolltextAPKey = QStringLiteral("VolltextAP");

// Parameters of the object's own conditions: apart from the filter items'
// names (NR, VERTRETERLFDNR), which may be set at the same time.
const QString kAdressenParamGruppe = QStringLiteral("GRUPPELFDNR");
const QString kAdressenParamVorlageNr = QStringLiteral("VORLAGENR");
const QString kAdressenParamLinkVertreter = QStringLiteral("LINKVERTRETERLFDNR");

// Compares with '0' to '9' directly, so a sign, a decimal point or digits of another script give
// false. An empty text gives true, which is why RightAligned tests for empty first.
bool AdressenIsDigitsOnly(const QString &text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The full-text parameters of the contact persons' condition, renamed so
// that they do not meet the address's own (VOLLTEXT0 ...).
TZNVolltextsuche AdressenRenamed(TZNVolltextsuche condition, const QString &prefix)
{
    // The digits are matched greedily up to a word boundary, so :VOLLTEXT12 is taken whole and not
    // as :VOLLTEXT1 with a rest.
    static const QRegularExpression parameter(QStringLiteral(":(VOLLTEXT\\d+)\\b"));
    // With the prefix AP, :VOLLTEXT0 becomes :APVOLLTEXT0. The names in Params get the same prefix
    // below; renamed on one side alone, a placeholder would have no value. The work is done on the
    // by-value copy.
    condition.Condition.replace(parameter, u':' + prefix + QStringLiteral("\\1"));
    for (auto &param : condition.Params)
        param.first.prepend(prefix);
    return condition;
}

} // namespace

TCustomAdressen::~TCustomAdressen() = default;

// ---- filter items -------------------------------------------------------------------------

void TCustomAdressen::InitOnce()
{
    TBaseAdressen::InitOnce();
    // The pointer is null when the database lacks the column.
    if (FFldGEBURTSTAG)
        TypedDatesLieInThePast(*FFldGEBURTSTAG);
    TZNQueryFilterList &list = FilterList();
    const QString k = MainTable();
    // Sizes are looked up by column name in the metadata instead of being repeated here as
    // numbers.
    auto size = [](const char *column) { return MetaFieldSize(kAdressenTable, QLatin1String(column)); };
    // Registers a text filter with the upper-case modes as defaults. NR alone passes the trimming
    // modes, because its values are stored padded with blanks on the left.
    auto text = [&](const char *column, int wrap = TZNQueryFilterStringItem::cwUpper,
                    int prep = TZNQueryFilterStringItem::vpUpper) {
        return list.Add(k, QLatin1String(column), size(column), wrap, prep);
    };
    // The kind is matched exactly and so does not go through the text helper.
    FFltArt = list.AddSimple(k, QStringLiteral("ART"), size("ART"));
    list.AddBool(k, QStringLiteral("AUFTRAGSSPERRE"));
    FFltBLZ = text("BLZ");
    text("EBAYUSERNAME");
    FFltEMail = text("EMAIL");
    FFltFreifeld1 = text("FREIFELD1");
    // Two items on one column make a range: the LE item is the upper bound, the GE item the lower.
    // Set to the start and end of one day, they find that birthday, as DublettenText does.
    FFltGeburtstagBis = list.AddLEDate(k, QStringLiteral("GEBURTSTAG"));
    FFltGeburtstagVon = list.AddGEDate(k, QStringLiteral("GEBURTSTAG"));
    FFltInternet = text("INTERNET");
    FFltLand = text("LAND");
    FFltName = text("NAME");
    FFltName2 = text("NAME2");
    FFltNr = text("NR", TZNQueryFilterStringItem::cwTrimUpper, TZNQueryFilterStringItem::vpTrimUpper);
    FFltNrKto = text("NRKTO");
    FFltOrt = text("ORT");
    FFltPLZ = text("PLZ");
    list.AddLEDate(k, QStringLiteral("SERIENBRIEFLETZTER"));
    list.AddGEDate(k, QStringLiteral("SERIENBRIEFLETZTER"));
    list.AddBool(k, QStringLiteral("SERIENBRIEFSPERRE"));
    list.AddLEDate(k, QStringLiteral("SERIENEMAILLETZTE"));
    list.AddGEDate(k, QStringLiteral("SERIENEMAILLETZTE"));
    list.AddBool(k, QStringLiteral("SERIENEMAILSPERRE"));
    FFltStrasse = text("STRASSE");
    FFltSuchbegriff = text("SUCHBEGRIFF");
    FFltTelefon1 = text("TELEFON1");
    text("TELEFONMATCHCODE");
    FFltVertreterLfdnr = list.AddInt(k, QStringLiteral("VERTRETERLFDNR"));
    list.AddLEDate(k, QStringLiteral("VORLAGEAM"));
    text("VORLAGEFUER");
    FFltVorname = text("VORNAME");
}

// The item pointers are null until InitOnce has run, so neither this accessor nor the setters
// below may be called earlier. They pass the value to the item, while the setters of the plain
// members further down request the new query themselves.
QString TCustomAdressen::Get_FltArt() const { return FFltArt->Value(); }
void TCustomAdressen::Set_FltArt(const QString &art) { FFltArt->Set_Value(art); }
void TCustomAdressen::Set_FltNr(const QString &value) { FFltNr->Set_Value(value); }
void TCustomAdressen::Set_FltSuchbegriff(const QString &value) { FFltSuchbegriff->Set_Value(value); }
void TCustomAdressen::Set_FltVorname(const QString &value) { FFltVorname->Set_Value(value); }
void TCustomAdressen::Set_FltNName(const QString &value) { FFltName->Set_Value(value); }
void TCustomAdressen::Set_FltNName2(const QString &value) { FFltName2->Set_Value(value); }
void TCustomAdressen::Set_FltPLZ(const QString &value) { FFltPLZ->Set_Value(value); }
void TCustomAdressen::Set_FltOrt(const QString &value) { FFltOrt->Set_Value(value); }
void TCustomAdressen::Set_FltLand(const QString &value) { FFltLand->Set_Value(value); }
void TCustomAdressen::Set_FltEMail(const QString &value) { FFltEMail->Set_Value(value); }
void TCustomAdressen::Set_FltFreifeld1(const QString &value) { FFltFreifeld1->Set_Value(value); }
void TCustomAdressen::Set_FltTelefon1(const QString &value) { FFltTelefon1->Set_Value(value); }
void TCustomAdressen::Set_FltNrKto(const QString &value) { FFltNrKto->Set_Value(value); }
void TCustomAdressen::Set_FltBLZ(const QString &value) { FFltBLZ->Set_Value(value); }
void TCustomAdressen::Set_FltInternet(const QString &value) { FFltInternet->Set_Value(value); }
void TCustomAdressen::Set_FltStrasse(const QString &value) { FFltStrasse->Set_Value(value); }
void TCustomAdressen::Set_FltVertreterLfdnr(qint64 value) { FFltVertreterLfdnr->Set_Value(value); }
void TCustomAdressen::Set_FltGeburtstagVon(const QDateTime &value) { FFltGeburtstagVon->Set_Value(value); }
void TCustomAdressen::Set_FltGeburtstagBis(const QDateTime &value) { FFltGeburtstagBis->Set_Value(value); }

// ---- filters of the object's own --------------------------------------------------------------

void TCustomAdressen::Set_LinkMitarbeiter(TCustomAdressen *mitarbeiter)
{
    // Just the pointer is kept, without ownership. The staff object's row is read in
    // PrepareParameter, so the object must still exist then, and the row current at that moment
    // counts.
    FLinkMitarbeiter = mitarbeiter;
    MustGenQuery();
}

void TCustomAdressen::Set_FltGruppeLfdnr(qint64 gruppeLfdnr)
{
    // 0 means no group filter. Switching between 0 and a group adds or removes a condition, so the
    // query text has to be generated again and not just a parameter changed.
    FFltGruppeLfdnr = gruppeLfdnr;
    MustGenQuery();
}

void TCustomAdressen::Set_FltHasBank(bool value)
{
    FFltHasBank = value;
    MustGenQuery();
}

void TCustomAdressen::Set_FltHasOrt(bool value)
{
    FFltHasOrt = value;
    MustGenQuery();
}

void TCustomAdressen::Set_FltNumberZero(bool value)
{
    FFltNumberZero = value;
    MustGenQuery();
}

void TCustomAdressen::Set_FltVolltextAP(const QString &text)
{
    // Kept as given; GenVolltextsuche turns it into a condition on ANSPRECH when the query is
    // generated.
    FFltVolltextAP = text;
    MustGenQuery();
}

void TCustomAdressen::Set_FltAdressenSuche(const TZNVolltextsuche &condition)
{
    // The condition brings its own parameters along: PrepareFilterListe uses its text,
    // PrepareParameter its values.
    FFltAdressenSuche = condition;
    MustGenQuery();
}

void TCustomAdressen::Init()
{
    TBaseAdressen::Init();
    MarkByUser = true;
    UpdateLetzterKontakt = false;
    // A pointer left from the previous use could refer to an object that no longer exists.
    FLinkMitarbeiter = nullptr;
    // The statement was built on the provider of the previous use; TestDoubleNr builds a new one
    // when it needs it.
    FNrTest.reset();
}

void TCustomAdressen::InitFilter()
{
    TBaseAdressen::InitFilter();
    FFltGruppeLfdnr = 0;
    FFltHasBank = false;
    FFltHasOrt = false;
    FFltNumberZero = false;
    FFltVolltextAP.clear();
    FFltAdressenSuche = TZNVolltextsuche();
}

void TCustomAdressen::CopyFilter(const TZNDBObject &source)
{
    TBaseAdressen::CopyFilter(source);
    // A source that is no TCustomAdressen has none of these members, and this object's own values
    // then stay as they are.
    if (const auto *other = dynamic_cast<const TCustomAdressen *>(&source)) {
        FFltGruppeLfdnr = other->FFltGruppeLfdnr;
        FFltHasBank = other->FFltHasBank;
        FFltHasOrt = other->FFltHasOrt;
        FFltNumberZero = other->FFltNumberZero;
        FFltVolltextAP = other->FFltVolltextAP;
        FFltAdressenSuche = other->FFltAdressenSuche;
    }
}

void TCustomAdressen::WriteToFilterList(TStringList &lines) const
{
    TBaseAdressen::WriteToFilterList(lines);
    // Filters at their default write no line here. That suffices, since the reader takes a text
    // that is no number as 0 and a text other than "J" as false.
    if (FFltGruppeLfdnr != 0)
        lines.SetValues(kAdressenGruppeLfdnrKey, QString::number(FFltGruppeLfdnr));
    if (FFltHasBank)
        lines.SetValues(kAdressenHasBankKey, QStringLiteral("J"));
    if (FFltHasOrt)
        lines.SetValues(kAdressenHasOrtKey, QStringLiteral("J"));
    if (FFltNumberZero)
        lines.SetValues(kAdressenNumberZeroKey, QStringLiteral("J"));
    lines.SetValues(kAdressenVolltextAPKey, FFltVolltextAP);
}

bool TCustomAdressen::ReadFromFilterList(const TStringList &lines)
{
    // When the base refuses the list, the filters below keep their values.
    if (!TBaseAdressen::ReadFromFilterList(lines))
        return false;
    bool ok = false;
    // toLongLong clears ok for an empty or non-numeric text, so such an entry ends as 0, which is
    // no group filter.
    const qint64 gruppe = lines.Values(kAdressenGruppeLfdnrKey).toLongLong(&ok);
    FFltGruppeLfdnr = ok ? gruppe : 0;
    FFltHasBank = lines.Values(kAdressenHasBankKey) == u"J";
    FFltHasOrt = lines.Values(kAdressenHasOrtKey) == u"J";
    FFltNumberZero = lines.Values(kAdressenNumberZeroKey) == u"J";
    FFltVolltextAP = lines.Values(kAdressenVolltextAPKey);
    // The members were assigned past their setters, so the new query has to be requested here.
    MustGenQuery();
    return true;
}

void TCustomAdressen::PrepareFilterListe()
{
    TBaseAdressen::PrepareFilterListe();
    TZNQuerySlave &slave = QuerySlave();
    const QString k = MainTable();
    // A subquery with exists, not a join: an address is listed once even if several GRZUORD rows
    // fit.
    if (FFltGruppeLfdnr != 0)
        slave.AddAndFilter(QStringLiteral("exists (select LFDNR from GRZUORD where GRZUORD.KUNDENLFDNR=%1.LFDNR "
                                          "and GRZUORD.GRUPPELFDNR=:%2)")
                               .arg(k, kAdressenParamGruppe));
    // Both an empty text and null count as no bank. A comparison of null with '' yields unknown in
    // SQL; the second condition states the exclusion outright.
    if (FFltHasBank) {
        slave.AddAndFilter(k + QStringLiteral(".BANK<>''"));
        slave.AddAndFilter(QStringLiteral("not %1.BANK is NULL").arg(k));
    }
    if (FFltHasOrt) {
        slave.AddAndFilter(k + QStringLiteral(".ORT<>''"));
        slave.AddAndFilter(QStringLiteral("not %1.ORT is NULL").arg(k));
    }
    // NR is stored padded, so the value bound to this parameter is the padded "0": seven blanks
    // and the digit at width 8.
    if (FFltNumberZero)
        slave.AddAndFilter(QStringLiteral("%1.NR=:%2").arg(k, kAdressenParamVorlageNr));
    if (FLinkMitarbeiter)
        slave.AddAndFilter(QStringLiteral("%1.VERTRETERLFDNR=:%2").arg(k, kAdressenParamLinkVertreter));
    // The parentheses keep an "or" inside the search condition from loosening the "and" chain
    // around it.
    if (!FFltAdressenSuche.IsEmpty())
        slave.AddAndFilter(u'(' + FFltAdressenSuche.Condition + u')');
}

void TCustomAdressen::PrepareParameter(TParams &params)
{
    TBaseAdressen::PrepareParameter(params);
    // PrepareFilterListe adds a placeholder just for a filter that is set, so a name not found
    // among the parameters is skipped and is no error.
    auto set = [&params](const QString &name, const QVariant &value) {
        if (TParam *param = params.FindParam(name))
            param->SetValue(value);
    };
    if (FLinkMitarbeiter)
        set(kAdressenParamLinkVertreter, FLinkMitarbeiter->ExistsDS() ? FLinkMitarbeiter->Get_LFDNR() : 0);
    set(kAdressenParamGruppe, FFltGruppeLfdnr);
    set(kAdressenParamVorlageNr, RightAligned(QStringLiteral("0"), NrWidth()));
    FFltAdressenSuche.AssignTo(params);
}

TZNVolltextsuche TCustomAdressen::GenVolltextsuche()
{
    TZNVolltextsuche result = TBaseAdressen::GenVolltextsuche();
    // Without a text for the contact persons the base condition stands alone.
    if (FFltVolltextAP.isEmpty())
        return result;
    const TZNQuerySlave &slave = QuerySlave();
    const TZNVolltextsuche persons =
        AdressenRenamed(SchemaModel(QStringLiteral("znqAnsprech"))
                            .GenVolltextsuche(FFltVolltextAP, true, slave.LikePrefix(), slave.LikeSuffix(), 0),
                        QStringLiteral("AP"));
    // An empty condition would leave "and ()" in the subquery, which is no valid SQL.
    if (persons.IsEmpty())
        return result;
    // The inner parentheses keep an "or" in the persons' condition from breaking the link to the
    // address through ADRESSENLFDNR.
    const QString exists = QStringLiteral("exists (select LFDNR from ANSPRECH where ANSPRECH.ADRESSENLFDNR=%1.LFDNR "
                                          "and (%2))")
                               .arg(MainTable(), persons.Condition);
    // Joined with "or", so an address is found by its own columns or by one of its contact
    // persons. With the base condition A and the persons' condition P the result reads: A or
    // exists (... and (P)).
    result.Condition = result.IsEmpty() ? exists : result.Condition + QStringLiteral(" or ") + exists;
    result.Params += persons.Params;
    return result;
}

void TCustomAdressen::EnableSingleDS()
{
    TBaseAdressen::EnableSingleDS();
    SingleDS()->SetIDFeld(QStringLiteral("NR"));
    // NR is numbered per kind, so the same number can occur under several kinds; the ART filter
    // decides between them. The value goes into the text as a literal, hence QuotedStr. With no
    // kind set the filter is empty.
    const QString art = Get_FltArt();
    SingleDS()->SetFilter(art.isEmpty() ? QString() : QStringLiteral("ART=") + QuotedStr(art));
}

// ---- rows ----------------------------------------------------------------------------------

QString TCustomAdressen::FieldText(const TField *field) const
{
    // A null pointer, for a column the database lacks, reads as an empty text, so the callers need
    // no test of their own.
    return field ? field->AsString() : QString();
}

void TCustomAdressen::cbOnNewRecord()
{
    TBaseAdressen::cbOnNewRecord();
    // Columns an older database lacks have no field object and are left out.
    if (FFldART)
        Set_ART(Get_FltArt());
    if (FFldSTEUERINKL)
        Set_STEUERINKL(QStringLiteral("N"));
    if (FFldPREISGRUPPE)
        Set_PREISGRUPPE(QStringLiteral("1"));
    if (FFldBANKEINZUG)
        Set_BANKEINZUG(false);
    if (FFldSTEUERAUSWEISEN)
        Set_STEUERAUSWEISEN(true);
    // Written without padding; GenerateNr later replaces it with the padded number. LFDNR must
    // already be assigned at this point.
    if (FFldNR)
        Set_NR(QString::number(Get_LFDNR()));
    if (FFldPROVISIONSBASIS)
        Set_PROVISIONSBASIS(QStringLiteral("U"));
    if (FFldABRECHNUNGSART)
        Set_ABRECHNUNGSART(QStringLiteral("R"));
    // Some of these pointers may be null on an older database, hence the test inside the loop.
    for (TField *flag : {FFldMAHNSPERRE, FFldAUFTRAGSSPERRE, FFldSERIENBRIEFSPERRE, FFldSERIENEMAILSPERRE})
        if (flag)
            flag->SetAsString(QStringLiteral("N"));
}

void TCustomAdressen::cbCalcFields()
{
    TBaseAdressen::cbCalcFields();
    Set_clcLPLZORT(LandPlzOrt(FieldText(FFldLAND), FieldText(FFldPLZ), FieldText(FFldORT)));
    Set_clcVORNAMENAME(VornameName(FieldText(FFldVORNAME), FieldText(FFldNAME)));
}

void TCustomAdressen::DoBeforePost()
{
    TBaseAdressen::DoBeforePost();
    // Built anew from all four numbers at the post, so changing one of them cannot leave an old
    // match code behind.
    if (FFldTELEFONMATCHCODE)
        Set_TELEFONMATCHCODE(GetTelefonMatchcode(FieldText(FFldTELEFON1), FieldText(FFldTELEFON2),
                                                 FieldText(FFldTELEFON3), FieldText(FFldFAX)));
    // The start of the day is stored, so two posts on one day write the same value.
    if (UpdateLetzterKontakt && FFldLETZTERKONTAKT)
        Set_LETZTERKONTAKT(QDate::currentDate().startOfDay());
}

// ---- numbers ---------------------------------------------------------------------------------

QString TCustomAdressen::RightAligned(const QString &nr, int width)
{
    // Trimming first lets an already padded number pass through again: "    1042" becomes "1042"
    // and is padded to 8 as before. "A-7" is just trimmed, and "1042" at width 3 stays whole,
    // since rightJustified does not cut unless told to.
    const QString trimmed = Trim(nr);
    if (trimmed.isEmpty() || !AdressenIsDigitsOnly(trimmed))
        return trimmed;
    return trimmed.rightJustified(width, u' ');
}

int TCustomAdressen::NrWidth() const
{
    // 8 also applies when NR has no field object or its size is unknown.
    return FFldNR && FFldNR->Size() > 0 ? FFldNR->Size() : 8;
}

void TCustomAdressen::GenerateNr(TSQLGenerator &generator)
{
    // Left by the return after a successful post or by an exception. Each pass draws a new number:
    // if 1041 is taken, the next pass tries what the generator gives after it.
    for (;;) {
        Edit();
        // GetID stands outside the try, so an error of the generator leaves the loop and is not
        // mistaken for a number already taken.
        Set_NR(RightAligned(QString::number(generator.GetID()), NrWidth()));
        try {
            Post();
            return;
        } catch (const std::exception &e) {
            // The number is the kind's already: the next one. The row stays in edit.
            if (!IsUniqueException(e))
                throw;
        }
    }
}

bool TCustomAdressen::TestDoubleNr()
{
    if (!ExistsDS())
        return false;
    // Compared in the padded form in which numbers are stored; the text as typed could miss its
    // duplicate.
    const QString nr = RightAligned(Get_NR(), NrWidth());
    // A number longer than the column is held by no address.
    if (nr.isEmpty() || nr.size() > NrWidth())
        return false;
    // Built at the first test and kept for further ones until Init drops it.
    if (!FNrTest)
        FNrTest = std::make_unique<TBoundStatement>(
            ZNDBProvider(), QStringLiteral("select count(*) from ADRESSEN where ART=:ART and LFDNR<>:LFDNR and NR=:NR"));
    // The condition on LFDNR leaves out the row itself, which would otherwise count as its own
    // duplicate once stored.
    return FNrTest->Value({{QStringLiteral("ART"), Get_ART()}, {QStringLiteral("LFDNR"), Get_LFDNR()},
                           {QStringLiteral("NR"), nr}})
               .toInt()
           != 0;
}

bool TCustomAdressen::TestDoubleNrKto()
{
    if (!ExistsDS())
        return false;
    // In thread mode the second address object is taken with this object's own provider and
    // generator.
    TZNObjHandle<TAdressen> others = ThreadMode() ? PoolHandle(TAdressen::GetThreadObj(&ZNDBProvider(), Generator()))
                                                  : TAdressen::GetObjHandle();
    others->Set_FltArt(Get_ART());
    others->Set_FltInvLfdnr(Get_LFDNR());
    others->Set_FltNrKto(Get_NRKTO());
    others->Open();
    return others->ExistsDS();
}

qint64 TCustomAdressen::CopyTemplateOfKind()
{
    DisableControls();
    // Switches the controls back on however the method ends, by the early return or an exception
    // as well.
    const auto resume = qScopeGuard([this] { EnableControls(); });
    // An object of the same kind (the clone is of this leaf class) on the same provider.
    TZNObjHandle<TCustomAdressen> vorlage = PoolHandle(dynamic_cast<TCustomAdressen *>(CloneObj()));
    vorlage->Set_FltNumberZero(true);
    vorlage->Open();
    // Nothing has been changed up to here; the 0 also tells InsertWithNr that there are no groups
    // to copy.
    if (!vorlage->ExistsDS())
        return 0;
    const qint64 vorlageLfdnr = vorlage->Get_LFDNR();
    // Assign writes the template over the row, so what identifies the new row is saved before and
    // put back after. Without this it would carry the template's LFDNR and its number "0".
    const int lfdnr = Get_LFDNR();
    const QString art = Get_ART();
    const QString nr = Get_NR();
    const QDateTime angelegtAm = Get_ANGELEGTAM();
    const QString angelegtVon = Get_ANGELEGTVON();
    Assign(*vorlage);
    Set_LFDNR(lfdnr);
    Set_ART(art);
    Set_NR(nr);
    Set_ANGELEGTAM(angelegtAm);
    Set_ANGELEGTVON(angelegtVon);
    return vorlageLfdnr;
}

void TCustomAdressen::InsertWithNr(TSQLGenerator &generator, bool copyTemplate, bool copyGroups)
{
    Insert();
    // Copied before the numbering, so the template's values are stored with the first post.
    // CopyNumberZero is virtual and gives 0 in TCustomAdressen, so an object of no kind gets
    // neither template nor groups.
    const qint64 vorlage = copyTemplate ? CopyNumberZero() : 0;
    GenerateNr(generator);
    // The assignments come after GenerateNr because they refer to the address, which is posted by
    // then.
    if (copyGroups && vorlage != 0) {
        auto take = [this] {
            return ThreadMode() ? PoolHandle(TGrZuord::GetThreadObj(&ZNDBProvider(), Generator()))
                                : TGrZuord::GetObjHandle();
        };
        // Two objects are needed: one steps through the template's assignments while the other
        // inserts.
        TZNObjHandle<TGrZuord> vorlageGruppen = take();
        TZNObjHandle<TGrZuord> gruppen = take();
        vorlageGruppen->Set_FltKundenLfdnr(vorlage);
        vorlageGruppen->Open();
        // The target needs no existing rows, just a dataset to insert into.
        gruppen->OpenEmpty();
        for (vorlageGruppen->First(); !vorlageGruppen->Eof(); vorlageGruppen->Next()) {
            gruppen->Insert();
            // The key is that of the new address; group and assignment date are taken over from
            // the template.
            gruppen->Set_KUNDENLFDNR(Get_LFDNR());
            gruppen->Set_GRUPPELFDNR(vorlageGruppen->Get_GRUPPELFDNR());
            gruppen->Set_ZUORDNUNGSDATUM(vorlageGruppen->Get_ZUORDNUNGSDATUM());
            gruppen->Post();
        }
    }
    // GenerateNr ended with a post, so the row is opened again for the caller to fill in.
    Edit();
}

// ---- finding and deleting --------------------------------------------------------------------

TZNVolltextsuche TCustomAdressen::GetAdressenFilter(const TAdressenSuche &values) const
{
    struct TItem {
        const char *Column;
        QString Value;
        int Laenge;
    };
    // A length of 0 asks for the whole value. PLZ and EMAIL have no length of their own and are
    // compared whole.
    const TItem items[] = {{"PLZ", values.PLZ, 0},
                           {"STRASSE", values.Strasse, values.StrasseLaenge},
                           {"VORNAME", values.Vorname, values.VornameLaenge},
                           {"NAME", values.Name, values.NameLaenge},
                           {"NAME2", values.Name2, values.Name2Laenge},
                           {"EMAIL", values.EMail, 0}};
    TZNVolltextsuche result;
    QStringList terms;
    for (const TItem &item : items) {
        // Skipped without a term or a parameter, so text and parameter list keep matching. If
        // every value is empty, so is the condition.
        if (item.Value.isEmpty())
            continue;
        const QString column = MainTable() + u'.' + QLatin1String(item.Column);
        const QString name = QStringLiteral("ADRSUCHE") + QLatin1String(item.Column);
        // Both sides are compared in upper case: the value here, the column by UPPER in the SQL.
        const QString upper = AnsiUpperCase(item.Value);
        // Cast to the value's length: the server refuses a parameter longer than the column.
        const QString param = QStringLiteral("cast(:%1 as varchar(%2))").arg(name).arg(qMax<int>(upper.size(), 1));
        // The column's first characters form the pattern and the value is tested against it. With
        // a length of 5, a stored "Hauptstrasse 12" gives 'HAUPT%', which "HAUPTSTR. 12" fits.
        if (item.Laenge > 0)
            terms << QStringLiteral("(not %1 is NULL and %2 like substring(UPPER(%1) from 1 for %3)||'%')")
                         .arg(column, param)
                         .arg(item.Laenge);
        else
            terms << QStringLiteral("UPPER(%1)=%2").arg(column, param);
        result.Params.append({name, upper});
    }
    result.Condition = terms.join(QStringLiteral(" and "));
    return result;
}

bool TCustomAdressen::HasBuchungen()
{
    // Both counts are added in one statement; RDB$DATABASE is Firebird's table with a single row,
    // so one sum comes back. No open items and 2 payments give 2, hence true.
    return SelectValue(ZNDBProvider(),
                       QStringLiteral("select (select count(*) from OFFPOS where KUNDENLFDNR=:LFDNR)"
                                      " + (select count(*) from UMSATZ where KUNDENLFDNR=:LFDNR) from RDB$DATABASE"),
                       {{QStringLiteral("LFDNR"), Get_LFDNR()}})
               .toInt()
           > 0;
}

// The check is made for a stored row in a database that may be written. An insert not yet posted,
// or no row, goes straight to the base. The exception comes before the base call, so the row is
// untouched.
void TCustomAdressen::Delete()
{
    // The schema would delete them with the address; they are bookings and stay.
    if (DBWriteEnabled() && State() != TDataSetState::dsInsert && ExistsDS() && HasBuchungen())
        throw EAdresseHatBuchungen(
            QStringLiteral("Die Adresse %1 kann nicht gelöscht werden, weil zu ihr offene Posten oder Zahlungen "
                           "gespeichert sind.")
                .arg(Trim(Get_NR())));
    TBaseAdressen::Delete();
}

// ---- the kinds ---------------------------------------------------------------------------------

void TCustomKunde::InitFilter()
{
    TCustomAdressen::InitFilter();
    // Set after the base call, so the reset there cannot take the kind away again.
    Set_FltArt(ArtKunde);
}

void TCustomMitarbeiter::InitFilter()
{
    TCustomAdressen::InitFilter();
    Set_FltArt(ArtMitarbeiter);
}

void TCustomLieferant::InitFilter()
{
    TCustomAdressen::InitFilter();
    // cbOnNewRecord copies this filter into ART, so rows inserted through the object become
    // suppliers too.
    Set_FltArt(ArtLieferant);
}

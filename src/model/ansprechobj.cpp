/*
 * Narrows the contact persons by address, name or first name and fills in values a row derives
 * from its own fields. InitOnce creates the filter items that the Set_Flt methods write to, so it
 * has to run before them. The master link takes another path: Set_LinkAdressen stores the pointer
 * and asks for a new query, PrepareFilterListe adds the condition and PrepareParameter supplies
 * its value.
 */
#include "model/ansprechobj.h"

#include "db/pastdate.h"
#include "model/adressen.h"
#include "model/rowlookup.h"
#include "schema/btobjmodell.h"

namespace {

// Apart from the filter item's parameter ADRESSENLFDNR, which may be set as well.
const QString kAnsprechParamLink = QStringLiteral("LINKADRESSENLFDNR");

} // namespace

void TCustomAnsprech::InitOnce()
{
    TBaseAnsprech::InitOnce();
    if (FFldGEBURTSTAG)
        TypedDatesLieInThePast(*FFldGEBURTSTAG);
    const QString table = QStringLiteral("ANSPRECH");
    FFltAdressenLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("ADRESSENLFDNR"));
    FFltName = FilterList().Add(MainTable(), QStringLiteral("NAME"), MetaFieldSize(table, QStringLiteral("NAME")),
                                TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
    FFltVorname =
        FilterList().Add(MainTable(), QStringLiteral("VORNAME"), MetaFieldSize(table, QStringLiteral("VORNAME")),
                         TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
}

void TCustomAnsprech::Init()
{
    TBaseAnsprech::Init();
    // A link does not survive Init; a caller that wants one has to set it afterwards.
    FLinkAdressen = nullptr;
}

void TCustomAnsprech::Set_LinkAdressen(TCustomAdressen *adressen)
{
    FLinkAdressen = adressen;
    // The link decides whether the condition is in the query at all, so a new parameter value
    // alone would not be enough.
    MustGenQuery();
}

void TCustomAnsprech::Set_FltAdressenLfdnr(qint64 adressenLfdnr) { FFltAdressenLfdnr->Set_Value(adressenLfdnr); }
qint64 TCustomAnsprech::Get_FltAdressenLfdnr() const { return FFltAdressenLfdnr->Value(); }
void TCustomAnsprech::Set_FltName(const QString &name) { FFltName->Set_Value(name); }
void TCustomAnsprech::Set_FltVorname(const QString &vorname) { FFltVorname->Set_Value(vorname); }

void TCustomAnsprech::cbOnNewRecord()
{
    TBaseAnsprech::cbOnNewRecord();
    // A field pointer can be null, hence the test before each default is written.
    for (TField *flag : {FFldSERIENBRIEFSPERRE, FFldSERIENEMAILSPERRE, FFldMARK})
        if (flag)
            flag->SetAsString(QStringLiteral("N"));
}

void TCustomAnsprech::cbCalcFields()
{
    TBaseAnsprech::cbCalcFields();
    Set_clcVORNAMENAME(VornameName(Get_VORNAME(), Get_NAME()));
}

void TCustomAnsprech::DoBeforePost()
{
    TBaseAnsprech::DoBeforePost();
    // A contact person has no third number: its slot stays empty.
    if (FFldTELEFONMATCHCODE)
        Set_TELEFONMATCHCODE(GetTelefonMatchcode(Get_TELEFON1(), Get_TELEFON2(), QString(), Get_FAX()));
}

void TCustomAnsprech::PrepareFilterListe()
{
    TBaseAnsprech::PrepareFilterListe();
    if (FLinkAdressen)
        QuerySlave().AddFilter(MainTable(), QStringLiteral("ADRESSENLFDNR"), kAnsprechParamLink);
}

void TCustomAnsprech::PrepareParameter(TParams &params)
{
    TBaseAnsprech::PrepareParameter(params);
    // The master's number is read here and not when the link is set, so a master that has moved to
    // another row is followed the next time parameters are prepared. The test has to match the one
    // in PrepareFilterListe, which adds the parameter's condition.
    if (FLinkAdressen)
        SetParamIfAny(params, kAnsprechParamLink, MasterLfdnr(FLinkAdressen));
}

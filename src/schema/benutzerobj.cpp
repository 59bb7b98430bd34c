/*
 * Selects users by short code and program, fills in the defaults of a new user and searches the
 * loaded rows. The two program selections are plain flags outside the filter list: their setters
 * request a new query, PrepareFilterListe turns them into an SQL condition and PrepareParameter
 * supplies its values. Both steps must test the flags alike, since the parameters exist only when
 * the condition was added.
 */
#include "schema/benutzerobj.h"

#include "db/prgdata.h"
#include "schema/btobjmodell.h"
#include "schema/userpassword.h"

// ---- filters ---------------------------------------------------------------------------------

void TCustomBenutzer::InitOnce()
{
    TBaseBenutzer::InitOnce();
    const QString table = QStringLiteral("BENUTZER");
    FFltKuerzel = FilterList().AddSimple(MainTable(), QStringLiteral("KUERZEL"),
                                         MetaFieldSize(table, QStringLiteral("KUERZEL")));
    FFltProgramm = FilterList().AddInt(MainTable(), QStringLiteral("PROGRAMM"));
}

void TCustomBenutzer::Set_FltKuerzel(const QString &kuerzel) { FFltKuerzel->Set_Value(kuerzel); }
QString TCustomBenutzer::Get_FltKuerzel() const { return FFltKuerzel->Value(); }
void TCustomBenutzer::Set_FltProgramm(int programm) { FFltProgramm->Set_Value(programm); }
int TCustomBenutzer::Get_FltProgramm() const { return int(FFltProgramm->Value()); }

void TCustomBenutzer::Set_FltHauptprogramm(bool value)
{
    // No filter item watches this flag, so the setter itself has to ask for the select to be
    // generated again.
    FFltHauptprogramm = value;
    MustGenQuery();
}

void TCustomBenutzer::Set_FltMailprogramm(bool value)
{
    FFltMailprogramm = value;
    MustGenQuery();
}

void TCustomBenutzer::InitFilter()
{
    TBaseBenutzer::InitFilter();
    FFltHauptprogramm = false;
    FFltMailprogramm = false;
}

void TCustomBenutzer::CopyFilter(const TZNDBObject &source)
{
    TBaseBenutzer::CopyFilter(source);
    // A source of another class has no such flags; then only the base filter is copied.
    if (const auto *users = dynamic_cast<const TCustomBenutzer *>(&source)) {
        FFltHauptprogramm = users->FFltHauptprogramm;
        FFltMailprogramm = users->FFltMailprogramm;
    }
}

void TCustomBenutzer::PrepareFilterListe()
{
    TBaseBenutzer::PrepareFilterListe();
    // A user of both programs (17) belongs to either selection; with both
    // selections set every user does, so no condition is needed.
    if (FFltHauptprogramm == FFltMailprogramm)
        return;
    // With only the main program selected the condition reads in (17, 1), with only the mail
    // product in (17, 16).
    QuerySlave().AddAndFilter(MainTable() + QStringLiteral(".PROGRAMM in (:FLTPROGRAMMBEIDE, :FLTPROGRAMMEIGEN)"));
}

void TCustomBenutzer::PrepareParameter(TParams &params)
{
    TBaseBenutzer::PrepareParameter(params);
    if (FFltHauptprogramm == FFltMailprogramm)
        return;
    params.ParamByName(QStringLiteral("FLTPROGRAMMBEIDE")).SetAsInteger(ProgrammBeide);
    params.ParamByName(QStringLiteral("FLTPROGRAMMEIGEN")).SetAsInteger(FFltHauptprogramm ? ProgrammHaupt : ProgrammMail);
}

// ---- new user --------------------------------------------------------------------------------

void TCustomBenutzer::cbOnNewRecord()
{
    TBaseBenutzer::cbOnNewRecord();
    // Columns an older database lacks are left out (their field objects do not exist).
    if (FFldPROGRAMM) {
        // Any other Produkt leaves PROGRAMM as the base class left it.
        if (PrgData().Produkt == 1)
            Set_PROGRAMM(ProgrammHaupt);
        else if (PrgData().Produkt == 2)
            Set_PROGRAMM(ProgrammMail);
    }
    if (FFldISADMIN)
        Set_ISADMIN(false);
    if (FFldPROTOKOLL)
        Set_PROTOKOLL(false);
    // No password yet (userpassword.h: the empty text, recognised without hashing).
    if (FFldPASSWORT)
        Set_PASSWORT(StoredPasswordForm(QString()));
    if (FFldAKTIV)
        Set_AKTIV(true);
}

// ---- look-up ---------------------------------------------------------------------------------

bool TCustomBenutzer::FindKuerzel(const QString &kuerzel)
{
    // Locate moves the current row, so a new or changed user is posted before the search.
    if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)
        Post();
    if (!Get_Active() || IsEmpty() || !FFldKUERZEL || WorkDataset().Unidirectional())
        return false;
    TLocateOptions options;
    options.CaseInsensitive = true;
    // The search text is trimmed, the stored code is not: " abc " finds "ABC".
    return WorkDataset().Locate(FFldKUERZEL->FieldName(), kuerzel.trimmed(), options);
}

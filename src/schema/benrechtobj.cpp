/*
 * Loads the rows of BENRECHT for one user and searches them by IDENT. Open stamps the load time,
 * RefreshOpen compares that stamp with Now and calls Open when the rows no longer serve, and
 * FindIdent searches only what is loaded.
 */
#include "schema/benrechtobj.h"

void TCustomBenrecht::InitOnce()
{
    TBaseBenrecht::InitOnce();
    FFltBenutzerLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("BENUTZERLFDNR"));
}

void TCustomBenrecht::Init()
{
    TBaseBenrecht::Init();
    RefreshInterval = std::chrono::minutes(5);
    Clock = nullptr;
    FLastOpen = QDateTime();
    OrderBy({&FieldByName(QStringLiteral("IDENT"))}, false);
}

void TCustomBenrecht::Set_FltBenutzerLfdnr(qint64 benutzerLfdnr) { FFltBenutzerLfdnr->Set_Value(benutzerLfdnr); }
qint64 TCustomBenrecht::Get_FltBenutzerLfdnr() const { return FFltBenutzerLfdnr->Value(); }

QDateTime TCustomBenrecht::Now() const
{
    return Clock ? Clock() : QDateTime::currentDateTime();
}

void TCustomBenrecht::Open()
{
    TBaseBenrecht::Open();
    FLastOpen = Now();
}

void TCustomBenrecht::RefreshOpen()
{
    // Rows read under another filter (another user's rights) are never
    // kept, however fresh; nor are rows from a clock that went backwards.
    if (Get_Active() && !FilterList().Changed() && FLastOpen.isValid()) {
        // The age is in milliseconds, as is RefreshInterval: at five minutes, 299999 keeps the
        // rows and 300000 reads them again.
        const qint64 age = FLastOpen.msecsTo(Now());
        if (age >= 0 && age < RefreshInterval.count())
            return;
    }
    Open();
}

bool TCustomBenrecht::FindIdent(int ident)
{
    // Locate moves the current row, so a pending edit is posted first.
    if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)
        Post();
    if (!Get_Active() || IsEmpty() || !FFldIDENT || WorkDataset().Unidirectional())
        return false;
    return WorkDataset().Locate(FFldIDENT->FieldName(), ident);
}

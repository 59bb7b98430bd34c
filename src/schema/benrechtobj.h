#pragma once
// The table object of BENRECHT: the rights of the users, one row per user
// and right number (IDENT). The rights checker keeps the rights of the
// logged-in user in one such object, re-reads them at most every five
// minutes (so that rights changed at another workstation arrive) and looks
// rights up by number in the loaded rows.
//
//   TZNObjHandle<TBenrecht> rights = TBenrecht::GetObjHandle();
//   rights->Set_FltBenutzerLfdnr(user);
//   rights->Open();
//   ...
//   rights->RefreshOpen();                    // reads again when due
//   if (rights->FindIdent(42) && rights->Get_SPERRE()) ...

#include "schema/btobjmodell_system.h"

#include <QDateTime>
#include <chrono>
#include <functional>

class TCustomBenrecht : public TBaseBenrecht {
public:
    using TBaseBenrecht::TBaseBenrecht;
    using TClock = std::function<QDateTime()>;

    // The rows of this user only; 0: every user. The select is generated
    // again at the next open.
    void Set_FltBenutzerLfdnr(qint64 benutzerLfdnr);
    qint64 Get_FltBenutzerLfdnr() const;

    // How old the loaded rows may get before RefreshOpen reads them again.
    std::chrono::milliseconds RefreshInterval{std::chrono::minutes(5)};
    // The time source of the refresh interval (the system clock; tests
    // set their own). Init restores the system clock.
    TClock Clock;
    // When the rows were last read; null before the first Open.
    const QDateTime &LastOpen() const { return FLastOpen; }

    // Ordered by IDENT; a five-minute refresh interval.
    void Init() override;
    void Open() override;
    // Opens when the object is closed, its filter changed, or the rows are
    // at least RefreshInterval old; otherwise nothing.
    void RefreshOpen();
    // Makes the loaded right with this number current; false when the user
    // lacks it (or the object reads forward only and cannot search).
    bool FindIdent(int ident);

protected:
    void InitOnce() override;

private:
    QDateTime Now() const;

    TZNQueryFilterIntItem *FFltBenutzerLfdnr = nullptr;
    QDateTime FLastOpen;
};

#pragma once
// TUserData: a copy of one user's BENUTZER row as the program keeps it for
// the logged-in user (loggeduser.h), with his birthday from the per-user
// setting "Usr.Birthday".
//
//   TUserData data = UserDataOf(*benutzer);   // from the current row
//   if (CompareUserData(data, LoggedUser().Data()) != udcNone) ...

#include <QString>
#include <QtGlobal>

class TCustomBenutzer;

struct TUserData {
    qint64 ID = 0;          // LFDNR; 0: no user
    QString Initial;        // KUERZEL, the key of the per-user settings
    bool IsAdmin = false;   // may open the user administration
    QString Vorname;
    QString Name;
    QString Abteilung;
    QString Telefon;
    QString Fax;
    QString EMail;
    bool Protokoll = false; // every rights check stamps its rows
    bool Privat = true;     // the default private flag of the user's mails
    QString Birthday;       // the setting "Usr.Birthday", or empty
};

// What differs between two records.
enum TUserDataChange { udcNone = 0, udcData = 3, udcUser = 4 };

// The current row of a BENUTZER object. The birthday is read on the
// object's provider; a failing read leaves it empty.
TUserData UserDataOf(const TCustomBenutzer &benutzer);
// ID 0, every text empty, no administrator, no protocol, Privat set.
void ClearUserData(TUserData &data);
// The administrator a company without users gets: "ADM" / "Administrator",
// administrator flag set, ID 0 until his row is written.
void GetDefaultUser(TUserData &data);
// udcUser when the IDs differ, else udcData when any other field differs
// (texts exactly), else udcNone.
TUserDataChange CompareUserData(const TUserData &a, const TUserData &b);

// The per-user setting that holds the birthday.
inline constexpr const char *BirthdaySetupKey = "Usr.Birthday";

#pragma once
// The four settings stores of an open company: company-wide (abbreviation
// "SYS") SysSetup and SysSetupBin, and those of the logged-in user,
// UserSetup and UserSetupBin. The shell creates them after the login on the
// data module's provider, re-keys the user stores at every change of user
// and frees them at a company switch and at shutdown, before the connection
// is closed.
//
//   CreateSetupStores(dmBTKV->ndpMain, benutzer->Get_KUERZEL());
//   if (SysSetup().ReadBool("KunUmsatzAnzeigen")) ...
//   UserSetupBin().ReadStrings("KunFilter", filter);
//   FreeSetupStores();
//
// Main thread only.

#include <QString>

struct THttpProxy;
class TBTSetup;
class TBTSetupBin;
class TSQLGenerator;
class TZNDBProvider;

// Creates the four stores (freeing earlier ones); the blob stores draw new
// record numbers from the generator, or from the default record-number
// generator when none is given.
void CreateSetupStores(TZNDBProvider &provider, const QString &benutzerkuerzel, TSQLGenerator *generator = nullptr);
// Keys the user stores to another user and loads his settings.
void SetSetupUser(const QString &benutzerkuerzel);
void FreeSetupStores();
bool SetupStoresExist();

// The stores; raise EAssertionFailed while they do not exist.
TBTSetup &SysSetup();
TBTSetup &UserSetup();
TBTSetupBin &SysSetupBin();
TBTSetupBin &UserSetupBin();

// The HTTP proxy of the company-wide settings ("HTTPProxyHost", "...Port",
// "...User", "...Password"); none (empty host) when it is not set or the
// stores do not exist.
THttpProxy SysSetupHttpProxy();

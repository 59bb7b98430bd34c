#pragma once
// The shared objects of the object model while a company is open. The
// settings stores they read are those of schema/setupstores.h (SysSetup,
// UserSetup), created before these.
//
//   CreateDefaultStSatz();         // after the login, with the settings stores
//   DefaultStSatz().checkstsatz(false);
//   ... DefaultStSatz().Bcd_GetSteuerProz(artikel->Get_STEUERSATZ(), QDateTime::currentDateTime()) ...
//   OpenDefaultStSatz();           // each time the settings are loaded again
//   FreeDefaultStSatz();           // when the company is closed
//
// The main window drives this life cycle; tests call the same functions on
// their company database. Main thread only.

class TStSatz;
class TZNDBProvider;

// Takes the shared tax-rate object from its pool (giving back a former one):
// editing runs in transactions of its own, locks the row and reads it again
// first; all rows are fetched at once and the object is opened on them.
void CreateDefaultStSatz();
// Opens it again on all rows (tax rates changed in the options).
void OpenDefaultStSatz();
// Gives it back to its pool; nothing when there is none.
void FreeDefaultStSatz();
bool DefaultStSatzExists();
// The shared tax-rate object; raises EAssertionFailed while there is none.
TStSatz &DefaultStSatz();

// The whole of a company's shared objects, in the order they depend on each
// other, for the main window: the tax rates, the cached lookup lists
// (schema/btglobalsmod.h) and the posting's stock objects (atrlib.h). Created
// after the login and the settings stores; destroyed in the reverse order
// before the settings stores go.
void CreateCompanyObjects(TZNDBProvider &provider);
// The settings were loaded again (a user change, the options): the lookup
// lists are read again at their next use, the tax rates at once.
void ReloadCompanyObjects();
// After the login: adds the standard tax keys that are missing, silently;
// an administrator is then told about the former accounts of the full rate
// (TCustomStSatz::KontenHinweis).
void CheckCompanyObjects(bool administrator = false);
void DestroyCompanyObjects();

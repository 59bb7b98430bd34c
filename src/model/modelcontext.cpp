/*
 * Holds the shared tax-rate object in one pointer and creates, reloads and releases a company's
 * shared objects around it. DefaultStSatz is the way to that object and asserts that
 * CreateDefaultStSatz ran before.
 */
#include "model/modelcontext.h"

#include "base/assertion.h"
#include "model/atrlib.h"
#include "model/btobj.h"
#include "schema/btglobalsmod.h"

namespace {

TStSatz *gDefaultStSatz = nullptr;

} // namespace

void CreateDefaultStSatz()
{
    FreeDefaultStSatz();
    TZNObjHandle<TStSatz> stsatz = TStSatz::GetObjHandle();
    stsatz->AutoTransaction = true;
    stsatz->AutoLock = true;
    stsatz->AutoRefresh = true;
    stsatz->DisableFetchDynamic();
    stsatz->Open();
    // Until this line the handle owns the object, so an exception in Open does not leave the
    // pointer set. From here on FreeDefaultStSatz has to give it back.
    gDefaultStSatz = stsatz.release();
}

void OpenDefaultStSatz()
{
    TStSatz &stsatz = DefaultStSatz();
    // A filter left on the shared object would hide tax rates from its other users.
    stsatz.InitFilter();
    stsatz.Open();
}

void FreeDefaultStSatz()
{
    if (gDefaultStSatz)
        DropPool(gDefaultStSatz);
}

bool DefaultStSatzExists()
{
    return gDefaultStSatz != nullptr;
}

TStSatz &DefaultStSatz()
{
    Assert(gDefaultStSatz != nullptr, QStringLiteral("Die Steuersätze (DefaultStSatz) sind nicht angelegt."));
    return *gDefaultStSatz;
}

void CreateCompanyObjects(TZNDBProvider &provider)
{
    CreateDefaultStSatz();
    BTGlobalsCreate();
    // The posting's shared stock objects, after the lookup caches.
    AtrlibCreate(provider);
}

void ReloadCompanyObjects()
{
    BTGlobalsMustReload();
    if (DefaultStSatzExists())
        OpenDefaultStSatz();
}

void CheckCompanyObjects(bool administrator)
{
    DefaultStSatz().checkstsatz(false);
    if (administrator)
        DefaultStSatz().KontenHinweis();
}

void DestroyCompanyObjects()
{
    BTGlobalsDestroy();
    AtrlibDestroy();
    FreeDefaultStSatz();
}

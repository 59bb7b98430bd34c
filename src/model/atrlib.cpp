/*
 * Keeps one set of posting objects for the whole process in a function-local static. AtrlibCreate
 * fills it and AtrlibDestroy empties it; the object accessors assert that the set is complete
 * before they hand out a reference, which must not be kept across the next destroy or create.
 */
#include "model/atrlib.h"

#include "base/assertion.h"
#include "db/znprovider.h"
#include "model/btobj.h"

#include <memory>

namespace {

struct TAtrlibObjects {
    TLagerBestand *LagerBestand = nullptr;
    TArtbuch *Artbuch = nullptr;
    std::unique_ptr<TZNDBQuery> Query;
    QDateTime LetztesZahlungsdatum;
};

TAtrlibObjects &Atrlib()
{
    static TAtrlibObjects objects;
    return objects;
}

template <class TObject>
TObject *AtrlibTake()
{
    TZNObjHandle<TObject> object = TObject::GetObjHandle();
    object->AutoTransaction = true;
    object->AutoLock = true;
    object->AutoRefresh = true;
    // The handle gives up the object here, so AtrlibDestroy has to give it back through DropPool.
    return object.release();
}

void AtrlibAssert()
{
    Assert(AtrlibExists(), QStringLiteral("Die Objekte der Buchungen (AtrlibCreate) sind nicht angelegt."));
}

} // namespace

void AtrlibCreate(TZNDBProvider &provider)
{
    AtrlibDestroy();
    TAtrlibObjects &objects = Atrlib();
    // The date is reset here and not in AtrlibDestroy, so it can still be read after the objects
    // are gone.
    objects.LetztesZahlungsdatum = QDateTime();
    objects.Query = provider.GetZNDBQuery(QString());
    objects.LagerBestand = AtrlibTake<TLagerBestand>();
    objects.Artbuch = AtrlibTake<TArtbuch>();
}

void AtrlibDestroy()
{
    TAtrlibObjects &objects = Atrlib();
    // Each pointer is tested by itself, so a set left half filled by an exception in AtrlibCreate
    // is given back too.
    if (objects.Artbuch)
        DropPool(objects.Artbuch);
    if (objects.LagerBestand)
        DropPool(objects.LagerBestand);
    objects.Artbuch = nullptr;
    objects.LagerBestand = nullptr;
    objects.Query.reset();
}

bool AtrlibExists()
{
    const TAtrlibObjects &objects = Atrlib();
    return objects.LagerBestand && objects.Artbuch && objects.Query;
}

TLagerBestand &AtrlibLagerBestand()
{
    AtrlibAssert();
    return *Atrlib().LagerBestand;
}

TArtbuch &AtrlibArtbuch()
{
    AtrlibAssert();
    return *Atrlib().Artbuch;
}

TZNDBQuery &AtrlibQuery()
{
    AtrlibAssert();
    return *Atrlib().Query;
}

QDateTime &LetztesZahlungsdatum()
{
    return Atrlib().LetztesZahlungsdatum;
}

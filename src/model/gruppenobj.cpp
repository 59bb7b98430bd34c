/*
 * Prepares new address groups, writes the default ones and finds a group by its short name.
 * SetDefaults relies on FindGruppe to recognise a default group that already exists.
 */
#include "model/gruppenobj.h"

#include "model/rowlookup.h"
#include "schema/defaultrows.h"

void TCustomGruppen::Init()
{
    TBaseGruppen::Init();
    MarkByUser = true;
}

void TCustomGruppen::cbOnNewRecord()
{
    TBaseGruppen::cbOnNewRecord();
    // The counter columns are filled only where the row has them.
    if (FFldANZAHL)
        Set_ANZAHL(0);
    if (FFldANZAHLVONDATUM)
        Set_ANZAHLVONDATUM(QDateTime::currentDateTime());
}

void TCustomGruppen::SetDefaults(bool onlyWhenEmpty, bool replace)
{
    const QList<TGruppeDefault> gruppen = DefaultGruppen();
    WriteDefaultRows(
        *this, onlyWhenEmpty, replace, int(gruppen.size()), [&](int i) { return FindGruppe(gruppen[i].Kurzbez); },
        [&](int i) {
            Set_KURZBEZ(gruppen[i].Kurzbez);
            Set_BEZEICHNUNG(gruppen[i].Bezeichnung);
        });
}

bool TCustomGruppen::FindGruppe(const QString &kurzbez)
{
    return FindInRows(*this, FFldKURZBEZ, kurzbez, true);
}

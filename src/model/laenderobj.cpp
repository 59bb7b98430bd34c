/*
 * Fills the country table from a default list and finds rows by their code.
 */
#include "model/laenderobj.h"

#include "model/rowlookup.h"
#include "schema/defaultrows.h"

void TCustomLaender::SetDefaults(bool onlyWhenEmpty, bool replace)
{
    // Held in a local because both callbacks index into it by row while WriteDefaultRows runs.
    const QList<TLandDefault> laender = DefaultLaender();
    WriteDefaultRows(
        *this, onlyWhenEmpty, replace, int(laender.size()),
        [&](int i) { return FindLandeskuerzel(laender[i].Landeskuerzel); },
        [&](int i) {
            Set_LANDESKUERZEL(laender[i].Landeskuerzel);
            Set_LANDESVORWAHL(laender[i].Landesvorwahl);
            Set_LAND(laender[i].Land);
        });
}

bool TCustomLaender::FindLandeskuerzel(const QString &code)
{
    return FindInRows(*this, FFldLANDESKUERZEL, code, true);
}

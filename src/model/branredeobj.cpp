/*
 * Sets up the search by salutation word and writes the default salutations. SetDefaults hands
 * WriteDefaultRows two callbacks, FindAnrede as the lookup and a lambda that fills the columns.
 */
#include "model/branredeobj.h"

#include "model/rowlookup.h"
#include "schema/btobjmodell.h"
#include "schema/defaultrows.h"

void TCustomBrAnrede::InitOnce()
{
    TBaseBrAnrede::InitOnce();
    FFltAnrede = FilterList().Add(MainTable(), QStringLiteral("ANREDE"),
                                  MetaFieldSize(QStringLiteral("BRANREDE"), QStringLiteral("ANREDE")),
                                  TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
}

void TCustomBrAnrede::Set_FltAnrede(const QString &anrede)
{
    FFltAnrede->Set_Value(anrede);
}

void TCustomBrAnrede::SetDefaults(bool onlyWhenEmpty, bool replace)
{
    // Both lambdas hold this list by reference and index it with the same i, so it has to live
    // until WriteDefaultRows returns.
    const QList<TBrAnredeDefault> anreden = DefaultBrAnreden();
    WriteDefaultRows(
        *this, onlyWhenEmpty, replace, int(anreden.size()), [&](int i) { return FindAnrede(anreden[i].Anrede); },
        [&](int i) {
            Set_ANREDE(anreden[i].Anrede);
            Set_BRIEFANREDE(anreden[i].Briefanrede);
        });
}

bool TCustomBrAnrede::FindAnrede(const QString &anrede)
{
    return FindInRows(*this, FFldANREDE, anrede, true);
}

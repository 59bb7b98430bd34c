#include "model/artikelnrsuchform.h"

#include "schema/boundstatement.h"

QString ArtikelnrSuchformVergeben(TZNDBProvider &provider, const QString &nummer, qint64 ohneLfdnr)
{
    // A number longer than any column holds is refused by its column.
    if (nummer.trimmed().isEmpty() || nummer.size() > 80)
        return QString();
    // The search form as the triggers compute it, so that the database's
    // upper() decides, not ours.
    TBoundStatement vergeben(provider,
                             QStringLiteral("select first 1 ARTIKELNR from ARTIKEL where SUCHARTIKELNR = "
                                            "ltrim(rtrim(upper(cast(:NR as varchar(80))))) and LFDNR <> :LFDNR "
                                            "order by iif(ARTIKELNR = cast(:NR as varchar(80)), 0, 1), LFDNR"));
    return vergeben.Value({{QStringLiteral("NR"), nummer}, {QStringLiteral("LFDNR"), ohneLfdnr}}).toString();
}

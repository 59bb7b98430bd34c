/*
 * Turns the names and numbers in import rows into LFDNR links, with one hash per kind of link in
 * front of the database queries. Stores, suppliers and staff are only looked up, while article and
 * address groups are also created when the lookup gives 0. The hashes can hold groups made in a
 * transaction still open, so Vergessen has to follow a rollback or later rows would link to
 * records that no longer exist.
 */
#include "tools/impnamen.h"

#include "base/verove.h"
#include "schema/boundstatement.h"
#include "tools/impkundengruppen.h"

#include <QDateTime>

namespace {

constexpr int kGruppenBreite = 25; // ARTGRUP.GRUPPE and GRUPPEN.KURZBEZ

std::unique_ptr<TBoundStatement> Statement(TZNDBProvider &provider, const char *sql)
{
    return std::make_unique<TBoundStatement>(provider, QLatin1String(sql));
}

} // namespace

// The provider is held by reference and used again for new numbers, so it must outlive this
// object.
TImpNamen::TImpNamen(TZNDBProvider &provider, const QString &userKuerzel)
    : FProvider(provider), FKuerzel(userKuerzel),
      FFindLager(Statement(provider, "SELECT LFDNR FROM LAGER WHERE UPPER(LAGER) = UPPER(:NAME)")),
      FFindLieferant(Statement(provider, "SELECT LFDNR FROM ADRESSEN WHERE ART = 'L' AND NR = :NAME")),
      FFindArtgrup(Statement(provider, "SELECT LFDNR FROM ARTGRUP WHERE UPPER(GRUPPE) = UPPER(:NAME)")),
      FMakeArtgrup(Statement(provider, "INSERT INTO ARTGRUP(LFDNR, GRUPPE, VATERLFDNR) "
                                       "VALUES(:LFDNR, :NAME, 0)")),
      FFindVertreter(Statement(provider, "SELECT LFDNR FROM ADRESSEN WHERE ART = 'M' AND NR = :NAME")),
      FGruppen(std::make_unique<TImpKundengruppen>(provider, userKuerzel))
{
}

// Defaulted here because the header only forward-declares the types its unique_ptr members delete.
TImpNamen::~TImpNamen() = default;

qint64 TImpNamen::Lager(const QString &name)
{
    return Find(FLager, *FFindLager, QStringLiteral("NAME"), name.trimmed());
}

qint64 TImpNamen::Lieferant(const QString &nummer)
{
    return Find(FLieferanten, *FFindLieferant, QStringLiteral("NAME"), NumRight(nummer, 8));
}

qint64 TImpNamen::Artikelgruppe(const QString &name)
{
    // Cutting before the lookup gives a 30-character name the same 25-character key each time, so
    // a later row finds the group an earlier one made.
    return FindOrMake(FArtgruppen, *FFindArtgrup, *FMakeArtgrup, QStringLiteral("NAME"),
                      name.trimmed().left(kGruppenBreite));
}

qint64 TImpNamen::Kundengruppe(const QString &name)
{
    const QString kurz = name.trimmed().left(kGruppenBreite);
    if (kurz.isEmpty())
        return 0;
    const QString key = kurz.toUpper();
    qint64 lfdnr = FKundengruppen.value(key);
    // An unknown key reads as 0, so the hash, the table and the creation are tried in turn until
    // one gives a number.
    if (lfdnr == 0)
        lfdnr = FGruppen->Find(kurz);
    if (lfdnr == 0)
        lfdnr = FGruppen->Create(name);
    FKundengruppen.insert(key, lfdnr);
    return lfdnr;
}

qint64 TImpNamen::Vertreter(const QString &nummer)
{
    return Find(FVertreter, *FFindVertreter, QStringLiteral("NAME"), NumRight(nummer.trimmed(), 8));
}

qint64 TImpNamen::Resolve(const QString &nameField, const QString &name)
{
    if (nameField == QLatin1String("LAGERNAME"))
        return Lager(name);
    if (nameField == QLatin1String("LIEFERANTENNR"))
        return Lieferant(name);
    if (nameField == QLatin1String("ARTIKELGRUPPE"))
        return Artikelgruppe(name);
    // Every other field name lands here, so a new name field needs its own test above.
    return Kundengruppe(name);
}

void TImpNamen::Vergessen()
{
    FLager.clear();
    FLieferanten.clear();
    FArtgruppen.clear();
    FKundengruppen.clear();
    FVertreter.clear();
}

qint64 TImpNamen::Find(QHash<QString, qint64> &cache, TBoundStatement &find, const QString &param,
                       const QString &name)
{
    if (name.trimmed().isEmpty())
        return 0;
    const QString key = name.toUpper();
    const auto known = cache.constFind(key);
    // A stored 0 counts as known too: a store that does not exist is queried once, not for each
    // row naming it.
    if (known != cache.constEnd())
        return *known;
    const qint64 lfdnr = find.Value({{param, name}}).toLongLong();
    cache.insert(key, lfdnr);
    return lfdnr;
}

qint64 TImpNamen::FindOrMake(QHash<QString, qint64> &cache, TBoundStatement &find, TBoundStatement &make,
                             const QString &param, const QString &name)
{
    qint64 lfdnr = Find(cache, find, param, name);
    if (lfdnr != 0 || name.isEmpty())
        return lfdnr;
    // A Firebird generator is not rolled back, so a failed row can leave a gap in the numbers.
    lfdnr = SelectValue(FProvider, QStringLiteral("SELECT GEN_ID(GEN_LFDNR, 1) FROM RDB$DATABASE")).toLongLong();
    make.Exec({{QStringLiteral("LFDNR"), lfdnr},
               {param, name},
               {QStringLiteral("ANGELEGTAM"), QDateTime::currentDateTime()},
               {QStringLiteral("ANGELEGTVON"), FKuerzel}});
    // Replaces the 0 that Find has just stored; otherwise the next row with this name would make
    // the group again.
    cache.insert(name.toUpper(), lfdnr);
    return lfdnr;
}

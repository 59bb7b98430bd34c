#pragma once
// The name fields of the master-data import turned into links: a store by
// its name, a supplier by his number, an article group by its name and an
// address group by its short name (both cut to 25 characters, found
// ignoring case and made when missing), a representative by his staff
// number. Answers are kept for the run; a
// row that fails and rolls back calls Vergessen, since a group it made is
// gone with it.
//
//   TImpNamen namen(provider, "AB");
//   const qint64 gruppe = namen.Artikelgruppe("Schrauben");   // 0 for an empty name

#include <QHash>
#include <QString>
#include <memory>

class TBoundStatement;
class TImpKundengruppen;
class TZNDBProvider;

class TImpNamen {
public:
    TImpNamen(TZNDBProvider &provider, const QString &userKuerzel);
    ~TImpNamen();
    TImpNamen(const TImpNamen &) = delete;
    TImpNamen &operator=(const TImpNamen &) = delete;

    // The LFDNR of the link, 0 for none (an empty name, no such store or supplier).
    qint64 Lager(const QString &name);
    qint64 Lieferant(const QString &nummer);
    qint64 Artikelgruppe(const QString &name);
    qint64 Kundengruppe(const QString &name);
    // A staff member by his number (right-aligned to 8), for the representative link.
    qint64 Vertreter(const QString &nummer);
    // The column (LAGERLFDNR ...) of a name field set to its link; 0 for none.
    qint64 Resolve(const QString &nameField, const QString &name);
    void Vergessen();
    TImpKundengruppen &Kundengruppen() { return *FGruppen; }

private:
    qint64 FindOrMake(QHash<QString, qint64> &cache, TBoundStatement &find, TBoundStatement &make,
                      const QString &param, const QString &name);
    qint64 Find(QHash<QString, qint64> &cache, TBoundStatement &find, const QString &param, const QString &name);

    TZNDBProvider &FProvider;
    QString FKuerzel;
    QHash<QString, qint64> FLager, FLieferanten, FArtgruppen, FKundengruppen, FVertreter;
    std::unique_ptr<TBoundStatement> FFindLager, FFindLieferant, FFindArtgrup, FMakeArtgrup, FFindVertreter;
    std::unique_ptr<TImpKundengruppen> FGruppen;
};

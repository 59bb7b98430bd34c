#pragma once
// The rules that complete a new record of the master-data import before it
// is inserted, and what follows its insert (group assignments, an opening
// stock booking). The import loop calls them for every added row inside
// the row's transaction, so what they write commits with the record or not
// at all. TImpBasisRegeln gives a new record only what it cannot be
// without: its LFDNR, the kind letter and its number (the mapped one,
// right-aligned, else the next of the kind's number range); the full rules
// of a kind (ImpRegeln: template record, defaults, salutation, search term,
// groups, article text, store, picture, opening stock) build on it.
//
//   lauf.SetRegeln(ImpRegeln(iaKunden));

#include "db/sqlgenerator.h"
#include "tools/impart.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>

class TImpNamen;
class TZNDBProvider;

// A new record as the loop filled it: column -> value (NULL for a mapped
// empty value; link columns already resolved from their name fields).
struct TImpNeuerSatz {
    QMap<QString, QVariant> Werte;
    QString Kundengruppe; // the row's customer-group text (addresses), as the file holds it
};

// What the rules may use: the run's connection and kind.
class TImpRegelKontext {
public:
    TImpRegelKontext(TZNDBProvider &provider, TImpArt art, const QString &userKuerzel)
        : Provider(provider), Art(art), UserKuerzel(userKuerzel)
    {
    }
    ~TImpRegelKontext();
    TZNDBProvider &Provider;
    const TImpArt Art;
    const QString UserKuerzel;
    TImpNamen *Namen = nullptr; // the run's links and groups
    // The next value of the generator (GEN_LFDNR, GEN_KUNNR, ...); a number
    // range not made yet (GEN_ARTNR of a new company) is made on first use.
    qint64 NextID(const QString &generator);
    // Makes the generator unless there; runs outside the rows' transactions,
    // in which no metadata may change.
    void PrepareGenerator(const QString &generator);

private:
    TSQLGenerator &Generator(const QString &generator);

    std::map<QString, std::unique_ptr<TSQLGenerator>> FGeneratoren;
};

class TImpRecordRules {
public:
    virtual ~TImpRecordRules() = default;
    // Once before the first row.
    virtual void Prepare(TImpRegelKontext &) {}
    // Completes the record before its insert; raises to fail the row.
    virtual void Complete(TImpNeuerSatz &satz, TImpRegelKontext &kontext) = 0;
    // After the insert of the record with that LFDNR.
    virtual void AfterInsert(qint64, const TImpNeuerSatz &, TImpRegelKontext &) {}
};

class TImpBasisRegeln : public TImpRecordRules {
public:
    void Prepare(TImpRegelKontext &kontext) override;
    void Complete(TImpNeuerSatz &satz, TImpRegelKontext &kontext) override;
    // The next number of the kind's range that no record of the kind has, right-aligned.
    static QString FreieNummer(TImpRegelKontext &kontext);
};

// The full rules of the kind: addresses or articles.
std::unique_ptr<TImpRecordRules> ImpRegeln(TImpArt art);

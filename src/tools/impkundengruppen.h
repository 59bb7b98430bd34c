#pragma once
// The address groups of the master-data import: a group text of the file
// ("A;B;C", short names) becomes the GRUPPE text of a new address and its
// assignments in GRZUORD. A group is found by its short name (the first 25
// characters, trimmed, case ignored) and made when missing; an assignment
// that exists is not made again. Runs inside the row's transaction, so a
// group or an assignment that cannot be written fails the row and takes
// the address with it.
//
//   TImpKundengruppen gruppen(provider, "AB");
//   satz.Werte["GRUPPE"] = ImpGruppeText(text);          // "A;B;;C" -> "A;B;C"
//   gruppen.Check(text, adresseLfdnr);                    // assigns A and B

#include <QString>
#include <QStringList>
#include <memory>

class TBoundStatement;
class TZNDBProvider;

// The GRUPPE text: the text cut to 80 characters, its non-blank entries
// trimmed and joined with ";"; a text the cut divided loses that entry.
QString ImpGruppeText(const QString &text);
// The entries to assign: those of the text cut to 80 characters, trimmed,
// up to the first blank one.
QStringList ImpGruppenListe(const QString &text);

class TImpKundengruppen {
public:
    TImpKundengruppen(TZNDBProvider &provider, const QString &userKuerzel);
    ~TImpKundengruppen();
    TImpKundengruppen(const TImpKundengruppen &) = delete;
    TImpKundengruppen &operator=(const TImpKundengruppen &) = delete;

    // The group of that short name; 0 when there is none. Raises on a database error.
    qint64 Find(const QString &name);
    // Makes the group (KURZBEZ the first 25, BEZEICHNUNG the first 60
    // characters of the trimmed name); its LFDNR, 0 for a blank name.
    qint64 Create(const QString &name);
    bool ZuordExists(qint64 adresse, qint64 gruppe);
    void CreateZuord(qint64 adresse, qint64 gruppe);

    // Assigns the groups of the text to the address, making the missing
    // ones; the group handled last, -1 when none. A failed lookup is shown
    // and counts as not found; a failed insert is shown and raised again.
    qint64 Check(const QString &text, qint64 adresse);

private:
    TZNDBProvider &FProvider;
    QString FKuerzel;
    std::unique_ptr<TBoundStatement> FFind, FMake, FZuordExists, FMakeZuord;
};

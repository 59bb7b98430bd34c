#pragma once
// A company as the posting meets it in the program: a copy of the company
// database the open sequence built, opened by the shared data module, with
// the company's settings stores (user "TST"), tax rates (" 1" 19 %, " 2"
// 7 %), lookup caches and the posting unit's shared objects; the clock of
// the rules fixed at 15.03.2026 10:30. Rows are put in and read back by SQL.
//
// Invariants() checks what every posting must leave behind and names each
// breach:
//   - an article's BESTAND is the sum of its bookings' BEWEGUNG;
//   - in each store, the bookings form an unbroken chain (each
//     BESTANDLAGERNEU is the one before plus its BEWEGUNG), the store stock
//     row holds the chain's last value (none for 0 without minimum), and the
//     stores of an article add up to its BESTAND;
//   - RESERVIERT and BESTELLT are the quantities of the reserved sales and
//     purchase lines.

#include "schemasupport/moduletestdb.h"

#include "base/bcd.h"
#include "model/modelclock.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <atomic>
#include <chrono>
#include <functional>
#include <ostream>
#include <thread>
#include <vector>

class TSQLGenerator;
class TZNConnectionSet;
class TZNDBObject;
class TZNDBProvider;

inline void PrintTo(const TBcd &value, std::ostream *os) { *os << value.ToString().toStdString(); }
// A decimal of the tests' own: Bcd("2.5").
inline TBcd Bcd(const char *text) { return TBcd::Parse(QLatin1String(text)); }

class TPostingDatabase {
public:
    // A copy of the company database, or of the file given, opened through
    // the access layer named ("IBObjects", "DBExpress"); on the test server
    // when it is given.
    explicit TPostingDatabase(const QString &copyOf = QString(), const QString &layer = QStringLiteral("IBObjects"),
                              const TTestServer &server = {});
    ~TPostingDatabase();
    TPostingDatabase(const TPostingDatabase &) = delete;
    TPostingDatabase &operator=(const TPostingDatabase &) = delete;

    static QDateTime Now() { return QDateTime(QDate(2026, 3, 15), QTime(10, 30)); }

    // The company objects and the connection go (the file stays), and come back.
    void Close();
    void Reopen();
    // A connection of its own to the company (a file, or on the server),
    // through the access layer named.
    void Verbinden(TZNConnectionSet &set, const QString &layer = QStringLiteral("IBObjects"));

    TZNDBProvider &Provider() { return Data.Provider(); }
    const QString &File() const { return Data.File(); }
    void Exec(const QString &script) { Data.Exec(script); }
    QVariant Value(const QString &sql) { return Data.Value(sql); }
    QStringList Column(const QString &sql) { return Data.Column(sql); }
    int Count(const QString &sql) { return Value(sql).toInt(); }
    // A decimal read exactly (sql selects one value); NULL reads as 0.
    TBcd Decimal(const QString &sql);
    bool IsNull(const QString &sql) { return !Value(sql).isValid(); }

    int NewLfdnr();
    // An article with the number and the assignments ("BESTANDFUEHREN='J', LAGERLFDNR=5").
    int Artikel(const QString &artikelnr, const QString &assignments = QString());
    TBcd ArtikelDecimal(int lfdnr, const QString &column);
    int Lager(const QString &name);
    int Adresse(const QString &nr, const QString &art);
    int Stuecklistenzeile(int hauptartikel, int komponente, const QString &menge);
    // A document of the side ("A", "B") and kind, dated 12.12.2026 unless the columns say otherwise.
    int Beleg(const char *art, int auftragart, const QString &nummer, const QString &assignments = QString());
    // A line "Pos" of the document: the article, quantity, unit price (and further assignments).
    int Position(int beleg, int artikel, const QString &menge, const QString &epreis,
                 const QString &assignments = QString());
    // The store stock of the article in the store; 0 without row.
    TBcd LagerBestand(int artikel, int lager);

    // Every breach of the invariants; empty when they hold.
    QStringList Invariants();

    TModuleTestDatabase Data;
    // The access layer the company is opened through.
    const QString &Layer() const { return FLayer; }

private:
    void OpenCompany();

    QString FLayer;

    TModelClockScope FClock;
};

// Another workstation: the program's table objects on a connection of its
// own to the company, through the company's access layer. Its work is held
// at the point of conflict in a transaction the test starts (Halten) and
// ends (Commit, Rollback; the end of the scope rolls back).
//
//   TArbeitsplatz zweiter(Db);
//   zweiter.Halten();
//   AtrStornieren(zweiter.Objekt<TAtrBst>());   // its rows stay held
//   ... the first workstation meets them ...
//   zweiter.Commit();
class TArbeitsplatz {
public:
    // layer: the access layer of this workstation, the company's when empty.
    explicit TArbeitsplatz(TPostingDatabase &db, const QString &layer = QString());
    ~TArbeitsplatz();
    TArbeitsplatz(const TArbeitsplatz &) = delete;
    TArbeitsplatz &operator=(const TArbeitsplatz &) = delete;

    TZNDBProvider &Provider();
    // A table object of the class on this connection, given back with the workstation.
    template <class T>
    T &Objekt()
    {
        T *objekt = T::GetThreadObj(&Provider(), Generator());
        FObjekte.push_back(objekt);
        return *objekt;
    }
    void Halten();
    void Commit();
    void Rollback();

private:
    TSQLGenerator *Generator();

    std::unique_ptr<TZNConnectionSet> FVerbindung;
    std::unique_ptr<TSQLGenerator> FGenerator;
    std::vector<TZNDBObject *> FObjekte;
};

// Another workstation on a thread of its own, held at the point of
// conflict: it runs its work (the program's own steps) in a transaction it
// holds, and commits only when released - by Freigeben, or by itself after
// the pause when one is given (while the test's own work waits for its rows,
// as Qt's driver does, nobody else could release it). The constructor
// returns once the work is done and held; the destructor releases and waits
// for the end.
//
//   TGehaltenerPlatz zweiter(Db, [&](TArbeitsplatz &p) { AtrStornieren(p.Objekt<TAtrBst>()); });
//   ... the test meets the held rows ...
//   zweiter.Freigeben();
class TGehaltenerPlatz {
public:
    using TArbeit = std::function<void(TArbeitsplatz &platz)>;
    TGehaltenerPlatz(TPostingDatabase &db, TArbeit arbeit, std::chrono::milliseconds pause = {},
                     const QString &layer = QString());
    ~TGehaltenerPlatz();
    TGehaltenerPlatz(const TGehaltenerPlatz &) = delete;
    TGehaltenerPlatz &operator=(const TGehaltenerPlatz &) = delete;

    // Commits the held work and waits for the workstation's end.
    void Freigeben();
    // Lets the workstation commit by itself after the pause, from now on.
    void FreigebenNach(std::chrono::milliseconds pause);
    // The error the work ended with (known once the constructor returned) or
    // its commit (known after Freigeben); empty when none.
    const QString &Fehler() const { return FFehler; }

private:
    std::atomic<bool> FGehalten = false;
    std::atomic<bool> FFrei = false;
    // The steady clock's time at which the workstation commits by itself; 0: never.
    std::atomic<std::chrono::steady_clock::rep> FBis = 0;
    QString FFehler;
    std::thread FThread;
};

// Another user on a connection of its own to the company: holds the rows
// the update touches until Commit, Rollback or the end of the scope (which
// rolls back).
class TAndererBenutzer {
public:
    TAndererBenutzer(TPostingDatabase &db, const QString &update);
    ~TAndererBenutzer();
    TAndererBenutzer(const TAndererBenutzer &) = delete;
    TAndererBenutzer &operator=(const TAndererBenutzer &) = delete;

    void Commit();
    void Rollback();

private:
    std::unique_ptr<TZNConnectionSet> FVerbindung;
    bool FOffen = true;
};

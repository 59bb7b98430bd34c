/*
 * Prepares a copied company database for the posting tests, fills it by SQL and reads it back, and
 * plays further users on connections of their own. Opening runs in one order, connection and
 * tables, then tax rates, setup stores and company objects, and closing takes it back in reverse.
 * The row helpers draw a number, insert a row with plain defaults, then apply the caller's
 * assignments as a second update. The workstation classes reach the same file through Verbinden
 * and keep a transaction open, so the test's own work runs into their rows; the threaded one talks
 * to the test through atomic flags.
 */
#include "postingsupport/postingdb.h"

#include "common/dbtestsupport.h"
#include "db/znconnectionset.h"
#include "db/znprovider.h"
#include "db/sqlgenerator.h"
#include "db/znpoolobject.h"

#include "base/decimalplaces.h"
#include "db/prgdata.h"
#include "model/modelcontext.h"
#include "schema/setupstores.h"

namespace {

// Empty assignments give an empty string, which the callers avoid executing by testing first.
// "LAGERLFDNR=5" for row 12 of ARTIKEL becomes "update ARTIKEL set LAGERLFDNR=5 where LFDNR = 12".
QString PostingDbExtra(const QString &assignments, int lfdnr, const char *table)
{
    return assignments.isEmpty()
               ? QString()
               : QStringLiteral("update %1 set %2 where LFDNR = %3").arg(QLatin1String(table), assignments).arg(lfdnr);
}

} // namespace

// Data is built first, then the clock is fixed, and only then does the body open the company, so
// whatever reads the model clock while opening already sees the fixed time.
TPostingDatabase::TPostingDatabase(const QString &copyOf, const QString &layer, const TTestServer &server)
    : Data(layer, copyOf.isEmpty() ? ModuleCompanyDatabaseFile() : copyOf, server),
      FLayer(layer), FClock([] { return Now(); })
{
    PrgData().BenutzerKuerzel = QStringLiteral("TST");
    ResetDecimalPlaces();
    Data.Module().OpenDatabaseByPrgData();
    Data.Module().CheckExistsTables();
    // A file given by the caller keeps the rates it holds; adding these again would double them.
    // The keys carry a leading blank, the same ' 1' that Artikel and Position write. They go in
    // before OpenCompany, so the company objects are created with the rates present.
    if (copyOf.isEmpty())
        Exec(QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                            "(gen_id(GEN_LFDNR, 1), ' 1', 19, 16, '2007-01-01');"
                            "insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                            "(gen_id(GEN_LFDNR, 1), ' 2', 7, 7, '1983-01-01')"));
    OpenCompany();
}

// This body runs before the member Data is destroyed, so the objects and stores go while the
// connection they were created on still exists.
TPostingDatabase::~TPostingDatabase()
{
    DestroyCompanyObjects();
    FreeSetupStores();
}

void TPostingDatabase::OpenCompany()
{
    CreateSetupStores(Provider(), QStringLiteral("TST"));
    CreateCompanyObjects(Provider());
}

void TPostingDatabase::Close()
{
    DestroyCompanyObjects();
    FreeSetupStores();
    Data.Module().CloseDatabase();
}

// No tax rates are inserted here: those of the constructor are still in the file.
void TPostingDatabase::Reopen()
{
    Data.Module().OpenDatabaseByPrgData();
    Data.Module().CheckExistsTables();
    OpenCompany();
}

void TPostingDatabase::Verbinden(TZNConnectionSet &set, const QString &layer)
{
    TZNConnectionLogin login;
    login.Server = PrgData().DBServer;
    login.Database = File();
    login.Password = PrgData().DBPassword;
    set.Configure(login);
    set.Activate(layer);
    set.Provider().Open();
}

// The server turns the number into text, so its digits reach TBcd without passing through a binary
// floating-point value. The query is wrapped in parentheses as a subselect: it must give one
// column and at most one row, and no row at all reads as 0, like NULL.
TBcd TPostingDatabase::Decimal(const QString &sql)
{
    const QVariant value = Value(QStringLiteral("select cast((%1) as varchar(40)) from RDB$DATABASE").arg(sql));
    return value.isValid() ? TBcd::Parse(value.toString()) : TBcd();
}

// A generator stands outside transactions: numbers differ between connections, and a rollback
// doesn't give them back, so gaps are normal.
int TPostingDatabase::NewLfdnr()
{
    return Value(QStringLiteral("select gen_id(GEN_LFDNR, 1) from RDB$DATABASE")).toInt();
}

int TPostingDatabase::Artikel(const QString &artikelnr, const QString &assignments)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, "
                        "RESERVIERT, BESTELLT, SERIENNRAKTIV, STEUERSATZ) values (%1, '%2', 'Artikel %2', 'J', 'J', "
                        "0, 0, 0, 'N', ' 1')")
             .arg(lfdnr)
             .arg(artikelnr));
    // As a later update, the assignments can override the defaults above. A BESTAND set this way
    // has no booking behind it: with "BESTAND=5" Invariants reports 5 <> 0.
    if (!assignments.isEmpty())
        Exec(PostingDbExtra(assignments, lfdnr, "ARTIKEL"));
    return lfdnr;
}

TBcd TPostingDatabase::ArtikelDecimal(int lfdnr, const QString &column)
{
    return Decimal(QStringLiteral("select %1 from ARTIKEL where LFDNR = %2").arg(column).arg(lfdnr));
}

int TPostingDatabase::Lager(const QString &name)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) values (%1, '%2')").arg(lfdnr).arg(name));
    return lfdnr;
}

int TPostingDatabase::Adresse(const QString &nr, const QString &art)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART) values (%1, '%2', '%3')").arg(lfdnr).arg(nr, art));
    return lfdnr;
}

int TPostingDatabase::Stuecklistenzeile(int hauptartikel, int komponente, const QString &menge)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into ARTSTLST (LFDNR, OARTIKELLFDNR, ARTIKELLFDNR, MENGE) values (%1, %2, %3, %4)")
             .arg(lfdnr)
             .arg(hauptartikel)
             .arg(komponente)
             .arg(menge));
    return lfdnr;
}

// The number is stored right-justified to 12 characters, "4000" as eight blanks and 4000, so SQL
// that looks for AUFTRAGNR has to pad it too. Longer numbers are not cut.
int TPostingDatabase::Beleg(const char *art, int auftragart, const QString &nummer, const QString &assignments)
{
    const int lfdnr = NewLfdnr();
    Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                        "RESERVIERT, ERLEDIGT) values (%1, '%2', %3, '%4', '2026-12-12', 'N', 'N', 'N', 'N')")
             .arg(lfdnr)
             .arg(QLatin1String(art))
             .arg(auftragart)
             .arg(nummer.rightJustified(12)));
    if (!assignments.isEmpty())
        Exec(PostingDbExtra(assignments, lfdnr, "AUFTRAG"));
    return lfdnr;
}

// The line is selected out of ARTIKEL, so the article's store and serial number flag are copied as
// they stand now; set them on the article first. An unknown article inserts no row, though a
// number is still returned. POS is the count of lines plus one: the third line gets 3.
int TPostingDatabase::Position(int beleg, int artikel, const QString &menge, const QString &epreis,
                               const QString &assignments)
{
    const int lfdnr = NewLfdnr();
    const int pos = Count(QStringLiteral("select count(*) from ATRPOS where AUFTRAGLFDNR = %1").arg(beleg)) + 1;
    Exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, "
                        "MENGE, EPREIS, PREISEINHEIT, RABATT, STEUERSATZ, POSITIONBUCHEN, ARTGEBUCHT, ARTRESERVIERT, "
                        "SERIENNRAKTIV, SERIENNRANZ, LAGERLFDNR) select %1, %2, %3, 'Pos', LFDNR, ARTIKELNR, "
                        "BEZEICHNUNG, %4, %5, 1, 0, ' 1', 'J', 'N', 'N', SERIENNRAKTIV, 0, LAGERLFDNR from ARTIKEL "
                        "where LFDNR = %6")
             .arg(lfdnr)
             .arg(beleg)
             .arg(pos)
             .arg(menge, epreis)
             .arg(artikel));
    if (!assignments.isEmpty())
        Exec(PostingDbExtra(assignments, lfdnr, "ATRPOS"));
    return lfdnr;
}

TBcd TPostingDatabase::LagerBestand(int artikel, int lager)
{
    return Decimal(QStringLiteral("select BESTAND from LAGERBESTAND where ARTIKELLFDNR = %1 and LAGERLFDNR = %2")
                       .arg(artikel)
                       .arg(lager));
}

QStringList TPostingDatabase::Invariants()
{
    QStringList breaches;
    // Each query returns one text column and a row only for a breach, so a query without rows
    // means the rule holds.
    const auto check = [&](const char *what, const char *sql) {
        for (const QString &row : Column(QString::fromLatin1(sql)))
            breaches << QString::fromLatin1(what) + QStringLiteral(": ") + row;
    };
    // The left join keeps articles without bookings, whose sum counts as 0. Bookings of 3 and 1
    // against a BESTAND of 5 give "5 <> 4".
    check("BESTAND ist nicht die Summe der Buchungen",
          "select A.ARTIKELNR || ' ' || A.BESTAND || ' <> ' || coalesce(sum(B.BEWEGUNG), 0) from ARTIKEL A left join "
          "ARTBUCH B on B.ARTIKELLFDNR = A.LFDNR group by A.LFDNR, A.ARTIKELNR, A.BESTAND "
          "having A.BESTAND <> coalesce(sum(B.BEWEGUNG), 0)");
    // The predecessor is the booking with the next lower LFDNR of the same article and store; the
    // first one starts from 0. Bookings of +10 and -3 must show 10 and 7. "is not distinct from"
    // lets bookings without a store form a chain too, where "=" would never match NULL.
    check("Buchungskette im Lager unterbrochen",
          "select B.LFDNR || ' ' || B.BESTANDLAGERNEU from ARTBUCH B where B.BESTANDLAGERNEU <> B.BEWEGUNG + "
          "coalesce((select P.BESTANDLAGERNEU from ARTBUCH P where P.LFDNR = (select max(Q.LFDNR) from ARTBUCH Q "
          "where Q.ARTIKELLFDNR = B.ARTIKELLFDNR and Q.LAGERLFDNR is not distinct from B.LAGERLFDNR and "
          "Q.LFDNR < B.LFDNR)), 0)");
    // Only the last booking of each article and store is compared, and a missing stock row counts
    // as 0.
    check("Lagerbestand nicht der der letzten Buchung",
          "select B.ARTIKELLFDNR || '/' || B.LAGERLFDNR || ' ' || B.BESTANDLAGERNEU || ' <> ' || "
          "coalesce(L.BESTAND, 0) from ARTBUCH B left join LAGERBESTAND L on L.ARTIKELLFDNR = B.ARTIKELLFDNR and "
          "L.LAGERLFDNR = B.LAGERLFDNR where B.LAGERLFDNR is not null and B.LFDNR = (select max(Q.LFDNR) from "
          "ARTBUCH Q where Q.ARTIKELLFDNR = B.ARTIKELLFDNR and Q.LAGERLFDNR = B.LAGERLFDNR) and "
          "B.BESTANDLAGERNEU <> coalesce(L.BESTAND, 0)");
    // The check before starts from the bookings and can't see a stock row that has none; this one
    // starts from the stock rows.
    check("Lagerbestand ohne Buchung",
          "select L.ARTIKELLFDNR || '/' || L.LAGERLFDNR || ' ' || L.BESTAND from LAGERBESTAND L where L.BESTAND <> 0 "
          "and not exists (select 1 from ARTBUCH B where B.ARTIKELLFDNR = L.ARTIKELLFDNR and "
          "B.LAGERLFDNR = L.LAGERLFDNR)");
    // Articles with any booking outside a store are left out, since part of their stock lies in no
    // store row.
    check("Lager ergeben nicht den Bestand",
          "select A.ARTIKELNR || ' ' || A.BESTAND || ' <> ' || coalesce(sum(L.BESTAND), 0) from ARTIKEL A left join "
          "LAGERBESTAND L on L.ARTIKELLFDNR = A.LFDNR where not exists (select 1 from ARTBUCH B where "
          "B.ARTIKELLFDNR = A.LFDNR and B.LAGERLFDNR is null) group by A.LFDNR, A.ARTIKELNR, A.BESTAND "
          "having A.BESTAND <> coalesce(sum(L.BESTAND), 0)");
    check("RESERVIERT nicht die reservierten Verkaufszeilen",
          "select A.ARTIKELNR || ' ' || A.RESERVIERT from ARTIKEL A where A.RESERVIERT <> coalesce((select "
          "sum(P.MENGE) from ATRPOS P join AUFTRAG D on D.LFDNR = P.AUFTRAGLFDNR where P.ARTIKELLFDNR = A.LFDNR "
          "and P.ARTRESERVIERT = 'J' and D.ART = 'A'), 0)");
    // Purchase lines use the same flag ARTRESERVIERT as sales lines; only the document's ART tells
    // whether a quantity counts as BESTELLT or RESERVIERT.
    check("BESTELLT nicht die bestellten Einkaufszeilen",
          "select A.ARTIKELNR || ' ' || A.BESTELLT from ARTIKEL A where A.BESTELLT <> coalesce((select "
          "sum(P.MENGE) from ATRPOS P join AUFTRAG D on D.LFDNR = P.AUFTRAGLFDNR where P.ARTIKELLFDNR = A.LFDNR "
          "and P.ARTRESERVIERT = 'J' and D.ART = 'B'), 0)");
    return breaches;
}

// The statement is executed but not committed, which is what keeps its rows held. The connection
// uses Verbinden's default layer, whatever layer the company is opened through.
TAndererBenutzer::TAndererBenutzer(TPostingDatabase &db, const QString &update)
    : FVerbindung(std::make_unique<TZNConnectionSet>())
{
    db.Verbinden(*FVerbindung);
    FVerbindung->Provider().StartTransaction();
    FVerbindung->Provider().GetZNDBQuery(update)->ExecSQL();
}

TAndererBenutzer::~TAndererBenutzer()
{
    if (FOffen)
        Rollback();
}

void TAndererBenutzer::Commit()
{
    // Cleared before the commit, so that a commit that throws isn't followed by a rollback in the
    // destructor.
    FOffen = false;
    FVerbindung->Provider().Commit();
}

void TAndererBenutzer::Rollback()
{
    FOffen = false;
    FVerbindung->Provider().Rollback();
}

TArbeitsplatz::TArbeitsplatz(TPostingDatabase &db, const QString &layer)
    : FVerbindung(std::make_unique<TZNConnectionSet>())
{
    db.Verbinden(*FVerbindung, layer.isEmpty() ? db.Layer() : layer);
}

// The table objects work on this connection and generator, so they are dropped before the members
// go. An exception leaving a destructor would end the program, hence the catch around the
// rollback.
TArbeitsplatz::~TArbeitsplatz()
{
    for (TZNDBObject *objekt : FObjekte)
        DropPool(objekt);
    try {
        if (Provider().Get_InTransaction())
            Provider().Rollback();
    } catch (const std::exception &) {
        // a connection the test ended has nothing left to roll back
    }
}

TZNDBProvider &TArbeitsplatz::Provider()
{
    return FVerbindung->Provider();
}

// Made on first use and kept, as the table objects are handed its address. It draws from the same
// GEN_LFDNR as NewLfdnr, so rows of both sides get different numbers.
TSQLGenerator *TArbeitsplatz::Generator()
{
    if (!FGenerator)
        FGenerator = std::make_unique<TSQLGenerator>(&Provider(), QStringLiteral("GEN_LFDNR"));
    return FGenerator.get();
}

void TArbeitsplatz::Halten()
{
    Provider().StartTransaction();
}

void TArbeitsplatz::Commit()
{
    Provider().Commit();
}

void TArbeitsplatz::Rollback()
{
    Provider().Rollback();
}

// The workstation is created, used and destroyed on the new thread. db is captured by reference
// and must outlive it; the work, pause and layer are the thread's own.
TGehaltenerPlatz::TGehaltenerPlatz(TPostingDatabase &db, TArbeit arbeit, std::chrono::milliseconds pause,
                                   const QString &layer)
{
    FThread = std::thread([this, &db, arbeit = std::move(arbeit), pause, layer] {
        std::unique_ptr<TArbeitsplatz> platz;
        try {
            platz = std::make_unique<TArbeitsplatz>(db, layer);
            platz->Halten();
            arbeit(*platz);
        } catch (const std::exception &e) {
            FFehler = QString::fromUtf8(e.what());
            // Set on failure too, or the constructor would wait forever. FFehler is written first,
            // so whoever sees the flag can read the error. Returning destroys the workstation,
            // which rolls back.
            FGehalten = true;
            return;
        }
        // The pause counts from the end of the work, not from its start. Setting it before
        // FGehalten means a later FreigebenNach by the test isn't overwritten from here.
        if (pause.count() > 0)
            FreigebenNach(pause);
        FGehalten = true;
        const auto faellig = [this] {
            const auto bis = FBis.load();
            return bis != 0 && std::chrono::steady_clock::now().time_since_epoch().count() >= bis;
        };
        // Polling rather than one long sleep lets Freigeben, or a deadline set later, take effect
        // within about 5 ms.
        while (!FFrei && !faellig())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            platz->Commit();
        } catch (const std::exception &e) {
            FFehler = QString::fromUtf8(e.what());
        }
    });
    // There is no time limit: work that waits for rows the calling thread holds would never get
    // here, so the caller must not hold them.
    while (!FGehalten)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// The held work is committed at the end of the scope, unlike TArbeitsplatz, which rolls back.
// Destroying a thread that was not joined would end the program.
TGehaltenerPlatz::~TGehaltenerPlatz()
{
    Freigeben();
}

// Stored as plain clock ticks, the unit the thread compares with; a new call replaces the earlier
// deadline.
void TGehaltenerPlatz::FreigebenNach(std::chrono::milliseconds pause)
{
    FBis = (std::chrono::steady_clock::now() + pause).time_since_epoch().count();
}

// The flag must be set before the join, as without a deadline the thread waits for nothing else.
// After the first join the thread is no longer joinable, so the destructor may call this again.
void TGehaltenerPlatz::Freigeben()
{
    FFrei = true;
    if (FThread.joinable())
        FThread.join();
}

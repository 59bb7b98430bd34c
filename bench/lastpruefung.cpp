// lastpruefung: several workstations at once on one company - posting
// invoices, cancelling them, paying them in part or in full, deleting
// payments and handing the bookings over to accounting - for a while, each
// on a connection of its own through the program's own steps; then what the
// books say. Not a benchmark and not run by ./test: a check by hand.
//
//   lastpruefung [workstations [seconds [IBObjects|DBExpress]]]   defaults 6, 180, IBObjects
//
// With TESSARO_TEST_FBSERVER, TESSARO_TEST_FBSERVER_PASSWORD and
// TESSARO_TEST_FBSERVER_DATA in the environment (the env file of
// scripts/firebird-test-server) the company lies on that server; otherwise
// the workstations open it in this process.
//
// The company: 300 invoices of one position each (gross prices, no cash
// discount), three customers, one article. What accounting receives is what
// the hand-over's target is given; at the end, once nobody works any more,
// one last run hands the rest over. It prints the steps (done, refused with
// a German message, failed otherwise) and
//   - bookings received more than once,
//   - mismatched invoices: the customer's account of the invoice lines
//     received is not the invoice's amount while it is posted, or not 0
//     once it is cancelled,
//   - mismatched payment sets: the customer's account of the payment lines
//     received is not the sum of the document's payments,
//   - open items whose paid amount is not the sum of their payments,
//   - payments on cancelled invoices.
// The exit code is 0 when all of them are 0, else 3.

#include "benchcompany.h"
#include "benchsupport.h"

#include "base/dberror.h"
#include "base/zdmsgboxscript.h"
#include "base/znbcd.h"
#include "db/sqlgenerator.h"
#include "db/znconnectionset.h"
#include "db/znprovider.h"
#include "finance/fibuexportlauf.h"
#include "model/btobj.h"
#include "posting/atrstorno.h"
#include "posting/belegbuchung.h"
#include "posting/opbuchung.h"
#include "posting/opzahlung.h"
#include "posting/postingerrors.h"
#include "posting/postingservices.h"
#include "posting/zahlungruecknahme.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <atomic>
#include <cstdio>
#include <map>
#include <thread>

namespace {

constexpr int kRechnungen = 300;
const char *const kSchritte[] = {"Buchen", "Stornieren", "Zahlen", "Zahlung loeschen", "Uebergeben"};
constexpr int kSchrittArten = 5;

// Where the workstations find the company.
struct TFirma {
    QString Server, Datei, Passwort;
};

// What accounting received of one booking.
struct TEmpfangen {
    qint64 Auftrag = 0;
    QString Buchart;
    TBcd Kunde; // the customer's account: debit positive, credit negative
};

// What the hand-overs' target received, from every workstation.
class TBuchhaltung {
public:
    QString Nehmen(TCustomFibu &buchung)
    {
        TEmpfangen z;
        z.Auftrag = buchung.Get_AUFTRAGLFDNR();
        z.Buchart = buchung.Get_BUCHART().trimmed();
        if (buchung.Get_SOLLKTOART().trimmed() == u"D")
            z.Kunde += buchung.Get_BRUTTO();
        if (buchung.Get_HABENKTOART().trimmed() == u"D")
            z.Kunde -= buchung.Get_BRUTTO();
        QMutexLocker lock(&FMutex);
        ++FAnzahl[buchung.Get_LFDNR()];
        FZeilen << z;
        return QString();
    }
    int Doppelt() const
    {
        int doppelt = 0;
        for (const int n : FAnzahl)
            doppelt += n > 1 ? 1 : 0;
        return doppelt;
    }
    // Document -> the customer's account of its lines of the kind.
    QMap<qint64, TBcd> Salden(const QString &buchart) const
    {
        QMap<qint64, TBcd> salden;
        for (const TEmpfangen &z : FZeilen)
            if (z.Buchart == buchart)
                salden[z.Auftrag] += z.Kunde;
        return salden;
    }
    int Anzahl() const { return int(FZeilen.size()); }

private:
    QMutex FMutex;
    QMap<int, int> FAnzahl;
    QList<TEmpfangen> FZeilen;
};

struct TZaehler {
    std::atomic<int> Erledigt[kSchrittArten]{};
    std::atomic<int> Abgewiesen[kSchrittArten]{};
    std::atomic<int> Fehler[kSchrittArten]{};
    QMutex Mutex;
    std::map<std::string, int> Meldungen; // the German refusals and the errors, by their first line
    void Melden(const QString &text)
    {
        QMutexLocker lock(&Mutex);
        ++Meldungen[text.section(QStringLiteral("\r\n"), 0, 0).section(u'\n', 0, 0).toStdString()];
    }
};

thread_local TBcd tZahlbetrag;

void SetzeEinstellungen()
{
    for (const auto &[key, value] : {std::pair{"FibuAktiv", "J"}, {"Bu_GeldKto", "1200"},
                                     {"FibuZEBuchtext", "RG #RGNR #KDNR"}, {"FibuArchivierArt", "A"}})
        SysSetup().WriteString(QLatin1String(key), QLatin1String(value));
}

// Tax keys, three customers, an article and the invoices, not yet posted.
void Fuellen(TZNDBProvider &p)
{
    const auto exec = [&p](const QString &sql) { ExecBound(p, sql); };
    exec(QStringLiteral("delete from STSATZ"));
    for (const char *satz : {"' 0', 0", "' 1', 19", "' 2', 7"})
        exec(QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                            "(gen_id(GEN_LFDNR, 1), %1, 0, '1983-01-01')")
                 .arg(QLatin1String(satz)));
    for (int k = 0; k < 3; ++k)
        exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, LAND, UMSATZ) values (%1, '%2', 'K', 'D', 0)")
                 .arg(900001 + k)
                 .arg(4711 + k));
    exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, "
                        "RESERVIERT, BESTELLT, SERIENNRAKTIV, STEUERSATZ, ERLOESKTO) values (900100, 'A1', "
                        "'Artikel A1', 'J', 'J', 0, 0, 0, 'N', ' 1', '8000')"));
    for (int i = 0; i < kRechnungen; ++i) {
        const int rg = 910000 + i;
        const QString brutto = QString::number(100 + i) + QStringLiteral(".19");
        exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                            "RESERVIERT, ERLEDIGT, KUNDENLFDNR, KUNDENNR, ENDBETRAG, SKONTO, ZAHLUNGIN) values (%1, "
                            "'A', 4, '%2', '2026-03-01', 'J', 'N', 'N', 'N', %3, '%4', %5, 0, 30)")
                 .arg(rg)
                 .arg(QString::number(5000 + i).rightJustified(12))
                 .arg(900001 + i % 3)
                 .arg(4711 + i % 3)
                 .arg(brutto));
        exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, "
                            "MENGE, EPREIS, PREISEINHEIT, RABATT, STEUERSATZ, POSITIONBUCHEN, ARTGEBUCHT, "
                            "ARTRESERVIERT, SERIENNRAKTIV, SERIENNRANZ, GPREIS, GPREISNETTO, PREISANZEIGEN) values "
                            "(%1, %2, 1, 'Pos', 900100, 'A1', 'Artikel A1', 1, %3, 1, 0, ' 1', 'J', 'N', 'N', 'N', "
                            "0, %3, %3 / 1.19, 'J')")
                 .arg(rg + 100000)
                 .arg(rg)
                 .arg(brutto));
    }
}

// A random row of the statement's first column; 0 for none.
qint64 Zufall(TZNDBProvider &p, const QString &sql)
{
    const QList<QList<QVariant>> rows = TBoundStatement(p, sql).Rows({});
    return rows.isEmpty() ? 0 : rows[QRandomGenerator::global()->bounded(int(rows.size()))].value(0).toLongLong();
}

template <class T>
TZNObjHandle<T> Objekt(TZNDBProvider &p, TSQLGenerator &g)
{
    return TZNObjHandle<T>(T::GetThreadObj(&p, &g));
}

// One step of the kind; false when there was nothing to do it on.
bool Schritt(int art, TZNDBProvider &p, TSQLGenerator &g, TBuchhaltung &buchhaltung)
{
    switch (art) {
    case 0: {
        const qint64 rg = Zufall(p, QStringLiteral("select LFDNR from AUFTRAG where GEBUCHT='N' and LFDNR >= 910000"));
        auto beleg = Objekt<TAtrBst>(p, g);
        if (rg == 0 || !beleg->OpenLfdnr(rg) || beleg->Get_GEBUCHT())
            return false;
        BelegBuchen(*beleg, QStringLiteral("B"), false, [&] { AtrOpoBuchen(*beleg, true, false); });
        return true;
    }
    case 1: {
        const qint64 rg = Zufall(p, QStringLiteral("select LFDNR from AUFTRAG where GEBUCHT='J' and LFDNR >= 910000"));
        auto beleg = Objekt<TAtrBst>(p, g);
        if (rg == 0 || !beleg->OpenLfdnr(rg))
            return false;
        BelegStornieren(*beleg);
        return true;
    }
    case 2: {
        const qint64 lfdnr = Zufall(p, QStringLiteral("select LFDNR from OFFPOS where OFFENERBETRAG >= 0.01"));
        auto op = Objekt<TOffpos>(p, g);
        if (lfdnr == 0 || !op->OpenLfdnr(lfdnr) || op->Get_OFFENERBETRAG() < TBcd::Parse(QStringLiteral("0.01")))
            return false;
        // A fifth pays the rest, the others a part of it.
        const int teil = QRandomGenerator::global()->bounded(5) == 0 ? 100 : 10 + QRandomGenerator::global()->bounded(40);
        tZahlbetrag = MyRoundGPreis(op->Get_OFFENERBETRAG() * TBcd(teil) / TBcd(100));
        OpoZahlungEinzeln(*op, true, false);
        return true;
    }
    case 3: {
        const qint64 lfdnr = Zufall(p, QStringLiteral("select LFDNR from UMSATZ where AUFTRAGLFDNR >= 910000"));
        auto zahlung = Objekt<TUmsatz>(p, g);
        if (lfdnr == 0 || !zahlung->OpenLfdnr(lfdnr))
            return false;
        ZahlungZuruecknehmen(*zahlung);
        return true;
    }
    default: {
        auto fibu = Objekt<TFibu>(p, g);
        auto archiv = Objekt<TFibuArchiv>(p, g);
        Finance::FibuObjektOptionen(*fibu);
        Finance::FibuObjektOptionen(*archiv);
        Finance::TFibuExportLauf lauf(*fibu, *archiv);
        lauf.Start(Finance::TFibuAuswahl());
        lauf.Uebergeben([&buchhaltung](TCustomFibu &b) { return buchhaltung.Nehmen(b); });
        lauf.Ende(false);
        return true;
    }
    }
}

void Oeffnen(TZNConnectionSet &set, const TFirma &firma, const QString &layer)
{
    TZNConnectionLogin login;
    login.Server = firma.Server;
    login.Database = firma.Datei;
    login.Password = firma.Passwort;
    set.Configure(login);
    set.Activate(layer);
    set.Provider().Open();
}

void Arbeitsplatz(const TFirma &firma, const QString &layer, std::chrono::steady_clock::time_point ende,
                  TBuchhaltung &buchhaltung, TZaehler &zaehler)
{
    TZNConnectionSet set;
    Oeffnen(set, firma, layer);
    TSQLGenerator g(&set.Provider(), QStringLiteral("GEN_LFDNR"));
    static const int gewichte[kSchrittArten] = {30, 15, 30, 10, 15};
    while (std::chrono::steady_clock::now() < ende) {
        int wahl = QRandomGenerator::global()->bounded(100), art = 0;
        while (wahl >= gewichte[art])
            wahl -= gewichte[art++];
        try {
            if (Schritt(art, set.Provider(), g, buchhaltung))
                ++zaehler.Erledigt[art];
        } catch (const EUserMessage &e) {
            ++zaehler.Abgewiesen[art];
            zaehler.Melden(e.Message());
        } catch (const std::exception &e) {
            ++zaehler.Fehler[art];
            QString codes;
            if (const auto *db = dynamic_cast<const EDatabaseError *>(&e))
                for (const qint64 code : db->GdsCodes())
                    codes += u' ' + QString::number(code);
            zaehler.Melden(QStringLiteral("FEHLER%1 ").arg(codes) + QString::fromUtf8(e.what()));
        }
    }
}

int Auswerten(TZNDBProvider &p, TBuchhaltung &buchhaltung)
{
    const QMap<qint64, TBcd> rechnungen = buchhaltung.Salden(QStringLiteral("KD-RG"));
    const QMap<qint64, TBcd> zahlungen = buchhaltung.Salden(QStringLiteral("KD-ZE"));
    int falscheRechnungen = 0, falscheZahlungen = 0, falschePosten = 0;
    for (const QList<QVariant> &z : TBoundStatement(p, QStringLiteral(
                                                           "select A.LFDNR, A.GEBUCHT, A.ENDBETRAG, (select "
                                                           "coalesce(sum(ZAHLBETRAG), 0) from UMSATZ U where "
                                                           "U.AUFTRAGLFDNR = A.LFDNR) from AUFTRAG A where A.LFDNR "
                                                           ">= 910000"))
                                        .Rows({})) {
        const qint64 rg = z.value(0).toLongLong();
        const TBcd soll = z.value(1).toString() == u"J" ? BcdOf(z.value(2)) : TBcd();
        falscheRechnungen += rechnungen.value(rg) != soll ? 1 : 0;
        // The customer's account is credited by a payment.
        falscheZahlungen += -zahlungen.value(rg) != BcdOf(z.value(3)) ? 1 : 0;
    }
    for (const QList<QVariant> &z : TBoundStatement(p, QStringLiteral(
                                                           "select O.GEZAHLT, (select coalesce(sum(ZAHLBETRAG), 0) from "
                                                           "UMSATZ U where U.AUFTRAGLFDNR = O.AUFTRAGLFDNR), "
                                                           "O.AUFTRAGLFDNR from OFFPOS O"))
                                        .Rows({}))
        if (BcdOf(z.value(0)) != BcdOf(z.value(1))) {
            ++falschePosten;
            std::printf("  offener Posten zu %lld: bezahlt %s, Zahlungen %s\n", z.value(2).toLongLong(),
                        qPrintable(BcdOf(z.value(0)).ToString()), qPrintable(BcdOf(z.value(1)).ToString()));
        }
    const int aufStornierten =
        SelectValue(p, QStringLiteral("select count(*) from UMSATZ U join AUFTRAG A on A.LFDNR = U.AUFTRAGLFDNR "
                                      "where A.GEBUCHT = 'N'"))
            .toInt();
    const int doppelt = buchhaltung.Doppelt();
    std::printf("Buchungen an die Buchhaltung: %d, davon mehrfach: %d\n", buchhaltung.Anzahl(), doppelt);
    std::printf("Rechnungen, deren Buchungen nicht zu ihnen passen: %d\n", falscheRechnungen);
    std::printf("Zahlungssätze, deren Buchungen nicht zu ihnen passen: %d\n", falscheZahlungen);
    std::printf("Offene Posten, deren Bezahltes nicht ihre Zahlungen sind: %d\n", falschePosten);
    std::printf("Zahlungen auf stornierten Rechnungen: %d\n", aufStornierten);
    return doppelt + falscheRechnungen + falscheZahlungen + falschePosten + aufStornierten == 0 ? 0 : 3;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("lastpruefung");
    const int plaetze = IntArgument(argc, argv, 1, 6);
    const int sekunden = IntArgument(argc, argv, 2, 180);
    const QString layer = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("IBObjects");
    return RunBench("lastpruefung", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, layer);
        { std::unique_ptr<TdmBTKV> built = BuildCompany(); }
        TFirma firma{QString(), file, QString()};
        const QString server = qEnvironmentVariable("TESSARO_TEST_FBSERVER");
        if (!server.isEmpty()) {
            firma = {server, qEnvironmentVariable("TESSARO_TEST_FBSERVER_DATA") + QStringLiteral("/lastpruefung.fdb"),
                     qEnvironmentVariable("TESSARO_TEST_FBSERVER_PASSWORD")};
            QFile::remove(firma.Datei);
            if (!QFile::copy(file, firma.Datei))
                throw std::runtime_error("the company cannot be put into the server's folder");
            TPrgData &prg = PrgData();
            prg.DBServer = firma.Server;
            prg.DBName = firma.Datei;
            prg.DBPassword = firma.Passwort;
        }
        const auto entfernen = qScopeGuard([&] {
            if (!server.isEmpty())
                QFile::remove(firma.Datei);
        });
        std::unique_ptr<TdmBTKV> module = MakeModule();
        module->OpenDatabaseByPrgData();
        module->CheckExistsTables();
        TZNDBProvider &provider = module->ndpMain;
        PrgData().BenutzerKuerzel = QStringLiteral("TST");
        Fuellen(provider);
        CreateSetupStores(provider, QStringLiteral("TST"));
        CreateCompanyObjects(provider);
        SetzeEinstellungen();
        BTGStSatz().MustReload();
        PostingServices().OPZahlE = [](TOPZahlE &d) {
            d.Zahlbetrag = tZahlbetrag;
            d.Datum = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
            return true;
        };
        std::printf("lastpruefung: %d Arbeitsplätze, %d Sekunden, %s, %s\n", plaetze, sekunden,
                    qPrintable(layer), server.isEmpty() ? "im Prozess" : qPrintable(QStringLiteral("Server ") + server));

        TBuchhaltung buchhaltung;
        TZaehler zaehler;
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
        std::vector<std::thread> threads;
        for (int i = 0; i < plaetze; ++i)
            threads.emplace_back([&] {
                try {
                    Arbeitsplatz(firma, layer, ende, buchhaltung, zaehler);
                } catch (const std::exception &e) {
                    zaehler.Melden(QStringLiteral("ARBEITSPLATZ ENDE ") + QString::fromUtf8(e.what()));
                }
            });
        for (std::thread &t : threads)
            t.join();
        // Nobody works any more: the rest goes over.
        {
            TZNConnectionSet set;
            Oeffnen(set, firma, layer);
            TSQLGenerator g(&set.Provider(), QStringLiteral("GEN_LFDNR"));
            Schritt(4, set.Provider(), g, buchhaltung);
        }
        int schritte = 0;
        for (int a = 0; a < kSchrittArten; ++a) {
            std::printf("%-18s erledigt %6d  abgewiesen %6d  Fehler %6d\n", kSchritte[a], zaehler.Erledigt[a].load(),
                        zaehler.Abgewiesen[a].load(), zaehler.Fehler[a].load());
            schritte += zaehler.Erledigt[a] + zaehler.Abgewiesen[a] + zaehler.Fehler[a];
        }
        std::printf("Schritte: %d\n", schritte);
        for (const auto &[text, anzahl] : zaehler.Meldungen)
            std::printf("  %5d x %s\n", anzahl, text.c_str());
        const int ergebnis = Auswerten(provider, buchhaltung);
        DestroyCompanyObjects();
        FreeSetupStores();
        return ergebnis;
    });
}

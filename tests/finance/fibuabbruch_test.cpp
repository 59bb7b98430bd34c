// "Buchungen übergeben" in processes of their own, as workstations run it:
// ended by a killed process (SIGKILL, as a machine that stops) at the worst
// moments - the target has the bookings, the run has not yet archived them -
// and three at once on one server company. The child
// (child/uebergabekind.cpp) runs the program's hand-over on the company and
// says when it stands where the test wants it; the test kills it then,
// works on (a cancellation of an invoice whose lines may be in accounting,
// the batch moved away as a bookkeeper sends it), and starts the next run.
// What the adviser got is read from the DATEV files by the test's own
// reader. Each booking reaches accounting once; a line accounting may have
// is reversed, never deleted.
//
// Worked by hand: two invoices of three lines (10,00, 20,00 and 30,00 net
// at 19 %) give six lines; cancelling the first reverses its three.

#include "postingsupport/postingdb.h"

#include "common/testsupport.h"

#include "base/zdmsgboxscript.h"
#include "finance/datevsink.h"
#include "finance/fibudatev.h"
#include "finance/fibuexportlauf.h"
#include "model/btobj.h"
#include "posting/atrstorno.h"
#include "posting/belegbuchung.h"
#include "posting/opbuchung.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <QThread>
#include <thread>
#include <tuple>
#include <vector>

using namespace Finance;

namespace {

constexpr int kWarteMs = 120 * 1000;

// The company on one access layer, in a file or on the test server.
class FibuProzesse : public ::testing::Test {
protected:
    FibuProzesse(const QString &layer, bool server)
        : Server(server ? TestServer() : TTestServer()), Db(QString(), layer, Server), Layer(layer)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(Ordner.isValid());
        SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("D"));
        Kunde = Db.Adresse(QStringLiteral("4711"), QStringLiteral("K"));
        Db.Exec(QStringLiteral("update ADRESSEN set LAND='D' where LFDNR=%1").arg(Kunde));
        for (const char *nr : {"A1", "A2", "A3"})
            Artikel << Db.Artikel(QLatin1String(nr), QStringLiteral("ERLOESKTO='8000'"));
    }

    // A posted invoice of three lines: three bookings.
    int Rechnung(const QString &nummer)
    {
        const int rg = Db.Beleg("A", 4, nummer,
                                QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='4711', DATUM='2026-03-01', ENDBETRAG=71.40, "
                                               "ENDBETRAG1NETTO=60, STEUER1=11.40, ZAHLUNGIN=30")
                                    .arg(Kunde));
        for (int i = 0; i < 3; ++i) {
            const QString netto = QString::number(10 * (i + 1));
            Db.Position(rg, Artikel[i], QStringLiteral("1"), netto,
                        QStringLiteral("GPREIS=%1, GPREISNETTO=%1, PREISANZEIGEN='J'").arg(netto));
        }
        TZNObjHandle<TAtrBst> beleg = TAtrBst::GetObjHandle();
        beleg->OpenLfdnr(rg);
        EXPECT_TRUE(BelegBuchen(*beleg, QStringLiteral("B"), false, [&] { AtrOpoBuchen(*beleg, true, false); }));
        return rg;
    }

    void Stornieren(int rg)
    {
        TZNObjHandle<TAtrBst> beleg = TAtrBst::GetObjHandle();
        ASSERT_TRUE(beleg->OpenLfdnr(rg));
        BelegStornieren(*beleg);
    }

    // Bookings of their own voucher each ("AR1", ...), written in the engine.
    void Buchungen(int anzahl)
    {
        Db.Exec(QStringLiteral(
                    "insert into FIBU (LFDNR, DATUM, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, SOLLKTOART, HABENKTO, "
                    "HABENKTOART, BRUTTO, NETTO, STEUERSATZ, STEUERPROZENT) select gen_id(GEN_LFDNR, 1), "
                    "'2026-03-01', 'KD-RG', 'AR' || N, 'RG ' || N, '10000', 'D', '8400', 'S', 119, 100, '1', 19 from "
                    "(select row_number() over () as N from RDB$FIELDS A cross join RDB$FIELDS B rows %1)")
                    .arg(anzahl));
    }

    void Leeren()
    {
        Db.Exec(QStringLiteral("delete from FIBUARCHIV; delete from FIBU; delete from FIBUUEBERGABE"));
        for (const QString &name : QDir(Ordner.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(QDir(Ordner.path()).filePath(name));
    }

    // The child's arguments for this company: the layer, and the server.
    QStringList KindArgumente(const QStringList &argumente)
    {
        QStringList alle = QStringList{Db.File()} + argumente + QStringList{QStringLiteral("--layer=") + Layer};
        if (Server.Given())
            alle << QStringLiteral("--server");
        return alle;
    }

    // The child on the closed company, killed once it says `halt` (and, when
    // given, erst answers true); what it said. The company is open again
    // afterwards.
    QString Kind(const QStringList &argumente, const QString &halt, const std::function<bool()> &erst = {})
    {
        Db.Close();
        QProcess kind;
        kind.setProcessChannelMode(QProcess::SeparateChannels);
        kind.setStandardInputFile(QProcess::nullDevice());
        kind.start(TestBuildDir() + QStringLiteral("/tests/finance/finance_child"), KindArgumente(argumente));
        EXPECT_TRUE(kind.waitForStarted());
        QString ausgabe;
        const QDeadlineTimer frist(kWarteMs);
        while (kind.state() != QProcess::NotRunning && !frist.hasExpired() && !ausgabe.contains(halt)) {
            kind.waitForReadyRead(5);
            ausgabe += QString::fromLocal8Bit(kind.readAllStandardOutput());
        }
        while (erst && kind.state() != QProcess::NotRunning && !frist.hasExpired() && !erst())
            kind.waitForFinished(1);
        kind.kill();
        kind.waitForFinished(kWarteMs);
        EXPECT_TRUE(ausgabe.contains(halt)) << ausgabe.toStdString()
                                            << QString::fromLocal8Bit(kind.readAllStandardError()).toStdString();
        Db.Reopen();
        return ausgabe;
    }

    int Anzahl(const char *tabelle) { return Db.Count(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabelle))); }

    // The DATEV batches in the folder, read as the adviser's program would:
    // per file its booking sets (amount, accounts, voucher, text).
    QMap<QString, QStringList> DatevStapel()
    {
        QMap<QString, QStringList> stapel;
        for (const QString &name : QDir(Ordner.path()).entryList({QStringLiteral("DATEV-Stapel*.txt")}, QDir::Files)) {
            QFile datei(QDir(Ordner.path()).filePath(name));
            EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
            QStringList &saetze = stapel[name];
            for (const QByteArray &zeile : datei.readAll().split('\n')) {
                const QStringList felder = QString::fromLatin1(zeile).trimmed().split(u'\t');
                if (felder.value(0) != u"Datev-FBOP-Buchungssatz-KNE")
                    continue;
                QStringList satz;
                for (const char *feld : {"Umsatz=", "Konto=", "Gegenkonto=", "Belegfeld1=", "Text="})
                    for (const QString &f : felder)
                        if (f.startsWith(QLatin1String(feld)))
                            satz << f;
                saetze << satz.join(u' ');
            }
        }
        return stapel;
    }

    // Every booking set of every batch in the folder.
    QStringList DatevBuchungen()
    {
        QStringList saetze;
        for (const QStringList &stapel : DatevStapel())
            saetze << stapel;
        saetze.sort();
        return saetze;
    }

    // The sets that stand more than once.
    static QStringList Doppelt(const QStringList &saetze)
    {
        QStringList doppelt;
        for (int i = 1; i < saetze.size(); ++i)
            if (saetze[i] == saetze[i - 1] && !doppelt.contains(saetze[i]))
                doppelt << saetze[i];
        return doppelt;
    }

    // The next run as the wizard starts it: the DATEV batch into the folder;
    // fortschritt hears the run's progress reports.
    TFibuZaehler DatevLauf(std::optional<TDatevEnde> erwartet = TDatevEnde::Gelaufen,
                           const std::function<void(const TFibuZaehler &)> &fortschritt = {})
    {
        TZNObjHandle<TFibu> fibu = TFibu::GetObjHandle();
        TZNObjHandle<TFibuArchiv> archiv = TFibuArchiv::GetObjHandle();
        FibuObjektOptionen(*fibu);
        FibuObjektOptionen(*archiv);
        TFibuExportLauf lauf(*fibu, *archiv);
        lauf.OnFortschritt = fortschritt;
        TDatevKopf kopf = DatevKopfLesen();
        kopf.Pfad = Ordner.path();
        const TDatevEnde ende = StartDatev(lauf, TFibuAuswahl(), kopf);
        if (erwartet) {
            EXPECT_EQ(ende, *erwartet);
        }
        return lauf.Zaehler();
    }

    TTestServer Server;
    TPostingDatabase Db;
    QString Layer;
    QTemporaryDir Ordner;
    int Kunde = 0;
    QList<int> Artikel;
};

class FibuAbbruch : public FibuProzesse {
protected:
    FibuAbbruch() : FibuProzesse(QStringLiteral("IBObjects"), false) {}
};

// The DATEV batch, killed in its closing step: before the file was put in
// place, and after (the adviser has it, the archive does not); then the
// batch moved away from the folder, as a bookkeeper does who sent it on.
// Where the program cannot see whether the batch arrived, it asks, naming
// the batch and the bookings: "Ja" writes them again, "Nein" sends nothing
// again and counts them as handed over, "Abbrechen" hands nothing over.
TEST_F(FibuAbbruch, ADatevBatchGoesOverOnceAcrossAKill)
{
    const struct {
        const char *Halt;
        bool Verschoben;   // the killed run's batch moved away afterwards
        int Antwort;       // to the question; 0: none is asked
        int Nachgetragen;  // the next run settles them as handed over
        int Neu;           // the sets the next run writes
        const char *Ende;
    } faelle[] = {
        {"vorher", false, mrYes, 0, 9, "Der Export wurde erfolgreich durchgeführt."},
        {"nachher", false, 0, 6, 3, "6 Buchungen einer nicht beendeten Übergabe waren schon angekommen"},
        {"nachher", true, mrNo, 6, 3, "6 Buchungen einer nicht beendeten Übergabe waren schon angekommen"},
        {"nachher", true, mrYes, 0, 9, "Der Export wurde erfolgreich durchgeführt."},
        {"nachher", true, mrCancel, 0, 0, nullptr},
    };
    int nummer = 4000;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.Halt << (fall.Verschoben ? " verschoben " : " ") << fall.Antwort);
        Leeren();
        const int storno = Rechnung(QString::number(nummer++));
        Rechnung(QString::number(nummer++));
        ASSERT_EQ(Anzahl("FIBU"), 6);

        const bool nachher = QByteArray(fall.Halt) == "nachher";
        Kind({QStringLiteral("datev"), Ordner.path(), QLatin1String(fall.Halt)},
             nachher ? QStringLiteral("empfangen") : QStringLiteral("markiert"));
        const QString stapel = QDir(Ordner.path()).filePath(kDatevDateiName);
        EXPECT_EQ(QFile::exists(stapel), nachher);
        EXPECT_EQ(DatevBuchungen().size(), nachher ? 6 : 0);
        EXPECT_EQ(Anzahl("FIBU"), 6) << "nothing was archived";
        EXPECT_EQ(Anzahl("FIBUUEBERGABE"), 6) << "all six stand marked as on their way";
        QTemporaryDir weg;
        const QString gesendet = weg.filePath(QStringLiteral("gesendet.txt"));
        if (fall.Verschoben) {
            ASSERT_TRUE(QFile::rename(stapel, gesendet));
        }

        // The first invoice cancelled: its lines may be with the adviser.
        Stornieren(storno);
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where AUFTRAGLFDNR=%1").arg(storno)), 6)
            << "its three lines kept and reversed";
        EXPECT_EQ(Db.Decimal(QStringLiteral("select sum(BRUTTO) from FIBU where AUFTRAGLFDNR=%1").arg(storno)),
                  Bcd("0"));

        TScriptedAnswerer antworten;
        if (fall.Antwort != 0)
            antworten.Answer(fall.Antwort, QStringLiteral("Sollen diese Buchungen noch einmal übergeben werden?"));
        if (fall.Ende)
            antworten.Answer(mrOk, QString::fromUtf8(fall.Ende));
        const TFibuZaehler zaehler = DatevLauf(fall.Ende ? TDatevEnde::Gelaufen : TDatevEnde::Abgebrochen);
        EXPECT_EQ(antworten.Remaining(), 0);
        if (fall.Antwort != 0) {
            ASSERT_FALSE(antworten.Asked().isEmpty());
            const QString frage = antworten.Asked().first().Text;
            EXPECT_TRUE(frage.contains(stapel)) << frage.toStdString();
            EXPECT_TRUE(frage.contains(QStringLiteral("Beleg AR%1").arg(nummer - 1))) << frage.toStdString();
            EXPECT_EQ(antworten.Asked().first().KeepDataResult, mrCancel);
        }
        EXPECT_EQ(zaehler.Nachgetragen, fall.Nachgetragen);
        EXPECT_EQ(zaehler.Uebergeben, fall.Neu);

        // The killed run's six and the three reversals once with the adviser
        // (unless the user chose otherwise), each once in the archive.
        const QStringList neu = DatevBuchungen();
        EXPECT_EQ(neu.size(), (nachher && !fall.Verschoben ? 6 : 0) + fall.Neu) << neu.join(u'\n').toStdString();
        EXPECT_TRUE(Doppelt(neu).isEmpty()) << Doppelt(neu).join(u'\n').toStdString();
        EXPECT_EQ(Anzahl("FIBUARCHIV"), fall.Ende ? 9 : 0);
        EXPECT_EQ(Anzahl("FIBU"), fall.Ende ? 0 : 9);
        EXPECT_EQ(Anzahl("FIBUUEBERGABE"), fall.Ende ? 0 : 6) << "cancelled: the marks stay for the next run";
    }
}

// Booking by booking (the way to Ledrano, which cannot be asked what it
// has): killed once the target has the second of three. The next run names
// that booking and asks; the answer decides whether it goes again.
TEST_F(FibuAbbruch, ABookingTheTargetMayHaveIsAskedForByName)
{
    const struct {
        int Antwort;
        QList<int> Journal;  // indices of the three bookings, in the order the target got them
        bool Gelaufen;
    } faelle[] = {
        {mrYes, {0, 1, 2}, true},
        {mrNo, {0, 1, 1, 2}, true},
        {mrCancel, {0, 1}, false},
    };
    int nummer = 4000;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Antwort);
        Leeren();
        Rechnung(QString::number(nummer++));
        const QStringList buchungen = Db.Column(QStringLiteral("select LFDNR from FIBU order by LFDNR"));
        ASSERT_EQ(buchungen.size(), 3);
        const QString journal = Ordner.filePath(QStringLiteral("journal.txt"));
        QFile::remove(journal);

        Kind({QStringLiteral("einzeln"), journal, QStringLiteral("2")}, QStringLiteral("empfangen"));
        EXPECT_EQ(Anzahl("FIBUARCHIV"), 1);
        EXPECT_EQ(Db.Column(QStringLiteral("select FIBULFDNR from FIBUUEBERGABE U where QUITTUNG = 'N' and not exists "
                                           "(select 1 from FIBUUEBERGABE Q where Q.LAUF = U.LAUF and Q.FIBULFDNR = "
                                           "U.FIBULFDNR and Q.QUITTUNG = 'J')")),
                  QStringList{buchungen[1]});

        TScriptedAnswerer antworten;
        antworten.Answer(fall.Antwort, QStringLiteral("Nr. %1 vom 01.03.2026, Beleg ").arg(buchungen[1]));
        if (fall.Gelaufen)
            antworten.Answer(mrOk);
        {
            TZNObjHandle<TFibu> fibu = TFibu::GetObjHandle();
            TZNObjHandle<TFibuArchiv> archiv = TFibuArchiv::GetObjHandle();
            FibuObjektOptionen(*fibu);
            FibuObjektOptionen(*archiv);
            TFibuExportLauf lauf(*fibu, *archiv);
            ASSERT_EQ(lauf.Start(TFibuAuswahl()), fall.Gelaufen);
            if (fall.Gelaufen) {
                lauf.Ziel({QStringLiteral("E"), QString()});
                lauf.Uebergeben([&](TCustomFibu &buchung) {
                    QFile datei(journal);
                    EXPECT_TRUE(datei.open(QIODevice::Append));
                    datei.write(QByteArray::number(buchung.Get_LFDNR()) + '\n');
                    return QString();
                });
                lauf.Ende();
            }
        }
        EXPECT_EQ(antworten.Remaining(), 0);
        ASSERT_FALSE(antworten.Asked().isEmpty());
        EXPECT_TRUE(antworten.Asked().first().Text.contains(QStringLiteral("Ledrano")));
        EXPECT_EQ(antworten.Asked().first().KeepDataResult, mrCancel);

        QFile datei(journal);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        QStringList erwartet;
        for (const int i : fall.Journal)
            erwartet << buchungen[i];
        EXPECT_EQ(QString::fromLatin1(datei.readAll()).split(u'\n', Qt::SkipEmptyParts), erwartet);
        EXPECT_EQ(Anzahl("FIBUARCHIV"), fall.Gelaufen ? 3 : 1);
        EXPECT_EQ(Anzahl("FIBUUEBERGABE"), fall.Gelaufen ? 0 : 1) << "cancelled: the mark stays for the next run";
    }
}

// The company on each access layer, in a file and on the test server.
class FibuAbbruchFirma : public FibuProzesse,
                         public ::testing::WithParamInterface<std::tuple<const char *, bool>> {
protected:
    FibuAbbruchFirma() : FibuProzesse(QLatin1String(std::get<0>(GetParam())), std::get<1>(GetParam())) {}

    void SetUp() override
    {
        if (std::get<1>(GetParam()) && !Server.Given())
            GTEST_SKIP() << "no Firebird test server (./test starts one)";
        FibuProzesse::SetUp();
    }
};

// A run killed while its batch stood in the folder, whose transaction the
// server had not rolled back yet when the next run began (here a
// connection that holds two of its bookings, ended once the next run has
// selected). Those two cannot be settled then: they stay out of that run
// and its end message names them; the run after settles them.
TEST_P(FibuAbbruchFirma, ABookingWhoseMarkCannotBeSettledYetStaysOutAndIsNamed)
{
    Rechnung(QStringLiteral("4000"));
    Rechnung(QStringLiteral("4001"));
    const QStringList buchungen = Db.Column(QStringLiteral("select LFDNR from FIBU order by LFDNR"));
    ASSERT_EQ(buchungen.size(), 6);
    Kind({QStringLiteral("datev"), Ordner.path(), QStringLiteral("nachher")}, QStringLiteral("empfangen"));
    ASSERT_EQ(DatevBuchungen().size(), 6);

    auto sterbend = std::make_unique<TAndererBenutzer>(
        Db, QStringLiteral("update FIBU set LFDNR=LFDNR where LFDNR in (%1, %2)").arg(buchungen[1], buchungen[4]));
    // Qt's driver waits for the held rows: then the holder ends meanwhile.
    std::thread ende;
    if (Layer == u"DBExpress")
        ende = std::thread([&] {
            QThread::msleep(500);
            sterbend->Rollback();
        });
    TScriptedAnswerer antworten;
    antworten.Answer(mrOk);
    const TFibuZaehler zaehler = DatevLauf(std::nullopt, [&](const TFibuZaehler &) {
        if (!ende.joinable() && sterbend)
            sterbend.reset();
    });
    if (ende.joinable())
        ende.join();
    sterbend.reset();
    ASSERT_EQ(antworten.Asked().size(), 1);
    const QString text = antworten.Asked().first().Text;
    const QStringList neu = DatevBuchungen();
    EXPECT_EQ(neu.size(), 6) << neu.join(u'\n').toStdString();
    EXPECT_TRUE(Doppelt(neu).isEmpty()) << "sent twice: " << Doppelt(neu).join(u'\n').toStdString();
    if (Layer == u"IBObjects") {
        EXPECT_EQ(zaehler.Nachgetragen, 4);
        EXPECT_EQ(zaehler.Unterwegs, 2);
        EXPECT_TRUE(text.contains(QStringLiteral("2 Buchungen einer nicht beendeten Übergabe wurden nicht übertragen")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Nr. %1 vom 01.03.2026").arg(buchungen[1])) &&
                    text.contains(QStringLiteral("Nr. %1 vom 01.03.2026").arg(buchungen[4])))
            << text.toStdString();
        EXPECT_EQ(Anzahl("FIBU"), 2);

        // The run after settles them: the batch that has them stands in the folder.
        antworten.Answer(mrOk, QStringLiteral("Es sind keine Fibu-Daten vorhanden.\r\n\r\n2 Buchungen einer nicht "
                                              "beendeten Übergabe waren schon angekommen"));
        EXPECT_EQ(DatevLauf(TDatevEnde::Leer).Nachgetragen, 2);
        EXPECT_EQ(antworten.Remaining(), 0);
    } else {
        EXPECT_EQ(zaehler.Nachgetragen, 6) << "the settling waited for the holder";
    }
    EXPECT_EQ(DatevBuchungen().size(), 6);
    EXPECT_EQ(Anzahl("FIBUARCHIV"), 6);
    EXPECT_EQ(Anzahl("FIBU"), 0);
    EXPECT_EQ(Anzahl("FIBUUEBERGABE"), 0);
}

// The program's own DATEV run of many bookings killed in the window
// between its batch in the folder and its commit, at several moments: as
// soon as the file stood there, and while it archived (held in the engine
// before the k-th booking's delete by a trigger the test puts in). The runs
// after it settle what it left; then every booking stands once in the
// batches and once in the archive.
TEST_P(FibuAbbruchFirma, ABatchKilledAtAnyMomentBeforeItsCommitGoesOverOnce)
{
    constexpr int kAnzahl = 1000;
    for (const int k : {0, 1, kAnzahl / 2, kAnzahl}) {
        SCOPED_TRACE(k);
        Leeren();
        Buchungen(kAnzahl);
        if (k > 0)
            Db.Exec(QStringLiteral("create generator GEN_FIBUHALT; create trigger FIBU_HALT for FIBU before delete "
                                   "as declare i integer = 0; begin if (gen_id(GEN_FIBUHALT, 1) = %1) then while "
                                   "(i < 200000000) do i = i + 1; end")
                        .arg(k));
        const QString stapel = QDir(Ordner.path()).filePath(kDatevDateiName);
        std::optional<QDeadlineTimer> da;
        Kind({QStringLiteral("datev"), Ordner.path(), QStringLiteral("durch")}, QStringLiteral("bereit"), [&] {
            if (!da && QFile::exists(stapel))
                da = QDeadlineTimer(k > 0 ? 300 : 0);
            return da && da->hasExpired();
        });
        if (k > 0)
            Db.Exec(QStringLiteral("drop trigger FIBU_HALT; drop generator GEN_FIBUHALT"));
        ASSERT_EQ(DatevBuchungen().size(), kAnzahl);
        EXPECT_EQ(Anzahl("FIBUARCHIV"), 0) << "killed before the commit";

        TScriptedAnswerer antworten;
        antworten.AnswerDefault();
        antworten.AnswerDefault();
        int nachgetragen = DatevLauf(std::nullopt).Nachgetragen;
        // Rows the server still held for the killed run wait for the next run.
        if (Anzahl("FIBU") > 0)
            nachgetragen += DatevLauf(std::nullopt).Nachgetragen;
        EXPECT_EQ(nachgetragen, kAnzahl);
        const QStringList saetze = DatevBuchungen();
        EXPECT_EQ(saetze.size(), kAnzahl);
        EXPECT_TRUE(Doppelt(saetze).isEmpty()) << "sent twice: " << Doppelt(saetze).size();
        EXPECT_EQ(Anzahl("FIBUARCHIV"), kAnzahl);
        EXPECT_EQ(Anzahl("FIBU"), 0);
        EXPECT_EQ(Anzahl("FIBUUEBERGABE"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SchichtenUndServer, FibuAbbruchFirma,
                         ::testing::Combine(::testing::Values("IBObjects", "DBExpress"), ::testing::Bool()));

// Three workstations start "Buchungen übergeben" to DATEV into one folder at
// the same moment, on one server company, again and again: each batch gets
// a file of its own (none replaces another, none is without bookings), each
// booking stands once in the batches and once in the archive, and no run
// ends with an error.
class FibuDreiPlaetze : public FibuProzesse {
protected:
    FibuDreiPlaetze() : FibuProzesse(QStringLiteral("IBObjects"), true) {}

    void SetUp() override
    {
        if (!Server.Given())
            GTEST_SKIP() << "no Firebird test server (./test starts one)";
        FibuProzesse::SetUp();
    }

    // The three children on their layers, started together; what each said.
    QStringList Zugleich(const QStringList &schichten)
    {
        Db.Close();
        const QString los = Ordner.filePath(QStringLiteral("los"));
        QFile::remove(los);
        std::vector<std::unique_ptr<QProcess>> kinder;
        for (const QString &schicht : schichten) {
            auto kind = std::make_unique<QProcess>();
            // Its end message goes to its output, with no one to answer.
            kind->setProcessChannelMode(QProcess::MergedChannels);
            kind->setStandardInputFile(QProcess::nullDevice());
            QStringList argumente = {Db.File(), QStringLiteral("datev"), Ordner.path(), QStringLiteral("durch"),
                                     QStringLiteral("--layer=") + schicht, QStringLiteral("--server"),
                                     QStringLiteral("--start=") + los};
            kind->start(TestBuildDir() + QStringLiteral("/tests/finance/finance_child"), argumente);
            EXPECT_TRUE(kind->waitForStarted());
            kinder.push_back(std::move(kind));
        }
        QStringList ausgaben(int(kinder.size()));
        const QDeadlineTimer frist(kWarteMs);
        const auto bereit = [&] {
            for (size_t i = 0; i < kinder.size(); ++i)
                if (!ausgaben[int(i)].contains(QStringLiteral("bereit")))
                    return false;
            return true;
        };
        while (!bereit() && !frist.hasExpired())
            for (size_t i = 0; i < kinder.size(); ++i) {
                kinder[i]->waitForReadyRead(5);
                ausgaben[int(i)] += QString::fromLocal8Bit(kinder[i]->readAll());
            }
        QFile go(los);
        EXPECT_TRUE(go.open(QIODevice::WriteOnly));
        go.close();
        for (size_t i = 0; i < kinder.size(); ++i) {
            EXPECT_TRUE(kinder[i]->waitForFinished(kWarteMs));
            ausgaben[int(i)] += QString::fromLocal8Bit(kinder[i]->readAll());
            EXPECT_EQ(kinder[i]->exitCode(), 0) << ausgaben[int(i)].toStdString();
        }
        Db.Reopen();
        return ausgaben;
    }
};

TEST_F(FibuDreiPlaetze, ThreeRunsStartedTogetherLoseNothingAndDoubleNothing)
{
    constexpr int kAnzahl = 240;
    const QStringList ibo = {QStringLiteral("IBObjects")}, qt = {QStringLiteral("DBExpress")};
    for (const QStringList &schichten : {ibo + ibo + ibo, qt + qt + qt, ibo + qt + ibo, ibo + ibo + ibo}) {
        SCOPED_TRACE(schichten.join(u' ').toStdString());
        Leeren();
        Buchungen(kAnzahl);
        const QStringList ausgaben = Zugleich(schichten);
        for (const QString &ausgabe : ausgaben) {
            EXPECT_TRUE(ausgabe.contains(QStringLiteral("beendet"))) << ausgabe.toStdString();
            EXPECT_FALSE(ausgabe.contains(QStringLiteral("Die SQL-Anweisung kann nicht ausgeführt werden")))
                << ausgabe.toStdString();
        }
        const QMap<QString, QStringList> stapel = DatevStapel();
        for (auto it = stapel.cbegin(); it != stapel.cend(); ++it)
            EXPECT_FALSE(it.value().isEmpty()) << "a batch without bookings: " << it.key().toStdString();
        const QStringList saetze = DatevBuchungen();
        EXPECT_EQ(saetze.size(), kAnzahl) << "in " << stapel.size() << " batches";
        EXPECT_TRUE(Doppelt(saetze).isEmpty()) << "sent twice: " << Doppelt(saetze).size();
        EXPECT_EQ(Anzahl("FIBUARCHIV"), kAnzahl);
        EXPECT_EQ(Anzahl("FIBU"), 0);
    }
}

} // namespace

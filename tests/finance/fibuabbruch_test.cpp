// "Buchungen übergeben" ended by a killed process (SIGKILL, as a machine
// that stops) at the worst moment: the target has the bookings, the run has
// not yet archived them. The child (child/uebergabekind.cpp) runs the
// program's hand-over on the company file and says when it stands there;
// the test kills it then, works on (a cancellation of an invoice whose
// lines may be in accounting), and starts the next run. Each booking
// reaches accounting once; a line accounting may have is reversed, never
// deleted.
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
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Finance;

namespace {

constexpr int kWarteMs = 120 * 1000;

class FibuAbbruch : public ::testing::Test {
protected:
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

    // The child on the closed company, killed once it says `halt`; what it
    // said. The company is open again afterwards.
    QString Kind(const QStringList &argumente, const QString &halt)
    {
        Db.Close();
        QProcess kind;
        kind.setProcessChannelMode(QProcess::SeparateChannels);
        kind.start(TestBuildDir() + QStringLiteral("/tests/finance/finance_child"), QStringList{Db.File()} + argumente);
        EXPECT_TRUE(kind.waitForStarted());
        QString ausgabe;
        const QDeadlineTimer frist(kWarteMs);
        while (kind.state() != QProcess::NotRunning && !frist.hasExpired() && !ausgabe.contains(halt)) {
            kind.waitForReadyRead(5);
            ausgabe += QString::fromLocal8Bit(kind.readAllStandardOutput());
        }
        kind.kill();
        kind.waitForFinished(kWarteMs);
        EXPECT_TRUE(ausgabe.contains(halt)) << ausgabe.toStdString()
                                            << QString::fromLocal8Bit(kind.readAllStandardError()).toStdString();
        Db.Reopen();
        return ausgabe;
    }

    int Anzahl(const char *tabelle) { return Db.Count(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabelle))); }

    // Every booking set in the folder's DATEV batches: amount, accounts, voucher and text.
    QStringList DatevBuchungen()
    {
        QStringList saetze;
        for (const QString &name : QDir(Ordner.path()).entryList({QStringLiteral("DATEV-Stapel*.txt")}, QDir::Files)) {
            QFile datei(QDir(Ordner.path()).filePath(name));
            EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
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
        saetze.sort();
        return saetze;
    }

    // The next run as the wizard starts it: the DATEV batch into the folder.
    TFibuZaehler DatevLauf()
    {
        TZNObjHandle<TFibu> fibu = TFibu::GetObjHandle();
        TZNObjHandle<TFibuArchiv> archiv = TFibuArchiv::GetObjHandle();
        FibuObjektOptionen(*fibu);
        FibuObjektOptionen(*archiv);
        TFibuExportLauf lauf(*fibu, *archiv);
        TDatevKopf kopf = DatevKopfLesen();
        kopf.Pfad = Ordner.path();
        EXPECT_EQ(StartDatev(lauf, TFibuAuswahl(), kopf), TDatevEnde::Gelaufen);
        return lauf.Zaehler();
    }

    TPostingDatabase Db;
    QTemporaryDir Ordner;
    int Kunde = 0;
    QList<int> Artikel;
};

// The DATEV batch, killed in its closing step: before the file was put in
// place, and after (the adviser has it, the archive does not).
TEST_F(FibuAbbruch, ADatevBatchGoesOverOnceAcrossAKill)
{
    const struct {
        const char *Halt;
        bool Datei;        // the killed run's file is in place
        int Nachgetragen;  // the next run settles them as handed over
        const char *Ende;
    } faelle[] = {
        {"vorher", false, 0, "Der Export wurde erfolgreich durchgeführt."},
        {"nachher", true, 6, "6 Buchungen einer nicht beendeten Übergabe waren schon angekommen"},
    };
    int nummer = 4000;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Halt);
        Db.Exec(QStringLiteral("delete from FIBUARCHIV; delete from FIBU"));
        for (const QString &name : QDir(Ordner.path()).entryList(QDir::Files))
            QFile::remove(QDir(Ordner.path()).filePath(name));
        const int storno = Rechnung(QString::number(nummer++));
        Rechnung(QString::number(nummer++));
        ASSERT_EQ(Anzahl("FIBU"), 6);

        Kind({QStringLiteral("datev"), Ordner.path(), QLatin1String(fall.Halt)},
             fall.Datei ? QStringLiteral("empfangen") : QStringLiteral("markiert"));
        EXPECT_EQ(QFile::exists(QDir(Ordner.path()).filePath(kDatevDateiName)), fall.Datei);
        EXPECT_EQ(DatevBuchungen().size(), fall.Datei ? 6 : 0);
        EXPECT_EQ(Anzahl("FIBU"), 6) << "nothing was archived";
        EXPECT_EQ(Anzahl("FIBUUEBERGABE"), 6) << "all six stand marked as on their way";

        // The first invoice cancelled: its lines may be with the adviser.
        Stornieren(storno);
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where AUFTRAGLFDNR=%1").arg(storno)), 6)
            << "its three lines kept and reversed";
        EXPECT_EQ(Db.Decimal(QStringLiteral("select sum(BRUTTO) from FIBU where AUFTRAGLFDNR=%1").arg(storno)),
                  Bcd("0"));

        TScriptedAnswerer antworten;
        antworten.Answer(mrOk, QString::fromUtf8(fall.Ende));
        const TFibuZaehler zaehler = DatevLauf();
        EXPECT_EQ(antworten.Remaining(), 0);
        EXPECT_EQ(zaehler.Nachgetragen, fall.Nachgetragen);
        EXPECT_EQ(zaehler.Uebergeben, 9 - fall.Nachgetragen);

        // Each of the nine lines once with the adviser, and once in the archive.
        const QStringList saetze = DatevBuchungen();
        EXPECT_EQ(saetze.size(), 9) << saetze.join(u'\n').toStdString();
        EXPECT_EQ(QSet<QString>(saetze.cbegin(), saetze.cend()).size(), saetze.size()) << "no line twice";
        EXPECT_EQ(Anzahl("FIBUARCHIV"), 9);
        EXPECT_EQ(Anzahl("FIBU"), 0);
        EXPECT_EQ(Anzahl("FIBUUEBERGABE"), 0);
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
        Db.Exec(QStringLiteral("delete from FIBUARCHIV; delete from FIBU; delete from FIBUUEBERGABE"));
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

} // namespace

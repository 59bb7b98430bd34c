// The accounting hand-over while another workstation works on the same
// bookings, on each access layer and in each archive mode: a second run
// that started a moment later, and a cancellation of an invoice whose lines
// the run has selected. Each booking reaches accounting once, a booking the
// cancellation took away never, and the run counts what it left to others.

#include "postingsupport/postingdb.h"

#include "base/zdmsgboxscript.h"
#include "db/znfilteritems.h"
#include "finance/fibudatev.h"
#include "finance/fibuexportlauf.h"
#include "model/btobj.h"
#include "posting/atrstorno.h"
#include "posting/belegbuchung.h"
#include "posting/opbuchung.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <utility>
#include <gtest/gtest.h>
#include <tuple>

using namespace Finance;

namespace {

class FibuGleichzeitig : public ::testing::TestWithParam<std::tuple<const char *, char>> {
protected:
    FibuGleichzeitig() : Db(QString(), QLatin1String(std::get<0>(GetParam()))) {}

    void SetUp() override
    {
        SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("J"));
        Kunde = Db.Adresse(QStringLiteral("4711"), QStringLiteral("K"));
        Db.Exec(QStringLiteral("update ADRESSEN set LAND='D' where LFDNR=%1").arg(Kunde));
        for (const char *nr : {"A1", "A2", "A3"})
            Artikel << Db.Artikel(QLatin1String(nr), QStringLiteral("ERLOESKTO='8000'"));
        FibuObjektOptionen(*Fibu);
        FibuObjektOptionen(*Archiv);
        // Stamped bookings stay in FIBU: the user selects the new ones.
        TFilterItem &neu = NurNeue.Add();
        neu.TableName = QStringLiteral("FIBU");
        neu.FieldName = QStringLiteral("FIBUTRANSAM");
        neu.ValueType = vtDateTime;
        neu.Op = foIsNull;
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

    TFibuAuswahl Auswahl()
    {
        TFibuAuswahl auswahl;
        auswahl.ArchivArt = QChar::fromLatin1(std::get<1>(GetParam()));
        if (auswahl.ArchivArt == u'N') {
            auswahl.Zeitraum = TFibuZeitraum::Gefiltert;
            auswahl.Filter = &NurNeue;
        }
        return auswahl;
    }

    // What the accounting program receives: the booking's number and amount.
    TFibuExportLauf::TZiel Ziel()
    {
        return [this](TCustomFibu &buchung) {
            Empfangen[buchung.Get_LFDNR()] += 1;
            Brutto += buchung.Get_BRUTTO();
            return QString();
        };
    }

    // A whole run on the objects given.
    TFibuZaehler Lauf(TCustomFibu &fibu, TCustomFibuArchiv &archiv)
    {
        TFibuExportLauf lauf(fibu, archiv);
        lauf.Start(Auswahl());
        lauf.Uebergeben(Ziel());
        lauf.Ende(false);
        return lauf.Zaehler();
    }

    // A whole run at another workstation, on a connection of its own.
    TFibuZaehler LaufAmAnderenPlatz()
    {
        TArbeitsplatz platz(Db);
        TFibu &fibu = platz.Objekt<TFibu>();
        TFibuArchiv &archiv = platz.Objekt<TFibuArchiv>();
        FibuObjektOptionen(fibu);
        FibuObjektOptionen(archiv);
        return Lauf(fibu, archiv);
    }

    bool Qt() const { return Db.Layer() == QLatin1String("DBExpress"); }

    // Another user cancels the invoice: the cancel action's steps, held
    // before their commit. With Qt's driver, which waits for the held rows,
    // they commit by themselves a moment after the run has selected its
    // bookings (its first report): whether the run then already waits for
    // them or meets them only afterwards, it finds them gone.
    std::unique_ptr<TGehaltenerPlatz> GehaltenesStorno(int storno, TFibuExportLauf &lauf)
    {
        auto platz = std::make_unique<TGehaltenerPlatz>(Db, [storno](TArbeitsplatz &p) {
            TAtrBst &beleg = p.Objekt<TAtrBst>();
            beleg.OpenLfdnr(storno);
            beleg.QLock(storno);
            AtrStornieren(beleg);
            StorniereRG(beleg);
        });
        if (Qt())
            lauf.OnFortschritt = [gehalten = platz.get(), gewaehlt = false](const TFibuZaehler &) mutable {
                if (!std::exchange(gewaehlt, true))
                    gehalten->FreigebenNach(std::chrono::milliseconds(300));
            };
        return platz;
    }
    int Waiting() { return Db.Count(QStringLiteral("select count(*) from FIBU where FIBUTRANSAM is null")); }

    TPostingDatabase Db;
    int Kunde = 0;
    QList<int> Artikel;
    TZNObjHandle<TFibu> Fibu = TFibu::GetObjHandle();
    TZNObjHandle<TFibuArchiv> Archiv = TFibuArchiv::GetObjHandle();
    TFilterItems NurNeue;
    QMap<int, int> Empfangen; // booking -> times received
    TBcd Brutto;
};

// Two users start "Buchungen übergeben" one after the other: the second run
// selected its bookings before the first one took them.
TEST_P(FibuGleichzeitig, ASecondRunHandsNothingOverTwice)
{
    for (const char *nr : {"4000", "4001", "4002"})
        Rechnung(QLatin1String(nr));
    ASSERT_EQ(Waiting(), 9);
    const TBcd alle = Db.Decimal(QStringLiteral("select sum(BRUTTO) from FIBU"));

    TFibuExportLauf spaeter(*Fibu, *Archiv);
    spaeter.Start(Auswahl());
    ASSERT_EQ(spaeter.Zaehler().Gesamt, 9);
    EXPECT_EQ(LaufAmAnderenPlatz().Uebergeben, 9);
    spaeter.Uebergeben(Ziel());
    const QString ende = spaeter.Ende(false);

    EXPECT_EQ(spaeter.Zaehler().Uebergeben, 0);
    EXPECT_EQ(spaeter.Zaehler().Entfallen, 9);
    EXPECT_TRUE(ende.contains(QStringLiteral("9 Buchungen wurden inzwischen von einem anderen Benutzer übergeben")))
        << ende.toStdString();
    EXPECT_EQ(Empfangen.size(), 9);
    for (auto it = Empfangen.cbegin(); it != Empfangen.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << "booking " << it.key();
    EXPECT_EQ(Brutto, alle);
    EXPECT_EQ(Waiting(), 0);
}

// An invoice is cancelled by another user after the run selected its lines.
TEST_P(FibuGleichzeitig, ALineACancellationTookAwayIsNeverHandedOver)
{
    const int storno = Rechnung(QStringLiteral("4000"));
    const int bleibt = Rechnung(QStringLiteral("4001"));
    const TBcd gebucht = Db.Decimal(QStringLiteral("select sum(BRUTTO) from FIBU where AUFTRAGLFDNR=%1").arg(bleibt));
    TFibuExportLauf lauf(*Fibu, *Archiv);
    lauf.Start(Auswahl());
    ASSERT_EQ(lauf.Zaehler().Gesamt, 6);
    {
        TArbeitsplatz zweiter(Db);
        TAtrBst &beleg = zweiter.Objekt<TAtrBst>();
        ASSERT_TRUE(beleg.OpenLfdnr(storno));
        BelegStornieren(beleg);
    }
    lauf.Uebergeben(Ziel());
    lauf.Ende(false);

    EXPECT_EQ(lauf.Zaehler().Uebergeben, 3);
    EXPECT_EQ(lauf.Zaehler().Entfallen, 3);
    EXPECT_EQ(Brutto, gebucht) << "only the invoice still posted";
    // Nothing of the cancelled invoice reached accounting, so nothing is to be reversed.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where AUFTRAGLFDNR=%1").arg(storno)), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV where AUFTRAGLFDNR=%1").arg(storno)), 0);
}

// The other user's cancellation holds the invoice's lines while the run
// meets them: the native layer leaves them for the next run, Qt's driver
// waits until the cancellation is saved and then finds them gone.
TEST_P(FibuGleichzeitig, LinesACancellationHoldsAreLeftOrWaitedFor)
{
    const int storno = Rechnung(QStringLiteral("4000"));
    TFibuExportLauf lauf(*Fibu, *Archiv);
    const auto zweiter = GehaltenesStorno(storno, lauf);
    ASSERT_EQ(zweiter->Fehler(), QString());
    lauf.Start(Auswahl());
    lauf.Uebergeben(Ziel());
    const QString ende = lauf.Ende(false);
    zweiter->Freigeben();
    EXPECT_EQ(zweiter->Fehler(), QString());

    EXPECT_EQ(lauf.Zaehler().Uebergeben, 0);
    if (Qt()) {
        EXPECT_EQ(lauf.Zaehler().Entfallen, 3) << ende.toStdString();
    } else {
        EXPECT_EQ(lauf.Zaehler().Gesperrt, 3);
        EXPECT_TRUE(ende.contains(QStringLiteral("bleiben für die nächste Übergabe stehen"))) << ende.toStdString();
        EXPECT_EQ(Lauf(*Fibu, *Archiv).Gesamt, 0) << "the next run finds nothing of the cancelled invoice";
    }
    EXPECT_TRUE(Empfangen.isEmpty());
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV")), 0);
}

// Two runs end at the same moment, and each clears the marks of finished
// hand-overs: here the other one clears them in a transaction it still
// holds. The run that meets those rows ends all the same, with the end
// message of what it handed over.
TEST_P(FibuGleichzeitig, RunsThatEndTogetherEndWithoutAnError)
{
    Rechnung(QStringLiteral("4000"));
    TFibuExportLauf erster(*Fibu, *Archiv);
    erster.Start(Auswahl());
    erster.Uebergeben(Ziel());
    TGehaltenerPlatz zweiter(
        Db,
        [this](TArbeitsplatz &platz) {
            TFibu &fibu = platz.Objekt<TFibu>();
            TFibuArchiv &archiv = platz.Objekt<TFibuArchiv>();
            FibuObjektOptionen(fibu);
            FibuObjektOptionen(archiv);
            TFibuExportLauf lauf(fibu, archiv);
            lauf.Start(Auswahl());
            lauf.Ende(false);
        },
        Qt() ? std::chrono::milliseconds(500) : std::chrono::milliseconds(0));
    ASSERT_EQ(zweiter.Fehler(), QString());
    QString ende;
    EXPECT_NO_THROW(ende = erster.Ende(false));
    zweiter.Freigeben();
    EXPECT_EQ(zweiter.Fehler(), QString());
    EXPECT_EQ(ende, QStringLiteral("Der Export wurde erfolgreich durchgeführt."));
    EXPECT_EQ(Empfangen.size(), 3);
    EXPECT_EQ(Waiting(), 0);
}

// A DATEV run whose bookings another workstation handed over between its
// selection and its batch writes no batch - none without bookings - and its
// end message says where they went.
TEST_P(FibuGleichzeitig, ARunWhoseBookingsAnotherRunTookWritesNoBatch)
{
    Rechnung(QStringLiteral("4000"));
    Rechnung(QStringLiteral("4001"));
    QTemporaryDir ordner;
    TDatevKopf kopf = DatevKopfLesen();
    kopf.Pfad = ordner.path();
    TFibuExportLauf spaeter(*Fibu, *Archiv);
    bool genommen = false;
    spaeter.OnFortschritt = [&](const TFibuZaehler &) {
        if (!std::exchange(genommen, true)) {
            EXPECT_EQ(LaufAmAnderenPlatz().Uebergeben, 6);
        }
    };
    TScriptedAnswerer antworten;
    antworten.Answer(mrOk, QStringLiteral("0 von 6 Buchungen exportiert."));
    EXPECT_EQ(StartDatev(spaeter, Auswahl(), kopf), TDatevEnde::Gelaufen);
    EXPECT_EQ(antworten.Remaining(), 0);
    ASSERT_EQ(antworten.Asked().size(), 1);
    EXPECT_TRUE(antworten.Asked().first().Text.contains(
        QStringLiteral("6 Buchungen wurden inzwischen von einem anderen Benutzer übergeben")))
        << antworten.Asked().first().Text.toStdString();
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(Empfangen.size(), 6);
}

// The same for a DATEV batch, which takes its bookings in one transaction:
// Qt's driver waits for the cancellation and then finds them gone, and the
// end message says so instead of promising them to the next run.
TEST_P(FibuGleichzeitig, ABatchThatWaitedForACancellationCountsItsLinesAsGone)
{
    const int storno = Rechnung(QStringLiteral("4000"));
    TFibuExportLauf lauf(*Fibu, *Archiv);
    const auto zweiter = GehaltenesStorno(storno, lauf);
    ASSERT_EQ(zweiter->Fehler(), QString());
    QTemporaryDir ordner;
    TDatevKopf kopf = DatevKopfLesen();
    kopf.Pfad = ordner.path();
    TScriptedAnswerer antworten;
    antworten.Answer(mrOk, QStringLiteral("0 von 3 Buchungen exportiert."));
    EXPECT_EQ(StartDatev(lauf, Auswahl(), kopf), TDatevEnde::Gelaufen);
    zweiter->Freigeben();
    ASSERT_EQ(antworten.Asked().size(), 1);
    const QString ende = antworten.Asked().first().Text;
    EXPECT_EQ(lauf.Zaehler().Uebergeben, 0);
    if (Qt()) {
        EXPECT_EQ(lauf.Zaehler().Entfallen, 3);
        EXPECT_TRUE(ende.contains(QStringLiteral("3 Buchungen wurden inzwischen von einem anderen Benutzer übergeben "
                                                 "oder storniert")))
            << ende.toStdString();
    } else {
        EXPECT_EQ(lauf.Zaehler().Gesperrt, 3);
    }
    EXPECT_FALSE(Qt() && ende.contains(QStringLiteral("bleiben für die nächste Übergabe stehen"))) << ende.toStdString();
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

INSTANTIATE_TEST_SUITE_P(ArchivArtenUndSchichten, FibuGleichzeitig,
                         ::testing::Combine(::testing::Values("IBObjects", "DBExpress"),
                                            ::testing::Values('A', 'L', 'N')));

} // namespace

// Every remote command the program executes, sent as a sibling program
// sends it (over the program's own channel, to its window title) to the
// program on the company of its own first start: each opens its window - the
// address, document and open-item windows on their record, a new sales or
// purchase document of each kind for the customer or supplier (of a
// contact, which is then linked to it), the contact dialog, the stock
// repair's question and a customer from a directory entry.

#include "usersupport/userdriver.h"

#include "forms/znbasefrm.h"
#include "shell/btkvcommunicate.h"
#include "shell/copydatachannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <future>
#include <gtest/gtest.h>

namespace {

constexpr qint64 kKunde = 91001, kLieferant = 91002, kMitarbeiter = 91003;
constexpr qint64 kAuftrag = 91010, kBestellung = 91011;
constexpr qint64 kKontaktKunde = 91020, kKontaktLieferant = 91021;

class Fernbefehle : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program's window titles, as the program knows them when it is loaded.
        BrelvikPrgInstallCheck();
        User = std::make_unique<TUserDriver>();
        ASSERT_TRUE(User->Started());
        Daten();
    }
    void TearDown() override { User.reset(); }

    void Exec(const QString &sql) { User->Exec(sql); }
    QString Text(const QString &sql) { return User->Value(sql).toString(); }

    void Daten()
    {
        Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, STEUERINKL) values (%1, 'K', '   70001', "
                            "'Kunde Meier', 'N')")
                 .arg(kKunde));
        Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, STEUERINKL) values (%1, 'L', '   80001', 'Holz AG', 'N')")
                 .arg(kLieferant));
        Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (%1, 'M', '   90001', 'Vertreter "
                            "Vogt')")
                 .arg(kMitarbeiter));
        for (const auto &[lfdnr, art, adresse] :
             {std::tuple{kAuftrag, "A", kKunde}, std::tuple{kBestellung, "B", kLieferant}})
            Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                                "RESERVIERT, ERLEDIGT, KUNDENLFDNR, NAME) values (%1, '%2', 4, '%3', '2026-12-12', "
                                "'N', 'J', 'N', 'N', %4, 'Beleg')")
                     .arg(lfdnr)
                     .arg(QLatin1String(art), QString::number(lfdnr).rightJustified(12))
                     .arg(adresse));
        for (const auto &[lfdnr, art, adresse, beleg] :
             {std::tuple{91030, "A", kKunde, kAuftrag}, std::tuple{91031, "B", kLieferant, kBestellung}})
            Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGLFDNR, DATUM, RGDATUM, "
                                "ZAHLBARBIS, AUFTRAGSWERT, GEZAHLT, GUTSCHRIFT, SKONTOBETRAG, OFFENERBETRAG, MAHNSTUFE, "
                                "UNEINBRINGLICH, LASTSCHRIFTRETOUR) values (%1, '%2', %3, %4, '2026-12-12', "
                                "'2026-12-12', '2027-01-12', 50, 0, 0, 0, 50, 0, 'N', 'N')")
                     .arg(lfdnr)
                     .arg(QLatin1String(art))
                     .arg(adresse)
                     .arg(beleg));
        for (const auto &[lfdnr, adresse] : {std::pair{kKontaktKunde, kKunde}, std::pair{kKontaktLieferant, kLieferant}})
            Exec(QStringLiteral("insert into KONTAKTE (LFDNR, ADRESSENLFDNR, NAME, ERLEDIGT) values (%1, %2, 'Anruf', "
                                "'N')")
                     .arg(lfdnr)
                     .arg(adresse));
        // A stock booking without its store, for the repair.
        Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) select 91040, 'Hauptlager' from RDB$DATABASE where "
                            "not exists (select 1 from LAGER where LAGER = 'Hauptlager')"));
        Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BESTANDFUEHREN, BESTAND) values (91041, 'ALT', "
                            "'J', 4)"));
        Exec(QStringLiteral("insert into ARTBUCH (LFDNR, ARTIKELLFDNR, BUCHUNGSART, BUCHUNGSDATUM, BEWEGUNG, "
                            "BESTANDNEU, BESTANDLAGERNEU) values (91042, 91041, 'AZ', '2025-01-01', 4, 4, 4)"));
    }

    // Sends the item to the running program as another program does, and
    // lets the program work until it answered.
    static void Senden(const QString &item)
    {
        const QString text = u'"' + item + u'"';
        auto sent = std::async(std::launch::async, [text] {
            return SendStringWithWMCopyData(BrelvikPrg(BrelvikRowSelf).Titel, text);
        });
        const QDeadlineTimer deadline(30000);
        while (sent.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready && !deadline.hasExpired())
            QCoreApplication::processEvents();
        ASSERT_TRUE(sent.get()) << item.toStdString();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    // The class names of the visible windows of the program.
    static QStringList OffeneFenster()
    {
        QStringList namen;
        for (const auto &form : OpenBaseForms())
            if (form && form->isVisible())
                namen << QString::fromLatin1(form->metaObject()->className());
        return namen;
    }

    static void AlleSchliessen()
    {
        for (const auto &form : OpenBaseForms())
            if (form)
                form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The newest document of the side (the test's own rows lie above the
    // numbers the program draws).
    qint64 LetzterBeleg(const char *art)
    {
        return Text(QStringLiteral("select coalesce(max(LFDNR), 0) from AUFTRAG where ART = '%1' and LFDNR < %2")
                        .arg(QLatin1String(art))
                        .arg(kKunde))
            .toLongLong();
    }

    std::unique_ptr<TUserDriver> User;
};

} // namespace

TEST_F(Fernbefehle, EveryCommandSentOverTheChannelOpensItsWindow)
{
    // The windows that open on a record.
    const struct {
        const char *Befehl;
        qint64 Nummer;
        const char *Fenster;
    } oeffnen[] = {
        {"OpenCust", kKunde, "TfrmKunden"},          {"OpenDist", kLieferant, "TfrmLieferanten"},
        {"OpenEmp", kMitarbeiter, "TfrmMitarbeiter"}, {"OpenAtr", kAuftrag, "TfrmAuftrag"},
        {"OpenBst", kBestellung, "TfrmBestellung"},   {"OpenOPByAdr", kKunde, "TfrmOPAtr"},
        {"OpenOPByAdr", kLieferant, "TfrmOPBst"},     {"OpenOPByAtrBst", kAuftrag, "TfrmOPAtr"},
        {"OpenOPByAtrBst", kBestellung, "TfrmOPBst"}, {"OpenOPAtr", kAuftrag, "TfrmOPAtr"},
        {"OpenOPBst", kBestellung, "TfrmOPBst"},      {"EditCont", kKontaktKunde, "TfrmKontakteEdit"},
    };
    for (const auto &befehl : oeffnen) {
        SCOPED_TRACE(befehl.Befehl);
        Senden(QStringLiteral("/%1=%2").arg(QLatin1String(befehl.Befehl)).arg(befehl.Nummer));
        EXPECT_EQ(OffeneFenster(), QStringList{QLatin1String(befehl.Fenster)});
        AlleSchliessen();
    }

    // A new document of every kind, for the address or for a contact's address.
    const struct {
        const char *Befehl;
        const char *Art;
        int Kind;
        qint64 Nummer;
        qint64 Adresse;
        bool Kontakt;
    } neu[] = {
        {"NewAtrAN", "A", 1, kKunde, kKunde, false},
        {"NewAtrAB", "A", 2, kKunde, kKunde, false},
        {"NewAtrLS", "A", 3, kKunde, kKunde, false},
        {"NewAtrRG", "A", 4, kKunde, kKunde, false},
        {"NewAtrRB", "A", 5, kKunde, kKunde, false},
        {"NewAtrGS", "A", 6, kKunde, kKunde, false},
        {"NewBstBA", "B", 1, kLieferant, kLieferant, false},
        {"NewBstBE", "B", 2, kLieferant, kLieferant, false},
        {"NewBstWE", "B", 3, kLieferant, kLieferant, false},
        {"NewBstST", "B", 4, kLieferant, kLieferant, false},
        {"NewBstSO", "B", 5, kLieferant, kLieferant, false},
        {"NewKonAtrAN", "A", 1, kKontaktKunde, kKunde, true},
        {"NewKonAtrAB", "A", 2, kKontaktKunde, kKunde, true},
        {"NewKonAtrLS", "A", 3, kKontaktKunde, kKunde, true},
        {"NewKonAtrRG", "A", 4, kKontaktKunde, kKunde, true},
        {"NewKonAtrRB", "A", 5, kKontaktKunde, kKunde, true},
        {"NewKonAtrGS", "A", 6, kKontaktKunde, kKunde, true},
        {"NewKonBstBA", "B", 1, kKontaktLieferant, kLieferant, true},
        {"NewKonBstBE", "B", 2, kKontaktLieferant, kLieferant, true},
        {"NewKonBstWE", "B", 3, kKontaktLieferant, kLieferant, true},
        {"NewKonBstST", "B", 4, kKontaktLieferant, kLieferant, true},
        {"NewKonBstSO", "B", 5, kKontaktLieferant, kLieferant, true},
    };
    for (const auto &befehl : neu) {
        SCOPED_TRACE(befehl.Befehl);
        const qint64 vorher = LetzterBeleg(befehl.Art);
        Senden(QStringLiteral("/%1=%2").arg(QLatin1String(befehl.Befehl)).arg(befehl.Nummer));
        const bool verkauf = QLatin1String(befehl.Art) == u"A";
        EXPECT_EQ(OffeneFenster(), QStringList{verkauf ? QStringLiteral("TfrmAuftrag") : QStringLiteral("TfrmBestellung")});
        const qint64 beleg = LetzterBeleg(befehl.Art);
        ASSERT_GT(beleg, vorher);
        EXPECT_EQ(Text(QStringLiteral("select AUFTRAGART || '/' || KUNDENLFDNR from AUFTRAG where LFDNR = %1").arg(beleg)),
                  QStringLiteral("%1/%2").arg(befehl.Kind).arg(befehl.Adresse));
        if (befehl.Kontakt) {
            EXPECT_EQ(Text(QStringLiteral("select AUFTRAGLFDNR from KONTAKTE where LFDNR = %1").arg(befehl.Nummer)),
                      QString::number(beleg));
        }
        // Closed with its address and nothing else, it stays when the user says so.
        User->Answers().Answer(mrYes, QStringLiteral("hat keine Positionen."));
        AlleSchliessen();
        EXPECT_EQ(User->Answers().Remaining(), 0);
    }

    // The stock repair asks first, then gives the booking its store.
    User->Answers().Answer(mrYes, QStringLiteral("Es existieren Buchungen ohne Lagerzuweisung."));
    Senden(QStringLiteral("/RepairLagerNULL"));
    EXPECT_EQ(Text(QStringLiteral("select count(*) from ARTBUCH where LAGERLFDNR is null")), QStringLiteral("0"));

    // A directory entry becomes a customer in the customer window.
    Senden(QStringLiteral("/NewCustByKlickTel=<KlickTel><E><Name>Schulz</Name><Vorname>Eva</Vorname></E></KlickTel>"));
    EXPECT_EQ(OffeneFenster(), QStringList{QStringLiteral("TfrmKunden")});
    EXPECT_EQ(Text(QStringLiteral("select count(*) from ADRESSEN where NAME = 'Schulz' and ART = 'K'")),
              QStringLiteral("1"));
    AlleSchliessen();
    EXPECT_EQ(User->Answers().Remaining(), 0);
}

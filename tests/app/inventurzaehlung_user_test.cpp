// A stock-taking on a company of the program's own first start, as a user
// takes it: the article's stock booked in the article window, the count
// list made by the wizard, the count typed into the list and "alle buchen".
// After booking the store holds what was counted, and the difference booked
// is the one the list showed, also when a receipt was entered after a
// later booking with an earlier date.

#include "usersupport/userdriver.h"

#include "articles/artinventuraddartikelfrm.h"
#include "articles/artinventurfrm.h"
#include "model/modelclock.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>
#include <optional>

namespace {

class InventurZaehlung : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(User.Started());
        User.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, STEUERSATZ, "
                                 "BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) values "
                                 "(9101, 'A1', 'A1', 'Kabel', ' 1', 'J', 'J', 0, 0, 0, 'N')"));
        User.SideBar(QStringLiteral("Artikel"));
        User.Tab(QStringLiteral("Liste"));
        User.TypeInto(QStringLiteral("Artikelnr."), QStringLiteral("A1"), Qt::Key_Return);
        User.DoubleClickCell(0, QStringLiteral("Artikelnr."));
    }

    // The program's clock stands on the day (10 o'clock).
    void Heute(const QDate &tag)
    {
        Uhr.reset();
        Uhr.emplace([tag] { return QDateTime(tag, QTime(10, 0)); });
    }

    // "Aktionen > Lagerbewegung anlegen" on the article: a receipt or issue
    // of the quantity typed, dated as typed.
    void Lagerbewegung(const QString &menge, const QString &datum)
    {
        User.Menu(QStringLiteral("Aktionen > Lagerbewegung anlegen"));
        User.TypeInto(QStringLiteral("+/- Änderung"), menge);
        User.TypeInto(QStringLiteral("Buchungsdatum"), datum, Qt::Key_unknown);
        User.Click(QStringLiteral("Ok"));
        User.Wait(100);
    }

    QString Wert(const QString &sql) const { return User.Value(sql).toString(); }

    TUserDriver User;
    std::optional<TModelClockScope> Uhr;
};

} // namespace

TEST_F(InventurZaehlung, AfterABackDatedReceiptTheStoreHoldsWhatWasCounted)
{
    // 20 received on 18.12.; on 19.12. a receipt of 5 is entered that came
    // on 15.12.: 25 in the store on the count day.
    Heute(QDate(2026, 12, 18));
    Lagerbewegung(QStringLiteral("20"), QStringLiteral("18.12.2026"));
    Heute(QDate(2026, 12, 19));
    Lagerbewegung(QStringLiteral("5"), QStringLiteral("15.12.2026"));
    ASSERT_EQ(Wert(QStringLiteral("select cast(BESTAND as integer) from ARTIKEL where LFDNR = 9101")), u"25");

    // Counted 22 on the reference day 31.12.: the list expects 25 and shows -3.
    Heute(QDate(2026, 12, 31));
    User.Answers().Answer(mrOk, QStringLiteral("Es wurden 1 Artikel übernommen."));
    // The empty count list starts the wizard.
    User.Menu(QStringLiteral("Extras > Inventur"));
    ASSERT_TRUE(User.Active<TfrmArtInventurAddArtikel>());
    User.TypeInto(QStringLiteral("Bitte das Zähldatum angeben:"), QStringLiteral("31.12.2026"));
    User.Click(QStringLiteral("Weiter"));
    User.Click(QStringLiteral("Ausführen"));
    User.Wait(100);
    ASSERT_TRUE(User.Active<TfrmArtInventur>());
    ASSERT_EQ(User.GridRows().size(), 1);
    EXPECT_EQ(User.Cell(0, QStringLiteral("Bestand (Soll)")).trimmed(), u"25,00");
    User.ClickCell(0, QStringLiteral("Bestand (Inventur)"));
    User.Type(QStringLiteral("22"));
    User.Key(Qt::Key_Return);
    EXPECT_EQ(User.Cell(0, QStringLiteral("Differenz")).trimmed(), u"-3,00");

    User.Answers().Answer(mrYes, QStringLiteral("Sollen jetzt alle aufgelisteten Inventurbuchungen verbucht werden?"));
    User.Answers().Answer(mrOk, QStringLiteral("Es wurden 1 Inventureinträge bearbeitet."));
    User.Click(QStringLiteral("alle buchen"));
    EXPECT_EQ(User.Answers().Remaining(), 0);

    // Worked by hand: expected 25, counted 22, difference -3 on 31.12.; the
    // store and the article hold 22.
    EXPECT_EQ(Wert(QStringLiteral("select cast(BESTANDSOLL as integer) || '/' || GEBUCHT from INVENTUR")), u"25/J");
    EXPECT_EQ(Wert(QStringLiteral("select list(cast(BUCHUNGSDATUM as date) || ' ' || cast(BEWEGUNG as integer) || ' ' "
                                  "|| cast(BESTANDLAGERNEU as integer) || ' ' || cast(BESTANDNEU as integer), ' | ') "
                                  "from (select * from ARTBUCH where BUCHUNGSART = 'Inv' order by LFDNR)")),
              u"2026-12-31 0 22 22 | 2026-12-31 -3 22 22");
    EXPECT_EQ(Wert(QStringLiteral("select cast(BESTAND as integer) from LAGERBESTAND where ARTIKELLFDNR = 9101")),
              u"22");
    EXPECT_EQ(Wert(QStringLiteral("select cast(BESTAND as integer) from ARTIKEL where LFDNR = 9101")), u"22");
}

// Stock keeping on the article card, the window's commands and its list
// grid, on a real company: inventory bookings and store stock read back by
// SQL and checked against the posting's invariants, the serial-number
// generator and the other windows' services as recording stand-ins, prints
// as the print window receives them, the web search as the desktop would be
// asked to open it.

#include "artikelfenstertest.h"

#include "articles/artikelgrid.h"
#include "articles/artikelwebsuche.h"
#include "base/zdshellapi.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "db/sqlgenerator.h"
#include "model/artikelobj.h"
#include "model/artnrgenerator.h"
#include "model/btobj.h"
#include "model/druckformularobj.h"
#include "posting/postingservices.h"
#include "printing/btdrucken.h"
#include "printwindows/druckenfrm.h"
#include "schema/btglobalsmod.h"
#include "schema/markobj.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QTabWidget>

namespace {

// Works the article window through its widgets and actions and checks the result in the tables.
// ArtikelBestand adds two stores and a recording serial-number hook to the ArtikelFenster company,
// for the tests where stock and bookings must agree; the remaining tests use ArtikelFenster
// directly. Tests insert their rows first, then open the window with Karte or Oeffne, queue the
// answers to the expected questions and trigger the command. Rights put into Refused are denied
// until the list is cleared. Hooks into global services capture test objects and have to be taken
// out again before these go.
class ArtikelBestand : public ArtikelFenster {
protected:
    // The base comes first, because the stores need its database. Hauptlager is created before
    // Lager B and is the one an article without a store receives in TypingAStockFigure.
    void SetUp() override
    {
        ArtikelFenster::SetUp();
        LagerA = Db.Lager(QStringLiteral("Hauptlager"));
        LagerB = Db.Lager(QStringLiteral("Lager B"));
        // The stores were just added to the table, so the shared store list has to read them again
        // before a window uses it.
        BTGLager().MustReload();
        // Records how many serial numbers each call asks for and reports success, so the booking
        // goes on without a dialog.
        PostingServices().Artsernrgen = [this](const TArtsernrgenAuftrag &auftrag, QStringList &) {
            Seriennummern << auftrag.Anzahl;
            return true;
        };
    }
    // The hook captures this fixture and would outlive it in the global services, so it is removed
    // before the base is torn down.
    void TearDown() override
    {
        PostingServices().Artsernrgen = nullptr;
        ArtikelFenster::TearDown();
    }
    // A booking with its running totals, and the store's stock that follows it.
    void Buchung(int artikel, int lager, const char *art, int bewegung, int gesamt, int imLager)
    {
        // Deleting first leaves one stock row per article and store, however often a test books
        // there. The article's own BESTAND is not touched; the test sets it when it creates the
        // article.
        Db.Exec(QStringLiteral("delete from LAGERBESTAND where ARTIKELLFDNR=%1 and LAGERLFDNR=%2; insert into "
                               "LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND, BESTANDMINDEST) values "
                               "(gen_id(GEN_LFDNR, 1), %1, %2, %3, 0)")
                    .arg(artikel)
                    .arg(lager)
                    .arg(imLager));
        // The figures are stored as given, without any calculation. The caller has to pass running
        // totals that fit: 6 in one store, then 4 in another, means totals of 6 and 10.
        Db.Exec(QStringLiteral("insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART, BUCHUNGSDATUM, "
                               "BEWEGUNG, BESTANDNEU, BESTANDLAGERNEU) values (%1, %2, %3, '%4', current_date, %5, "
                               "%6, %7)")
                    .arg(Db.NewLfdnr())
                    .arg(artikel)
                    .arg(lager)
                    .arg(QLatin1String(art))
                    .arg(bewegung)
                    .arg(gesamt)
                    .arg(imLager));
    }
    // Each booking of the article in order: kind, store, movement, total, in store.
    QStringList Buchungen(int artikel)
    {
        // Joining with || yields null as soon as one part is null, so a booking without a store
        // shows "-" instead of losing its whole line. The order by LFDNR gives the order in which
        // the bookings were made.
        return Db.Column(QStringLiteral("select trim(BUCHUNGSART) || ' ' || coalesce(L.LAGER, '-') || ' ' || "
                                        "cast(BEWEGUNG as integer) || ' ' || cast(BESTANDNEU as integer) || ' ' || "
                                        "cast(BESTANDLAGERNEU as integer) from ARTBUCH B left join LAGER L on "
                                        "L.LFDNR=B.LAGERLFDNR where ARTIKELLFDNR=%1 order by B.LFDNR")
                             .arg(artikel));
    }
    int LagerA = 0, LagerB = 0;
    // One entry for each call of the serial-number hook, holding the requested count.
    QList<int> Seriennummern;
};

} // namespace

// The "führen" box switched on: no question while the stock agrees with the
// bookings; else Yes books the stock as inventory, No takes the bookings'
// total, Cancel leaves stock keeping off.
TEST_F(ArtikelBestand, SwitchingStockKeepingOn)
{
    // None of these articles has bookings, so their bookings add up to 0. A stock of 0 agrees with
    // that; a stock of 7 does not. Yes books the 7 as a movement, No sets the stock to 0, and
    // Cancel keeps both the 7 and the "N".
    const struct {
        const char *Fall;
        int Bestand;
        int Antwort; // 0: no question
        QStringList Buchungen;
        const char *BestandDanach, *Fuehren;
    } faelle[] = {
        {"agrees", 0, 0, {}, "0", "J"},
        {"Yes", 7, mrYes, {"Inv Hauptlager 7 7 7"}, "7", "J"},
        {"No", 7, mrNo, {}, "0", "J"},
        {"Cancel", 7, mrCancel, {}, "7", "N"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Fall);
        const int a = Db.Artikel(QStringLiteral("S-%1").arg(QLatin1String(f.Fall)),
                                 QStringLiteral("BESTANDFUEHREN='N', BESTAND=%1, LAGERLFDNR=%2").arg(f.Bestand).arg(LagerA));
        TfrmArtikel *w = Karte(a);
        ASSERT_TRUE(w);
        w->pgcKartei->setCurrentWidget(w->tsBestand);
        // An answer is queued just for the cases that expect the question.
        if (f.Antwort)
            Answers.Answer(f.Antwort, QStringLiteral("Soll über diesen Bestand eine Inventurbuchung angelegt werden?"));
        w->cbxBestandFuehren->click();
        // Writes whatever the click left unsaved, so that the queries below see the final row.
        w->DoPost();
        EXPECT_EQ(Buchungen(a), f.Buchungen);
        EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("BESTAND")), Bcd(f.BestandDanach));
        EXPECT_EQ(Spalte(a, "BESTANDFUEHREN"), QLatin1String(f.Fuehren));
        w->close();
        // A closed window is deleted later by an event. Sending that event here removes the card
        // before the next case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Count returns the number the query selects, here the LFDNR of the article from the "Yes"
    // case and not a count of rows.
    EXPECT_EQ(Db.LagerBestand(Db.Count(QStringLiteral("select LFDNR from ARTIKEL where ARTIKELNR='S-Yes'")), LagerA),
              TBcd(7));
}

// Bookings of 6 in the article's store and 4 in another, stock 12: both
// stores emptied by inventory bookings, then 12 booked into the article's.
TEST_F(ArtikelBestand, StockInSeveralStoresIsBookedIntoTheArticlesStore)
{
    // The stock of 12 differs from the 6+4=10 of the bookings below, which is what raises the
    // question.
    const int a = Db.Artikel(QStringLiteral("M-1"), QStringLiteral("BESTANDFUEHREN='N', BESTAND=12, LAGERLFDNR=%1").arg(LagerA));
    Buchung(a, LagerA, "AZ", 6, 6, 6);
    Buchung(a, LagerB, "AZ", 4, 10, 4);
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    Answers.Answer(mrYes, QStringLiteral("Soll über diesen Bestand eine Inventurbuchung angelegt werden?"));
    w->cbxBestandFuehren->click();
    // Bookings and the article row are written together.
    EXPECT_EQ(w->Artikel()->State(), TDataSetState::dsBrowse);
    // The total runs from 10 over 10-6=4 to 4-4=0 while the stores are emptied, then the 12 goes
    // into the article's store. Booking just the difference of 2 would leave Lager B with its 4.
    EXPECT_EQ(Buchungen(a), (QStringList{"AZ Hauptlager 6 6 6", "AZ Lager B 4 10 4", "Inv Hauptlager -6 4 0",
                                         "Inv Lager B -4 0 0", "Inv Hauptlager 12 12 12"}));
    EXPECT_EQ(Db.LagerBestand(a, LagerA), TBcd(12));
    EXPECT_EQ(Db.LagerBestand(a, LagerB), TBcd());
    EXPECT_EQ(Spalte(a, "BESTANDFUEHREN"), u"J");
    // Invariants lists each broken rule, so an empty list means that bookings, store stock and
    // article agree.
    EXPECT_EQ(Db.Invariants(), QStringList());
}

// A stock figure typed over a lone inventory booking corrects that booking;
// over a receipt it sends the user to the booking dialog.
TEST_F(ArtikelBestand, TypingAStockFigure)
{
    // With serial numbers active, a higher stock also has to ask for numbers for the added pieces.
    const int a = Db.Artikel(QStringLiteral("T-1"), QStringLiteral("BESTAND=10, LAGERLFDNR=%1, SERIENNRAKTIV='J'").arg(LagerA));
    Buchung(a, LagerA, "Inv", 10, 10, 10);
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    w->pgcKartei->setCurrentWidget(w->tsBestand);
    Tippe(w->edtBestand, QStringLiteral("15"));
    // The inventory booking itself changes from 10 to 15; no second booking of 5 is added.
    EXPECT_EQ(Buchungen(a), QStringList{"Inv Hauptlager 15 15 15"});
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("BESTAND")), TBcd(15));
    EXPECT_EQ(Db.LagerBestand(a, LagerA), TBcd(15));
    // Numbers are requested for the difference alone: 15-10=5.
    EXPECT_EQ(Seriennummern, QList<int>{5});
    EXPECT_EQ(Db.Invariants(), QStringList());

    // A receipt as the latest booking: No changes nothing.
    const int b = Db.Artikel(QStringLiteral("T-2"), QStringLiteral("BESTAND=3, LAGERLFDNR=%1").arg(LagerA));
    Buchung(b, LagerA, "AZ", 3, 3, 3);
    // The same window moves on to the next article; the card is then brought to the front again
    // for typing.
    w->SearchArtikel(QStringLiteral("T-2"), QString());
    w->pgcMain->setCurrentWidget(w->tsKartei);
    Answers.Answer(mrNo, QStringLiteral("Inventurbuchungen sind nur über das Fenster \"Artikelbuchung erstellen\" möglich."));
    Tippe(w->edtBestand, QStringLiteral("9"));
    // Saving after the refusal shows that the typed 9 does not slip into the article row with the
    // rest of the card.
    w->DoPost();
    EXPECT_EQ(Buchungen(b), QStringList{"AZ Hauptlager 3 3 3"});
    EXPECT_EQ(Db.ArtikelDecimal(b, QStringLiteral("BESTAND")), TBcd(3));

    // Without store and bookings: the main store first, then a new inventory booking; no number keeps the stock.
    const int c = Db.Artikel(QStringLiteral("T-3"), QStringLiteral("BESTAND=0, LAGERLFDNR=NULL"));
    w->SearchArtikel(QStringLiteral("T-3"), QString());
    w->pgcMain->setCurrentWidget(w->tsKartei);
    // Text that is no number brings a message and puts the old stock back into the field, which is
    // why 0,00 is expected afterwards.
    Answers.Answer(mrOk, QStringLiteral("ist keine gültige Zahl"));
    Tippe(w->edtBestand, QStringLiteral("viele"));
    EXPECT_EQ(w->edtBestand->text(), u"0,00");
    Tippe(w->edtBestand, QStringLiteral("4"));
    // The booking needs a store, so the article is given one before the 4 is booked.
    EXPECT_EQ(Spalte(c, "LAGERLFDNR").toInt(), LagerA);
    EXPECT_EQ(Buchungen(c), QStringList{"Inv Hauptlager 4 4 4"});
    EXPECT_EQ(Db.Invariants(), QStringList());
}

TEST_F(ArtikelFenster, NewNeedsBothRightsAndTakesTheNextNumber)
{
    // The article with the number 0 serves as the template: the new article below takes over its
    // description.
    Db.Artikel(QStringLiteral("0"), QStringLiteral("BEZEICHNUNG='Vorlage'"));
    // The generator has to be prepared before its value can be set.
    ArtnrGenerator()->PrepareGenerator();
    // The generator holds the last number handed out, so 4710 makes the next article 4711.
    Db.Exec(QStringLiteral("set generator GEN_ARTNR to 4710"));
    TfrmArtikel *w = Oeffne();
    ASSERT_TRUE(w);
    const int vorher = Db.Count(QStringLiteral("select count(*) from ARTIKEL"));
    // With this right refused, New must not add a row; the count taken before is the yardstick.
    Refused << 20481;
    w->actTBNew->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKEL")), vorher);
    Refused.clear();
    w->actTBNew->trigger();
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsKartei);
    EXPECT_EQ(w->Artikel()->Get_ARTIKELNR().trimmed(), u"4711");
    // The count by SQL needs the saved row, so the new article is posted first.
    w->DoPost();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKEL where trim(ARTIKELNR)='4711' and "
                                      "BEZEICHNUNG='Vorlage'")),
              1);
}

// "Änd&ern" from the list shows the card in edit state with the description focused; again, it saves.
TEST_F(ArtikelFenster, ChangeShowsTheCardEditsAndSaves)
{
    const int a = Db.Artikel(QStringLiteral("A-1"));
    TfrmArtikel *w = Oeffne();
    ASSERT_TRUE(w);
    w->show();
    // QApplication::focusWidget() is null while no window is active, so the focus check below
    // depends on this line.
    QApplication::setActiveWindow(w);
    w->SearchArtikel(QStringLiteral("A-1"), QString());
    ASSERT_EQ(w->GetArtikelLfdnr(), a);
    // Without the right, Change leaves the article in browse state.
    Refused << 20481;
    w->actTBChange->trigger();
    EXPECT_EQ(w->Artikel()->State(), TDataSetState::dsBrowse);
    Refused.clear();
    // Starting from the list proves that Change itself turns to the card.
    w->pgcMain->setCurrentWidget(w->tsListe);
    w->actTBChange->trigger();
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsKartei);
    EXPECT_EQ(w->Artikel()->State(), TDataSetState::dsEdit);
    EXPECT_EQ(QApplication::focusWidget(), w->dbedtBezeichnung);
    // Gives the second Change something to save; the query at the end reads it from the table.
    w->Artikel()->Set_BEZEICHNUNG(QStringLiteral("Muffe"));
    w->actTBChange->trigger();
    EXPECT_EQ(w->Artikel()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Spalte(a, "BEZEICHNUNG"), u"Muffe");
}

TEST_F(ArtikelFenster, DeletingTheMarkedArticles)
{
    QList<int> artikel;
    for (int i = 1; i <= 5; ++i)
        artikel << Db.Artikel(QStringLiteral("D-%1").arg(i));
    TfrmArtikel *w = Oeffne();
    ASSERT_TRUE(w);
    w->SearchArtikel(QStringLiteral("D-"), QString());
    // The list counts from 0, so entries 1 and 3 are D-2 and D-4.
    w->Mark()->ToggleMark(artikel[1]);
    w->Mark()->ToggleMark(artikel[3]);
    // Two confirmations come before the deletion and a message with the count after it; the queue
    // has to hold them in this order.
    Answers.Answer(mrYes, QStringLiteral("alle Artikel gelöscht werden, die markiert sind?"))
        .Answer(mrYes, QStringLiteral("ALLE markierten Artikel"))
        .Answer(mrOk, QStringLiteral("Es wurden 2 Artikel gelöscht."));
    w->actMarkierteLoeschen->trigger();
    EXPECT_EQ(Nummern(*w), (QStringList{"D-1", "D-3", "D-5"}));

    // Another user holds the second marked one: No stops, the third stays.
    w->Mark()->ToggleMark(artikel[0]);
    // Together with the mark above, D-1, D-3 and D-5 are now marked.
    w->Mark()->ToggleMark(artikel[2]);
    w->Mark()->ToggleMark(artikel[4]);
    {
        // The uncommitted change locks D-3 for as long as this object lives, so the deletion has
        // to run inside the block.
        TAndererBenutzer anderer(Db, QStringLiteral("update ARTIKEL set BEZEICHNUNG='gesperrt' where LFDNR=%1").arg(artikel[2]));
        // D-1 is deleted, D-3 fails on the lock, and No ends the run before D-5. The message
        // therefore counts 1, and D-1 stays deleted despite the error.
        Answers.Answer(mrYes, QStringLiteral("alle Artikel gelöscht werden, die markiert sind?"))
            .Answer(mrYes, QStringLiteral("ALLE markierten Artikel"))
            .Answer(mrNo, QStringLiteral("Beim Löschen ist ein Fehler aufgetreten:"))
            .Answer(mrOk, QStringLiteral("Es wurden 1 Artikel gelöscht."));
        w->actMarkierteLoeschen->trigger();
    }
    // Read from the table and not from the window's list, so the result does not depend on a
    // refresh.
    EXPECT_EQ(Db.Column(QStringLiteral("select trim(ARTIKELNR) from ARTIKEL where ARTIKELNR like 'D-%' order by 1")),
              (QStringList{"D-3", "D-5"}));
}

TEST_F(ArtikelFenster, OrderAtTheSupplier)
{
    const int lieferant = Db.Adresse(QStringLiteral("70001"), QStringLiteral("L"));
    const int ohne = Db.Artikel(QStringLiteral("O-1"));
    const int mit = Db.Artikel(QStringLiteral("O-2"), QStringLiteral("LIEFERANTLFDNR=%1").arg(lieferant));
    // Both services write into one list, so it also shows the order of the calls.
    QStringList aufrufe;
    ModuleRegistry().RegisterService(ServiceNeuerBeleg, [&](const QVariantMap &arguments) -> QVariant {
        // The last part is a comparison, so 1 in the text means that the expected supplier was
        // passed.
        aufrufe << QStringLiteral("NeuerBeleg %1 %2 %3")
                       .arg(arguments.value(ArgArt).toString())
                       .arg(arguments.value(ArgKind).toInt())
                       .arg(arguments.value(ArgAdressenLfdnr).toLongLong() == lieferant);
        return 77;
    });
    ModuleRegistry().RegisterService(ServiceAddArtikel, [&](const QVariantMap &arguments) -> QVariant {
        aufrufe << QStringLiteral("AddArtikel %1 %2")
                       .arg(arguments.value(ArgArt).toString())
                       .arg(arguments.value(ArgArtikel).toLongLong() == mit);
        return true;
    });
    TfrmArtikel *w = Karte(ohne);
    ASSERT_TRUE(w);
    // Without a supplier there is a message and no service is called.
    Answers.Answer(mrOk, QStringLiteral("Sie haben bei diesem Artikel keinen Lieferanten zugeordnet."));
    w->actBestellen->trigger();
    EXPECT_TRUE(aufrufe.isEmpty());
    w->close();
    w = Karte(mit);
    ASSERT_TRUE(w);
    w->actBestellen->trigger();
    // The document of kind 2 for the supplier comes first, then the article is added to it.
    EXPECT_EQ(aufrufe, (QStringList{"NeuerBeleg B 2 1", "AddArtikel B 1"}));
}

TEST_F(ArtikelFenster, ListWideUpdatesOfPricesAndTurnover)
{
    // E-1 lacks the average price, E-2 has one of its own, and X-1 lacks it but falls outside the
    // search below.
    const int leer = Db.Artikel(QStringLiteral("E-1"), QStringLiteral("EKPREIS=4, EKMITTEL=NULL, UMSATZ=10, UMSATZMENGE=2"));
    const int gesetzt = Db.Artikel(QStringLiteral("E-2"), QStringLiteral("EKPREIS=4, EKMITTEL=3, UMSATZ=10"));
    const int draussen = Db.Artikel(QStringLiteral("X-1"), QStringLiteral("EKPREIS=6, EKMITTEL=NULL, UMSATZ=10"));
    TfrmArtikel *w = Oeffne();
    ASSERT_TRUE(w);
    w->SearchArtikel(QStringLiteral("E-"), QString());
    Answers.Answer(mrYes, QStringLiteral("Es wird nun für alle Artikel mit leerem EK-Ø der EK-Preis eingetragen."))
        .Answer(mrOk, QStringLiteral("Das Eintragen der EK-Preise wurde erfolgreich abgeschlossen."));
    // The empty averages take over the purchase price: 4 for E-1 and also 6 for X-1, which the
    // list does not show. E-2 keeps its 3.
    w->actEKMittel->trigger();
    EXPECT_EQ(Db.ArtikelDecimal(leer, QStringLiteral("EKMITTEL")), TBcd(4));
    EXPECT_EQ(Db.ArtikelDecimal(gesetzt, QStringLiteral("EKMITTEL")), TBcd(3));
    EXPECT_EQ(Db.ArtikelDecimal(draussen, QStringLiteral("EKMITTEL")), TBcd(6));

    // Turnover only of the listed articles, after two questions; No to the second keeps it.
    Answers.Answer(mrYes, QStringLiteral("das Umsatzfeld geleert werden")).Answer(mrNo, QStringLiteral("unwiderruflich"));
    // The second question is the last chance to stop; No leaves the turnover of 10 in place.
    w->actUmsatzLeeren->trigger();
    EXPECT_EQ(Db.ArtikelDecimal(leer, QStringLiteral("UMSATZ")), TBcd(10));
    Answers.Answer(mrYes, QStringLiteral("das Umsatzfeld geleert werden")).Answer(mrYes, QStringLiteral("unwiderruflich"));
    w->actUmsatzLeeren->trigger();
    // Clearing follows the list, unlike the price update, so X-1 keeps its 10. The quantity may be
    // null and is read as 0, since null would blank the whole line; the turnover has to be a real
    // 0. The template article 0 is left out.
    EXPECT_EQ(Db.Column(QStringLiteral("select trim(ARTIKELNR) || ' ' || cast(UMSATZ as integer) || ' ' || "
                                       "cast(coalesce(UMSATZMENGE, 0) as integer) from ARTIKEL where ARTIKELNR<>'0' "
                                       "order by ARTIKELNR")),
              (QStringList{"E-1 0 0", "E-2 0 0", "X-1 10 0"}));
}

TEST_F(ArtikelFenster, LabelsAndListReachThePrintWindow)
{
    const int a = Db.Artikel(QStringLiteral("L-1"));
    Db.Artikel(QStringLiteral("L-2"));
    // One label form and one list form for the articles, so each print command has a form to use.
    Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (990, 'Art', 'E', "
                           "'Etikett'); insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (991, 'Art', "
                           "'L', 'Liste')"));
    TfrmArtikel *w = Oeffne();
    ASSERT_TRUE(w);
    w->SearchArtikel(QStringLiteral("L-"), QString());
    w->Artikel()->FindLfdnr(a);
    // Gives the form that was used and the article numbers that were sent to it.
    const auto gedruckt = [] { return Gedruckt(QStringLiteral("ARTIKELNR")); };
    // The label command takes the current article alone, while the list command below takes both
    // found ones.
    w->actPrtEtikett->trigger();
    EXPECT_EQ(gedruckt(), std::pair(QStringLiteral("Art/E"), QStringList{"L-1"}));
    w->actPrtListe->trigger();
    EXPECT_EQ(gedruckt(), std::pair(QStringLiteral("Art/L"), (QStringList{"L-1", "L-2"})));
    // With this right refused the command prints nothing; the empty pair also shows that the
    // earlier list print is not reported again.
    Refused << 20487;
    w->actPrtEtiketten->trigger();
    EXPECT_EQ(gedruckt(), (std::pair<QString, QStringList>()));
    EXPECT_TRUE(Rights.contains(20488));
}

// The search words never leave their place in the address.
TEST_F(ArtikelFenster, WebSearchAddresses)
{
    // Each text holds characters with a meaning in an address. Left as it is, "a&b=c" would start
    // a second parameter, "#" would cut off the rest as a fragment, and "/../" would change the
    // path. The Ä becomes its two UTF-8 bytes, %C3%84.
    const struct {
        int Nummer;
        const char *Woerter;
        const char *Url;
    } faelle[] = {
        {2, "Schraube Ä 4", "https://www.google.de/search?hl=de&q=Schraube%20%C3%84%204"},
        {3, "a&b=c", "https://www.google.de/froogle?q=a%26b%3Dc"},
        {8, "x/y#z", "https://www.billiger.de/xFS?FD=0&KW=x%2Fy%23z"},
        {1, "Mutter ü/../etc", "https://search.ebay.de/Mutter%20%C3%BC%2F..%2Fetc"},
        {0, "M6", "https://www.amazon.de/exec/obidos/external-search/?index=Blended&tag=&keyword=M6"},
    };
    // FullyEncoded keeps the percent signs in the text; the default form of toString would decode
    // some of them and hide a difference.
    for (const auto &f : faelle)
        EXPECT_EQ(ArtikelWebsucheUrl(f.Nummer, QString::fromUtf8(f.Woerter)).toString(QUrl::FullyEncoded),
                  QLatin1String(f.Url))
            << f.Woerter;
    // A number without a search page gives an invalid address instead of some default page.
    EXPECT_FALSE(ArtikelWebsucheUrl(9, QStringLiteral("x")).isValid());
    // The partner number fills the tag parameter, which is empty in the table above, and is
    // encoded like the search words.
    Setting(QStringLiteral("ArtWebsuchePartnerID"), QStringLiteral("p&1"));
    EXPECT_EQ(ArtikelWebsucheUrl(0, QStringLiteral("M6")).toString(QUrl::FullyEncoded),
              u"https://www.amazon.de/exec/obidos/external-search/?index=Blended&tag=p%261&keyword=M6");

    // Through the window: the desktop is asked for that address.
    const int a = Db.Artikel(QStringLiteral("W-1"), QStringLiteral("BEZEICHNUNG='Schraube Ä 4'"));
    QList<QUrl> geoeffnet;
    // The first function receives the addresses to open and records them; the second one refuses
    // by returning false.
    SetShellLauncher({[&geoeffnet](const QUrl &url) {
                          geoeffnet << url;
                          return true;
                      },
                      [](const QString &, const QStringList &, const QString &) { return false; }});
    // The launcher is global and refers to the local list, so it has to be reset even when an
    // ASSERT leaves the test early.
    const auto zurueck = qScopeGuard([] { SetShellLauncher({}); });
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    // The position in the menu equals the number of the search page: entry 2 gives the address of
    // case 2 above, with the article's description as the words.
    w->mnuWebsuche->actions().at(2)->trigger();
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0].toString(QUrl::FullyEncoded), u"https://www.google.de/search?hl=de&q=Schraube%20%C3%84%204");
}

TEST_F(ArtikelFenster, GridColumnsAndTextCaptions)
{
    TfrmArtikel *w = Oeffne();
    ASSERT_TRUE(w);
    TfraGridQG5Artikel *grid = w->Grid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->ExportRightIdent, 20498);
    QStringList captions;
    for (const TGridColumn &column : grid->View()->Columns)
        captions << column.Caption;
    EXPECT_EQ(captions.mid(0, 5), (QStringList{"m", "Artikelnr.", "Bezeichnung", "Gruppe", "Netto-VK"}));
    EXPECT_EQ(captions.at(14), u"Größe");
    // Reads the columns anew on each call, so it shows the state after the latest message.
    const auto sichtbar = [&] {
        QStringList texte;
        for (const TGridColumn &column : grid->View()->Columns)
            if (column.FieldName.startsWith(QStringLiteral("TEXT")) && column.Visible)
                texte << column.FieldName + u'=' + column.Caption;
        return texte;
    };
    EXPECT_EQ(sichtbar(), (QStringList{"TEXT=Text 1", "TEXT2=Text 2", "TEXT3=Text 3", "TEXT4=Text 4"}));
    // A text column shows only if it has a caption. With all four empty, the first stays visible
    // without a caption, so the grid is never left without a text column.
    const struct {
        const char *Texte[4];
        QStringList Sichtbar;
    } faelle[] = {
        {{"", "", "", ""}, {"TEXT="}},
        {{"", "", "Maße", ""}, {"TEXT3=Maße"}},
        {{"Lang", "", "", "Kurz"}, {"TEXT=Lang", "TEXT4=Kurz"}},
    };
    for (const auto &f : faelle) {
        // The settings count from 1 while the first field has no number: ArtText1 belongs to TEXT,
        // ArtText2 to TEXT2.
        for (int n = 0; n < 4; ++n)
            Setting(QStringLiteral("ArtText%1").arg(n + 1), QString::fromUtf8(f.Texte[n]));
        // The open window takes over changed captions when it receives this message, without being
        // opened again.
        w->RcvFormMessage(nullptr, 1, 0, QString());
        EXPECT_EQ(sichtbar(), f.Sichtbar);
    }
}

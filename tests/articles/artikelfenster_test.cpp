// The article window's list and card on a real company: pages and the
// parked list state, the search panel and letter tabs, the fixed saved
// filters run on the database, new articles, the selections it receives
// (supplier prices, groups, articles), the price model typed into the card
// and the card's field rules.

#include "artikelfenstertest.h"

#include "articles/artikelfilter.h"
#include "base/zdmsgbox.h"
#include "forms/btpoolmod.h"
#include "forms/zndbedits.h"
#include "forms/znfiltertree.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "model/artikelobj.h"
#include "model/btobj.h"
#include "schema/btglobalsmod.h"
#include "schema/markobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// A window that asks for an article and keeps what it was handed.
class TfrmArtikelWahl : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    // Stays 0 until an article arrives, so a test comparing it with a real LFDNR fails when
    // nothing was handed over.
    qint64 Gewaehlt = 0;
    // The base class runs first, so the normal end of a selection still takes place. A null
    // pointer or an object that is no article makes the cast yield null and leaves Gewaehlt as it
    // was.
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override
    {
        TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
        if (auto *artikel = dynamic_cast<TCustomArtikel *>(chosen))
            Gewaehlt = artikel->Get_LFDNR();
    }
};

// A document editor as the article window meets it: it counts the settings reloads.
class TfrmEditorStandin : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    // Static, because the window is created through its form class and the test keeps no pointer
    // to it. The count therefore outlives a window and has to be set to 0 before it is measured.
    static inline int Neuladen = 0;
    // Code 1 is the message the tests below also send to the article window after changing
    // settings. It is counted and then passed on, so the base class still handles each message.
    void RcvFormMessage(TfrmZNBase *sender, int code, qint64 wert, const QString &text) override
    {
        if (code == 1)
            ++Neuladen;
        TfrmZNBaseMDI::RcvFormMessage(sender, code, wert, text);
    }
};

namespace {

// Compares the whole tab text with case, so "m" (marked articles) and "M" (the letter) are
// different tabs. Returns -1 when there is no such tab.
int Tab(const TfrmArtikel &w, const QString &text)
{
    for (int i = 0; i < w.tcFlt->count(); ++i)
        if (w.tcFlt->tabText(i) == text)
            return i;
    return -1;
}

} // namespace

// Opens the window three times in a row: on one record, on the full list, and again after closing
// that list. The order matters, because the third opening is only meaningful with the list the
// second one left behind.
TEST_F(ArtikelFenster, PagesSingleRecordAndTheParkedList)
{
    const int a = Db.Artikel(QStringLiteral("A-1"));
    Db.Artikel(QStringLiteral("A-2"));
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel"));
    ASSERT_TRUE(cls);
    EXPECT_EQ(cls->GetRightIdent(), 20);

    TfrmArtikel *w = Oeffne(a);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"Artikelverwaltung");
    EXPECT_EQ(w->lblRecordCount->text(), u"Einzeldatensatz");
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsKartei);
    EXPECT_EQ(w->dbedtArtikelnr->text(), u"A-1");
    EXPECT_EQ(w->ncftMain->FilterID, 1);
    // The three rights equal 20 * 1024 plus 0, 1 and 2, with 20 being the class's right number
    // checked above.
    EXPECT_EQ(std::tuple(w->NewRightIdent, w->ChangeRightIdent, w->DeleteRightIdent), std::tuple(20480, 20481, 20482));
    // The windows of groups, part lists, prices and bookings are part of the program.
    for (QAction *action : {w->actTBGruppen, w->actTBStueckliste, w->actTBPreise, w->actTBBuchungen,
                            w->actLagerbewegung})
        EXPECT_TRUE(action->isVisible()) << action->objectName().toStdString();
    EXPECT_TRUE(w->actTBDokumente->isVisible());
    w->close();
    // No event loop runs between the steps of a test, so deletions requested with deleteLater
    // would stay pending. Sending them here removes the closed window before the next one opens; w
    // must not be used again until it is reassigned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Called after the single-record window but deliberately not after the next close: the third
    // opening expects to find the list that was parked there.
    FreeBTPool();

    // Stored pages taken modulo: 3 the list, 5 the card's "Bestand".
    UserSetting(QStringLiteral("ArtKartei"), QStringLiteral("3"));
    UserSetting(QStringLiteral("ArtUKartei"), QStringLiteral("5"));
    w = Oeffne();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsListe);
    EXPECT_EQ(w->pgcKartei->currentWidget(), w->tsBestand);
    EXPECT_EQ(Nummern(*w), (QStringList{"A-1", "A-2"}));
    // Moves to A-2, a row other than the first, so the reopened window can show that it kept its
    // place.
    w->Artikel()->Last();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Reopened: the parked article list, not read again (a change meanwhile
    // is not seen), on the row it stood.
    Db.Exec(QStringLiteral("update ARTIKEL set BEZEICHNUNG='geändert' where ARTIKELNR='A-2'"));
    w = Oeffne();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Artikel()->Get_ARTIKELNR(), u"A-2");
    // The update above went straight to the database, past the window's object. The old text
    // proves the list was taken over unread; after the refresh action the new text must appear.
    EXPECT_EQ(w->Artikel()->Get_BEZEICHNUNG(), u"Artikel A-2");
    w->actTBRefresh->trigger();
    EXPECT_EQ(w->Artikel()->Get_BEZEICHNUNG(), u"geändert");
}

TEST_F(ArtikelFenster, SearchPanelLetterTabsAndKeys)
{
    Db.Artikel(QStringLiteral("AB12"), QStringLiteral("BEZEICHNUNG='Kabel'"));
    const int b = Db.Artikel(QStringLiteral("AB13"), QStringLiteral("BEZEICHNUNG='Muffe', FREIFELD1='rot'"));
    Db.Artikel(QStringLiteral("X-1"), QStringLiteral("BEZEICHNUNG='Klemme'"));
    // Run after the last insert so that all three rows carry their number in capitals in
    // SUCHARTIKELNR before the window opens.
    Db.Exec(QStringLiteral("update ARTIKEL set SUCHARTIKELNR=upper(ARTIKELNR)"));
    Setting(QStringLiteral("ArtNrGross"), QStringLiteral("J"));
    TfrmArtikel *w = Oeffne();
    ASSERT_TRUE(w);

    // With ArtNrGross the typed number is searched and shown in capitals.
    w->comFltArt->setCurrentIndex(0);
    w->edtFltArtikelnr->setText(QStringLiteral("ab12"));
    w->SucheBeginnen();
    EXPECT_EQ(w->edtFltArtikelnr->text(), u"AB12");
    EXPECT_EQ(Nummern(*w), QStringList{"AB12"});

    // The entry point of the editors: begins-with on number and description.
    w->SearchArtikel(QStringLiteral("AB"), QString());
    EXPECT_EQ(w->comFltArt->currentIndex(), 1);
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsListe);
    EXPECT_EQ(Nummern(*w), (QStringList{"AB12", "AB13"}));

    // Quotes and wildcards are data: nothing is found, so "Exakt" asks to widen.
    w->ClearFilter();
    w->comFltArt->setCurrentIndex(0);
    // Pasted raw between quotes, this text would close the literal and continue with or ''='',
    // which is true for each row, so the whole list would come back. A bare K% would still find
    // Kabel and Klemme. An empty list shows that neither happened.
    w->edtFltBezeichnung->setText(QStringLiteral("K%' or ''='"));
    // The question comes up inside SucheBeginnen, so its answer has to be queued beforehand. No
    // leaves the search exact, and the list stays empty.
    Answers.Answer(mrNo, QStringLiteral("Sie haben als Suchart \"Exakt\" eingestellt."));
    w->SucheBeginnen();
    EXPECT_TRUE(Nummern(*w).isEmpty());

    // Ctrl+Shift+K: the letter tab "K", "Exakt" becomes "Teilweise am Anfang".
    w->comFltArt->setCurrentIndex(0);
    w->pgcMain->setCurrentWidget(w->tsListe);
    // The letter applies to the description: Kabel (AB12) and Klemme (X-1) are found though
    // neither number begins with K. The key goes to an edit field, so the shortcut must also work
    // while the focus is in the search panel.
    QTest::keyClick(w->edtFltFreifeld1, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->tcFlt->tabText(w->tcFlt->currentIndex()), u"K");
    EXPECT_EQ(w->comFltArt->currentIndex(), 1);
    EXPECT_EQ(Nummern(*w), (QStringList{"AB12", "X-1"}));
    // Ctrl+Shift+M: "m" stands before "M", so the user's marked articles.
    w->Mark()->ToggleMark(b);
    QTest::keyClick(w->edtFltFreifeld1, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->tcFlt->tabText(w->tcFlt->currentIndex()), u"m");
    EXPECT_EQ(Nummern(*w), QStringList{"AB13"});
    w->LetterTab(Tab(*w, QStringLiteral("*")));
    EXPECT_EQ(Nummern(*w).size(), 3);
}

// Each fixed entry of the tree, its condition run on the articles.
TEST_F(ArtikelFenster, TheFixedSavedFiltersRunOnTheDatabase)
{
    // The dates are relative to current_date, so the expected lists do not depend on the day of
    // the run. Article 1 was changed today, is one day overdue and has 1 in stock against a
    // minimum of 3; article 2 lies 5 days back and is due tomorrow; article 3 lies 20 days back
    // and is due in 20 days.
    Db.Artikel(QStringLiteral("1"), QStringLiteral("GEAENDERTAM=current_date, VORLAGEAM=current_date-1, UMSATZ=5, "
                                                   "LETZTERVERKAUF=current_date, BESTAND=1, BESTANDMINDEST=3"));
    Db.Artikel(QStringLiteral("2"), QStringLiteral("GEAENDERTAM=current_date-5, ANGELEGTAM=current_date-5, "
                                                   "VORLAGEAM=current_date+1, BESTELLT=2, SERIENNRAKTIV='J'"));
    Db.Artikel(QStringLiteral("3"), QStringLiteral("GEAENDERTAM=current_date-20, ANGELEGTAM=current_date-20, "
                                                   "VORLAGEAM=current_date+20, SHOPARTIKEL='J', UMSATZ=0"));
    const std::vector<TFilterTreeVorgabe> vorgaben = ArtikelFilterVorgaben();
    // Takes what follows the first "SQLText0=" and strips one pair of enclosing quotes: "UMSATZ>0"
    // with quotes has 10 characters, mid(1, 8) leaves the 8 inside. The brackets around %1 keep an
    // "or" in the condition from letting article 0 back in, which serves as the template for new
    // articles.
    const auto gefiltert = [&](const QString &bedingungen) {
        QString sql = bedingungen.section(QStringLiteral("SQLText0="), 1);
        if (sql.startsWith(u'"'))
            sql = sql.mid(1, sql.size() - 2);
        return Db.Column(QStringLiteral("select trim(ART.ARTIKELNR) from ARTIKEL ART where ART.ARTIKELNR<>'0' and (%1) "
                                        "order by ART.ARTIKELNR")
                             .arg(sql));
    };
    // The periods are open towards today: "gestern" finds article 1, changed today, because it
    // means since yesterday. The "nächste" periods leave out what is already overdue, so article 1
    // is missing there. "ohne Umsatz" must find article 3 with turnover 0 as well as article 2,
    // for which none was given.
    const QList<std::tuple<const char *, const char *, QStringList>> faelle{
        {"neue/geänderte", "heute", {"1"}},
        {"neue/geänderte", "gestern", {"1"}},
        {"neue/geänderte", "letzte 7 Tage", {"1", "2"}},
        {"neue/geänderte", "letzte 30 Tage", {"1", "2", "3"}},
        {"Fällige Vorlagen", "überfällige", {"1"}},
        {"Fällige Vorlagen", "heute", {}},
        {"Fällige Vorlagen", "morgen", {"2"}},
        {"Fällige Vorlagen", "nächste 7 Tage", {"2"}},
        {"Fällige Vorlagen", "nächste 30 Tage", {"2", "3"}},
        {"Sonstige", "Bestellvorschläge", {"1"}},
        {"Sonstige", "ohne Umsatz", {"2", "3"}},
        {"Sonstige", "mit Umsatz", {"1"}},
        {"Sonstige", "bestellt", {"2"}},
        {"Sonstige", "mit Seriennr.", {"2"}},
        {"Sonstige", "Shopartikel", {"3"}},
    };
    // The 15 cases plus the two entries checked at the end, "alle" and the one on MARK. A new
    // fixed filter makes this fail until it gets its own row above.
    ASSERT_EQ(vorgaben.size(), size_t(faelle.size() + 2));
    for (const auto &[ordner, name, erwartet] : faelle) {
        // Folder and name are compared together, since "heute" stands both under "neue/geänderte"
        // and under "Fällige Vorlagen".
        const auto it = std::find_if(vorgaben.begin(), vorgaben.end(), [&](const TFilterTreeVorgabe &v) {
            return v.Ordner == QString::fromUtf8(ordner) && v.Name == QString::fromUtf8(name);
        });
        ASSERT_NE(it, vorgaben.end()) << name;
        EXPECT_EQ(gefiltert(it->Bedingungen), erwartet) << ordner << "/" << name;
    }
    EXPECT_EQ(vorgaben[0].Name, u"alle");
    EXPECT_TRUE(vorgaben[0].Bedingungen.isEmpty());
    EXPECT_TRUE(vorgaben[1].Bedingungen.contains(QStringLiteral("Fieldname0=MARK")));
}

TEST_F(ArtikelFenster, NewArticleAndSelectionMode)
{
    const int lager = Db.Lager(QStringLiteral("Hauptlager"));
    Db.Lager(QStringLiteral("Zweitlager"));
    // The warehouses were inserted directly into the database, so the shared warehouse list is
    // told to read again before the window uses it.
    BTGLager().MustReload();
    // Article 0 supplies the defaults of a new article. Its warehouse is NULL on purpose: the new
    // article must then get the first one, Hauptlager, and not stay without.
    Db.Artikel(QStringLiteral("0"), QStringLiteral("BEZEICHNUNG='Vorlage', MENGENEINHEIT='Stk', LAGERLFDNR=NULL"));
    const int a = Db.Artikel(QStringLiteral("A-1"));
    TfrmArtikel *w = Oeffne();
    ASSERT_TRUE(w);
    const int vorher = Db.Count(QStringLiteral("select count(*) from ARTIKEL"));
    w->NewArtikel(QStringLiteral("4711"));
    EXPECT_EQ(w->Artikel()->State(), TDataSetState::dsInsert);
    EXPECT_EQ(w->Artikel()->Get_ARTIKELNR(), u"4711");
    EXPECT_EQ(w->Artikel()->Get_BEZEICHNUNG(), u"Vorlage");
    EXPECT_EQ(w->Artikel()->Get_LAGERLFDNR(), lager);
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsKartei);
    // NewArtikel only fills a record in insert state; nothing is in the table before it is posted.
    // The Cancel below drops it, so the selection mode starts from a window without an open entry.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKEL")), vorher);
    w->Artikel()->Cancel();

    // Chosen in selection mode: the asking window gets the article, the list closes.
    auto *wahl = GetMDIForm<TfrmArtikelWahl>(nullptr);
    ASSERT_TRUE(wahl);
    // Auswahl names the receiver first; the search then puts the list on A-1, and ChooseSelection
    // hands over the current row.
    w->Auswahl(wahl);
    w->SearchArtikel(QStringLiteral("A-1"), QString());
    w->ChooseSelection();
    EXPECT_EQ(wahl->Gewaehlt, a);
}

TEST_F(ArtikelFenster, SupplierPriceRowsGroupsAndArticlesChosenForTheCard)
{
    const int lieferant = Db.Adresse(QStringLiteral("70001"), QStringLiteral("L"));
    const int a = Db.Artikel(QStringLiteral("A-1"), QStringLiteral("EKPREIS=5, VK1=NULL, KTOVERWENDEN='A'"));
    const int b = Db.Artikel(QStringLiteral("B-1"));
    // Inserts a price row of the supplier for the given article and returns it opened. The string
    // fills price, discount, recommended price and supplier number in that order. The caller holds
    // the handle while the window works with the bare pointer.
    const auto preiszeile = [&](int artikel, const char *werte) {
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, ARTIKELLFDNR, KUNLFRLFDNR, ABMEN, PREIS, RABATT, "
                               "VKEMPFOHLEN, LIEFERANTARTIKELNR) values (%1, %2, %3, 0, %4)")
                    .arg(lfdnr)
                    .arg(artikel)
                    .arg(lieferant)
                    .arg(QLatin1String(werte)));
        TZNObjHandle<TArtikelpreise> preise = TArtikelpreise::GetObjHandle();
        preise->OpenLfdnr(lfdnr);
        return preise;
    };
    // With "N" a new purchase price leaves the sales price alone, so a change of VK1 below can
    // only come from the supplier's recommendation.
    Setting(QStringLiteral("ArtVKNeuberechnen"), QStringLiteral("N"));
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);

    // 10.00 less 10 %: purchase price 9.00, the supplier and its number, VK1 from the recommendation.
    auto zehn = preiszeile(a, "10, 10, 12.5, 'L-77'");
    w->RcvAuswahl(nullptr, zehn.get());
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("EKPREIS")), Bcd("9"));
    // The previous purchase price of 5 moves to EKLETZTER when 9 replaces it. VK1 takes 12.5 only
    // because it was NULL. The values are read from the database without a DoPost, so receiving a
    // selection has to save by itself.
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("EKLETZTER")), Bcd("5"));
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("VK1")), Bcd("12.5"));
    EXPECT_EQ(Spalte(a, "LIEFERANTLFDNR").toInt(), lieferant);
    EXPECT_EQ(Spalte(a, "LIEFERANTARTIKELNR"), u"L-77");

    // Price 0: No keeps the purchase price but takes the supplier data; VK1 is set already.
    Db.Exec(QStringLiteral("update ARTIKEL set LIEFERANTLFDNR=NULL, LIEFERANTARTIKELNR=NULL where LFDNR=%1").arg(a));
    // The update bypassed the card's object, so it must read the emptied supplier columns before
    // the next row arrives. They were emptied so that finding them filled again proves the second
    // row wrote them.
    w->Artikel()->Refresh(true);
    auto null = preiszeile(a, "0, 0, 99, 'L-78'");
    Answers.Answer(mrNo, QStringLiteral("Als EK-Preis des Lieferanten wurde 0 eingetragen."));
    w->RcvAuswahl(nullptr, null.get());
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("EKPREIS")), Bcd("9"));
    EXPECT_EQ(Spalte(a, "LIEFERANTARTIKELNR"), u"L-78");
    EXPECT_EQ(Spalte(a, "LIEFERANTLFDNR").toInt(), lieferant);
    EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("VK1")), Bcd("12.5"));

    // A row of another article changes nothing.
    auto fremd = preiszeile(b, "1, 0, 1, 'X'");
    Answers.Answer(mrOk, QStringLiteral("da er zu einem anderen Artikel gehört"));
    w->RcvAuswahl(nullptr, fremd.get());
    EXPECT_EQ(Spalte(a, "LIEFERANTARTIKELNR"), u"L-78");

    // A group with the article's own accounts ("A"): Yes copies the eight accounts.
    Db.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE, ERLOESKTO, ERLOESEGOHNEID, ERLOESEGMITID, "
                           "ERLOESAUSLAND, EKKTO, EKEGOHNEID, EKEGMITID, EKAUSLAND) values (901, 'Kabel', '8400', "
                           "'8125', '8120', '8338', '3400', '3425', '3420', '3559')"));
    TZNObjHandle<TArtgrup> gruppe = TArtgrup::GetObjHandle();
    gruppe->OpenLfdnr(901);
    Answers.Answer(mrYes, QStringLiteral("Sollen die Fibu-Konten der ausgewählten Gruppe Kabel"));
    w->RcvAuswahl(nullptr, gruppe.get());
    EXPECT_EQ(Spalte(a, "GRUPPELFDNR").toInt(), 901);
    // The accounts are joined into one value in the order of the insert above. In SQL a single
    // NULL makes the whole concatenation NULL, so one account not copied is enough to fail the
    // comparison.
    EXPECT_EQ(Db.Column(QStringLiteral("select trim(ERLOESKTO) || trim(ERLOESEGOHNEID) || trim(ERLOESEGMITID) || "
                                       "trim(ERLOESAUSLAND) || trim(EKKTO) || trim(EKEGOHNEID) || trim(EKEGMITID) || "
                                       "trim(EKAUSLAND) from ARTIKEL where LFDNR=%1")
                            .arg(a)),
              QStringList{"84008125812083383400342534203559"});
    EXPECT_EQ(w->edtGruppe->text(), u"Kabel");

    // Another article chosen: its columns, but this article's own history and number.
    Db.Exec(QStringLiteral("update ARTIKEL set BESTAND=4, UMSATZ=100, UMSATZMENGE=8, EKMITTEL=3, SHOPID='S1' where "
                           "LFDNR=%1; update ARTIKEL set BEZEICHNUNG='Muffe', BESTAND=70, UMSATZ=1, EKMITTEL=1, "
                           "SHOPID='S2' where LFDNR=%2")
                .arg(a)
                .arg(b));
    // Both articles were changed by SQL; without this the card would still hold the old stock,
    // turnover and average price when the other article is copied over it.
    w->Artikel()->Refresh(true);
    TZNObjHandle<TArtikel> anderer = TArtikel::GetObjHandle();
    anderer->OpenLfdnr(b);
    w->RcvAuswahl(nullptr, anderer.get());
    EXPECT_EQ(Db.Column(QStringLiteral("select trim(ARTIKELNR) || '/' || BEZEICHNUNG || '/' || cast(BESTAND as "
                                       "integer) || '/' || cast(UMSATZ as integer) || '/' || cast(UMSATZMENGE as "
                                       "integer) || '/' || cast(EKMITTEL as integer) || '/' || SHOPID from ARTIKEL "
                                       "where LFDNR=%1")
                            .arg(a)),
              QStringList{"A-1/Muffe/4/100/8/3/S1"});
}

// The card's price model: "Einkaufspreis" with and without recalculation,
// net and gross prices rounded half away from zero, and what is no number.
TEST_F(ArtikelFenster, PriceModelTypedIntoTheCard)
{
    // Purchase price 10 and sales price 15 give a markup of 50 %. After typing 12, "J" keeps the
    // markup: 12 * 1.5 = 18, gross 18 * 1.19 = 21.42. "N" keeps the price: 15 over 12 leaves a
    // markup of 25 %, gross still 17.85.
    const struct {
        const char *Neuberechnen;
        const char *Vk1, *Brutto, *Plus;
    } faelle[] = {{"J", "18", "21.42", "50,00"}, {"N", "15", "17.85", "25,00"}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Neuberechnen);
        const int a = Db.Artikel(QStringLiteral("P-%1").arg(QLatin1String(f.Neuberechnen)),
                                 QStringLiteral("EKPREIS=10, VK1=15, VK1BRUTTO=17.85"));
        Setting(QStringLiteral("ArtVKNeuberechnen"), QLatin1String(f.Neuberechnen));
        TfrmArtikel *w = Karte(a);
        ASSERT_TRUE(w);
        w->RcvFormMessage(nullptr, 1, 0, QString());
        EXPECT_EQ(w->edtPlus[0]->text(), u"50,00");
        Tippe(w->edtEKPreis, QStringLiteral("12,00"));
        // Checked before DoPost: the markup shown has to follow the typed price at once, not only
        // after saving.
        EXPECT_EQ(w->edtPlus[0]->text(), QLatin1String(f.Plus));
        w->DoPost();
        EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("EKPREIS")), Bcd("12"));
        EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("EKLETZTER")), Bcd("10"));
        EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("VK1")), Bcd(f.Vk1));
        EXPECT_EQ(Db.ArtikelDecimal(a, QStringLiteral("VK1BRUTTO")), Bcd(f.Brutto));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const int b = Db.Artikel(QStringLiteral("R-1"), QStringLiteral("EKPREIS=0, VK1=1"));
    TfrmArtikel *w = Karte(b);
    ASSERT_TRUE(w);
    // A markup on a purchase price of 0 would be a division by zero, so the field stays empty.
    EXPECT_TRUE(w->edtPlus[0]->text().isEmpty());
    // Shows that the prices are rounded as decimals. As a double, 1.005 lies just below the half
    // and would become 1.00, and so would rounding to even. The negative value excludes rounding
    // half upwards, which would give -1.00.
    const std::pair<const char *, const char *> preise[] = {{"1,005", "1.01"}, {"-1,005", "-1.01"}};
    for (const auto &[getippt, gespeichert] : preise) {
        Tippe(w->edtVK[0], QLatin1String(getippt));
        w->DoPost();
        EXPECT_EQ(Db.ArtikelDecimal(b, QStringLiteral("VK1")), Bcd(gespeichert)) << getippt;
    }
    // The gross price gives the net price at 19 %.
    Tippe(w->edtBrutto, QStringLiteral("11,90"));
    w->DoPost();
    EXPECT_EQ(Db.ArtikelDecimal(b, QStringLiteral("VK1")), Bcd("10"));
    // No number: a message, the price stays; empty is 0.
    Answers.Answer(mrOk, QStringLiteral("ist keine gültige Zahl"));
    Tippe(w->edtEKPreis, QStringLiteral("zwoelf"));
    EXPECT_EQ(w->Artikel()->Get_EKPREIS(), TBcd());
    EXPECT_EQ(w->edtEKPreis->text(), u"0,00");
}

TEST_F(ArtikelFenster, CardFieldRules)
{
    const int a = Db.Artikel(QStringLiteral("A-1"), QStringLiteral("BEZEICHNUNG='Kabel'"));
    Db.Artikel(QStringLiteral("A-2"));
    Db.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE) values (902, 'Alt')"));
    Db.Exec(QStringLiteral("update ARTIKEL set GRUPPELFDNR=902 where LFDNR=%1").arg(a));
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->edtGruppe->text(), u"Alt");

    // An unknown group: No keeps the old one, Yes makes it a main group.
    Answers.Answer(mrNo, QStringLiteral("Die Gruppe existiert nicht."));
    Tippe(w->edtGruppe, QStringLiteral("Neu"));
    w->DoPost();
    EXPECT_EQ(Spalte(a, "GRUPPELFDNR").toInt(), 902);
    Answers.Answer(mrYes, QStringLiteral("Soll sie als Hauptgruppe angelegt werden?"));
    Tippe(w->edtGruppe, QStringLiteral("Neu"));
    w->DoPost();
    // A main group has no parent, so VATERLFDNR is NULL and is read as 0. The join through the
    // article also proves that the new group was assigned to it, not merely created.
    EXPECT_EQ(Db.Value(QStringLiteral("select G.GRUPPE || '/' || coalesce(G.VATERLFDNR, 0) from ARTIKEL A join "
                                      "ARTGRUP G on G.LFDNR=A.GRUPPELFDNR where A.LFDNR=%1")
                           .arg(a))
                  .toString(),
              u"Neu/0");

    // The number: digits alone right-aligned, cleared it returns, taken it is refused, and none is never saved.
    Tippe(w->dbedtArtikelnr, QStringLiteral("77"));
    EXPECT_TRUE(Spalte(a, "ARTIKELNR").endsWith(QStringLiteral(" 77")));
    Tippe(w->dbedtArtikelnr, QStringLiteral("A-1"));
    w->DoPost();
    Tippe(w->dbedtArtikelnr, QString());
    EXPECT_EQ(Spalte(a, "ARTIKELNR"), u"A-1");
    Answers.Answer(mrOk, QStringLiteral("Die Artikelnr A-2 gibt es schon."));
    Tippe(w->dbedtArtikelnr, QStringLiteral("A-2"));
    EXPECT_EQ(w->Artikel()->Get_ARTIKELNR(), u"A-1");
    w->DoPost();
    w->Artikel()->Edit();
    // Set on the object and not typed, because the edit field would bring the old number back.
    // Only so does the blank number reach the check made on saving. The refused record stays in
    // edit state, and the Cancel below restores it.
    w->Artikel()->Set_ARTIKELNR(QStringLiteral("  "));
    Answers.Answer(mrOk, QStringLiteral("Ein Artikel mit leerer Artikelnummer kann nicht gespeichert werden!"));
    w->DoPost();
    EXPECT_EQ(w->Artikel()->State(), TDataSetState::dsEdit);
    w->Artikel()->Cancel();

    // A picture that is none.
    const QString datei = Dir->filePath(QStringLiteral("kein.jpg"));
    {
        // The block closes the file and writes out its content before the window reads it. Despite
        // the name ending in .jpg the content is plain text, so the ending alone must not be
        // enough for a picture to be accepted.
        QFile file(datei);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kein Bild");
    }
    Answers.AnswerFile(datei);
    Answers.Answer(mrOk, QStringLiteral("Das Grafikformat von %1 wird nicht unterstützt.").arg(datei));
    w->BildLaden();
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select BILD from ARTIKEL where LFDNR=%1").arg(a)));

    // A bitmap is taken at 100 %; the zoom sizes it, an unreadable zoom counts as 100.
    const QString bmp = Dir->filePath(QStringLiteral("bild.bmp"));
    QImage bild(20, 10, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(bmp, "BMP"));
    w->pgcKartei->setCurrentWidget(w->tsBild);
    Answers.AnswerFile(bmp);
    w->BildLaden();
    w->DoPost();
    EXPECT_EQ(Spalte(a, "BILDANZEIGE").toInt(), 100);
    EXPECT_EQ(w->lblBild->size(), QSize(20, 10));
    // Each size is the picture's 20 x 10 times the zoom: 50 % gives 10 x 5. "viel" follows 200 on
    // purpose, since a zoom simply left unchanged would still show 40 x 20.
    const std::pair<const char *, QSize> zooms[] = {{"50", QSize(10, 5)}, {"200", QSize(40, 20)}, {"viel", QSize(20, 10)}};
    for (const auto &[zoom, groesse] : zooms) {
        w->comZoom->setCurrentText(QLatin1String(zoom));
        EXPECT_EQ(w->lblBild->size(), groesse) << zoom;
    }
}

// The text buttons by the company's captions, and the editors told of a new choice.
TEST_F(ArtikelFenster, TextButtonsFollowTheCaptions)
{
    const int a = Db.Artikel(QStringLiteral("A-1"), QStringLiteral("TEXT='eins', TEXT2='zwei'"));
    TFormClass editor = TFormClass::Of<TfrmEditorStandin>();
    editor.Name = QStringLiteral("TfrmAuftrag");
    ModuleRegistry().RegisterWindowClass(editor);
    ASSERT_TRUE(GetMDIForm(editor, nullptr, 0, 0, false));
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    // isVisibleTo asks whether the button would show if the window were shown, so the result does
    // not depend on the window being on screen.
    EXPECT_TRUE(w->btnText[1]->isVisibleTo(w));
    EXPECT_FALSE(w->lblText->isVisibleTo(w));
    // Reset only after the card is open, so that messages sent while opening are not counted with
    // the one from the click.
    TfrmEditorStandin::Neuladen = 0;
    w->btnText[1]->click();
    EXPECT_EQ(w->memText->toPlainText(), u"zwei");
    EXPECT_EQ(TfrmEditorStandin::Neuladen, 1);
    // The button's index starts at 0 but the stored setting at 1, so btnText[1] is saved as 2.
    EXPECT_EQ(UserSetup().ReadInteger(QStringLiteral("ArtTextbutton")), 2);

    // "Langtext" alone: no button, the label takes its caption.
    Setting(QStringLiteral("ArtText1"), QStringLiteral("Langtext"));
    for (const char *key : {"ArtText2", "ArtText3", "ArtText4"})
        Setting(QLatin1String(key), QString());
    w->RcvFormMessage(nullptr, 1, 0, QString());
    for (QPushButton *button : w->btnText)
        EXPECT_FALSE(button->isVisibleTo(w));
    EXPECT_TRUE(w->lblText->isVisibleTo(w));
    EXPECT_EQ(w->lblText->text(), u"Langtext");
    // The user's stored choice is still text 2, but without a caption for it the card has to fall
    // back to the first text.
    EXPECT_EQ(w->memText->toPlainText(), u"eins");
}

// A later window of the articles shows its button once it is registered, and opens by class.
TEST_F(ArtikelFenster, LaterWindowsOpenByClassOnceRegistered)
{
    const int a = Db.Artikel(QStringLiteral("A-1"));
    TFormClass gruppen = TFormClass::Of<TfrmArtikelWahl>();
    gruppen.Name = QStringLiteral("TfrmArtgrup");
    // Registered before the card is opened, which then has to show the button for this class.
    ModuleRegistry().RegisterWindowClass(gruppen);
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->actTBGruppen->isVisible());
    w->GruppeWaehlen(true);
    // The new window is found among the open forms, as it was created by its registered name
    // inside GruppeWaehlen. A form already deleted gives a null QPointer, which the cast passes
    // over. The card must be its caller, so that the chosen group comes back to it.
    TfrmArtikelWahl *wahl = nullptr;
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *offen = qobject_cast<TfrmArtikelWahl *>(form.data()))
            wahl = offen;
    ASSERT_TRUE(wahl);
    EXPECT_EQ(wahl->SelectionCaller(), w);
}

// The account lookup of the accounting program, a registered stand-in here.
TEST_F(ArtikelFenster, AccountLookupWritesTheChosenAccount)
{
    const int a = Db.Artikel(QStringLiteral("A-1"));
    Setting(QStringLiteral("FibuAktiv"), QStringLiteral("E"));
    // Hidden while no accounting module is registered.
    TfrmArtikel *ohne = Karte(a);
    ASSERT_TRUE(ohne);
    EXPECT_TRUE(ohne->btnKonto[0]->isHidden());
    ohne->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVariant antwort;
    ModuleRegistry().RegisterService(ServiceLedrano, [&antwort](const QVariantMap &arguments) -> QVariant {
        EXPECT_EQ(arguments.value(ArgAuswahl).toString(), u"Konto");
        EXPECT_EQ(arguments.value(ArgKontoArt).toInt(), 1);
        if (!antwort.isValid())
            MsgBox(QStringLiteral("Es ist ein Fehler aufgetreten:\r\nkeine Verbindung"), MB_OK | MB_ICONERROR);
        return antwort;
    });
    TfrmArtikel *w = Karte(a);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->btnKonto[0]->isHidden());
    Answers.Answer(mrOk, QStringLiteral("Es ist ein Fehler aufgetreten:\r\nkeine Verbindung"));
    w->btnKonto[4]->click();
    // After a failed lookup the article must not even have been put into edit state. Only a valid
    // answer may change it.
    EXPECT_EQ(w->Artikel()->State(), TDataSetState::dsBrowse);
    antwort = QStringLiteral("3400");
    // Button 4 belongs to EKKTO, the fifth account after the four ERLOES accounts. The result is
    // trimmed because the column may return the account padded with blanks.
    w->btnKonto[4]->click();
    w->DoPost();
    EXPECT_EQ(Spalte(a, "EKKTO").trimmed(), u"3400");
}

#include "artikelfenster_test.moc"

// What a user types stays, and lands on the record he sees, on a company of
// the program's own first start: a window open already and asked for
// another record shows that one ("OP", "Eintrag bearbeiten", "Dokumente",
// serial numbers to their position, a pick), a payment after the
// discount's deadline pays the invoice, the article card's stock figure
// takes the card's other edits along, text blocks are saved, letters the
// database cannot hold are refused with their field named, and dates are
// read as typed.

#include "usersupport/userdriver.h"

#include "addresses/adrsernrfrm.h"
#include "addresses/kundenfrm.h"
#include "addresses/kunumsatzfrm.h"
#include "addresses/textbausfrm.h"
#include "articles/artikelfrm.h"
#include "documents/atrbstsernrfrm.h"
#include "documents/auftrag.h"
#include "documents/opatrfrm.h"
#include "documents/opdialoge.h"
#include "forms/dokumentshellfolders.h"
#include "forms/dokumentxplorerfrm.h"
#include "forms/zndbedits.h"
#include "forms/znfilterfieldpicker.h"
#include "forms/znfilterfrm.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QDate>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Customer 101 "Meier" (LFDNR 9001).
void TreueKunde(TUserDriver &user)
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT, NRKTO) values (9001, 'K', '     101', "
                             "'Meier', 'Ulm', '10101')"));
}

// Customer 102 "Schulz" (LFDNR 9002), tax added.
void TreueZweiterKunde(TUserDriver &user)
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT, NRKTO, STEUERINKL) values (9002, 'K', "
                             "'     102', 'Schulz', 'Ulm', '10102', 'N')"));
}

// The open window whose entry in the menu "Fenster" ends with the title, brought to the front.
void TreueFenster(TUserDriver &user, const QString &titel)
{
    for (const QString &eintrag : user.MenuEntries(QStringLiteral("Fenster")))
        if (eintrag.endsWith(u' ' + titel))
            return user.Menu(QStringLiteral("Fenster > ") + eintrag);
    ADD_FAILURE() << "kein Fenster " << titel.toStdString();
}

// An invoice of Meier's, posted, with its open item (LFDNR + 1000) of the
// whole amount; discount and its deadline when given.
void TreueRechnung(TUserDriver &user, int lfdnr, const QString &nr, const QString &betrag,
                   const QString &skonto = QStringLiteral("0"), const QString &skontoBis = QStringLiteral("null"))
{
    user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, RGDATUM, KUNDENLFDNR, "
                             "KUNDENNR, NAME, GEBUCHT, ERLEDIGT, ENDBETRAG, ENDBETRAG0NETTO) values (%1, 'A', 4, "
                             "lpad('%2', 12), '2026-12-12', '2026-12-12', 9001, '     101', 'Meier', 'J', 'N', %3, %3)")
                  .arg(lfdnr)
                  .arg(nr, betrag));
    user.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGLFDNR, AUFTRAGSWERT, GEZAHLT, "
                             "GUTSCHRIFT, SKONTOBETRAG, SKONTOBIS, OFFENERBETRAG, DATUM, RGDATUM) values (%1, 'A', "
                             "9001, %2, %3, 0, 0, %4, %5, %3 - %4, '2026-12-12', '2026-12-12')")
                  .arg(lfdnr + 1000)
                  .arg(lfdnr)
                  .arg(betrag, skonto, skontoBis));
}

// Meier's invoices 4000 (100,00) and 4002 (125,03), both open.
void TreueZweiRechnungen(TUserDriver &user)
{
    TreueKunde(user);
    TreueRechnung(user, 9040, QStringLiteral("4000"), QStringLiteral("100"));
    TreueRechnung(user, 9042, QStringLiteral("4002"), QStringLiteral("125.03"));
}

// The row of the grid whose column shows the text (trimmed); -1 for none.
int TreueZeile(TUserDriver &user, const QString &spalte, const QString &text)
{
    const QList<QStringList> rows = user.GridRows(spalte);
    const qsizetype at = user.Columns(spalte).indexOf(spalte);
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].value(at).trimmed() == text)
            return int(i);
    return -1;
}

// Meier's card, picked from the customer list by a double click.
void TreueMeiersKarte(TUserDriver &user)
{
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.DoubleClickCell(TreueZeile(user, QStringLiteral("Name"), QStringLiteral("Meier")), QStringLiteral("Name"));
}

// The sales window's card of the document, picked from its list.
void TreueBeleg(TUserDriver &user, const QString &nr)
{
    user.SideBar(QStringLiteral("Aufträge"));
    ASSERT_TRUE(user.Active<TfrmAuftrag>());
    user.Tab(QStringLiteral("Liste"));
    const int zeile = TreueZeile(user, QStringLiteral("Auftragnr."), nr);
    ASSERT_GE(zeile, 0) << user.Columns().join(u'|').toStdString();
    user.ClickCell(zeile, QStringLiteral("Auftragnr."));
    user.Tab(QStringLiteral("Kartei"));
    EXPECT_EQ(user.Text(QStringLiteral("Rechnung")).trimmed(), nr);
}

// The payment dialog of the open item shown: the amount and the day typed, OK.
void TreueZahlung(TUserDriver &user, const QString &betrag, const QString &datum)
{
    user.WhenDialog<TfrmOPZahlE>([&user, betrag, datum](TfrmOPZahlE *) {
        user.TypeInto(QStringLiteral("Zahlbetrag"), betrag);
        user.TypeInto(QStringLiteral("Buchungsdatum"), datum, Qt::Key_unknown);
        user.Click(QStringLiteral("OK"));
    });
    user.Click(QStringLiteral("Zahlungseingang"));
    user.Choose(QStringLiteral("aktuellen offenen Posten"));
    EXPECT_EQ(user.DialogsExpected(), 0);
}

} // namespace

// Invoices 4000 (100,00) and 4002 (125,03), each open: "OP" on 4000, then
// "OP" on 4002 with the open-item window still open, shows 4002's item, and
// "Zahlungseingang" books on 4002.
TEST(RichtigerDatensatz, OPOnASecondInvoiceShowsAndPaysThatInvoicesItem)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    TreueZweiRechnungen(user);
    TreueBeleg(user, QStringLiteral("4000"));
    user.Click(QStringLiteral("OP"));
    ASSERT_TRUE(user.Active<TfrmOPAtr>());
    user.Tab(QStringLiteral("Kartei"));
    EXPECT_EQ(user.Text(QStringLiteral("Rechnungsbetrag")), u"100,00");

    TreueBeleg(user, QStringLiteral("4002"));
    user.Click(QStringLiteral("OP"));
    ASSERT_TRUE(user.Active<TfrmOPAtr>());
    EXPECT_EQ(user.Text(QStringLiteral("Rechnungsbetrag")), u"125,03");
    TreueZahlung(user, QStringLiteral("125,03"), QStringLiteral("16.12.2026"));
    EXPECT_EQ(user.Value(QStringLiteral("select list(AUFTRAGLFDNR || ':' || cast(ZAHLBETRAG as numeric(9,2))) from "
                                        "UMSATZ"))
                  .toString(),
              u"9042:125.03");
    EXPECT_EQ(user.Value(QStringLiteral("select list(AUFTRAGLFDNR) from OFFPOS")).toString(), u"9040");
}

// The turnover overview's "Eintrag bearbeiten" on one open item, then on
// the other: the open-item window shows each.
TEST(RichtigerDatensatz, TheTurnoverOverviewOpensEachOpenItemItIsAskedFor)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    TreueZweiRechnungen(user);
    TreueMeiersKarte(user);
    user.Click(QStringLiteral("Umsatzübersicht"));
    auto *umsatz = user.Active<TfrmKunUmsatz>();
    ASSERT_TRUE(umsatz);
    for (const char *nr : {"4000", "4002"}) {
        SCOPED_TRACE(nr);
        const QString betrag = QString::fromLatin1(nr) == u"4000" ? QStringLiteral("100,00") : QStringLiteral("125,03");
        const int zeile = TreueZeile(user, QStringLiteral("zu Rg.Nr."), QString::fromLatin1(nr));
        ASSERT_GE(zeile, 0);
        user.ClickCell(zeile, QStringLiteral("zu Rg.Nr."));
        user.Click(QStringLiteral("Eintrag bearbeiten"));
        ASSERT_TRUE(user.Active<TfrmOPAtr>());
        user.Tab(QStringLiteral("Kartei"));
        EXPECT_EQ(user.Text(QStringLiteral("Rechnungsbetrag")), betrag);
        TreueFenster(user, QStringLiteral("Kunden-Umsatzübersicht"));
        ASSERT_EQ(user.Active<TfrmKunUmsatz>(), umsatz);
    }
}

// "Dokumente" on Meier in the customer list, then on Schulz, and on
// invoice 4000, then on 4002: the document window, open already, shows
// the folder of each record asked for.
TEST(RichtigerDatensatz, DokumenteShowTheFolderOfEachRecordAskedFor)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    QTemporaryDir ablage;
    ASSERT_TRUE(ablage.isValid());
    const TDokumentShellFolders vorher = SetDokumentShellFolders({ablage.path(), ablage.path()});
    const auto zurueck = qScopeGuard([vorher] { SetDokumentShellFolders(vorher); });
    TreueZweiRechnungen(user);
    TreueZweiterKunde(user);
    const auto ordner = [&user] {
        auto *dokumente = user.Active<TfrmDokumentXplorer>();
        return dokumente ? dokumente->panSpeicherort->text() : QStringLiteral("(kein Fenster Dokumente)");
    };
    for (const char *name : {"Meier", "Schulz"}) {
        SCOPED_TRACE(name);
        user.SideBar(QStringLiteral("Kunden"));
        user.Tab(QStringLiteral("Liste"));
        user.ClickCell(TreueZeile(user, QStringLiteral("Name"), QLatin1String(name)), QStringLiteral("Name"));
        user.Click(QStringLiteral("Dokumente"));
        const QString nr = QLatin1String(name) == u"Meier" ? QStringLiteral("101") : QStringLiteral("102");
        EXPECT_TRUE(ordner().contains(QStringLiteral("/Kunden/KdNr ") + nr)) << ordner().toStdString();
    }
    for (const char *nr : {"4000", "4002"}) {
        SCOPED_TRACE(nr);
        TreueBeleg(user, QLatin1String(nr));
        user.Click(QStringLiteral("Dokumente"));
        EXPECT_TRUE(ordner().endsWith(QStringLiteral("/AtrNr ") + QLatin1String(nr))) << ordner().toStdString();
    }
}

// Meier bought serial number SN-1 on invoice 4000 and SN-2 on 4002. In his
// serial-number window "Ser.Nr. zu Position" on each shows that number's
// invoice position, and "Eintrag bearbeiten" on its invoice number that
// invoice, also when the window asked is open already.
TEST(RichtigerDatensatz, SerialNumbersLeadEachToItsOwnPosition)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    TreueZweiRechnungen(user);
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, SERIENNRAKTIV) values (9020, "
                             "'     S-1', 'Säge', 'J')"));
    for (const int beleg : {9040, 9042}) {
        user.Exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, "
                                 "MENGE) values (%1, %2, 1, 9020, '     S-1', 'Säge', 1)")
                      .arg(beleg + 1)
                      .arg(beleg));
        user.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, KUNDENLFDNR, ATRPOSLFDNR, "
                                 "DATUMVERKAUF) values (%1, 9020, 'SN-%2', 9001, %3, current_date)")
                      .arg(beleg + 5)
                      .arg(beleg == 9040 ? 1 : 2)
                      .arg(beleg + 1));
    }
    TreueMeiersKarte(user);
    user.Click(QStringLiteral("Seriennummern"));
    ASSERT_TRUE(user.Active<TfrmAdrSernr>());
    for (const auto &[sernr, nr] : {std::pair{"SN-1", "4000"}, std::pair{"SN-2", "4002"}}) {
        SCOPED_TRACE(sernr);
        TreueFenster(user, QStringLiteral("Seriennummern eines Kunden"));
        user.ClickCell(TreueZeile(user, QStringLiteral("Seriennr."), QLatin1String(sernr)), QStringLiteral("Seriennr."));
        user.Click(QStringLiteral("Ser.Nr. zu Position"));
        auto *position = user.Active<TfrmAtrBstSernr>();
        ASSERT_TRUE(position);
        EXPECT_EQ(position->BelegLfdnr(), QLatin1String(nr) == u"4000" ? 9040 : 9042);
        EXPECT_EQ(user.GridRows(QStringLiteral("Seriennr.")).size(), 1);
        EXPECT_EQ(TreueZeile(user, QStringLiteral("Seriennr."), QLatin1String(sernr)), 0);

        TreueFenster(user, QStringLiteral("Seriennummern eines Kunden"));
        user.ClickCell(TreueZeile(user, QStringLiteral("Seriennr."), QLatin1String(sernr)), QStringLiteral("Auftragnr."));
        user.Click(QStringLiteral("Eintrag bearbeiten"));
        ASSERT_TRUE(user.Active<TfrmAuftrag>());
        EXPECT_EQ(user.Text(QStringLiteral("Rechnung")).trimmed(), QLatin1String(nr));
    }
}

// The customer list shows Meier's card; on a quote for Schulz, Ctrl+F in
// "Kundennr." picks its customer: the list, open already, shows Schulz to
// pick from, and picking him keeps him on the quote.
TEST(RichtigerDatensatz, APickShowsTheRecordTheFieldHolds)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    TreueKunde(user);
    TreueZweiterKunde(user);
    user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, KUNDENLFDNR, KUNDENNR, "
                             "NAME, GEBUCHT, ERLEDIGT) values (9050, 'A', 1, lpad('5000', 12), '2026-12-12', 9002, "
                             "'     102', 'Schulz', 'N', 'N')"));
    TreueMeiersKarte(user);
    EXPECT_EQ(user.Text(QStringLiteral("Name")), u"Meier");
    user.SideBar(QStringLiteral("Aufträge"));
    ASSERT_TRUE(user.Active<TfrmAuftrag>());
    user.Tab(QStringLiteral("Liste"));
    user.ClickCell(TreueZeile(user, QStringLiteral("Auftragnr."), QStringLiteral("5000")), QStringLiteral("Auftragnr."));
    user.Tab(QStringLiteral("Kartei"));
    ASSERT_EQ(user.Text(QStringLiteral("Kundennr.")).trimmed(), u"102");
    user.Answers().Answer(mrYes, QStringLiteral("dem Auftrag wirklich einen neuen Kunden zuordnen?"));
    user.ClickInto(QStringLiteral("Kundennr."));
    user.Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    ASSERT_TRUE(user.Active<TfrmKunden>());
    user.Tab(QStringLiteral("Kartei"));
    EXPECT_EQ(user.Text(QStringLiteral("Name")), u"Schulz");
    user.Tab(QStringLiteral("Liste"));
    user.DoubleClickCell(TreueZeile(user, QStringLiteral("Name"), QStringLiteral("Schulz")), QStringLiteral("Name"));
    ASSERT_TRUE(user.Active<TfrmAuftrag>());
    EXPECT_EQ(user.Text(QStringLiteral("Kundennr.")).trimmed(), u"102");
    EXPECT_EQ(user.Value(QStringLiteral("select KUNDENLFDNR from AUFTRAG where LFDNR=9050")).toInt(), 9002);
}

// Invoice 262,04 with 2 % (5,24) until 26.12., paid with 262,04 on 30.12.
// in the open-item window (no question: on that day 262,04 are open): the
// discount has lapsed, so all of it pays the invoice: one payment row and
// one accounting line of 262,04, no dunning interest, the customer's
// turnover 262,04, the invoice paid.
TEST(RichtigerDatensatz, AFullPaymentAfterTheDiscountDeadlinePaysTheInvoiceAlone)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("D"));
    SysSetup().WriteString(QStringLiteral("Bu_GeldKto"), QStringLiteral("1200"));
    TreueKunde(user);
    TreueRechnung(user, 9040, QStringLiteral("4000"), QStringLiteral("262.04"), QStringLiteral("5.24"),
                  QStringLiteral("'2026-12-26'"));
    user.Menu(QStringLiteral("Aufträge > Offene Posten"));
    ASSERT_TRUE(user.Active<TfrmOPAtr>());
    user.Tab(QStringLiteral("Kartei"));
    EXPECT_EQ(user.Text(QStringLiteral("Offener Betrag")), u"256,80");
    TreueZahlung(user, QStringLiteral("262,04"), QStringLiteral("30.12.2026"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select list(cast(ZAHLBETRAG as numeric(9,2))) from UMSATZ")).toString(),
              u"262.04");
    EXPECT_EQ(user.Value(QStringLiteral("select list(BUCHART || ' ' || coalesce(HABENKTO, '-') || ' ' || "
                                        "cast(BRUTTO as numeric(9,2)), '; ') from FIBU"))
                  .toString(),
              u"KD-ZE 10101 262.04");
    EXPECT_EQ(user.Value(QStringLiteral("select list(cast(UMSATZ as numeric(9,2))) from ADRESSEN where LFDNR=9001")).toString(),
              u"262.04");
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from OFFPOS")).toInt(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select ALSBEZAHLTGEBUCHT from AUFTRAG where LFDNR=9040")).toString(), u"J");
}

// Article 1002 with "Schraube M4" in its text: a unit typed, a second line
// added to the text, then a stock figure typed and left by Tab. The stock
// is booked with the card's other edits, as "Speichern" would take them.
TEST(EingabeBleibt, AStockFigureTypedOnTheArticleCardTakesTheCardsOtherEditsAlong)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, TEXT, BESTANDFUEHREN) values "
                             "(9001, '    1002', 'Schraube', 'Schraube M4', 'J')"));
    user.SideBar(QStringLiteral("Artikel"));
    user.Tab(QStringLiteral("Liste"));
    user.TypeInto(QStringLiteral("Artikelnr."), QStringLiteral("1002"), Qt::Key_Return);
    user.DoubleClickCell(0, QStringLiteral("Artikelnr."));
    ASSERT_TRUE(user.Active<TfrmArtikel>());
    user.TypeInto(QStringLiteral("Einheit"), QStringLiteral("Stk"));
    // The text below its buttons "Text 1" ... "Text 4", at its end.
    auto *artikel = user.Active<TfrmArtikel>();
    QTest::mouseClick(artikel->memText->viewport(), Qt::LeftButton);
    user.Wait();
    ASSERT_TRUE(artikel->memText->hasFocus());
    user.Key(Qt::Key_End, Qt::ControlModifier);
    user.Key(Qt::Key_Return);
    user.Type(QStringLiteral("verzinkt"));
    user.Tab(QStringLiteral("Bestand"));
    user.TypeInto(QStringLiteral("Bestand"), QStringLiteral("5"));
    EXPECT_EQ(user.Value(QStringLiteral("select MENGENEINHEIT || '|' || replace(TEXT, ascii_char(13), '') || '|' || "
                                        "cast(BESTAND as integer) from ARTIKEL where LFDNR=9001"))
                  .toString(),
              u"Stk|Schraube M4\nverzinkt|5");
    user.Tab(QStringLiteral("Daten"));
    EXPECT_EQ(user.Text(QStringLiteral("Einheit")), u"Stk");
}

// Ctrl+B in a customer's "Name": a new text block with a description and
// a text is saved in the subgroup of the field, and "Auswahl" puts it into
// the name.
TEST(EingabeBleibt, ANewTextBlockIsSavedAndTakenIntoTheField)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    TreueKunde(user);
    TreueMeiersKarte(user);
    user.ClickInto(QStringLiteral("Name"));
    user.Key(Qt::Key_Home);
    user.Key(Qt::Key_End, Qt::ShiftModifier);
    user.Key(Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(user.Active<TfrmTextbaus>());
    user.Click(QStringLiteral("Neu"));
    user.TypeInto(QStringLiteral("Bezeichnung"), QStringLiteral("Firma"));
    user.ClickInto(QStringLiteral("Text"));
    user.Type(QStringLiteral("Meier & Söhne"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Text(QStringLiteral("Bezeichnung")), u"Firma");
    EXPECT_EQ(user.Text(QStringLiteral("Text")), u"Meier & Söhne");
    EXPECT_EQ(user.Value(QStringLiteral("select list(T.BEZEICHNUNG || '|' || T.TEXTUNFORMATIERT || '|' || G.GRUPPE) "
                                        "from TEXTBAUS T join TBGRUP G on G.LFDNR = T.TBGRUPLFDNR"))
                  .toString(),
              u"Firma|Meier & Söhne|NAME");
    user.Click(QStringLiteral("Auswahl"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    EXPECT_EQ(user.Text(QStringLiteral("Name")), u"Meier & Söhne");
}

// "Ωmega", "Дмитриев" and "Łódź" on a new customer: "Speichern" names each
// field with the letters the database cannot hold and saves nothing; the
// card keeps what was typed until the user changes it.
TEST(EingabeBleibt, LettersTheDatabaseCannotHoldAreNamedAndNothingIsSaved)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Kunden"));
    user.Click(QStringLiteral("Neu"));
    user.TypeInto(QStringLiteral("Name"), QStringLiteral("Ωmega"));
    user.TypeInto(QStringLiteral("Name 2"), QStringLiteral("Дмитриев"));
    user.TypeInto(QStringLiteral("Ort"), QStringLiteral("Łódź"));
    user.Answers().Answer(mrOk, QStringLiteral("kann die Datenbank nicht speichern"));
    user.Click(QStringLiteral("Speichern"));
    ASSERT_EQ(user.Answers().Remaining(), 0);
    const QString meldung = user.Answers().Asked().last().Text;
    EXPECT_TRUE(meldung.contains(QStringLiteral("Name: Ω"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("Name 2: Д, м, и, т, р, е, в"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("Ort: Ł, ź"))) << meldung.toStdString();
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ADRESSEN where NAME containing '?' or NAME2 containing "
                                        "'?' or ORT containing '?' or NAME = 'mega'"))
                  .toInt(),
              0);
    EXPECT_EQ(user.Text(QStringLiteral("Name")), u"Ωmega");
    // The search term made from the first name still holds its "Ω".
    user.TypeInto(QStringLiteral("Name"), QStringLiteral("Omega"));
    user.TypeInto(QStringLiteral("Name 2"), QStringLiteral("Dmitriev"));
    user.TypeInto(QStringLiteral("Ort"), QStringLiteral("Lódz"));
    user.Answers().Answer(mrOk, QStringLiteral("speichern:\r\n\r\nSuchbegriff: Ω\r\n\r\nBitte ändern"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    user.TypeInto(QStringLiteral("Suchbegriff"), QStringLiteral("OMEGA"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select NAME || '|' || NAME2 || '|' || ORT || '|' || SUCHBEGRIFF from ADRESSEN "
                                        "where NAME = 'Omega'"))
                  .toString(),
              u"Omega|Dmitriev|Lódz|OMEGA");
}

// "28.02.80" typed into a customer's birthday is 28.02.1980; a day two
// days ahead typed with this year's two digits ("20.12.26" on 18.12.2026)
// is of the century before, as a birthday cannot lie ahead.
TEST(EingabeBleibt, ABirthdayWithATwoDigitYearIsReadAsTheDateRulesSay)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    TreueKunde(user);
    TreueMeiersKarte(user);
    const QDate bald = QDate::currentDate().addDays(2);
    const struct {
        QString Getippt;
        QDate Datum;
    } faelle[] = {
        {QStringLiteral("28.02.80"), QDate(1980, 2, 28)},
        {bald.toString(QStringLiteral("dd.MM.yy")), bald.addYears(-100)},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Getippt.toStdString());
        user.TypeInto(QStringLiteral("Geburtstag"), f.Getippt);
        user.Click(QStringLiteral("Speichern"));
        EXPECT_EQ(user.Value(QStringLiteral("select cast(GEBURTSTAG as date) from ADRESSEN where LFDNR=9001")).toDate(),
                  f.Datum);
        EXPECT_EQ(user.Text(QStringLiteral("Geburtstag")), f.Datum.toString(QStringLiteral("dd.MM.yyyy")));
    }
}

// The payment dialog opens with the last payment's day. End, Backspace and
// a whole date typed give that date, which is booked; a year far beyond
// today is refused at the field, the date before it staying.
TEST(EingabeBleibt, ADateTypedIntoThePrefilledPaymentDateIsTheDateTyped)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    TreueKunde(user);
    TreueRechnung(user, 9040, QStringLiteral("4000"), QStringLiteral("100"));
    user.Menu(QStringLiteral("Aufträge > Offene Posten"));
    ASSERT_TRUE(user.Active<TfrmOPAtr>());
    user.Tab(QStringLiteral("Kartei"));
    TreueZahlung(user, QStringLiteral("40,00"), QStringLiteral("16.12.2026"));
    user.WhenDialog<TfrmOPZahlE>([&user](TfrmOPZahlE *) {
        EXPECT_EQ(user.Text(QStringLiteral("Buchungsdatum")), u"16.12.2026");
        user.ClickInto(QStringLiteral("Buchungsdatum"));
        user.Key(Qt::Key_End);
        user.Key(Qt::Key_Backspace);
        user.Type(QStringLiteral("30.12.2026"));
        EXPECT_EQ(user.Text(QStringLiteral("Buchungsdatum")), u"30.12.2026");
        user.Answers().Answer(mrOk, QStringLiteral("\"16.12.3012\" im Feld \"Buchungsdatum\" liegt nicht zwischen"));
        user.Key(Qt::Key_Home);
        user.Type(QStringLiteral("16.12.3012"));
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_EQ(user.Text(QStringLiteral("Buchungsdatum")), u"30.12.2026");
        user.Click(QStringLiteral("OK"));
    });
    user.Click(QStringLiteral("Zahlungseingang"));
    user.Choose(QStringLiteral("aktuellen offenen Posten"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select list(cast(ZAHLDATUM as date), ' ') from (select ZAHLDATUM from UMSATZ "
                                        "order by ZAHLNR)"))
                  .toString(),
              u"2026-12-16 2026-12-30");
}

// "31.02.26" typed as the value of a date condition in the filter is
// refused at the field: the value stays as it was.
TEST(EingabeBleibt, ADateThatDoesNotExistIsRefusedAsAFilterValue)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Aufträge"));
    user.Tab(QStringLiteral("Liste"));
    user.WhenDialog<TfrmZNFilter>([&user](TfrmZNFilter *filter) {
        user.Click(QStringLiteral("Neu"));
        // The field's entry in the picker's tree, clicked where it shows.
        user.WhenDialog<TZNFilterFieldPicker>([&user](TZNFilterFieldPicker *picker) {
            const QList<QTreeWidgetItem *> treffer =
                picker->Tree()->findItems(QStringLiteral("Liefertermin"), Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_FALSE(treffer.isEmpty());
            picker->Tree()->scrollToItem(treffer.first());
            QTest::mouseClick(picker->Tree()->viewport(), Qt::LeftButton, {},
                              picker->Tree()->visualItemRect(treffer.first()).center());
            user.Wait();
        });
        QTest::mouseClick(filter->btnField, Qt::LeftButton);
        user.Wait();
        const QString vorher = user.Text(QStringLiteral("Wert"));
        user.Answers().Answer(mrOk, QStringLiteral("\"31.02.26\" im Feld \"Wert\" ist kein gültiges Datum."));
        user.TypeInto(QStringLiteral("Wert"), QStringLiteral("31.02.26"), Qt::Key_unknown);
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_EQ(user.Text(QStringLiteral("Wert")), vorher);
        user.Click(QStringLiteral("Abbruch"));
    });
    user.Click(QStringLiteral("Filter"));
    EXPECT_EQ(user.DialogsExpected(), 0);
}

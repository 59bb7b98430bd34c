// Every print a menu or a window's "Drucken" offers, on a company of the
// program's own first start, as a user prints it: the print window finds the
// module's standard form at once (the company has the program's catalogue
// from its first start, so nothing is asked), and the form prints the data
// readably: the PDF, read back, names what it lists and shows its first row.
// The rows the lists show are written first; no window of this test is
// about how they came to be.

#include "model/btobj.h"
#include "usersupport/userdriver.h"

#include "../printing/printtestsupport.h"
#include "printwindows/druckenfrm.h"
#include "printwindows/druckenwebdownload.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Prints through the program's own windows and compares the text of the resulting PDF with rows
// written beforehand. SetUp fills the company with master data and then with documents that refer
// to it. A case pairs a road, built by Weg from a list of step texts, with the heading and words
// expected on paper. Pruefe runs the cases in order: Drucke walks the road, saves the PDF and
// returns its text, and Pruefe searches that text and closes all windows. The cases of one test
// share one program and one database, so what a case changes stays for those after it.
struct TDruckFall {
    // Compared without regard to case with the module of the form that the print window has
    // loaded. It also names the PDF and the trace of a failure.
    const char *Modul;
    // From the list window the case starts in to the print window.
    std::function<void(TUserDriver &)> Weg;
    // The form's heading, and what the first row (the first label) shows.
    QString Titel;
    // Words of neighbouring columns, in the order of the paper. They are joined with single blanks
    // and must stand together in one line: {"KANNE", "Kaffeekanne", "10,00", "71,50"} is searched
    // as "KANNE Kaffeekanne 10,00 71,50". A column left out between two of them would make the
    // case fail.
    QStringList ErsteZeile;
};

// Googletest builds a new fixture object for each test, so every test has its own driver, folder
// and hooks and writes its rows anew.
class DruckmoduleStandard : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no case is tried on a
        // program that did not start.
        ASSERT_TRUE(User.Started());
        // Without forms in the table no print window could find one; stopping here names the cause
        // once instead of failing in each case.
        ASSERT_GT(User.Value(QStringLiteral("select count(*) from DRUCKFORMULAR")).toInt(), 0);
        Stammdaten();
        // Has to follow Stammdaten: the documents carry the numbers of its addresses and articles,
        // and the last statements update the articles it wrote.
        Belege();
    }

    // The record numbers are fixed so that later statements can name them directly: 9001 to 9003
    // are the addresses, 9101 and 9102 the articles. The other tables use blocks of their own, up
    // to 9501 here and from 9601 in Belege. A new row needs a number still free in its table.
    void Stammdaten()
    {
        const auto adresse = [this](int lfdnr, const char *nr, const char *art, const char *vorname, const char *name,
                                    const QString &weitere) {
            // lpad brings the number to eight characters with leading blanks, so '10001' is stored
            // with three blanks before it. The first arg fills %1; the second call fills %2 to %5
            // in one pass, so a percent sign in a name would not be taken for a placeholder.
            User.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, VORNAME, NAME, STRASSE, PLZ, ORT, TELEFON1, "
                                     "STEUERINKL, ZAHLUNGIN) values (%1, lpad('%2', 8), '%3', '%4', '%5', "
                                     "'Gartenweg 5', '54321', 'Beispielstadt', '0123 4567', 'N', 14)")
                          .arg(lfdnr)
                          .arg(QLatin1String(nr), QLatin1String(art), QString::fromUtf8(vorname),
                               QString::fromUtf8(name)));
            // The extra text goes unchanged into the set clause, so it must be valid SQL such as
            // "VERTRETERLFDNR = 9003". An empty one is skipped, as the update would have nothing
            // to set.
            if (!weitere.isEmpty())
                User.Exec(QStringLiteral("update ADRESSEN set %1 where LFDNR = %2").arg(weitere).arg(lfdnr));
        };
        // The representative gets the lowest line of the three because the customer's row points
        // to 9003; the print MabKun finds "Meier Bau" through that link.
        adresse(9003, "90001", "M", "Anna", "Vogel", QString());
        adresse(9001, "10001", "K", "", "Meier Bau", QStringLiteral("VERTRETERLFDNR = 9003"));
        adresse(9002, "70001", "L", "", "Holzhandel Nord", QString());
        // Several prints take their expected words from this row: the article list shows "Stk
        // 12,00 79,90 40,00" from unit, stock, sales and purchase price, the label shows "Preis:
        // 79,90 €", and the supplier's range shows 'HN-77'. Changing a value here means changing
        // those cases too.
        User.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, TEXT, STEUERSATZ, "
                                 "VK1, EKPREIS, MENGENEINHEIT, EAN, LIEFERANTLFDNR, LIEFERANTARTIKELNR, BESTANDFUEHREN, "
                                 "UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) values (9101, 'KANNE', "
                                 "'KANNE', 'Kaffeekanne', 'Kaffeekanne', ' 1', 79.90, 40, 'Stk', '4012345678901', 9002, "
                                 "'HN-77', 'J', 'J', 12, 0, 0, 'J')"));
        // The second article serves as the component of the first in the parts list.
        User.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, STEUERSATZ, VK1, "
                                 "EKPREIS, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) "
                                 "values (9102, 'KDECKEL', 'KDECKEL', 'Kannendeckel', ' 1', 5, 2, 'N', 'J', 0, 0, 0, 'N')"));
        // Two lids belong to one can, which the parts list prints as "KDECKEL Kannendeckel 2,00".
        User.Exec(QStringLiteral("insert into ARTSTLST (LFDNR, OARTIKELLFDNR, SORTIERUNG, ARTIKELLFDNR, MENGE) values "
                                 "(9151, 9101, '1', 9102, 2)"));
        // One contact person for the customer and, below, one for the supplier: AnsprechK and
        // AnsprechL each look for their own name and department.
        User.Exec(QStringLiteral("insert into ANSPRECH (LFDNR, ADRESSENLFDNR, ANREDE, VORNAME, NAME, ABTEILUNG, TELEFON1) "
                                 "values (9201, 9001, 'Frau', 'Eva', 'Schmidt', 'Einkauf', '0123 99')"));
        User.Exec(QStringLiteral("insert into ANSPRECH (LFDNR, ADRESSENLFDNR, ANREDE, VORNAME, NAME, ABTEILUNG) "
                                 "values (9202, 9002, 'Herr', 'Jan', 'Holm', 'Verkauf')"));
        // One contact entry for each kind of partner, so KontakteK, KontakteL and KontakteM all
        // have a row. The number is derived from the partner's: 9001 gives 9301, 9003 gives 9303.
        for (int partner : {9001, 9002, 9003})
            User.Exec(QStringLiteral("insert into KONTAKTE (LFDNR, ADRESSENLFDNR, DATUM, KONTAKTART, KONTAKTMIT, ANLASS, "
                                     "DAUER) values (%1, %2, '2026-11-03', 'Telefon', 'Eva Schmidt', 'Angebot besprochen', 15)")
                          .arg(partner + 300)
                          .arg(partner));
        // KUNLFRLFDNR takes a customer here and a supplier in the next row, so the one table feeds
        // both the customer and the supplier price lists. The quantity 10 and the price are
        // expected as "10,00 71,50".
        User.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS) values "
                                 "(9401, 9001, 9101, 10, 71.50)"));
        // The quantity 0 is expected on paper as "0,00", not as an empty column.
        User.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS) values "
                                 "(9402, 9002, 9101, 0, 38.20)"));
        // The row names both the buyer and the supplier, so this one serial number appears in the
        // lists of the customer, the supplier and the article.
        User.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, KUNDENLFDNR, LIEFERANTENLFDNR, "
                                 "DATUMEINKAUF, DATUMVERKAUF) values (9501, 9101, 'SN-0815', 9001, 9002, '2026-10-01', "
                                 "'2026-11-05')"));
    }

    // An invoice of the customer and a purchase order of the supplier, with
    // the open item and a payment of each, the kettle's stock in the main
    // store and a count of it.
    void Belege()
    {
        // The amounts agree with each other: 79.90 net and 15.18 tax, which is 19 percent rounded,
        // make 95.08. The same 95.08 returns in the open item and in the expected words of the
        // order list and the label.
        User.Exec(QStringLiteral(
            "insert into AUFTRAG (LFDNR, AUFTRAGNR, ART, AUFTRAGART, KUNDENLFDNR, KUNDENNR, VERTRETERLFDNR, NAME, "
            "STRASSE, PLZ, ORT, DATUM, RGDATUM, STEUERINKL, ENDBETRAG1NETTO, STEUER1, ENDBETRAG, PROVISIONSBETRAG, "
            "ZAHLUNGIN) values (9601, '4000', 'A', 4, 9001, lpad('10001', 8), 9003, 'Meier Bau', 'Gartenweg 5', "
            "'54321', 'Beispielstadt', '2026-11-05', '2026-11-05', 'N', 79.90, 15.18, 95.08, 4, 14)"));
        // Five pieces at 40 make 200 net, and with 38 tax 238; the label of this order is expected
        // to show "Betrag: 238,00 €".
        User.Exec(QStringLiteral(
            "insert into AUFTRAG (LFDNR, AUFTRAGNR, ART, AUFTRAGART, KUNDENLFDNR, KUNDENNR, NAME, STRASSE, PLZ, ORT, "
            "DATUM, STEUERINKL, ENDBETRAG1NETTO, STEUER1, ENDBETRAG) values (9602, '2000', 'B', 5, 9002, "
            "lpad('70001', 8), 'Holzhandel Nord', 'Gartenweg 5', '54321', 'Beispielstadt', '2026-10-01', 'N', 200, "
            "38, 238)"));
        // Each text fills the single %1 with five values at once: record number, document,
        // quantity, unit price and total. The second gives document 9602 five pieces at 40,
        // together 200, which is the net amount of its head.
        for (const char *position : {"9611, 9601, 1, 79.90, 79.90", "9612, 9602, 5, 40, 200"})
            User.Exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, MENGE, EPREIS, GPREIS, POS, ART, "
                                     "ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, MENGENEINHEIT, STEUERSATZ, "
                                     "POSITIONANZEIGEN, PREISANZEIGEN, POSITIONBUCHEN) values (%1, 1, 'Pos', 9101, "
                                     "'KANNE', 'Kaffeekanne', 'Stk', ' 1', 'J', 'J', 'J')")
                          .arg(QLatin1String(position)));
        // Of 95.08, 50 is paid and 45.08 open, matching the payment written below. The due date
        // lies 14 days after the invoice date, the term that the customer and the invoice carry in
        // ZAHLUNGIN.
        User.Exec(QStringLiteral("insert into OFFPOS (LFDNR, AUFTRAGLFDNR, KUNDENLFDNR, ART, AUFTRAGSWERT, "
                                 "OFFENERBETRAG, GEZAHLT, RGDATUM, DATUM, ZAHLBARBIS, FAELLIGAM) values (9621, 9601, "
                                 "9001, 'A', 95.08, 45.08, 50, '2026-11-05', '2026-11-05', '2026-11-19', '2026-11-19')"));
        // Here 238 less the 100 paid leaves 138 open.
        User.Exec(QStringLiteral("insert into OFFPOS (LFDNR, AUFTRAGLFDNR, KUNDENLFDNR, ART, AUFTRAGSWERT, "
                                 "OFFENERBETRAG, GEZAHLT, RGDATUM, DATUM, ZAHLBARBIS, FAELLIGAM) values (9622, 9602, "
                                 "9002, 'B', 238, 138, 100, '2026-10-01', '2026-10-01', '2026-10-31', '2026-10-31')"));
        // Paid today: the payment lists cover today unless the user chooses another period.
        User.Exec(QStringLiteral("insert into UMSATZ (LFDNR, AUFTRAGLFDNR, KUNDENLFDNR, ART, ZAHLBETRAG, ZAHLDATUM, "
                                 "BELEG) values (9631, 9601, 9001, 'A', 50, current_date, 'K-1')"));
        // The supplier's payment has a voucher number of its own, so the list of outgoing payments
        // can be told from the incoming one by "B-1" and "K-1".
        User.Exec(QStringLiteral("insert into UMSATZ (LFDNR, AUFTRAGLFDNR, KUNDENLFDNR, ART, ZAHLBETRAG, ZAHLDATUM, "
                                 "BELEG) values (9632, 9602, 9002, 'B', 100, current_date, 'B-1')"));
        // The store is not written by the test but taken from the company's first start. Its
        // number is looked up, while the prints expect it under the name "Hauptlager".
        const QString lager = User.Value(QStringLiteral("select min(LFDNR) from LAGER")).toString();
        // The stock of 12 repeats BESTAND of the article, and the minimum of 3 stands beside it in
        // the stock list as "12,00 3,00".
        User.Exec(QStringLiteral("insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND, BESTANDMINDEST) "
                                 "values (9641, 9101, %1, 12, 3)")
                      .arg(lager));
        // There is no where clause, so every article of the company gets this store.
        User.Exec(QStringLiteral("update ARTIKEL set LAGERLFDNR = %1").arg(lager));
        // The count differs from the expected stock on purpose: 12 and 11 show up as "12,00
        // 11,00", which would reveal swapped columns.
        User.Exec(QStringLiteral("insert into INVENTUR (LFDNR, STICHTAG, GEBUCHT, ARTIKELLFDNR, LAGERLFDNR, "
                                 "BESTANDINVENTUR, BESTANDSOLL) values (9651, '2026-12-31', 'N', 9101, %1, 11, 12)")
                      .arg(lager));
    }

    // Through the road to the print window, then "Datei" and "Speichern":
    // the PDF's text. The print window is closed again.
    QString Drucke(const TDruckFall &fall)
    {
        // Static, so the number goes on counting over all tests of the process. A module printed
        // twice, such as "Kun" for list and label, gets two files, and no case can read the PDF of
        // an earlier one.
        static int nummer = 0;
        // The target has to be set before "Speichern" is clicked; the text is read back from this
        // same path at the end.
        Hooks.ExportFile = Dir.filePath(QStringLiteral("%1-%2.pdf").arg(QLatin1String(fall.Modul)).arg(++nummer));
        fall.Weg(User);
        // The road must leave the print window in front, since only the active window is looked
        // at.
        auto *fenster = User.Active<TfrmDrucken>();
        if (!fenster) {
            // Naming the window that is in front instead shows at which step the road went astray,
            // for instance at a dialog still open.
            ADD_FAILURE() << "kein Druckfenster, vorn: " << User.ActiveWindow()->metaObject()->className() << " "
                          << User.ActiveWindow()->windowTitle().toStdString();
            // The empty text makes the checks for heading and row in Pruefe fail as well, and the
            // remaining cases still run.
            return QString();
        }
        // This check and the next are not fatal, so a missing or wrong form is reported and the
        // print is still tried; its text then appears in the messages of Pruefe.
        EXPECT_TRUE(fenster->HasForm());
        EXPECT_EQ(fenster->Formulare().Get_MODUL().compare(QLatin1String(fall.Modul), Qt::CaseInsensitive), 0);
        User.Click(QStringLiteral("Datei"));
        User.Click(QStringLiteral("Speichern"));
        User.Wait();
        User.Key(Qt::Key_Escape);
        return PdfText(Hooks.ExportFile);
    }

    // Takes the cases in the order given, which matters when one of them changes the data. A
    // failed case does not stop the list.
    void Pruefe(const std::vector<TDruckFall> &faelle)
    {
        for (const TDruckFall &fall : faelle) {
            SCOPED_TRACE(fall.Modul);
            const QString text = Drucke(fall);
            // The heading is searched in the raw text, so its blanks must match exactly; only the
            // row is compared with blanks reduced.
            EXPECT_TRUE(text.contains(fall.Titel)) << text.toStdString();
            // The words of the first row follow each other on one line.
            const QString zeile = fall.ErsteZeile.join(QStringLiteral(" "));
            bool gefunden = false;
            // The text of a PDF may separate columns by long runs of blanks. simplified() turns
            // each run into one blank and trims the ends, so "KANNE     Kaffeekanne" matches
            // "KANNE Kaffeekanne". Other columns may stand before or after the words.
            for (const QString &line : text.split(u'\n'))
                gefunden = gefunden || line.simplified().contains(zeile);
            EXPECT_TRUE(gefunden) << zeile.toStdString() << "\n" << text.toStdString();
            // Clears the workspace so that the next road starts without windows of this one;
            // otherwise "Drucken" or a page could be taken from an old window.
            User.Menu(QStringLiteral("Fenster > Alle schließen"));
        }
        // Checked once after all cases: an answer prepared by a "Nein:" step that was never used
        // means that its question did not come up.
        EXPECT_EQ(User.Answers().Remaining(), 0);
    }

    TUserDriver User;
    // Holds the PDFs and is removed together with the fixture object.
    QTemporaryDir Dir;
    TPrintTestHooks Hooks;
};

// The form in which the prints show a date and in which it is typed into the payment dialog. The
// payments are written with current_date, so their expected rows begin with this text.
QString Heute()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

// Turns step texts into a road that can be walked later. A prefix selects the action: "Seite:" the
// side bar, "Menü:" a menu path, "Reiter:" a tab, "Nein:" an answer prepared for a question. A
// text that matches no special form is clicked as a button. Steps that prepare an answer or a
// dialog must stand before the step that brings it up.
std::function<void(TUserDriver &)> Weg(std::initializer_list<const char *> schritte)
{
    std::vector<QString> liste;
    // Converted from UTF-8 because the steps contain umlauts, as in "Menü:" and "Aufträge".
    for (const char *schritt : schritte)
        liste.push_back(QString::fromUtf8(schritt));
    // The list is captured by value: the function returned here is called long after Weg has ended
    // and the array behind the initializer list is gone.
    return [liste](TUserDriver &user) {
        for (const QString &schritt : liste) {
            // The number given to mid is the length of the prefix in characters, not bytes:
            // "Seite:" has 6, and "Menü:" has 5 although its ü takes two bytes in UTF-8. A new
            // prefix needs its own length.
            if (schritt.startsWith(QStringLiteral("Seite:")))
                user.SideBar(schritt.mid(6));
            else if (schritt.startsWith(QStringLiteral("Menü:")))
                user.Menu(schritt.mid(5));
            else if (schritt.startsWith(QStringLiteral("Reiter:")))
                user.Tab(schritt.mid(7));
            else if (schritt.startsWith(QStringLiteral("Nein:")))
                user.Answers().Answer(mrNo, schritt.mid(5));
            else if (schritt == u"Barzahlung")
                // The payment dialog: the amount it proposes, received today.
                user.WhenAnyDialog([&user](QDialog *) {
                    // Runs only when the dialog appears, during a later step of the same road. The
                    // amount is left untouched; just the date is typed.
                    user.TypeInto(QStringLiteral("Buchungsdatum"), Heute(), Qt::Key_unknown);
                    user.Click(QStringLiteral("OK"));
                });
            else if (schritt.startsWith(QStringLiteral("Dialog:")))
                user.WhenAnyDialog([&user, knopf = schritt.mid(7)](QDialog *) { user.Click(knopf); });
            else
                user.Click(schritt);
        }
    };
}

} // namespace

// The company of the first start holds every form of the catalogue; its
// first print finds its form and asks nothing.
TEST_F(DruckmoduleStandard, ANewCompanyPrintsAtOnceWithTheFormsOfItsFirstStart)
{
    // The catalogue is parsed here a second time, independently of the program, to learn how many
    // forms the company should hold. A form lost or doubled at the first start makes the counts
    // differ.
    TDruckformularKatalogOrdner katalog(DruckformularKatalogOrdner());
    QList<TDruckformularKatalogEintrag> eintraege;
    QString fehler;
    ASSERT_TRUE(ParseDruckformularKatalog(katalog.Get(QStringLiteral("_formulare.xml")), eintraege, fehler));
    EXPECT_EQ(User.Value(QStringLiteral("select count(*) from DRUCKFORMULAR")).toInt(), eintraege.size());
    // Questions asked up to this point are not counted against the print; only a longer list
    // afterwards fails the test.
    const qsizetype gefragt = User.Answers().Asked().size();
    User.SideBar(QStringLiteral("Aufträge"));
    User.Menu(QStringLiteral("Drucken > Auftragsbest."));
    auto *fenster = User.Active<TfrmDrucken>();
    ASSERT_TRUE(fenster);
    EXPECT_TRUE(fenster->HasForm());
    EXPECT_EQ(fenster->Formulare().Get_BEZEICHNUNG(), QStringLiteral("Auftragsbestätigung"));
    // The message is built only on failure, and then the list has at least the new question as its
    // last entry.
    EXPECT_EQ(User.Answers().Asked().size(), gefragt) << User.Answers().Asked().last().Text.toStdString();
}

// For the labels, the name printed on them serves as the heading, and another line of the same
// label as the row. The two "Kun" cases differ only in the menu item, so it is the road that
// decides between list and label.
TEST_F(DruckmoduleStandard, TheAddressWindowsPrintTheirListsAndLabels)
{
    // Reading the PDF back needs the external tool pdftotext; where it is not installed the test
    // counts as skipped, not failed.
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    // Shared by the customer list and the representative's customers, which both begin with
    // number, name and street.
    const QStringList meier = {QStringLiteral("10001"), QStringLiteral("Meier Bau"), QStringLiteral("Gartenweg 5")};
    Pruefe({
        {"Kun", Weg({"Seite:Kunden", "Menü:Drucken > Liste"}), QStringLiteral("Kundenliste"), meier},
        {"Kun", Weg({"Seite:Kunden", "Menü:Drucken > Etikett aktueller Kunde"}), QStringLiteral("Meier Bau"),
         {QStringLiteral("Gartenweg 5")}},
        {"Lfr", Weg({"Seite:Lieferanten", "Menü:Drucken > Liste"}), QStringLiteral("Lieferantenliste"),
         {QStringLiteral("70001"), QStringLiteral("Holzhandel Nord")}},
        {"Lfr", Weg({"Seite:Lieferanten", "Menü:Drucken > Etikett aktuelle Adresse"}), QStringLiteral("Holzhandel Nord"),
         {QStringLiteral("54321 Beispielstadt")}},
        {"Mab", Weg({"Menü:Stammdaten > Vertreter/Mitarbeiter", "Menü:Drucken > Liste"}),
         QStringLiteral("Mitarbeiterliste"), {QStringLiteral("90001"), QStringLiteral("Anna Vogel")}},
        {"Mab", Weg({"Menü:Stammdaten > Vertreter/Mitarbeiter", "Menü:Drucken > Etikett aktuelle Adresse"}),
         QStringLiteral("Anna Vogel"), {QStringLiteral("Gartenweg 5")}},
        {"AnsprechK", Weg({"Seite:Kunden", "AP", "Drucken"}), QStringLiteral("Ansprechpartner"),
         {QStringLiteral("Eva Schmidt"), QStringLiteral("Einkauf")}},
        {"AnsprechL", Weg({"Seite:Lieferanten", "AP", "Drucken"}), QStringLiteral("Ansprechpartner"),
         {QStringLiteral("Jan Holm"), QStringLiteral("Verkauf")}},
        {"KontakteK", Weg({"Seite:Kunden", "Kontakte", "Drucken"}), QStringLiteral("Kontakthistorie"),
         {QStringLiteral("Telefon"), QStringLiteral("Eva Schmidt"), QStringLiteral("Angebot besprochen")}},
        {"KontakteL", Weg({"Seite:Lieferanten", "Kontakte", "Drucken"}), QStringLiteral("Kontakthistorie"),
         {QStringLiteral("Telefon")}},
        {"KontakteM", Weg({"Menü:Stammdaten > Vertreter/Mitarbeiter", "Kontakte", "Drucken"}),
         QStringLiteral("Kontakthistorie"), {QStringLiteral("Telefon")}},
        {"KunPreis", Weg({"Seite:Kunden", "Preise", "Drucken"}), QStringLiteral("Artikelpreise des Kunden"),
         {QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne"), QStringLiteral("10,00"), QStringLiteral("71,50")}},
        {"LfrArt", Weg({"Seite:Lieferanten", "Lieferprg.", "Drucken"}), QStringLiteral("Lieferprogramm"),
         {QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne"), QStringLiteral("HN-77")}},
        {"LfrPreis", Weg({"Seite:Lieferanten", "Lieferprg.", "Reiter:Artikelpreise", "Drucken"}),
         QStringLiteral("Artikelpreise des Lieferanten"),
         {QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne"), QStringLiteral("0,00"), QStringLiteral("38,20")}},
        {"KunSernr", Weg({"Seite:Kunden", "Seriennummern", "Drucken"}), QStringLiteral("Seriennummern des Kunden"),
         {QStringLiteral("SN-0815"), QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne")}},
        {"LfrSernr", Weg({"Seite:Lieferanten", "Seriennummern", "Drucken"}),
         QStringLiteral("Seriennummern des Lieferanten"), {QStringLiteral("SN-0815")}},
        {"MabKun", Weg({"Menü:Stammdaten > Vertreter/Mitarbeiter", "Kunden", "Drucken"}),
         QStringLiteral("Kunden des Vertreters"), meier},
    });
}

// Amounts are expected in German notation, so 71.50 in the database is "71,50" here. ArtKun and
// ArtLfr need "Drucken" twice, because the first click does not yet bring the print window to the
// front. The three stock prints share one road up to "Info Lagerbestand" and differ in the tab
// chosen there.
TEST_F(DruckmoduleStandard, TheArticleWindowsPrintTheirListsAndLabels)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    Pruefe({
        {"Art", Weg({"Seite:Artikel", "Menü:Drucken > Liste"}), QStringLiteral("Artikelliste"),
         {QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne"), QStringLiteral("Stk"), QStringLiteral("12,00"),
          QStringLiteral("79,90"), QStringLiteral("40,00")}},
        {"Art", Weg({"Seite:Artikel", "Menü:Drucken > Etikett aktueller Artikel"}), QStringLiteral("KANNE"),
         {QStringLiteral("Preis: 79,90 €")}},
        {"ArtPreis-K", Weg({"Seite:Artikel", "Menü:Extras > Preise", "Drucken"}),
         QStringLiteral("individuelle Kundenpreise"),
         {QStringLiteral("10001"), QStringLiteral("Meier Bau"), QStringLiteral("10,00"), QStringLiteral("71,50")}},
        {"ArtPreis-L",
         Weg({"Seite:Artikel", "Menü:Extras > Preise", "Reiter:EK-Preise bei Lieferanten", "Drucken"}),
         QStringLiteral("EK-Preise beim Lieferanten"), {QStringLiteral("70001"), QStringLiteral("Holzhandel Nord")}},
        {"ArtKun", Weg({"Seite:Artikel", "Menü:Extras > Kunden", "Drucken", "Drucken"}),
         QStringLiteral("Artikelverkäufe an Kunden"),
         {QStringLiteral("4000"), QStringLiteral("05.11.2026"), QStringLiteral("10001"), QStringLiteral("Meier Bau")}},
        {"ArtLfr", Weg({"Seite:Artikel", "Menü:Extras > Einkauf", "Drucken", "Drucken"}),
         QStringLiteral("Artikeleinkäufe bei Lieferanten"),
         {QStringLiteral("2000"), QStringLiteral("01.10.2026"), QStringLiteral("70001"), QStringLiteral("Holzhandel Nord")}},
        {"ArtSernr", Weg({"Seite:Artikel", "Menü:Extras > Seriennummern", "Drucken"}),
         QStringLiteral("Artikel-Seriennummern"), {QStringLiteral("SN-0815"), QStringLiteral("01.10.2026")}},
        {"Artstlst", Weg({"Seite:Artikel", "Menü:Extras > Stückliste", "Drucken"}), QStringLiteral("Stückliste"),
         {QStringLiteral("KDECKEL"), QStringLiteral("Kannendeckel"), QStringLiteral("2,00")}},
        {"LagerBestand", Weg({"Seite:Artikel", "Reiter:Kartei", "Reiter:Bestand", "Info Lagerbestand", "Drucken"}), QStringLiteral("Lagerbestand"),
         {QStringLiteral("Hauptlager"), QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne"), QStringLiteral("12,00"),
          QStringLiteral("3,00")}},
        {"LagerBestandLgr", Weg({"Seite:Artikel", "Reiter:Kartei", "Reiter:Bestand", "Info Lagerbestand", "Reiter:Gliederung nach Lager", "Drucken"}),
         QStringLiteral("Lagerbestand pro Lager"), {QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne")}},
        {"LagerBestandArt", Weg({"Seite:Artikel", "Reiter:Kartei", "Reiter:Bestand", "Info Lagerbestand", "Reiter:Gliederung nach Artikel", "Drucken"}),
         QStringLiteral("Lagerbestand pro Artikel"), {QStringLiteral("Hauptlager"), QStringLiteral("12,00")}},
        {"Inventur", Weg({"Seite:Artikel", "Menü:Extras > Inventur", "Drucken"}), QStringLiteral("Inventur"),
         {QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne"), QStringLiteral("Hauptlager"), QStringLiteral("12,00"),
          QStringLiteral("11,00")}},
    });
}

// The five purchase documents from Bestellanfrage to Wareneingang all print order 2000, so the
// heading is what tells them apart. In the last case the "Nein:" and "Barzahlung" steps come
// before the menu item, because the question and the payment dialog appear while that item is
// being carried out.
TEST_F(DruckmoduleStandard, TheDocumentWindowsPrintTheirListsAndLabels)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    Pruefe({
        {"AtrLAB", Weg({"Seite:Aufträge", "Menü:Drucken > Auftragsbest."}), QStringLiteral("Auftragsbestätigung 4000"),
         {QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne")}},
        {"AtrLAL", Weg({"Seite:Aufträge", "Menü:Drucken > Auftragsliste", "Drucken"}), QStringLiteral("Auftragsliste"),
         {QStringLiteral("4000"), QStringLiteral("Rechnung"), QStringLiteral("05.11.2026"), QStringLiteral("10001"),
          QStringLiteral("Meier Bau"), QStringLiteral("95,08")}},
        {"AtrLPL", Weg({"Seite:Aufträge", "Menü:Drucken > Provisionsabrechnung", "Drucken"}),
         QStringLiteral("Provisionsabrechnung"),
         {QStringLiteral("4000"), QStringLiteral("05.11.2026"), QStringLiteral("Vogel"), QStringLiteral("Meier Bau"),
          QStringLiteral("79,90"), QStringLiteral("4,00")}},
        {"AtrEAdr", Weg({"Seite:Aufträge", "Menü:Drucken > Adressetiketten"}), QStringLiteral("Meier Bau"),
         {QStringLiteral("54321 Beispielstadt")}},
        {"AtrEArt", Weg({"Seite:Aufträge", "Menü:Drucken > Artikeletiketten"}), QStringLiteral("KANNE"),
         {QStringLiteral("Kaffeekanne")}},
        {"AtrESon", Weg({"Seite:Aufträge", "Menü:Drucken > sonstige Etiketten"}), QStringLiteral("Beleg 4000"),
         {QStringLiteral("Betrag: 95,08 €")}},
        {"OpoLAtr", Weg({"Menü:Aufträge > Offene Posten", "Menü:Aktionen > Offene Posten-Liste"}),
         QStringLiteral("Offene Posten Aufträge"),
         {QStringLiteral("4000"), QStringLiteral("10001"), QStringLiteral("Meier Bau")}},
        // The period's dialog closes and leaves the print window in front.
        {"Zahlungseingang",
         Weg({"Menü:Aufträge > Offene Posten", "Menü:Aktionen > Zahlungseingänge drucken > sortiert nach Beleg",
              "Drucken"}),
         QStringLiteral("Zahlungseingang"), {Heute(), QStringLiteral("K-1"), QStringLiteral("4000"), QStringLiteral("10001")}},
        {"BstLBA", Weg({"Seite:Bestellungen", "Menü:Drucken > Bestellanfrage"}), QStringLiteral("Bestellanfrage 2000"),
         {QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne")}},
        {"BstLSO", Weg({"Seite:Bestellungen", "Menü:Drucken > Sonstiges"}), QStringLiteral("Sonstiges 2000"),
         {QStringLiteral("Kaffeekanne")}},
        {"BstLBE", Weg({"Seite:Bestellungen", "Menü:Drucken > Bestellung"}), QStringLiteral("Bestellung 2000"),
         {QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne")}},
        {"BstLST", Weg({"Seite:Bestellungen", "Menü:Drucken > Bestell-Storno"}), QStringLiteral("Bestell-Storno 2000"),
         {QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne")}},
        {"BstLWE", Weg({"Seite:Bestellungen", "Menü:Drucken > Wareneingang"}), QStringLiteral("Wareneingang 2000"),
         {QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne")}},
        {"BstLBL", Weg({"Seite:Bestellungen", "Menü:Drucken > Liste"}), QStringLiteral("Bestellungsliste"),
         {QStringLiteral("2000"), QStringLiteral("Sonstiges"), QStringLiteral("01.10.2026"), QStringLiteral("70001")}},
        {"BstEAdr", Weg({"Seite:Bestellungen", "Menü:Drucken > Adressetiketten"}), QStringLiteral("Holzhandel Nord"),
         {QStringLiteral("54321 Beispielstadt")}},
        {"BstEArt", Weg({"Seite:Bestellungen", "Menü:Drucken > Artikeletiketten"}), QStringLiteral("KANNE"),
         {QStringLiteral("Kaffeekanne")}},
        {"BstESon", Weg({"Seite:Bestellungen", "Menü:Drucken > sonstige Etiketten"}), QStringLiteral("Beleg 2000"),
         {QStringLiteral("Betrag: 238,00 €")}},
        {"OpoLBst", Weg({"Menü:Bestellungen > Offene Posten", "Menü:Aktionen > Offene Posten-Liste"}),
         QStringLiteral("Offene Posten Bestellungen"), {QStringLiteral("2000"), QStringLiteral("70001")}},
        {"Zahlungsausgang",
         Weg({"Menü:Bestellungen > Offene Posten", "Menü:Aktionen > Zahlungsausgänge drucken > sortiert nach Beleg",
              "Drucken"}),
         QStringLiteral("Zahlungsausgang"), {Heute(), QStringLiteral("B-1"), QStringLiteral("2000")}},
        {"KunArt", Weg({"Seite:Kunden", "Artikel", "Drucken", "Drucken"}), QStringLiteral("Artikelkäufe des Kunden"),
         {QStringLiteral("4000"), QStringLiteral("05.11.2026"), QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne")}},
        {"LfrArtPos", Weg({"Seite:Lieferanten", "Artikel", "Drucken", "Drucken"}),
         QStringLiteral("Artikelkäufe beim Lieferanten"),
         {QStringLiteral("2000"), QStringLiteral("01.10.2026"), QStringLiteral("KANNE")}},
        // A cash invoice confirms the amount received: the invoice keeps its
        // open item, and what is still open is received in cash as the
        // payment dialog proposes. Last, since it settles the item that the
        // open-item and payment lists above show.
        {"AtrLRB",
         Weg({"Seite:Aufträge", "Nein:Soll der offene Posten überschrieben werden?", "Barzahlung",
              "Menü:Drucken > Barrechnung"}),
         QStringLiteral("Barrechnung 4000"),
         {QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne")}},
    });
}

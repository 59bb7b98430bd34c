// The sales window's list and its "Aktionen" menu as a user meets them, on
// a company of the program's own first start: a document continued or
// copied joins the list beside what its search found, "Aktualisieren"
// brings a list opened on one document back to its search, the menu offers
// nothing that cannot act while no document is shown, and a credit note
// continued from an invoice is credited in full on its open item.

#include "usersupport/userdriver.h"

#include <gtest/gtest.h>

namespace {

// Customer 5 with 2 % cash discount in 10 days and 14 days to pay.
void ListeKunde(TUserDriver &user)
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL, ZAHLUNGIN, SKONTO, SKONTOTAGE) "
                             "values (9001, lpad('5', 8), 'K', 'Fünf', 'N', 14, 2, 10)"));
}

// A document of customer 5 with its terms, not posted; for a sales kind one
// free position of 100,00 net at 19 % (119,00 in all); printed as the kinds given.
void ListeBeleg(TUserDriver &user, int lfdnr, const QString &art, int kind, const QString &nr,
                const QString &gedruckt = QStringLiteral("'N', 'N'"))
{
    user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                             "RESERVIERT, ERLEDIGT, KUNDENLFDNR, KUNDENNR, NAME, URSPRUNGLFDNR, ENDBETRAG, "
                             "ENDBETRAG1NETTO, STEUER1, SKONTO, SKONTOTAGE, ZAHLUNGIN, ATRTYP4, ATRTYP5) values (%1, "
                             "'%2', %3, lpad('%4', 12), current_date, 'N', 'N', 'N', 'N', 9001, lpad('5', 8), 'Fünf', "
                             "%1, 119, 100, 19, 2, 10, 14, %5)")
                  .arg(lfdnr)
                  .arg(art)
                  .arg(kind)
                  .arg(nr, gedruckt));
    if (art == u"A")
        user.Exec(QStringLiteral("insert into ATRPOS (LFDNR, ART, AUFTRAGLFDNR, POS, BEZEICHNUNG, MENGE, EPREIS, GPREIS, "
                                 "GPREISNETTO, STEUERSATZ, POSITIONBUCHEN, POSITIONANZEIGEN, PREISANZEIGEN, ARTGEBUCHT, "
                                 "ARTRESERVIERT, SKONTIERBAR) values (%1, 'Pos', %2, 100, 'Montage', 1, 100, 100, 100, "
                                 "' 1', 'J', 'J', 'J', 'N', 'N', 'J')")
                      .arg(lfdnr + 50)
                      .arg(lfdnr));
}

// The document numbers the window's list shows, sorted.
QStringList ListeNummern(TUserDriver &user, const QString &spalte = QStringLiteral("Auftragnr."))
{
    user.Tab(QStringLiteral("Liste"));
    QStringList nummern;
    for (int i = 0; i < user.GridRows().size(); ++i)
        nummern << user.Cell(i, spalte).trimmed();
    nummern.sort();
    return nummern;
}

// The document of the number shown on the card page.
void ListeZeige(TUserDriver &user, const QString &nummer)
{
    user.Tab(QStringLiteral("Liste"));
    for (int i = 0; i < user.GridRows().size(); ++i)
        if (user.Cell(i, QStringLiteral("Auftragnr.")).trimmed() == nummer)
            user.ClickCell(i, QStringLiteral("Auftragnr."));
    user.Tab(QStringLiteral("Kartei"));
}

} // namespace

TEST(VerkaufslisteAlsBenutzer, AContinuedOrCopiedDocumentJoinsTheListBesideItsSearch)
{
    TUserDriver user;
    ListeKunde(user);
    ListeBeleg(user, 9401, QStringLiteral("A"), 4, QStringLiteral("4000"));
    ListeBeleg(user, 9402, QStringLiteral("A"), 4, QStringLiteral("4001"));
    ListeBeleg(user, 9403, QStringLiteral("B"), 1, QStringLiteral("1000"));
    user.SideBar(QStringLiteral("Aufträge"));
    ASSERT_EQ(ListeNummern(user), (QStringList{QStringLiteral("4000"), QStringLiteral("4001")}));

    // The credit note of 4000 and the offer copied from it stand beside both invoices.
    ListeZeige(user, QStringLiteral("4000"));
    user.Menu(QStringLiteral("Aktionen > Fortführen als > Gutschrift"));
    EXPECT_EQ(user.Text(QStringLiteral("Gutschrift")).trimmed(), u"9000");
    EXPECT_EQ(ListeNummern(user),
              (QStringList{QStringLiteral("4000"), QStringLiteral("4001"), QStringLiteral("9000")}));
    user.Click(QStringLiteral("Aktualisieren"));
    EXPECT_EQ(ListeNummern(user),
              (QStringList{QStringLiteral("4000"), QStringLiteral("4001"), QStringLiteral("9000")}));
    user.Tab(QStringLiteral("Kartei"));
    user.Menu(QStringLiteral("Aktionen > Kopieren in > Angebot"));
    EXPECT_EQ(user.Text(QStringLiteral("Angebot")).trimmed(), u"1000");
    EXPECT_EQ(ListeNummern(user), (QStringList{QStringLiteral("1000"), QStringLiteral("4000"), QStringLiteral("4001"),
                                               QStringLiteral("9000")}));

    // The purchase window opened on the order continued from 4001 lists
    // its search again on "Aktualisieren", standing on that order.
    ListeZeige(user, QStringLiteral("4001"));
    user.Menu(QStringLiteral("Aktionen > Fortführen als > Bestellung"));
    ASSERT_EQ(user.ActiveWindow()->windowTitle(), u"Bestellungen");
    const QString bestellung = user.Text(QStringLiteral("Bestellung")).trimmed();
    user.Click(QStringLiteral("Aktualisieren"));
    EXPECT_EQ(ListeNummern(user, QStringLiteral("Bestellungnr.")), (QStringList{QStringLiteral("1000"), bestellung}));
    user.Tab(QStringLiteral("Kartei"));
    EXPECT_EQ(user.Text(QStringLiteral("Bestellung")).trimmed(), bestellung);
}

TEST(VerkaufslisteAlsBenutzer, AktionenOffersNothingThatCannotActWithoutADocument)
{
    TUserDriver user;
    user.SideBar(QStringLiteral("Aufträge"));
    const QStringList ohne = user.EnabledMenuEntries(QStringLiteral("Aktionen"));
    for (const char *eintrag : {"Kopieren in", "Fortführen als", "Buchen", "Stornieren", "Dokumente",
                                "Positionen übernehmen", "markieren"})
        EXPECT_FALSE(ohne.contains(QString::fromUtf8(eintrag))) << eintrag << ": " << ohne.join(u'|').toStdString();
    // What needs no document stays: a new one, a collective invoice for any customer.
    for (const char *eintrag : {"Neu", "Sammelrechnung erstellen"})
        EXPECT_TRUE(ohne.contains(QString::fromUtf8(eintrag))) << eintrag;

    // With a document shown they are offered again.
    ListeKunde(user);
    ListeBeleg(user, 9401, QStringLiteral("A"), 4, QStringLiteral("4000"));
    user.Click(QStringLiteral("Aktualisieren"));
    ListeZeige(user, QStringLiteral("4000"));
    const QStringList mit = user.EnabledMenuEntries(QStringLiteral("Aktionen"));
    for (const char *eintrag : {"Kopieren in", "Fortführen als", "Buchen", "Stornieren", "Positionen übernehmen",
                                "markieren"})
        EXPECT_TRUE(mit.contains(QString::fromUtf8(eintrag))) << eintrag << ": " << mit.join(u'|').toStdString();
}

// 119,00 credited is 119,00 to pay back: the invoice's cash discount is no
// discount the customer grants on a refund, and what the invoice was
// printed as (here a cash invoice) was never printed of the credit note.
TEST(VerkaufslisteAlsBenutzer, ACreditNoteOfAnInvoiceIsCreditedInFull)
{
    TUserDriver user;
    ListeKunde(user);
    ListeBeleg(user, 9401, QStringLiteral("A"), 4, QStringLiteral("4000"), QStringLiteral("'J', 'J'"));
    user.SideBar(QStringLiteral("Aufträge"));
    ListeZeige(user, QStringLiteral("4000"));
    user.Menu(QStringLiteral("Aktionen > Fortführen als > Gutschrift"));
    ASSERT_EQ(user.Text(QStringLiteral("Gutschrift")).trimmed(), u"9000");
    user.Answers().Answer(mrYes, QStringLiteral("Soll der Auftrag jetzt gebucht werden?"));
    user.Menu(QStringLiteral("Aktionen > Buchen"));
    EXPECT_EQ(user.Answers().Remaining(), 0);

    const QString gutschrift = QStringLiteral("(select LFDNR from AUFTRAG where AUFTRAGART=6)");
    EXPECT_EQ(user.Value(QStringLiteral("select ATRTYP4 || ATRTYP5 || ATRTYP6 from AUFTRAG where LFDNR=") + gutschrift)
                  .toString(),
              u"NNN");
    EXPECT_EQ(user.Value(QStringLiteral("select cast(AUFTRAGSWERT as numeric(15,2)) || '|' || "
                                        "cast(coalesce(SKONTOBETRAG, 0) as numeric(15,2)) || '|' || "
                                        "cast(OFFENERBETRAG as numeric(15,2)) || '|' || BARRECHNUNG || '|' || "
                                        "trim(iif(SKONTOBIS is null, '-', 'Frist')) from OFFPOS where AUFTRAGLFDNR=")
                             + gutschrift)
                  .toString(),
              u"-119.00|0.00|-119.00|N|-");
}

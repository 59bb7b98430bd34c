// The serial numbers of a position as a user assigns them, on a company of
// the program's own first start: an invoice's position of an article with
// serial numbers asks for them, and where none is free yet the dialog makes
// them ("Neu", the generator), assigned to the position at once.

#include "usersupport/userdriver.h"

#include "articles/artsernrgenfrm.h"
#include "documents/atrbstsernrauswahlfrm.h"

#include <gtest/gtest.h>

TEST(SeriennummernWahlAlsBenutzer, MissingNumbersAreMadeInTheDialog)
{
    TUserDriver user;
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values (9001, lpad('5', 8), 'K', "
                             "'Fünf', 'N')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, VK1, STEUERSATZ, "
                             "BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) values "
                             "(9101, 'MG', 'MG', 'Messgerät', 499, ' 1', 'N', 'N', 0, 0, 0, 'J')"));
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    user.Click(QStringLiteral("Schließen"));
    user.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("5"));

    QString status;
    user.WhenDialog<TfrmAtrBstSernrAuswahl>([&](TfrmAtrBstSernrAuswahl *dialog) {
        status = dialog->lblStatus->text();
        user.Click(QStringLiteral("Neu"));
        user.Click(QStringLiteral("Ok"));
    });
    user.WhenDialog<TfrmArtsernrgen>([&](TfrmArtsernrgen *) {
        user.TypeInto(QStringLiteral("Format"), QStringLiteral("SN-####"));
        user.TypeInto(QStringLiteral("Startnummer"), QStringLiteral("7"));
        user.Click(QStringLiteral("Seriennummern generieren"));
        user.Click(QStringLiteral("OK"));
    });
    user.ClickCell(0, QStringLiteral("Artikelnr."));
    user.Type(QStringLiteral("MG"));
    user.Key(Qt::Key_Return);
    user.Wait();
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_TRUE(status.contains(QStringLiteral("Bitte erzeugen Sie 1 neue Seriennummern."))) << status.toStdString();
    // Made for the article and assigned to the invoice's position and its customer.
    EXPECT_EQ(user.Value(QStringLiteral("select s.SERIENNR || '|' || s.KUNDENLFDNR || '|' || p.ARTIKELNR from ARTSERNR s "
                                        "join ATRPOS p on p.LFDNR=s.ATRPOSLFDNR where s.ARTIKELLFDNR=9101"))
                  .toString(),
              u"SN-0007|9001|MG");
    EXPECT_EQ(user.Cell(0, QStringLiteral("Sernr.")), u"1");
}

// Two typed as the quantity in the dialog: the margin is that of two pieces
// (2 x 89,90 - 2 x 50,00 = 79,80), on the position and the invoice.
TEST(SeriennummernWahlAlsBenutzer, AQuantityTypedInTheDialogCountsInTheMargin)
{
    TUserDriver user;
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values (9001, lpad('5', 8), 'K', "
                             "'Fünf', 'N')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, VK1, EKPREIS, "
                             "STEUERSATZ, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) "
                             "values (9101, 'BM', 'BM', 'Bohrmaschine', 89.90, 50, ' 1', 'N', 'N', 0, 0, 0, 'J')"));
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    user.Click(QStringLiteral("Schließen"));
    user.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("5"));

    user.WhenDialog<TfrmAtrBstSernrAuswahl>([&](TfrmAtrBstSernrAuswahl *) {
        user.TypeInto(QStringLiteral("Artikelmenge"), QStringLiteral("2"));
        user.Click(QStringLiteral("Neu"));
        user.Click(QStringLiteral("Ok"));
    });
    user.WhenDialog<TfrmArtsernrgen>([&](TfrmArtsernrgen *) {
        user.Click(QStringLiteral("Seriennummern generieren"));
        user.Click(QStringLiteral("OK"));
    });
    user.ClickCell(0, QStringLiteral("Artikelnr."));
    user.Type(QStringLiteral("BM"));
    user.Key(Qt::Key_Return);
    user.Wait();
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Cell(0, QStringLiteral("Menge")), u"2,00");
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select cast(p.ERTRAG as numeric(15,2)) || '|' || cast(a.ERTRAG as "
                                        "numeric(15,2)) from ATRPOS p join AUFTRAG a on a.LFDNR=p.AUFTRAGLFDNR "
                                        "where p.ARTIKELNR='BM'"))
                  .toString(),
              u"79.80|79.80");
}

// The sender of a new company's first documents: the company of the first
// start has none (never the sample sender "Musterfirma GmbH ...") and no bank
// account; once the user has entered the company's details on the options
// page "Firma", the documents' sender line is made of them, the first
// account shows the IBAN entered, and a sender set by hand on the print page
// is printed as it stands.

#include "optionenseite.h"
#include "usersupport/userdriver.h"

#include "mainwindow/mandantauswahlfrm.h"
#include "options/einstellungenfrm.h"
#include "printing/btdrucken.h"
#include "printing/llitems.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// What the documents' print data hold for the item.
QString Gedruckt(const char *name)
{
    TCustomBTDrucken drucken(QStringLiteral("A"));
    const TLLBaseItem *item = drucken.FindItem(true, true, QString::fromUtf8(name));
    return item ? item->Get_TEXT() : QStringLiteral("<fehlt>");
}

} // namespace

TEST(FirmenAbsender, TheCompanyEnteredAfterTheFirstStartSignsItsDocuments)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    EXPECT_EQ(Gedruckt("FirmenAbsender"), QString());

    user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *) {
        GibtFirmaEin(user);
        user.TypeInto(QStringLiteral("IBAN"), QStringLiteral("DE02120300000000202051"));
        user.Click(QStringLiteral("OK"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(Gedruckt("FirmenAbsender"), QStringLiteral("Holzbau Berg GmbH   Lindenweg 3   79098 Freiburg"));
    EXPECT_EQ(Gedruckt("Bank1"), QString());
    EXPECT_EQ(Gedruckt("IBAN1"), QStringLiteral("DE02120300000000202051"));

    user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *) {
        OptionenSeite(user, QStringLiteral("Drucken > Einstellungen"));
        user.TypeInto(QStringLiteral("Absender für Adressetikett"), QStringLiteral("Berg, Lindenweg 3, Freiburg"));
        user.Click(QStringLiteral("OK"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(Gedruckt("FirmenAbsender"), QStringLiteral("Berg, Lindenweg 3, Freiburg"));
}

// The details entered on the page "Firma" show at once as the sender of the
// address labels on the print page, where the sample gave way, and again
// when the options open next; the sample stays stored, so that the line
// follows the company's details. The program's first company "Firma" takes
// the firm's name in the company list.
TEST(FirmenAbsender, ThePrintPageAndTheCompanyListShowTheDetailsEntered)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString muster = QStringLiteral("Musterfirma GmbH   Musterweg 17   23456 Musterhausen");
    const QString eigener = QStringLiteral("Holzbau Berg GmbH   Lindenweg 3   79098 Freiburg");
    const QString absender = QStringLiteral("Absender für Adressetikett");
    QString vorher, nachher, wieder;
    user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *) {
        OptionenSeite(user, QStringLiteral("Drucken > Einstellungen"));
        vorher = user.Text(absender);
        GibtFirmaEin(user);
        OptionenSeite(user, QStringLiteral("Drucken > Einstellungen"));
        nachher = user.Text(absender);
        user.Click(QStringLiteral("OK"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *) {
        OptionenSeite(user, QStringLiteral("Drucken > Einstellungen"));
        wieder = user.Text(absender);
        user.Click(QStringLiteral("Abbruch"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(vorher, QString());
    EXPECT_EQ(nachher, eigener);
    EXPECT_EQ(wieder, eigener);
    // The stored line is still the sample (or the default standing for it).
    const QVariant gespeichert = user.Value(
        QStringLiteral("select WERT from SETUP where SCHLUESSEL = 'FensterAbsender' and BENUTZERKUERZEL = 'SYS'"));
    EXPECT_TRUE(gespeichert.isNull() || gespeichert.toString() == muster) << gespeichert.toString().toStdString();

    QStringList firmen;
    user.WhenDialog<TfrmMandantauswahl>([&](TfrmMandantauswahl *dialog) {
        for (int i = 0; i < dialog->lbMandanten->count(); ++i)
            firmen << dialog->lbMandanten->item(i)->text();
        user.Click(QStringLiteral("Abbruch"));
    });
    user.Menu(QStringLiteral("Stammdaten > Mandant wechseln"));
    EXPECT_EQ(firmen, QStringList{QStringLiteral("Holzbau Berg GmbH")});
}

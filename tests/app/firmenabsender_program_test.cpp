// The sender of a new company's first documents: the company of the first
// start keeps the sample sender "Musterfirma GmbH ..." and the sample bank
// accounts; once the user has entered the company's details on the options
// page "Firma", the documents' sender line is made of them, the sample bank
// of the first account gives way to the IBAN entered, and a sender set by
// hand on the print page is printed as it stands.

#include "optionenseite.h"
#include "usersupport/userdriver.h"

#include "options/einstellungenfrm.h"
#include "printing/btdrucken.h"
#include "printing/llitems.h"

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
    EXPECT_EQ(Gedruckt("FirmenAbsender"), QStringLiteral("Musterfirma GmbH   Musterweg 17   23456 Musterhausen"));

    user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *) {
        OptionenSeite(user, QStringLiteral("Firma"));
        user.TypeInto(QStringLiteral("Firmenname"), QStringLiteral("Holzbau Berg GmbH"));
        user.TypeInto(QStringLiteral("Straße"), QStringLiteral("Lindenweg 3"));
        // Land, postcode and town stand in one row under one label.
        user.TypeInto(QStringLiteral("Land PLZ Ort"), QStringLiteral("D"));
        user.Type(QStringLiteral("79098"));
        user.Key(Qt::Key_Tab);
        user.Type(QStringLiteral("Freiburg"));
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

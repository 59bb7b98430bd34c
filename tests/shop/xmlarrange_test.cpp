// Normalising the orders after the walk: replacement lists, home country,
// salutations, the split name, the currency rate; and which defines a
// second run of the same engine keeps.

#include "xmltestsupport.h"

#include <gtest/gtest.h>

namespace {

// The quotes in the replacement lists hold an entry together when its key or value contains a
// blank or a comma, as in the one for Bosnia. INLAND names two codes so that both a converted D
// and a DE straight from the file count as the home country.
const QString kDefines = QStringLiteral(
    "<Defines><DECIMALSEPARATOR>.</DECIMALSEPARATOR>"
    "<CONVERTLAND>Deutschland=D, \"United Kingdom=GB\" \"Bosnia, Herzegovina=BA\"</CONVERTLAND>"
    "<INLAND>D,DE</INLAND>"
    "<CONVERTZAHLWEISE>cod=Nachnahme,\"Kauf auf Rechnung=Rechnung, 14 Tage\"</CONVERTZAHLWEISE>"
    "<CONVERTLIEFERART>dhl=DHL</CONVERTLIEFERART></Defines>");

// An order element <o> with an address element <k> of the given attributes.
QString KunAdresse(TXMLImportRun &run, const QString &attributes)
{
    // Only %1 is filled here. The values starting with # name the field that receives the
    // attribute, so an attribute missing from the order leaves its field unwritten and out of the
    // result.
    const QString definition =
        QStringLiteral("<r>%1<o NewData='Auftrag'><k NewData='KunAdresse' nm='#NAME' land='#LAND' an='#ANREDE' "
                       "zw='#ZAHLWEISE' la='#LIEFERART' vn='#VORNAME_NAME'/></o></r>")
            .arg(kDefines);
    // The marker text matches no expected value, so a failed run shows up in the comparison, and
    // order 0 is not read unless exactly one order exists.
    if (!run.Run(QStringLiteral("<r><o><k %1/></o></r>").arg(attributes), definition) || run.Engine.Count() != 1)
        return QStringLiteral("(run failed)");
    return WrittenFields(run.Engine.Auftrag(0).KunAdresse());
}

} // namespace

// Each row passes through the whole normalisation. For deutschland the list gives D whatever the
// case of the key, D is in INLAND, and LAND ends up written but empty. Schweiz is in neither list
// and stays as it is.
TEST(XMLImportArrange, AddressesAreNormalised)
{
    struct Case {
        const char *attributes;
        const char *written;
    };
    // A name of several words is cut at the first blank: Hans goes to VORNAME and Peter Meier to
    // NAME, replacing a NAME that was already there, as Eva Maria does with Schulz. Only the
    // one-letter salutation codes are translated; Herr stays Herr although m becomes Herrn.
    const Case cases[] = {
        {"land='deutschland'", "LAND="}, // converted, then the home country
        {"land='DE'", "LAND="},
        {"land='United Kingdom'", "LAND=GB"},
        {"land='Bosnia, Herzegovina'", "LAND=BA"},
        {"land='Schweiz'", "LAND=Schweiz"},
        {"an='F'", "ANREDE=Frau"},
        {"an='m'", "ANREDE=Herrn"},
        {"an='Herr'", "ANREDE=Herr"},
        {"an='Frau'", "ANREDE=Frau"},
        {"zw='Kauf auf Rechnung'", "ZAHLWEISE=Rechnung, 14 Tage"},
        {"zw='COD' la='dhl'", "LIEFERART=DHL, ZAHLWEISE=Nachnahme"},
        {"zw='paypal' la='ups'", "LIEFERART=ups, ZAHLWEISE=paypal"},
        {"vn='Hans Peter Meier'", "NAME=Peter Meier, VORNAME=Hans"},
        {"vn=' Meier '", "NAME=Meier"},
        {"nm='Schulz' vn='Meier'", "NAME=Schulz"}, // a single word only fills an empty NAME
        {"nm='Schulz' vn='Eva Maria'", "NAME=Maria, VORNAME=Eva"},
    };
    for (const Case &c : cases) {
        TXMLImportRun run;
        EXPECT_EQ(KunAdresse(run, QString::fromUtf8(c.attributes)), QString::fromUtf8(c.written)) << c.attributes;
    }
    // Splitting leaves the source field readable under its own name, in any case of letters,
    // although the list of written fields does not show it.
    TXMLImportRun run;
    KunAdresse(run, QStringLiteral("vn='Hans Peter Meier'"));
    EXPECT_EQ(run.Engine.Auftrag(0).KunAdresse().GetValue(QStringLiteral("vorname_name")), "Hans Peter Meier");
}

// Payment and delivery kinds are replaced on the order too, not just on addresses, and both other
// address kinds get the same treatment as KunAdresse.
TEST(XMLImportArrange, EveryAddressAndTheOrderItselfAreNormalised)
{
    TXMLImportRun run;
    ASSERT_TRUE(run.Run(QStringLiteral("<r><o zw='cod' la='dhl'><a land='Deutschland' an='f'/>"
                                       "<l land='United Kingdom' an='M'/></o></r>"),
                        QStringLiteral("<r>%1<o NewData='Auftrag' zw='#ZAHLWEISE' la='#LIEFERART'>"
                                       "<a NewData='AtrAdresse' land='#LAND' an='#ANREDE'/>"
                                       "<l NewData='LfrAdresse' land='#LAND' an='#ANREDE'/></o></r>")
                            .arg(kDefines)));
    // An address that the file does not fill, here KunAdresse, gets no line, while LAND emptied by
    // the home country rule is still listed as written.
    EXPECT_EQ(WrittenOrders(run.Engine), "Auftrag: LIEFERART=DHL, ZAHLWEISE=Nachnahme\n"
                                         "AtrAdresse: ANREDE=Frau, LAND=\n"
                                         "LfrAdresse: ANREDE=Herrn, LAND=GB");
}

// The rate multiplies. With 2, the unit price 1.2345 becomes 2.469 and is rounded to 2.47, the
// total price 1.234567 becomes 2.469134 and is rounded to 2.4691, and the amount 10.12345 becomes
// 20.2469 in full.
TEST(XMLImportArrange, CurrencyRateConvertsAmountsAndPrices)
{
    const QString definition =
        QStringLiteral("<r>%1<o NewData='Auftrag' kurs='#UMRECHNUNGSKURS' vk='#VERSANDKOSTEN' eb='#ENDBETRAG' "
                       "gb='#GUTSCHEINBETRAG'><p NewData='Atrpos' ek='#EKPREIS' ep='#EPREIS' gp='#GPREIS'/></o></r>")
            .arg(kDefines);
    // The trailing zero of 4.90 tells a converted amount from an untouched one: conversion writes
    // 9.8, while without it the text of the file remains.
    const QString amounts = QStringLiteral("vk='4.90' eb='10.12345' gb='0.123456'");
    // The second position has a unit price only, so the cases also check that conversion adds no
    // EKPREIS or GPREIS the file did not give.
    const QString positions = QStringLiteral("<p ek='0.005' ep='1.2345' gp='1.234567'/><p ep='3'/>");
    struct Case {
        const char *rate; // the attribute, or none
        const char *order;
        const char *atrpos;
        int errors; // of the order and of each position
    };
    // A missing rate and a rate of zero both leave the values alone, but only the zero is an
    // error.
    const Case cases[] = {
        // Amounts unrounded, unit prices to 2 places, total prices to 4.
        {"kurs='2'", "ENDBETRAG=20.2469, VERSANDKOSTEN=9.8, GUTSCHEINBETRAG=0.246912",
         "EKPREIS=0.01, EPREIS=2.47, GPREIS=2.4691|EPREIS=6", 0},
        // Zero converts nothing: zero prices would be booked as given away.
        {"kurs='0'", "ENDBETRAG=10.12345, VERSANDKOSTEN=4.90, GUTSCHEINBETRAG=0.123456",
         "EKPREIS=0.005, EPREIS=1.2345, GPREIS=1.234567|EPREIS=3", 1},
        {"", "ENDBETRAG=10.12345, VERSANDKOSTEN=4.90, GUTSCHEINBETRAG=0.123456",
         "EKPREIS=0.005, EPREIS=1.2345, GPREIS=1.234567|EPREIS=3", 0},
    };
    for (const Case &c : cases) {
        TXMLImportRun run;
        // All three texts go in with one call of arg, so a percent sign in one of them would not
        // be taken for a place marker.
        ASSERT_TRUE(run.Run(QStringLiteral("<r><o %1 %2>%3</o></r>").arg(QLatin1String(c.rate), amounts, positions),
                            definition));
        const TXMLAuftrag &auftrag = run.Engine.Auftrag(0);
        QStringList fields = WrittenFields(auftrag).split(QStringLiteral(", "));
        // The rate is itself a written field when the file gives one. It is dropped so that the
        // expected texts hold nothing but the amounts.
        fields.removeIf([](const QString &field) { return field.startsWith(u"UMRECHNUNGSKURS"); });
        EXPECT_EQ(fields.join(QStringLiteral(", ")), QLatin1String(c.order)) << c.rate;
        ASSERT_EQ(auftrag.AtrposCount(), 2);
        EXPECT_EQ(WrittenFields(auftrag.Atrpos(0)) + u'|' + WrittenFields(auftrag.Atrpos(1)), QLatin1String(c.atrpos))
            << c.rate;
        // The order and its positions each log the zero rate for themselves, so each one counts a
        // single error.
        EXPECT_EQ(auftrag.ErrorCount(), c.errors) << c.rate;
        EXPECT_EQ(auftrag.Atrpos(0).ErrorCount(), c.errors) << c.rate;
        EXPECT_EQ(auftrag.Atrpos(1).ErrorCount(), c.errors) << c.rate;
        EXPECT_EQ(auftrag.Atrpos(1).LogText(), c.errors ? "Fehler: Beim Umrechnungskurs wurde 0 übergeben" : "");
        // The position must point back to the very order object the engine holds, not to an equal
        // copy.
        EXPECT_EQ(auftrag.Atrpos(0).Auftrag(), &auftrag);
    }
}

// The first run sets a date format and several other defines; the second names only STEUERINKL.
// The date format must survive, while the payment list, the home country and the shipping setting
// must be gone.
TEST(XMLImportArrange, SecondRunKeepsTheFormatsButNotTheOtherDefines)
{
    TXMLImportRun run;
    const QString order = QStringLiteral("<r><o d='%1' zw='cod'><k land='D'/></o></r>");
    const QString body = QStringLiteral("<o NewData='Auftrag' d='#DATUM' zw='#ZAHLWEISE'>"
                                        "<k NewData='KunAdresse' land='#LAND'/></o>");
    ASSERT_TRUE(run.Run(order.arg(QLatin1String("12.05.2006")),
                        QStringLiteral("<r><Defines><DATEFORMAT>yyyy.mm.dd</DATEFORMAT><STEUERINKL>J</STEUERINKL>"
                                       "<CONVERTZAHLWEISE>cod=Nachnahme</CONVERTZAHLWEISE><INLAND>D</INLAND>"
                                       "<CONVERTVERSANDKOSTEN>+</CONVERTVERSANDKOSTEN></Defines>%1</r>")
                            .arg(body)));
    EXPECT_FALSE(run.Engine.Auftrag(0).Get_DateTimes(QStringLiteral("DATUM")).isValid()); // read year first
    // This date is readable only with the year first, so it proves that the format came over from
    // the first run.
    ASSERT_TRUE(run.Run(order.arg(QLatin1String("2006.05.13")),
                        QStringLiteral("<r><Defines><STEUERINKL>X</STEUERINKL></Defines>%1</r>").arg(body)));
    // Fetched after the second run, because that run discards the orders of the first.
    const TXMLAuftrag &auftrag = run.Engine.Auftrag(0);
    EXPECT_EQ(auftrag.Get_DateTimes(QStringLiteral("DATUM")), QDate(2006, 5, 13));
    // The date that failed in the first run must not count against the new order.
    EXPECT_EQ(auftrag.ErrorCount(), 0);
    EXPECT_EQ(auftrag.GetValue(QStringLiteral("ZAHLWEISE")), "cod");
    EXPECT_EQ(auftrag.KunAdresse().GetValue(QStringLiteral("LAND")), "D");
    EXPECT_EQ(run.Engine.Defines().SteuerInkl, ""); // cleared, and "X" is no tax mode
    EXPECT_EQ(run.Engine.Defines().ConvertVersandkosten, "");
    EXPECT_EQ(run.Engine.Count(), 1); // the first run's order is gone
}

// The serial-number generator's numbers: a mask, start and step of any
// length; its settings kept in the article; the numbers named before they
// are taken twice.

#include "postingsupport/postingdb.h"

#include "posting/artsernrgen.h"

#include <gtest/gtest.h>

namespace {

// Checks that serial numbers are made by text or big-number arithmetic without a limit on digits,
// that wrong settings are refused, and how settings and existing numbers meet the database. A
// mask, start and step are validated first; the generator then returns the numbers and, through an
// output argument, the start for the next run. The last test stores such settings in an article
// and looks for numbers that would be taken twice.
TEST(ArtsernrGenerator, MaskStartAndStepOfAnyLength)
{
    // 25 nines exceed a 64-bit integer. Adding 1 carries through all the digits and gives a 1 with
    // 25 zeros.
    const QString neunen(25, u'9');
    // The digits fill the places of the mask from the right, across the text between them: 7 in
    // five places is 00007, shown as "00 - A0 / 07". Leading zeros of the start are dropped, so
    // "007" in one place gives "X7".
    const struct {
        QString Maske, Start, Schritt;
        int Anzahl;
        QString Nummern, Weiter;
    } cases[] = {
        {"## - A# / ##", "7", "1", 2, "00 - A0 / 07|00 - A0 / 08", "9"},
        {"#", "98", "5", 3, "98|103|108", "113"}, // the mask grows to three places
        {"SN-###", neunen, "1", 1, "SN-" + neunen, "1" + QString(25, u'0')},
        {"SN-####", "998", "1", 3, "SN-0998|SN-0999|SN-1000", "1001"},
        {"X#", "007", "0", 2, "X7|X7", "7"}, // step 0 repeats the number
        {"#", QString(100, u'1'), "1", 1, QString(100, u'1'), QString(99, u'1') + u'2'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Maske.toStdString());
        QString weiter;
        const TArtsernrgenVorgabe vorgabe{c.Maske, c.Start, c.Schritt};
        // An empty message means that the settings are accepted.
        EXPECT_EQ(ArtsernrgenFehler(c.Anzahl, vorgabe), QString());
        EXPECT_EQ(ArtsernrGenerieren(vorgabe, c.Anzahl, weiter).join(u'|'), c.Nummern);
        // The next start is the last number plus the step: after 98, 103 and 108 it is 113.
        EXPECT_EQ(weiter, c.Weiter);
    }
}

TEST(ArtsernrGenerator, RefusalsNameTheirField)
{
    // Each row has a single mistake, so the table does not settle which message wins when several
    // fields are wrong. The field numbers run count, start, step, mask, which is not the order of
    // the members in the settings.
    const struct {
        int Anzahl;
        QString Maske, Start, Schritt;
        int Feld;
        QString Meldung;
    } cases[] = {
        {0, "#", "1", "1", 0, "Bitte eine gültige Anzahl angeben."},
        {1, "#", "-1", "1", 1, "Bitte eine gültige Startzahl angeben."},
        {1, "#", "1a", "1", 1, "Bitte eine gültige Startzahl angeben."},
        {1, "#", "", "1", 1, "Bitte eine gültige Startzahl angeben."},
        {1, "#", "1", "x", 2, "Bitte eine gültige Schrittweite angeben."},
        {1, "#", "1", "", 2, "Bitte eine gültige Schrittweite angeben."},
        {1, "SN", "1", "1", 3, "Bitte ein gültiges Seriennummernformat angeben. (Mindestens ein \"#\".)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Meldung.toStdString());
        const TArtsernrgenVorgabe vorgabe{c.Maske, c.Start, c.Schritt};
        // The field and the message come from two functions and have to agree on the same input.
        EXPECT_EQ(ArtsernrgenFehlerFeld(c.Anzahl, vorgabe), c.Feld);
        EXPECT_EQ(ArtsernrgenFehler(c.Anzahl, vorgabe), c.Meldung);
    }
}

TEST(ArtsernrGenerator, AStartTooLargeForTheArticleKeepsTheStoredOneAndDuplicatesAreNamed)
{
    TPostingDatabase db;
    const int artikel = db.Artikel(QStringLiteral("SN"), QStringLiteral("SERNRGENSTART=41, SERNRGENSTEP=2"));
    // Reads the row again at each call, so the checks see what was stored and not what was passed
    // in.
    const auto gespeichert = [&] {
        return db.Value(QStringLiteral("select SERNRGENMASKE || ' ' || SERNRGENSTART || ' ' || SERNRGENSTEP from "
                                       "ARTIKEL where LFDNR = %1")
                            .arg(artikel))
            .toString();
    };
    // The start of 26 digits does not fit the article's column: 41 stays, while the mask and the
    // step 3 are saved all the same.
    EXPECT_EQ(ArtsernrgenVorgabeSpeichern(artikel, {"K-#", "1" + QString(25, u'0'), "3"}),
              TArtsernrgenStart::Behalten);
    EXPECT_EQ(gespeichert(), QStringLiteral("K-# 41 3"));
    // 2147483647 is the largest 32-bit integer and is still stored. The step of eleven digits does
    // not fit and becomes 1; unlike the start, it does not keep its former value, 3.
    EXPECT_EQ(ArtsernrgenVorgabeSpeichern(artikel, {"K-##", "2147483647", "99999999999"}),
              TArtsernrgenStart::Gespeichert);
    EXPECT_EQ(gespeichert(), QStringLiteral("K-## 2147483647 1"));

    db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR) values (gen_id(GEN_LFDNR, 1), %1, "
                           "'A1')")
                .arg(artikel));
    const int anderer = db.Artikel(QStringLiteral("ANDERER"));
    db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR) values (gen_id(GEN_LFDNR, 1), %1, "
                           "'B1')")
                .arg(anderer));
    // B1 belongs to the other article and does not count. A1 exists already, C1 is named once
    // although it comes three times, and the empty entry is passed over.
    EXPECT_EQ(ArtsernrDoppelte(artikel, {"B1", "A1", "", "C1", "C1", "C1", "D1"}), (QStringList{"A1", "C1"}));
    EXPECT_EQ(ArtsernrDoppelte(artikel, {"B1", "C1"}), QStringList());
}

} // namespace

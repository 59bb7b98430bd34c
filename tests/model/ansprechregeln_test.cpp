// The rules of the contact-person, contact and task windows that need no
// widget: salutation shortcuts, the letter salutation's update decision, the
// numbers offered for dialling, the address lines, who may delete a task and
// what a typed duration bound means.

#include "model/ansprechregeln.h"
#include "model/kontaktdauer.h"

#include <gtest/gtest.h>

TEST(AnsprechRegeln, SalutationShortcutsAreWholeWordsWithoutCase)
{
    for (const auto &[typed, expanded] : {std::pair{"FI", "Firma"}, {"fi", "Firma"}, {"f", "Frau"}, {"H", "Herrn"},
                                          {"Fr", "Fr"}, {"Herr", "Herr"}, {"", ""}, {"fi ", "fi "}})
        EXPECT_EQ(AnredeAusKuerzel(QLatin1String(typed)), QLatin1String(expanded)) << typed;
}

TEST(AnsprechRegeln, LetterSalutationIsFilledAskedOrOverwritten)
{
    using A = TBriefanredeAktion;
    const struct {
        const char *Gespeichert, *Neu;
        bool Abfrage;
        A Aktion;
    } faelle[] = {
        {"", "Sehr geehrter Herr Maier", true, A::Ersetzen},     // empty: filled without asking
        {"   ", "Sehr geehrter Herr Maier", true, A::Ersetzen},  // blanks count as empty
        {"Lieber Hans", "Sehr geehrter Herr Maier", true, A::Fragen},
        {"Lieber Hans", "Sehr geehrter Herr Maier", false, A::Ersetzen},
        {"Sehr geehrter Herr Maier", "Sehr geehrter Herr Maier", true, A::Behalten},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(BriefanredeAktion(QLatin1String(f.Gespeichert), QLatin1String(f.Neu), f.Abfrage), f.Aktion)
            << f.Gespeichert << " / " << f.Abfrage;
}

TEST(AnsprechRegeln, DialledNumberAndOfferedNumbers)
{
    const struct {
        const char *Tel1, *Tel2, *Fokus, *Kandidaten, *Nummer;
    } faelle[] = {
        {"", " 0172 55 ", "", "\"0172 55\"", "0172 55"},   // only the second: it alone is offered and dialled
        {"030 1", "0172", "", "\"030 1\",\"0172\"", "030 1"},
        {"030 1", "0172", "0172", "\"030 1\",\"0172\"", "0172"}, // the focused field's number
        {"", "", "", "", ""},
    };
    for (const auto &f : faelle) {
        const TWahlNummern wahl = WahlNummern(QLatin1String(f.Tel1), QLatin1String(f.Tel2), QLatin1String(f.Fokus));
        EXPECT_EQ(wahl.Kandidaten, QLatin1String(f.Kandidaten)) << f.Tel1 << "|" << f.Tel2;
        EXPECT_EQ(wahl.Nummer, QLatin1String(f.Nummer)) << f.Tel1 << "|" << f.Tel2;
    }
}

TEST(AnsprechRegeln, AddressLinesAndPartnerText)
{
    EXPECT_EQ(AdressZeileName(QStringLiteral("Bau GmbH"), QStringLiteral("Eva"), QStringLiteral("Maier")),
              QStringLiteral("Bau GmbH, Eva Maier"));
    EXPECT_EQ(AdressZeileName(QString(), QString(), QStringLiteral("Maier")), QStringLiteral("Maier"));
    EXPECT_EQ(AdressZeileOrt(QStringLiteral("D"), QStringLiteral("12345"), QStringLiteral("Berlin")),
              QStringLiteral("D-12345 Berlin"));
    EXPECT_EQ(AdressZeileOrt(QString(), QString(), QStringLiteral("Berlin")), QStringLiteral("Berlin"));
    EXPECT_EQ(KontaktMitText(QStringLiteral("Frau"), QStringLiteral("Maier")), QStringLiteral("Frau Maier"));
    EXPECT_EQ(KontaktMitText(QString(), QStringLiteral("Maier ")), QStringLiteral("Maier"));
}

TEST(AnsprechRegeln, TaskDeletionNeedsTheUserAsCreatorOrOwner)
{
    const struct {
        const char *Erstellt, *Besitzer;
        bool Loeschbar;
    } faelle[] = {
        {"TST", "XY", true},  // created by me, owned by another
        {"XY", "", true},     // created by another, no owner
        {"XY", "AB", false},  // created and owned by others
        {"XY", "tst", true},  // owned by me (case ignored)
    };
    for (const auto &f : faelle)
        EXPECT_EQ(EventLoeschbar(QLatin1String(f.Erstellt), QLatin1String(f.Besitzer), QStringLiteral("TST")),
                  f.Loeschbar)
            << f.Erstellt << "/" << f.Besitzer;
}

TEST(AnsprechRegeln, DurationBoundIsANumberOrOff)
{
    for (const auto &[text, wert] : {std::pair{"0", "0"}, {"15", "15"}, {" 7,5 ", "7.5"}, {"abc", "-1"}, {"", "-1"}, {"-3", "-1"}})
        EXPECT_EQ(DauerFilterwert(QLatin1String(text)).ToString(), TBcd::Parse(QLatin1String(wert)).ToString())
            << text;
}

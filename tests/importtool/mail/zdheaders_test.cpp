/*
 * Checks a header block that is held as a list of items, one per line of the text it was built
 * from. Reading gathers a value from its first item and the continuations after it; writing
 * replaces that whole run with one item, folded if it is long. The two sides must agree on which
 * blank or tab belongs to the value, or a folded header would not read back as it was set.
 */
#include "importtool/mail/zdheaders.h"

#include <gtest/gtest.h>

TEST(ZdHeaders, ValueSpreadOverItemsIsJoined)
{
    const struct {
        const char *Text;
        const char *Value;
    } cases[] = {
        // a tab continuation loses the tab, a blank one keeps its blank
        {"Subject: Angebot\r\n\tfuer Mai\r\nTo: x", "Angebotfuer Mai"},
        {"Subject: Angebot\r\n fuer Mai\r\nTo: x", "Angebot fuer Mai"},
        // double blanks become one, an empty item does not end the value
        {"Subject:   Angebot  \r\n    fuer\r\n\r\n   Mai", "Angebot fuer Mai"},
        {"To: x\r\nSUBJECT: erster\r\nsubject: zweiter", "erster"},
        {"To: x", ""},
    };
    for (const auto &c : cases) {
        // Names match regardless of case, and the first header of that name wins, so "SUBJECT:
        // erster" hides the later "subject: zweiter".
        const TzdHeaders headers(QString::fromLatin1(c.Text));
        EXPECT_EQ(headers.GetValue(QStringLiteral("Subject")), QString::fromLatin1(c.Value)) << c.Text;
    }

    TzdHeaders headers(QStringLiteral("Subject: a\r\n\tb"));
    // Without unfolding only the first item counts, giving "a" instead of "ab".
    headers.Unfold = false;
    EXPECT_EQ(headers.GetValue(QStringLiteral("subject")), QStringLiteral("a"));
    // Index 5 lies past the two items and gives an empty string. Item 1 exists but is a
    // continuation, so it has no name.
    EXPECT_EQ(headers.GetValueFromLine(5), QString());
    EXPECT_EQ(headers.GetNameFromLine(1), QString());
}

TEST(ZdHeaders, SetValueFoldsReplacesAndDeletes)
{
    TzdHeaders headers(QStringLiteral("From: a@b.de\r\nSubject: alt\r\n\tFortsetzung\r\n zweite\r\nTo: c@d.de"));
    // Both continuation lines go with the old value. The new line keeps the header's position but
    // takes the name as spelled in the call.
    headers.SetValue(QStringLiteral("subject"), QStringLiteral("neu"));
    EXPECT_EQ(headers.Text(), QStringLiteral("From: a@b.de\r\nsubject: neu\r\nTo: c@d.de\r\n"));

    // A long value is folded at the last break character before column 78
    // (kept at the end of its line) and reads back unchanged.
    const QString words = QStringLiteral("Bestellung 4711 vom 12.05.2023, Lieferung an Lager Nord/Ost; bitte "
                                         "bestaetigen Sie den Liefertermin fuer die Positionen 1 bis 12");
    headers.SetValue(QStringLiteral("Comments"), words);
    // The folded header is a single item with the line break inside it, hence the split. The first
    // line ends after "bitte " at 77 characters, as "bestaetigen" would not fit.
    const QString folded = headers.Strings(headers.IndexOfName(QStringLiteral("comments"), -1));
    const QStringList lines = folded.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_LE(lines[0].size(), 78);
    EXPECT_TRUE(lines[0].endsWith(u' ')) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u'\t'));
    EXPECT_EQ(headers.GetValue(QStringLiteral("Comments")), words);

    // Never inside quotes: the breaks within the quoted name are passed over.
    const QString quoted = QStringLiteral("\"Mueller, Hans; Abteilung Einkauf und Lager, Standort Nord\"") + QString(30, u'x');
    // The line has 93 characters, and its only break outside the quotes is the blank after "To:".
    // The rest moves down whole, although it is still longer than 78.
    EXPECT_EQ(headers.FoldLine(QStringLiteral("To: ") + quoted), QStringLiteral("To: \r\n\t") + quoted);
    // Single quotes protect their content too, so the fold comes after the comma that follows the
    // closing quote.
    EXPECT_EQ(headers.FoldLine(QStringLiteral("To:'a, b',") + QString(80, u'y')),
              QStringLiteral("To:'a, b',\r\n\t") + QString(80, u'y'));
    // No break character at all: the line stays long.
    EXPECT_EQ(headers.FoldLine(QString(100, u'z')), QString(100, u'z'));

    // An empty value deletes the header, and for a name that is not there, such as "X-Leer", it
    // adds nothing.
    headers.SetValue(QStringLiteral("Comments"), QString());
    headers.SetValue(QStringLiteral("From"), QString());
    EXPECT_EQ(headers.Text(), QStringLiteral("subject: neu\r\nTo: c@d.de\r\n"));
    headers.SetValue(QStringLiteral("X-Leer"), QString());
    EXPECT_EQ(headers.Count(), 2);

    headers.FoldLines = false;
    headers.SetValue(QStringLiteral("Subject"), words);
    EXPECT_EQ(headers.Strings(0), QStringLiteral("Subject: ") + words);
}

TEST(ZdHeaders, ValuesFromText)
{
    // The second "to:" line repeats an address and must not show up twice in the joined result.
    // Values are joined by a comma without a blank.
    const QString text = QStringLiteral("Message-Id: <4711@mail.example.de>\r\nTo: a@b.de\r\nCc: c@d.de\r\nto: a@b.de\r\n"
                                        "Received: von\r\n\thier");
    EXPECT_EQ(TzdHeaders::ValuesFromText(text, {QStringLiteral("message-id")}),
              QStringLiteral("<4711@mail.example.de>"));
    EXPECT_EQ(TzdHeaders::ValuesFromText(text, {QStringLiteral("Received")}), QStringLiteral("vonhier"));
    EXPECT_EQ(TzdHeaders::ValuesFromText(text, {QStringLiteral("To"), QStringLiteral("Cc")}),
              QStringLiteral("a@b.de,c@d.de"));
    EXPECT_EQ(TzdHeaders::ValuesFromText(QString(), {QStringLiteral("To")}), QString());
}

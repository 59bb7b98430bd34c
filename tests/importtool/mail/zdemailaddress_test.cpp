/*
 * Drives the address code through tables of input and expected output, from single domain labels
 * up to whole recipient lists. Label conversion comes first, then one item that stores a name and
 * an address and renders them in several forms, then the parser that splits a single entry, and
 * finally the list that cuts a text into such items. Each layer's results reappear in the next, so
 * a changed rule for case, quoting or ACE usually fails in more than one test. Table rows stream
 * their input into the assertion, so a failure names the row.
 */
#include "importtool/mail/zdemailaddress.h"
#include "importtool/mail/zdidn.h"

#include <gtest/gtest.h>

namespace {

// Parses into a fresh list on each call, so no items or case setting carry over from one table row
// to the next. The mode picks which form of each item is joined into the result.
QString Addresses(const QString &text, TzdEMailAddressMode mode, bool forceLower = true)
{
    TzdEMailAddressList list;
    list.SetForceLower(forceLower);
    list.SetEMailAddresses(text);
    return list.GetEMailAddresses(mode);
}

} // namespace

TEST(ZdIdn, LabelsBothWays)
{
    // python3's encodings.idna ToASCII / ToUnicode of the same labels
    const struct {
        QString Unicode;
        QString Ace;
    } labels[] = {
        {QStringLiteral("bücher"), QStringLiteral("xn--bcher-kva")},
        {QStringLiteral("münchen"), QStringLiteral("xn--mnchen-3ya")},
        {QStringLiteral("ñandú"), QStringLiteral("xn--and-6ma2c")},
        {QStringLiteral("äöü"), QStringLiteral("xn--4ca0bs")},
        {QStringLiteral("σίσυφοσ"), QStringLiteral("xn--kxa6akbbkh")},
        {QStringLiteral("zürich-strasse"), QStringLiteral("xn--zrich-strasse-wob")},
    };
    // Rows here must survive both directions, so they hold only text that encoding leaves alone:
    // lower case, no "ß", and "σ" rather than the final "ς". Labels that get folded on the way
    // belong in the one-way table below.
    for (const auto &l : labels) {
        EXPECT_EQ(IdnToAscii(l.Unicode), l.Ace) << l.Unicode.toStdString();
        EXPECT_EQ(AceToUnicode(l.Ace), l.Unicode) << l.Ace.toStdString();
    }

    // One-way rows: encoding folds case, width and "ß", so decoding could not give the input back.
    // A label that is plain ASCII loses the characters a host name may not hold, so
    // "-Mein_Laden!-" becomes "meinladen", while the same "!" next to a "ü" makes the whole label
    // fail. Seventy "ü" fail on length: each needs at least one digit after the four of "xn--",
    // which exceeds the 63 characters DNS allows for a label.
    const struct {
        QString Label;
        QString Ace;
    } encodings[] = {
        {QStringLiteral("BÜCHER"), QStringLiteral("xn--bcher-kva")},
        {QStringLiteral("Straße"), QStringLiteral("strasse")},
        {QStringLiteral("σίσυφος"), QStringLiteral("xn--kxa6akbbkh")}, // final sigma as IDNA 2003
        {QStringLiteral("-Mein_Laden!-"), QStringLiteral("meinladen")},
        {QStringLiteral("ｆｕｌｌ"), QStringLiteral("full")}, // NFKC
        {QStringLiteral("xn--bücher"), QStringLiteral("xn--bcher-kva")},
        // failures give an empty label, never an exception
        {QStringLiteral("bü!cher"), QString()},
        {QString(70, u'ü'), QString()},
    };
    for (const auto &e : encodings)
        EXPECT_EQ(IdnToAscii(e.Label), e.Ace) << e.Label.toStdString();

    // Kept: not ACE, malformed, overflowing, or not encoding back the same
    // (IDNA 2008's "straße" is "strasse" here).
    for (const char *label : {"example", "xn--", "xn--zzzzzzz-", "xn--99999999999999999a", "xn--strae-oqa",
                              "xn--a"})
        EXPECT_EQ(AceToUnicode(QString::fromLatin1(label)), QString::fromLatin1(label)) << label;
    // The prefix is recognised in upper case too, and the decoded label comes out in lower case.
    EXPECT_EQ(AceToUnicode(QStringLiteral("XN--BCHER-KVA")), QStringLiteral("bücher"));

    // The literal for "łódź" is split before the "d" because a hex escape would otherwise swallow
    // it as another digit. The last row is the multiplication sign: it lies outside ASCII but is
    // no letter, so it does not call for encoding.
    for (const auto &[label, need] : {std::pair{"bücher", true}, {"BÜCHER", true}, {"straße", true},
                                      {"\xc5\x82\xc3\xb3" "d\xc5\xba", true}, {"example", false}, {"\xc3\x97", false}})
        EXPECT_EQ(Punycode_NeedToEncode(QString::fromUtf8(label)), need) << label;
}

TEST(ZdEMailAddressItem, AddressForms)
{
    TzdEMailAddressItem item;
    item.SetText(QStringLiteral("Info <Info@Bücher.Example>"));
    EXPECT_EQ(item.Address(), QStringLiteral("info@bücher.example"));
    EXPECT_EQ(item.AceAddress(), QStringLiteral("info@xn--bcher-kva.example"));
    EXPECT_EQ(item.Domain(), QStringLiteral("bücher.example"));
    // This form shows the address in the case it was entered, even though Address() above returns
    // it in lower case.
    EXPECT_EQ(item.GetTextFmt(), QStringLiteral("Info@Bücher.Example (Info)"));
    // Clearing the flag after SetText brings "Info@" back, so lower-casing happens on reading and
    // the item keeps the original case. The domain stays lower case because encoding "Bücher"
    // folds it. The flag remains false for the rest of this test, which is why the "Strauss"
    // results below keep their capitals.
    item.ForceLowerCase = false;
    EXPECT_EQ(item.AceAddress(), QStringLiteral("Info@xn--bcher-kva.example"));

    // An ACE domain is stored in its Unicode form.
    item.SetAddress(QStringLiteral("a@xn--bcher-kva.de."));
    EXPECT_EQ(item.Address(), QStringLiteral("a@bücher.de"));
    // The ACE form still has the final dot that the Unicode form dropped, so neither can be
    // rebuilt exactly from the other.
    EXPECT_EQ(item.AceAddress(), QStringLiteral("a@xn--bcher-kva.de."));
    // A plain ASCII domain keeps its address; "ß" is stored as "ss".
    item.SetAddress(QStringLiteral("hans@example.de"));
    EXPECT_EQ(item.AceAddress(), QStringLiteral("hans@example.de"));
    item.SetAddress(QStringLiteral("Strauß@Straße.de"));
    EXPECT_EQ(item.Address(), QStringLiteral("Strauss@Strasse.de"));
    EXPECT_EQ(item.AceAddress(), QStringLiteral("Strauss@Strasse.de"));

    // GetText: name plain, quoted or left out; local part quoted where needed.
    const struct {
        const char *Name;
        const char *Address;
        const char *Text;
    } texts[] = {
        {"", "hm@x.de", "hm@x.de"},
        {"HM@X.DE", "hm@x.de", "<hm@x.de>"},
        {"Hans Mueller", "hm@x.de", "Hans Mueller <hm@x.de>"},
        {"Mueller, Hans", "hm@x.de", "\"Mueller, Hans\" <hm@x.de>"},
        {"Ein \"Name\" \\ mit", "hm@x.de", "\"Ein \\\"Name\\\" \\\\ mit\" <hm@x.de>"},
        {"", "hans mueller@x.de", "<\"hans mueller\"@x.de>"},
        {"", "hans.mueller@x.de", "hans.mueller@x.de"},
        {"Hans", "", "Hans <>"},
        {"", "", ""},
    };
    for (const auto &t : texts) {
        TzdEMailAddressItem a;
        a.SetAddress(QString::fromLatin1(t.Address));
        a.SetName(QString::fromLatin1(t.Name));
        EXPECT_EQ(a.GetText(), QString::fromLatin1(t.Text)) << t.Text;
    }

    // Dots within square brackets do not separate, so "a.[1.2].b" has three labels and an IP
    // literal has one. An empty domain gives an empty list, not a list with one empty label.
    const struct {
        QString Domain;
        QStringList Labels;
    } domains[] = {
        {QStringLiteral("mail.example.de"), {QStringLiteral("mail"), QStringLiteral("example"), QStringLiteral("de")}},
        {QStringLiteral("[192.168.0.1]"), {QStringLiteral("[192.168.0.1]")}},
        {QStringLiteral("a.[1.2].b"), {QStringLiteral("a"), QStringLiteral("[1.2]"), QStringLiteral("b")}},
        {QString(), {}},
    };
    for (const auto &d : domains)
        EXPECT_EQ(SplitDomains(d.Domain), d.Labels) << d.Domain.toStdString();
    item.SetAddress(QStringLiteral("root@[192.168.0.1]"));
    EXPECT_EQ(item.Address(), QStringLiteral("root@[192.168.0.1]"));
    // The first "@" divides the address, and any later one stays in the domain. Without an "@" the
    // domain is empty.
    EXPECT_EQ(ExtractLocal(QStringLiteral("a@b@c")), QStringLiteral("a"));
    EXPECT_EQ(ExtractDomain(QStringLiteral("a@b@c")), QStringLiteral("b@c"));
    EXPECT_EQ(ExtractDomain(QStringLiteral("abc")), QString());
}

TEST(FromArpa, AddressAndName)
{
    const struct {
        const char *Text;
        const char *Address;
        const char *Name;
    } cases[] = {
        {"Hans Mueller <HM@x.de>", "HM@x.de", "Hans Mueller"},
        {"\"Mueller, Hans\" <hm@x.de>", "hm@x.de", "Mueller, Hans"},
        {"'Hans' <hm@x.de>", "hm@x.de", "Hans"},
        {"hm@x.de (Hans Mueller)", "hm@x.de", "Hans Mueller"},
        {"hm@x.de (Hans (Einkauf))", "hm@x.de", "Hans (Einkauf)"},
        {"\"Hans\" hm@x.de", "hm@x.de", "Hans"},
        {"  hm@x.de  ", "hm@x.de", ""},
        {"<hm@x.de>", "hm@x.de", ""},
        {"'hm@x.de' <hm@x.de>", "hm@x.de", ""},
        {"\"a\\\\b \\\"c\\\"\" <hm@x.de>", "hm@x.de", "a\\b \"c\""},
        {"Hans Mueller", "", "Hans Mueller"},
        {"Kein <Abschluss>", "Abschluss", "Kein"},
        {"ohne Anfang>", "", ""},
        {"(Hans) <hm@x.de>", "hm@x.de", "Hans"},
        {"", "", ""},
    };
    // Only the outer parentheses are removed, so "(Hans (Einkauf))" keeps its inner pair. The
    // address is not checked for an "@": "<Abschluss>" is taken as it stands. Text without
    // brackets or "@" becomes the name, and a lone ">" leaves both results empty.
    for (const auto &c : cases) {
        QString address;
        QString name;
        FromArpa(QString::fromLatin1(c.Text), address, name);
        EXPECT_EQ(address, QString::fromLatin1(c.Address)) << c.Text;
        EXPECT_EQ(name, QString::fromLatin1(c.Name)) << c.Text;
    }
    QString address;
    QString name;
    // With the last argument true, a missing name is filled with the address; the same text gave
    // an empty name in the table.
    FromArpa(QStringLiteral("<hm@x.de>"), address, name, true);
    EXPECT_EQ(name, QStringLiteral("hm@x.de"));

    EXPECT_EQ(FormatAddrReal(QStringLiteral("a@b.de"), QStringLiteral("A")), QStringLiteral("a@b.de (A)"));
    EXPECT_EQ(FormatAddrReal(QStringLiteral("a@b.de"), QStringLiteral("a@b.de")), QStringLiteral("a@b.de"));
    EXPECT_EQ(FormatAddrReal(QStringLiteral("a@b.de"), QString()), QStringLiteral("a@b.de"));
    // An entry without an address is written as its name in parentheses, the form the list test
    // expects for "undisclosed-recipients:;".
    EXPECT_EQ(FormatAddrReal(QString(), QStringLiteral("A")), QStringLiteral("(A)"));
}

TEST(ZdEMailAddressList, ReadAndWrite)
{
    const QString one = QStringLiteral("Hans Müller <Hans.Mueller@Example.DE>");
    EXPECT_EQ(Addresses(one, TzdEMailAddressMode::FmtText), QStringLiteral("Hans.Mueller@Example.DE (Hans Müller)"));
    // The umlaut is enough to put the name in quotes; the ASCII name "Hans Mueller" went without
    // them in the item test.
    EXPECT_EQ(Addresses(one, TzdEMailAddressMode::Text), QStringLiteral("\"Hans Müller\" <Hans.Mueller@Example.DE>"));
    EXPECT_EQ(Addresses(one, TzdEMailAddressMode::Address), QStringLiteral("hans.mueller@example.de"));
    EXPECT_EQ(Addresses(one, TzdEMailAddressMode::AceAddress), QStringLiteral("hans.mueller@example.de"));
    EXPECT_EQ(Addresses(one, TzdEMailAddressMode::Address, false), QStringLiteral("Hans.Mueller@Example.DE"));
    EXPECT_EQ(Addresses(one, TzdEMailAddressMode::Name), QStringLiteral("Hans Müller"));

    // Commas, semicolons and line ends all separate entries, except inside quotes or parentheses.
    // A group prefix such as "Team Nord:" is dropped and its members are listed like other
    // entries, while a group without members leaves one item that has only a name. "<>" adds no
    // item at all.
    const struct {
        const char *Text;
        const char *Fmt;
    } cases[] = {
        {"a@b.de, c@d.de", "a@b.de; c@d.de"},
        {"a@b.de;c@d.de", "a@b.de; c@d.de"},
        {"a@b.de\r\nc@d.de", "a@b.de; c@d.de"},
        {"a@b.de\nc@d.de\r", "a@b.de; c@d.de"},
        {"<>", ""},
        {"<>, a@b.de", "a@b.de"},
        {"", ""},
        {"\"Mueller, Hans\" <hm@x.de>, Eva <e@x.de>", "hm@x.de (Mueller, Hans); e@x.de (Eva)"},
        {"hm@x.de (Mueller, Hans; Einkauf), e@x.de", "hm@x.de (Mueller, Hans; Einkauf); e@x.de"},
        {"Team Nord: a@b.de, c@d.de;", "a@b.de; c@d.de"},
        {"Team Nord: a@b.de, c@d.de; e@f.de", "a@b.de; c@d.de; e@f.de"},
        {"undisclosed-recipients:;", "(undisclosed-recipients)"},
        {"Hans   Mueller  <hm@x.de>", "hm@x.de (Hans Mueller)"},
        // garbage: what the scan yields, no exception
        {",,;;<>(((\"\\", "((((\"\\;)"},
        {"\"unclosed <a@b.de>, c@d.de", "\"unclosed a@b.de, c@d.de;"},
        {"\\", "(\\)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Addresses(QString::fromLatin1(c.Text), TzdEMailAddressMode::FmtText), QString::fromLatin1(c.Fmt))
            << c.Text;

    TzdEMailAddressList list;
    QStringList groups;
    // The callback runs while the text is being parsed, so it has to be set before
    // SetEMailAddresses. It receives the group name without the colon.
    list.OnGroupName = [&](const QString &name) { groups += name; };
    list.Separator = QStringLiteral(", ");
    list.Quote = QStringLiteral("'");
    list.SetEMailAddresses(QStringLiteral("Team Nord: A@b.de, c@d.de;"));
    EXPECT_EQ(groups, QStringList{QStringLiteral("Team Nord")});
    EXPECT_EQ(list.GetEMailAddresses(TzdEMailAddressMode::Address), QStringLiteral("'a@b.de', 'c@d.de'"));
    list.SetForceLower(false);
    EXPECT_EQ(list.GetItem(0).Address(), QStringLiteral("A@b.de"));
    EXPECT_FALSE(list.Add(QStringLiteral("x@y.de")).ForceLowerCase);
}

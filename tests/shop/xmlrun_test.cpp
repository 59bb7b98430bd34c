// Whole runs: shop order documents as they arrive, status answers, parse
// errors with their questions, bad input, and the bags' field lists.

#include "xmltestsupport.h"

#include "base/zdmsgboxscript.h"
#include "model/xmlimportfields.h"
#include "shop/xmldocumenttext.h"

#include <gtest/gtest.h>

namespace {

// The raw bytes go through XMLDocumentText, so the encoding a fixture declares decides how it is
// read. A fixture that cannot be opened arrives as empty text.
QString FixtureText(const char *name)
{
    return XMLDocumentText(Fixture(QString::fromLatin1(name)));
}

int Errors(const TXMLAuftrag &auftrag)
{
    int errors = auftrag.ErrorCount() + auftrag.KunAdresse().ErrorCount() + auftrag.AtrAdresse().ErrorCount()
                 + auftrag.LfrAdresse().ErrorCount();
    for (int i = 0; i < auftrag.AtrposCount(); ++i)
        errors += auftrag.Atrpos(i).ErrorCount();
    return errors;
}

} // namespace

// Two complete documents are read with the same definition and compared as the text of
// WrittenOrders. That text follows the declaration order of the bags' fields, so the expected
// strings do not show the order in which the document supplied them.
TEST(XMLImportRun, ShopOrdersReadIntoTheirBags)
{
    struct Case {
        const char *file;
        const char *written;
    };
    // A name with nothing after the "=" was written with an empty text, like LAND in the first
    // case; a field that was not written does not appear. Nothing is escaped here: in
    // "ZAHLWEISE=Rechnung, 14 Tage" the comma belongs to the value.
    const Case cases[] = {
        {"order_totals.xml", // ISO-8859-1 with the euro sign as byte 0x80; shipping, cash on delivery, voucher
         "Auftrag: TOTAL_TITLE=Summe:, TOTAL_VALUE=26.9000, TOTAL_CLASS=ot_total, TOTAL_PREFIX=-, "
         "TOTAL_TAX=19.0000, AUFTRAGNR=1001, LIEFERART=Paketdienst, NACHNAHMEBRUTTO=+, "
         "NACHNAHMETITEL=Nachnahmegebühr:, VERSANDBRUTTO=+, VERSANDTITEL=Versand (Paketdienst):, WAEHRUNG=EUR, "
         "ZAHLWEISE=Nachnahme, GUTSCHEINTITEL=Gutschein 5 €:, DATUM=2006-05-12 17:45:00, "
         "UMRECHNUNGSKURS=1.000000, ENDBETRAG=26.9, NACHNAHMEKOSTEN=2, VERSANDKOSTEN=4.9, "
         "VERSANDKOSTENSTEUER=19.0000, GUTSCHEINBETRAG=-5, GUTSCHEINSTEUER=19.0000\n"
         "KunAdresse: ANREDE=Frau, EMAIL=anna@example.org, LAND=, NAME=Schmidt, NR=77, ORT=Berlin, PLZ=10115, "
         "STRASSE=Hauptstraße 1, TELEFON1=030 123456, VORNAME=Anna, GEBURTSTAG=0000-00-00 00:00:00\n"
         "Atrpos: ARTIKELNR=K-100, BEZEICHNUNG=Kaffeebecher, EPREIS=12.5, MENGE=2, STEUER=19.0000"},
        {"order_positions.xml", // UTF-8 with entities, CDATA and a comment; three positions, a delivery address
         "Auftrag: TOTAL_TITLE=Summe:, TOTAL_VALUE=97.2700, TOTAL_CLASS=ot_total, AUFTRAGNR=1002, LIEFERART=Post, "
         "WAEHRUNG=EUR, ZAHLWEISE=Rechnung, 14 Tage, DATUM=2006-05-13T09:05:00Z, ENDBETRAG=97.2700\n"
         "KunAdresse: ANREDE=Herrn, EMAIL=j.mueller@example.org, LAND=A, NAME=Müller, NAME2=Müller & Söhne, NR=78, "
         "ORT=Innsbruck, PLZ=6020, STRASSE=Gartenweg 5, VORNAME=Jürgen, GEBURTSTAG=1970-01-31 00:00:00\n"
         "LfrAdresse: LAND=A, NAME=Peter Meier, ORT=Bregenz, PLZ=6900, STRASSE=Seestraße 2, VORNAME=Hans\n"
         "Atrpos: ARTIKELNR=K-100, BEZEICHNUNG=Kaffeebecher, EPREIS=12.5000, MENGE=1, STEUER=19.0000\n"
         "Atrpos: ARTIKELNR=T-7, BEZEICHNUNG=Teekanne \"Größe L\", EPREIS=24.9900, MENGE=3, STEUER=19.0000\n"
         "Atrpos: ARTIKELNR=B-1, BEZEICHNUNG=Buch, EPREIS=9.8000, MENGE=1, STEUER=7.0000"},
    };
    for (const Case &c : cases) {
        TXMLImportRun run;
        ASSERT_TRUE(run.Run(FixtureText(c.file), FixtureText("definition.xml"))) << c.file;
        EXPECT_EQ(WrittenOrders(run.Engine), QString::fromUtf8(c.written)) << c.file;
        ASSERT_EQ(run.Engine.Count(), 1) << c.file;
        EXPECT_EQ(Errors(run.Engine.Auftrag(0)), 0) << c.file;
        EXPECT_EQ(run.Errors.Count(), 0) << c.file;
        EXPECT_EQ(run.Engine.Defines().SteuerInkl, "J");
        EXPECT_EQ(run.Engine.Defines().ConvertVersandkosten, "-");
    }

    // The table above sees only texts; this second read of the first document checks the typed
    // getters on the same fields. The text of DATUM carries 17:45:00, yet the getter equals the
    // plain date 12 May 2006, and -5 and 4.9 compare as decimals.
    TXMLImportRun run;
    ASSERT_TRUE(run.Run(FixtureText("order_totals.xml"), FixtureText("definition.xml")));
    const TXMLAuftrag &auftrag = run.Engine.Auftrag(0);
    EXPECT_EQ(auftrag.Get_DateTimes(QStringLiteral("DATUM")), QDate(2006, 5, 12));
    EXPECT_EQ(auftrag.Get_Bcds(QStringLiteral("GUTSCHEINBETRAG")), TBcd(-5));
    EXPECT_EQ(auftrag.Get_Bcds(QStringLiteral("VERSANDKOSTEN")), TBcd::Parse(QStringLiteral("4.9")));
    // GEBURTSTAG was written as 0000-00-00 00:00:00: the text stays in the bag, but as a date it
    // is invalid, and this counted as no error above.
    EXPECT_FALSE(auftrag.KunAdresse().Get_DateTimes(QStringLiteral("GEBURTSTAG")).isValid());
    EXPECT_TRUE(auftrag.KunAdresse().Written());
    EXPECT_FALSE(auftrag.LfrAdresse().Written());
    EXPECT_FALSE(auftrag.AtrAdresse().Written());
}

// Builds the full list of references from the bags themselves and compares it with
// XMLImportFieldReferences, so a field added to a bag or to that list alone fails here. One
// TXMLAdresse stands for the three address prefixes, which gives 3 * 40 + 35 + 52 = 207 names.
TEST(XMLImportRun, BagFieldsAreTheDefinitionEditorsNames)
{
    TXMLAtrImport engine;
    const TXMLAdresse adresse(engine);
    const TXMLAuftrag auftrag(engine);
    const TXMLAtrpos atrpos(engine);
    auto names = [](const TXMLData &bag, const char *prefix) {
        QStringList out;
        for (int i = 0; i < bag.FieldCount(); ++i)
            out << QString::fromLatin1(prefix) + bag.Get_Names(i);
        return out;
    };
    QStringList all = names(adresse, "#KUNADRESSE.") + names(adresse, "#LFRADRESSE.")
                      + names(adresse, "#ATRADRESSE.") + names(auftrag, "#AUFTRAG.") + names(atrpos, "#ATRPOS.");
    // The lists are compared entry by entry, so XMLImportFieldReferences has to deliver its names
    // in just this case-insensitive order.
    all.sort(Qt::CaseInsensitive);
    EXPECT_EQ(all, XMLImportFieldReferences());
    // 39 texts and a date; 25 texts, 2 dates and 8 decimals; 34 texts and 18 decimals.
    EXPECT_EQ(adresse.FieldCount(), 40);
    EXPECT_EQ(auftrag.FieldCount(), 35);
    EXPECT_EQ(atrpos.FieldCount(), 52);
    EXPECT_EQ(adresse.Get_Names(39), "GEBURTSTAG");
    EXPECT_FALSE(all.contains(QStringLiteral("#KUNADRESSE.VORNAME_NAME")));
}

// The definition would start an order at ORDER_INFO, and the document has such an element, so the
// count of 0 shows that no walk took place. The sink gets a heading, a "name: text" line for CODE
// and MESSAGE, none for the empty LEER, and a closing blank.
TEST(XMLImportRun, StatusAnswerListsItsLinesAndWalksNothing)
{
    TXMLImportRun run;
    EXPECT_FALSE(run.Run(QStringLiteral("<status><STATUS_DATA><CODE>401</CODE><MESSAGE>Zugriff verweigert</MESSAGE>"
                                        "<LEER/></STATUS_DATA><ORDER_INFO/></status>"),
                         QStringLiteral("<r><ORDER_INFO NewData='Auftrag'/></r>")));
    EXPECT_EQ(run.Errors.ToQStringList(), QStringList({"Fehler:", "CODE: 401", "MESSAGE: Zugriff verweigert", " "}));
    EXPECT_EQ(run.Engine.Count(), 0);
}

// The same broken document is run once for each answer. Going on keeps the two orders read up to
// the break, No and Cancel leave none; the definition is well-formed, so a single question is due
// in each run.
TEST(XMLImportRun, ParseErrorAsksWhetherToGoOn)
{
    // The second order's <x> is never closed: the tree ends before the third.
    const QString order = QStringLiteral("<r>\n<o nr='1'/>\n<o nr='2'><x></o>\n<o nr='3'/>\n</r>");
    const QString definition = QStringLiteral("<r><o NewData='Auftrag' nr='#AUFTRAGNR'/></r>");
    // The third line is "<o nr='2'><x></o>": the start tags take 10 and 3 characters, "</" stands
    // in columns 14 and 15, so column 16 is the name in the end tag that does not match x.
    const QString error = QStringLiteral("XML-Fehler in Zeile 3, Spalte 16:\r\nEnd-Tag passt nicht zum Start-Tag oder fehlt\r\n");
    struct Case {
        int answer;
        bool result;
        const char *written;
    };
    const Case cases[] = {
        {mrYes, true, "Auftrag: AUFTRAGNR=1\nAuftrag: AUFTRAGNR=2"},
        {mrYesToAll, true, "Auftrag: AUFTRAGNR=1\nAuftrag: AUFTRAGNR=2"},
        {mrNo, false, ""},
        {mrCancel, false, ""},
    };
    for (const Case &c : cases) {
        TScriptedAnswerer answers;
        answers.Answer(c.answer, error + QStringLiteral("\r\nSoll das Einlesen fortgesetzt werden?"));
        TXMLImportRun run;
        EXPECT_EQ(run.Run(order, definition), c.result) << c.answer;
        EXPECT_EQ(WrittenOrders(run.Engine), QString::fromUtf8(c.written)) << c.answer;
        ASSERT_GE(run.Errors.Count(), 1);
        EXPECT_EQ(run.Errors[0], error);
        // A refused run adds a second entry with the name of the exception class. There the
        // message stands on one line: the break after "Spalte 16:" has become a blank and the one
        // at the end is gone.
        if (!c.result) {
            ASSERT_EQ(run.Errors.Count(), 2);
            EXPECT_EQ(run.Errors[1], "Beim Einlesen der XML-Daten ist ein Fehler aufgetreten:\r\nEXMLParseError."
                                     "XML-Fehler in Zeile 3, Spalte 16: End-Tag passt nicht zum Start-Tag oder fehlt");
        }
        EXPECT_EQ(answers.Remaining(), 0);
        EXPECT_EQ(answers.Asked().size(), 1);
        EXPECT_EQ(answers.Asked()[0].Flags & MB_BUTTONMASK, MB_YESALLNOCANCEL);
        if (c.result) {
            EXPECT_FALSE(run.Engine.ReadWhole());
            // The first order closed before the break; the second was still open.
            EXPECT_FALSE(run.Engine.Auftrag(0).Incomplete());
            EXPECT_TRUE(run.Engine.Auftrag(1).Incomplete());
        }
    }
}

// Shows what survives when the user goes on after a break: what was read before it is kept, down
// to the text of an element that was never closed, and an order is marked incomplete if it was
// still open at that point. Orders closed earlier stay whole.
TEST(XMLImportRun, GoingOnPastABreakMarksWhatTheBrokenPartGave)
{
    const QString definition = QStringLiteral("<r><o NewData='Auftrag' nr='#AUFTRAGNR'><n>#KUNADRESSE.NAME</n>"
                                              "<p NewData='Atrpos'>#MENGE</p></o></r>");
    struct Case {
        const char *what;
        QString order;
        const char *written;
        const char *incomplete; // per order: 1 incomplete, 0 whole
    };
    const Case cases[] = {
        {"a file cut within its last position", QStringLiteral("<r><o nr='1'><n>Meier</n><p>1</p></o><o nr='2'><n>Ernst"
                                                               "</n><p>1</p><p>2</p><p>3"),
         "Auftrag: AUFTRAGNR=1\nKunAdresse: NAME=Meier\nAtrpos: MENGE=1\n"
         "Auftrag: AUFTRAGNR=2\nKunAdresse: NAME=Ernst\nAtrpos: MENGE=1\nAtrpos: MENGE=2\nAtrpos: MENGE=3",
         "01"},
        // The name stops at the NUL byte: "Me" is all that is read of it.
        {"a NUL byte in a name", QStringLiteral("<r><o nr='1'><n>Me") + QChar(0) + QStringLiteral("ier</n><p>1</p></o></r>"),
         "Auftrag: AUFTRAGNR=1\nKunAdresse: NAME=Me", "1"},
        // The third order's element was begun: an order of nothing, and incomplete.
        {"a file cut between two orders", QStringLiteral("<r><o nr='1'><p>1</p></o><o nr='2'><p>2</p></o><o"),
         "Auftrag: AUFTRAGNR=1\nAtrpos: MENGE=1\nAuftrag: AUFTRAGNR=2\nAtrpos: MENGE=2\nAuftrag:", "001"},
    };
    for (const Case &c : cases) {
        TScriptedAnswerer answers;
        answers.Answer(mrYes);
        TXMLImportRun run;
        EXPECT_TRUE(run.Run(c.order, definition)) << c.what;
        EXPECT_FALSE(run.Engine.ReadWhole()) << c.what;
        EXPECT_EQ(WrittenOrders(run.Engine), QString::fromUtf8(c.written)) << c.what;
        QString incomplete;
        for (int i = 0; i < run.Engine.Count(); ++i)
            incomplete += run.Engine.Auftrag(i).Incomplete() ? u'1' : u'0';
        EXPECT_EQ(incomplete, QString::fromUtf8(c.incomplete)) << c.what;
    }

    // Read again without asking, as a staged row is: the same orders, the same marks.
    TScriptedAnswerer none;
    // One engine serves three runs from here on, so orders and marks of an earlier run must not
    // show in a later one.
    TXMLImportRun again;
    again.Engine.OnParseError = TXMLAtrImport::TParseErrorMode::GoOn;
    EXPECT_TRUE(again.Run(cases[0].order, definition));
    EXPECT_EQ(WrittenOrders(again.Engine), QString::fromUtf8(cases[0].written));
    EXPECT_FALSE(again.Engine.Auftrag(0).Incomplete());
    EXPECT_TRUE(again.Engine.Auftrag(1).Incomplete());
    again.Engine.OnParseError = TXMLAtrImport::TParseErrorMode::Stop;
    EXPECT_FALSE(again.Run(cases[0].order, definition));
    EXPECT_EQ(none.Asked().size(), 0);

    // A well-formed document is read whole.
    EXPECT_TRUE(again.Run(QStringLiteral("<r><o nr='1'/></r>"), definition));
    EXPECT_TRUE(again.Engine.ReadWhole());
    EXPECT_FALSE(again.Engine.Auftrag(0).Incomplete());
}

// Both documents are broken, so a run has two occasions to ask. Yes to all at the first one covers
// the second: one question, but two entries in the sink.
TEST(XMLImportRun, YesToAllAsksNoMoreInThisRunOnly)
{
    const QString order = QStringLiteral("<r><o nr='1'><x></o></r>");
    const QString definition = QStringLiteral("<r><o NewData='Auftrag' nr='#AUFTRAGNR'></r>");
    TScriptedAnswerer answers;
    answers.Answer(mrYesToAll);
    TXMLImportRun run;
    EXPECT_TRUE(run.Run(order, definition));
    EXPECT_EQ(answers.Asked().size(), 1);
    EXPECT_EQ(run.Errors.Count(), 2); // both documents' errors
    EXPECT_EQ(WrittenOrders(run.Engine), "Auftrag: AUFTRAGNR=1");
    // A definition read in part may have left out anything.
    EXPECT_TRUE(run.Engine.Auftrag(0).Incomplete());

    // The earlier answer does not carry over into the next run of the same engine: with two plain
    // Yes answers both documents ask again, which brings the count from 1 to 3.
    answers.Answer(mrYes).Answer(mrYes);
    EXPECT_TRUE(run.Run(order, definition));
    EXPECT_EQ(answers.Asked().size(), 3);
}

TEST(XMLImportRun, BadInputGivesFalseOrNoOrdersAndNeverRaises)
{
    struct Case {
        const char *what;
        const char *order;
        const char *definition;
        bool result;
        int orders;
        const char *firstError;
    };
    // A document without an element fails at once and asks nothing. "Hallo Welt" has 10 characters
    // and the error stands behind them, in column 11, while two blanks are reported like an empty
    // text at column 1. A root alone, on either side, is a successful run with 0 orders, and
    // 1e9999 leaves the order in place without an entry in the sink.
    const Case cases[] = {
        {"no XML", "Hallo Welt", "<r/>", false, 0,
         "XML-Fehler in Zeile 1, Spalte 11:\r\nDas Dokument enthält kein Element\r\n"},
        {"an empty order", "", "<r/>", false, 0, "XML-Fehler in Zeile 1, Spalte 1:\r\nDas Dokument enthält kein Element\r\n"},
        {"an empty definition", "<r><o/></r>", "  ", false, 0,
         "XML-Fehler in Zeile 1, Spalte 1:\r\nDas Dokument enthält kein Element\r\n"},
        {"a root-only order", "<r/>", "<r><o NewData='Auftrag'/></r>", true, 0, ""},
        {"a root-only definition", "<r><o nr='1'/></r>", "<r/>", true, 0, ""},
        {"a decimal beyond the type", "<r><o v='1e9999'/></r>", "<r><o NewData='Auftrag' v='#ENDBETRAG'/></r>", true,
         1, ""},
    };
    for (const Case &c : cases) {
        TScriptedAnswerer answers; // a question would fail the test
        TXMLImportRun run;
        EXPECT_EQ(run.Run(QString::fromUtf8(c.order), QString::fromUtf8(c.definition)), c.result) << c.what;
        EXPECT_EQ(run.Errors.Count() ? run.Errors[0] : QString(), QString::fromUtf8(c.firstError)) << c.what;
        EXPECT_EQ(run.Engine.Count(), c.orders) << c.what;
    }

    // A definition nested beyond any order document is refused before the
    // walk could exhaust the stack; an order document nested as deep is no
    // order document either (it was read as one without orders).
    const QString deep = QStringLiteral("<e>").repeated(100000) + QStringLiteral("</e>").repeated(100000);
    // Each row nests only one of the two documents 100000 levels deep, so the message shows which
    // of them was refused. The refusal is a single entry and leaves no order.
    const struct {
        QString Order, Definition;
        const char *Error;
    } tief[] = {
        {QStringLiteral("<e><o/></e>"), deep, "Die Importdefinition ist zu tief verschachtelt"},
        {deep, QStringLiteral("<e><o NewData='Auftrag'/></e>"),
         "Das Auftragsdokument ist mehr als 500 Ebenen tief verschachtelt und wird nicht gelesen"},
    };
    for (const auto &t : tief) {
        TXMLImportRun run;
        EXPECT_FALSE(run.Run(t.Order, t.Definition)) << t.Error;
        ASSERT_EQ(run.Errors.Count(), 1);
        EXPECT_EQ(run.Errors[0], QStringLiteral("Beim Einlesen der XML-Daten ist ein Fehler aufgetreten:\r\n"
                                                "EXMLParseError.")
                                     + QString::fromUtf8(t.Error));
        EXPECT_EQ(run.Engine.Count(), 0);
    }
    // 500 levels are still read.
    TXMLImportRun run;
    // 499 elements around the innermost o make exactly 500 levels, the greatest depth that the
    // message above still allows. Only the result is checked, as the definition looks for o on the
    // second level.
    EXPECT_TRUE(run.Run(QStringLiteral("<e>").repeated(499) + QStringLiteral("<o/>") + QStringLiteral("</e>").repeated(499),
                        QStringLiteral("<e><o NewData='Auftrag'/></e>")));
}

TEST(XMLImportRun, DocumentBytesAreReadByTheirEncoding)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *text;
    };
    // 0x80 is a control character in strict ISO-8859-1 but the euro sign in Windows-1252, and the
    // text shows the latter. The declaration stays in the text unchanged, a byte-order mark does
    // not. The UTF-16 bytes contain NULs, so their length is given: 2 for the mark plus 4
    // characters of 2 bytes make 10. A lone 0xe4 is no valid UTF-8 and is then read as a
    // single-byte character.
    const Case cases[] = {
        {"ISO-8859-1 with the euro sign as shops send it",
         QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xe4\x80</a>"),
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>ä€</a>"},
        {"Windows-1252", QByteArray("<?xml version='1.0' encoding='windows-1252' ?><a>\xdf</a>"),
         "<?xml version='1.0' encoding='windows-1252' ?><a>ß</a>"},
        {"UTF-8 declared", QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xc3\xa4</a>"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>ä</a>"},
        {"UTF-8 by default", QByteArray("<a>\xc3\xa4</a>"), "<a>ä</a>"},
        {"UTF-8 byte-order mark", QByteArray("\xef\xbb\xbf<a>\xc3\xa4</a>"), "<a>ä</a>"},
        {"UTF-16 byte-order mark", QByteArray("\xff\xfe<\0a\0>\0\xe4\0", 10), "<a>ä"},
        {"not UTF-8 after all", QByteArray("<a>\xe4</a>"), "<a>ä</a>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(XMLDocumentText(c.bytes), QString::fromUtf8(c.text)) << c.what;
}

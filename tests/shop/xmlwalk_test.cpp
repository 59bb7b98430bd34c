// The walk of an order document by its definition: where orders, bags and
// positions begin, what references and texts write, which nodes count.

#include "xmltestsupport.h"

#include "db/vavoraror.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

// The walk goes down the order document and the definition side by side, and what the definition
// names at an element decides what is written there. Each case runs such a pair and compares both
// the bags and the error sink, so an empty last column states that nothing was logged.
TEST(XMLImportWalk, DefinitionDecidesWhatIsWritten)
{
    struct Case {
        const char *what;
        const char *order;
        const char *definition;
        const char *written; // WrittenOrders
        const char *errors;  // the error sink, lines joined by "|"
    };
    // Two cases are easier to follow step by step. In "Gr&amp;ouml;&amp;szlig;e" the parser turns
    // each &amp; into &, and the entities left in the value then become "Größe"; &uuml; is
    // replaced beforehand, since XML itself does not define it. In the last case the "#" reference
    // writes TOTAL_VALUE, while "@TOTAL_CLASS" calls a function that for ot_total also sets
    // ENDBETRAG, which no reference names: 10.00 and 20.00 each stay in their own order.
    const Case cases[] = {
        {"without NewData no text is assigned: there is no bag",
         "<r><o><n>1001</n></o></r>", "<r><o><n>#AUFTRAG.AUFTRAGNR</n></o></r>", "", ""},
        {"an attribute reference with an object word makes the order; texts still assign nothing",
         "<r><o nr='17'><n>x</n></o></r>", "<r><o nr='#AUFTRAG.AUFTRAGNR'><n>#AUFTRAG.BEMERKUNG</n></o></r>",
         "Auftrag: AUFTRAGNR=17", ""},
        {"two products under one Atrpos definition are two positions in document order",
         "<r><o><p><m>A</m></p><p><m>B</m></p></o></r>",
         "<r><o NewData='Auftrag'><p NewData='Atrpos'><m>#ARTIKELNR</m></p></o></r>",
         "Auftrag:\nAtrpos: ARTIKELNR=A\nAtrpos: ARTIKELNR=B", ""},
        {"ATRPOS on an order without positions makes its first", "<r><o m='3'/></r>",
         "<r><o NewData='Auftrag' m='#ATRPOS.MENGE'/></r>", "Auftrag:\nAtrpos: MENGE=3", ""},
        {"an unknown object word writes the current bag", "<r><o><n>5</n></o></r>",
         "<r><o NewData='Auftrag'><n>#KUNDE.AUFTRAGNR</n></o></r>", "Auftrag: AUFTRAGNR=5", ""},
        {"same-named definition siblings each serve the element", "<r><o><n>7</n></o></r>",
         "<r><o NewData='Auftrag'><n>#AUFTRAGNR</n><n>#BEMERKUNG</n></o></r>", "Auftrag: AUFTRAGNR=7, BEMERKUNG=7",
         ""},
        {"element names match in any case, roots whatever their names", "<orders><ORDER><Id>9</Id></ORDER></orders>",
         "<definition><order NewData='auftrag'><ID>#auftragnr</ID></order></definition>", "Auftrag: AUFTRAGNR=9", ""},
        {"CDATA, comments and blank texts are not read",
         "<r><o><n><![CDATA[geheim]]><!-- nein --></n><b>  </b></o></r>",
         "<r><o NewData='Auftrag'><n>#BEMERKUNG</n><b>#AUFTRAGNR</b></o></r>", "Auftrag:", ""},
        {"umlaut entities become characters before parsing, HTML entities in values after",
         "<r><o a='Gr&amp;ouml;&amp;szlig;e'><n>M&uuml;ller &amp;amp; S&ouml;hne</n></o></r>",
         "<r><o NewData='Auftrag' a='#FREIFELD1'><n>#BEMERKUNG</n></o></r>",
         "Auftrag: BEMERKUNG=Müller & Söhne, FREIFELD1=Größe", ""},
        {"an order text is taken untrimmed", "<r><o><n>  12 </n></o></r>",
         "<r><o NewData='Auftrag'><n> #AUFTRAGNR </n></o></r>", "Auftrag: AUFTRAGNR=  12 ", ""},
        {"a reference whose attribute the order element lacks writes nothing", "<r><o/></r>",
         "<r><o NewData='Auftrag' nr='#AUFTRAGNR'/></r>", "Auftrag:", ""},
        {"the address bags of the current order", "<r><o><k>Kunde</k><a>Beleg</a><l>Liefer</l></o></r>",
         "<r><o NewData='Auftrag'><k NewData='KunAdresse'>#NAME</k><a NewData='AtrAdresse'>#NAME</a>"
         "<l NewData='LfrAdresse'>#NAME</l></o></r>",
         "Auftrag:\nKunAdresse: NAME=Kunde\nAtrAdresse: NAME=Beleg\nLfrAdresse: NAME=Liefer", ""},
        {"AuftragData and AtrposData come back to the order and its last position",
         "<r><o><p><m>A</m></p><s>1</s><t>2</t></o></r>",
         "<r><o NewData='Auftrag'><p NewData='Atrpos'><m>#ARTIKELNR</m></p><s NewData='AuftragData'>#AUFTRAGNR</s>"
         "<t NewData='AtrposData'>#MENGE</t></o></r>",
         "Auftrag: AUFTRAGNR=1\nAtrpos: ARTIKELNR=A, MENGE=2", ""},
        {"without an order only Auftrag counts", "<r><o><n>1</n></o></r>",
         "<r><o NewData='KunAdresse'><n>#NAME</n></o></r>", "", ""},
        {"an unknown NewData value is logged and then read as any other value", "<r><o x='9'/></r>",
         "<r><o NewData='Auftrag' x='#AUFTRAGNR'/><o NewData='Kunde'/></r>", "Auftrag: AUFTRAGNR=9",
         "Kunde zu NewData unbekannt"},
        {"each order element starts an order; an order's functions run on its bag",
         "<r><o><t c='ot_total' v='10.00'/></o><o><t c='ot_total' v='20.00'/></o></r>",
         "<r><Defines><DECIMALSEPARATOR>.</DECIMALSEPARATOR></Defines>"
         "<o NewData='Auftrag'><t v='#TOTAL_VALUE' c='@TOTAL_CLASS'/></o></r>",
         "Auftrag: TOTAL_VALUE=10.00, TOTAL_CLASS=ot_total, ENDBETRAG=10.00\n"
         "Auftrag: TOTAL_VALUE=20.00, TOTAL_CLASS=ot_total, ENDBETRAG=20.00",
         ""},
    };
    for (const Case &c : cases) {
        TXMLImportRun run;
        // The run succeeds in each case, even where NewData holds an unknown word: that is logged,
        // and the walk goes on.
        EXPECT_TRUE(run.Run(QString::fromUtf8(c.order), QString::fromUtf8(c.definition))) << c.what;
        EXPECT_EQ(WrittenOrders(run.Engine), QString::fromUtf8(c.written)) << c.what;
        EXPECT_EQ(run.Errors.ToQStringList().join(u'|'), QString::fromUtf8(c.errors)) << c.what;
    }
}

// NewData='AtrposData' goes back to the last position and creates none, unlike an "#ATRPOS."
// reference, which makes the first one itself. With no position a range error ends the run with
// false, but the order begun before it keeps its number 4.
TEST(XMLImportWalk, AtrposDataWithoutPositionEndsTheRunKeepingTheOrder)
{
    TXMLImportRun run;
    EXPECT_FALSE(run.Run(QStringLiteral("<r><o nr='4'><t>2</t></o></r>"),
                         QStringLiteral("<r><o NewData='Auftrag' nr='#AUFTRAGNR'><t NewData='AtrposData'>#MENGE</t>"
                                        "</o></r>")));
    EXPECT_EQ(WrittenOrders(run.Engine), "Auftrag: AUFTRAGNR=4");
    ASSERT_EQ(run.Errors.Count(), 1);
    // Only the start is compared: the heading and the exception class are fixed, the message after
    // them is left open.
    EXPECT_TRUE(run.Errors[0].startsWith("Beim Einlesen der XML-Daten ist ein Fehler aufgetreten:\r\nERangeError."))
        << run.Errors[0].toStdString();
}

// DEFINES stands in capitals behind the order and steuerinkl in small letters, and both are found.
// In INLAND the comma separates the entries and the quotes keep the blank inside A T, so the list
// has 2 entries.
TEST(XMLImportWalk, DefinesAreFoundInAnyCaseAndEmptyOnesSkipped)
{
    TXMLImportRun run;
    ASSERT_TRUE(run.Run(QStringLiteral("<r><o><v>1,5</v></o></r>"),
                        QStringLiteral("<r><o NewData='Auftrag'><v>#ENDBETRAG</v></o>"
                                       "<DEFINES><DECIMALSEPARATOR/><steuerinkl>N</steuerinkl>"
                                       "<INLAND>D, \"A T\"</INLAND></DEFINES></r>")));
    EXPECT_EQ(run.Engine.Defines().SteuerInkl, "N");
    EXPECT_EQ(run.Engine.Defines().Inland.ToQStringList(), QStringList({"D", "A T"}));
    // The empty define left the user's decimal comma in force.
    EXPECT_EQ(run.Engine.Auftrag(0).Get_Bcds(QStringLiteral("ENDBETRAG")), TBcd::Parse(QStringLiteral("1.5")));
}

TEST(XMLImportWalk, TraceNamesEachStepWhileTheDiagnosisIsOn)
{
    const bool wasActive = DGS().dbgActive;
    // The flag outlives this test. The guard puts the old value back on leaving, also when an
    // ASSERT returns early, so the tests after this one do not run with a changed diagnosis
    // setting.
    auto restore = qScopeGuard([wasActive] { DGS().dbgActive = wasActive; });
    DGS().dbgActive = true;
    TXMLImportRun run;
    TStringList trace;
    run.Engine.SetTraceSink(&trace);
    ASSERT_TRUE(run.Run(QStringLiteral("<r><o nr='8'><t c='x'/><p/></o></r>"),
                        QStringLiteral("<r><o NewData='Auftrag' nr='#AUFTRAGNR'><t c='@TOTAL_CLASS'/>"
                                       "<p NewData='Atrpos'/></o></r>")));
    // A matched element is named before what it causes: the new order first, then its attribute as
    // "bag.field=value"; a function call shows its argument in brackets instead.
    EXPECT_EQ(trace.ToQStringList(),
              QStringList({"Gleiches Element: r", "Gleiches Element: o", "Neuer Auftrag", "TXMLAuftrag.AUFTRAGNR=8",
                           "Gleiches Element: t", "TXMLAuftrag.TOTAL_CLASS(x)", "Gleiches Element: p",
                           "Neue Atrpos"}));

    // The trace sink stays set and the old lines are cleared, so the 0 shows that the flag alone
    // silences the trace.
    DGS().dbgActive = false;
    trace.Clear();
    ASSERT_TRUE(run.Run(QStringLiteral("<r><o nr='8'/></r>"), QStringLiteral("<r><o NewData='Auftrag'/></r>")));
    EXPECT_EQ(trace.Count(), 0);
}

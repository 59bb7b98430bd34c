// Staged orders taken over into sales documents on a real company database:
// orders staged by the program's own staging, taken over by the engine the
// window runs, and the documents, positions, addresses, articles and rows
// read back by SQL. The company has the keys " 1" (19 %) and " 2" (7 %) and
// the templates "0" of its database.

#include "xmlimporttestdb.h"

#include "base/decimalplaces.h"
#include "base/stringlist.h"
#include "base/zdmsgboxscript.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "posting/postingservices.h"
#include "schema/displaydata.h"
#include "shop/impauftragkunde.h"
#include "shop/impauftragparser.h"
#include "shop/impauftragstaging.h"
#include "shop/impauftraguebernahme.h"

#include <gtest/gtest.h>

namespace {

// Maps the XML tags used by the helpers below to the import's field names, so a tag missing here
// would not reach a staged row. The defines are inserted as raw XML after the decimal separator,
// which is how single tests add STEUERINKL or CONVERTVERSANDKOSTEN. The template holds one %1; a
// further percent marker in it would disturb the arg call.
QString UebDefinition(const QString &defines = QString())
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDERS>
  <Defines><DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>.</DECIMALSEPARATOR>%1</Defines>
  <ORDER NewData="Auftrag">
    <HEAD NewData="AuftragData"><ID>#AUFTRAGNR</ID><DATE>#DATUM</DATE><KIND>#AUFTRAGART</KIND><PAY>#ZAHLWEISE</PAY>
      <TAX>#STEUERINKL</TAX><SHIP>#VERSANDKOSTEN</SHIP><SHIPGROSS>#VERSANDBRUTTO</SHIPGROSS>
      <VOUCHER>#GUTSCHEINBETRAG</VOUCHER><COD>#NACHNAHMEKOSTEN</COD><CODTITLE>#NACHNAHMETITEL</CODTITLE></HEAD>
    <CUSTOMER NewData="KunAdresse" nr="#NR"><NAME>#NAME</NAME><FIRST>#VORNAME</FIRST><FIRM>#NAME2</FIRM>
      <STREET>#STRASSE</STREET><CITY>#ORT</CITY><PG>#PREISGRUPPE</PG></CUSTOMER>
    <DOCADDR NewData="AtrAdresse" nr="#NR"><NAME>#NAME</NAME><STREET>#STRASSE</STREET><CITY>#ORT</CITY>
      <PAY>#ZAHLWEISE</PAY></DOCADDR>
    <DELIVERY NewData="LfrAdresse" nr="#NR"><NAME>#NAME</NAME><STREET>#STRASSE</STREET><CITY>#ORT</CITY></DELIVERY>
    <ITEM NewData="Atrpos"><SKU>#ARTIKELNR</SKU><EAN>#EAN</EAN><QTY>#MENGE</QTY><PRICE>#EPREIS</PRICE>
      <TOTAL>#GPREIS</TOTAL><RATE>#STEUER</RATE><KEY>#STEUERSATZ</KEY><NAME>#BEZEICHNUNG</NAME><STORE>#LAGER</STORE>
      <GROUP>#GRUPPE</GROUP></ITEM>
  </ORDER>
</ORDERS>
)")
        .arg(defines);
}

// Builds a run of elements from name and value pairs. Values are read as UTF-8 because they hold
// umlauts and the euro sign; the element itself is made by TShopBestellung::Tag.
QString UebTags(std::initializer_list<std::pair<const char *, const char *>> tags)
{
    QString xml;
    for (const auto &[name, value] : tags)
        xml += TShopBestellung::Tag(name, QString::fromUtf8(value));
    return xml;
}

// An order: its number, head tags and the raw XML after the head.
QString UebOrder(const char *id, const QString &kopf, const QString &rest)
{
    // The three-string form of arg replaces its markers in a single pass, so a percent sign inside
    // the head or the positions is not taken for a marker.
    return QStringLiteral("<ORDER><HEAD><ID>%1</ID>%2</HEAD>%3</ORDER>").arg(QLatin1String(id), kopf, rest);
}

// The number goes into the nr attribute and the rest into child elements. An empty number still
// writes the attribute, unlike the hand-written CUSTOMER elements without nr further down.
QString UebKunde(const char *nr, const char *name, const char *strasse = "Weg 1", const char *ort = "Berlin")
{
    return QStringLiteral("<CUSTOMER nr=\"%1\">").arg(QLatin1String(nr)) +
           UebTags({{"NAME", name}, {"STREET", strasse}, {"CITY", ort}}) + QStringLiteral("</CUSTOMER>");
}

// A tag that is left out differs from one with a value: without PRICE the article's own price is
// expected, without QTY the quantity 1 together with a warning.
QString UebItem(std::initializer_list<std::pair<const char *, const char *>> tags)
{
    return QStringLiteral("<ITEM>") + UebTags(tags) + QStringLiteral("</ITEM>");
}

// Common ground of the tests: Stage fills the import table, Uebernimm runs the takeover, and Beleg
// and Zeilen read the result back by SQL. The database, the log and the scripted answers live as
// long as one test, so several Stage and Uebernimm calls in a test build on each other.
class ImpAuftragUebernahme : public ::testing::Test {
protected:
    // The members are built before this body runs, so the company database is already there for
    // the loading calls and for the insert.
    ImpAuftragUebernahme()
    {
        LoadDisplayData();
        ReloadCompanyObjects();
        // Article A-1 is the known article of nearly every order here. Its prices fit the 19 %
        // key, 10 net and 11.90 gross, and without stock keeping its quantities raise no stock
        // question.
        ArtikelA = Firma.Db.Artikel(QStringLiteral("A-1"), QStringLiteral("BESTANDFUEHREN='N', VK1=10, VK1BRUTTO=11.9, "
                                                                          "STEUERSATZ=' 1', BEZEICHNUNG='Becher'"));
    }
    ~ImpAuftragUebernahme() override
    {
        // The posting services and the decimal places are global state that outlives the fixture
        // object, so both are put back before the next test builds its own company.
        PostingServices() = {};
        ResetDecimalPlaces();
    }

    // Uses a log of its own, so that Log holds just what the takeover writes. The ASSERT leaves
    // this method alone, not the calling test: after a failed staging the test goes on and its
    // later checks fail as well.
    void Stage(const QStringList &orders, const QString &defines = QString())
    {
        TStringList log;
        TImpAuftragStaging staging(log);
        staging.Herkunft = QStringLiteral("S1");
        const QString doc = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORDERS>") +
                            orders.join(QString()) + QStringLiteral("</ORDERS>");
        ASSERT_TRUE(staging.ImportToImpAuftrag(doc, UebDefinition(defines), QString())) << log.Text().toStdString();
    }
    // Takes the staged orders over one after the other, as the window does
    // with a selection; the settings as the company has them now.
    void Uebernimm(std::initializer_list<const char *> ids)
    {
        // Read anew on each call, so a Firma.Setting made between two calls takes effect in the
        // second one.
        Abgleich.Einstellungen = TImpKundenEinstellungen::Lesen();
        TImpAuftragUebernahme uebernahme(*Rows, Parser, Abgleich, Log);
        // Closing and opening fetches the rows again. Without it, orders staged since the last
        // call, or rows changed by direct SQL such as a KUNLFDNR set by hand, would not be in the
        // row set.
        Rows->Close();
        Rows->Open();
        for (const char *id : ids) {
            // The tests name orders by their shop number, but the row set is positioned by LFDNR,
            // so the number is looked up first. UebernehmeAuftrag takes no argument and works on
            // the row the set stands on, which makes this step necessary. If it fails, the method
            // ends without adding the summary.
            ASSERT_TRUE(Rows->FindLfdnr(Firma.Db.Count(
                QStringLiteral("select LFDNR from IMPAUFTRAG where AUFTRAGID='%1'").arg(QLatin1String(id)))));
            uebernahme.UebernehmeAuftrag();
        }
        // Log is not cleared between calls of one test, so a summary lands behind the lines of
        // earlier calls. Tests that mean the last summary therefore compare the end of the text.
        Log.Add(uebernahme.Zusammenfassung());
    }
    // Columns of the document made from the order, joined by "|".
    QString Beleg(const char *id, const char *columns)
    {
        return Firma.Db
            .Value(QStringLiteral("select %1 from AUFTRAG A join IMPAUFTRAG I on I.AUFTRAGLFDNR = A.LFDNR "
                                  "where I.AUFTRAGID = '%2'")
                       .arg(QLatin1String(columns), QLatin1String(id)))
            .toString();
    }
    // Its lines: "ARTIKELNR|BEZEICHNUNG|MENGE|EPREIS|STEUERSATZ|SKONTIERBAR".
    QStringList Zeilen(const char *id)
    {
        return Firma.Spalte(QStringLiteral("select trim(coalesce(P.ARTIKELNR, '')) || '|' || coalesce(P.BEZEICHNUNG, '') "
                                           "|| '|' || P.MENGE || '|' || P.EPREIS || '|' || P.STEUERSATZ || '|' || "
                                           "P.SKONTIERBAR from ATRPOS P join IMPAUFTRAG I on I.AUFTRAGLFDNR = "
                                           "P.AUFTRAGLFDNR where I.AUFTRAGID = '%1' order by P.POS")
                                .arg(QLatin1String(id)));
    }
    // The text is put behind "from" unchanged, so callers may add a where clause to the table
    // name.
    int Anzahl(const char *table) { return Firma.Db.Count(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))); }

    // Declared first, so it is built before the row set, the parser and the customer matching and
    // destroyed after them.
    TXMLImportCompany Firma;
    // Holds the replies to message boxes that a test queues beforehand, and records what was
    // asked.
    TScriptedAnswerer Answers;
    TStringList Log;
    TZNObjHandle<TImpAuftragNoData> Rows = TImpAuftragNoData::GetObjHandle();
    TImpAuftragParser Parser;
    // Receives the fixture's log, which is why Log must be declared above it. Its settings are
    // filled in by Uebernimm.
    TImpAuftragKunde Abgleich{Log};
    int ArtikelA = 0;
};

} // namespace

TEST_F(ImpAuftragUebernahme, AnOrderBecomesAnInvoiceWithItsAddressPositionsAndExtraLines)
{
    // This article has a number that the order does not mention; the third position can reach it
    // through the ARTEAN row alone.
    const int ean = Firma.Db.Artikel(QStringLiteral("E-7"), QStringLiteral("BESTANDFUEHREN='N', VK1=3"));
    Firma.Db.Exec(QStringLiteral("insert into ARTEAN (LFDNR, ARTIKELLFDNR, EAN) values (gen_id(GEN_LFDNR, 1), %1, "
                                 "'4006381333931')")
                      .arg(ean));
    // One order that covers the ways a position can be resolved and the extra costs of the head.
    // The payment "cod" comes from the document address, since the head has no PAY, and is
    // expected as "Nachnahme" in the document.
    Stage({UebOrder("100",
                  UebTags({{"DATE", "2026-03-01"}, {"SHIP", "4.90"}, {"SHIPGROSS", "-"}, {"VOUCHER", "10.00"},
                        {"COD", "2.00"}, {"CODTITLE", "uuml;hr:"}}),
                  UebKunde("77", "Meier") + QStringLiteral("<DOCADDR nr=\"77\">") +
                      UebTags({{"NAME", "Meier"}, {"STREET", "Weg 1"}, {"CITY", "Berlin"}, {"PAY", "cod"}}) +
                      QStringLiteral("</DOCADDR>") + UebItem({{"SKU", "a-1"}, {"QTY", "2"}}) +
                      UebItem({{"SKU", "X-9"}, {"QTY", "1"}, {"PRICE", "5.50"}, {"NAME", "Sonderteil"}}) +
                      UebItem({{"EAN", "4006381333931"}, {"QTY", "3"}}))});
    Uebernimm({"100"});

    // The difference of 0 between URSPRUNGLFDNR and LFDNR says that the document is its own
    // origin.
    EXPECT_EQ(Beleg("100", "A.AUFTRAGART || '|' || trim(A.AUFTRAGNR) || '|' || A.NAME || '|' || A.ZAHLWEISE || '|' || "
                           "A.HERKUNFT || '|' || (A.URSPRUNGLFDNR - A.LFDNR) || '|' || trim(A.KUNDENNR)"),
              QStringLiteral("4|100|Meier|Nachnahme|S|0|77"));
    // The subquery has no where clause and works because this test stages a single order; a second
    // row would make it return more than one value.
    EXPECT_EQ(Firma.Db.Value(QStringLiteral("select NAME || '|' || ORT from ADRESSEN where LFDNR = (select KUNLFDNR "
                                            "from IMPAUFTRAG)"))
                  .toString(),
              QStringLiteral("Meier|Berlin"));
    EXPECT_EQ(Zeilen("100"), (QStringList{
                                 // Found by number (any case), kept free, found through the EAN table.
                                 "A-1|Becher|2.000000|10.000000| 1|N",
                                 "X-9|Sonderteil|1.000000|5.500000| 1|J",
                                 "E-7|Artikel E-7|3.000000|3.000000| 1|N",
                                 // 10,00 off, whatever the kind.
                                 "|Gutschein|-1.000000|10.000000| 1|N",
                                 // 4,90 came gross: 4,90 / 1,19 at two decimals.
                                 "|Versandkosten|1.000000|4.120000| 1|N",
                                 "|Nachnahmegebühr|1.000000|2.000000| 1|N",
                             }));
    EXPECT_EQ(Firma.Zeile(QStringLiteral("100"), QStringLiteral("UEBERNOMMEN")), QStringLiteral("J"));
    EXPECT_TRUE(Log.Text().contains(QStringLiteral("Bearbeite Shopauftrag 100"))) << Log.Text().toStdString();
    // The document has six lines, but voucher, shipping costs and cash on delivery fee are not
    // counted as positions: the log speaks of the three that came from ITEM elements.
    EXPECT_TRUE(Log.Text().contains(QStringLiteral("Übernommen als Auftrag 100 mit 3 Positionen\r\n")));
    EXPECT_TRUE(Log.Text().contains(QStringLiteral(
        "Übernahme abgeschlossen\r\n1 Aufträge übernommen\r\n0 Aufträge konnten wegen Fehlern nicht angelegt "
        "werden\r\n0 Adressen wurden aus den Stammdaten zugeordnet\r\n1 Adressen wurden neu angelegt\r\n0 Adressen "
        "konnten wegen fehlenden Angaben nicht angelegt werden")))
        << Log.Text().toStdString();
    // With no reply queued, this also shows that a plain order runs through without a message box.
    EXPECT_EQ(Answers.Asked().size(), 0);
}

TEST_F(ImpAuftragUebernahme, TheKindComesFromTheSettingOrTheOrderAndCreditNotesCreditByTheDocumentsKind)
{
    // Einstellung is the kind set in the company, Art the kind the order names. Kind 7 is not
    // accepted and falls back to the setting 4, while 2, 4, 6 and 9 from the order win over it.
    // For kind 6 the quantities 2 and -3 become -2 and -3: a positive one turns negative, one that
    // is already negative keeps its sign.
    const struct {
        const char *Id, *Einstellung, *Art;
        int Erwartet;
        const char *Mengen;
    } faelle[] = {
        {"1", "4", "2", 2, "2,-3"},
        {"2", "4", "7", 4, "2,-3"},
        {"3", "4", "9", 9, "2,-3"},
        {"4", "6", "", 6, "-2,-3"},
        // The document's real kind decides, not the setting.
        {"5", "6", "4", 4, "2,-3"},
        {"6", "4", "6", 6, "-2,-3"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Id);
        Firma.Setting("AtrXMLImpAtrArt", QLatin1String(f.Einstellung));
        // An empty Art leaves the KIND element out, so that the setting alone decides. The ids
        // differ from case to case because the earlier orders stay in the tables.
        Stage({UebOrder(f.Id, *f.Art ? UebTags({{"KIND", f.Art}}) : QString(),
                     UebKunde("77", "Meier") + UebItem({{"SKU", "A-1"}, {"QTY", "2"}}) + UebItem({{"SKU", "A-1"}, {"QTY", "-3"}}))});
        Uebernimm({f.Id});
        EXPECT_EQ(Beleg(f.Id, "A.AUFTRAGART").toInt(), f.Erwartet) << Log.Text().toStdString();
        // MENGE is selected bare and so reads "2", whereas Zeilen joins it in SQL and gets
        // "2.000000".
        EXPECT_EQ(Firma.Spalte(QStringLiteral("select P.MENGE from ATRPOS P join IMPAUFTRAG I on I.AUFTRAGLFDNR = "
                                              "P.AUFTRAGLFDNR where I.AUFTRAGID = '%1' order by P.POS")
                                   .arg(QLatin1String(f.Id)))
                      .join(u','),
                  QLatin1String(f.Mengen));
    }
}

TEST_F(ImpAuftragUebernahme, TheStagedNumberIsKeptUnlessTakenAndTheOrdersOwnPaymentWins)
{
    // An existing document takes the number 201 beforehand, so the second order has to get another
    // one while the first keeps its 200.
    Firma.Db.Beleg("A", 4, QStringLiteral("201"));
    Stage({UebOrder("200", UebTags({{"PAY", "Vorkasse"}}), UebKunde("77", "Meier") + UebItem({{"SKU", "A-1"}})),
           UebOrder("201", QString(), UebKunde("77", "Meier") + UebItem({{"SKU", "A-1"}}))});
    Uebernimm({"200", "201"});
    EXPECT_EQ(Beleg("200", "trim(A.AUFTRAGNR) || '|' || A.ZAHLWEISE"), QStringLiteral("200|Vorkasse"));
    const QString zweite = Beleg("201", "trim(A.AUFTRAGNR)");
    EXPECT_FALSE(zweite.isEmpty());
    EXPECT_NE(zweite, QStringLiteral("201"));
    // The customer of the first order is found again for the second.
    EXPECT_EQ(Firma.Db.Count(QStringLiteral("select count(distinct KUNLFDNR) from IMPAUFTRAG")), 1);

    // Always from the range.
    Firma.Setting("AtrXMLImpAtrNummernkreis", QStringLiteral("J"));
    Stage({UebOrder("202", QString(), UebKunde("77", "Meier") + UebItem({{"SKU", "A-1"}}))});
    Uebernimm({"202"});
    EXPECT_NE(Beleg("202", "trim(A.AUFTRAGNR)"), QStringLiteral("202"));
}

TEST_F(ImpAuftragUebernahme, TheCustomerIsUpdatedByNumberAndADifferingDeliveryAddressIsMade)
{
    // Customer numbers are stored right-aligned with leading blanks, while the order names plain
    // 4711; the match has to bridge that.
    const int kunde = Firma.Db.Adresse(QStringLiteral("    4711"), QStringLiteral("K"));
    Firma.Db.Exec(QStringLiteral("update ADRESSEN set NAME='Alt', STRASSE='Alter Weg', ORT='Bonn' where LFDNR=%1").arg(kunde));
    // Name, street and city equal those of the customer and only the nr differs, so this delivery
    // address counts as the same and gets no record of its own.
    const QString gleich = QStringLiteral("<DELIVERY nr=\"1\">") +
                           UebTags({{"NAME", "Neu"}, {"STREET", "Weg 1"}, {"CITY", "Berlin"}}) + QStringLiteral("</DELIVERY>");
    const QString anders = QStringLiteral("<DELIVERY nr=\"2\">") +
                           UebTags({{"NAME", "Lager"}, {"STREET", "Hof 2"}, {"CITY", "Köln"}}) + QStringLiteral("</DELIVERY>");
    Stage({UebOrder("300", QString(), UebKunde("4711", "Neu") + gleich + UebItem({{"SKU", "A-1"}})),
           UebOrder("301", QString(), UebKunde("4711", "Neu") + anders + UebItem({{"SKU", "A-1"}}))});
    Uebernimm({"300", "301"});
    EXPECT_EQ(Firma.Db.Value(QStringLiteral("select NAME || '|' || STRASSE || '|' || ORT from ADRESSEN where LFDNR=%1")
                                 .arg(kunde))
                  .toString(),
              QStringLiteral("Neu|Weg 1|Berlin"));
    // The 0 stands for a null second address, so the document of order 300 has none. The staged
    // row agrees with it, its LFRLFDNR staying null.
    EXPECT_EQ(Beleg("300", "A.KUNDENLFDNR || '|' || coalesce(A.LFDNRZWEITADRESSE, 0)"), QStringLiteral("%1|0").arg(kunde));
    EXPECT_EQ(Firma.Zeile(QStringLiteral("300"), QStringLiteral("LFRLFDNR")), QStringLiteral("<null>"));
    // The address made for delivery must be the same record in the staged row and in the document,
    // so the key is read from one and compared with the other.
    const QString liefer = Firma.Zeile(QStringLiteral("301"), QStringLiteral("LFRLFDNR"));
    EXPECT_EQ(Beleg("301", "A.LFDNRZWEITADRESSE"), liefer);
    EXPECT_EQ(Firma.Db.Value(QStringLiteral("select ORT from ADRESSEN where LFDNR=%1").arg(liefer)).toString(),
              QStringLiteral("Köln"));

    // An address assigned by hand stays.
    const int hand = Firma.Db.Adresse(QStringLiteral("    9000"), QStringLiteral("K"));
    Stage({UebOrder("302", QString(), UebKunde("4711", "Neu") + UebItem({{"SKU", "A-1"}}))});
    // Assigned after staging and before the takeover, as a user would in the window. The order
    // still names 4711, so a match by number would give the other customer.
    Firma.Db.Exec(QStringLiteral("update IMPAUFTRAG set KUNLFDNR=%1 where AUFTRAGID='302'").arg(hand));
    Uebernimm({"302"});
    EXPECT_EQ(Beleg("302", "A.KUNDENLFDNR").toInt(), hand);
}

TEST_F(ImpAuftragUebernahme, AnOrderBlockKeepsTheAssignmentAndMakesNoDocument)
{
    const int kunde = Firma.Db.Adresse(QStringLiteral("    4711"), QStringLiteral("K"));
    // The block sits in the address record, so it is found only after the order has been matched
    // with its customer; the assertions below rely on that order of steps.
    Firma.Db.Exec(QStringLiteral("update ADRESSEN set NAME='Meier', AUFTRAGSSPERRE='J' where LFDNR=%1").arg(kunde));
    Stage({UebOrder("400", QString(), UebKunde("4711", "Meier") + UebItem({{"SKU", "A-1"}}))});
    Uebernimm({"400"});
    EXPECT_TRUE(Log.Text().contains(QStringLiteral(
        "Beim Kunden 4711 ist eine Auftragssperre vorhanden. Der Auftrag wird daher nicht angelegt.")))
        << Log.Text().toStdString();
    // In contrast to a failing order, whose row keeps a null KUNLFDNR, the assignment found here
    // is stored while the order stays open.
    EXPECT_EQ(Firma.Zeile(QStringLiteral("400"), QStringLiteral("KUNLFDNR, UEBERNOMMEN, AUFTRAGLFDNR")),
              QStringLiteral("%1|N|<null>").arg(kunde));
    // A blocked order counts neither as taken over nor as failed, hence two zeros.
    EXPECT_TRUE(Log.Text().contains(QStringLiteral("0 Aufträge übernommen\r\n0 Aufträge konnten")));
}

TEST_F(ImpAuftragUebernahme, ARowTakenOverIsSkippedWhileItsDocumentExistsAndAskedForOnceItIsGone)
{
    Stage({UebOrder("500", QString(), UebKunde("77", "Meier") + UebItem({{"SKU", "A-1"}}))});
    Uebernimm({"500"});
    const QString erste = Firma.Zeile(QStringLiteral("500"), QStringLiteral("AUFTRAGLFDNR"));
    // The reply is bound to the full message text, so this checks the wording as well as the
    // reply.
    Answers.Answer(mrOk, QStringLiteral("Der Auftrag Nr. 500 wurde schon übernommen.\r\nUm ihn neu anzulegen, muss er "
                                        "manuell gelöscht werden."));
    Uebernimm({"500"});
    // The document number is stored with leading blanks, therefore the compared literal carries
    // them too.
    EXPECT_EQ(Anzahl("AUFTRAG where AUFTRAGNR = '         500'"), 1);

    // Positions go before their document so that none is left pointing to a missing one. The
    // IMPAUFTRAG row is not touched by these two statements.
    Firma.Db.Exec(QStringLiteral("delete from ATRPOS where AUFTRAGLFDNR=%1").arg(erste));
    Firma.Db.Exec(QStringLiteral("delete from AUFTRAG where LFDNR=%1").arg(erste));
    const QString frage = QStringLiteral("Der Auftrag Nr. 500 wurde schon übernommen, ist aber nicht\r\nmehr vorhanden. "
                                         "Soll er erneut angelegt werden?");
    Answers.Answer(mrNo, frage);
    Uebernimm({"500"});
    // After the refusal the row stays marked as taken over, but with no document key; the same
    // question can therefore come up again in the next call.
    EXPECT_EQ(Firma.Zeile(QStringLiteral("500"), QStringLiteral("UEBERNOMMEN, AUFTRAGLFDNR")), QStringLiteral("J|<null>"));
    Answers.Answer(mrYes, frage);
    Uebernimm({"500"});
    const QString neu = Firma.Zeile(QStringLiteral("500"), QStringLiteral("AUFTRAGLFDNR"));
    EXPECT_NE(neu, QStringLiteral("<null>"));
    // Yes makes a new document with a new key instead of reviving the old one, and the row points
    // to it.
    EXPECT_NE(neu, erste);
    EXPECT_EQ(Beleg("500", "count(*)"), QStringLiteral("1"));
    // Three replies were queued, for the existing document, the refusal and the consent. None left
    // over means that each of the three boxes really appeared.
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(ImpAuftragUebernahme, AFailingOrderLeavesNothingAndTheNextOneFollows)
{
    Firma.Setting("AtrXMLImpArtikelNeu", QStringLiteral("J"));
    // A stock-keeping article with nothing in stock. Order 604 wants five of it, and since no
    // reply is queued, the stock question ends in a refusal.
    Firma.Db.Artikel(QStringLiteral("S-1"), QStringLiteral("BESTANDFUEHREN='J', BESTAND=0"));
    const QString langeNr = QString(60, u'L');
    // Every case must fail at a different point: the article number, the tax rate, the missing
    // positions, the stock check and the customer's name. The customer names differ from "Gut" so
    // that leftovers can be told apart.
    const struct {
        const char *Id;
        // N-1 and N-2 can be created under the setting above before the third number, 60
        // characters long, fails. An unchanged article count at the end proves that such earlier
        // steps are undone too.
        QString Rest;
        const char *Fehler;
    } faelle[] = {
        {"600", UebKunde("61", "Neu") + UebItem({{"SKU", "N-1"}}) + UebItem({{"SKU", "N-2"}}) +
                    QStringLiteral("<ITEM><SKU>%1</SKU></ITEM>").arg(langeNr),
         "Fehler: EImpUebernahme.Die Artikelnummer"},
        {"601", UebKunde("62", "Neu") + UebItem({{"SKU", "A-1"}, {"RATE", "12"}}),
         "Fehler: EImpUebernahme.Zum Steuersatz 12 % gibt es kein Steuerkürzel"},
        {"602", UebKunde("63", "Neu"), "Fehler: EImpUebernahme.Der Auftrag enthält keine Positionen"},
        // The stock check is declined (no one to confirm it): nothing is made without the line.
        {"604", UebKunde("65", "Neu") + UebItem({{"SKU", "S-1"}, {"QTY", "5"}}),
         "Fehler: EImpUebernahme.Der Artikel S-1 wurde nicht übernommen"},
        // No name: the matching says why.
        {"603", UebKunde("64", "") + UebItem({{"SKU", "A-1"}}), "Fehler: Adresse konnte nicht angelegt werden"},
    };
    // Counted after S-1 was inserted, so the baseline includes it and any difference comes from
    // the takeover.
    const int adressen = Anzahl("ADRESSEN"), artikel = Anzahl("ARTIKEL");
    for (const auto &f : faelle)
        Stage({UebOrder(f.Id, QString(), f.Rest)});
    Stage({UebOrder("609", QString(), UebKunde("69", "Gut") + UebItem({{"SKU", "A-1"}, {"QTY", "1"}}))});
    // All six run through one engine in one call, with the good order last: it shows that a
    // failure neither stops the run nor disturbs the order behind it.
    Uebernimm({"600", "601", "602", "604", "603", "609"});
    for (const auto &f : faelle) {
        EXPECT_TRUE(Log.Text().contains(QString::fromUtf8(f.Fehler))) << f.Id << Log.Text().toStdString();
        EXPECT_EQ(Firma.Zeile(QLatin1String(f.Id), QStringLiteral("UEBERNOMMEN, KUNLFDNR, AUFTRAGLFDNR")),
                  QStringLiteral("N|<null>|<null>"));
    }
    EXPECT_EQ(Anzahl("AUFTRAG where NAME = 'Neu'"), 0);
    // The one additional address belongs to order 609.
    EXPECT_EQ(Anzahl("ADRESSEN"), adressen + 1);
    EXPECT_EQ(Anzahl("ARTIKEL"), artikel);
    EXPECT_EQ(Firma.Zeile(QStringLiteral("609"), QStringLiteral("UEBERNOMMEN")), QStringLiteral("J"));
    // Four orders made their customer before they failed: only the stored one counts.
    EXPECT_TRUE(Log.Text().endsWith(QStringLiteral(
        "1 Aufträge übernommen\r\n5 Aufträge konnten wegen Fehlern nicht angelegt werden\r\n0 Adressen wurden aus den "
        "Stammdaten zugeordnet\r\n1 Adressen wurden neu angelegt\r\n1 Adressen konnten wegen fehlenden Angaben nicht "
        "angelegt werden\r\n")))
        << Log.Text().toStdString();
}

TEST_F(ImpAuftragUebernahme, ArticlesAreMadeOrUpdatedInTheMasterAsTheSettingsSay)
{
    Firma.Setting("AtrXMLImpArtikelNeu", QStringLiteral("J"));
    Firma.Setting("AtrXMLImpArtikelExists", QStringLiteral("J"));
    // TAX "J" marks the prices of this order as gross, which is why the net values checked below
    // are the prices divided by 1.19.
    Stage({UebOrder("700", UebTags({{"TAX", "J"}}),
                 UebKunde("77", "Meier") +
                     UebItem({{"SKU", "A-1"}, {"PRICE", "23.80"}, {"GROUP", "gibt es nicht"}}) +
                     UebItem({{"SKU", "123"}, {"NAME", "Neuer Artikel"}, {"PRICE", "5.95"}}) +
                     UebItem({{"SKU", "M-1"}, {"QTY", "10"}, {"PRICE", "8.33"}}))});
    // Inserted after staging and still found, because positions are matched with the articles
    // during the takeover. Quantity 10 reaches VK2ABMENGE, so 8.33 / 1.19 = 7.00 goes to VK2 and
    // VK1 keeps its 9.
    const int staffel = Firma.Db.Artikel(QStringLiteral("M-1"), QStringLiteral("BESTANDFUEHREN='N', STEUERSATZ=' 1', "
                                                                                "VK1=9, VK2=8, VK2ABMENGE=10"));
    Uebernimm({"700"});
    // Ten pieces are the quantity of group 2: its price, net.
    EXPECT_EQ(Firma.Db.Value(QStringLiteral("select VK1 || '|' || VK2 from ARTIKEL where LFDNR=%1").arg(staffel)).toString(),
              QStringLiteral("9.000000|7.000000"));
    // Gross under tax included: stored net in group 1, and as the gross price.
    EXPECT_EQ(Firma.Db.Value(QStringLiteral("select VK1 || '|' || VK1BRUTTO || '|' || coalesce(GRUPPELFDNR, 0) from "
                                            "ARTIKEL where LFDNR=%1")
                                 .arg(ArtikelA))
                  .toString(),
              QStringLiteral("20.000000|23.800000|0"));
    EXPECT_EQ(Firma.Db.Value(QStringLiteral("select BEZEICHNUNG || '|' || TEXT || '|' || VK1BRUTTO from ARTIKEL where "
                                            "trim(ARTIKELNR) = '123'"))
                  .toString(),
              QStringLiteral("Neuer Artikel|Neuer Artikel|5.950000"));
    // A number made of digits is stored with leading blanks, unlike N-64 in a later test, which is
    // found by its bare text.
    EXPECT_EQ(Firma.Db.Count(QStringLiteral("select count(*) from ARTIKEL where ARTIKELNR starting with ' ' and "
                                            "trim(ARTIKELNR) = '123'")),
              1);
    EXPECT_EQ(Zeilen("700").size(), 3) << Log.Text().toStdString();
}

TEST_F(ImpAuftragUebernahme, TaxRatesKeysAndStoresOfPositions)
{
    const int lager = Firma.Db.Lager(QStringLiteral("Nord"));
    // The store was created after the constructor had loaded the company objects, so they are
    // loaded again before its name is looked up.
    ReloadCompanyObjects();
    // The articles do not exist, so tax and store can come only from the order. The rates 0.07 and
    // 7 both mean key 2; a KEY given beside a rate wins, so the third position gets key 1 despite
    // its 7 %. The store "Süd" is unknown and leaves the position without one.
    Stage({UebOrder("800", QString(),
                 UebKunde("77", "Meier") + UebItem({{"SKU", "F-1"}, {"RATE", "0.07"}, {"STORE", "Nord"}}) +
                     UebItem({{"SKU", "F-2"}, {"RATE", "7"}, {"STORE", "Süd"}}) +
                     UebItem({{"SKU", "F-3"}, {"RATE", "7"}, {"KEY", "1"}, {"TOTAL", "99.99"}}))});
    Uebernimm({"800"});
    // No filter on the order number is needed because a single order is staged. GPREIS is filled
    // from TOTAL where the order gives it and stays 0 otherwise.
    EXPECT_EQ(Firma.Spalte(QStringLiteral("select trim(P.STEUERSATZ) || '|' || coalesce(P.LAGERLFDNR, 0) || '|' || P.GPREIS "
                                          "from ATRPOS P join IMPAUFTRAG I on I.AUFTRAGLFDNR = P.AUFTRAGLFDNR order by P.POS")),
              (QStringList{QStringLiteral("2|%1|0.000000").arg(lager), QStringLiteral("2|0|0.000000"),
                           QStringLiteral("1|0|99.990000")}))
        << Log.Text().toStdString();
}

TEST_F(ImpAuftragUebernahme, TheHeaderTakesTheOrdersDateTaxModeAndTheCustomersTermsAsTheSettingsSay)
{
    const int kunde = Firma.Db.Adresse(QStringLiteral("    4711"), QStringLiteral("K"));
    Firma.Db.Exec(QStringLiteral("update ADRESSEN set NAME='Meier', ORT='Bonn', RABATT=5, PREISGRUPPE=null where "
                                 "LFDNR=%1")
                      .arg(kunde));
    const QString belegadresse = QStringLiteral("<DOCADDR nr=\"4711\">") + UebTags({{"NAME", "Beleg"}}) +
                                 QStringLiteral("</DOCADDR>");
    // The define at the end makes both orders tax-included by default; 901 overrides it with its
    // own TAX "0". Both are staged now, but taken over separately under different settings.
    Stage({UebOrder("900", UebTags({{"DATE", "2026-03-01"}}), UebKunde("4711", "Meier") + belegadresse +
                                                                 UebItem({{"SKU", "A-1"}})),
           UebOrder("901", UebTags({{"DATE", "2026-03-01"}, {"TAX", "0"}}),
                    UebKunde("4711", "Meier") + belegadresse + UebItem({{"SKU", "A-1"}}))},
          QStringLiteral("<STEUERINKL>J</STEUERINKL>"));
    // Tax-free documents take the key "0".
    Firma.Db.Exec(QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                                 "(gen_id(GEN_LFDNR, 1), ' 0', 0, 0, '1983-01-01')"));
    ReloadCompanyObjects();
    Uebernimm({"900"});
    // Without the settings: not the order's date, the document address of the order.
    EXPECT_EQ(Beleg("900", "trim(iif(A.DATUM = '2026-03-01', 'Bestelldatum', 'anders')) || '|' || A.STEUERINKL || '|' || "
                           "A.NAME"),
              QStringLiteral("anders|J|Beleg")) << Log.Text().toStdString();

    Firma.Setting("AtrXMLImpAuftragnrUebern", QStringLiteral("J"));
    Firma.Setting("AtrXMLImpAtrAdrFromKunde", QStringLiteral("J"));
    Firma.Setting("AtrXMLImpKunAdrReadOnly", QStringLiteral("J"));
    Uebernimm({"901"});
    // Price group and discount come from the customer: RABATT 5 is carried over, and the null
    // price group ends up as 1 in the document. STEUERINKL is 0 although the define says J.
    EXPECT_EQ(Beleg("901", "cast(A.DATUM as date) || '|' || A.STEUERINKL || '|' || A.NAME || '|' || A.ORT || '|' || A.PREISGRUPPE "
                           "|| '|' || A.RABATT"),
              // The customer as the first order left it: ReadOnly writes nothing.
              QStringLiteral("2026-03-01|0|Meier|Berlin|1|5.000000")) << Log.Text().toStdString();
}

TEST_F(ImpAuftragUebernahme, ShippingCostsAreConvertedByTheDefineOrTheOrdersGrossMark)
{
    // Define is extra XML for the definition, Brutto the order's own mark. A define for the
    // conversion wins over the mark, as 952 shows. With 19 % tax, 4.90 / 1.19 = 4.1176 gives 4.12,
    // and 4.90 * 1.19 = 5.831 gives 5.83, both rounded to two decimals.
    const struct {
        const char *Id, *Define, *Brutto, *Preis;
    } faelle[] = {
        {"950", "", "", "4.900000"},
        {"951", "", "-", "4.120000"},
        // Net prices: an amount that came net stays as it is.
        {"952", "<CONVERTVERSANDKOSTEN>+</CONVERTVERSANDKOSTEN>", "-", "4.900000"},
        {"953", "<CONVERTVERSANDKOSTEN>-</CONVERTVERSANDKOSTEN>", "", "4.120000"},
        // Prices with tax: what came gross stays, what came net is made gross.
        {"954", "<STEUERINKL>J</STEUERINKL><CONVERTVERSANDKOSTEN>-</CONVERTVERSANDKOSTEN>", "", "4.900000"},
        {"955", "<STEUERINKL>J</STEUERINKL>", "-", "4.900000"},
        {"956", "<STEUERINKL>J</STEUERINKL><CONVERTVERSANDKOSTEN>+</CONVERTVERSANDKOSTEN>", "", "5.830000"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Id);
        // Without a mark the SHIPGROSS element is left out altogether instead of being sent empty.
        const QString kopf = *f.Brutto ? UebTags({{"SHIP", "4.90"}, {"SHIPGROSS", f.Brutto}}) : UebTags({{"SHIP", "4.90"}});
        Stage({UebOrder(f.Id, kopf, UebKunde("77", "Meier") + UebItem({{"SKU", "A-1"}}))}, QLatin1String(f.Define));
        Uebernimm({f.Id});
        // Index 1 is the line after the single position, since these orders have neither voucher
        // nor other costs in front of the shipping line. A missing line gives an empty text, and
        // the check fails instead of reading past the list.
        EXPECT_EQ(Zeilen(f.Id).value(1), QStringLiteral("|Versandkosten|1.000000|%1| 1|N").arg(QLatin1String(f.Preis)))
            << Log.Text().toStdString();
    }
}

TEST_F(ImpAuftragUebernahme, TextsLongerThanTheirColumnsAreCutAndTheSummaryNamesTheOrders)
{
    Firma.Setting("AtrXMLImpArtikelNeu", QStringLiteral("J"));
    // A company name of 72 characters against NAME2's 50; "Name, Vorname" of
    // 44 against SUCHBEGRIFF's 40; a shop's product name of 64 against 40.
    const QString firma = QStringLiteral("Gesellschaft für angewandte Verpackungstechnik und Logistik mbH & Co. KG");
    const QString produkt = QStringLiteral("Edelstahl-Thermobecher doppelwandig 0,5 Liter mit Deckel, matt 2");
    // The expected values are the first 50 and 40 characters, so the test proves something only
    // while both texts stay longer than that; a changed literal stops it here.
    ASSERT_EQ(firma.size(), 72);
    ASSERT_EQ(produkt.size(), 64);
    // No nr attribute here or in the next customer, so the new addresses are made without a number
    // from the order.
    const QString lang = QStringLiteral("<CUSTOMER>") +
                         UebTags({{"NAME", "Meier"}, {"STREET", "Weg 1"}, {"CITY", "Berlin"}}) +
                         TShopBestellung::Tag("FIRM", firma) + QStringLiteral("</CUSTOMER>");
    const QString name = QStringLiteral("<CUSTOMER>") +
                         UebTags({{"NAME", "Mueller-Luedenscheidt"}, {"FIRST", "Karl-Friedrich-Wilhelm"},
                                  {"STREET", "Weg 2"}, {"CITY", "Bonn"}}) +
                         QStringLiteral("</CUSTOMER>");
    Stage({UebOrder("1000", QString(), lang + QStringLiteral("<ITEM><SKU>N-64</SKU>") + TShopBestellung::Tag("NAME", produkt) +
                                           QStringLiteral("</ITEM>")),
           UebOrder("1001", QString(), name + UebItem({{"SKU", "A-1"}})),
           UebOrder("1002", QString(), UebKunde("", "Kurz") + UebItem({{"SKU", "A-1"}}))});
    Uebernimm({"1000", "1001", "1002"});

    EXPECT_EQ(Firma.Zeile(QStringLiteral("1000") , QStringLiteral("UEBERNOMMEN")) + Firma.Zeile(QStringLiteral("1001"), QStringLiteral("UEBERNOMMEN")),
              QStringLiteral("JJ")) << Log.Text().toStdString();
    EXPECT_EQ(Firma.Db.Value(QStringLiteral("select NAME2 from ADRESSEN where NAME = 'Meier'")).toString(), firma.left(50));
    EXPECT_EQ(Beleg("1000", "A.NAME2"), firma.left(50));
    EXPECT_EQ(Firma.Db.Value(QStringLiteral("select SUCHBEGRIFF from ADRESSEN where NAME = 'Mueller-Luedenscheidt'")).toString(),
              QStringLiteral("Mueller-Luedenscheidt, Karl-Friedrich-Wilhelm").left(40));
    EXPECT_EQ(Firma.Db.Value(QStringLiteral("select BEZEICHNUNG from ARTIKEL where ARTIKELNR = 'N-64'")).toString(),
              produkt.left(40));
    // The document line takes the same cut name as the new article, and the loop below expects a
    // separate warning for each table whose column was too short.
    EXPECT_EQ(Zeilen("1000").value(0).section(u'|', 0, 1), QStringLiteral("N-64|") + produkt.left(40));
    for (const char *warnung : {"Warnung: ADRESSEN.NAME2 wurde auf 50 Zeichen gekürzt",
                                "Warnung: AUFTRAG.NAME2 wurde auf 50 Zeichen gekürzt",
                                "Warnung: ARTIKEL.BEZEICHNUNG wurde auf 40 Zeichen gekürzt",
                                "Warnung: ATRPOS.BEZEICHNUNG wurde auf 40 Zeichen gekürzt",
                                "Warnung: ADRESSEN.SUCHBEGRIFF wurde auf 40 Zeichen gekürzt"})
        EXPECT_TRUE(Log.Text().contains(QString::fromUtf8(warnung))) << warnung << Log.Text().toStdString();
    // The two lists differ on purpose. Order 1002 has no text that is too long and is missing from
    // the first, but none of the items names a quantity, so the second list has all three orders.
    EXPECT_TRUE(Log.Text().endsWith(QStringLiteral("3 Adressen wurden neu angelegt\r\n0 Adressen konnten wegen fehlenden "
                                                   "Angaben nicht angelegt werden\r\nZu lange Texte wurden auf ihre "
                                                   "Spaltenbreite gekürzt bei Auftrag 1000, 1001\r\n"
                                                   "Positionen mit Warnungen (siehe oben) hat Auftrag 1000, 1001, 1002\r\n")))
        << Log.Text().toStdString();
}

// A shop's article number longer than the column, cut, would be the number
// of another article: the position names no article, keeps the order's
// text with the whole number, and the log says so. A negative quantity, a
// price of 0,00 and a position without quantity are taken as the order has
// them, each with a warning; the summary names the order.
TEST_F(ImpAuftragUebernahme, ACutNumberNamesNoOtherArticleAndDoubtfulPositionsAreWarnedOf)
{
    const QString lang = QStringLiteral("TB-0001-LANGE-ARTIKELNR-X");
    // The other article carries the first 15 characters as its number and a price of 99, so a
    // wrong match would show at once in the number, name and price of the line.
    Firma.Db.Artikel(lang.left(15), QStringLiteral("BESTANDFUEHREN='N', VK1=99, STEUERSATZ=' 1', "
                                                   "BEZEICHNUNG='Fremder Artikel'"));
    Stage({UebOrder("1200", QString(),
                    UebKunde("77", "Meier") +
                        UebItem({{"SKU", "TB-0001-LANGE-ARTIKELNR-X"}, {"QTY", "1"}, {"PRICE", "12.50"},
                                 {"NAME", "Thermobecher lang"}}) +
                        UebItem({{"SKU", "A-1"}, {"QTY", "-2"}}) + UebItem({{"SKU", "A-1"}, {"QTY", "1"}, {"PRICE", "0"}}) +
                        UebItem({{"SKU", "A-1"}}))});
    Uebernimm({"1200"});

    EXPECT_EQ(Zeilen("1200"), (QStringList{"|Thermobecher lang|1.000000|12.500000| 1|J",
                                           "A-1|Becher|-2.000000|10.000000| 1|N", "A-1|Becher|1.000000|0.000000| 1|N",
                                           "A-1|Becher|1.000000|10.000000| 1|N"}))
        << Log.Text().toStdString();
    // TEXT is cast to a varchar so that it can be joined in SQL; value(0) picks the first
    // position.
    EXPECT_EQ(Firma.Spalte(QStringLiteral("select coalesce(P.ARTIKELLFDNR, 0) || '|' || cast(P.TEXT as varchar(200)) from "
                                          "ATRPOS P join IMPAUFTRAG I on I.AUFTRAGLFDNR = P.AUFTRAGLFDNR order by P.POS"))
                  .value(0),
              QStringLiteral("0|Thermobecher lang\r\nArtikelnummer laut Bestellung: TB-0001-LANGE-ARTIKELNR-X"));
    for (const char *warnung :
         {"Warnung: Die Artikelnummer \"TB-0001-LANGE-ARTIKELNR-X\" der Position 1 ist länger als 15 Zeichen und "
          "bezeichnet keinen Artikel; die Position bleibt ohne Artikelnummer und nennt sie in ihrem Text.",
          "Warnung: Position 2 (Artikel A-1): Die Menge ist negativ (-2).",
          "Warnung: Position 3 (Artikel A-1): Der Preis ist 0,00.",
          "Warnung: Position 4 (Artikel A-1): Die Bestellung nennt keine Menge; übernommen mit der Menge 1."})
        EXPECT_TRUE(Log.Text().contains(QString::fromUtf8(warnung))) << warnung << "\n" << Log.Text().toStdString();
    // The long number's own warning says "der Position 1 ist", so this text would appear only if
    // position 1 had drawn one of the other warnings too.
    EXPECT_FALSE(Log.Text().contains(QStringLiteral("Position 1 (")));
    EXPECT_TRUE(Log.Text().endsWith(QStringLiteral("Positionen mit Warnungen (siehe oben) hat Auftrag 1200\r\n")))
        << Log.Text().toStdString();
}

TEST_F(ImpAuftragUebernahme, ANumberThatCannotBeReadRefusesItsOrderWhichStaysStaged)
{
    // The second order carries two unreadable numbers, one in the head and one in its second
    // position, to show that both are reported and the check does not end at the first.
    Stage({UebOrder("1100", QString(), UebKunde("77", "Meier") + UebItem({{"SKU", "A-1"}, {"PRICE", " 12.50 "}})),
           UebOrder("1101", UebTags({{"SHIP", "4,90 €"}}),
                    UebKunde("77", "Meier") + UebItem({{"SKU", "A-1"}}) + UebItem({{"SKU", "A-1"}, {"PRICE", "12.50 EUR"}}))});
    Uebernimm({"1100", "1101"});
    // Blanks around a number are layout.
    EXPECT_EQ(Zeilen("1100"), QStringList{QStringLiteral("A-1|Becher|1.000000|12.500000| 1|N")}) << Log.Text().toStdString();
    // KUNLFDNR stays null even though order 1100 has just created a customer with the same data: a
    // refused order is not given its assignment either.
    EXPECT_EQ(Firma.Zeile(QStringLiteral("1101"), QStringLiteral("UEBERNOMMEN, KUNLFDNR, AUFTRAGLFDNR")),
              QStringLiteral("N|<null>|<null>"));
    EXPECT_TRUE(Log.Text().contains(QStringLiteral(
        "Fehler: Im Feld VERSANDKOSTEN steht keine Zahl: \"4,90 €\"\r\n"
        "Fehler: Im Feld EPREIS der Position 2 steht keine Zahl: \"12.50 EUR\"\r\n"
        "Der Auftrag wird nicht übernommen und bleibt in der Importtabelle.\r\n")))
        << Log.Text().toStdString();
    // Unlike a blocked order, a refused one counts among the failures.
    EXPECT_TRUE(Log.Text().contains(QStringLiteral("1 Aufträge übernommen\r\n1 Aufträge konnten wegen Fehlern")));
    EXPECT_EQ(Anzahl("AUFTRAG where exists (select 1 from IMPAUFTRAG I where I.AUFTRAGLFDNR = AUFTRAG.LFDNR)"), 1);
}

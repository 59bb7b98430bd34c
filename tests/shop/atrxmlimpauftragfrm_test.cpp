// "Importierte Aufträge" offscreen on a real company, with orders staged by
// the program's own staging: the parse of a staged row (numbers, countries,
// the chosen bags, one parse per document), the list's filters and the
// filter it keeps, the card with the parsed positions, deleting, and the
// windows of other parts (the sales window, "Kundenverwaltung" in selection
// mode, the XML import) reached by class name. Rows are read back by SQL.

#include "druckensupport/druckensupport.h"

#include "base/stringlist.h"
#include "base/zdmsgboxscript.h"
#include "db/field.h"
#include "forms/zeitraumbox.h"
#include "forms/zngridmodel.h"
#include "base/znbcd.h"
#include "model/btobj_addresses.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/atrxmlimpauftragfrm.h"
#include "shop/atrxmlimportfrm.h"
#include "shop/impauftragparser.h"
#include "shop/impauftragstaging.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

// A window of another part, registered under its class name: keeps the
// record it was opened on; in selection mode it picks an address of any kind.
class TfrmImpStandin : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    // Stays -1 until OpenMDIForm runs, so a window that was merely created can be told from one
    // opened on a record.
    qint64 Geoeffnet = -1;
    TZNObjHandle<TAdressen> Adressen;
    void StartCreate() override
    {
        TfrmZNBaseMDI::StartCreate();
        Adressen = TAdressen::GetObjHandle();
        // A plain pointer into the handle: ChooseSelection works on the window's active object, so
        // it has to be set before Waehle is used.
        ActiveZNDBObj = Adressen.get();
    }
    void StartDestroy() override
    {
        TfrmZNBaseMDI::StartDestroy();
        // The pointer is cleared before the handle lets go of the addresses, so the window is not
        // left pointing at a released object.
        ActiveZNDBObj = nullptr;
        Adressen.reset();
    }
    void OpenMDIForm(qint64 lfdnr) override
    {
        TfrmZNBaseMDI::OpenMDIForm(lfdnr);
        Geoeffnet = lfdnr;
    }
    void Waehle(qint64 lfdnr)
    {
        // The address is opened first because ChooseSelection takes no number: it picks the record
        // the window stands on. The tests queue an expected message before calling this, since the
        // calling window reacts to the pick within the call.
        Adressen->OpenLfdnr(lfdnr);
        ChooseSelection();
    }
};

namespace {

QString Definition()
{
    // The mapping that turns the shop XML into fields: NewData names the bag an element fills, and
    // a #NAME stands where the value of that field is read. DOCADDR with nr="5" thus puts 5 into
    // NR of AtrAdresse. Order, Adresse and Posten write the same elements, so a tag renamed here
    // has to be renamed there too.
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDERS>
  <Defines><DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>.</DECIMALSEPARATOR></Defines>
  <ORDER NewData="Auftrag">
    <HEAD NewData="AuftragData"><ID>#AUFTRAGNR</ID><DATE>#DATUM</DATE><SHIP>#LIEFERART</SHIP><PAY>#ZAHLWEISE</PAY></HEAD>
    <CUSTOMER NewData="KunAdresse" nr="#NR"><NAME>#NAME</NAME><COUNTRY>#LAND</COUNTRY></CUSTOMER>
    <DOCADDR NewData="AtrAdresse" nr="#NR"><NAME>#NAME</NAME><COUNTRY>#LAND</COUNTRY></DOCADDR>
    <DELIVERY NewData="LfrAdresse" nr="#NR"><NAME>#NAME</NAME><COUNTRY>#LAND</COUNTRY></DELIVERY>
    <ITEM NewData="Atrpos"><SKU>#ARTIKELNR</SKU><QTY>#MENGE</QTY><PRICE>#EPREIS</PRICE><TOTAL>#GPREIS</TOTAL>
      <UNIT>#PREISEINHEIT</UNIT></ITEM>
  </ORDER>
</ORDERS>
)");
}

// One order: number, date and the raw XML of its addresses and items.
QString Order(const QString &id, const QString &datum, const QString &rest, const QString &kopf = QString())
{
    // The placeholders follow the XML, not the parameter list: kopf fills %3 inside HEAD and rest
    // fills %4 behind it. Passing them in one arg call also keeps a percent sign in a value from
    // being taken for a placeholder.
    return QStringLiteral("<ORDER><HEAD><ID>%1</ID><DATE>%2</DATE>%3</HEAD>%4</ORDER>").arg(id, datum, kopf, rest);
}

QString Document(const QStringList &orders)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORDERS>") + orders.join(QString())
           + QStringLiteral("</ORDERS>");
}

QString Posten(const char *sku, const char *menge, const char *preis, const char *gesamt = nullptr,
              const char *einheit = nullptr)
{
    QString xml = QStringLiteral("<ITEM><SKU>%1</SKU><QTY>%2</QTY><PRICE>%3</PRICE>")
                      .arg(QLatin1String(sku), QLatin1String(menge), QLatin1String(preis));
    // A null pointer leaves the element out, while "0" writes a total of zero. The total price
    // test needs both, as a missing and a zero total are separate inputs.
    if (gesamt)
        xml += QStringLiteral("<TOTAL>%1</TOTAL>").arg(QLatin1String(gesamt));
    if (einheit)
        xml += QStringLiteral("<UNIT>%1</UNIT>").arg(QLatin1String(einheit));
    return xml + QStringLiteral("</ITEM>");
}

QString Adresse(const char *tag, const char *nr, const char *name, const char *land = "Deutschland")
{
    // The tag is used twice, for the opening and the closing element, and must be one that
    // Definition() maps: CUSTOMER, DOCADDR or DELIVERY.
    return QStringLiteral("<%1 nr=\"%2\"><NAME>%3</NAME><COUNTRY>%4</COUNTRY></%1>")
        .arg(QLatin1String(tag), QLatin1String(nr), QLatin1String(name), QLatin1String(land));
}

// Common ground of the window tests: Stage fills IMPAUFTRAG through the real staging, Oeffnen
// shows the window on it, and Answers plays the user for the message boxes. Tests change rows
// behind the window by SQL and find them by the shop's number, which Lfdnr turns into the key of
// the row.
class ImpAuftragFenster : public TDruckenTest {
protected:
    void TearDown() override
    {
        // The windows are closed before the base class takes down what they work on, and before
        // the count below, so that a question asked while closing is still included.
        FensterSchliessen();
        // An answer left over means that an expected message did not appear, which would otherwise
        // go unnoticed.
        EXPECT_EQ(Answers.Remaining(), 0);
        TDruckenTest::TearDown();
    }

    // One call stages one document. Orders passed together share its XML, while orders that must
    // be parsed or broken separately need a call of their own.
    void Stage(const QString &herkunft, const QStringList &orders)
    {
        TStringList log;
        TImpAuftragStaging staging(log);
        staging.Herkunft = herkunft;
        // The offsets are added to the numbers in the XML and differ so that a mix-up shows:
        // customer 77 becomes 2077, delivery address 3 becomes 4003.
        staging.KunNrOffset = 2000;
        staging.LfrNrOffset = 4000;
        // A failed ASSERT leaves just this helper and the test runs on, so the staging log is
        // printed here, where the cause is still known.
        ASSERT_TRUE(staging.ImportToImpAuftrag(Document(orders), Definition(), QString())) << log.Text().toStdString();
    }
    int Lfdnr(const char *auftragID)
    {
        // Count hands back the number the select yields, here the key of the row and not a count
        // of rows.
        return Db.Count(QStringLiteral("select LFDNR from IMPAUFTRAG where AUFTRAGID='%1'").arg(QLatin1String(auftragID)));
    }
    int Anzahl() { return Db.Count(QStringLiteral("select count(*) from IMPAUFTRAG")); }
    TfrmAtrXMLImpAuftrag *Oeffnen(qint64 lfdnr = 0)
    {
        // With 0 no row is asked for. The filter test relies on this to see the window return by
        // itself to the row it was left on.
        return GetMDIForm<TfrmAtrXMLImpAuftrag>(nullptr, 0, lfdnr);
    }
    // The shop numbers of the rows the list shows, in its order.
    static QStringList Liste(TfrmAtrXMLImpAuftrag &w)
    {
        QStringList ids;
        // This is the window's own data object, not a copy: the loop moves its current row and
        // leaves it at the end. A test that needs a certain row afterwards has to find it again.
        TImpAuftragNoData &rows = *w.ImpAuftrag();
        for (rows.First(); !rows.Eof(); rows.Next())
            ids << rows.Get_AUFTRAGID();
        return ids;
    }

    TScriptedAnswerer Answers;
};

} // namespace

TEST_F(ImpAuftragFenster, ParsingARowGivesTheStagedNumbersCountryCodesAndTheChosenBags)
{
    // Order 1 carries all three addresses, order 2 the document address alone, so the second parse
    // shows what stands in for the missing ones.
    Stage(QStringLiteral("D"),
          {Order(QStringLiteral("1"), QStringLiteral("2026-03-01"),
                 Adresse("CUSTOMER", "77", "Kunde") + Adresse("DOCADDR", "5", "Beleg") + Adresse("DELIVERY", "3", "Lager")),
           Order(QStringLiteral("2"), QStringLiteral("2026-03-01"), Adresse("DOCADDR", "9", "Nur Beleg"))});
    TZNObjHandle<TImpAuftragNoData> rows = TImpAuftragNoData::GetObjHandle();
    rows->Open();
    TImpAuftragParser parser;
    TStringList log;
    ASSERT_TRUE(rows->FindLfdnr(Lfdnr("1")));
    ASSERT_TRUE(parser.ParseXML(*rows, false, &log));
    TXMLAuftrag &erste = *parser.Auftrag();
    EXPECT_EQ(erste.GetValue(QStringLiteral("AUFTRAGNR")), rows->Get_AUFTRAGNR());
    // The pointers are compared, not the contents: the parser hands out the bags of the order
    // itself, so they are valid just as long as that order is.
    EXPECT_EQ(parser.Rechnungsadresse(), &erste.KunAdresse());
    EXPECT_EQ(parser.Belegadresse(), &erste.AtrAdresse());
    EXPECT_EQ(parser.Lieferadresse(), &erste.LfrAdresse());
    const auto nrLand = [](const TXMLAdresse *bag) {
        return bag->GetValue(QStringLiteral("NR")) + u'|' + bag->GetValue(QStringLiteral("LAND"));
    };
    // 77 from the XML plus the offset of 2000, right-aligned to eight characters, and
    // "Deutschland" turned into its country code.
    EXPECT_EQ(nrLand(parser.Rechnungsadresse()), QStringLiteral("    2077|D"));
    // The document address takes its number from KUNDENNR of the row, so the expectation is read
    // from there instead of being worked out from the 5 in the XML.
    EXPECT_EQ(nrLand(parser.Belegadresse()), rows->Get_KUNDENNR() + QStringLiteral("|D"));
    EXPECT_EQ(nrLand(parser.Lieferadresse()), QStringLiteral("    4003|D"));

    // Only the document address: it is the invoice address too; no delivery address.
    ASSERT_TRUE(rows->FindLfdnr(Lfdnr("2")));
    ASSERT_TRUE(parser.ParseXML(*rows, false, &log));
    EXPECT_EQ(parser.Rechnungsadresse(), &parser.Auftrag()->AtrAdresse());
    EXPECT_EQ(parser.Belegadresse(), parser.Rechnungsadresse());
    EXPECT_EQ(parser.Lieferadresse(), nullptr);
    EXPECT_EQ(parser.Belegadresse()->GetValue(QStringLiteral("LAND")), QStringLiteral("D"));

    // A position beyond the document's orders.
    Db.Exec(QStringLiteral("update IMPAUFTRAG set AUFTRAGXMLPOS=2 where AUFTRAGID='2'"));
    // The update went past the data object, so it is read again and the row looked up anew;
    // otherwise the parser could still be given the old position.
    rows->Refresh(true);
    ASSERT_TRUE(rows->FindLfdnr(Lfdnr("2")));
    // Positions count from 0: a document of two orders has 0 and 1, and 2 is the first one beyond
    // it.
    EXPECT_FALSE(parser.ParseXML(*rows, false, &log));
    // The order parsed before must be gone as well, or a caller would go on working with the data
    // of another row.
    EXPECT_EQ(parser.Auftrag(), nullptr);
}

TEST_F(ImpAuftragFenster, RowsOfOneDocumentParseItOnceAndABrokenDocumentGivesNoOrder)
{
    // Rows 1 and 2 share a document, 3 and 4 have one each. This lets the test tell the reuse of a
    // parsed document from a new read.
    Stage(QStringLiteral("S1"), {Order(QStringLiteral("1"), QStringLiteral("2026-03-01"), Posten("A", "1", "2")),
                                 Order(QStringLiteral("2"), QStringLiteral("2026-03-01"), Posten("B", "1", "2"))});
    Stage(QStringLiteral("S1"), {Order(QStringLiteral("3"), QStringLiteral("2026-03-01"), Posten("C", "1", "2"))});
    Stage(QStringLiteral("S1"), {Order(QStringLiteral("4"), QStringLiteral("2026-03-01"), Posten("D", "1", "2"))});
    TZNObjHandle<TImpAuftragNoData> rows = TImpAuftragNoData::GetObjHandle();
    rows->Open();
    TImpAuftragParser parser;
    ASSERT_TRUE(rows->FindLfdnr(Lfdnr("1")));
    ASSERT_TRUE(parser.ParseXML(*rows, true, nullptr));
    // The stored texts are no longer read for the document parsed already.
    Db.Exec(QStringLiteral("update IMPAUFTRAG set XMLDATA='<kaputt', DEFDATA=''"));
    ASSERT_TRUE(rows->FindLfdnr(Lfdnr("2")));
    ASSERT_TRUE(parser.ParseXML(*rows, true, nullptr));
    // Article B belongs to the second order, so the kept document is reused but the order is
    // chosen anew for the row.
    EXPECT_EQ(parser.Auftrag()->Atrpos(0).GetValue(QStringLiteral("ARTIKELNR")), QStringLiteral("B"));
    // Another document that no longer parses, one without texts, one deleted meanwhile: no order, no message.
    Db.Exec(QStringLiteral("update IMPAUFTRAG set DEFDATA='%1' where AUFTRAGID='3'").arg(Definition()));
    // Row 3 has its definition back but still holds the broken XML, so it is the document that
    // fails here; row 4 below has an empty definition too.
    ASSERT_TRUE(rows->FindLfdnr(Lfdnr("3")));
    EXPECT_FALSE(parser.ParseXML(*rows, true, nullptr));
    ASSERT_TRUE(rows->FindLfdnr(Lfdnr("4")));
    EXPECT_FALSE(parser.ParseXML(*rows, true, nullptr));
    ASSERT_TRUE(rows->FindLfdnr(Lfdnr("2")));
    Db.Exec(QStringLiteral("delete from IMPAUFTRAG where AUFTRAGID='2'"));
    // The parser starts empty for the deleted row, so the outcome cannot come from a document
    // parsed earlier and the table has to be read.
    parser.Clear();
    EXPECT_FALSE(parser.ParseXML(*rows, true, nullptr));
    // These calls passed true, with which a failing read does bring up a message below. Unusable
    // data is therefore reported by the return value alone.
    EXPECT_EQ(Answers.Asked().size(), 0);

    // A read that fails is shown with the error's class and text.
    ASSERT_TRUE(rows->FindLfdnr(Lfdnr("3")));
    // Dropping the column makes the query itself fail, which is a different case from a row with
    // bad contents. The parser below is a new one, so that nothing already parsed can spare it the
    // read.
    Db.Exec(QStringLiteral("alter table IMPAUFTRAG drop DEFDATA"));
    Answers.Answer(mrOk, QStringLiteral("Beim Auslesen der Importdaten ist ein Fehler aufgetreten:\r\nE"));
    EXPECT_FALSE(TImpAuftragParser().ParseXML(*rows, true, nullptr));
    EXPECT_TRUE(Answers.Asked().back().Text.contains(QStringLiteral("DEFDATA"))) << Answers.Asked().back().Text.toStdString();
}

// Needs neither company nor window: the engine parses the document directly and the function gets
// the positions as they come out of it.
TEST(ImpAuftragGesamtpreis, AMissingOrZeroTotalIsPriceTimesQuantityPerPriceUnit)
{
    TXMLAtrImport engine;
    // G has a total, O none, Z a zero; E, H and N have no total but price units of 1, 100 and 0.
    // For O the result is 3 x 2.50 = 7.5, for H it is 3 x 1.23456 / 100 = 0.0370368 before
    // rounding.
    const QStringList items = {Posten("G", "3", "2.50", "9.99"), Posten("O", "3", "2.50"), Posten("Z", "3", "2.50", "0"),
                               Posten("E", "3", "2.50", nullptr, "1"), Posten("H", "3", "1.23456", nullptr, "100"),
                               Posten("N", "3", "2.50", nullptr, "0")};
    ASSERT_TRUE(engine.Start(Document({Order(QStringLiteral("1"), QStringLiteral("2026-03-01"), items.join(QString()))}),
                             Definition()));
    const TXMLAuftrag &auftrag = engine.Auftrag(0);
    // a written total; none; zero; price unit 1; 3 x 1.234 / 100 rounded as a
    // total price; price unit 0 divides nothing
    const TBcd erwartet[] = {TBcd::Parse(QStringLiteral("9.99")), TBcd::Parse(QStringLiteral("7.5")),
                             TBcd::Parse(QStringLiteral("7.5")), TBcd::Parse(QStringLiteral("7.5")),
                             MyRoundGPreis(TBcd::Parse(QStringLiteral("0.0370368"))), TBcd::Parse(QStringLiteral("7.5"))};
    // Stops the test on a wrong count, because the loop would otherwise ask for positions that do
    // not exist.
    ASSERT_EQ(auftrag.AtrposCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ImpAuftragGesamtpreis(auftrag.Atrpos(i)).ToString(), erwartet[i].ToString()) << i;
    // Guards the test itself: if rounding left 0.0370368 as it is, the case with price unit 100
    // would pass without any rounding having been done.
    EXPECT_NE(erwartet[4], TBcd::Parse(QStringLiteral("0.0370368")));
}

TEST_F(ImpAuftragFenster, TheListFiltersByStatusOriginAndWholeDaysAndKeepsItsFilter)
{
    // Orders 1 and 2 come from a file, 3 from shop slot 1. With order 1 marked as taken over
    // below, status and origin split the three rows differently, so the two filters cannot be
    // confused.
    Stage(QStringLiteral("D"), {Order(QStringLiteral("1"), QStringLiteral("2026-03-01"), Adresse("CUSTOMER", "1", "Eins")),
                                Order(QStringLiteral("2"), QStringLiteral("2026-03-02"), Adresse("CUSTOMER", "2", "Zwei"))});
    Stage(QStringLiteral("S1"), {Order(QStringLiteral("3"), QStringLiteral("2026-03-03"), Adresse("CUSTOMER", "3", "Drei"))});
    Db.Exec(QStringLiteral("update IMPAUFTRAG set UEBERNOMMEN='J' where AUFTRAGID='1'"));
    // Half an hour before midnight: an upper limit of 2 March taken as the start of that day would
    // lose this row.
    Db.Exec(QStringLiteral("update IMPAUFTRAG set DATUM='2026-03-02 23:30:00' where AUFTRAGID='2'"));
    TfrmAtrXMLImpAuftrag *w = Oeffnen();
    ASSERT_TRUE(w);
    EXPECT_EQ(Liste(*w), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(w->lblAnzahl->text(), QStringLiteral("3 Datensätze gefunden"));
    EXPECT_EQ(w->fraGrid->View()->Columns.size(), 13u);
    // Status 1 means taken over and 2 not yet; origin 1 is the file and 2 the shop; 0 leaves
    // either open, as an empty date does for its end of the period. The last case matters beyond
    // the loop, because the window is closed with its filter.
    const struct {
        int Status, Herkunft;
        QDate Von, Bis;
        QStringList Ids;
    } cases[] = {
        {1, 0, {}, {}, {"1"}},
        {2, 0, {}, {}, {"3", "2"}},
        {0, 1, {}, {}, {"2", "1"}},
        {0, 2, {}, {}, {"3"}},
        // "bis" takes its whole day, "vom" starts at its beginning
        {0, 0, QDate(2026, 3, 2), QDate(2026, 3, 2), {"2"}},
        {2, 1, QDate(2026, 3, 1), {}, {"2"}},
    };
    // Every case sets all four inputs, so nothing remains of the case before.
    for (const auto &c : cases) {
        w->cbxStatus->setCurrentIndex(c.Status);
        w->cbxHerkunft->setCurrentIndex(c.Herkunft);
        w->grpDatum->SetVon(c.Von);
        w->grpDatum->SetBis(c.Bis);
        w->btnSuche->click();
        EXPECT_EQ(Liste(*w), c.Ids) << c.Status << c.Herkunft;
    }
    // The loop in Liste left the data object at its end. Row 2 is chosen here so that the reopened
    // window has a definite row to come back to.
    ASSERT_TRUE(w->ImpAuftrag()->FindLfdnr(Lfdnr("2")));
    FensterSchliessen();
    const QString gespeichert = UserSetupBin().ReadString(QStringLiteral("AtrXMLImpFilter"));
    // The dates are saved as day numbers counted from 30 December 1899: 46082 is 1 March 2026, the
    // start date of the last case, and 0 stands for its open end.
    for (const char *zeile : {"Status=N", "Herkunft=D", "DatumVon=46082", "DatumBis=0"})
        EXPECT_TRUE(gespeichert.contains(QLatin1String(zeile))) << gespeichert.toStdString();

    // Opened again: the same filter, on the row it was left on.
    w = Oeffnen();
    EXPECT_EQ(w->cbxStatus->currentText(), QStringLiteral("Nicht Übernommen"));
    EXPECT_EQ(w->cbxHerkunft->currentText(), QStringLiteral("Datei"));
    EXPECT_EQ(w->ImpAuftrag()->Get_AUFTRAGID(), QStringLiteral("2"));
    w->btnFilterLeeren->click();
    w->btnSuche->click();
    EXPECT_EQ(Liste(*w).size(), 3);
}

TEST_F(ImpAuftragFenster, TheCardShowsTheParsedOrderWithItsPositionsOrNothing)
{
    // The totals expected below follow from these: A is 2 x 1.50 = 3, B keeps its written 5.55
    // although 3 x 2 is 6, and C is 4 x 10 / 100 = 0.4.
    Stage(QStringLiteral("S1"),
          {Order(QStringLiteral("1"), QStringLiteral("2026-03-01"),
                 Adresse("CUSTOMER", "1", "Eins") + Posten("A", "2", "1.50") + Posten("B", "3", "2", "5.55")
                     + Posten("C", "4", "10", nullptr, "100"),
                 QStringLiteral("<SHIP>Post</SHIP><PAY>Vorkasse</PAY>"))});
    // Staged on its own so that order 2 has a separate document. Its XML is broken before the
    // window opens, while order 1 stays readable.
    Stage(QStringLiteral("S1"), {Order(QStringLiteral("2"), QStringLiteral("2026-03-01"), Posten("X", "1", "1"))});
    Db.Exec(QStringLiteral("update IMPAUFTRAG set XMLDATA='<kaputt' where AUFTRAGID='2'"));
    TfrmAtrXMLImpAuftrag *w = Oeffnen(Lfdnr("1"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->edtLieferart->text(), QStringLiteral("Post"));
    EXPECT_EQ(w->edtZahlweise->text(), QStringLiteral("Vorkasse"));
    EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("edtKUNNAME"))->text(), QStringLiteral("Eins"));
    // The reference is kept across the change of row below: the window goes on using the same
    // dataset and closes it when there is no order to show.
    TMemoryDataSet &pos = w->Positionen();
    ASSERT_TRUE(pos.Active());
    QStringList zeilen;
    for (pos.First(); !pos.Eof(); pos.Next())
        zeilen << QStringList{pos.FieldByName(QStringLiteral("LFDNR")).AsString(),
                              pos.FieldByName(QStringLiteral("ARTIKELNR")).AsString(),
                              pos.FieldByName(QStringLiteral("GPREIS")).AsBcd().ToString()}
                      .join(u'|');
    EXPECT_EQ(zeilen, (QStringList{"0|A|3", "1|B|5.55", "2|C|0.4"}));
    EXPECT_EQ(w->fraAtrpos->Model().rowCount(), 3);

    // Moving the data object is enough to change the card. Row 2 cannot be parsed, so fields and
    // positions have to be emptied; leaving them would show the goods of order 1 under order 2.
    ASSERT_TRUE(w->ImpAuftrag()->FindLfdnr(Lfdnr("2")));
    EXPECT_TRUE(w->edtLieferart->text().isEmpty());
    EXPECT_FALSE(pos.Active());
    EXPECT_EQ(w->fraAtrpos->Model().rowCount(), 0);
}

TEST_F(ImpAuftragFenster, DeletingAsksForOneRowOrTheSelectedOnesAndKeepsTheDocuments)
{
    Stage(QStringLiteral("D"), {Order(QStringLiteral("1"), QStringLiteral("2026-03-01"), QString()),
                                Order(QStringLiteral("2"), QStringLiteral("2026-03-01"), QString()),
                                Order(QStringLiteral("3"), QStringLiteral("2026-03-01"), QString())});
    const int beleg = Db.Beleg("A", 4, QStringLiteral("900"));
    // Row 3 is tied to a real document and marked as taken over, which lets the test show that
    // deleting the import row leaves that document in AUFTRAG.
    Db.Exec(QStringLiteral("update IMPAUFTRAG set AUFTRAGLFDNR=%1, UEBERNOMMEN='J' where AUFTRAGID='3'").arg(beleg));
    TfrmAtrXMLImpAuftrag *w = Oeffnen(Lfdnr("3"));
    ASSERT_TRUE(w);
    // Without the delete right nothing is asked.
    Refused = {w->DeleteRightIdent};
    // No answer is queued for this call. The count of 3 further down covers both this refused
    // attempt and the one answered with no.
    w->actTBDelete->trigger();
    Refused.clear();
    Answers.Answer(mrNo, QStringLiteral("Möchten Sie den Auftrag Nr. 3 wirklich aus der Importtabelle löschen?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Anzahl(), 3);
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie den Auftrag Nr. 3 wirklich aus der Importtabelle löschen?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Anzahl(), 2);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where LFDNR=%1").arg(beleg)), 1);

    // Two rows are left and both get marked, which turns the question into the one that names a
    // number of orders.
    w->actAlleMarkieren->trigger();
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie wirklich 2 selektierte Aufträge aus der Importtabelle löschen?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Anzahl(), 0);
}

TEST_F(ImpAuftragFenster, OtherWindowsOpenOnTheDocumentTheAddressAndTheInternetPage)
{
    AlsFenster(TFormClass::Of<TfrmImpStandin>(), "TfrmAuftrag");
    AlsFenster(TFormClass::Of<TfrmImpStandin>(), "TfrmKunden");
    Stage(QStringLiteral("D"), {Order(QStringLiteral("1"), QStringLiteral("2026-03-01"), Adresse("CUSTOMER", "1", "Eins")),
                                Order(QStringLiteral("2"), QStringLiteral("2026-03-01"), Adresse("CUSTOMER", "2", "Zwei"))});
    const int beleg = Db.Beleg("A", 4, QStringLiteral("900"));
    Db.Exec(QStringLiteral("update IMPAUFTRAG set AUFTRAGLFDNR=%1 where AUFTRAGID='1'").arg(beleg));
    const int kunde = Db.Adresse(QStringLiteral("    4711"), QStringLiteral("K"));
    const int lieferant = Db.Adresse(QStringLiteral("    4712"), QStringLiteral("L"));
    TfrmAtrXMLImpAuftrag *w = Oeffnen(Lfdnr("2"));
    ASSERT_TRUE(w);

    // Without a document nothing opens; with one the sales window opens on it.
    w->actTBGoto->trigger();
    EXPECT_FALSE(Fenster<TfrmImpStandin>());
    ASSERT_TRUE(w->ImpAuftrag()->FindLfdnr(Lfdnr("1")));
    w->actTBGoto->trigger();
    TfrmImpStandin *auftrag = Fenster<TfrmImpStandin>();
    ASSERT_TRUE(auftrag);
    EXPECT_EQ(auftrag->Geoeffnet, beleg);
    // Closes the import window along with the sales window, so w is no longer valid and is fetched
    // again below.
    FensterSchliessen();

    // Assigned by hand: the customer, then the delivery address.
    w = Oeffnen(Lfdnr("2"));
    for (QPushButton *knopf : {w->btnKunZuordnen, w->btnLfrZuordnen}) {
        knopf->click();
        TfrmImpStandin *kunden = Fenster<TfrmImpStandin>();
        ASSERT_TRUE(kunden);
        EXPECT_EQ(kunden->SelectionCaller(), w);
        kunden->Waehle(kunde);
        // A closed window is deleted later by an event, and no event loop runs here to deliver it.
        // Without this call the next lookup could still find the window of the previous pick.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Both keys are read in one value, so "%1|%1" proves that the first button filled KUNLFDNR and
    // the second LFRLFDNR with the same customer.
    EXPECT_EQ(Db.Value(QStringLiteral("select KUNLFDNR || '|' || LFRLFDNR from IMPAUFTRAG where AUFTRAGID='2'")).toString(),
              QStringLiteral("%1|%1").arg(kunde));
    EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("edtKADRNR"))->text().trimmed(), QStringLiteral("4711"));

    // A supplier is refused, and so is a row deleted meanwhile.
    ASSERT_TRUE(w->ImpAuftrag()->FindLfdnr(Lfdnr("1")));
    w->btnKunZuordnen->click();
    // The click has already returned with the selection window open; the message comes from the
    // pick, so its answer has to be queued before Waehle.
    Answers.Answer(mrOk, QStringLiteral("Die gewählte Adresse ist keine Kundenadresse."));
    Fenster<TfrmImpStandin>()->Waehle(lieferant);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w->btnKunZuordnen->click();
    // The row disappears between opening the selection and picking, as if another user had deleted
    // it. The assignment must notice this instead of relying on the row loaded earlier.
    Db.Exec(QStringLiteral("delete from IMPAUFTRAG where AUFTRAGID='1'"));
    Answers.Answer(mrOk, QStringLiteral("Der Auftrag ist nicht mehr in der Importtabelle vorhanden."));
    Fenster<TfrmImpStandin>()->Waehle(kunde);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Just order 2, assigned in the loop above, holds the customer; neither of the two refused
    // picks wrote anything.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from IMPAUFTRAG where KUNLFDNR=%1").arg(kunde)), 1);
    // Without the change right the pick changes nothing.
    ASSERT_TRUE(w->ImpAuftrag()->FindLfdnr(Lfdnr("2")));
    Refused = {w->ChangeRightIdent};
    w->btnKunZuordnen->click();
    // A customer not used so far, because picking the one already assigned would look the same
    // whether or not the row was written.
    Fenster<TfrmImpStandin>()->Waehle(Db.Adresse(QStringLiteral("    4713"), QStringLiteral("K")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Refused.clear();
    EXPECT_EQ(Db.Count(QStringLiteral("select KUNLFDNR from IMPAUFTRAG where AUFTRAGID='2'")), kunde);

    // Fetching new orders opens the XML import on its internet page.
    w->actAbrufen->trigger();
    TfrmAtrXMLImport *import = Fenster<TfrmAtrXMLImport>();
    ASSERT_TRUE(import);
    EXPECT_EQ(import->pgcMain->currentWidget(), import->tsInternet);
}

#include "atrxmlimpauftragfrm_test.moc"

TEST_F(ImpAuftragFenster, TakingOverAsksForTheCurrentRowShowsTheLogAndTheRowAfterwards)
{
    Stage(QStringLiteral("S1"), {Order(QStringLiteral("1"), QStringLiteral("2026-03-01"),
                                       Adresse("CUSTOMER", "77", "Kunde") + Posten("A", "1", "2"))});
    TfrmAtrXMLImpAuftrag *w = Oeffnen(Lfdnr("1"));
    ASSERT_TRUE(w);
    const QString frage = QStringLiteral("Möchten Sie jetzt den Auftrag Nr. 1 übernehmen?");
    // Reads the flag from the table and not from the window, so that it shows what was really
    // stored.
    const auto uebernommen = [this] {
        return Db.Value(QStringLiteral("select UEBERNOMMEN from IMPAUFTRAG where AUFTRAGID='1'")).toString();
    };
    Answers.Answer(mrNo, frage);
    w->actUebernehmen->trigger();
    EXPECT_EQ(uebernommen(), QStringLiteral("N"));
    // The log page comes to the front even when the question is answered with no; what must be
    // missing is the closing line of a finished run.
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsLog);
    EXPECT_FALSE(w->memLog->toPlainText().contains(QStringLiteral("Übernahme abgeschlossen")));

    Answers.Answer(mrYes, frage);
    w->actUebernehmen->trigger();
    EXPECT_EQ(uebernommen(), QStringLiteral("J"));
    const QString log = w->memLog->toPlainText();
    EXPECT_TRUE(log.startsWith(QStringLiteral("Bearbeite Shopauftrag 1"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("1 Aufträge übernommen"))) << log.toStdString();
    // The card has to show the new state without the row being chosen again, so the window must
    // reload it after the run.
    EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("edtUEBERNOMMEN"))->text(), QStringLiteral("J"));
}

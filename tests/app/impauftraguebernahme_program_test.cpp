// In the started program with its own registration: "&Aufträge übernehmen"
// in "Importierte Aufträge" turns two staged orders into documents - an
// invoice with voucher, shipping and cash-on-delivery lines for a customer
// whose address the order updates, and an order confirmation with a
// delivery address for a new customer - each of which opens in "Aufträge".

#include "programtest.h"

#include "base/stringlist.h"
#include "base/zdmsgboxscript.h"
#include "mainwindow/mainprogram.h"
#include "shop/atrxmlimpauftragfrm.h"
#include "shop/impauftragstaging.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

// Names the fields an order may carry, not those it must: order 31 has no KIND and no DELIVERY,
// order 32 no SHIP, VOUCHER or COD. #NR, #NAME and the other address fields occur twice and are
// told apart by the element around them, KunAdresse or LfrAdresse.
const char *const kUebernahmeDefinition = R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDERS>
  <Defines><DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>.</DECIMALSEPARATOR></Defines>
  <ORDER NewData="Auftrag">
    <HEAD NewData="AuftragData"><ID>#AUFTRAGNR</ID><KIND>#AUFTRAGART</KIND><SHIP>#VERSANDKOSTEN</SHIP>
      <VOUCHER>#GUTSCHEINBETRAG</VOUCHER><COD>#NACHNAHMEKOSTEN</COD></HEAD>
    <CUSTOMER NewData="KunAdresse" nr="#NR"><NAME>#NAME</NAME><STREET>#STRASSE</STREET><CITY>#ORT</CITY></CUSTOMER>
    <DELIVERY NewData="LfrAdresse" nr="#NR"><NAME>#NAME</NAME><STREET>#STRASSE</STREET><CITY>#ORT</CITY></DELIVERY>
    <ITEM NewData="Atrpos"><SKU>#ARTIKELNR</SKU><QTY>#MENGE</QTY></ITEM>
  </ORDER>
</ORDERS>
)";

// Two orders that take different ways. Order 31 names customer 4711, whom the test stores under
// another street, and gives no KIND; it is expected to become kind 4. Order 32 has KIND 2, a
// customer 820 who is not stored yet, and a delivery address of its own.
const char *const kUebernahmeBestellungen = R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDERS>
  <ORDER><HEAD><ID>31</ID><SHIP>4.90</SHIP><VOUCHER>10.00</VOUCHER><COD>2.00</COD></HEAD>
    <CUSTOMER nr="4711"><NAME>Stammkunde</NAME><STREET>Neuer Weg 3</STREET><CITY>Bremen</CITY></CUSTOMER>
    <ITEM><SKU>U-1</SKU><QTY>2</QTY></ITEM></ORDER>
  <ORDER><HEAD><ID>32</ID><KIND>2</KIND></HEAD>
    <CUSTOMER nr="820"><NAME>Neukunde</NAME><STREET>Allee 1</STREET><CITY>Kiel</CITY></CUSTOMER>
    <DELIVERY nr="821"><NAME>Lager Nord</NAME><STREET>Hafen 9</STREET><CITY>Kiel</CITY></DELIVERY>
    <ITEM><SKU>U-1</SKU><QTY>1</QTY></ITEM></ORDER>
</ORDERS>
)";

class ImpAuftragUebernahmeProgram : public TProgramTest {};

} // namespace

// Goes from the XML over the rows of IMPAUFTRAG to the documents; AUFTRAGID leads from the number
// in the XML, 31 or 32, to the document made from it.
TEST_F(ImpAuftragUebernahmeProgram, TakingOverMakesAnInvoiceAndAnOrderConfirmationThatOpenInAuftraege)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    // The number matches nr="4711" of order 31 and only the street differs, so "Neuer Weg 3" in
    // this record later on shows the update.
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, STRASSE, ORT) values (9101, 'K', '    4711', "
                        "'Stammkunde', 'Alter Weg 1', 'Bremen')"));
    // The orders give only the article number U-1, so the text "Tasse" in the position has to come
    // from this record.
    Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, BESTANDFUEHREN, STEUERSATZ) values "
                        "(9102, 'U-1', 'Tasse', 8, 'N', ' 1')"));
    {
        TStringList log;
        TImpAuftragStaging staging(log);
        // Set before the import, because the rows are made in that call. The XML is staged
        // directly, without a fetch from a shop.
        staging.Herkunft = QStringLiteral("S1");
        ASSERT_TRUE(staging.ImportToImpAuftrag(QString::fromUtf8(kUebernahmeBestellungen),
                                               QString::fromUtf8(kUebernahmeDefinition), QString()))
            << log.Text().toStdString();
    }

    QAction *eintrag = MenuEntry(program.Main().MainMenuExtras, QStringLiteral("Datenimport"),
                                 QStringLiteral("Importierte Aufträge"));
    ASSERT_TRUE(eintrag);
    eintrag->trigger();
    TfrmAtrXMLImpAuftrag *liste = Fenster<TfrmAtrXMLImpAuftrag>();
    ASSERT_TRUE(liste);
    ASSERT_TRUE(liste->actUebernehmen->isVisible() && liste->actUebernehmen->isEnabled());
    liste->actAlleMarkieren->trigger();
    // The 2 in the expected question shows that both rows were marked; the answer must be ready
    // before the action asks.
    answers.Answer(mrYes, QStringLiteral("Möchten Sie jetzt 2 selektierte Aufträge aus der Importtabelle übernehmen?"));
    liste->actUebernehmen->trigger();
    Aufraeumen();

    EXPECT_EQ(liste->pgcMain->currentWidget(), liste->tsLog);
    EXPECT_TRUE(liste->memLog->toPlainText().contains(QStringLiteral("2 Aufträge übernommen")))
        << liste->memLog->toPlainText().toStdString();
    // The invoice for the updated customer, with its three extra lines.
    EXPECT_EQ(Text(QStringLiteral("select STRASSE from ADRESSEN where LFDNR=9101")), QStringLiteral("Neuer Weg 3"));
    const QString rechnung = Text(QStringLiteral("select AUFTRAGLFDNR from IMPAUFTRAG where AUFTRAGID='31'"));
    // The kind, then the customer's key: 9101 is the record inserted above, so the invoice belongs
    // to the customer already stored.
    EXPECT_EQ(Text(QStringLiteral("select AUFTRAGART || '|' || KUNDENLFDNR from AUFTRAG where LFDNR=%1").arg(rechnung)),
              QStringLiteral("4|9101"));
    // The article comes first, then the three extra lines, voucher before shipping although the
    // XML has SHIP first. The whole list is compared, so a line too many fails as well; coalesce
    // turns a null text into an empty one.
    EXPECT_EQ(Spalte(QStringLiteral("select coalesce(BEZEICHNUNG, '') from ATRPOS where AUFTRAGLFDNR=%1 order by POS")
                         .arg(rechnung)),
              (QStringList{QStringLiteral("Tasse"), QStringLiteral("Gutschein"), QStringLiteral("Versandkosten"),
                           QStringLiteral("Nachnahmegebühr")}));
    // The order confirmation of the new customer, delivered elsewhere.
    const QString bestaetigung = Text(QStringLiteral("select AUFTRAGLFDNR from IMPAUFTRAG where AUFTRAGID='32'"));
    // With inner joins a document that lacks its customer or its second address gives no row, and
    // the comparison fails.
    EXPECT_EQ(Text(QStringLiteral("select A.AUFTRAGART || '|' || K.NAME || '|' || L.NAME from AUFTRAG A join ADRESSEN "
                                  "K on K.LFDNR = A.KUNDENLFDNR join ADRESSEN L on L.LFDNR = A.LFDNRZWEITADRESSE "
                                  "where A.LFDNR=%1")
                       .arg(bestaetigung)),
              QStringLiteral("2|Neukunde|Lager Nord"));

    // Each opens in "Aufträge" from its row.
    for (const QString &beleg : {rechnung, bestaetigung}) {
        // The document key leads back to the staged row, on which the list must stand before
        // actTBGoto is triggered.
        ASSERT_TRUE(liste->ImpAuftrag()->FindLfdnr(
            Text(QStringLiteral("select LFDNR from IMPAUFTRAG where AUFTRAGLFDNR=%1").arg(beleg)).toLongLong()));
        liste->actTBGoto->trigger();
        Aufraeumen();
        TfrmZNBaseMDI *auftraege = nullptr;
        for (const auto &form : OpenBaseForms())
            if (form && form->windowTitle().startsWith(QStringLiteral("Aufträge")) && form->isVisible())
                auftraege = qobject_cast<TfrmZNBaseMDI *>(form.data());
        ASSERT_TRUE(auftraege);
        // "Aufträge" may still be open from the first pass, so finding the window is not enough:
        // its record must be the document of this pass.
        EXPECT_EQ(auftraege->ActiveZNDBObj->Get_LFDNR(), beleg.toLongLong());
    }
    EXPECT_EQ(answers.Remaining(), 0);
    program.Main().SetSessionEnding();
    program.Main().close();
}

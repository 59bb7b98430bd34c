// In the started program with its own registration: a fetch from two shops
// brings "Importierte Aufträge" up, which filters the rows by origin, shows
// the positions parsed from a row's document, takes a customer picked by
// hand in "Kundenverwaltung" and opens "Aufträge" on a row's document with
// "Eintrag bearbeiten"; its own entry under "E&xtras" / "Datenimport" opens
// it as well, and "Neue Aufträge ab&rufen" leads back to the fetch.

#include "programtest.h"

#include "base/zdmsgboxscript.h"
#include "db/field.h"
#include "forms/zngridmodel.h"
#include "httpsupport/httpstub.h"
#include "mainwindow/mainprogram.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/atrxmlimpauftragfrm.h"
#include "shop/atrxmlimportfrm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QCheckBox>

namespace {

// Has the shape of an order, with field names in place of the values: where #MENGE stands here,
// the reply has the quantity. The Defines say how values are written, so 2026-03-02 is year,
// month, day and 1.25 has a decimal point. Dokument() has to keep the same elements and nesting
// for its values to meet their fields.
const char *const kDefinition = R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDER>
  <Defines><DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>.</DECIMALSEPARATOR></Defines>
  <ORDER_INFO NewData="Auftrag">
    <ORDER_HEADER NewData="AuftragData"><ORDER_ID>#AUFTRAGNR</ORDER_ID><ORDER_DATE>#DATUM</ORDER_DATE>
      <SHIPPING>#LIEFERART</SHIPPING></ORDER_HEADER>
    <BILLING_ADDRESS NewData="KunAdresse" cid="#NR"><NAME>#VORNAME_NAME</NAME><COUNTRY>#LAND</COUNTRY></BILLING_ADDRESS>
    <ORDER_PRODUCTS><PRODUCT NewData="Atrpos"><PRODUCTS_MODEL>#ARTIKELNR</PRODUCTS_MODEL>
      <PRODUCTS_QUANTITY>#MENGE</PRODUCTS_QUANTITY><PRODUCTS_PRICE>#EPREIS</PRODUCTS_PRICE></PRODUCT></ORDER_PRODUCTS>
  </ORDER_INFO>
</ORDER>
)";

// Makes a shop's reply in the shape of kDefinition, with positions P-1 to P-n, each of quantity 2
// at 1.25; with n = 0 ORDER_PRODUCTS stays empty. The id and the name go into the XML unchanged,
// so they must not contain characters such as & or <.
QByteArray Dokument(const QString &id, const QString &name, int positionen)
{
    QString produkte;
    for (int i = 1; i <= positionen; ++i)
        produkte += QStringLiteral("<PRODUCT><PRODUCTS_MODEL>P-%1</PRODUCTS_MODEL><PRODUCTS_QUANTITY>2</PRODUCTS_QUANTITY>"
                                   "<PRODUCTS_PRICE>1.25</PRODUCTS_PRICE></PRODUCT>")
                        .arg(i);
    // One arg() call fills in all three texts, so a percent sign with a digit inside one of them
    // is not taken for a place marker.
    return QStringLiteral("<ORDER><ORDER_INFO><ORDER_HEADER><ORDER_ID>%1</ORDER_ID><ORDER_DATE>2026-03-02</ORDER_DATE>"
                          "<SHIPPING>Paket</SHIPPING></ORDER_HEADER><BILLING_ADDRESS cid=\"4\"><NAME>%2</NAME>"
                          "<COUNTRY>Deutschland</COUNTRY></BILLING_ADDRESS><ORDER_PRODUCTS>%3</ORDER_PRODUCTS>"
                          "</ORDER_INFO></ORDER>")
        .arg(id, name, produkte)
        .toUtf8();
}

class ImpAuftragProgram : public TProgramTest {};

} // namespace

// The steps build on each other: the fetches make two rows, the last filter leaves the row of shop
// 1 current, and the card, the customer and the document are then checked on that row.
TEST_F(ImpAuftragProgram, FetchedOrdersAreFilteredShownAssignedAndLeadToTheirDocument)
{
    // Set up before the program starts, since the question about the database check is answered
    // during Start().
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    THttpStub shop;
    for (const char *slot : {"1", "2"}) {
        const QString n = QLatin1String(slot);
        SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURL") + n, shop.Url(QStringLiteral("/shop") + n));
        SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURLDefData") + n, QString::fromUtf8(kDefinition));
        SysSetup().WriteString(QStringLiteral("AtrXMLImpURLTyp") + n, QStringLiteral("OC"));
    }
    SysSetup().WriteString(QStringLiteral("AtrXMLImpURLToFile"), QStringLiteral("N"));
    // Fixed keys that the checks below ask for: 9001 is the customer picked by hand, 9002 in the
    // next statement the document linked later. NR is stored padded with blanks on the left to
    // eight characters.
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9001, 'K', '    4711', 'Stammkunde')"));
    Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, RESERVIERT, "
                        "ERLEDIGT) values (9002, 'A', 4, '        9002', '2026-03-03', 'N', 'N', 'N', 'N')"));

    // The fetch from both shops brings the list up.
    QAction *abrufen = MenuEntry(program.Main().MainMenuExtras, QStringLiteral("Datenimport"),
                                 QStringLiteral("Aufträge/Bestellungen (Internet)"));
    ASSERT_TRUE(abrufen);
    abrufen->trigger();
    TfrmAtrXMLImport *import = Fenster<TfrmAtrXMLImport>();
    ASSERT_TRUE(import);
    // One shop per run: the first, then the second.
    shop.Queue({"200 OK", Dokument(QStringLiteral("11"), QStringLiteral("Eva Schulz"), 3)});
    import->btnWeiter->click();
    import->btnZurueck->click();
    import->chkURL[1]->click();
    // chkURL counts from 0, so entry 1 is shop 2. The reply has to be queued before "Weiter" is
    // clicked, as the click makes the request.
    shop.Queue({"200 OK", Dokument(QStringLiteral("22"), QStringLiteral("Max Muster"), 1)});
    import->btnWeiter->click();
    // Each fetch has staged one row under the sign of its shop; sorting makes the comparison
    // independent of the order in which the rows were stored.
    ASSERT_EQ(Spalte(QStringLiteral("select HERKUNFT from IMPAUFTRAG order by HERKUNFT")),
              (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
    TfrmAtrXMLImpAuftrag *liste = Fenster<TfrmAtrXMLImpAuftrag>();
    ASSERT_TRUE(liste);

    // Rows of two origins, filtered.
    liste->cbxHerkunft->setCurrentIndex(liste->cbxHerkunft->findText(QStringLiteral("Shop 2")));
    liste->btnSuche->click();
    // Two rows are staged, so a count of 1 shows that the filter was applied. In the next check
    // the name is "Muster" because #VORNAME_NAME splits "Max Muster" into first name and surname.
    EXPECT_EQ(liste->lblAnzahl->text(), QStringLiteral("1 Datensätze gefunden"));
    EXPECT_EQ(liste->ImpAuftrag()->Get_KUNNAME(), QStringLiteral("Muster"));
    liste->cbxHerkunft->setCurrentIndex(liste->cbxHerkunft->findText(QStringLiteral("Shop 1")));
    liste->btnSuche->click();
    EXPECT_EQ(liste->ImpAuftrag()->Get_KUNNAME(), QStringLiteral("Schulz"));

    // The card with the positions parsed from the row's document.
    liste->fraGrid->OnGridDblClick(liste->fraGrid);
    EXPECT_EQ(liste->pgcMain->currentWidget(), liste->tsKartei);
    EXPECT_EQ(liste->edtLieferart->text(), QStringLiteral("Paket"));
    EXPECT_EQ(liste->fraAtrpos->Model().rowCount(), 3);
    // The document gives no total for a position: GPREIS is worked out as 2 x 1.25 = 2.5. It is
    // compared as a decimal number, free of binary rounding.
    EXPECT_EQ(liste->Positionen().FieldByName(QStringLiteral("GPREIS")).AsBcd(), TBcd::Parse(QStringLiteral("2.5")));

    // A customer picked by hand in "Kundenverwaltung".
    const qint64 zeile = liste->ImpAuftrag()->Get_LFDNR();
    liste->btnKunZuordnen->click();
    TfrmZNBaseMDI *kunden = nullptr;
    for (const auto &form : OpenBaseForms())
        if (form && form->windowTitle().startsWith(QStringLiteral("Kundenverwaltung")))
            kunden = qobject_cast<TfrmZNBaseMDI *>(form.data());
    ASSERT_TRUE(kunden);
    // The window must know the list as its caller, because ChooseSelection() hands the customer
    // opened here, 9001, back to it.
    ASSERT_EQ(kunden->SelectionCaller(), liste);
    ASSERT_TRUE(kunden->ActiveZNDBObj->OpenLfdnr(9001));
    kunden->ChooseSelection();
    Aufraeumen();
    // The row keeps the customer's key, 9001, while the card shows the customer number 4711,
    // trimmed in the next check because of its padding.
    EXPECT_EQ(Text(QStringLiteral("select KUNLFDNR from IMPAUFTRAG where LFDNR=%1").arg(zeile)), QStringLiteral("9001"));
    EXPECT_EQ(liste->findChild<QLineEdit *>(QStringLiteral("edtKADRNR"))->text().trimmed(), QStringLiteral("4711"));

    // "Eintrag bearbeiten" opens "Aufträge" on the row's document.
    Exec(QStringLiteral("update IMPAUFTRAG set AUFTRAGLFDNR=9002 where LFDNR=%1").arg(zeile));
    // The document key was written by SQL, past the open list, so the list has to read its rows
    // again and be set on the same row before actTBGoto can follow the key.
    liste->actTBRefresh->trigger();
    ASSERT_TRUE(liste->ImpAuftrag()->FindLfdnr(zeile));
    liste->actTBGoto->trigger();
    TfrmZNBaseMDI *auftraege = nullptr;
    for (const auto &form : OpenBaseForms())
        if (form && form->windowTitle().startsWith(QStringLiteral("Aufträge")) && form->isVisible())
            auftraege = qobject_cast<TfrmZNBaseMDI *>(form.data());
    ASSERT_TRUE(auftraege);
    EXPECT_EQ(auftraege->ActiveZNDBObj->Get_LFDNR(), 9002);

    // Its own menu entry, and from it back to the fetch.
    liste->close();
    Aufraeumen();
    // The list was closed first, so the window found below comes from this menu entry.
    QAction *eintrag = MenuEntry(program.Main().MainMenuExtras, QStringLiteral("Datenimport"),
                                 QStringLiteral("Importierte Aufträge"));
    ASSERT_TRUE(eintrag && eintrag->isVisible());
    eintrag->trigger();
    liste = Fenster<TfrmAtrXMLImpAuftrag>();
    ASSERT_TRUE(liste);
    EXPECT_TRUE(liste->actUebernehmen->isVisible());
    liste->actAbrufen->trigger();
    EXPECT_EQ(Fenster<TfrmAtrXMLImport>()->pgcMain->currentWidget(), Fenster<TfrmAtrXMLImport>()->tsInternet);
    EXPECT_EQ(answers.Remaining(), 0);
    program.Main().SetSessionEnding();
    program.Main().close();
}

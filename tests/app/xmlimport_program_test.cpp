// In the started program with its own registration: "E&xtras" /
// "Datenimport" opens the XML-import window on its internet page
// (Ctrl+Shift+I) and on its folder page (Ctrl+Shift+A); an internet run
// against a loopback shop and a folder run over one XML and one CSV file
// stage their orders with the offsets and one batch number per document,
// skip what is already staged, move the shop's next order number on and
// bring "Importierte Aufträge" up, which its own entry opens as well.

#include "programtest.h"

#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "httpsupport/httpstub.h"
#include "mainwindow/mainprogram.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/atrxmlimpauftragfrm.h"
#include "shop/atrxmlimportfrm.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Serves both runs, as a setup value for the shop and as a file for the folder. DATEFORMAT has to
// fit the date Order() writes, 2026-03-02. CITY is mapped although Order() leaves it out, so the
// runs also cover a missing element.
const char *const kXmlImportDefinition = R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDER>
  <Defines><DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>,</DECIMALSEPARATOR></Defines>
  <ORDER_INFO NewData="Auftrag">
    <ORDER_HEADER NewData="AuftragData"><ORDER_ID>#AUFTRAGNR</ORDER_ID><ORDER_DATE>#DATUM</ORDER_DATE></ORDER_HEADER>
    <BILLING_ADDRESS NewData="KunAdresse" cid="#NR"><NAME>#VORNAME_NAME</NAME><CITY>#ORT</CITY>
      <COUNTRY>#LAND</COUNTRY></BILLING_ADDRESS>
    <ORDER_PRODUCTS><PRODUCT NewData="Atrpos"><PRODUCTS_MODEL>#ARTIKELNR</PRODUCTS_MODEL>
      <PRODUCTS_QUANTITY>#MENGE</PRODUCTS_QUANTITY></PRODUCT></ORDER_PRODUCTS>
  </ORDER_INFO>
</ORDER>
)";

// One order without the enclosing ORDER element, which the caller adds around one or more of them.
// The arguments go in unescaped, so they must not contain "&" or "<".
QString Order(const QString &id, const QString &kunde, const QString &name)
{
    return QStringLiteral("<ORDER_INFO><ORDER_HEADER><ORDER_ID>%1</ORDER_ID><ORDER_DATE>2026-03-02</ORDER_DATE>"
                          "</ORDER_HEADER><BILLING_ADDRESS cid=\"%2\"><NAME>%3</NAME><COUNTRY>Deutschland</COUNTRY>"
                          "</BILLING_ADDRESS><ORDER_PRODUCTS><PRODUCT><PRODUCTS_MODEL>B-1</PRODUCTS_MODEL>"
                          "<PRODUCTS_QUANTITY>1</PRODUCTS_QUANTITY></PRODUCT></ORDER_PRODUCTS></ORDER_INFO>")
        .arg(id, kunde, name);
}

// A failed ASSERT leaves only this helper, not the calling test. The file is closed, and its
// content written out, when the QFile goes out of scope.
void Schreibe(const QString &pfad, const QString &inhalt)
{
    QFile file(pfad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(inhalt.toUtf8());
}

class XMLImportProgram : public TProgramTest {
protected:
    // Captions are compared exactly, and a hidden entry counts as absent: the result is then null,
    // which the test asserts against before using it.
    static QAction *Eintrag(const TfrmMain &main, const QString &caption)
    {
        for (QAction *item : main.MainMenuExtras->actions())
            if (item->menu() && item->text() == QStringLiteral("Datenimport"))
                for (QAction *entry : item->menu()->actions())
                    if (entry->text() == caption && entry->isVisible())
                        return entry;
        return nullptr;
    }
};

} // namespace

TEST_F(XMLImportProgram, BothEntriesOpenTheirPageAndTheRunsStageTheOrders)
{
    TScriptedAnswerer answers;
    // Scripted before Start() because the question comes up while the program starts; unanswered
    // scripts would show in Remaining() at the end.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    THttpStub shop;
    // The settings of the first shop, in place before the import window is opened. The address
    // carries no query; the run adds it, as the recorded requests show.
    SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURL1"), shop.Url(QStringLiteral("/shop/admin")));
    SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURLDefData1"), QString::fromUtf8(kXmlImportDefinition));
    SysSetup().WriteString(QStringLiteral("AtrXMLImpURLTyp1"), QStringLiteral("OC"));
    SysSetup().WriteString(QStringLiteral("AtrXMLImpURLToFile"), QStringLiteral("N"));

    QAction *internet = Eintrag(program.Main(), QStringLiteral("Aufträge/Bestellungen (Internet)"));
    QAction *datei = Eintrag(program.Main(), QStringLiteral("Aufträge/Bestellungen (Datei)"));
    QAction *importiert = Eintrag(program.Main(), QStringLiteral("Importierte Aufträge"));
    ASSERT_TRUE(internet && datei && importiert);
    EXPECT_EQ(internet->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+I")));
    EXPECT_EQ(datei->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+A")));

    // The internet run, twice with the same answer.
    internet->trigger();
    TfrmAtrXMLImport *form = Fenster<TfrmAtrXMLImport>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsInternet);
    EXPECT_TRUE(form->chkURL[0]->isChecked());
    const QString dokument = QStringLiteral("<ORDER>") + Order(QStringLiteral("456"), QStringLiteral("9"), QStringLiteral("Eva Schulz"))
                             + Order(QStringLiteral("457"), QStringLiteral("10"), QStringLiteral("Max Muster"))
                             + QStringLiteral("</ORDER>");
    // Each round queues one reply, and btnZurueck leaves the log page so that btnWeiter can start
    // the next run. The second round delivers orders already staged and must add nothing.
    for (int lauf = 0; lauf < 2; ++lauf) {
        shop.Queue({"200 OK", dokument.toUtf8()});
        form->btnWeiter->click();
        EXPECT_EQ(form->pgcMain->currentWidget(), form->tsLog);
        form->btnZurueck->click();
    }
    ASSERT_EQ(shop.Requests.size(), 2);
    EXPECT_EQ(shop.Requests[0].Query, "action=orders_export");
    // The highest order number of the first run was 457, so the second asks from 458. The stub
    // still sends 456 and 457, which makes the run meet its own staged orders.
    EXPECT_EQ(shop.Requests[1].Query, "action=orders_export&order_from=458");
    // The test has set no offsets up to here, yet 456 becomes 5456 and customer 9 becomes 2009, so
    // 5000 and 2000 are added. The numbers are padded with blanks to 12 and 8 places,
    // "Deutschland" is stored as D, and the last column counts the orders within their document
    // from 0.
    EXPECT_EQ(Spalte(QStringLiteral("select AUFTRAGNR || '|' || KUNNR || '|' || KUNLAND || '|' || HERKUNFT || '|' || "
                                    "AUFTRAGXMLPOS from IMPAUFTRAG order by LFDNR")),
              (QStringList{QStringLiteral("        5456|    2009|D|S1|0"), QStringLiteral("        5457|    2010|D|S1|1")}));
    // Both orders came in one document and share its XMLID; the repeated run leaves no second one.
    EXPECT_EQ(Text(QStringLiteral("select count(distinct XMLID) from IMPAUFTRAG")), QStringLiteral("1"));
    EXPECT_EQ(SysSetup().ReadInt64(QStringLiteral("AtrXMLImpURLAbAuftragID1")), 458);
    EXPECT_TRUE(form->memLog->toPlainText().contains(QStringLiteral("Auftrag existiert schon in der Importtabelle")));
    // Nothing in the test opened this window; the run itself brought it up.
    TfrmAtrXMLImpAuftrag *liste = Fenster<TfrmAtrXMLImpAuftrag>();
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->ImpAuftrag()->GetCount(), 2);

    // The folder run over one XML and one CSV file.
    auto ordner = MakeTestDir();
    Schreibe(ordner->filePath(QStringLiteral("definition.def")), QString::fromUtf8(kXmlImportDefinition));
    Schreibe(ordner->filePath(QStringLiteral("a.xml")),
             QStringLiteral("<ORDER>") + Order(QStringLiteral("77"), QStringLiteral("3"), QStringLiteral("Ina Roth"))
                 + QStringLiteral("</ORDER>"));
    // The amounts are quoted because their decimal comma would otherwise split the field.
    Schreibe(ordner->filePath(QStringLiteral("b.csv")),
             QStringLiteral("Hans Meier,,Hauptstr. 1,,Berlin,10115,Deutschland,Becher,303-1,SKU-1,2,2026-03-01,T-9,"
                            "\"EUR 12,90\",\"Eur 4,90\",hm@example.org\r\n"));
    datei->trigger();
    // The second entry reuses the open window and only switches its page.
    EXPECT_EQ(Fenster<TfrmAtrXMLImport>(), form);
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsDatei);
    form->edtDir->setText(ordner->path());
    form->edtDefFile->setText(ordner->filePath(QStringLiteral("definition.def")));
    form->edtAtrNrOffset->setText(QStringLiteral("100"));
    form->edtKunNrOffset->setText(QStringLiteral("20"));
    form->rbLassen->setChecked(true);
    // Fills the tree from the folder set above, so it has to come before the items are ticked. Of
    // the three files written there two are listed; definition.def is not.
    form->ShowFiles();
    ASSERT_EQ(form->tvFiles->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i)
        form->tvFiles->topLevelItem(i)->setCheckState(0, Qt::Checked);
    form->btnWeiter->click();
    // The offsets typed in give 77 + 100 = 177 and 3 + 20 = 23. The CSV order is staged with
    // AUFTRAGID 1, hence 101, and not under the 303-1 of its row; it has no customer number, which
    // coalesce turns into an empty text. HERKUNFT = 'D' keeps the shop's orders, marked S1, out of
    // the result.
    EXPECT_EQ(Spalte(QStringLiteral("select AUFTRAGNR || '|' || AUFTRAGID || '|' || coalesce(KUNNR, '') || '|' || "
                                    "HERKUNFT from IMPAUFTRAG where HERKUNFT = 'D' order by LFDNR")),
              (QStringList{QStringLiteral("         177|77|      23|D"), QStringLiteral("         101|1||D")}));
    // One number from the internet run and one for each of the two files.
    EXPECT_EQ(Text(QStringLiteral("select count(distinct XMLID) from IMPAUFTRAG")), QStringLiteral("3"));
    // The list window opened by the first run is still the one looked at, and now counts 2 + 2
    // orders.
    EXPECT_EQ(liste->ImpAuftrag()->GetCount(), 4);

    // The old list has to be gone before the entry is triggered, or the lookup below could find it
    // instead of a newly opened one.
    liste->close();
    Aufraeumen();
    importiert->trigger();
    EXPECT_TRUE(Fenster<TfrmAtrXMLImpAuftrag>());
    EXPECT_EQ(answers.Remaining(), 0);
    program.Main().SetSessionEnding();
    program.Main().close();
}

// The XML-import window offscreen on a real company: the source boxes as the
// settings give them, the settings it stores when it closes, and a folder
// run started by "&Weiter" with the way back.

#include "xmlimporttestdb.h"

#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/atrxmlimportfrm.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Sources 1, 2 and 4 get an address here, 3 and 5 none, and only source 1 has a name. The tests
// lean on these gaps. The settings go in before a test builds its window, because the window takes
// them over as it is created.
class XMLImportFenster : public ::testing::Test {
protected:
    XMLImportFenster()
    {
        Firma.Setting("AtrXMLImpURLName1", QStringLiteral("Hauptshop"));
        Firma.BinSetting("AtrXMLImpURL1", QStringLiteral("http://shop.example/admin"));
        Firma.BinSetting("AtrXMLImpURL2", QStringLiteral("http://b.example/orders.xml"));
        Firma.BinSetting("AtrXMLImpURL4", QStringLiteral("http://d.example"));
    }
    // A scripted answer that was not used up fails the test, so a message that should have come up
    // but did not is noticed as well.
    ~XMLImportFenster() override { EXPECT_EQ(Answers.Remaining(), 0); }

    QStringList Boxen(const TfrmAtrXMLImport &form) const
    {
        QStringList boxen;
        for (const QCheckBox *box : form.chkURL)
            boxen << QString(box->isEnabled() ? u'+' : u'-') + (box->isChecked() ? u'x' : u' ') + box->text();
        return boxen;
    }

    // Declared first and so destroyed last: the company outlives the scripted answers.
    TXMLImportCompany Firma;
    TScriptedAnswerer Answers;
};

} // namespace

TEST_F(XMLImportFenster, SourceBoxesShowNameAndAddressAndARememberedDisabledOneMovesOn)
{
    // The remembered number counts from 1, the boxes in the list from 0. A remembered 2 ticks the
    // second box. A remembered 5 has no address and no source after it, and the search does not
    // start over at source 1.
    const struct {
        int Gemerkt;
        QStringList Boxen;
    } cases[] = {
        {2, {"+ Hauptshop (http://shop.example/admin)", "+xhttp://b.example/orders.xml", "- ", "+ http://d.example", "- "}},
        // source 3 has no address: its turn goes to 4
        {3, {"+ Hauptshop (http://shop.example/admin)", "+ http://b.example/orders.xml", "- ", "+xhttp://d.example", "- "}},
        // past the last source nothing is ticked
        {5, {"+ Hauptshop (http://shop.example/admin)", "+ http://b.example/orders.xml", "- ", "+ http://d.example", "- "}},
    };
    for (const auto &c : cases) {
        // Written anew in each round and before the window is built, since the window of the round
        // before stored its own choice when it was destroyed.
        SysSetup().WriteInteger(QStringLiteral("AtrXMLImpURLNr"), c.Gemerkt);
        auto form = MakeBaseForm<TfrmAtrXMLImport>();
        EXPECT_EQ(Boxen(*form), c.Boxen) << c.Gemerkt;
        EXPECT_EQ(form->pgcMain->currentWidget(), form->tsInternet);
        // isVisible() would be false for every child of a window that is not shown. isVisibleTo()
        // asks whether the button would appear if the window were, which is what counts offscreen.
        EXPECT_FALSE(form->btnZurueck->isVisibleTo(form.get()));
    }
}

TEST_F(XMLImportFenster, ClosingStoresTheTickedSourceTheFolderFieldsAndTheMode)
{
    auto form = MakeBaseForm<TfrmAtrXMLImport>();
    form->chkURL[0]->click();
    // The click on the fourth box leaves the first unticked. The chosen source counts from 1, so
    // index 3 gives 4.
    form->chkURL[3]->click();
    EXPECT_FALSE(form->chkURL[0]->isChecked());
    EXPECT_EQ(form->GewaehlteQuelle(), 4);
    form->chkToFile->setChecked(false);
    // Only a whole number survives as an offset: "300" is stored as it is, while "zwei" and "4.5"
    // both end up as "0".
    form->edtAtrNrOffset->setText(QStringLiteral("300"));
    form->edtKunNrOffset->setText(QStringLiteral("zwei"));
    form->edtLfrNrOffset->setText(QStringLiteral("4.5"));
    form->edtDir->setText(QStringLiteral("/daten/import"));
    form->edtArchivDir->setText(QStringLiteral("/daten/archiv"));
    form->edtDefFile->setText(QStringLiteral("/daten/def.xml"));
    form->rbLoeschen->setChecked(true);
    // The settings are written when the window is destroyed, so it has to be gone before the
    // stores are read.
    form.reset();
    const struct {
        const char *Key, *Wert;
    } cases[] = {
        {"AtrXMLImpURLNr", "4"},           {"AtrXMLImpURLToFile", "N"},       {"AtrXMLImpFileAtrNrOffset", "300"},
        {"AtrXMLImpFileKunNrOffset", "0"}, {"AtrXMLImpFileLfrNrOffset", "0"}, {"AtrXMLImpFileMode", "D"},
        {"AtrXMLImpFileDir", "/daten/import"}, {"AtrXMLImpFileArchivDir", "/daten/archiv"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SysSetup().ReadString(QLatin1String(c.Key)), QLatin1String(c.Wert)) << c.Key;
    // The path of the definition file is kept in the other store, SysSetupBin, and would not be
    // found by the loop above.
    EXPECT_EQ(SysSetupBin().ReadString(QStringLiteral("AtrXMLImpFileDefFile")), QStringLiteral("/daten/def.xml"));

    // The next window shows them again.
    auto next = MakeBaseForm<TfrmAtrXMLImport>();
    EXPECT_TRUE(next->chkURL[3]->isChecked());
    EXPECT_TRUE(next->rbLoeschen->isChecked());
    // The field shows what was stored, not what was typed: "zwei" comes back as "0".
    EXPECT_EQ(next->edtKunNrOffset->text(), QStringLiteral("0"));
}

TEST_F(XMLImportFenster, WeiterRunsTheVisiblePageAndZurueckReturnsToIt)
{
    auto ordner = MakeTestDir();
    // The definition lies in the same folder as the order file. Its ".txt" ending keeps it out of
    // the file list, which is expected to hold one entry further down.
    const QString definition = ordner->filePath(QStringLiteral("def.xml.txt"));
    QFile def(definition);
    ASSERT_TRUE(def.open(QIODevice::WriteOnly));
    def.write(CSVImportDefinition().toUtf8());
    // Closing writes the buffered bytes out. The window opens these files by their path later and
    // would otherwise find them short or empty.
    def.close();
    QFile datei(ordner->filePath(QStringLiteral("b.xml")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(MarktplatzXml(QStringLiteral("42"), QStringLiteral("Eva Schulz")).toUtf8());
    datei.close();

    auto form = MakeBaseForm<TfrmAtrXMLImport>();
    form->ActivateInternet();
    // With no box ticked the run has no source. The message is shown and the window stays on its
    // page instead of changing to the log.
    for (QCheckBox *box : form->chkURL)
        box->setChecked(false);
    // Queued before the click, because the message comes up and is answered while click() is still
    // running.
    Answers.Answer(mrOk, QString::fromUtf8("Es ist keine gültige Importquelle ausgewählt."));
    form->btnWeiter->click();
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsInternet);

    form->ActivateFiles();
    // The folder chosen in the dialog fills the list.
    Answers.AnswerDir(ordner->path());
    form->btnDir->click();
    EXPECT_EQ(form->edtDir->text(), ordner->path());
    ASSERT_EQ(form->tvFiles->topLevelItemCount(), 1);
    form->tvFiles->topLevelItem(0)->setCheckState(0, Qt::Checked);
    form->edtDefFile->setText(definition);
    // The last check expects the file in the list again, so this must not be the mode of
    // rbLoeschen, which is stored as "D" and removes the file.
    form->rbLassen->setChecked(true);
    form->btnWeiter->click();
    // After the run the log page is in front, and only now does the way back appear.
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsLog);
    EXPECT_TRUE(form->btnZurueck->isVisibleTo(form.get()));
    EXPECT_TRUE(form->memLog->toPlainText().contains(QStringLiteral("Importiere Datei b.xml:\nAnzahl gefundener Aufträge: 1")))
        << form->memLog->toPlainText().toStdString();
    // The order number 42 from the document is found in the staging table, so the run did more
    // than write its log.
    EXPECT_EQ(Firma.Anzahl(QStringLiteral("AUFTRAGID = '42'")), 1);
    form->btnZurueck->click();
    // The way back leads to the page the run was started from, here the files and not the Internet
    // page in front at the start.
    EXPECT_EQ(form->pgcMain->currentWidget(), form->tsDatei);
    EXPECT_EQ(form->tvFiles->topLevelItemCount(), 1);
}

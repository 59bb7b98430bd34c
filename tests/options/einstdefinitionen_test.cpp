// The definition editors: five texts held while the dialog is open (tabs,
// Cancel, OK), their stored forms (lines with CR LF for the import, the
// comma text for the export scripts), files in and out with their errors,
// the completion lists, the captions from names not yet saved; and the
// export pages' combo boxes.

#include "einsttestsupport.h"

#include "common/testsupport.h"
#include "controls/zdcheckbox.h"
#include "controls/zdlabel.h"
#include "model/xmlimportfields.h"
#include "options/einstdefinitionen.h"
#include "options/einstexport.h"
#include "options/einstshopimport.h"
#include "options/einstxmleditor.h"
#include "schema/btsetupbinobj.h"
#include "schema/orderexportdefaults.h"

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Options;

namespace {

// Tests the definition editor, used once for import definitions and once for export scripts, and
// the export and shop pages it takes its tab captions from. One editor serves all tabs: a tab
// change puts the edited text away in the page and brings up the next one, and only Ok writes the
// texts to the binary setup, which Bin reads. Tab indexes start at 0 and the keys at 1, so tab 1
// belongs to the key ending in 2. Import texts are stored as lines, scripts as comma text, and the
// tests check both against what the editor shows.
class EinstDefinitionen : public TEinstFixture {
protected:
    // Inserts at the end through a cursor, which marks the document as modified just as typing
    // does; the page depends on that mark to know what has to be put away.
    static void Edit(TEinstDefinitionen *page, const QString &text)
    {
        QTextCursor cursor = page->memDefData->textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }
    QString Bin(const QString &key) { return SysSetupBin().ReadString(key); }
    // Takes raw bytes, so a test can write text in a single-byte encoding or binary data with zero
    // bytes in it.
    QString Datei(const QString &name, const QByteArray &bytes)
    {
        const QString path = Dir->filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A new fixture object is made for each test, so no test finds the files of another.
    std::unique_ptr<QTemporaryDir> Dir = MakeTestDir();
};

TEST_F(EinstDefinitionen, ImportTabsAreCaptionedFromTheShopNamesAsTyped)
{
    auto *shops = Open<TEinstWebshops>(tsWebshops);
    // Only set in the edit and not saved: the caption has to come from the open page, not from the
    // setup.
    shops->Shops[2].edtName->setText(QStringLiteral("Outlet"));
    FDialog->ShowSheet(tsAtrImportDefinitionen);
    auto *page = static_cast<TEinstDefinitionen *>(FDialog->Page(tsAtrImportDefinitionen));
    EXPECT_EQ(page->tcDefNr->tabText(2), "3 (Outlet)");
    // A shop without a name gets its bare number, with no empty brackets.
    EXPECT_EQ(page->tcDefNr->tabText(3), "4");
    // Entering the page alone loads the shops first.
    page = Open<TEinstDefinitionen>(tsAtrImportDefinitionen);
    // The captions need the shop names, so opening the definitions by themselves has to load the
    // shop page too.
    EXPECT_TRUE(FDialog->PageLoaded(tsWebshops));
}

TEST_F(EinstDefinitionen, EditsSurviveTabChangesAreDroppedByCancelAndStoredWithCrLf)
{
    auto *page = Open<TEinstDefinitionen>(tsAtrImportDefinitionen);
    page->tcDefNr->setCurrentIndex(1);
    Edit(page, QStringLiteral("<DEFINES>\n<INLAND>D</INLAND>"));
    page->tcDefNr->setCurrentIndex(2);
    // The next tab starts empty; nothing of the edit before may remain in the shared editor.
    EXPECT_TRUE(page->memDefData->Lines().isEmpty());
    page->tcDefNr->setCurrentIndex(1);
    EXPECT_EQ(page->memDefData->Lines(), QStringList({"<DEFINES>", "<INLAND>D</INLAND>"}));
    // Bringing a text back into the editor is no edit, so the mark is off, though the page still
    // holds the change until Ok or Cancel.
    EXPECT_FALSE(page->memDefData->Modified());

    FDialog->btnCancelClick();
    page = Open<TEinstDefinitionen>(tsAtrImportDefinitionen);
    page->tcDefNr->setCurrentIndex(1);
    // Cancel has to drop both the editor's content and the texts the page put away at tab changes.
    EXPECT_TRUE(page->memDefData->Lines().isEmpty());
    EXPECT_EQ(Bin(QStringLiteral("AtrXMLImpURLDefData2")), "");

    // OK without leaving the editor keeps its edit; every line ends in CR LF.
    Edit(page, QStringLiteral("<A>\n\n<B/>"));
    // No tab change comes before this Ok, so saving has to fetch the text from the editor itself.
    ASSERT_TRUE(Ok());
    // Three lines give three line ends: the empty line has its own, and so does the last.
    EXPECT_EQ(Bin(QStringLiteral("AtrXMLImpURLDefData2")), "<A>\r\n\r\n<B/>\r\n");
    page = Open<TEinstDefinitionen>(tsAtrImportDefinitionen);
    page->tcDefNr->setCurrentIndex(1);
    // The closing CR LF must not come back as a fourth, empty line.
    EXPECT_EQ(page->memDefData->Lines(), QStringList({"<A>", "", "<B/>"}));
}

TEST_F(EinstDefinitionen, AFileLoadedAndUntouchedIsSavedAtOk)
{
    auto *page = Open<TEinstDefinitionen>(tsAtrImportDefinitionen);
    page->tcDefNr->setCurrentIndex(3);
    // The umlaut is the single byte FC, which is not valid UTF-8, yet has to arrive as "ü".
    Answers.AnswerFile(Datei(QStringLiteral("shop.xml"), "<ORDER>\r\n  <NAME>M\xFC" "ller</NAME>\r\n</ORDER>\r\n"));
    page->btnLoad->click();
    // The recorded request of the file dialog holds its filter, so the offered file types are
    // checked here.
    EXPECT_EQ(Answers.Asked().last().Text, "XML-Definitionsdatei (*.XML)|*.XML|Alle (*.*)|*.*");
    EXPECT_EQ(page->memDefData->Lines(), QStringList({"<ORDER>", "  <NAME>Müller</NAME>", "</ORDER>"}));
    ASSERT_TRUE(Ok());
    // Nothing was typed after loading, so loading alone has to mark the text for saving.
    EXPECT_EQ(Bin(QStringLiteral("AtrXMLImpURLDefData4")), "<ORDER>\r\n  <NAME>Müller</NAME>\r\n</ORDER>\r\n");
}

TEST_F(EinstDefinitionen, AFileThatCannotBeReadOrWrittenChangesNothing)
{
    SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURLDefData1"), QStringLiteral("<ALT/>\r\n"));
    auto *page = Open<TEinstDefinitionen>(tsAtrImportDefinitionen);
    struct TFall {
        QString File;
        const char *Message;
    };
    // The first file exists but holds zero bytes; its length of 9 is given because QByteArray
    // would otherwise stop at the first of them. The second file was never created, so opening it
    // fails with a different error.
    const TFall faelle[] = {{Datei(QStringLiteral("bild.xml"), QByteArray("GIF89a\0\0\x01", 9)),
                             "Fehler beim Laden: EReadError.Die Datei"},
                            {Dir->filePath(QStringLiteral("fehlt.xml")), "Fehler beim Laden: EFOpenError.Datei"}};
    for (const TFall &fall : faelle) {
        Answers.AnswerFile(fall.File);
        Answers.Answer(mrOk, QLatin1String(fall.Message));
        page->btnLoad->click();
        // Neither error may empty the editor or mark it as modified, or Ok would overwrite the
        // stored definition.
        EXPECT_EQ(page->memDefData->Lines(), QStringList({"<ALT/>"}));
        EXPECT_FALSE(page->memDefData->Modified());
    }
    // The folders on this path do not exist, so creating the file fails.
    Answers.AnswerFile(Dir->filePath(QStringLiteral("kein/ordner/def.xml")));
    Answers.Answer(mrOk, QStringLiteral("Fehler beim Speichern: EFCreateError.Datei"));
    page->btnSave->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Bin(QStringLiteral("AtrXMLImpURLDefData1")), "<ALT/>\r\n");
}

TEST_F(EinstDefinitionen, TheShopTabShowsItsDefinition)
{
    SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURLDefData2"), QStringLiteral("<ZWEI/>\r\n"));
    auto *shops = Open<TEinstWebshops>(tsWebshops);
    // The second shop's link leads to the second tab, and to the page that holds it.
    QTest::mouseClick(shops->Shops[1].lblShowAtrImpDefData, Qt::LeftButton);
    EXPECT_EQ(FDialog->VisiblePage(), tsAtrImportDefinitionen);
    auto *page = static_cast<TEinstDefinitionen *>(FDialog->Page(tsAtrImportDefinitionen));
    EXPECT_EQ(page->tcDefNr->currentIndex(), 1);
    EXPECT_EQ(page->memDefData->Lines(), QStringList({"<ZWEI/>"}));
    // "Info anzeigen" hides and shows the help beside the editor.
    EXPECT_FALSE(page->memInfo->isHidden());
    page->cbxInfo->Click();
    EXPECT_TRUE(page->memInfo->isHidden());
    // From shop 5 with an edit pending: the edit goes to its tab first.
    Edit(page, QStringLiteral("\n<X/>"));
    // Called with the index 4, which is shop 5. The pending edit sits in tab 1 and would be lost
    // if the tab changed without putting it away.
    shops->lblShowAtrImpDefDataClick(4);
    EXPECT_EQ(page->tcDefNr->currentIndex(), 4);
    // Text counts from 1 like the keys, so 2 means the tab with index 1. The added line has been
    // given its line end.
    EXPECT_EQ(page->Text(2), "<ZWEI/>\r\n<X/>\r\n");
}

TEST_F(EinstDefinitionen, TheCompletionListsStartWithTheFixedEntries)
{
    auto *import = Open<TEinstDefinitionen>(tsAtrImportDefinitionen);
    const QStringList words = import->memDefData->Completions();
    const QStringList fixed = {"<DEFINES></DEFINES>", "<DECIMALSEPARATOR></DECIMALSEPARATOR>",
                               "<DATEFORMAT></DATEFORMAT>", "<DATESEPARATOR></DATESEPARATOR>",
                               "<TIMESEPARATOR></TIMESEPARATOR>", "<STEUERINKL></STEUERINKL>",
                               "<CONVERTLAND></CONVERTLAND>", "<INLAND></INLAND>",
                               "<CONVERTVERSANDKOSTEN></CONVERTVERSANDKOSTEN>",
                               "<CONVERTNACHNAHMEKOSTEN></CONVERTNACHNAHMEKOSTEN>"};
    ASSERT_GT(words.size(), fixed.size());
    EXPECT_EQ(words.mid(0, fixed.size()), fixed);
    const QStringList names = words.mid(fixed.size());
    // The address fields count three times, once for each of the three address prefixes; order and
    // item fields count once.
    EXPECT_EQ(names.size(), 3 * XMLAdresseFields().size() + XMLAuftragFields().size() + XMLAtrposFields().size());
    // Compares neighbours without regard to case. Only the names behind the fixed entries are
    // sorted; the fixed ones keep their given order.
    for (int i = 1; i < names.size(); ++i)
        EXPECT_LE(names[i - 1].compare(names[i], Qt::CaseInsensitive), 0) << names[i].toStdString();
    for (const char *prefix : {"#KUNADRESSE.", "#LFRADRESSE.", "#ATRADRESSE.", "#AUFTRAG.", "#ATRPOS."})
        EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                                [prefix](const QString &n) { return n.startsWith(QLatin1String(prefix)); }))
            << prefix;

    auto *script = Open<TEinstDefinitionen>(tsAtrExportDefinitionen);
    const QStringList commands = script->memDefData->Completions();
    EXPECT_EQ(commands.mid(0, 7), QStringList({"!BeginAuftrag", "!EndAuftrag", "!BeginAtrpos", "!EndAtrpos",
                                               "!EncodeXML", "!Trim", "!FormatDateTime"}));
    // Behind the seven commands only placeholders follow, sorted by themselves. The names checked
    // here are samples, not the full list.
    const QStringList placeholders = commands.mid(7);
    for (const char *name : {"#AUFTRAG.AUFTRAGNR", "#ATRPOS.MENGE", "#KUNADRESSE.NAME", "#LFRADRESSE.NAME",
                             "#ARTIKEL.ARTIKELNR", "#ATRPOS.RECORDCOUNT", "#AUFTRAG.DATUMJJJJMMTT"})
        EXPECT_TRUE(placeholders.contains(QLatin1String(name))) << name;
    for (int i = 1; i < placeholders.size(); ++i)
        EXPECT_LE(placeholders[i - 1].compare(placeholders[i], Qt::CaseInsensitive), 0);
}

TEST_F(EinstDefinitionen, ScriptsKeepTheirCommaTextThroughThePage)
{
    // The lines of definition 2 (the 48 its default lists, empty ones
    // included) come back unchanged also when the editor hands them back.
    const QString stored = Bin(QStringLiteral("AtrExpDefData2"));
    // The test has stored nothing under this key, so what is read is the default.
    ASSERT_EQ(stored, FixedColumnOrderDefinition());
    auto *page = Open<TEinstDefinitionen>(tsAtrExportDefinitionen);
    page->tcDefNr->setCurrentIndex(1);
    const QStringList lines = page->memDefData->Lines();
    // Empty lines count too. If reading dropped them, the 48 would shrink and the positions
    // checked below would shift.
    ASSERT_EQ(lines.size(), 48);
    EXPECT_EQ(lines[14], "034 K");
    EXPECT_EQ(lines[15], "");
    EXPECT_EQ(lines[27], "");
    EXPECT_EQ(lines[40], "");
    EXPECT_EQ(lines[47], "!EndAuftrag");
    // Marks the unchanged text as edited, so the tab change really takes it from the editor and
    // turns it into comma text again; without the mark the comparison at the end would prove
    // little.
    page->memDefData->SetModified(true);

    // Blanks and quotes quoted, bare words bare; an empty line is an empty item.
    page->tcDefNr->setCurrentIndex(2);
    page->memDefData->setPlainText(QStringLiteral("!BeginAuftrag\nRG #Auftrag.Auftragnr\nsagt \"ja\"\n\n!EndAuftrag"));
    // Setting the whole text does not count as an edit, so the mark is set by hand.
    page->memDefData->SetModified(true);

    // Saving to a file writes the lines, not the comma text.
    const QString file = Dir->filePath(QStringLiteral("def3.xml"));
    Answers.AnswerFile(file);
    page->btnSave->click();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // In the file the quotes stand as typed and the empty line is an empty line, each line with CR
    // LF.
    EXPECT_EQ(written.readAll(), "!BeginAuftrag\r\nRG #Auftrag.Auftragnr\r\nsagt \"ja\"\r\n\r\n!EndAuftrag\r\n");
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Bin(QStringLiteral("AtrExpDefData2")), stored);
    // The line with blanks is put in quotes. In the third line the inner quotes are doubled as
    // well, so sagt "ja" becomes "sagt ""ja""". The empty line leaves two commas side by side.
    EXPECT_EQ(Bin(QStringLiteral("AtrExpDefData3")),
              "!BeginAuftrag,\"RG #Auftrag.Auftragnr\",\"sagt \"\"ja\"\"\",,!EndAuftrag");
}

TEST_F(EinstDefinitionen, AnUnbalancedQuoteReadsTheRestAsOneLine)
{
    SysSetupBin().WriteString(QStringLiteral("AtrExpDefData4"), QStringLiteral("eins,\"zwei drei,vier"));
    auto *page = Open<TEinstDefinitionen>(tsAtrExportDefinitionen);
    page->tcDefNr->setCurrentIndex(3);
    // The quote is opened and never closed, so the blank and the comma after it belong to the
    // text: two lines result, not three or four.
    EXPECT_EQ(page->memDefData->Lines(), QStringList({"eins", "zwei drei,vier"}));
}

TEST_F(EinstDefinitionen, ExportCombosAreStoredAsPositionsAndTypesAtEverySave)
{
    auto *page = Open<TEinstExport>(tsAtrExport);
    EXPECT_EQ(page->Definitionen[0].edtName->text(), "openTRANS");
    EXPECT_EQ(page->Definitionen[0].cbxTyp->currentText(), "XML");
    EXPECT_EQ(page->Definitionen[1].cbxTyp->currentText(), "ASCII");
    EXPECT_EQ(page->Definitionen[1].edtAppParam->text(), "/file #exportdatei");
    // Entry 0 is no definition, so the position in the list equals the definition's number and can
    // be stored as it is.
    EXPECT_EQ(page->cbxBeiDruckenNoMailDef->itemText(5), "Von Definition 5");
    page->cbxBeiDruckenNoMailDef->setCurrentIndex(2);
    page->cbxBeiDruckenDef->setCurrentIndex(5);
    // Another workstation changes type and name meanwhile: the untouched
    // type is written again, the untouched name is not.
    SysSetup().WriteString(QStringLiteral("AtrExpTyp1"), QStringLiteral("A"));
    SysSetup().WriteString(QStringLiteral("AtrExpName1"), QStringLiteral("Fremd"));
    Answers.AnswerDir(QStringLiteral("/tmp/export"));
    // The folder button is looked up as the first tool button beside the edit; the directory it
    // will receive was queued just before.
    page->Definitionen[3].edtVerzeichnis->parentWidget()->findChildren<QToolButton *>().first()->click();
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Setting("AtrExpBeiDruckenNoMailDef"), "2");
    EXPECT_EQ(Setting("AtrExpBeiDruckenDef"), "5");
    // The type combo still showed XML and is written at every save, so it replaces the "A" stored
    // meanwhile. The name edit was not touched, so the foreign name stays.
    EXPECT_EQ(Setting("AtrExpTyp1"), "X");
    EXPECT_EQ(Setting("AtrExpName1"), "Fremd");
    // The fourth definition has index 3, and its folder lies in the binary setup, not among the
    // ordinary settings.
    EXPECT_EQ(Bin(QStringLiteral("AtrExpVerzeichnis4")), "/tmp/export");
}

TEST_F(EinstDefinitionen, RenamedDefinitionsShowBeforeTheyAreSaved)
{
    SysSetup().WriteInteger(QStringLiteral("BstExpBeiDruckenBE"), 2);
    auto *bestellung = Open<TEinstBstExport>(tsBstExport);
    EXPECT_EQ(bestellung->cbxBeiDruckenBE->currentIndex(), 2);
    EXPECT_EQ(bestellung->cbxBeiDruckenBA->itemText(0), "Nein");
    EXPECT_EQ(bestellung->cbxBeiDruckenBE->itemText(2), "2: Edi4All");
    // Position 2 shows the number and name of definition 2; a definition without a name still gets
    // its place, so the positions do not shift.
    EXPECT_EQ(bestellung->cbxBeiDruckenBE->itemText(3), "3: ");

    auto *exportSeite = static_cast<TEinstExport *>(FDialog->Page(tsAtrExport));
    Type(exportSeite->Definitionen[1].edtName, QStringLiteral("EDI neu"));
    FDialog->ShowSheet(tsAtrExportDefinitionen);
    auto *scripts = static_cast<TEinstDefinitionen *>(FDialog->Page(tsAtrExportDefinitionen));
    // The tab takes the name from the edit on the export page, before anything is saved.
    EXPECT_EQ(scripts->tcDefNr->tabText(1), "2 (EDI neu)");
    EXPECT_EQ(scripts->tcDefNr->tabText(2), "3");
    FDialog->ShowSheet(tsBstExport);
    // Coming back renews the texts of the list. The chosen position has to survive that, or the
    // saved setting would change without the user's doing.
    EXPECT_EQ(bestellung->cbxBeiDruckenBE->currentIndex(), 2);
    EXPECT_EQ(bestellung->cbxBeiDruckenBE->currentText(), "2: EDI neu");

    // "Exportdefinitionen anzeigen" opens the script of the definition shown on "Export".
    exportSeite->pgcDefinitionen->setCurrentIndex(3);
    // The link is on the purchase page, but the tab it opens comes from the export page, where the
    // fourth definition was selected.
    bestellung->lblShowAtrExpDefDataClick();
    EXPECT_EQ(FDialog->VisiblePage(), tsAtrExportDefinitionen);
    EXPECT_EQ(scripts->tcDefNr->currentIndex(), 3);
    ASSERT_TRUE(Ok());
    // The rename changes only the shown text; the stored choice is still the position.
    EXPECT_EQ(Setting("BstExpBeiDruckenBE"), "2");
    EXPECT_EQ(Setting("AtrExpName2"), "EDI neu");
}

} // namespace

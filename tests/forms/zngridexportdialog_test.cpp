// The one save dialog of the grid saves: made once, its filter rebuilt for
// every call with the formats asked for in their fixed order, the default
// format's entry chosen.

#include "base/zdfiledialogs.h"
#include "base/zdmsgboxscript.h"
#include "forms/zngridexportdialog.h"

#include <gtest/gtest.h>

namespace {

const QString kHtml = QStringLiteral("Html-Dateien (*.html; *.htm)|*.html;*.htm");
const QString kExcel = QStringLiteral("MS Excel-Dateien (*.xlsx)|*.xlsx");
const QString kText = QStringLiteral("Textdateien|*.txt");
const QString kXml = QStringLiteral("XML-Dateien (*.xml)|*.xml");

} // namespace

TEST(GridExportDialog, TheFilterListsTheFormatsAskedForWithTheDefaultChosen)
{
    const struct {
        unsigned Formats;
        int Default;
        QStringList Filter;
        int Index;
    } cases[] = {
        {gefHTML, 0, {kHtml}, 1},
        {gefExcel, 1, {kExcel}, 1}, // after HTML: Excel alone
        {gefXML, 3, {kXml}, 1},
        {gefHTML | gefExcel | gefText | gefXML, 2, {kHtml, kExcel, kText, kXml}, 3},
        {gefXML | gefHTML, 3, {kHtml, kXml}, 2},
        {gefHTML, 3, {kHtml, kXml}, 2}, // the default is always offered
        {gefText, 0, {kHtml, kText}, 1},
        {gefText | gefXML, 9, {kText, kXml}, 1}, // no such default: the first entry
    };
    TzdSaveDialog &first = GetExportGridDialog(gefHTML, 0);
    EXPECT_EQ(first.objectName(), "sdlgExport");
    EXPECT_EQ(first.Title, "Exportieren nach...");
    EXPECT_TRUE(first.Options & ofHideReadOnly);
    EXPECT_TRUE(first.Options & ofEnableSizing);
    EXPECT_TRUE(first.Options & ofOverwritePrompt);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Filter.join(u' ').toStdString());
        TzdSaveDialog &dialog = GetExportGridDialog(c.Formats, c.Default);
        EXPECT_EQ(&dialog, &first);
        EXPECT_EQ(dialog.Filter, c.Filter.join(u'|'));
        EXPECT_EQ(dialog.GetFilterIndex(), c.Index);
    }

    // The caller names the file and runs it; the choice comes back with the
    // default entry's extension.
    TScriptedAnswerer answers;
    TzdSaveDialog &dialog = GetExportGridDialog(gefHTML | gefXML, 3);
    dialog.SetFileName(QStringLiteral("/daten/liste"));
    answers.AnswerFile(QStringLiteral("/daten/liste"));
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.GetFileName(), "/daten/liste.xml");
    EXPECT_EQ(answers.Asked().at(0).Caption, "Exportieren nach...");
    EXPECT_EQ(GetExportGridDialog(gefHTML, 0).StoredFileName(), ""); // every call starts without a name
}

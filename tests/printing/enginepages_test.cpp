// The page flow of the engine as the print loop meets it: the results of
// Print, PrintFields and PrintFieldsEnd at page and sheet breaks, the pages
// with their numbers and the carry-over of header and footer lines, and the
// same display lists for printer and preview.

#include "printtestsupport.h"
#include "common/testsupport.h"

#include "printing/llcomponent.h"
#include "printing/llconsts.h"

#include <gtest/gtest.h>

namespace {

// Runs whole print jobs through the engine into a captured printer and compares the page texts
// with what row counts and sums predict. The first three tests call the engine step by step: they
// define the data, start the job, and send a row or label again when the answer is
// LL_WRN_REPEAT_DATA. The last two leave that loop to TMemoryDrucken. A form is written to Base
// before each run, and Hooks holds the finished jobs and previews that the checks read afterwards.
class EnginePages : public ::testing::Test {
protected:
    // Base carries no extension; it is passed in this form both to WriteForm and to the engine.
    void SetUp() override { Base = Dir->filePath(QStringLiteral("form")); }

    // The variables and fields of list row i on page.
    void DefineRow(int i, int page)
    {
        Ll.ZNDefineVariableExt(QStringLiteral("Seite"), QString::number(page), LL_NUMERIC);
        Ll.ZNDefineVariableExt(QStringLiteral("Exemplar"), QStringLiteral("1"), LL_NUMERIC);
        // The running total 1 + 2 + ... + i, so every page break has a total known in advance: 325
        // after row 25, 1275 after row 50 and 1830 after row 60.
        const QString sum = QString::number(i * (i + 1) / 2);
        Ll.ZNDefineVariableExt(QStringLiteral("Summe"), sum, LL_NUMERIC);
        // The same total goes in again under its own names for header and footer lines, told apart
        // by the flag.
        Ll.ZNDefineVariableExt(QStringLiteral("Kopf_Summe"), sum, LL_NUMERIC | LL_TABLE_HEADERFIELD);
        Ll.ZNDefineVariableExt(QStringLiteral("Fuss_Summe"), sum, LL_NUMERIC | LL_TABLE_FOOTERFIELD);
        Ll.ZNDefineFieldExt(QStringLiteral("Nr"), QString::number(i), LL_NUMERIC);
        Ll.ZNDefineFieldExt(QStringLiteral("Name"), QStringLiteral("Müller %1").arg(i), LL_TEXT);
    }

    // Members are built in this order and destroyed in reverse, so the hooks are in place before
    // the engine exists and outlive it.
    TPrintTestHooks Hooks;
    std::unique_ptr<QTemporaryDir> Dir = MakeTestDir();
    QString Base;
    TLLComponent Ll;
};

} // namespace

TEST_F(EnginePages, ListBreaksAtRowsThatNoLongerFitAndTheEndAreaTakesAnotherPage)
{
    TLLProject form = ListForm(25, 200);
    // The condition takes the carry-over line off the last page; the checks at the end rely on
    // this to find the total as the last line there.
    for (TLLObject &object : form.Objects)
        if (object.Kind == TLLObject::TKind::Table)
            object.Table.Footer.front().Condition = QStringLiteral("not LastPage()");
    WriteForm(Base, form);
    // Row 1 is defined before the start so that the engine already knows the names and has values
    // for the first page. The loop defines it once more before printing it.
    DefineRow(1, 1);
    ASSERT_EQ(Ll.ZNPrintWithBoxStart(LL_PROJECT_LIST, Base, LL_PRINT_NORMAL, 1, QStringLiteral("Liste")), LL_OK);
    ASSERT_EQ(Ll.ZNPrint(), LL_OK);
    QList<int> repeated;
    int page = 1;
    for (int i = 1; i <= 60; ++i) {
        DefineRow(i, page);
        int r = Ll.ZNPrintFields();
        // The refused row has not been printed. The new page number must be defined before ZNPrint
        // opens the next page, and then the same row is sent again, otherwise it would be missing
        // from the list.
        if (r == LL_WRN_REPEAT_DATA) {
            repeated << i;
            DefineRow(i, ++page);
            ASSERT_EQ(Ll.ZNPrint(), LL_OK);
            r = Ll.ZNPrintFields();
        }
        ASSERT_EQ(r, LL_OK) << i;
    }
    // With 25 rows to a page, rows 26 and 51 are the first ones of pages 2 and 3.
    EXPECT_EQ(repeated, QList<int>({26, 51}));
    int endRepeats = 0;
    int r;
    // The end lines no longer fit below rows 51 to 60, so the end call asks for one repeat. That
    // repeat makes page 4.
    while ((r = Ll.ZNPrintFieldsEnd()) == LL_WRN_REPEAT_DATA)
        ++endRepeats;
    EXPECT_EQ(r, LL_OK);
    EXPECT_EQ(endRepeats, 1);
    ASSERT_EQ(Ll.ZNPrintEnd(0), LL_OK);

    ASSERT_EQ(Hooks.Printers->Jobs.size(), 1u);
    const std::vector<QStringList> pages = PageTexts(Hooks.Printers->Jobs[0].Pages);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_TRUE(pages[3].contains(QStringLiteral("Summe 1830"))) << pages[3].join(u'|').toStdString();
    // Page 3 may show 1830 only as a carry-over, never as the final sum.
    EXPECT_FALSE(pages[2].join(u'|').contains(QStringLiteral("Summe 1830")));
    // The footer's carry-over stands on every page but the one with the end lines.
    EXPECT_EQ(pages[2].last(), QStringLiteral("Übertrag 1830"));
    EXPECT_EQ(pages[3].last(), QStringLiteral("Summe 1830")) << pages[3].join(u'|').toStdString();
}

TEST_F(EnginePages, LabelSheetFullAnswersRepeatForTheFirstLabelOfTheNextSheet)
{
    WriteForm(Base, LabelForm(3, 8));
    Ll.ZNDefineVariableStart();
    // An empty value is enough here: the name has to be known when the job starts, and the loop
    // sets the real text before each label.
    Ll.ZNDefineVariableExt(QStringLiteral("Name"), QString(), LL_TEXT);
    ASSERT_EQ(Ll.ZNPrintWithBoxStart(LL_PROJECT_LABEL, Base, LL_PRINT_NORMAL, 1, QStringLiteral("Etiketten")), LL_OK);
    QList<int> repeated;
    for (int i = 1; i <= 30; ++i) {
        Ll.ZNDefineVariableExt(QStringLiteral("Name"), QStringLiteral("Etikett %1").arg(i), LL_TEXT);
        int r = Ll.ZNPrint();
        if (r == LL_WRN_REPEAT_DATA) {
            // 3 by 8 places hold 24 labels, so label 25 is refused once and printed by the second
            // call.
            repeated << i;
            r = Ll.ZNPrint();
        }
        ASSERT_EQ(r, LL_OK);
    }
    ASSERT_EQ(Ll.ZNPrintEnd(0), LL_OK);
    EXPECT_EQ(repeated, QList<int>({25}));
    ASSERT_EQ(Hooks.Printers->Jobs.size(), 1u);
    const std::vector<QStringList> sheets = PageTexts(Hooks.Printers->Jobs[0].Pages);
    ASSERT_EQ(sheets.size(), 2u);
    // Each label holds the word once, so counting it counts labels: 24 on the first sheet and the
    // remaining 6 of 30 on the second.
    EXPECT_EQ(sheets[0].join(u'\t').count(QStringLiteral("Etikett")), 24);
    EXPECT_EQ(sheets[1].join(u'\t').count(QStringLiteral("Etikett")), 6);
}

// A grid of more columns than the sheet holds: the place wholly beyond the
// page is left out, so that its label comes on the next sheet instead of
// nowhere; the label only partly on the page keeps its place.
TEST_F(EnginePages, ALabelPlaceBeyondThePageIsLeftOut)
{
    TLLProject form = LabelForm(4, 1);
    // Offset and gap push the fourth column off the sheet, which leaves three usable places in the
    // single row.
    form.Labels.OffsetLeftMm = 15;
    form.Labels.GapHorizontalMm = 10;
    WriteForm(Base, form);
    Ll.ZNDefineVariableStart();
    Ll.ZNDefineVariableExt(QStringLiteral("Name"), QString(), LL_TEXT);
    ASSERT_EQ(Ll.ZNPrintWithBoxStart(LL_PROJECT_LABEL, Base, LL_PRINT_NORMAL, 1, QStringLiteral("Etiketten")), LL_OK);
    for (int i = 1; i <= 4; ++i) {
        Ll.ZNDefineVariableExt(QStringLiteral("Name"), QStringLiteral("Etikett %1").arg(i), LL_TEXT);
        int r = Ll.ZNPrint();
        if (r == LL_WRN_REPEAT_DATA)
            r = Ll.ZNPrint();
        ASSERT_EQ(r, LL_OK);
    }
    ASSERT_EQ(Ll.ZNPrintEnd(0), LL_OK);
    ASSERT_EQ(Hooks.Printers->Jobs.size(), 1u);
    const std::vector<QStringList> sheets = PageTexts(Hooks.Printers->Jobs[0].Pages);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].join(u'\t').count(QStringLiteral("Etikett")), 3);
    // The fourth label is alone on the second sheet; were its place still counted, there would be
    // one sheet and no text for it.
    EXPECT_EQ(sheets[1], QStringList({QStringLiteral("Etikett 4")}));
}

TEST_F(EnginePages, PrintLoopNumbersThePagesAndCarriesTheTotalOver)
{
    QStringList names;
    for (int i = 1; i <= 60; ++i)
        names << QStringLiteral("Größe %1").arg(i);
    WriteForm(Base, ListForm(25));
    TMemoryDrucken drucken(QStringLiteral("L"), names);
    drucken.LLComponent = &Ll;
    drucken.Formularname = Base;
    drucken.AusgabeArt = 3;
    // Print runs the complete loop, so the repeats handled by hand in the first test must now be
    // handled inside it.
    drucken.Print();
    EXPECT_EQ(drucken.LetzterFehler, 0);
    ASSERT_EQ(Hooks.Printers->Jobs.size(), 1u);
    const std::vector<QStringList> pages = PageTexts(Hooks.Printers->Jobs[0].Pages);
    // 25, 25 and 10 rows. Unlike in the first test, the end lines still find room on the third
    // page.
    ASSERT_EQ(pages.size(), 3u);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(pages[size_t(p)].first(), QStringLiteral("Seite %1 Exemplar 1").arg(p + 1));
    // The sum over rows 1-25 closes page 1 and opens page 2.
    EXPECT_EQ(pages[0].last(), QStringLiteral("Übertrag 325"));
    EXPECT_EQ(pages[1].value(1), QStringLiteral("Übertrag 325"));
    EXPECT_EQ(pages[1].last(), QStringLiteral("Übertrag 1275"));
    EXPECT_EQ(pages[2].value(1), QStringLiteral("Übertrag 1275"));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("1\tGröße 1\t1")));
    // Number, name and running total share one line, with tabs between them.
    EXPECT_TRUE(pages[2].contains(QStringLiteral("60\tGröße 60\t1830")));
}

TEST_F(EnginePages, PreviewShowsTheDisplayListsThePrinterGets)
{
    WriteForm(Base, ListForm(25));
    QStringList names;
    for (int i = 1; i <= 30; ++i)
        names << QStringLiteral("Zeile %1").arg(i);
    TMemoryDrucken drucken(QStringLiteral("L"), names);
    drucken.LLComponent = &Ll;
    drucken.Formularname = Base;
    drucken.AusgabeArt = 3;
    drucken.Print();
    // The same object prints twice, so the second run also shows that the loop starts again from
    // the first row.
    drucken.AusgabeArt = 4;
    drucken.Print();
    ASSERT_EQ(Hooks.Printers->Jobs.size(), 1u);
    ASSERT_EQ(Hooks.Previews.size(), 1u);
    ASSERT_EQ(Hooks.Previews[0].size(), 2u);
    // Compares the page data itself, not just the texts. 30 rows give two pages, so a page break
    // is covered too.
    EXPECT_TRUE(Hooks.Previews[0] == Hooks.Printers->Jobs[0].Pages);
}

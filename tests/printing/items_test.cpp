// Report items as a form sees them: the barcode forms, the line break, the
// second-currency value computed exactly, the used test, unique names and
// "#" placeholders in the title.

#include "printtestsupport.h"
#include "common/testsupport.h"

#include "printing/llbaseitem.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"

#include <gtest/gtest.h>

namespace {

// One record on one label: the items the test adds.
class TOneRecordDrucken : public TCustomDrucken {
public:
    // The class supplies no records of its own; with SingleMaster set, a run prints the items
    // once.
    TOneRecordDrucken() : TCustomDrucken(QStringLiteral("E")) { SingleMaster = true; }
};

// Counts its definitions.
class TCountingItem : public TLLConstItem {
public:
    using TLLConstItem::TLLConstItem;
    // Adds up over the whole life of the item, so it covers every phase of a print run.
    int Defined = 0;
    void Define() override
    {
        ++Defined;
        TLLConstItem::Define();
    }
};

// Show is the way most tests look at an item: they add it to Drucken, print expressions that name
// it, and compare the resulting lines.
class Items : public ::testing::Test {
protected:
    // Prints the record on a label whose text objects show the expressions,
    // one a line; the texts as printed.
    QStringList Show(const QStringList &expressions)
    {
        TLLProject form = LabelForm(1, 1);
        // One tall label gives the stacked text objects room on a single page.
        form.Labels.HeightMm = 280;
        // The objects that come with the label form would add lines of their own to the result.
        form.Objects.clear();
        for (int i = 0; i < expressions.size(); ++i) {
            // Objects start every 8 mm and are 6 mm high, so they do not overlap: four expressions
            // start at 2, 10, 18 and 26 mm.
            TLLObject text;
            // The last object has room for several lines.
            text.RectMm = QRectF(2, 2 + 8 * i, 150, i + 1 < expressions.size() ? 6 : 30);
            text.Paragraphs.push_back({expressions[i]});
            form.Objects.push_back(text);
        }
        const QString base = Dir->filePath(QStringLiteral("items"));
        WriteForm(base, form);
        Drucken.LLComponent = &Ll;
        Drucken.Formularname = base;
        Drucken.AusgabeArt = 3;
        Drucken.Print();
        // A fatal assertion is not possible here, because the function returns a value.
        EXPECT_EQ(Drucken.LetzterFehler, 0);
        // A failed run may leave no job, and back() on an empty list would be undefined.
        if (Hooks.Printers->Jobs.empty())
            return {};
        // Jobs pile up when a test calls Show more than once, so the last one belongs to this
        // call.
        return PageTexts(Hooks.Printers->Jobs.back().Pages).front();
    }

    TPrintTestHooks Hooks;
    std::unique_ptr<QTemporaryDir> Dir = MakeTestDir();
    TLLComponent Ll;
    // Declared after Ll and therefore destroyed before it, as it keeps a pointer to Ll.
    TOneRecordDrucken Drucken;
};

} // namespace

TEST_F(Items, BarcodeFormsPadTheValue)
{
    // The blanks around the number are there to be trimmed; padding them along would give wrong
    // digits.
    auto *nr = Drucken.Add<TLLConstItem>(true, false, QStringLiteral("Nr"), QStringLiteral(" 4006381 "));
    nr->HasBarcode = true;
    const QStringList expressions{QStringLiteral("Barcode_Nr_EAN8"), QStringLiteral("Barcode_Nr_EAN13"),
                                  QStringLiteral("\"[\" & Barcode_Nr_EAN128 & \"]\""),
                                  QStringLiteral("Barcode_Nr_3of9")};
    // The number keeps its digits: 4006381 padded to twelve is 000004006381.
    EXPECT_EQ(Show(expressions), QStringList({QStringLiteral("40|06381"), QStringLiteral("00|00040|06381"),
                                              QStringLiteral("[        4006381]"), QStringLiteral("4006381")}));
    // Only the value changes; the next run picks it up from the same item. Padded to seven digits,
    // 12 becomes 0000012 and is shown as 00|00012.
    nr->Value = QStringLiteral("12");
    EXPECT_EQ(Show(expressions.mid(0, 2)), QStringList({QStringLiteral("00|00012"), QStringLiteral("00|00000|00012")}));
    // Longer values are cut, not padded.
    EXPECT_EQ(LLBarcodeValue(QStringLiteral("EAN8"), QStringLiteral("123456789")), QStringLiteral("12|34567"));
}

TEST_F(Items, TwoLinesReachTheEngineJoinedByThePilcrow)
{
    Drucken.Add<TLLConstItem>(true, false, QStringLiteral("Bemerkung"), QStringLiteral("Zeile 1\r\nZeile 2"));
    // The first expression shows that the engine holds one text with the pilcrow in it, the second
    // that this text is printed as two lines.
    EXPECT_EQ(Show({QStringLiteral("If(Bemerkung = \"Zeile 1¶Zeile 2\", \"ja\", \"nein\")"),
                    QStringLiteral("Bemerkung")}),
              QStringList({QStringLiteral("ja"), QStringLiteral("Zeile 1"), QStringLiteral("Zeile 2")}));
}

TEST_F(Items, SecondCurrencyIsTheExactProduct)
{
    auto *preis = Drucken.Add<TLLConstItem>(true, true, QStringLiteral("Preis"), QStringLiteral("12,5"), LL_NUMERIC);
    // Makes the value available a second time, under the item's name with Wae added.
    preis->HasWae = true;
    auto *text = Drucken.Add<TLLConstItem>(true, false, QStringLiteral("Text"), QStringLiteral("abc"));
    text->HasWae = true;
    // 24,447875 is 12,5 times 1,95583 with no digit rounded away. A text that is no number counts
    // as 0.
    EXPECT_EQ(Show({QStringLiteral("PreisWae"), QStringLiteral("TextWae")}),
              QStringList({QStringLiteral("24,447875"), QStringLiteral("0")}));
    // In binary floating point 0.1 times 3 is not exactly 0.3, so this result needs decimal
    // arithmetic.
    EXPECT_EQ(TLLBaseItem::WaeValue(QStringLiteral("0,1"), TBcd::Parse(QStringLiteral("3"))), QStringLiteral("0,3"));
}

TEST_F(Items, AfterTheUsedTestOnlyUsedItemsAreDefined)
{
    auto *used = Drucken.Add<TCountingItem>(true, false, QStringLiteral("Name"), QStringLiteral("Meier"));
    auto *unused = Drucken.Add<TCountingItem>(true, false, QStringLiteral("Unbenutzt"), QStringLiteral("x"));
    // Gives the unused item a second name, so that UsedWae is tested as well.
    unused->HasWae = true;
    EXPECT_EQ(Show({QStringLiteral("Name")}), QStringList({QStringLiteral("Meier")}));
    EXPECT_FALSE(unused->Used);
    EXPECT_FALSE(unused->UsedWae);
    EXPECT_EQ(unused->Defined, 1); // only while the engine learns the names
    // The used item is defined while the names are learned and again for the printed record.
    EXPECT_GT(used->Defined, 1);
    EXPECT_TRUE(used->Used);
    // The form shows the plain name only, so the flag for the other variant stays off.
    EXPECT_FALSE(used->UsedKopf);
}

TEST_F(Items, VariableUsedOnlyWhenTheEngineAnswersOne)
{
    // Without a job the engine answers an error code, which is no "yes".
    EXPECT_FALSE(Ll.ZNPrintIsVariableUsed(QStringLiteral("Name")));
    const QString base = Dir->filePath(QStringLiteral("used"));
    TLLProject form = LabelForm(1, 1);
    WriteForm(base, form);
    // Written in lower case here and in upper case in the query below: case plays no part in the
    // match.
    Ll.ZNDefineVariableExt(QStringLiteral("name"), QStringLiteral("x"), LL_TEXT);
    Ll.ZNDefineVariableExt(QStringLiteral("Ort"), QStringLiteral("y"), LL_TEXT);
    ASSERT_EQ(Ll.ZNPrintWithBoxStart(LL_PROJECT_LABEL, base, LL_PRINT_PREVIEW, 0, QString()), LL_OK);
    EXPECT_TRUE(Ll.ZNPrintIsVariableUsed(QStringLiteral("NAME")));
    // Being defined is not enough; the form does not show this variable.
    EXPECT_FALSE(Ll.ZNPrintIsVariableUsed(QStringLiteral("Ort")));
    // Variables and fields are asked for separately, and this name is used as a variable.
    EXPECT_FALSE(Ll.ZNPrintIsFieldUsed(QStringLiteral("Name")));
    Ll.ZNPrintEnd(0);
}

TEST_F(Items, SecondItemOfANameOfTheSameKindIsNumbered)
{
    EXPECT_EQ(Drucken.Add<TLLConstItem>(true, false, QStringLiteral("PLZ"), QString())->Name, QStringLiteral("PLZ"));
    // Names are compared without regard to case, but the new item keeps its own spelling in front
    // of the number.
    EXPECT_EQ(Drucken.Add<TLLConstItem>(true, false, QStringLiteral("plz"), QString())->Name, QStringLiteral("plz_1"));
    EXPECT_EQ(Drucken.Add<TLLConstItem>(true, false, QStringLiteral("PLZ"), QString())->Name, QStringLiteral("PLZ_2"));
    // A field does not collide with variables of the same name, so it gets no number.
    EXPECT_EQ(Drucken.Add<TLLConstItem>(false, true, QStringLiteral("PLZ"), QString())->Name, QStringLiteral("PLZ"));
    EXPECT_EQ(Drucken.FindItem(false, true, QStringLiteral("plz"))->IsField, true);
}

TEST_F(Items, TitlePlaceholdersTakeVariableValuesLongestNameFirst)
{
    Drucken.Add<TLLConstItem>(true, false, QStringLiteral("AUFTRAG"), QStringLiteral("kurz"));
    Drucken.Add<TLLConstItem>(true, false, QStringLiteral("AUFTRAGNR"), QStringLiteral(" 4711 "));
    // This is a field, not a variable, so its placeholder must stay in the title as written.
    Drucken.Add<TLLConstItem>(false, true, QStringLiteral("MENGE"), QStringLiteral("5"));
    Drucken.Titel = QStringLiteral("Rechnung #auftragnr #MENGE #AUFTRAG");
    // Called only to make a print job; the printed text does not matter.
    Show({QStringLiteral("AUFTRAGNR")});
    ASSERT_FALSE(Hooks.Printers->Jobs.empty());
    // If AUFTRAG were replaced first, "#auftragnr" would turn into "kurznr". The value 4711 also
    // loses its blanks.
    EXPECT_EQ(Hooks.Printers->Jobs.back().Title, QStringLiteral("Rechnung 4711 #MENGE kurz"));
}

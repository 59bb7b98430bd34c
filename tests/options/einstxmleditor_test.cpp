// The definition editor: "." and Ctrl+Space open the completion list for
// the word before the cursor, which ends at blanks, brackets and a tag's
// ">"; Tab inserts; and the highlighter tells elements, attribute names,
// values and text apart.

#include "options/einstxmleditor.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The format the highlighter gave the character at column of the first line.
QTextCharFormat FormatAt(TEinstXMLEditor &editor, int column)
{
    const QTextBlock block = editor.document()->firstBlock();
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length)
            return range.format;
    return {};
}

TEST(EinstXMLEditor, ADotOpensTheListNarrowedToTheWordAfterTheTag)
{
    TEinstXMLEditor editor;
    editor.SetCompletions({"<DEFINES></DEFINES>", "#AUFTRAG.AUFTRAGNR", "#KUNADRESSE.NAME", "#KUNADRESSE.ORT",
                           "#LFRADRESSE.NAME"});
    editor.show();
    QTest::keyClicks(&editor, QStringLiteral("<NAME>#KUNADRESSE"));
    EXPECT_FALSE(editor.Completer()->popup()->isVisible());
    QTest::keyClick(&editor, Qt::Key_Period);
    ASSERT_TRUE(editor.Completer()->popup()->isVisible());
    EXPECT_EQ(editor.Completer()->completionCount(), 2);
    QTest::keyClick(editor.Completer()->popup(), Qt::Key_Down);
    QTest::keyClick(editor.Completer()->popup(), Qt::Key_Tab);
    EXPECT_EQ(editor.toPlainText(), "<NAME>#KUNADRESSE.ORT");

    // Brackets and blanks end a word as well; Ctrl+Space opens the list.
    for (const char *before : {" (", "[", "\t"}) {
        editor.clear();
        QTest::keyClicks(&editor, QLatin1String(before) + QStringLiteral("#auf"));
        QTest::keyClick(&editor, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(editor.Completer()->completionCount(), 1) << before;
        QTest::keyClick(editor.Completer()->popup(), Qt::Key_Return);
        EXPECT_EQ(editor.toPlainText(), QLatin1String(before) + QStringLiteral("#AUFTRAG.AUFTRAGNR")) << before;
    }
}

TEST(EinstXMLEditor, ElementsAttributesValuesAndTextLookDifferent)
{
    TEinstXMLEditor editor;
    editor.setPlainText(QStringLiteral("<ORDER_ID NewData=\"AUFTRAG\">#Auftrag.Auftragnr</ORDER_ID>"));
    const TEinstXMLHighlighter &h = *editor.Highlighter();
    EXPECT_EQ(FormatAt(editor, 1), h.ElementFormat);    // ORDER_ID
    EXPECT_EQ(FormatAt(editor, 11), h.AttributeFormat); // NewData
    EXPECT_EQ(FormatAt(editor, 19), h.ValueFormat);     // "AUFTRAG"
    EXPECT_EQ(FormatAt(editor, 30), h.TextFormat);      // #Auftrag...
    EXPECT_EQ(FormatAt(editor, 52), h.ElementFormat);   // </ORDER_ID>
    EXPECT_NE(h.ElementFormat, h.AttributeFormat);
    EXPECT_NE(h.AttributeFormat, h.ValueFormat);
    EXPECT_NE(h.ValueFormat, h.TextFormat);
    // Lines as shown: none for an empty editor; setting them clears the flag.
    editor.SetLines({"a", "", "b"});
    EXPECT_FALSE(editor.Modified());
    EXPECT_EQ(editor.Lines(), QStringList({"a", "", "b"}));
    editor.clear();
    EXPECT_TRUE(editor.Lines().isEmpty());
}

} // namespace

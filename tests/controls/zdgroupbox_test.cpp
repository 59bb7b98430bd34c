// Group box (paint style from the registry, edges) and radio group (layout,
// item texts, clicks versus code).

#include "controls/zdgroupbox.h"
#include "controls/zdradiogroup.h"
#include "base/zdregistry.h"
#include "base/zdxputils.h"
#include "base/zdfonts.h"
#include "gallery.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString PaintStyleValue()
{
    TzdRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    registry.OpenKey(QStringLiteral("Software\\Wendamar\\Components"), true);
    return registry.ValueExists(QStringLiteral("PaintStyle")) ? registry.ReadString(QStringLiteral("PaintStyle"))
                                                              : QStringLiteral("<none>");
}

// A null string deletes the value, while an empty but non-null one is written as text.
void SetPaintStyleValue(const QString &value)
{
    TzdRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    registry.OpenKey(QStringLiteral("Software\\Wendamar\\Components"), true);
    if (value.isNull())
        registry.DeleteValue(QStringLiteral("PaintStyle"));
    else
        registry.WriteString(QStringLiteral("PaintStyle"), value);
    // The style in use is held apart from the registry, so it has to be reloaded after each
    // change; without this call the boxes would keep the previous style.
    SetCustomPaintStyle();
}

// The user's registry in a folder of its own for the test.
class TTestRegistry {
public:
    // Has to exist before the first registry access of a test, so that the access goes to this
    // file.
    TTestRegistry() { SetRegistryFile(HKEY_CURRENT_USER, FDir.filePath(QStringLiteral("user.ini"))); }
    ~TTestRegistry()
    {
        // The destructor body runs before FDir is destroyed, so the registry lets go of the file
        // before its folder is removed. The reload afterwards keeps this test's style from
        // reaching later ones.
        SetRegistryFile(HKEY_CURRENT_USER, QString());
        SetCustomPaintStyle();
    }

private:
    QTemporaryDir FDir;
};

} // namespace

TEST(ZdGroupBox, TheCustomStyleFollowsTheRegistryAndAMissingValueIsWrittenWinXP)
{
    TTestRegistry registry;
    SetPaintStyleValue(QString()); // first start: no value
    EXPECT_EQ(PaintStyleValue(), "WinXP");
    EXPECT_EQ(CustomPaintStyle(), gbsAuto); // this run keeps the automatic look
    TzdGroupBox box;
    // Set once only: with gbsCustom the box looks up the current custom style at each query, so
    // later registry changes show without touching the box.
    box.SetBorderStyle(gbsCustom);
    struct TCase {
        const char *Value;
        TgbxBorderStyle Style;
    };
    // "winxp" shows that case does not matter, and "Aqua" that an unknown name falls back to the
    // automatic style.
    for (const TCase c : {TCase{"Win9x", gbsSingle}, TCase{"winxp", gbsWinXP}, TCase{"Aqua", gbsAuto}}) {
        SetPaintStyleValue(QString::fromLatin1(c.Value));
        EXPECT_EQ(box.BorderStyle(), c.Style) << c.Value;
    }
    SetPaintStyleValue(QStringLiteral("Win9x"));
    EXPECT_EQ(box.ResolvedBorderStyle(), gbsSingle); // classic even under visual themes
    SetPaintStyleValue(QStringLiteral("WinXP"));
    // Holds until the end of the test, so only the last check runs without visual styles.
    TzdVisualStyleScope classic(wsNone);
    EXPECT_EQ(box.ResolvedBorderStyle(), gbsWinXP); // XP frame without visual styles too
}

TEST(ZdGroupBox, OnlyATopEdgeIsALineEndingFivePixelsBeforeTheRightEdge)
{
    auto host = FaceHost(200, 80);
    TzdGroupBox box(host.get());
    box.setGeometry(0, 0, 200, 80);
    box.SetBorderStyle(gbsWinXP);
    box.SetEdgeBorders(ebTop);
    box.SetCaption(QStringLiteral("Zeitraum"));
    const QImage image = SaveToGallery(*host, QStringLiteral("groupbox_top_edge"));
    // Integer division: a text height of 16 or 17 puts the line at y = 8.
    const int lineY = DesignedLineMetrics(box.font()).Height() / 2; // H div 2 - 1, then + 1
    const QRect drawnLine = InkBounds(image, QRect(0, lineY, 200, 1));
    // QRect::right() is inclusive, so the last inked pixel is at x = 193. The caption crosses this
    // row as well, but ends further left.
    EXPECT_EQ(drawnLine.right(), 200 - 1 - 1 - 5); // frame right - 1, less 5
    const int belowCaption = DesignedLineMetrics(box.font()).Height() + 1;
    EXPECT_TRUE(InkBounds(image, QRect(0, belowCaption, 200, 80 - belowCaption)).isEmpty()); // no other edge
    EXPECT_EQ(box.CaptionRect().left(), 0); // without the left edge the caption starts at 0
}

TEST(ZdGroupBox, AChangedCaptionFontMovesTheClientArea)
{
    TzdGroupBox box;
    // Taken before the font changes, as the baseline; the default font has to be smaller than 24
    // pixels for the comparison to hold.
    const int top = box.contentsMargins().top();
    QFont big = box.font();
    big.setPixelSize(24);
    box.setFont(big);
    EXPECT_GT(box.contentsMargins().top(), top);
}

TEST(ZdRadioGroup, EightItemsInThreeColumnsFillColumnByColumn)
{
    TzdRadioGroup group;
    group.resize(320, 120);
    group.SetItems({"1", "2", "3", "4", "5", "6", "7", "8"});
    group.SetColumns(3);
    // 300 / 3 gives columns of 100 pixels, so the buttons start at x = 8, 108 and 208. Eight items
    // in three columns need three rows, hence i / 3 is the column and i % 3 the row: item 4 sits
    // at x = 108 beside item 1.
    const int columnWidth = (320 - 20) / 3;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(group.Button(i)->x(), (i / 3) * columnWidth + 8) << i;
        EXPECT_EQ(group.Button(i)->y(), group.Button(i % 3)->y()) << i;
    }
    EXPECT_LT(group.Button(0)->y(), group.Button(1)->y());
    // The column count is limited to 1 to 16, so 0 becomes 1 and 20 becomes 16.
    group.SetColumns(0);
    EXPECT_EQ(group.Columns(), 1);
    group.SetColumns(20);
    EXPECT_EQ(group.Columns(), 16);
}

TEST(ZdRadioGroup, ItemTextsAndIndexLimits)
{
    EXPECT_EQ(ReplHexChars(QStringLiteral("A%0AB%26C%3F%20D")), "A\r\nB&C? D");
    // Each of the two codes becomes a complete line break, so the pair gives two of them.
    EXPECT_EQ(ReplHexChars(QStringLiteral("%0D%0A")), "\r\n\r\n");
    TzdRadioGroup group;
    group.SetItems({"a", "b", "c"});
    // Too high an index goes to the last item, too low a one to -1, which means no selection.
    group.SetItemIndex(5);
    EXPECT_EQ(group.ItemIndex(), 2);
    group.SetItemIndex(-7);
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(2);
    group.SetItems({"a"}); // deleting items below the selection
    // The selection moves to the last remaining item instead of being cleared.
    EXPECT_EQ(group.ItemIndex(), 0);
}

TEST(ZdRadioGroup, AMouseSelectionFiresOnClickOnceAndCodeFiresNothing)
{
    TzdRadioGroup group;
    group.resize(200, 100);
    group.SetItems({"inkl.", "zzgl.", "ohne"});
    int clicks = 0;
    group.OnClick = [&](QObject *) { ++clicks; };
    group.SetItemIndex(0);
    EXPECT_EQ(clicks, 0);
    group.show();
    QTest::mouseClick(group.Button(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(group.Button(0)->Checked());
    // A click on a read-only group must leave the selection at 2.
    group.SetReadOnly(true);
    QTest::mouseClick(group.Button(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(group.ItemIndex(), 2);
}

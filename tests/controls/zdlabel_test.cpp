/*
 * Checks the plain and the hot label from three sides: the size an auto-sized label gives itself,
 * the text and pixels it draws, and its reaction to mouse, accelerator keys and focus. Expected
 * sizes are computed from the label's own font, so they hold for whatever font is installed.
 * Hovering is simulated by sending events straight to the widget, while the tests with real key
 * presses need a shown and active window first.
 */
#include "base/zdfonts.h"
#include "controls/zdlabel.h"
#include "gallery.h"
#include "../base/pixels.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Exposes what the label draws with.
class TTestHotLabel : public TzdHotLabel {
public:
    using TzdHotLabel::GetDefaultFontColor;
    using TzdHotLabel::GetDefaultFontStyle;
    using TzdHotLabel::TzdHotLabel;
};

// Delivers the event synchronously, so the label's new state can be read on the next line and the
// position of the real mouse pointer plays no part.
void SendEnter(QWidget &w)
{
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&w, &enter);
}

void SendLeave(QWidget &w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
}

} // namespace

TEST(Label, AutoSizeMeasuresCaptionAndEmptyCaptionKeepsOneLine)
{
    TzdLabel label;
    const QFontMetrics metrics(label.font());
    // Widths are compared with QFontMetrics, but the line height comes from DesignedLineMetrics;
    // the two sources must not be mixed up when a size changes.
    const int line = DesignedLineMetrics(label.font()).Height();
    label.SetCaption(QStringLiteral("Vorname"));
    EXPECT_EQ(label.size(), QSize(metrics.horizontalAdvance(QStringLiteral("Vorname")), line));
    label.SetCaption(QString());
    // Without a caption the label takes the width of one space and a full line height, so it does
    // not collapse to nothing.
    EXPECT_EQ(label.size(), QSize(metrics.horizontalAdvance(u' '), line));
    label.SetCaption(QStringLiteral("&")); // the lone prefix character measures as a space too
    EXPECT_EQ(label.height(), line);
}

TEST(Label, RightAlignedAutoSizeKeepsRightEdge)
{
    TzdLabel label;
    label.SetAlignment(taRightJustify);
    label.setGeometry(100, 10, 50, 17);
    label.SetCaption(QStringLiteral("Ein längerer Text"));
    // QRect::right() is x + width - 1, here 100 + 50 - 1 = 149. When the longer caption widens the
    // label, the left edge has to move instead: at a width of 110 it would start at 40.
    EXPECT_EQ(label.geometry().right(), 149);
    EXPECT_GT(label.width(), 50);
}

TEST(Label, AutoSizeAndEllipsisExcludeEachOther)
{
    TzdLabel label;
    label.SetCaption(QStringLiteral("Text"));
    const QSize before = label.size();
    // The later setting wins: choosing an ellipsis position switches AutoSize off, and switching
    // AutoSize on again resets the position to epNone.
    label.SetEllipsisPosition(epEndEllipsis);
    EXPECT_FALSE(label.AutoSize());
    EXPECT_EQ(label.size(), before); // not resized
    label.SetAutoSize(true);
    EXPECT_EQ(label.EllipsisPosition(), epNone);
}

TEST(Label, WordEllipsisCutsWholeWordsUntilTheTextFits)
{
    // The one-pixel image merely gives the painter a device to measure on; no pixel of it is
    // looked at.
    QImage device(1, 1, QImage::Format_ARGB32);
    QPainter painter(&device);
    painter.setFont(QApplication::font());
    const int lineHeight = DesignedLineMetrics(painter.font()).Height();
    const QString text = QStringLiteral("eins zwei drei vier fünf sechs sieben acht neun zehn elf zwölf dreizehn");
    const TRect rect{0, 0, 90, 2 * lineHeight};
    const quint32 flags = DT_WORDBREAK | DT_END_ELLIPSIS;
    const QString shortened = ShortenToHeight(painter, text, rect, 2 * lineHeight, flags);

    ASSERT_TRUE(shortened.endsWith(QLatin1String("...")));
    const QString kept = shortened.chopped(3);
    // Adding the space demands that the source text goes on with a space at the cut. "eins zwei"
    // passes, while "eins zw" fails because "eins zw " is not a beginning of the text.
    EXPECT_TRUE(text.startsWith(kept + u' ')) << kept.toStdString(); // ends after a whole word
    TRect measured{0, 0, 90, 0};
    DrawText(painter, shortened, -1, measured, flags | DT_CALCRECT);
    // The bottom starts at 0 and DT_CALCRECT fills in the height the text needs. Exactly two lines
    // means the text fits and was not cut back to a single line.
    EXPECT_EQ(measured.Bottom, 2 * lineHeight);
    // A text that fits is left alone.
    EXPECT_EQ(ShortenToHeight(painter, QStringLiteral("eins"), rect, 2 * lineHeight, flags), "eins");
}

TEST(Label, ShadowGrowsTheAutoSizedLabel)
{
    TzdLabel label;
    label.SetCaption(QStringLiteral("Schatten"));
    const QSize plain = label.size();
    label.SetShadowSize(2); // remembered only, no position yet
    EXPECT_EQ(label.size(), plain);
    label.SetShadowPos(spRightBottom);
    EXPECT_EQ(label.ShadowSize(), 2);
    // The size set earlier takes effect with the position: 2 pixels more in width and in height.
    EXPECT_EQ(label.size(), plain + QSize(2, 2));
    label.SetShadowPos(spNone);
    EXPECT_EQ(label.ShadowSize(), 2); // remembered for the next position
    EXPECT_EQ(label.size(), plain);
}

TEST(Label, RotatedAutoSizeSwapsTheSides)
{
    TzdLabel label;
    const QFontMetrics metrics(label.font());
    label.SetCaption(QStringLiteral("Senkrecht"));
    const int w = metrics.horizontalAdvance(QStringLiteral("Senkrecht"));
    label.SetAngle(ang90);
    const int h = DesignedLineMetrics(label.font()).Height();
    // At 90 degrees the line height becomes the width and the text width the height; at 180
    // degrees they are back in their usual places. Both rotated sizes include 4 extra pixels per
    // direction.
    EXPECT_EQ(label.size(), QSize(h + 4, w + 4));
    label.SetAngle(ang180);
    EXPECT_EQ(label.size(), QSize(w + 4, h + 4));
}

TEST(Label, DisabledTextIsGreyOnALightCopy)
{
    TzdLabel label;
    label.setFont(CrispFont());
    label.SetTransparent(false);
    label.SetColor(clBlack); // the light copy shows on black
    label.SetCaption(QStringLiteral("llll"));
    label.setEnabled(false);
    const QImage image = RenderWidget(label);
    // The scan matches exact colours, which blended glyph edges would not give.
    const QRgb grey = ColorToQColor(clGrayText).rgb();
    const QRgb white = ColorToQColor(clBtnHighlight).rgb();
    int greyWithCopy = 0;
    // Looks for a grey pixel whose neighbour one to the right and one down has the highlight
    // colour, which is the offset of the light copy. The loops stop one short of the image edges
    // because they read x + 1 and y + 1.
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x)
            if (image.pixel(x, y) == grey && image.pixel(x + 1, y + 1) == white)
                ++greyWithCopy;
    EXPECT_GT(greyWithCopy, 0);
}

TEST(HotLabel, TakesHotColourAndStylesWhileHoveredAndEnabled)
{
    TTestHotLabel label;
    label.SetCaption(QStringLiteral("Neue Adresse"));
    label.SetFontColor(clWhite);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.GetDefaultFontColor(), clWhite);

    SendEnter(label);
    // Hovering overrides even the colour set through SetFontColor, and leaving brings that colour
    // back.
    EXPECT_EQ(label.GetDefaultFontColor(), clHotLight);
    EXPECT_EQ(label.GetDefaultFontStyle(), TFontStyles(fsUnderline));
    SendLeave(label);
    EXPECT_EQ(label.GetDefaultFontColor(), clWhite);
    EXPECT_EQ(label.GetDefaultFontStyle(), TFontStyles());

    label.setEnabled(false);
    SendEnter(label);
    EXPECT_EQ(label.GetDefaultFontColor(), clWhite);

    label.setEnabled(true);
    label.SetHotTrack(false);
    EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
}

TEST(Label, AcceleratorFocusesTheControlOrClicks)
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    auto *other = new QLineEdit(&window);
    auto *withControl = new TzdLabel(&window);
    withControl->SetCaption(QStringLiteral("&Name"));
    withControl->SetFocusControl(edit);
    auto *withClick = new TzdLabel(&window);
    withClick->SetCaption(QStringLiteral("&Ort"));
    int clicks = 0;
    withClick->OnClick = [&clicks](QObject *) { ++clicks; };
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Puts the focus somewhere else first, so that edit can have it below only through Alt+N.
    other->setFocus();

    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(edit->hasFocus());
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);

    withClick->SetShowAccelChar(false);
    // With the accelerator switched off the same key must not count, so clicks stays at 1.
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);

    delete edit; // the label lets go of a destroyed focus control
    EXPECT_EQ(withControl->FocusControl(), nullptr);
}

TEST(Label, ClickFiresOnReleaseInside)
{
    TzdLabel label;
    label.SetCaption(QStringLiteral("Link"));
    int clicks = 0;
    QObject *sender = nullptr;
    label.OnClick = [&clicks, &sender](QObject *s) {
        ++clicks;
        sender = s;
    };
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, &label);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(1, 1));
    // The press was inside the label, but x = 500 is far outside it, so no click follows and the
    // count remains 1.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(500, 1)); // released outside
    EXPECT_EQ(clicks, 1);
}

TEST(Label, MouseEnterAndLeaveEventsOfPlainAndHotLabels)
{
    QWidget window;
    window.resize(200, 100);
    auto *label = new TzdLabel(&window);
    label->move(50, 10); // away from the mouse
    auto *hot = new TzdHotLabel(&window);
    hot->move(50, 50);
    QStringList events;
    label->OnMouseEnter = [&events](QObject *) { events << "enter"; };
    label->OnMouseLeave = [&events](QObject *) { events << "leave"; };
    hot->OnMouseEnter = [&events](QObject *) { events << "hot enter"; };
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    SendEnter(*label);
    SendLeave(*label);
    label->setEnabled(false);
    SendEnter(*label); // a disabled label stays silent
    SendEnter(*hot);   // hovering only makes the hot label hot
    EXPECT_TRUE(hot->Hot());
    // Four events were sent and two are logged: the disabled label adds nothing, and the hot label
    // becomes hot without calling its OnMouseEnter handler.
    EXPECT_EQ(events, QStringList({"enter", "leave"}));
}

#include "base/zdmsgboxlayout.h"

#include "base/zdsysutils.h"

namespace {

constexpr int InitialClientWidth = 250;
constexpr int Margin = 10;
constexpr int CheckBoxWidth = 228;                                               // as designed
constexpr int CheckBoxRightMargin = InitialClientWidth - Margin - CheckBoxWidth; // 12
constexpr int PictureColumn = 55; // where the text starts beside a picture
constexpr int ButtonSpacing = 10;
constexpr int CheckBoxBottomMargin = 6; // below the never-show-again box, clear of the frame

int RightOf(const QRect &r)
{
    return r.x() + r.width();
}

int BottomOf(const QRect &r)
{
    return r.y() + r.height();
}

} // namespace

TMsgBoxLook MsgBoxLookOf(TMsgBoxFlags flags, int windowsVersion, int windowsScheme)
{
    TMsgBoxLook look;
    look.Flat = flags & MB_FLAT;
    look.Modern = !look.Flat && windowsVersion > wvWin2003;
    look.Themed = look.Modern && windowsScheme > 3;
    look.Christmas = (flags & MB_ICONMASK) == MB_CHRISTMAS;
    if (look.Christmas) {
        look.Modern = true;
        look.Themed = false;
    }
    return look;
}

TMsgBoxLayout LayoutMsgBox(const TMsgBoxRequest &request, const TMsgBoxLook &look, const TMsgBoxMeasures &m)
{
    TMsgBoxLayout l;
    int width = InitialClientWidth;
    int height = look.Themed ? 78 : 75;

    int y = Margin;
    if (look.Flat) {
        l.Title = QRect(QPoint(Margin, 4), m.Title);
        y = BottomOf(l.Title) + Margin;
    }

    int x = Margin;
    if (!m.Picture.isEmpty()) {
        if (look.Christmas) {
            // The picture spans the top; the box grows from nothing to the
            // width its texts and buttons need.
            l.Picture = QRect(QPoint(0, 0), m.Picture);
            y = BottomOf(l.Picture);
            width = Margin;
        } else {
            l.Picture = QRect(QPoint(Margin, y), m.Picture);
            x = PictureColumn;
        }
    }

    if (!m.Headline.isEmpty()) {
        l.Headline = QRect(QPoint(x, y), m.Headline);
        y += m.Headline.height();
        width = qMax(width, RightOf(l.Headline) + Margin);
    }

    l.Text = QRect(QPoint(x, y), m.Text);
    int right = RightOf(l.Text);
    int bottom = BottomOf(l.Text);
    if (request.IsTwoColumn()) {
        l.SecondColumn = QRect(QPoint(RightOf(l.Text) + m.ColumnGap, y), m.SecondColumn);
        right = RightOf(l.SecondColumn);
        bottom = qMax(bottom, BottomOf(l.SecondColumn));
    }

    width = qMax(width, right + Margin);
    height = qMax(height, bottom + 40);
    if (m.WorkArea.height() < bottom || m.WorkArea.width() < right) {
        // Too large for the screen: the texts scroll, with room for the
        // vertical scroll bar when the width was not cut.
        const int cut = qMin(width, m.WorkArea.width() - 20);
        width = cut == width ? width + 17 : cut;
        height = qMin(height, m.WorkArea.height() - 70);
        l.Scrolls = true;
        l.ScrollBox = QRect(x, y, width - x - Margin, height - y - (look.Modern ? 37 : 32));
        l.Text.moveTopLeft(QPoint(0, 0));
        if (request.IsTwoColumn())
            l.SecondColumn.moveTopLeft(QPoint(l.Text.width() + m.ColumnGap, 0));
    }

    // The buttons keep their place above the check box, which takes a row
    // of its own at the bottom; its caption is never cut and it keeps the
    // designed margins on both sides.
    l.ButtonTop = height - (look.Flat ? 29 : 27);
    const int checkBoxWidth = qMax(CheckBoxWidth, m.CheckBoxWidth);
    // Its row keeps the designed distance to the buttons above it.
    const int checkBoxGap = look.Flat ? 4 : 1;
    if (request.ShowNeverShowAgain) {
        height += m.CheckBoxHeight + CheckBoxBottomMargin - checkBoxGap;
        width = qMax(width, Margin + checkBoxWidth + CheckBoxRightMargin);
    }

    const int n = int(request.Buttons.size());
    if (n > 0) {
        width = qMax(width, n * 100 + Margin);
        const int row = n * MsgBoxButtonWidth + (n - 1) * ButtonSpacing;
        const int left = look.Modern ? width - row - 20 : (width - row) / 2;
        for (int i = 0; i < n; ++i)
            l.Buttons << QRect(left + i * (MsgBoxButtonWidth + ButtonSpacing), l.ButtonTop, MsgBoxButtonWidth,
                               MsgBoxButtonHeight);
    } else {
        height -= MsgBoxButtonHeight; // no button row
    }

    l.BandHeight = look.Modern ? height - l.ButtonTop + 3 : 0;
    if (request.ShowNeverShowAgain)
        l.CheckBox = QRect(Margin, height - m.CheckBoxHeight - CheckBoxBottomMargin, checkBoxWidth, m.CheckBoxHeight);
    if (look.Flat) {
        l.Title.setWidth(width - 2 * Margin);
        l.TopLine = QRect(1, BottomOf(l.Title) + 3, width - 2, 1);
    }
    l.Client = QSize(width, height);
    return l;
}

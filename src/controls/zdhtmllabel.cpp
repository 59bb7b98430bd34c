/*
 * Shows a caption with tag markup by sending it to CalcHtmText for measuring and DrawHtmText for
 * painting, in place of the base label's text path. With AutoSize on, a changed caption or tab
 * width leads to MeasuredRect, whose result becomes the widget's geometry. Measuring and painting
 * have to use the same font, tab width and alignment, or the text would not fit its label.
 */
#include "controls/zdhtmllabel.h"

#include "base/zdhtmltext.h"
#include "base/zdtaggedtext.h"

#include <QImage>
#include <QPainter>

TzdCustomHtmlLabel::TzdCustomHtmlLabel(QWidget *parent) : TzdCustomLabel(parent)
{
    SetShowAccelChar(false); // "&" is text here
    resize(65, 17);          // the size of a new label until it has a caption
}

void TzdCustomHtmlLabel::SetTabWidth(int value)
{
    if (value == FTabWidth)
        return;
    FTabWidth = value;
    AdjustBounds();
    update();
}

void TzdCustomHtmlLabel::GetPlainText(QString &text) const
{
    text = TaggedTextToPlain(Caption());
}

QString TzdCustomHtmlLabel::GetLabelText() const
{
    return Caption();
}

void TzdCustomHtmlLabel::SetAutoSize(bool value)
{
    TzdCustomLabel::SetAutoSize(value);
    AdjustBounds();
}

TRect TzdCustomHtmlLabel::MeasuredRect() const
{
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&device);
    painter.setFont(font());
    TRect rect{x(), y(), width(), 0}; // right and bottom hold a width and a height
    CalcHtmText(painter, Caption(), rect, FTabWidth, Alignment());
    return rect;
}

void TzdCustomHtmlLabel::AdjustBounds()
{
    if (!AutoSize())
        return;
    const TRect rect = MeasuredRect();
    // Left and Top went in as the label's position, and Right and Bottom come back as a size, so
    // the four values fit setGeometry as they stand.
    setGeometry(rect.Left, rect.Top, rect.Right, rect.Bottom);
    updateGeometry();
}

QSize TzdCustomHtmlLabel::sizeHint() const
{
    if (!AutoSize())
        return size();
    const TRect rect = MeasuredRect();
    return {rect.Right, rect.Bottom};
}

void TzdCustomHtmlLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(ColorToQColor(FontColor()));
    painter.setBrush(Transparent() ? QBrush(Qt::NoBrush) : QBrush(ColorToQColor(Color())));
    DrawHtmText(painter, Caption(), TRect{0, 0, width(), height()}, FTabWidth, Alignment(), Layout());
}

#include "forms/zngridcellpainter.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

namespace {

// The styles whose view items are Qt's common style's: for them the cell
// drawn here is the cell Qt draws.
bool CommonItemStyle(const QStyle &style)
{
    const QString name = style.name();
    return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

// Characters that break a line or that Qt's eliding treats specially.
bool OneLine(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x9c || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

QPalette::ColorGroup TextColorGroup(const QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

bool TZNGridCellPainter::DrawsItself(const QStyleOptionViewItem &option)
{
    constexpr auto otherParts = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    return option.widget && CommonItemStyle(*option.widget->style()) && !(option.features & otherParts)
           && !(option.state & (QStyle::State_HasFocus | QStyle::State_Editing))
           && option.direction == Qt::LeftToRight && option.showDecorationSelected && OneLine(option.text);
}

void TZNGridCellPainter::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    std::optional<TCellText> text;
    if (DrawsItself(cell) && (cell.text.isEmpty() || (text = FittingText(cell)))) {
        painter->save();
        painter->setClipRect(cell.rect);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
        if (text) {
            const QPalette::ColorGroup group = TextColorGroup(cell);
            painter->setPen(cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                           : QPalette::Text));
            text->Layout->draw(painter, text->Position);
        }
        painter->restore();
        return;
    }
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
}

// The text laid out as the common style lays it out, when it fits its cell
// in one line; a text that must be cut or wrapped is left to Qt.
std::optional<TZNGridCellPainter::TCellText> TZNGridCellPainter::FittingText(const QStyleOptionViewItem &option)
{
    const QWidget *widget = option.widget;
    const int margin = widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(option.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap
                                                                             : QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    auto layout = std::make_unique<QTextLayout>(option.text, option.font);
    layout->setTextOption(textOption);
    // Kept after the layout, so that drawing does not shape the text again.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    const bool more = layout->createLine().isValid();
    layout->endLayout();
    if (more || line.naturalTextWidth() > textRect.width())
        return std::nullopt;
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                             layout->boundingRect().size().toSize(), textRect);
    return TCellText{std::move(layout), QPointF(textRect.x(), placed.top())};
}

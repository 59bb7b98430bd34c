/*
 * Paints the strip of footer cells from two inputs that can be set in either order: a header,
 * which gives the geometry, and a map of texts. No positions are stored: signals of the header and
 * its scroll bar only request a repaint, and paintEvent asks CellRect for each place anew.
 */
#include "forms/zngridfooter.h"

#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>

TGridFooterBar::TGridFooterBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GridFooter"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TGridFooterBar::SetHeader(QHeaderView *header)
{
    if (header == FHeader)
        return;
    // The previous header may live on, so its connections are cut or it would keep repainting the
    // bar.
    for (const QMetaObject::Connection &follow : FFollows)
        disconnect(follow);
    FFollows.clear();
    FHeader = header;
    if (header) {
        const auto redraw = [this] { update(); };
        FFollows << connect(header, &QHeaderView::sectionResized, this, redraw)
                 << connect(header, &QHeaderView::sectionMoved, this, redraw)
                 << connect(header, &QHeaderView::geometriesChanged, this, redraw)
                 << connect(header, &QHeaderView::sectionCountChanged, this, redraw);
        // Scrolling sideways resizes and moves no section, so the scroll bar is followed as well.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(header->parentWidget()))
            FFollows << connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, redraw);
    }
    update();
}

void TGridFooterBar::SetTexts(std::map<int, QString> texts)
{
    FTexts = std::move(texts);
    update();
}

QString TGridFooterBar::CellText(int column) const
{
    const auto it = FTexts.find(column);
    return it == FTexts.end() ? QString() : it->second;
}

QRect TGridFooterBar::CellRect(int column) const
{
    // The texts may name columns the present header lacks, so the index is checked before the
    // header is asked.
    if (!FHeader || !FTexts.count(column) || column >= FHeader->count() || FHeader->isSectionHidden(column))
        return {};
    // The header sits at the left edge of the view's viewport; the bar
    // spans the frame, so the viewport's offset is added.
    const QPoint origin = mapFromGlobal(FHeader->mapToGlobal(QPoint(0, 0)));
    // With the header 25 pixels into the bar and a section at 200 scrolled by 30, the cell starts
    // at 25 + 170 = 195.
    return QRect(origin.x() + FHeader->sectionViewportPosition(column), 0, FHeader->sectionSize(column), height());
}

QSize TGridFooterBar::sizeHint() const
{
    // The vertical policy is Fixed, so layouts keep this height: 22 for a font 16 high.
    return {100, fontMetrics().height() + 6};
}

void TGridFooterBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().mid().color());
    painter.drawLine(rect().topLeft(), rect().topRight());
    painter.setPen(palette().text().color());
    for (const auto &[column, text] : FTexts) {
        const QRect cell = CellRect(column);
        if (cell.isEmpty())
            continue;
        // drawRect's outline reaches one pixel beyond the width: a cell 80 wide gives 77, drawn 78
        // wide, one pixel free on either side.
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
        painter.drawText(cell.adjusted(3, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

#pragma once
// TZNGridCellPainter: the item painter of the list grids. A cell whose text
// fits in one line is drawn here as Qt's common style draws it (the style's
// own background and selection, the text in the same place and colour),
// with its text laid out once. Qt's own painter lays each cell's text out
// three times (for its size, its elision and its drawing): in a list read
// anew after every sort and search, that was most of the time a step took.
//
// Everything else goes to Qt's painter unchanged: a text that must be cut or
// wrapped, boxes (the mark column), pictures, the focused cell with its
// frame, a cell being edited, texts with line breaks, right-to-left text,
// and every style that draws its items its own way (only the styles that
// draw them through Qt's common style are drawn here).

#include <QPointF>
#include <QStyledItemDelegate>
#include <memory>
#include <optional>

class QTextLayout;

class TZNGridCellPainter : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Whether a cell with this option is drawn here (else by Qt's painter).
    static bool DrawsItself(const QStyleOptionViewItem &option);

private:
    struct TCellText {
        std::unique_ptr<QTextLayout> Layout;
        QPointF Position;
    };
    static std::optional<TCellText> FittingText(const QStyleOptionViewItem &option);
};

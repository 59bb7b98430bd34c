#pragma once
// TGridFooterBar: the footer strip under a grid's columns. Each column with
// a footer text gets a cell exactly under it, right-aligned like the
// numbers above; the cells follow the header as columns are moved, resized,
// hidden or scrolled. The texts come from the frame (its exact decimal sums
// or the view's own footer handler).

#include <QPointer>
#include <QWidget>
#include <map>

class QHeaderView;

class TGridFooterBar : public QWidget {
    Q_OBJECT
public:
    explicit TGridFooterBar(QWidget *parent = nullptr);

    // The header whose sections the cells follow (the table's or the
    // group tree's); none draws nothing.
    void SetHeader(QHeaderView *header);
    // Texts by logical column; columns without one get no cell.
    void SetTexts(std::map<int, QString> texts);
    QString CellText(int column) const;
    // Where the cell of the column lies in the bar (empty when it has none
    // or the column is hidden).
    QRect CellRect(int column) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QHeaderView> FHeader;
    std::map<int, QString> FTexts;
    QList<QMetaObject::Connection> FFollows;
};

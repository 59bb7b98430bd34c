#pragma once
// TGridRowHeader: the row numbers at the left of a list grid. Qt measures
// the first and the last hundred row numbers for the header's width every
// time the rows are read anew (each sort, search and page): the same numbers
// as before as long as the grid holds as many rows. The width is measured
// again only when the count of rows, the font or the style changes.

#include <QFont>
#include <QHeaderView>
#include <QPointer>

class TGridRowHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit TGridRowHeader(QWidget *parent = nullptr);

    QSize sizeHint() const override;

private:
    struct TMeasured {
        int Count = -1;
        int Hidden = -1;
        QFont Font;
        QPointer<QStyle> Style;
        QPointer<QAbstractItemModel> Model;
        QSize Size;
    };
    mutable TMeasured FMeasured;
};

#include "controls/headertitles.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>

int HeaderTitleWidth(const QHeaderView &header, int logical)
{
    const QAbstractItemModel *model = header.model();
    if (!model)
        return 0;
    const QString title = model->headerData(logical, header.orientation(), Qt::DisplayRole).toString();
    if (title.isEmpty())
        return 0;
    QStyleOptionHeader option;
    option.initFrom(&header);
    // The header draws the titles of the columns holding the selection bold
    // (a table's, once a row is chosen): measured so, no title is cut then.
    const QVariant own = model->headerData(logical, header.orientation(), Qt::FontRole);
    QFont font = own.canConvert<QFont>() ? own.value<QFont>() : header.font();
    if (header.highlightSections())
        font.setBold(true);
    option.fontMetrics = QFontMetrics(font);
    option.section = logical;
    option.text = title;
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() == logical)
        option.sortIndicator = QStyleOptionHeader::SortDown;
    const QSize size = header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header);
    // The style's place for the title is the section less its margins (and
    // sort mark); the size above adds exactly those around the title.
    return size.width();
}

void KeepHeaderTitlesWhole(QHeaderView &header)
{
    for (int logical = 0; logical < header.count(); ++logical)
        if (!header.isSectionHidden(logical))
            if (const int needed = HeaderTitleWidth(header, logical); header.sectionSize(logical) < needed)
                header.resizeSection(logical, needed);
}

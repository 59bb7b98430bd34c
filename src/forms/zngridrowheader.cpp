/*
 * Caches the size of the row header: sizeHint answers from the last measurement until the section
 * counts, font, style or model differ from those it was taken with.
 */
#include "forms/zngridrowheader.h"

#include <QStyle>

TGridRowHeader::TGridRowHeader(QWidget *parent) : QHeaderView(Qt::Vertical, parent)
{
    // As a table view makes its own row header.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize TGridRowHeader::sizeHint() const
{
    const bool same = FMeasured.Count == count() && FMeasured.Hidden == hiddenSectionCount()
                      && FMeasured.Font == font() && FMeasured.Style == style() && FMeasured.Model == model();
    // The first call measures too, as the initial count of -1 matches no header.
    if (!same)
        FMeasured = {count(), hiddenSectionCount(), font(), style(), model(), QHeaderView::sizeHint()};
    return FMeasured.Size;
}

#pragma once
// Column titles shown whole: the width a header section needs so that the
// style draws its title without cutting it (the title, bold where the header
// marks the selected columns so, and the section's margins; the sort mark's
// room only where the header shows it), and the
// widening of sections narrower than that. A column a design or a user made
// narrower than its title would show "ürze" for "Kürzel".
//
//   grid->setColumnWidth(i, qMax(width, HeaderTitleWidth(*grid->horizontalHeader(), i)));

class QHeaderView;

int HeaderTitleWidth(const QHeaderView &header, int logical);
// Every shown section at least as wide as its title.
void KeepHeaderTitlesWhole(QHeaderView &header);

#pragma once
// The picture strips of the check boxes and radio buttons. Each strip is
// one row of square cells, 14 pixels high; a style is a run of six cells:
// 0 unchecked, 1 checked, 2 unchecked disabled, 3 checked disabled,
// 4 unchecked hot, 5 checked hot. The program draws the strips itself on
// first request (transparent outside the box) and keeps them until it ends.
//
// Styles of the check-box strips: 1 tick, 2 cross, 3 filled square,
// 4 bold tick. Styles of the radio strips: 1 dot, 2 tick, 3 cross,
// 4 filled square; the XP radio strip adds 5, a large dot.

#include <QImage>

constexpr int CheckCellSize = 14;

const QImage &GetBmpCbx();        // classic, sunken three-dimensional box
const QImage &GetBmpCbx_FLAT();   // flat, one grey line
const QImage &GetBmpCbx_XP();     // the blue XP look
const QImage &GetBmpCbx_Vista();  // the grey-blue Vista look
const QImage &GetBmpRbt();
const QImage &GetBmpRbt_FLAT();
const QImage &GetBmpRbt_XP();     // five styles
const QImage &GetBmpRbt_Vista();

// The number of styles of a strip: width div (height * 6).
int StripStyleCount(const QImage &strip);

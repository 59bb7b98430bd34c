#pragma once
// The line metrics of a TrueType font's hand-made bitmaps (its strikes), as
// Windows measures them. Windows ignores the ascent and descent a strike
// carries and takes the font's own (OS/2 winAscent and winDescent, scaled
// to the strike's size); FreeType, and Qt with it, takes the strike's. The
// free Tahoma's strike of 11 pixels claims an ascent of 9, while its "Ä",
// "Ö" and "Ü" reach 10 above the baseline: a label of one line's height
// cut their dots off. Written as Windows measures, the line is 13 pixels
// with an ascent of 11, as the windows were designed.

#include <QByteArray>

// The font file with each strike's horizontal ascent and descent set from
// the font's Windows metrics; a file that is no TrueType font, or has no
// strikes, comes back as it was.
QByteArray WithWindowsStrikeMetrics(const QByteArray &font);

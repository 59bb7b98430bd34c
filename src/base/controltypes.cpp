/*
 * Translates between a QFont's bold, italic, underline and strike-out settings and a TFontStyles
 * set; writing a set also switches off the styles it lacks, leaving the font family alone.
 */
#include "base/controltypes.h"

#include <QFont>

TFontStyles FontStyles(const QFont &font)
{
    TFontStyles styles;
    if (font.bold())
        styles |= fsBold;
    if (font.italic())
        styles |= fsItalic;
    if (font.underline())
        styles |= fsUnderline;
    if (font.strikeOut())
        styles |= fsStrikeOut;
    return styles;
}

void SetFontStyles(QFont &font, TFontStyles styles)
{
    font.setBold(styles.testFlag(fsBold));
    font.setItalic(styles.testFlag(fsItalic));
    font.setUnderline(styles.testFlag(fsUnderline));
    font.setStrikeOut(styles.testFlag(fsStrikeOut));
}

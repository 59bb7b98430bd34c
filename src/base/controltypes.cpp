#include "base/controltypes.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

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

void SetControlAlign(QWidget *control, TAlign align)
{
    if (control)
        control->setProperty("zdAlign", int(align));
}

TAlign ControlAlign(const QWidget *control)
{
    return control ? TAlign(control->property("zdAlign").toInt()) : alNone;
}

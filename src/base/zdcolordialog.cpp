/*
 * Hands the dialog to the message box presenter to be shown, and converts the custom colours
 * between named hexadecimal lines and an array in which -1 marks an empty place.
 */
#include "base/zdcolordialog.h"

#include "base/format.h"
#include "base/zdmsgboxpresenter.h"

bool TzdColorDialog::Execute()
{
    return MsgBoxPresenter().ExecuteColorDialog(*this);
}

QString TzdColorDialog::CustomColorName(int index)
{
    // Index 0 gives "ColorA", index 2 "ColorC".
    return QStringLiteral("Color") + QChar(u'A' + index);
}

TCustomColorValues TzdColorDialog::CustomColorValues() const
{
    TCustomColorValues values;
    for (int i = 0; i < int(values.size()); ++i) {
        const QString text = FCustomColors.Values(CustomColorName(i)).trimmed();
        bool ok = false;
        // Parsed as 64 bits, so values up to FFFFFFFF stay positive and distinct from -1. A
        // missing line yields empty text, which fails to parse.
        const qint64 value = text.toLongLong(&ok, 16);
        // A damaged settings value leaves its place empty rather than
        // keeping the dialog from opening.
        values[size_t(i)] = ok && value >= 0 && value <= 0xFFFFFFFFLL ? value : -1;
    }
    return values;
}

void TzdColorDialog::Confirm(TColor color, const TCustomColorValues &customColors)
{
    Color = color;
    for (int i = 0; i < int(customColors.size()); ++i)
        FCustomColors.SetValues(CustomColorName(i), Format(QStringLiteral("%.6x"), {int(quint32(customColors[size_t(i)]))}));
}

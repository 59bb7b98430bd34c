#pragma once
// The program's font dialog: a font and its colour. Execute hands the dialog
// to the installed presenter (zdmsgboxpresenter.h): the window presenter
// shows the font chooser, tests answer with a script.

#include "base/zdfiledialogs.h"
#include "base/zdgraphics.h"

#include <QFont>

class TzdFontDialog : public TzdCommonDialog {
public:
    explicit TzdFontDialog(QObject *owner = nullptr) : TzdCommonDialog(owner) {}

    bool Execute() override;

    // The font the dialog starts with and, once confirmed, the chosen one.
    QFont Font;
    TColor Color = clWindowText;

    // For the presenters: takes the confirmed font and colour.
    void Confirm(const QFont &font, TColor color)
    {
        Font = font;
        Color = color;
    }
};

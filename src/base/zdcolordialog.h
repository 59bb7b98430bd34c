#pragma once
// The program's colour dialog with its sixteen custom colours. The custom
// colours travel as a string list "ColorA=..." to "ColorP=...", each the
// colour value as six hexadecimal digits (0x00BBGGRR), so callers keep them
// in their settings as they are.
//
// Execute hands the dialog to the installed presenter (zdmsgboxpresenter.h):
// the window presenter shows the colour chooser, tests answer with a script.

#include "base/stringlist.h"
#include "base/zdfiledialogs.h"
#include "base/zdgraphics.h"

#include <array>

enum TColorDialogOption : quint32 {
    cdFullOpen = 1u << 0,
    cdPreventFullOpen = 1u << 1,
    cdShowHelp = 1u << 2,
    cdSolidColor = 1u << 3,
    cdAnyColor = 1u << 4,
};
using TColorDialogOptions = quint32;

// The sixteen custom colours by position (A to P); -1 is an empty place.
using TCustomColorValues = std::array<qint64, 16>;

class TzdColorDialog : public TzdCommonDialog {
public:
    explicit TzdColorDialog(QObject *owner = nullptr) : TzdCommonDialog(owner) {}

    bool Execute() override;

    TColor Color = clBlack;
    TColorDialogOptions Options = 0;

    const TStringList &CustomColors() const { return FCustomColors; }
    // Copies the entries.
    void SetCustomColors(const TStringList &colors) { FCustomColors.Assign(colors); }

    // "ColorA" to "ColorP".
    static QString CustomColorName(int index);

    // ---- for the presenters that run the dialog --------------------------
    // The custom colours read from the list: a missing entry, or one that is
    // no hexadecimal number, is an empty place (-1).
    TCustomColorValues CustomColorValues() const;
    // Takes the confirmed colour and writes all sixteen custom colours back.
    void Confirm(TColor color, const TCustomColorValues &customColors);

private:
    TStringList FCustomColors;
};

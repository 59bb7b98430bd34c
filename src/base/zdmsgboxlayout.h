#pragma once
// Where everything of a message box goes, worked out from the request and
// the measured sizes of its texts before any control is placed. The window
// (zdmsgboxform.h) measures, asks LayoutMsgBox and places its controls; the
// numbers stay testable without a window.

#include "base/zdmsgboxrequest.h"

#include <QList>
#include <QRect>
#include <QSize>

// The look of a box.
struct TMsgBoxLook {
    bool Flat = false;      // MB_FLAT: own title line, gradient, frame
    bool Modern = false;    // the right-aligned button row with its band
    bool Themed = false;    // modern with the Vista-generation footer
    bool Christmas = false; // picture MB_CHRISTMAS: picture on top, own colours
};
// Flat from the flags; modern when not flat on Vista and later; themed when
// modern with a Vista-generation scheme (above 3); the Christmas picture
// forces modern on and themed off.
TMsgBoxLook MsgBoxLookOf(TMsgBoxFlags flags, int windowsVersion, int windowsScheme);

// What the window measured.
struct TMsgBoxMeasures {
    QSize Title;        // flat look: the bold title line at (10, 4)
    QSize Picture;      // empty: no picture
    QSize Headline;     // empty: no headline (its size includes the empty line below it)
    QSize Text;         // the message, or its left column
    QSize SecondColumn; // the right column of a two-column text
    int ColumnGap = 0;  // between the columns, so that they never touch
    QSize WorkArea;     // the screen without the task bar
    int CheckBoxHeight = 17;
    int CheckBoxWidth = 228; // as designed; more when its caption and focus rectangle need more
};

struct TMsgBoxLayout {
    QSize Client;
    QRect Title;   // flat look
    QRect TopLine; // flat look: one pixel below the title
    QRect Picture; // empty without a picture
    QRect Headline;
    // The text labels; inside the scroll box when Scrolls, else in the form.
    QRect Text;
    QRect SecondColumn;
    bool Scrolls = false;
    QRect ScrollBox;
    int ButtonTop = 0;
    QList<QRect> Buttons; // in the request's creation order
    QRect CheckBox;       // empty without the never-show-again box
    int BandHeight = 0;   // the button band of the modern look
};

constexpr int MsgBoxButtonWidth = 75;
constexpr int MsgBoxButtonHeight = 22;

TMsgBoxLayout LayoutMsgBox(const TMsgBoxRequest &request, const TMsgBoxLook &look, const TMsgBoxMeasures &m);

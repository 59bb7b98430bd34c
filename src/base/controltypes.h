#pragma once
// Small types the library's controls share: events, alignment and layout
// of captions, font styles, owner-drawn item states, bevels and the edges
// they are drawn on.

#include <QFlags>
#include <Qt>
#include <functional>

class QFont;
class QObject;

// An event that only names its sender; called only when assigned.
using TNotifyEvent = std::function<void(QObject *sender)>;

// Horizontal alignment of a caption.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The cut of a bevel: sunk in, raised, or an empty space of its width.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

enum TBevelEdge { beLeft = 0x1, beTop = 0x2, beRight = 0x4, beBottom = 0x8 };
Q_DECLARE_FLAGS(TBevelEdges, TBevelEdge)
Q_DECLARE_OPERATORS_FOR_FLAGS(TBevelEdges)
inline constexpr TBevelEdges AllBevelEdges = TBevelEdges(beLeft | beTop | beRight | beBottom);

// The border of a scroll box or edit field: none, or a sunken single line.
enum TBorderStyle { bsNone, bsSingle };

// Vertical placement of a caption.
enum TTextLayout { tlTop, tlCenter, tlBottom };

// A mouse button going down or up at (x, y) in the sender.
using TMouseEvent = std::function<void(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;

// Font styles as the designs name them; a QFont carries them as flags.
enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)
TFontStyles FontStyles(const QFont &font);
void SetFontStyles(QFont &font, TFontStyles styles);

// The state of an owner-drawn item (list and combo rows, menu entries).
enum TOwnerDrawStateFlag {
    odSelected = 0x1, odGrayed = 0x2, odDisabled = 0x4, odChecked = 0x8, odFocused = 0x10,
    odDefault = 0x20, odHotLight = 0x40, odInactive = 0x80, odNoAccel = 0x100, odNoFocusRect = 0x200,
    odComboBoxEdit = 0x1000
};
Q_DECLARE_FLAGS(TOwnerDrawState, TOwnerDrawStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOwnerDrawState)

#pragma once
// Small value types that the library's visual controls share: text
// alignment and layout, font styles, owner-draw item states and the
// plain notification event.

#include <QFlags>
#include <QFont>
#include <functional>

// Horizontal placement of a caption.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Vertical placement of a caption.
enum TTextLayout { tlTop, tlCenter, tlBottom };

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

// An event without arguments; controls call it only when it is assigned.
using TNotifyEvent = std::function<void()>;
// A mouse button going down or up at (x, y) in the control.
using TMouseEvent = std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;

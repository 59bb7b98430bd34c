#pragma once
// The themed parts the library's buttons draw while a visual style is
// active (zdxputils.h): the push button and the tool-bar button in their
// states. There is no theme library to ask here; the parts are painted in
// the look of the blue XP style, whatever scheme is set.

#include "base/types.h"

class QPainter;

// States of the push-button part.
enum TPushButtonState { PBS_NORMAL = 1, PBS_HOT = 2, PBS_PRESSED = 3, PBS_DISABLED = 4, PBS_DEFAULTED = 5 };
// States of the tool-bar button part.
enum TToolBarButtonState { TS_NORMAL = 1, TS_HOT = 2, TS_PRESSED = 3, TS_DISABLED = 4, TS_CHECKED = 5, TS_HOTCHECKED = 6 };

void DrawThemedPushButton(QPainter &painter, const TRect &rect, TPushButtonState state);
void DrawThemedToolBarButton(QPainter &painter, const TRect &rect, TToolBarButtonState state);
// The part of a push button or tool-bar button that holds glyph and caption.
TRect ThemedPushButtonContentRect(const TRect &rect);
TRect ThemedToolBarButtonContentRect(const TRect &rect);

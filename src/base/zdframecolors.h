#pragma once
// Colours of the drawn frames of the dialogs: the two lines around a
// focused input field and the frame of the flat message box. With
// useScheme and an XP-style colour scheme they follow it (grey-blue for the
// XP schemes 1 to 3, blue for the newer ones); otherwise, and without a
// scheme, they are the plain button shadow.

#include "base/zdgraphics.h"

TColor CL_FOCUSFRAMES(bool useScheme);
TColor CL_FLATFORMFRAMES(bool useScheme);

#pragma once
// The texts a message box puts on the clipboard: Ctrl+C (or Ctrl+Insert)
// copies the whole box, Ctrl+T only its message. Built from the request, so
// every presenter copies the same text.

#include "base/zdmsgboxrequest.h"

#include <QString>

// One column of a two-column text: each line's part before (column 0) or
// after (column 1) its first tab; lines joined by CR LF, no final line end.
QString GetListText(const QString &text, int column);

// The message as plain text: tags removed from tagged text; a two-column
// text with its left column padded to one blank past the longest, trimmed
// at the end.
QString GetLabelText(const TMsgBoxRequest &request);

// The whole box framed by "=" lines: caption, headline, message, the button
// line right-aligned ("[OK]   [Abbrechen]") and the check-box caption, every
// line ending in CR LF.
QString GetFormText(const TMsgBoxRequest &request);

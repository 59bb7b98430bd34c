#pragma once
// Date pickers typed into as on the desktop the program was designed for:
// "16.12.2026" typed key by key gives that date. Qt moves on to the next
// section once two digits fill the day or month, so the separator typed
// next would skip a whole section; here a separator right after such a move
// is swallowed. A picker showing its empty date (its lowest, shown blank)
// starts at today's date when the user types into it, and its calendar
// opens on today's month instead of the empty date's.
//
// A whole date typed after the caret was placed, or after erasing
// ("30.12.2026" after End and Backspace), is the date, whatever Qt's
// sections would make of the keys; a typed date that does not exist
// ("31.02.26") or lies beyond the picker's range is refused with a message
// and the date before it stays. In a picker that shows four-digit years a
// two-digit year ("1.3.80") is taken when the typing ends (Tab, Enter, a
// click, the focus leaving): within fifty years of today, as every date
// typed in the program; Tab or Enter after a refused date stays in the
// picker. A date pasted (Ctrl+V, Shift+Insert, "Einfügen" of the picker's
// menu) is a whole date typed at once: taken or refused the same way, never
// left to Qt's sections. A picker without an upper end of its own ends a
// hundred years ahead.
//
//   DatumTastenWieGewohnt(picker);               // empty date: the minimum

class QDateTimeEdit;

void DatumTastenWieGewohnt(QDateTimeEdit *picker);

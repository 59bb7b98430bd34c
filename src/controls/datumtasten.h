#pragma once
// Date pickers typed into as on the desktop the program was designed for:
// "16.12.2026" typed key by key gives that date. Qt moves on to the next
// section once two digits fill the day or month, so the separator typed
// next would skip a whole section; here a separator right after such a move
// is swallowed. A picker showing its empty date (its lowest, shown blank)
// starts at today's date when the user types into it, and its calendar
// opens on today's month instead of the empty date's.
//
// A date typed with its separators after the caret was placed, or after
// erasing, is taken whole or not at all, whatever Qt's sections would make
// of the keys: "30.12.2026" after End and Backspace is that day, "1.3."
// the first of March of this year, and a year of one or two digits
// ("1.3.8", "1.3.80") lies within fifty years of today, as every date typed
// in the program. Typed into the month or year, the keys complete the
// sections before them ("3.27" into the month of "18.12.2026" is
// 18.03.2027). A date that does not exist ("31.02.26", "0.0.0") or lies
// beyond the picker's range is refused with a message naming the field,
// and the date before it stays; Tab or Enter after a refused date stays in
// the picker. A year of four digits completes the date at once, any other
// date is taken when the typing ends (Tab, Enter, a click, the focus
// leaving). Digits alone type over the section they are in, as Qt does.
// A date pasted (Ctrl+V, Shift+Insert, "Einfügen" of the picker's menu) is
// a whole date typed at once: taken or refused the same way. A picker that
// may stay empty (its lowest date shown blank) and whose text the user
// erased is empty when the typing ends; any other picker shows its date
// again. The date is set alone, in the picker's own zone: a date typed is
// the date shown on any desktop, summer or winter time. A picker without
// an upper end of its own ends a hundred years ahead.
//
//   DatumTastenWieGewohnt(picker);               // empty date: the minimum

class QDateTimeEdit;

void DatumTastenWieGewohnt(QDateTimeEdit *picker);

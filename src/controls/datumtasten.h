#pragma once
// Date pickers typed into as on the desktop the program was designed for:
// "16.12.2026" typed key by key gives that date. Qt moves on to the next
// section once two digits fill the day or month, so the separator typed
// next would skip a whole section; here a separator right after such a move
// is swallowed. A picker showing its empty date (its lowest, shown blank)
// starts at today's date when the user types into it, and its calendar
// opens on today's month instead of the empty date's.
//
//   DatumTastenWieGewohnt(picker);               // empty date: the minimum

class QDateTimeEdit;

void DatumTastenWieGewohnt(QDateTimeEdit *picker);

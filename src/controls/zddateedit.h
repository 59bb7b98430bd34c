#pragma once
// TzdDateEdit: the program's date box, one for every window. It shows
// "dd.MM.yyyy", opens a calendar, and is typed into as every date of the
// program (datumtasten.h): "16.12.2026" key by key gives that date, a
// two-digit year lies within fifty years of today ("1.3.80" is 01.03.1980),
// and a day that does not exist ("31.02.26") or lies beyond the box's range
// is refused with a message while the date before it stays. A date typed is
// never changed without a word.
//
// A box that may stay empty (a filter's bound) shows its lowest date blank
// and reads it as no date:
//
//   auto *von = new TzdDateEdit(parent);
//   von->LeerErlauben();          // empty now
//   ... von->Datum()              // a null date while empty

#include <QDateEdit>

class TzdDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TzdDateEdit(QWidget *parent = nullptr);
    explicit TzdDateEdit(const QDate &date, QWidget *parent = nullptr);

    // The lowest date a box that may stay empty shows blank, unless the
    // window gives its own (the day the database counts from).
    static QDate StandardLeer() { return QDate(1899, 12, 30); }
    // From now on the box may stay empty, its lowest date shown blank; it
    // is empty now.
    void LeerErlauben(const QDate &leer = StandardLeer());
    // The date shown; a null date while the box is empty.
    QDate Datum() const;
    // Shows the date; a null date empties a box that may stay empty.
    void SetDatum(const QDate &datum);

private:
    bool FLeerErlaubt = false;
};

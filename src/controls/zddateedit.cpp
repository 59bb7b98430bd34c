/*
 * Keeps the empty state of a date box as its minimum date, which Datum and SetDatum translate to
 * and from a null date.
 */
#include "controls/zddateedit.h"

#include "controls/datumtasten.h"

TzdDateEdit::TzdDateEdit(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    DatumTastenWieGewohnt(this);
}

TzdDateEdit::TzdDateEdit(const QDate &date, QWidget *parent) : TzdDateEdit(parent)
{
    setDate(date);
}

void TzdDateEdit::LeerErlauben(const QDate &leer)
{
    FLeerErlaubt = true;
    setMinimumDate(leer);
    // Qt ignores an empty special text, so a single blank is what hides the minimum date.
    setSpecialValueText(QStringLiteral(" "));
    setDate(leer);
}

QDate TzdDateEdit::Datum() const
{
    return FLeerErlaubt && date() == minimumDate() ? QDate() : date();
}

void TzdDateEdit::SetDatum(const QDate &datum)
{
    setDate(datum.isValid() || !FLeerErlaubt ? datum : minimumDate());
}

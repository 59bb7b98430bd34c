/*
 * Keeps a date picker and a database field in step through a data link. ShowField() brings the
 * field's value in with signals blocked, and WriteField() takes the picked date back when the link
 * asks for it.
 */
#include "options/zndbdateedit.h"

TZNDBDateEdit::TZNDBDateEdit(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setMinimumDate(Leer());
    // Qt shows this text instead of the date while the picker stands at its minimum.
    setSpecialValueText(QStringLiteral(" "));
    FLink.OnDataChange = [this](QObject *) { ShowField(); };
    FLink.OnUpdateData = [this](QObject *) { WriteField(); };
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate &chosen) {
        // Starting the edit may read the row again and show its date: the
        // chosen one stays.
        if (!FLink.Edit())
            return;
        if (date() != chosen) {
            // Without the blocker, setting the date again would re-enter this handler.
            const QSignalBlocker quiet(this);
            setDate(chosen);
        }
        FLink.Modified();
    });
}

QDate TZNDBDateEdit::Datum() const
{
    return date() == Leer() ? QDate() : date();
}

void TZNDBDateEdit::ShowField()
{
    // Showing a row must not look like a user's choice, which would start an edit.
    const QSignalBlocker quiet(this);
    const TzdField *field = FLink.Field();
    const QDate datum = field && !field->IsNull() ? field->AsDateTime().date() : QDate();
    setDate(datum.isValid() && datum >= Leer() ? datum : Leer());
}

void TZNDBDateEdit::WriteField()
{
    TzdField *field = FLink.Field();
    if (!field)
        return;
    const QDate datum = Datum();
    if (datum.isValid())
        field->SetText(datum.toString(QStringLiteral("dd.MM.yyyy")));
    else
        field->Clear();
}

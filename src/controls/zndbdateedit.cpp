/*
 * Keeps a date picker and a database field in step through FLink. Field changes arrive in
 * ShowField, user changes in UserChanged, which starts the edit and marks it modified, and
 * WriteField stores the value when the link asks for it. The date Leer() stands for null in both
 * directions.
 */
#include "controls/zndbdateedit.h"

#include "controls/datumtasten.h"

#include <QKeyEvent>

namespace {

QDateTime LeererZeitpunkt()
{
    return QDateTime(TZNDBDateEdit::Leer(), QTime(0, 0));
}

} // namespace

TZNDBDateEdit::TZNDBDateEdit(QWidget *parent) : QDateTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setMinimumDateTime(LeererZeitpunkt());
    // Qt shows this text in place of the minimum value. An empty text would switch that off, hence
    // the blank.
    setSpecialValueText(QStringLiteral(" "));
    setDateTime(LeererZeitpunkt());
    FLink.OnDataChange = [this](QObject *) { ShowField(); };
    FLink.OnUpdateData = [this](QObject *) { WriteField(); };
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &TZNDBDateEdit::UserChanged);
    DatumTastenWieGewohnt(this);
}

void TZNDBDateEdit::SetMitZeit(bool value)
{
    FMitZeit = value;
    setDisplayFormat(value ? QStringLiteral("dd.MM.yyyy HH:mm") : QStringLiteral("dd.MM.yyyy"));
    ShowField();
}

QDate TZNDBDateEdit::Datum() const
{
    return Zeitpunkt().date();
}

QDateTime TZNDBDateEdit::Zeitpunkt() const
{
    if (date() == Leer())
        return QDateTime();
    return FMitZeit ? dateTime() : QDateTime(date(), QTime(0, 0));
}

// Signals are not blocked here, so a real change runs through UserChanged and the field is cleared
// on writing.
void TZNDBDateEdit::Leeren()
{
    setDateTime(LeererZeitpunkt());
}

void TZNDBDateEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && !isReadOnly()) {
        Leeren();
        event->accept();
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}

void TZNDBDateEdit::UserChanged(const QDateTime &chosen)
{
    // Starting the edit may read the row again and show its value: the
    // chosen one stays.
    if (!FLink.Edit())
        return;
    if (dateTime() != chosen) {
        const QSignalBlocker quiet(this);
        setDateTime(chosen);
    }
    FLink.Modified();
}

void TZNDBDateEdit::ShowField()
{
    // Showing a field's value must not count as a user change, which would start an edit.
    const QSignalBlocker quiet(this);
    const TzdField *field = FLink.Field();
    QDateTime wert = field && !field->IsNull() ? field->AsDateTime() : QDateTime();
    // Null, invalid and dates up to Leer() itself all show as the empty picker.
    if (!wert.isValid() || wert.date() <= Leer())
        wert = LeererZeitpunkt();
    else if (!FMitZeit)
        wert.setTime(QTime(0, 0));
    setDateTime(wert);
}

void TZNDBDateEdit::WriteField()
{
    TzdField *field = FLink.Field();
    if (!field)
        return;
    const QDateTime wert = Zeitpunkt();
    if (!wert.isValid())
        field->Clear();
    else if (FMitZeit)
        field->SetText(wert.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    else
        field->SetText(wert.date().toString(QStringLiteral("dd.MM.yyyy")));
}

#pragma once
// TZNDBDateEdit: a date picker bound to a date or timestamp field of its data
// source's current row. An empty field shows as an empty picker: its lowest
// date, 30.12.1899 (the zero of the stored day numbers), stands for "no date",
// and choosing it (or pressing Del) clears the field. A date the user picks
// starts the row's edit and is written back when the row is posted.
//
// Typed key by key, "16.12.2026" gives that date; an empty picker starts at
// today when typed into, and its calendar opens on today (datumtasten.h).
//
// By default only the date is shown and written (the time of day becomes
// 00:00). With SetMitZeit the picker shows and writes date and time, for
// fields that record a moment rather than a day.

#include "controls/zdfielddatalink.h"

#include <QDateTimeEdit>

class TZNDBDateEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit TZNDBDateEdit(QWidget *parent = nullptr);

    void SetDataSource(TzdDataSource *source) { FLink.SetDataSource(source); }
    void SetDataField(const QString &name) { FLink.SetFieldName(name); }
    void SetMitZeit(bool value);
    bool MitZeit() const { return FMitZeit; }
    // The date shown; a null date while the picker is empty.
    QDate Datum() const;
    // Date and time shown (00:00 without the time mode); null while empty.
    QDateTime Zeitpunkt() const;
    // Empties the picker, as the user's Del does.
    void Leeren();

    static QDate Leer() { return QDate(1899, 12, 30); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ShowField();
    void WriteField();
    void UserChanged(const QDateTime &chosen);
    TzdFieldDataLink FLink{this};
    bool FMitZeit = false;
};

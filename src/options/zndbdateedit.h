#pragma once
// TZNDBDateEdit: a date picker bound to a date field of its data source's
// current row. An empty field shows as an empty picker: its lowest date,
// 30.12.1899 (the zero of the stored day numbers), stands for "no date", and
// choosing it clears the field. A date the user picks starts the row's edit
// and is written back when the row is posted.

#include "controls/zdfielddatalink.h"

#include <QDateEdit>

class TZNDBDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TZNDBDateEdit(QWidget *parent = nullptr);

    void SetDataSource(TzdDataSource *source) { FLink.SetDataSource(source); }
    void SetDataField(const QString &name) { FLink.SetFieldName(name); }
    // The date shown; a null date while the picker is empty.
    QDate Datum() const;

    static QDate Leer() { return QDate(1899, 12, 30); }

private:
    void ShowField();
    void WriteField();
    TzdFieldDataLink FLink{this};
};

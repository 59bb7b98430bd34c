#pragma once
// TZeitraumBox: the group "Zeitraum" of the print dialogs, dates "vom" and
// "bis", each empty until the user picks one (an empty date sets no bound).
// Von is the start of its day, Bis the end of its day (the last
// millisecond), so the whole "bis" day is printed.

#include "controls/zddateedit.h"

#include <QDateTime>
#include <QGroupBox>

class TZeitraumBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TZeitraumBox(QWidget *parent = nullptr);

    // Null while the date is empty.
    QDateTime Von() const;
    QDateTime Bis() const;
    // A null date empties the field.
    void SetVon(const QDate &tag);
    void SetBis(const QDate &tag);

    TzdDateEdit *dtpVon = nullptr, *dtpBis = nullptr;
};

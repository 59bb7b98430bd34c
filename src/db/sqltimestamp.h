#pragma once
// TSQLTimeStamp: a stored time stamp taken apart, as the database delivers it.
// Unlike QDateTime it can hold values that are no valid date (a day 30 in
// February written by an old client); the time-stamp fields tolerate those.

#include <QDateTime>
#include <QMetaType>

struct TSQLTimeStamp {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Fractions = 0; // milliseconds

    bool operator==(const TSQLTimeStamp &) const = default;

    static TSQLTimeStamp FromDateTime(const QDateTime &value);
    // A null QDateTime when the parts form no date.
    QDateTime ToDateTime() const;
    bool IsNull() const { return *this == TSQLTimeStamp(); }
    // All zeros, or a real date and/or time of day (fractions not examined).
    bool IsValid() const;
};

Q_DECLARE_METATYPE(TSQLTimeStamp)

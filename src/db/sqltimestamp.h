#pragma once
// TSQLTimeStamp: a stored time stamp taken apart, as the database delivers it.
// Unlike QDateTime it can hold values that are no valid date (a day 30 in
// February written by an old client); the time-stamp fields tolerate those.

#include <QDateTime>
#include <QMetaType>

struct TSQLTimeStamp {
    constexpr TSQLTimeStamp() = default;
    constexpr TSQLTimeStamp(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int fractions = 0)
        : Year(qint16(year)), Month(qint16(month)), Day(qint16(day)), Hour(qint16(hour)), Minute(qint16(minute)),
          Second(qint16(second)), Fractions(qint16(fractions))
    {
    }

    // Small members: a QVariant holds the value without a heap allocation.
    qint16 Year = 0;
    qint16 Month = 0;
    qint16 Day = 0;
    qint16 Hour = 0;
    qint16 Minute = 0;
    qint16 Second = 0;
    qint16 Fractions = 0; // milliseconds

    bool operator==(const TSQLTimeStamp &) const = default;

    static TSQLTimeStamp FromDateTime(const QDateTime &value);
    // A null QDateTime when the parts form no date.
    QDateTime ToDateTime() const;
    bool IsNull() const { return *this == TSQLTimeStamp(); }
    // All zeros, or a real date and/or time of day (fractions not examined).
    bool IsValid() const;
};

Q_DECLARE_METATYPE(TSQLTimeStamp)

#pragma once
// The reminders of the backup and of the database check: in the interval of
// days the company's settings give ("BackupIntervall", "GFixIntervall"; 0
// switches one off) the user is asked whether to run it now, or to be
// reminded again in some days ("NextBackup", "NextGFix"). A user whose right
// is barred (35 backup, 37 check) is never asked.
//
//   if (TimeForBackup()) ... run the backup ...
//
// The settings hold dates as day numbers since 30.12.1899 (0: never).

#include <QDate>
#include <QString>
#include <functional>

class TBTSetup;

enum class TReminderChoice { Now, Later, AskAgain, Cancel };

struct TReminderRequest {
    QString Text;
    bool AtEnd = false; // asked again at the program's end, else at its start
    int MaxDays = 1;
};

struct TReminderAnswer {
    TReminderChoice Choice = TReminderChoice::Cancel;
    int Days = 1; // with Later
};

using TReminderDialog = std::function<TReminderAnswer(const TReminderRequest &)>;

struct TReminderKind {
    QString LastKey, NextKey, IntervalKey;
    QString NeverText;
    QString LastFormat; // %s: the last date
    bool AtEnd = false;
    int MaxDays = 1;
    int Right = 0;
};

const TReminderKind &BackupReminder();
const TReminderKind &GFixReminder();

// The reminder on a settings store, for the day given: true when the user
// chose to run it now.
bool TimeForTester(TBTSetup &setup, const TReminderKind &kind, const QDate &today, const TReminderDialog &ask);
// On the company's settings, today, with the installed dialog.
bool TimeForBackup();
bool TimeForGFix();

// The dialog the reminders show (the reminder window by default); returns the one set before.
TReminderDialog SetReminderDialog(TReminderDialog dialog);

int DayNumber(const QDate &date);
QDate DateOfDayNumber(int days);

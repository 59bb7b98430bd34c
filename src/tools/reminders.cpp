/*
 * Decides whether a periodic task is due and asks the user about it. TimeFor checks the right and
 * the settings stores, then passes the system settings, today's date and the installed dialog to
 * TimeForTester, which does the arithmetic in whole day numbers. Only the postponement is written
 * here; the date of the last run is just read.
 */
#include "tools/reminders.h"

#include "base/format.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/usrrightchecker.h"
#include "tools/reminderfrm.h"

namespace {

const QDate kEpoch(1899, 12, 30);

TReminderDialog &InstalledDialog()
{
    static TReminderDialog dialog;
    return dialog;
}

} // namespace

int DayNumber(const QDate &date)
{
    // An invalid date gives 0, the value that stands for never. Example: 15.03.2023 gives 45000,
    // and DateOfDayNumber turns 45000 back into that date.
    return date.isValid() ? int(kEpoch.daysTo(date)) : 0;
}

QDate DateOfDayNumber(int days)
{
    return kEpoch.addDays(days);
}

const TReminderKind &BackupReminder()
{
    // The last three values are AtEnd, MaxDays and Right, matched by position, so the order of the
    // struct's fields must stay.
    static const TReminderKind kind{
        QStringLiteral("LastBackup"),
        QStringLiteral("NextBackup"),
        QStringLiteral("BackupIntervall"),
        QStringLiteral("Es wurde noch keine Datensicherung durchgeführt.\r\n\r\nUm einem Datenverlust vorzubeugen, sollte "
                       "in regelmäßigen Abständen eine Datensicherung erfolgen."),
        QStringLiteral("Eine Datensicherung wurde das letzte Mal am %s ausgeführt.\r\n\r\nUm einem Datenverlust "
                       "vorzubeugen, sollte in regelmäßigen Abständen eine Datensicherung erfolgen."),
        true,
        32,
        35};
    return kind;
}

const TReminderKind &GFixReminder()
{
    static const TReminderKind kind{
        QStringLiteral("LastGFix"),
        QStringLiteral("NextGFix"),
        QStringLiteral("GFixIntervall"),
        QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt.\r\n\r\nUm eine fehlerfreie Datenbank zu "
                       "gewährleisten, sollte in regelmäßigen Abständen eine Überprüfung durchgeführt werden."),
        QStringLiteral("Die Datenbanküberprüfung wurde das letzte Mal am %s ausgeführt.\r\n\r\nUm eine fehlerfreie "
                       "Datenbank zu gewährleisten, sollte in regelmäßigen Abständen eine Überprüfung durchgeführt "
                       "werden."),
        false,
        14,
        37};
    return kind;
}

bool TimeForTester(TBTSetup &setup, const TReminderKind &kind, const QDate &today, const TReminderDialog &ask)
{
    const int interval = setup.ReadInteger(kind.IntervalKey);
    if (interval <= 0)
        return false;
    // A key that reads as 0 means no run yet; the due day is then just the interval, long past for
    // a present date.
    const int last = setup.ReadInteger(kind.LastKey);
    int next = setup.ReadInteger(kind.NextKey);
    // A run made since the reminder was put off makes the postponement moot.
    if (next != 0 && next <= last + interval) {
        next = 0;
        setup.WriteInteger(kind.NextKey, 0);
    }
    // Without a postponement the last run decides: 45000 with an interval of 7 is due from 45007
    // on, that day included.
    if (next == 0)
        next = last + interval;
    if (DayNumber(today) < next)
        return false;
    TReminderRequest request;
    request.Text = last != 0 ? Format(kind.LastFormat, {DateOfDayNumber(last).toString(QStringLiteral("dd.MM.yyyy"))})
                             : kind.NeverText;
    request.AtEnd = kind.AtEnd;
    request.MaxDays = kind.MaxDays;
    const TReminderAnswer answer = ask ? ask(request) : TReminderAnswer{};
    switch (answer.Choice) {
    case TReminderChoice::Now:
        return true;
    case TReminderChoice::Later:
        // Counts from today, not from the due day, and limits the answer: 50 days with a MaxDays
        // of 32 asked on 45010 stores 45042.
        setup.WriteInteger(kind.NextKey, DayNumber(today) + qBound(1, answer.Days, kind.MaxDays));
        return false;
    default:
        return false;
    }
}

namespace {

bool TimeFor(const TReminderKind &kind)
{
    if (UsrRightBarred(kind.Right) || !SetupStoresExist())
        return false;
    const TReminderDialog &dialog = InstalledDialog();
    // An empty installed dialog means the reminder window.
    return TimeForTester(SysSetup(), kind, QDate::currentDate(), dialog ? dialog : TReminderDialog(ShowReminder));
}

} // namespace

bool TimeForBackup()
{
    return TimeFor(BackupReminder());
}

bool TimeForGFix()
{
    return TimeFor(GFixReminder());
}

TReminderDialog SetReminderDialog(TReminderDialog dialog)
{
    return std::exchange(InstalledDialog(), std::move(dialog));
}

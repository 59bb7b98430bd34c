#pragma once
// The last two steps before the mail import: the old print forms with their
// report files (ImportFormulare, all modes, when a form path is set) and the
// old settings, number ranges and dunning levels (ImportSetup, modes 1 and
// 17).
//
// A print form whose completion fails asks whether the form import goes on;
// the failed row is cancelled, never written half. The forms are written
// together at the end of the step. The report files are stored as they are:
// our report layer does not read the old format, the user redesigns the
// forms (README).
//
// The settings are company-wide rows of SETUP under the keys of Tessaro's
// vocabulary; per-user settings, "FibuPVC"/"FibuPVLT" and the dates of the
// last backup and database check with their reminders survive. The
// columns the step reads itself (the number ranges, the stock-posting modes,
// "BLZPruefLaenge", "Bu_Aktiv", the dunning texts) must be in Setup.DB: a
// missing one stops the step, naming table and column, before it changes
// anything.

#include <QStringList>

class TImportRun;

void ImportFormulare(TImportRun &run);
void ImportSetup(TImportRun &run);

// The new module and type letter of an old form (module and type compared
// without regard to case); false when the form is not carried over.
bool MapFormType(const QString &oldModule, const QString &oldType, QString &newModule, QString &newType);
// Every column of Setup.DB and Setup2.DB the step reads, once each.
QStringList SetupOldKeys();
// The next number a generator continued from an old counter hands out: the
// old value as an integer, 1 for anything below 1 or not a number.
int ContinuedNumber(const QString &oldValue);

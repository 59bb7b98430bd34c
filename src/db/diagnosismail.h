#pragma once
// Handing files to the desktop's mail program: "xdg-email" opens
// a new mail with recipient, subject, body and the files attached, for the
// user to check and send. The body's lines end in CR LF, each once, however
// its parts were written. When no mail program takes the mail the caller
// says so, with the place of the files (NoMailProgramText), instead of
// leaving the user waiting for a window that never comes.
//
// Tests install a launcher that only records the mail, or name a mail
// program of their own (SetMailProgram), so no test starts the desktop's.

#include <QString>
#include <QStringList>
#include <functional>

struct TDiagnosisMail {
    QString Address;
    QString Subject;
    QString Body;
    QStringList Attachments; // full file names
};

// True when the mail program took the mail.
using TMailLauncher = std::function<bool(const TDiagnosisMail &mail)>;

// An empty launcher restores the mail program; returns the one installed before.
TMailLauncher SetMailLauncher(TMailLauncher launcher);
// The program the default launcher runs with XdgEmailArguments ("xdg-email"
// when empty); returns the one named before.
QString SetMailProgram(const QString &program);
// Hands the mail over; false when no mail program took it: the program
// could not be started, or it ended with an error (xdg-email when the
// desktop has no mail program). One still running after a few seconds has
// opened its window.
bool LaunchDiagnosisMail(const TDiagnosisMail &mail);
// Runs the mail program ("xdg-email" unless SetMailProgram named another)
// with the arguments; false when it could not be started or ended with an
// error (xdg-email when the desktop has no mail program). One still running
// after a few seconds has opened its window, which outlives the call.
bool MailProgramTakes(const QStringList &arguments);
// The arguments of xdg-email for the mail. The address comes from a support
// file, so one that could be read as an option is refused (empty list).
QStringList XdgEmailArguments(const TDiagnosisMail &mail);
// The text with every line break (CR LF, CR or LF, also CR CR LF) made one CR LF.
QString MailText(const QString &text);
// "Es ist kein E-Mail-Programm eingerichtet." and where the files lie.
QString NoMailProgramText(const QString &place);

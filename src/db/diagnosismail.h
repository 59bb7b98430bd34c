#pragma once
// Handing the diagnosis log to the desktop's mail program: "xdg-email" opens
// a new mail with recipient, subject, body and the log attached, for the user
// to check and send. Tests install a launcher that only records the mail, so
// no test ever starts a program.

#include <QString>
#include <functional>

struct TDiagnosisMail {
    QString Address;
    QString Subject;
    QString Body;
    QString Attachment; // full file name
};

// True when the mail program could be started.
using TMailLauncher = std::function<bool(const TDiagnosisMail &mail)>;

// An empty launcher restores xdg-email; returns the one installed before.
TMailLauncher SetMailLauncher(TMailLauncher launcher);
bool LaunchDiagnosisMail(const TDiagnosisMail &mail);
// The arguments of xdg-email for the mail. The address comes from a support
// file, so one that could be read as an option is refused (empty list).
QStringList XdgEmailArguments(const TDiagnosisMail &mail);

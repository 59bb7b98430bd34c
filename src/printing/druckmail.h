#pragma once
// Mailing a printed document: the exported files go to the desktop's mail
// program as attachments of a new mail ("xdg-email" with an argument list,
// never a command line for a shell), which the user checks and sends. Tests
// put a port of their own in place, so no test starts a program.

#include <QString>
#include <QStringList>
#include <functional>

struct TDruckMail {
    QStringList To, CC, BCC;   // addresses
    QString AddressType;       // "SMTP" or empty
    QString Subject;
    QString Body;
    QStringList Attachments;   // full file names
    bool ShowDialog = false;   // the mail program's window before sending
};

struct TDruckMailResult {
    // 0 sent or handed over; 1 the user cancelled the login; 3 the mail
    // program could not be reached (Text: that there is none, and where the
    // files lie); other values the mail system's codes.
    int Code = 0;
    QString Text;
};

using TDruckMailPort = std::function<TDruckMailResult(const TDruckMail &mail)>;
// An empty port restores xdg-email; returns the one installed before.
TDruckMailPort SetDruckMailPort(TDruckMailPort port);
TDruckMailResult SendDruckMail(const TDruckMail &mail);

// The addresses of a recipient text: separated by ";" or ",", trimmed.
QStringList DruckMailAddresses(const QString &text);
// The arguments of xdg-email. An address that could be read as an option
// (beginning with "-") is left out.
QStringList DruckMailArguments(const TDruckMail &mail);

#pragma once
// A new mail to an address in the desktop's mail program, as the address and
// contact windows open one from an e-mail field. The address goes to the
// desktop as a "mailto:" address (the desktop's opener, xdg-open), never
// through a command interpreter.
//
//   SendMail(adresse->Get_EMAIL());

#include <QString>
#include <QUrl>

// The mail address as the desktop gets it: trimmed, with "mailto:" put in
// front unless it starts with it in any letter case. A stored address is
// data from outside (imports, shop orders), so its "attach" and
// "attachment" parameters are dropped: a mail program must not be told to
// attach a file of the user's. Empty for an empty address.
QUrl MailToUrl(const QString &address);

// Opens the new mail; nothing for an empty address. When the desktop has no
// mail program for it, says so in German naming the address and answers
// false.
bool SendMail(const QString &address);

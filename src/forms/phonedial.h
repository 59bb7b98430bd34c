#pragma once
// Dialling a number from any window: the dialling window of the telephony,
// registered as the service ServicePhoneDialDlg (moduleservices.h). Only
// one dialling window exists at a time: while one is open a second request
// says so and brings the open one to the front instead.
//
//   PhoneDialDlg(QStringLiteral("Ansprechpartner"), "\"030 1\"", "030 1",
//                QStringLiteral("Vorname\tEva\nName\tMaier"), email, adressenLfdnr);

#include <QString>

class QWidget;

// The dialling window (the open one when one exists); nullptr when the
// program has no telephony or it opened nothing.
// ap: the contact person the call is for; folgeaktionen false: the window
// offers no new contact or task (the call concerns no address).
QWidget *PhoneDialDlg(const QString &titel, const QString &nummern, const QString &nummer, const QString &info,
                      const QString &email, qint64 adressenLfdnr, const QString &ap = QString(),
                      bool folgeaktionen = true);
// The dialling window open now, nullptr without one.
QWidget *OpenPhoneDialWindow();

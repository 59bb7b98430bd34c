#pragma once
// The mail product's tables for the tests, written by pxlib: users, mail
// tables by rows of the fields the import reads.

#include "common/pdxfixture.h"

#include <QString>
#include <vector>

inline const QByteArray kPdxPassword = "kuvara";

// "AM-Benutzer.DB": Kuerzel, Nr, Name, Vorname, EMail, Admin, Passwort, Oeffentlich.
TPdxFixture UserTable(const std::vector<QVariantList> &rows);

// A mail row: the fields a test sets, the rest empty.
struct TMailRow {
    int LfdNr = 0, Benutzer = 1;
    QString Ordner{}, Betreff{}, Format = "TXT", Text{};
    QString Von = "Hans Müller <HM@Example.DE>", An{}, Prioritaet{}, Vertraulichkeit{}, Nachverfolgung{}, Kopfzeilen{};
    QString SendenAm{}, GesendetAm{}, AdressNr{}, LfdNrKontakt{}, LfdNrAufgabe{};
    int Ursprung = 0, Antwort = 0, Weiterleitung = 0;
};

TPdxFixture MailTable(const std::vector<TMailRow> &mails);

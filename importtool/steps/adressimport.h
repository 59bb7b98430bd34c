#pragma once
// The first three steps: staff members, customers and suppliers with their
// contact persons and address groups (ImportKunLfrMab), the mail product's
// group assignments (ImportKunGrZuord) and the contact history
// (ImportKontakte). Later steps find the addresses through the caches and
// lookups of the number mapping.
//
// The address decision is taken once, in the first step: with more than six
// addresses in the target two questions ask whether all are deleted; a "No"
// at either (or a run without anyone to ask) keeps them, and the import then
// adds only what is missing: a customer whose number exists gets its missing
// contact persons (by name and first name) and group assignments, not a
// second row. Contacts and delivery-address links follow the decision.

#include <QString>
#include <QStringList>

class TImportRun;

void ImportKunLfrMab(TImportRun &run);
void ImportKunGrZuord(TImportRun &run);
void ImportKontakte(TImportRun &run);

// ---- the rules of one address row, apart for the tests ---------------------

// Salutation, title and first name as the target takes them: a title at the
// start of the first name ("Prof. Dr.", "Prof.", "Dr.") or behind the blank
// of a personal salutation ("Herr Dr.") moves to TITEL; "Firma" and "Fa."
// empty the salutation; any other salutation ("Familie") moves into an empty
// NAME2 or else an empty NAME3.
struct TAnredeSplit {
    QString Anrede, Titel, Vorname, Name2, Name3;
};
TAnredeSplit SplitAnrede(const QString &anrede, const QString &vorname, const QString &name2, const QString &name3);

// The group short names of a list "A;B;A": trimmed, empty ones dropped, a
// name that occurs again later (without regard to case) taken at its last place.
QStringList GroupPieces(const QString &list);

// The longest payment-method name that occurs in the terms (with regard to
// case; the first of equal length wins); "Bankeinzug" for terms that speak
// of "Lastschrift" when no method has that name; empty: leave it.
QString ChooseZahlweise(const QStringList &methods, const QString &terms);

#pragma once
// The fixed entries of the company-wide contact list's saved-filter tree:
// two folders, "Eigene Kontakte" (contacts the user created or changed last)
// and "Alle Kontakte", with six filters each. A filter carries the search
// panel's settings and a raw SQL condition of the free filter; the user's
// code enters the condition as an SQL string literal (quotes doubled), so
// any code gives a working filter. They are written each time before the
// tree loads, so a deleted or renamed one comes back.

#include <QString>
#include <vector>

class TZNFilterTree;

struct TKontaktlisteVorgabe {
    QString Ordner;
    QString Name;
    QString Bedingungen;   // the free filter's text; empty: none
    QString Einstellungen; // the search panel's name=value list
};

// "(KONTAKTE.ANGELEGTVON='<code>' or KONTAKTE.GEAENDERTVON='<code>')".
QString EigeneKontakteSQL(const QString &benutzerKuerzel);
// The entries in the order the tree shows them.
std::vector<TKontaktlisteVorgabe> KontaktlisteVorgaben(const QString &benutzerKuerzel);
// Creates or replaces them in the tree (its BeforeLoadTree).
void KontaktlisteVorgabenEintragen(TZNFilterTree &tree, const QString &benutzerKuerzel);

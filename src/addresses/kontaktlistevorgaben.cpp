/*
 * Builds the fixed saved filters as plain data, then writes them into the filter tree.
 * KontaktlisteVorgaben crosses two folders with six conditions, which gives twelve entries, and
 * KontaktlisteVorgabenEintragen walks them in order. Nothing is kept between calls; the user's
 * code is the only input.
 */
#include "addresses/kontaktlistevorgaben.h"

#include "base/zdstr.h"
#include "forms/znfiltertree.h"

namespace {

// A one-condition SQL filter; the condition is one quoted item of the
// filter text's line list.
QString SqlFilter(const QString &bedingung)
{
    // replace changes the string in place, hence the copy. Doubling keeps an inner quote from
    // ending the item: the condition A"B is written as SQLText0="A""B".
    QString text = bedingung;
    return QStringLiteral("Count=1\r\nActive=J\r\nAsSQL0=1\r\nSQLText0=\"") + text.replace(u'"', QStringLiteral("\"\""))
           + u'"';
}

} // namespace

QString EigeneKontakteSQL(const QString &benutzerKuerzel)
{
    // arg fills both %1 places with the one quoted literal. The outer brackets hold the "or"
    // together when a date condition is joined to it with "and".
    const QString u = QuotedStr(benutzerKuerzel);
    return QStringLiteral("(KONTAKTE.ANGELEGTVON=%1 or KONTAKTE.GEAENDERTVON=%1)").arg(u);
}

std::vector<TKontaktlisteVorgabe> KontaktlisteVorgaben(const QString &benutzerKuerzel)
{
    const QString filterart = QStringLiteral("Filterart=1");
    const struct {
        const char *Name;
        const char *Bedingung; // none: "Unerledigt"
    } filter[] = {{"heute", "KONTAKTE.DATUM>=current_date"},
                  {"gestern", "KONTAKTE.DATUM>=current_date-1"},
                  {"letzte 5 Tage", "KONTAKTE.DATUM>=current_date-5"},
                  // 32 days: the month back from today with a weekend's margin.
                  {"letzte 30 Tage", "KONTAKTE.DATUM>=current_date-32"},
                  {"Unerledigt", nullptr},
                  {"Fällige Vorlagen", "KONTAKTE.VORLAGEAM<=current_date"}};
    const QString eigene = EigeneKontakteSQL(benutzerKuerzel);
    std::vector<TKontaktlisteVorgabe> vorgaben;
    for (const bool nurEigene : {true, false}) {
        const QString ordner = nurEigene ? QStringLiteral("Eigene Kontakte") : QStringLiteral("Alle Kontakte");
        for (const auto &f : filter) {
            TKontaktlisteVorgabe v{ordner, QString::fromUtf8(f.Name), QString(), filterart};
            QString bedingung = f.Bedingung ? QLatin1String(f.Bedingung) : QString();
            // "Unerledigt" swaps Filterart=1 for a status setting, so under "Alle Kontakte" it
            // carries no SQL text at all.
            if (!f.Bedingung)
                v.Einstellungen = QStringLiteral("Status=U");
            if (nurEigene)
                bedingung = bedingung.isEmpty() ? eigene : bedingung + QStringLiteral(" and ") + eigene;
            if (!bedingung.isEmpty())
                v.Bedingungen = SqlFilter(bedingung);
            vorgaben.push_back(v);
        }
    }
    return vorgaben;
}

void KontaktlisteVorgabenEintragen(TZNFilterTree &tree, const QString &benutzerKuerzel)
{
    TZNFilterTreeNode *ordner = nullptr;
    QString ordnerName;
    for (const TKontaktlisteVorgabe &v : KontaktlisteVorgaben(benutzerKuerzel)) {
        // Relies on the entries of one folder following each other; in mixed order WDNode would be
        // called again for a folder already made.
        if (v.Ordner != ordnerName) {
            ordnerName = v.Ordner;
            ordner = tree.WDNode(v.Ordner, nullptr);
        }
        tree.WDSheet(v.Name, ordner, v.Bedingungen, v.Einstellungen, 0, false);
    }
}

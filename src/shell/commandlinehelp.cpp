/*
 * Builds the German help text from a table of remote commands and a few fixed entries, and tells
 * whether the arguments ask for it. The text grows as a list of lines in display order: call,
 * log-in, database, commands, and last the help switch and the note on running without a display.
 * Table rows and fixed entries alike pass through one layout helper, which keeps their
 * descriptions in the same column. Nothing here prints or carries out a command; the caller gets a
 * bool or the finished string.
 */
#include "shell/commandlinehelp.h"

#include "shell/btkvcommands.h"
#include "shell/loginparameters.h"

namespace {

// One row of the help, for a single command or for a run of commands that share argument and
// description. CommandName shows only the two ends of a run, so Text has to explain the ones
// between.
struct THelpCommand {
    int First;
    int Last; // the same as First for a single command
    // Appended directly to the command's name and read as Latin-1, unlike Text, so it should stay
    // plain ASCII.
    const char *Argument;
    const char *Text; // UTF-8
};

// The commands the program carries out (btremotemod.h); the others only
// bring it to the front.
const THelpCommand kHelpCommands[] = {
    {bcOpenCust, bcOpenCust, "=<Nr>", "zeigt den Kunden mit der laufenden Nummer"},
    {bcOpenDist, bcOpenDist, "=<Nr>", "zeigt den Lieferanten"},
    {bcOpenEmp, bcOpenEmp, "=<Nr>", "zeigt den Vertreter oder Mitarbeiter"},
    {bcOpenAtr, bcOpenAtr, "=<Nr>", "zeigt den Auftrag (Verkaufsbeleg)"},
    {bcOpenBst, bcOpenBst, "=<Nr>", "zeigt die Bestellung (Einkaufsbeleg)"},
    {bcOpenOPAtr, bcOpenOPAtr, "=<Nr>", "zeigt den offenen Posten eines Kunden"},
    {bcOpenOPBst, bcOpenOPBst, "=<Nr>", "zeigt den offenen Posten eines Lieferanten"},
    {bcOpenOPByAdr, bcOpenOPByAdr, "=<Nr>", "zeigt die offenen Posten der Adresse"},
    {bcOpenOPByAtrBst, bcOpenOPByAtrBst, "=<Nr>", "zeigt die offenen Posten des Belegs"},
    {bcNewAtrAN, bcNewAtrGS, "=<Nr>",
     "neuer Verkaufsbeleg für den Kunden: AN Angebot, AB Auftragsbestätigung, LS Lieferschein, RG Rechnung, "
     "RB Barrechnung, GS Gutschrift (ohne Nummer: der Kunde wird gewählt)"},
    {bcNewBstBA, bcNewBstSO, "=<Nr>",
     "neuer Einkaufsbeleg für den Lieferanten: BA Bestellanfrage, BE Bestellung, WE Wareneingang, ST Storno, "
     "SO Sonstige"},
    {bcNewKonAtrAN, bcNewKonAtrGS, "=<Nr>", "neuer Verkaufsbeleg für die Adresse des Kontakts, mit ihm verknüpft"},
    {bcNewKonBstBA, bcNewKonBstSO, "=<Nr>", "neuer Einkaufsbeleg für die Adresse des Kontakts, mit ihm verknüpft"},
    {bcEditCont, bcEditCont, "=<Nr>", "zeigt den Kontakt"},
    {bcRepairLagerNULL, bcRepairLagerNULL, "", "ordnet Lagerbestände und Buchungen ohne Lager einem Lager zu"},
    {bcNewCustByKlickTel, bcNewCustByKlickTel, "=<XML>", "legt eine Adresse aus einem Verzeichniseintrag an"},
};

QString CommandName(const THelpCommand &command)
{
    QString name = u'/' + BrelvikCommandName(command.First) + QLatin1String(command.Argument);
    // A run repeats the argument after both ends, giving "/A=<Nr> ... /B=<Nr>" for ends named A
    // and B.
    if (command.Last != command.First)
        name += QStringLiteral(" ... /") + BrelvikCommandName(command.Last) + QLatin1String(command.Argument);
    return name;
}

// "  name  text", the text beside the names or, for a long name, below it.
void AddEntry(QStringList &lines, const QString &name, const QString &text)
{
    constexpr int kColumn = 26;
    // The 4 is the indent of two plus at least two blanks before the text. A name of 22 characters
    // still fits (22 + 4 = 26) and is padded to 24; one of 23 gets a line of its own.
    if (name.size() + 4 <= kColumn) {
        lines << QStringLiteral("  ") + name.leftJustified(kColumn - 2) + text;
        return;
    }
    lines << QStringLiteral("  ") + name;
    lines << QString(kColumn, u' ') + text;
}

} // namespace

bool AsksForCommandLineHelp(const QStringList &arguments)
{
    // The whole argument must match, in this exact case and at any position; an empty list gives
    // false.
    for (const QString &argument : arguments)
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return true;
    return false;
}

QString CommandLineHelp()
{
    QStringList lines{QStringLiteral("Aufruf: Tessaro [USR=<Kürzel>] [PASS=<Passwort>] [Befehl ...]"),
                      QString(),
                      QStringLiteral("Anmeldung:")};
    AddEntry(lines, QStringLiteral("USR=<Kürzel>"), QStringLiteral("meldet den Benutzer mit diesem Kürzel an"));
    AddEntry(lines, QStringLiteral("PASS=<Passwort>"),
             QStringLiteral("sein Passwort (die Prozessliste zeigt es kurz; sicherer ist ")
                 + QLatin1String(LoginPasswordVariable) + u')');
    AddEntry(lines, QLatin1String(LoginPasswordVariable),
             QStringLiteral("Umgebungsvariable mit dem Passwort an Stelle von PASS=; Tessaro entfernt sie gleich "
                            "nach dem Lesen"));
    lines << QString() << QStringLiteral("Datenbank:");
    AddEntry(lines, QStringLiteral("/GFix"),
             QStringLiteral("als einziger Parameter: prüft die Firmendatenbank und beendet das Programm"));
    lines << QString()
          << QStringLiteral("Befehle (nach der Anmeldung ausgeführt; läuft Tessaro schon, gehen sie an das "
                            "laufende Programm):");
    // Rows appear in table order, so a command added to the table shows up here without further
    // change.
    for (const THelpCommand &command : kHelpCommands)
        AddEntry(lines, CommandName(command), QString::fromUtf8(command.Text));
    lines << QStringLiteral("  <Nr> ist die laufende Nummer (LFDNR) des Datensatzes; Groß- und Kleinschreibung der "
                            "Namen zählt nicht.")
          << QString();
    AddEntry(lines, QStringLiteral("--help, -h"), QStringLiteral("zeigt diese Hilfe"));
    lines << QString()
          << QStringLiteral("Ohne Bildschirm (kein DISPLAY) zeigt Tessaro seine Ordner, bereitet die Firmendatenbank "
                            "vor und endet.");
    // join puts breaks only between the lines, so the last one needs its own.
    return lines.join(u'\n') + u'\n';
}

/*
 * Turns a numeric result code into a German message by walking a constant table from the top and
 * taking the first entry with that code. The texts carry their own line breaks and are decoded
 * from UTF-8 at each request. A code without an entry still gives a text with its number, so the
 * caller never gets an empty string.
 */
#include "shell/self32error.h"

namespace {

struct TSelf32Text {
    quint32 Code;
    const char *Text; // lines separated by "\r\n"
};

// Shared by codes 52 and 62; a change of the wording shows for both.
const char *const kSelf32TempSet = "Eine Operation bezüglich eines temporären Satzes\r\nsollte durchgeführt werden, "
                                   "obwohl noch kein\r\nTempSet angelegt wurde.";

// The codes have gaps, so the table is searched and not indexed: 15 is followed by 50, and code 20
// ends as "Unbekannt: 20". If a code were entered twice, only its first text would ever show.
const TSelf32Text kSelf32Texts[] = {
    {0, "Verarbeitung ohne Fehler beendet."},
    {1, "Fehler beim Öffnen von Dateien/Objekten."},
    {2, "Fehler beim Zugriff auf die Programmumgebung\r\n(z.B. zu wenig Hauptspeicher zum Anlegen von\r\nStrings "
        "oder Objekten)."},
    {3, "Die angegebene Gruppe konnte nicht gefunden werden."},
    {4, "Es existiert bereits eine Gruppe mit diesem Namen."},
    {5, "Fehler beim Schließen von Dateien/Objekten."},
    {6, "Der angegebene Schlüssel konnte nicht gefunden werden."},
    {7, "Die Datenquelle passt nicht zum Objekt (z.B. die\r\nINI-Datei ist keine SELF-Formatbeschreibung)."},
    {8, "Datei/Objekt ist nicht geöffnet."},
    {9, "Der Gruppenname ist ungültig."},
    {10, "Der Schlüsselname ist ungültig."},
    {11, "Der Name ist ungültig."},
    {12, "Kein Objekt mit diesem Namen/Index gefunden."},
    {13, "Das Element existiert bereits."},
    {14, "Zwischen GetFirstxxx und GetNextxxx wurde die\r\nDelete-Methode aufgerufen. Die Sequenz wurde\r\ndadurch "
         "verändert."},
    {15, "Das Ziel für das Verschieben ist ungültig."},
    {50, "Der Open-Aufruf der SELFWrite-Klasse ist\r\nfehlgeschlagen."},
    {51, "Der Schreibversuch ist fehlgeschlagen."},
    {52, kSelf32TempSet},
    {53, "Der Schreibvorgang sollte abgeschlossen\r\nwerden, obwohl noch Muss-Datensätze fehlen\r\nund diese Sätze "
         "nicht generiert werden können."},
    {54, "Die Verwaltungsdatei wird gerade benutzt."},
    {55, "Low-Level-IO-Fehler (z.B. Diskette voll)"},
    {60, "Der Open-Aufruf der SELFRead-Klasse ist\r\nfehlgeschlagen."},
    {61, "Der Leseversuch ist fehlgeschlagen."},
    {62, kSelf32TempSet},
};

} // namespace

QString GetSelf32Error(quint32 code)
{
    for (const TSelf32Text &entry : kSelf32Texts)
        if (entry.Code == code)
            return QString::fromUtf8(entry.Text);
    return QStringLiteral("Unbekannt: %1").arg(code);
}

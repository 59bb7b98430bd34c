/*
 * Holds the fixed list of user rights, each with its number, the number of another right or 0,
 * module text, description and program, and a short second list of selected right numbers. Both
 * are sorted ascending by number, because FindUserRight and FindBarrier search them by halving; a
 * row out of order could be missed without any error. RightInBarrier only asks FindBarrier. The
 * two GetMaxLen functions walk the whole right list and measure the longest module text and
 * description with StrMaxLength.
 */
#include "schema/userrighttable.h"

#include <algorithm>

namespace {

// Module texts (first column "Modul" of the rights list).
constexpr const char *Global = ":Global";
// From here the texts stand in the order of their number blocks: the nth one covers the rights
// from n * 4096 up to the next multiple. Kunden is 1 and starts at 4096, Auftraege is 12 and
// starts at 49152, Werbeadressen is 22 with its block at 90112. Rights under Global lie below
// 4096.
constexpr const char *Kunden = "Kunden";
constexpr const char *Lieferanten = "Lieferanten";
constexpr const char *Mitarbeiter = "Mitarbeiter";
// Block 4 begins at 16384, but its first right is 16393, so the usual offsets 0, 1, 2 and 6 stay
// empty here.
constexpr const char *Adressen = "Adressenverwaltung";
constexpr const char *Artikel = "Artikel";
constexpr const char *Ansprech = "Ansprechpartner";
constexpr const char *Kontakte = "Kontakte";
constexpr const char *Aufgaben = "Aufgaben";
constexpr const char *Termine = "Termine";
constexpr const char *Kundengruppen = "Kundengruppen";
constexpr const char *Artikelgruppen = "Artikelgruppen";
constexpr const char *Auftraege = "Aufträge";
constexpr const char *OPKunden = "Offene Posten (Kunden)";
constexpr const char *Bestellungen = "Bestellungen";
constexpr const char *OPLieferanten = "Offene Posten (Lieferanten)";
constexpr const char *Textbausteine = "Textbausteine";
// Block 17 is divided again in steps of 16: accounts are 69712 to 69714 and rules 69744 to 69746,
// both repeating the offsets 0, 1 and 2 for create, change and delete.
constexpr const char *EMail = "E-Mail Center";
constexpr const char *Druckformulare = "Druckformulare";
// The offsets in this block do not follow the usual pattern: 77824 is "Artikel", not "Neu", and
// each row has 0 as its second number.
constexpr const char *Einstellungen = "Einstellungen";
constexpr const char *Werbeaktionen = "Werbeaktionen";
constexpr const char *Werbesession = "Werbesession";
constexpr const char *Werbeadressen = "Werbeadressprotokoll";

// Short names for the last column of the table. No function here looks at that column, so rows
// with P0, such as 34 and 16393, are still found by FindUserRight and still count towards the
// maximum lengths.
constexpr int P0 = ProgNone, P1 = ProgMain, P16 = ProgMail, P17 = ProgBoth;

} // namespace

// Ident comes first and must rise strictly from row to row. Usual offsets within a block are 0 for
// Neu, 1 for Ändern, 2 for Löschen and 6 for Drucken: 49158 is 12 * 4096 + 6. A second number
// other than 0 is the Ident of another row: 4099 leads to 4098, that to 3, and 3 to 0. The target
// may stand further down, as with 16393 and 28672, so one pass from the top cannot count on having
// met it. Texts repeat, Artikelgruppen being both 21 and 54 under Global, so only Ident identifies
// a row.
const std::array<TUserRightEntry, UserRightCount> UserRightTable = {{
    {1, 0, Global, "Neu", P17},
    {2, 0, Global, "Ändern", P17},
    {3, 0, Global, "Löschen", P17},
    {6, 0, Global, "Drucken", P17},
    {17, 0, Global, "Kundenverwaltung", P17},
    {18, 0, Global, "Lieferanten", P17},
    {19, 0, Global, "Mitarbeiter", P17},
    {20, 0, Global, "Artikelverwaltung", P1},
    {21, 0, Global, "Artikelgruppen", P1},
    {22, 0, Global, "Aufträge", P1},
    {23, 0, Global, "Offene Posten (Kunden)", P17},
    {24, 0, Global, "Bestellungen", P1},
    {25, 0, Global, "Offene Posten (Lieferanten)", P17},
    {26, 0, Global, "1:n-Ansicht -> AP, Kontakte, Aufgaben, ...", P16},
    {27, 0, Global, "Adressgruppen", P17},
    {28, 0, Global, "E-Mail Center", P16},
    {29, 0, Global, "Kontakte", P17},
    {30, 0, Global, "Aufgaben", P16},
    {31, 0, Global, "Kalender", P16},
    {32, 0, Global, "Textbausteine", P16},
    {33, 0, Global, "Datenexport", P17},
    {34, 0, Global, "Verzeichnispfade", P0},
    {35, 0, Global, "Backup/Restore", P17},
    {36, 0, Global, "Programmoptionen", P17},
    {37, 0, Global, "Datenbank-Diagnose", P17},
    {38, 0, Global, "Feldbezeichnungen", P16},
    {39, 0, Global, "Spalteneditor für Listenansichten", P16},
    {40, 0, Global, "Serien-E-Mails", P16},
    {41, 0, Global, "Einzelbrief", P16},
    {42, 0, Global, "Serienbriefe", P16},
    {43, 0, Global, "Sonstige Werbeaktion ausführen", P16},
    {49, 0, Global, "Buchungsübergabe an Fibu/Datev", P1},
    {50, 0, Global, "Lagerbewegungen", P1},
    {52, 0, Global, "Umsatzstatistik nach Rechnungen/Zahlungen", P1},
    {54, 0, Global, "Artikelgruppen", P1},
    {55, 0, Global, "Umsatzstatistik Artikel/Kunden/Gruppen", P1},
    {56, 0, Global, "Mandant wechseln", P17},
    {57, 0, Global, "Mandant erstellen", P17},
    {58, 1, Global, "Datenimport", P17},
    {59, 0, Global, "Datenexport Bildschirmliste", P17},
    {60, 0, Global, "Werbeaktionen-Manager aufrufen", P16},
    {63, 0, Global, "Artikelimport (os-/xtCommerce-Shop)", P1},
    {64, 0, Global, "Artikelexport (os-/xtCommerce-Shop)", P1},

    {4096, 1, Kunden, "Neu", P17},
    {4097, 2, Kunden, "Ändern", P17},
    {4098, 3, Kunden, "Löschen", P17},
    {4099, 4098, Kunden, "Markierte Adressen löschen", P17},
    {4102, 6, Kunden, "Drucken", P17},
    {4103, 0, Kunden, "Kundenumsätze", P1},
    {4104, 4097, Kunden, "Kunden Fibu-Kto ändern", P1},
    {4105, 0, Kunden, "Kunden Ansprechpartner anzeigen", P1},
    {4106, 0, Kunden, "Artikelkäufe des Kunden anzeigen", P1},
    {4107, 0, Kunden, "Kunden Tessaro anzeigen", P1},
    {4108, 29, Kunden, "Kunden Kontakte anzeigen", P1},
    {4109, 0, Kunden, "Kunden Lieferadressen anzeigen", P1},
    {4110, 0, Kunden, "Kundenpreise anzeigen", P1},
    {4111, 4097, Kunden, "Kunden Umsatzfelder leeren", P1},
    {4112, 59, Kunden, "Datenexport Bildschirmliste", P17},
    {4113, 0, Kunden, "Kunden löschen, die Auftrag oder OP haben", P17},
    {4114, 4097, Kunden, "Gruppenzuordnung für alle Kunden", P17},

    {8192, 1, Lieferanten, "Neu", P17},
    {8193, 2, Lieferanten, "Ändern", P17},
    {8194, 3, Lieferanten, "Löschen", P17},
    {8195, 8194, Lieferanten, "Markierte Adressen löschen", P17},
    {8198, 6, Lieferanten, "Drucken", P17},
    {8199, 0, Lieferanten, "Lieferantenumsätze", P1},
    {8200, 8193, Lieferanten, "Lieferanten Fibu-Kto ändern", P1},
    {8201, 0, Lieferanten, "Lieferanten Ansprechpartner anzeigen", P1},
    {8202, 0, Lieferanten, "Artikeleinkäufe beim Lieferanten anzeigen", P1},
    {8203, 29, Lieferanten, "Lieferanten Kontakte anzeigen", P1},
    {8204, 0, Lieferanten, "Lieferanten Lieferprogramm anzeigen", P1},
    {8205, 8193, Lieferanten, "Lieferanten Umsatzfelder leeren", P1},
    {8206, 59, Lieferanten, "Datenexport Bildschirmliste", P17},
    {8207, 8193, Lieferanten, "Gruppenzuordnung für alle Lieferanten", P17},

    {12288, 1, Mitarbeiter, "Neu", P17},
    {12289, 2, Mitarbeiter, "Ändern", P17},
    {12290, 3, Mitarbeiter, "Löschen", P17},
    {12291, 12290, Mitarbeiter, "Markierte Adressen löschen", P17},
    {12294, 6, Mitarbeiter, "Drucken", P17},
    {12295, 29, Mitarbeiter, "Mitarbeiter Kontakte anzeigen", P1},
    {12296, 0, Mitarbeiter, "Mitarbeiter Kunden", P1},
    {12297, 0, Mitarbeiter, "Mitarbeiter Mehr anzeigen", P1},
    {12298, 0, Mitarbeiter, "Mitarbieter Provision anzeigen", P1},
    {12299, 59, Mitarbeiter, "Datenexport Bildschirmliste", P17},
    {12300, 12289, Mitarbeiter, "Gruppenzuordnung für alle Mitarbeiter", P17},

    {16393, 28672, Adressen, "Kontakte für mark. Adressen anlegen", P0},
    {16394, 32768, Adressen, "Aufgaben für mark. Adressen anlegen", P0},
    {16395, 0, Adressen, "Gruppenzuordnungen für mark. Adressen anlegen", P0},
    {16396, 0, Adressen, "Adressen archivieren", P0},

    {20480, 1, Artikel, "Neu", P1},
    {20481, 2, Artikel, "Ändern", P1},
    {20482, 3, Artikel, "Löschen", P1},
    {20483, 20482, Artikel, "Markierte Artikel löschen", P1},
    {20486, 6, Artikel, "Drucken", P1},
    {20487, 20486, Artikel, "Artikeletikett drucken", P1},
    {20488, 20486, Artikel, "Artikelliste drucken", P1},
    {20490, 0, Artikel, "Artikel Fibu", P1},
    {20491, 0, Artikel, "Artikeleinkauf Lieferanten", P1},
    {20492, 20480, Artikel, "Artikel kopieren", P1},
    {20493, 0, Artikel, "Artikelverkäufe an Kunden", P1},
    {20494, 0, Artikel, "Artikelpreise", P1},
    {20495, 0, Artikel, "Artikel Preiskalkulation", P1},
    {20496, 0, Artikel, "Artikelstückliste", P1},
    {20497, 20481, Artikel, "Artikelumsatzfelder leeren", P1},
    {20498, 59, Artikel, "Datenexport Bildschirmliste", P17},

    {24576, 1, Ansprech, "Neu", P17},
    {24577, 2, Ansprech, "Ändern", P17},
    {24578, 3, Ansprech, "Löschen", P17},
    {24582, 6, Ansprech, "Drucken", P17},

    {28672, 1, Kontakte, "Neu", P17},
    {28673, 2, Kontakte, "Ändern", P17},
    {28674, 3, Kontakte, "Löschen", P17},
    {28675, 28674, Kontakte, "Markierte Kontakte löschen", P17},
    {28678, 6, Kontakte, "Drucken", P17},

    {32768, 1, Aufgaben, "Neu", P16},
    {32769, 2, Aufgaben, "Ändern", P16},
    {32770, 3, Aufgaben, "Löschen", P16},
    {32771, 32770, Aufgaben, "Alle mark. Aufgaben löschen", P16},
    {32774, 6, Aufgaben, "Drucken", P16},
    {32775, 0, Aufgaben, "Aufgaben aller Benutzer anzeigen", P16},

    {36864, 1, Termine, "Neu", P16},
    {36865, 2, Termine, "Ändern", P16},
    {36866, 3, Termine, "Löschen", P16},
    {36870, 6, Termine, "Drucken", P16},

    {40960, 1, Kundengruppen, "Neu", P17},
    {40961, 2, Kundengruppen, "Ändern", P17},
    {40962, 3, Kundengruppen, "Löschen", P17},
    {40966, 6, Kundengruppen, "Drucken", P17},
    {40967, 1, Kundengruppen, "Gruppenzuordnungen (Adressen)", P17},

    {45056, 1, Artikelgruppen, "Neu", P1},
    {45057, 2, Artikelgruppen, "Ändern", P1},
    {45058, 3, Artikelgruppen, "Löschen", P1},
    {45062, 6, Artikelgruppen, "Drucken", P1},
    {45063, 1, Artikelgruppen, "Alle Gruppenzuordnungen aktualisieren", P1},

    {49152, 1, Auftraege, "Neu", P1},
    {49153, 2, Auftraege, "Ändern", P1},
    {49154, 3, Auftraege, "Löschen", P1},
    {49155, 49154, Auftraege, "Alle mark. Aufträge löschen", P1},
    {49158, 6, Auftraege, "Drucken", P1},
    {49159, 49153, Auftraege, "Buchen", P1},
    {49160, 49158, Auftraege, "Liste drucken", P1},
    {49161, 49158, Auftraege, "Provisionsabrechnung", P1},
    {49162, 49158, Auftraege, "Sonstiges drucken", P1},
    {49163, 0, Auftraege, "Lastschriften erstellen", P1},
    {49164, 0, Auftraege, "Sammelrechnung erstellen", P1},
    {49165, 49153, Auftraege, "Stornieren", P1},
    {49166, 59, Auftraege, "Datenexport Bildschirmliste", P1},
    {49167, 33, Auftraege, "Datenexport", P1},

    {53248, 1, OPKunden, "Neu", P1},
    {53249, 2, OPKunden, "Ändern", P1},
    {53250, 3, OPKunden, "Löschen", P1},
    {53254, 6, OPKunden, "Drucken", P1},
    {53255, 53254, OPKunden, "Mahnung drucken", P1},
    {53256, 53254, OPKunden, "Liste drucken", P1},
    {53257, 53254, OPKunden, "Zahlungseingänge drucken", P1},
    {53258, 0, OPKunden, "Mahnlauf", P1},
    {53259, 0, OPKunden, "Mahnvorgaben", P1},
    {53260, 0, OPKunden, "Summe", P1},
    {53261, 0, OPKunden, "Zahlungseingang", P1},

    {57344, 1, Bestellungen, "Neu", P1},
    {57345, 2, Bestellungen, "Ändern", P1},
    {57346, 3, Bestellungen, "Löschen", P1},
    {57347, 57346, Bestellungen, "Alle mark. Bestellungen löschen", P1},
    {57350, 6, Bestellungen, "Drucken", P1},
    {57351, 57345, Bestellungen, "Buchen", P1},
    {57352, 57345, Bestellungen, "Stornieren", P1},
    {57353, 0, Bestellungen, "Überweisungen erstellen", P1},
    {57354, 59, Bestellungen, "Datenexport Bildschirmliste", P1},
    {57355, 33, Bestellungen, "Datenexport", P1},

    {61440, 1, OPLieferanten, "Neu", P1},
    {61441, 2, OPLieferanten, "Ändern", P1},
    {61442, 3, OPLieferanten, "Löschen", P1},
    {61446, 6, OPLieferanten, "Drucken", P1},
    {61447, 0, OPLieferanten, "Zahlungsausgang", P1},

    {65536, 1, Textbausteine, "Neu", P16},
    {65537, 2, Textbausteine, "Ändern", P16},
    {65538, 3, Textbausteine, "Löschen", P16},
    {65542, 6, Textbausteine, "Drucken", P16},

    {69632, 1, EMail, "Neu", P16},
    {69633, 2, EMail, "Ändern", P16},
    {69634, 3, EMail, "Löschen", P16},
    {69638, 6, EMail, "Drucken", P16},
    {69641, 0, EMail, "E-Mail-Optionen", P16},
    {69648, 0, EMail, "E-Mails senden und empfangen", P16},
    {69649, 69648, EMail, "E-Mails senden", P16},
    {69650, 69648, EMail, "E-Mails empfangen", P16},
    {69651, 0, EMail, "E-Mail einem anderen Benutzer zuweisen", P16},
    {69654, 69633, EMail, "E-Mails des Posteingangs bearbeiten/ändern", P16},
    {69664, 0, EMail, "Dateianlagen öffnen", P16},
    {69665, 69664, EMail, "Ausführbare Dateianlagen öffnen", P16},
    {69666, 69664, EMail, "Dateianlagen, die Scripte enthalten können, öffnen", P16},
    {69667, 3, EMail, "Dateianlagen löschen", P16},
    {69680, 1, EMail, "Ordner anlegen", P16},
    {69681, 69633, EMail, "Ordner verschieben", P16},
    {69682, 69634, EMail, "Ordner löschen", P16},
    {69683, 69633, EMail, "Ordner umbenennen", P16},
    {69696, 0, EMail, "E-Mail-Konten", P16},
    {69712, 1, EMail, "E-Mail-Konto anlegen", P16},
    {69713, 2, EMail, "E-Mail-Konto ändern", P16},
    {69714, 3, EMail, "E-Mail-Konto löschen", P16},
    {69728, 0, EMail, "E-Mail Regeln aufrufen", P16},
    {69744, 1, EMail, "E-Mail Regeln erstellen", P16},
    {69745, 2, EMail, "E-Mail Regeln ändern", P16},
    {69746, 3, EMail, "E-Mail Regeln löschen", P16},

    {73728, 1, Druckformulare, "Neu", P1},
    {73729, 2, Druckformulare, "Ändern", P1},
    {73730, 3, Druckformulare, "Löschen", P1},
    {73731, 73729, Druckformulare, "Formularlayout", P1},

    {77824, 0, Einstellungen, "Artikel", P1},
    {77825, 0, Einstellungen, "Aufträge", P1},
    {77826, 0, Einstellungen, "Bestellungen", P1},
    {77827, 0, Einstellungen, "Banking", P1},
    {77828, 0, Einstellungen, "Fibu/Datev", P1},
    {77829, 0, Einstellungen, "Steuersätze", P1},
    {77830, 0, Einstellungen, "Kunden", P1},
    {77831, 0, Einstellungen, "Lieferanten", P1},

    {81920, 1, Werbeaktionen, "Neu", P16},
    {81921, 2, Werbeaktionen, "Ändern", P16},
    {81922, 3, Werbeaktionen, "Löschen", P16},
    {81923, 81921, Werbeaktionen, "Schreibschutz entfernen, wenn Werbeaktion ausgeführt wurde", P16},

    {86018, 90114, Werbesession, "Löschen", P16},

    {90114, 3, Werbeadressen, "Löschen", P16},
}};

// Seven Idents picked from UserRightTable, each of which has its row there. Keep them ascending
// for the search in FindBarrier. The number of values must equal BarrierCount: one too many does
// not compile, one too few leaves a 0 at the end, which breaks the order.
const std::array<int, BarrierCount> BarrierTable = {4113, 4114, 8207, 12300, 69665, 69666, 81923};

// Returns a pointer into the static table, which stays valid while the program runs and must not
// be freed, or null for a number that is no right.
const TUserRightEntry *FindUserRight(int ident)
{
    // lower_bound stops at the first row whose Ident is not below the wanted one, which need not
    // be a match: 4 falls into the gap after 3 and lands on 6.
    const auto found = std::lower_bound(UserRightTable.begin(), UserRightTable.end(), ident,
                                        [](const TUserRightEntry &entry, int id) { return entry.Ident < id; });
    // The end test has to come first, since a number above 90114 yields end(), which must not be
    // dereferenced. The comparison then rejects gaps such as 4.
    return found != UserRightTable.end() && found->Ident == ident ? &*found : nullptr;
}

// Gives the entry's address, not a flag, so a caller can also derive its index by subtracting
// BarrierTable.data(): 69665 is at index 4. Null means not listed.
const int *FindBarrier(int ident)
{
    // The plain < of int is enough here, as the entries are bare numbers. 4112 lands on 4113 and
    // is turned away by the comparison below.
    const auto found = std::lower_bound(BarrierTable.begin(), BarrierTable.end(), ident);
    return found != BarrierTable.end() && *found == ident ? &*found : nullptr;
}

// An unknown number gives the same false as a known right outside the list, because UserRightTable
// is not consulted. A caller who must tell them apart needs FindUserRight.
bool RightInBarrier(int ident)
{
    return FindBarrier(ident) != nullptr;
}

// One step of a running maximum: feed the result back in as current for the next text. An empty
// text never lowers it.
int StrMaxLength(int current, const QString &text)
{
    // size() counts UTF-16 units, so an umlaut counts once, not as its two UTF-8 bytes. The cast
    // is needed because std::max takes two arguments of one type.
    return std::max(current, int(text.size()));
}

// The result is a number of characters, not a width on screen. With the texts as written in the
// table it is 27, from "Offene Posten (Lieferanten)".
int GetMaxLen_Module()
{
    int result = 0;
    for (const TUserRightEntry &entry : UserRightTable)
        result = StrMaxLength(result, entry.Module());
    return result;
}

// Works like GetMaxLen_Module on the description column and walks the table anew on each call. As
// written, the longest text is that of 81923 with 58 characters.
int GetMaxLen_Declaration()
{
    int result = 0;
    for (const TUserRightEntry &entry : UserRightTable)
        result = StrMaxLength(result, entry.Declaration());
    return result;
}

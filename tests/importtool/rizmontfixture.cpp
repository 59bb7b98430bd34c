/*
 * Builds a folder of small Paradox tables for import tests, covering addresses, articles,
 * documents, forms and settings, with ordinary rows next to awkward ones. WriteRizmontTables runs
 * one function per subject, and each hands its columns and rows to a shared TWriter, which writes
 * the table and remembers it under its file name. The tables refer to each other only through the
 * text of their numbers, so OldNr(10) has to mean the same customer in all of them. References
 * without a target are part of the data. The scale options add rows in number ranges of their own,
 * so they do not collide with the fixed rows.
 */
#include "rizmontfixture.h"

#include "importtool/steps/setupimport.h"
#include "common/pdxfixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTime>
#include <algorithm>

namespace {

// Writes the tables into one folder in one code page and keeps what it wrote.
struct TWriter {
    QString Folder;
    int Codepage = 1252;
    // Keyed by the file name exactly as passed to Write; a table that was not written has no
    // entry.
    TRizmontTables Tables;

    // Each row must list its values in the order of the columns. The first "keys" columns form the
    // primary key; 0 leaves the table without one.
    void Write(const QString &file, std::vector<TPdxColumn> columns, std::vector<QVariantList> rows, int keys)
    {
        TPdxFixture f;
        f.Columns = std::move(columns);
        f.Rows = std::move(rows);
        f.PrimaryKeys = keys;
        f.Codepage = Codepage;
        WritePdxTable(Folder, file, f);
        // Keeps the rows in the order given here, whereas a keyed table is read back in key order.
        Tables[file] = f;
    }
};

// Customers, suppliers and employees share one column layout. Later steps change single fields by
// position, so a column added or moved in that layout also moves the indexes used below.
void Addresses(TWriter &w, const TRizmontOptions &options)
{
    const TRizmontScale &scale = options.Scale;
    const std::vector<TPdxColumn> adr = {
        {"Nr", 'A', 8},         {"Anrede", 'A', 25},   {"Vorname", 'A', 30}, {"Name", 'A', 60},
        {"Name2", 'A', 50},     {"Name3", 'A', 50},    {"Strasse", 'A', 40}, {"PLZ", 'A', 9},
        {"Ort", 'A', 40},       {"Telefon1", 'A', 30}, {"Telefon2", 'A', 30}, {"Telefon3", 'A', 30},
        {"Fax", 'A', 30},       {"EMail", 'A', 70},
        {"Gruppe", 'A', 80},    {"VertreterNr", 'A', 8}, {"ZahlBedingungen", 'A', 60},
        {"NrZweitadresse", 'A', 8}, {"Seit", 'D'},     {"Mahnsperre", 'A', 1}, {"Umsatz", 'N'},
        {"GeaendertAm", '@'}};
    // Only the fields that tests vary are parameters; the rest is the same in each row. The time
    // stamp must stay the last value, because the clock change option replaces it through back().
    auto row = [](const QString &nr, const QString &anrede, const QString &vorname, const QString &name,
                  const QString &name2 = {}, const QString &name3 = {}, const QString &gruppe = {},
                  const QString &vertreter = {}, const QString &zahl = {}, const QString &zweit = {}) {
        return QVariantList{nr, anrede, vorname, name, name2, name3, QString::fromUtf8("Hauptstraße 1"), "12345",
                            QString::fromUtf8("Köln-Mülheim"), "030/123-45", "", "", "030 99", "Info@Example.DE", gruppe,
                            vertreter, zahl, zweit, QDate(2001, 2, 3), "x", 10.5,
                            QDateTime(QDate(2006, 12, 31), QTime(23, 59, 58))};
    };
    w.Write("Mitarbei.db", adr, {row(OldNr(1), "Herr", "Max", "Maier"), row(OldNr(2), "Frau", "Lea", "Schulz")}, 1);
    // The cases are a group list with a repeat (A;B;A), one where a name contains another (B;AB),
    // one of separators only, a second address that exists (12) and one that does not (99), a
    // number that is not numeric, and a number of blanks.
    std::vector<QVariantList> kunden = {
        row(OldNr(10), "Herr Prof. Dr.", "Hans", QString::fromUtf8("Müller"), {}, {}, "A;B;A", OldNr(1), "per Bankeinzug"),
        row(OldNr(11), "Frau", "Dr. Eva", "Schmidt", {}, {}, "B;AB", {}, "Lastschrift", OldNr(12)),
        row(OldNr(12), "Familie", "", "Meier", {}, {}, ";;"),
        row(OldNr(13), "Fa.", "", "Bau GmbH", {}, {}, {}, {}, {}, OldNr(99)),
        row("K-7", "Familie", "", "Voll", "zwei", "drei"),
        row("   ", "Herr", "", "Ohne Nummer"),
    };
    // Numbers run from 1000 upwards; contacts, second addresses, prices and documents compute the
    // same numbers again to point at these rows.
    for (int i = 0; i < scale.Addresses; ++i)
        kunden.push_back(row(OldNr(1000 + i), "Herr", "Vor", QStringLiteral("Kunde %1").arg(i), {}, {}, options.ScaleGroup));
    // Customer 10 gets an hour that German clocks skip, customer 11 one that they pass twice.
    if (options.ClockChange) {
        kunden[0].back() = ClockSkipped();
        kunden[1].back() = ClockRepeated();
    }
    if (options.LongTexts) {
        // 51 characters for NAME(40); three phone numbers of 30 digits whose
        // match code is wider than its column.
        QVariantList wide = row(OldNr(20), "Herr", "", QStringLiteral("Langname-").repeated(6).left(51));
        // Thirty digits fill each phone column to its full width of 30, so the source table itself
        // still holds them uncut.
        const QString digits = QStringLiteral("0123456789").repeated(3);
        // Positions 9 to 11 are Telefon1 to Telefon3.
        for (int i : {9, 10, 11})
            wide[i] = digits;
        wide[12] = QString(); // no fax
        kunden.push_back(wide);
    }
    w.Write("Kunden.db", adr, kunden, 1);
    w.Write("Liefer.db", adr, {row(OldNr(100), "Fa.", "", "Holz AG"), row(OldNr(101), "Fa.", "", "Metall KG")}, 1);

    // The key is Art, Nr and Name, so customer 10 can have two contact persons as long as their
    // names differ.
    std::vector<QVariantList> ansprech = {
        {"K", OldNr(10), "Berg", "Anna", "Frau", QString::fromUtf8("Einkäuferin"), "Tel 1", "0170", "Fax", "Anna@Berg.DE",
         QDate(1970, 5, 6), QString::fromUtf8("für Öl")},
        {"K", OldNr(10), "Kurz", "", "Herr", "", "", "", "", "", QVariant(), ""},
        {"K", OldNr(11), "Lang", "Eva", "Frau", "", "", "", "", "", QVariant(), ""},
        {"L", OldNr(100), "Holz", "Paul", "Herr", "", "", "", "", "", QVariant(), ""},
    };
    for (int i = 0; i < scale.Addresses; ++i)
        ansprech.push_back({"K", OldNr(1000 + i), "Partner", QStringLiteral("P%1").arg(i), "Herr", "", "", "", "", "",
                            QVariant(), ""});
    w.Write("Ansprech.db",
          {{"Art", 'A', 1}, {"Nr", 'A', 8}, {"Name", 'A', 40}, {"Vorname", 'A', 30}, {"Anrede", 'A', 25},
           {"Position", 'A', 30}, {"Telefon", 'A', 30}, {"Telefon2", 'A', 30}, {"Fax", 'A', 30}, {"EMail", 'A', 60},
           {"Geburtstag", 'D'}, {"FreiFeld01", 'A', 30}},
          ansprech, 3);
    // The folder may hold the table from an earlier call, so leaving out the write is not enough;
    // the file has to go as well.
    if (options.WithoutOptional)
        QFile::remove(QDir(w.Folder).filePath(QStringLiteral("Gruppen.DB")));
    else
        w.Write("Gruppen.DB", {{"KurzBez", 'A', 25}, {"Bezeichnung", 'A', 60}}, {{"A", "Gruppe A"}, {"B", "Gruppe B"}}, 1);
    // Group C has no row in Gruppen.DB, and customer 10 does not list it in its own group field
    // either.
    w.Write("GrZuord.DB", {{"Nr", 'A', 8}, {"Gruppe", 'A', 25}, {"Zuordnungsdatum", 'D'}},
          {{OldNr(10), "C", QDate(2005, 1, 1)}}, 2);
    std::vector<TPdxColumn> kontaktCols = {{"Art", 'A', 1},         {"Nr", 'A', 8},   {"Datum", 'D'}, {"KontaktArt", 'A', 20},
                                           {"Name", 'A', 60},       {"Anlass", 'A', 40}, {"ID", 'L'}};
    // One contact has no number and one names customer 555, who does not exist. The others cover a
    // customer, a supplier and an employee, told apart by Art.
    std::vector<QVariantList> kontakte = {{"K", OldNr(10), QDate(2006, 1, 10), "Telefon", QString::fromUtf8("Müller"), "Anfrage", 501},
                                          {"K", OldNr(11), QDate(2006, 2, 1), "Besuch", "Schmidt", "", 502},
                                          {"K", "", QDate(2006, 2, 2), "Telefon", "Unbekannt", "", 503},
                                          {"K", OldNr(555), QDate(2006, 2, 3), "Brief", "Weg", "", 504},
                                          {"L", OldNr(100), QDate(2006, 3, 1), "Brief", "Holz AG", "", 505},
                                          {"M", OldNr(1), QDate(2006, 3, 2), "", "Maier", "", 506}};
    // Zeit goes to the end of columns and rows alike. Only contact 501 gets a time, the others
    // stay empty. The contact is found by its ID at position 6, so this has to run before the ID
    // column is removed.
    if (options.ContactTimes) {
        kontaktCols.push_back({"Zeit", 'T'});
        for (QVariantList &kontakt : kontakte)
            kontakt << (kontakt.at(6).toInt() == 501 ? QVariant(QTime(9, 30)) : QVariant());
        // Nested here because back() is the time only once Zeit has been added; without it, back()
        // would overwrite the ID. Date and time are stored in separate columns, so both are set.
        if (options.ClockChange) {
            kontakte[0][2] = ClockSkipped().date();
            kontakte[0].back() = ClockSkipped().time();
        }
    }
    // Takes the ID out of the columns and out of each row at the same position, which keeps values
    // and columns aligned. Zeit, if present, moves from position 7 to 6.
    if (options.WithoutOptional) {
        const int id = 6;
        kontaktCols.erase(kontaktCols.begin() + id);
        for (QVariantList &kontakt : kontakte)
            kontakt.removeAt(id);
    }
    w.Write("Kontakte.db", kontaktCols, kontakte, 3);
    // The link from 11 to 12 repeats the second address already given in the customer's own row,
    // and 99 has no address.
    std::vector<QVariantList> kunlief = {{OldNr(10), OldNr(12)}, {OldNr(11), OldNr(12)}, {OldNr(10), OldNr(99)}};
    // Pairs neighbours: with 5 addresses, 1000 gets 1001 and 1002 gets 1003, while 1004 stays
    // alone. The test on i + 1 keeps the partner within the addresses written.
    for (int i = 0; i + 1 < scale.Addresses; i += 2)
        kunlief.push_back({OldNr(1000 + i), OldNr(1001 + i)});
    w.Write("Kunlief.db", {{"Kundennr", 'A', 8}, {"NrZweitAdresse", 'A', 8}}, kunlief, 2);
}

// Article groups, articles, customer prices and parts lists. Suppliers and customers are named by
// the numbers that Addresses uses.
void Articles(TWriter &w, const TRizmontScale &scale, bool clockChange)
{
    w.Write("ArtGrup.db", {{"Gruppe", 'A', 25}, {"Bezeichnung", 'A', 60}},
          {{"Holz", QString::fromUtf8("Hölzer aller Art")}, {"Metall", "Alles aus Metall"}, {"", "leer"}}, 1);
    const std::vector<TPdxColumn> cols = {{"Artikelnr", 'A', 15},   {"Bezeichnung", 'A', 40},  {"Gruppe", 'A', 25},
                                          {"EKPreis", 'N'},         {"VK1", 'N'},              {"Bestand", 'N'},
                                          {"BestandFuehren", 'A', 1}, {"LieferantNr", 'A', 8}, {"StuecklisteUebernehmen", 'A', 1},
                                          {"LetzteBestellungNr", 'A', 12}, {"PassiverArtikel", 'A', 1}};
    // Group "holz" differs from "Holz" only in case, and "Schrauben" has no group row. Supplier 77
    // does not exist, one article number consists of digits only, and one is empty.
    std::vector<QVariantList> rows = {
        {"A-1", QString::fromUtf8("Brett Eiche geölt"), "holz", 2.5, 5.0, 12.0, "J", OldNr(100), "N", "B-1", "x"},
        {"A-2", "Schraube", "Schrauben", 0.1, 0.2, 0.0, "J", "", "N", "", "J"},
        {"A-3", "Regal", "Holz", 50.0, 99.0, 5.0, "N", "", "J", "", ""},
        {"100", "Nagel", "Metall", 0.05, 0.1, 7.5, "J", OldNr(77), "", "", ""},
        {"", "ohne Nummer", "", 0.0, 0.0, 0.0, "N", "", "", "", ""},
    };
    // Stock runs through 0 to 4, so every fifth article, starting with S-0, has none.
    for (int i = 0; i < scale.Articles; ++i)
        rows.push_back({QStringLiteral("S-%1").arg(i), "Serie", "Metall", 1.0, 2.0, double(i % 5), "J", "", "N", "", ""});
    std::vector<TPdxColumn> columns = cols;
    // The column needs a value in each row, so rows other than the first two get an empty one.
    if (clockChange) {
        columns.push_back({"VKGeaendertAm", '@'});
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] << (i == 0 ? QVariant(ClockSkipped()) : i == 1 ? QVariant(ClockRepeated()) : QVariant());
    }
    w.Write("Artikel.db", columns, rows, 1);
    // One price names customer 77, who does not exist, and one names no customer at all.
    std::vector<QVariantList> preise = {{"A-1", OldNr(10), 4.5, 10.0}, {"A-1", OldNr(77), 4.0, 1.0},
                                        {"A-2", "", 0.15, 1.0},        {"100", OldNr(11), 0.08, 100.0}};
    // Price i needs both article S-i and customer 1000 + i, so the smaller count decides: 3
    // articles and 10 addresses give 3 prices.
    for (int i = 0; i < scale.Articles && i < scale.Addresses; ++i)
        preise.push_back({QStringLiteral("S-%1").arg(i), OldNr(1000 + i), 1.5, 1.0});
    w.Write("KunPreis.db", {{"Artikelnr", 'A', 15}, {"Kundennr", 'A', 8}, {"VK", 'N'}, {"VKabMen", 'N'}}, preise, 2);
    // A-3 is made of two known articles and of X-9, which is not in Artikel.db.
    w.Write("Artstlst.db", {{"OArtikelNr", 'A', 15}, {"ArtikelNr", 'A', 15}, {"Sortierung", 'A', 3}, {"Menge", 'N'}},
          {{"A-3", "A-1", "1", 2.0}, {"A-3", "A-2", "2", 8.0}, {"A-3", "X-9", "3", 1.0}}, 2);
}

// Orders, purchase orders, their positions, open items, payments and bookings, joined by document
// number. Purchase orders use the same layouts as orders.
void Documents(TWriter &w, const TRizmontScale &scale, bool ownNumbers)
{
    const std::vector<TPdxColumn> cols = {
        {"Auftragnr", 'A', 12}, {"Datum", 'D'},          {"Auftragart", 'S'},     {"AtrTyp1", 'A', 1},
        {"AtrTyp2", 'A', 1},    {"AtrTyp3", 'A', 1},     {"AtrTyp4", 'A', 1},     {"AtrTyp5", 'A', 1},
        {"AtrTyp6", 'A', 1},    {"Kundennr", 'A', 8},    {"NrZweitAdresse", 'A', 8}, {"Vertreternr", 'A', 8},
        {"UrsprungNr", 'A', 12}, {"FortgefuehrtNr", 'A', 12}, {"Endbetrag", 'N'}, {"Erledigt", 'A', 1},
        {"Name", 'A', 40}};
    // The digits in flags name the AtrTyp columns to set: "35" puts "J" into AtrTyp3 and AtrTyp5
    // and leaves the other four empty.
    auto doc = [](const QString &nr, int art, const QString &flags, const QString &kunde, const QString &zweit,
                  const QString &ursprung, const QString &fortgefuehrt, const QString &erledigt) {
        QVariantList row{nr, QDate(2006, 3, 15), art};
        for (int i = 0; i < 6; ++i)
            row << (flags.contains(QString::number(i + 1)) ? "J" : "");
        row << kunde << zweit << OldNr(1) << ursprung << fortgefuehrt << 119.0 << erledigt << "alter Name";
        return row;
    };
    // 4711 names itself as its origin and 4712 names 4711. A-17 has a number that is not numeric
    // and was continued as 4712. The last document has no number, customer or links.
    std::vector<QVariantList> auftraege = {
        doc("4711", 0, "35", OldNr(10), "", "4711", "", "1"),
        doc("4712", 0, "", OldNr(11), OldNr(12), "4711", "", "0"),
        doc("A-17", 4, "", OldNr(13), "", "", "4712", ""),
        doc("", 1, "", "", "", "", "", ""),
    };
    const std::vector<TPdxColumn> posCols = {{"Auftragnr", 'A', 12}, {"Pos", 'S'},  {"Artikelnr", 'A', 15},
                                             {"Bezeichnung", 'A', 40}, {"Menge", 'N'}, {"EPreis", 'N'}};
    // The positions "#Z" and "#ZWB" carry a marker in place of a text, without article, quantity
    // or price. X-9 is an article that does not exist.
    std::vector<QVariantList> positionen = {{"4711", 1, "A-1", "Brett", 2.0, 5.0},
                                            {"4711", 2, "", "#Z", 0.0, 0.0},
                                            {"4711", 3, "", "#ZWB", 0.0, 0.0},
                                            {"4712", 1, "100", "Nagel", 10.0, 0.1},
                                            {"A-17", 1, "X-9", "weg", 1.0, 1.0}};
    const std::vector<TPdxColumn> opCols = {{"Auftragnr", 'A', 12}, {"Kundennr", 'A', 8}, {"Datum", 'D'},
                                            {"AuftragsWert", 'N'},  {"MahnDatum1", 'D'},  {"MahnDatum2", 'D'},
                                            {"MahnDatum3", 'D'},    {"MahnDatum4", 'D'},  {"MahnDatum5", 'D'},
                                            {"Uneinbringlich", 'A', 1}};
    const QDate dunned(2006, 5, 1);
    // The first item has dunning dates 1 and 3 but a gap at 2. Item 9999 belongs to no document,
    // and Uneinbringlich appears as "x", "J" and empty.
    std::vector<QVariantList> offpos = {{"4711", OldNr(10), QDate(2006, 3, 15), 119.0, dunned, QVariant(), dunned,
                                         QVariant(), QVariant(), "x"},
                                        {"4712", OldNr(11), QDate(2006, 3, 16), 10.0, QVariant(), QVariant(), QVariant(),
                                         QVariant(), QVariant(), "J"},
                                        {"9999", OldNr(10), QDate(2006, 3, 17), 1.0, QVariant(), QVariant(), QVariant(),
                                         QVariant(), QVariant(), ""}};
    const std::vector<TPdxColumn> zahlCols = {{"Auftragnr", 'A', 12}, {"Kundennr", 'A', 8}, {"ZahlDatum", 'D'},
                                              {"ZahlBetrag", 'N'}};
    // The payment for 8888 has neither a document nor an open item.
    std::vector<QVariantList> umsatz = {{"4711", OldNr(10), QDate(2006, 4, 3), 50.0},
                                        {"8888", OldNr(10), QDate(2006, 4, 4), 1.0}};
    std::vector<QVariantList> offposBe = {
        {"B-1", OldNr(100), QDate(2006, 3, 20), 10.0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), ""}};
    for (int i = 0; i < scale.Documents; ++i) {
        const QString nr = QString::number(100000 + i);
        // Customers are dealt out in turn: with 3 addresses, documents 0 to 3 go to 1000, 1001,
        // 1002 and 1000. Without scaled addresses customer 10 takes them all, which also avoids a
        // modulo by zero.
        const QString kunde = scale.Addresses > 0 ? OldNr(1000 + i % scale.Addresses) : OldNr(10);
        auftraege.push_back(doc(nr, 4, "", kunde, "", "", "", "0"));
        for (int p = 1; p <= scale.PositionsPerDocument; ++p)
            positionen.push_back({nr, p, scale.Articles > 0 ? QStringLiteral("S-%1").arg((i + p) % scale.Articles)
                                                            : QStringLiteral("A-1"),
                                  "Serie", 1.0, 2.0});
        // Open item and payment carry the same amount, so each scaled document is matched by one
        // payment in full.
        offpos.push_back({nr, kunde, QDate(2006, 6, 1), 8.0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), ""});
        umsatz.push_back({nr, kunde, QDate(2006, 6, 2), 8.0});
    }
    w.Write("Auftrag.db", cols, auftraege, 1);
    w.Write("AtrPos.db", posCols, positionen, 2);
    w.Write("Bestell.db", cols, {doc("B-1", 3, "", OldNr(100), "", "", "", ""), doc("B-2", 2, "", OldNr(101), "", "", "", "")}, 1);
    w.Write("BestPos.db", posCols, {{"B-1", 1, "A-2", "Schraube", 100.0, 0.1}}, 2);
    // The old record numbers of these tables, all the same number: taken
    // over, they would clash with each other and with the new ones.
    std::vector<TPdxColumn> opOwn = opCols, zahlOwn = zahlCols;
    if (ownNumbers) {
        opOwn.push_back({"LfdNr", 'L'});
        zahlOwn.push_back({"LfdNr", 'L'});
        // Goes through pointers so that the row lists themselves grow by the value for the new
        // column. UmsatzBe.db keeps the plain layout and is not in this list.
        for (auto *rows : {&offpos, &offposBe, &umsatz})
            for (QVariantList &row : *rows)
                row << 1;
    }
    w.Write("Offpos.db", opOwn, offpos, 1);
    w.Write("OffPosBe.db", opOwn, offposBe, 1);
    // Written without a key, so a document number may occur in more than one payment.
    w.Write("Umsatz.db", zahlOwn, umsatz, 0);
    w.Write("UmsatzBe.db", zahlCols, {{"B-1", OldNr(100), QDate(2006, 4, 5), 10.0}}, 0);
    const std::vector<TPdxColumn> fibuCols = {{"Lfdnr", 'L'}, {"Datum", 'D'}, {"Auftragnr", 'A', 12},
                                              {"Buchungstext", 'A', 60}, {"Brutto", 'N'}};
    w.Write("Fibu.db", fibuCols,
            {{7, QDate(2006, 3, 15), "4711", QString::fromUtf8("Rechnung 4711 über Bürobedarf"), 119.0},
             {8, QDate(2006, 3, 16), "", "frei", 1.0}},
            1);
    w.Write("Fibuarchiv.db", fibuCols, {{9, QDate(2005, 1, 1), "4712", "alt", 2.0}}, 1);
    w.Write("StSatz.db", {{"Steuersatz", 'A', 2}, {"Bezeichnung", 'A', 80}, {"Steuer", 'N'}},
          {{"1", "voller Satz", 16.0}, {"2", QString::fromUtf8("ermäßigt"), 7.0}}, 1);
}

// Writes the form files to formPath and the table that names them to the data folder. The files
// hold only a short text with their own name.
void Forms(TWriter &w, const QString &formPath, bool unreadable)
{
    QDir().mkpath(formPath);
    if (unreadable) {
        // A folder takes the name of the .lsv file beside kaputt.lst. Opening it as a file fails,
        // whatever rights the user running the test has.
        QDir().mkpath(QDir(formPath).filePath(QStringLiteral("kaputt.lsv")));
        QFile project(QDir(formPath).filePath(QStringLiteral("kaputt.lst")));
        if (project.open(QIODevice::WriteOnly))
            project.write("Formular kaputt.lst");
    }
    for (const char *file : {"re.lst", "re.lsv", "kun.lst"}) {
        QFile f(QDir(formPath).filePath(QLatin1String(file)));
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray("Formular ") + file);
    }
    // "rechnung" is in lower case, two forms share re.lst, kun.lst has no .lsv beside it, and the
    // label names no file.
    std::vector<QVariantList> rows = {
        {"Auftrag", "rechnung", "Rechnung", "B", "re.lst", "1", 2, "alt"},
        {"Auftrag", "Mahnung", "Mahnung", "L", "re.lst", "2", 1, ""},
        {"Kunden", "Liste", "Kundenliste", "L", "kun.lst", "3", 1, ""},
        {"Artikel", "Etikett", QStringLiteral("Etikett mit einer sehr langen Bezeichnung, die abgeschnitten wird"), "E",
         "", "4", 1, ""}};
    // Goes in as the second row, not the last, so that readable forms follow the unreadable one;
    // the table has no key and is read in this order.
    if (unreadable)
        rows.insert(rows.begin() + 1, {"Auftrag", "Angebot", "Angebot", "L", "kaputt.lst", "5", 1, ""});
    w.Write("Formular.db",
          {{"Modul", 'A', 20}, {"Typ", 'A', 20}, {"Bezeichnung", 'A', 60}, {"EtikettListe", 'A', 1},
           {"DateiErsteSeite", 'A', 80}, {"Sortierung", 'A', 2}, {"Ausdrucke", 'S'}, {"Bemerkung", 'A', 60}},
          rows, 0);
}

// Writes the settings as two tables of one row each, with one column per old key. A dropped key
// loses its column, not just its value.
void Setup(TWriter &w, const QStringList &drop, const QMap<QString, QVariant> &values)
{
    std::vector<TPdxColumn> cols, cols2;
    QVariantList row, row2;
    for (const QString &key : SetupOldKeys()) {
        if (drop.contains(key))
            continue;
        const bool second = key.startsWith(QLatin1String("Datev")) || key.startsWith(QLatin1String("Ledrano"));
        // By default a column holds the first 8 characters of its own name, which fits the width
        // of 10 and shows in a test which column a value came from.
        QVariant value = key.left(8);
        char type = 'A';
        int len = 10;
        // The last character of the key is the dunning level, so a key ending in 3 gives "Stufe
        // 3".
        if (key.startsWith(QLatin1String("Mahntext")) || key.startsWith(QLatin1String("Mahntitel"))) {
            value = QStringLiteral("Stufe %1").arg(key.right(1));
            len = 20;
        } else if (key.startsWith(QLatin1String("MahnGebuehr"))) {
            // The fee grows with the level: a key ending in 2 gives 5.0.
            type = 'N';
            value = key.right(1).toDouble() * 2.5;
        }
        if (key.endsWith(QLatin1String("MenBuchen")))
            value = key.startsWith(QLatin1String("AtrAG")) ? "j" : "n";
        // Number settings that are zero, negative or no number at all, next to an ordinary one.
        const QMap<QString, QVariant> special = {{"KunNr", "10023"}, {"LfrNr", "0"},     {"MabNr", "-5"},
                                                 {"ArtNr", "abc"},   {"BLZPruefLaenge", "8"}, {"Bu_Aktiv", "J"}};
        // A value from the caller wins over all the rules. The column grows to fit it but keeps
        // its type, so a fee still needs a number.
        if (values.contains(key)) {
            value = values.value(key);
            len = std::max(len, int(value.toString().size()));
        }
        else if (special.contains(key))
            value = special.value(key);
        else if (key.endsWith(QLatin1String("Nr")) && key.size() == 4)
            value = "500";
        (second ? cols2 : cols).push_back({key, type, type == 'A' ? len : 0});
        (second ? row2 : row) << value;
    }
    w.Write("Setup.DB", cols, {row}, 0);
    w.Write("Setup2.DB", cols2, {row2}, 0);
}

} // namespace

// On this night German clocks went from 2:00 straight to 3:00, so 2:30 never showed. UTC serves as
// a carrier for the wall clock; as local time the value could be shifted on a desktop in that
// zone.
QDateTime ClockSkipped()
{
    return QDateTime(QDate(2006, 3, 26), QTime(2, 30), Qt::UTC);
}

// On this night German clocks went back from 3:00 to 2:00, so 2:30:15 came twice and the wall
// clock alone does not tell which one is meant.
QDateTime ClockRepeated()
{
    return QDateTime(QDate(2006, 10, 29), QTime(2, 30, 15), Qt::UTC);
}

// Pads with blanks on the left to the 8 characters of the Nr columns: 10 becomes six blanks and
// "10". Sorted as text, such numbers then keep their numeric order. A longer number would not be
// cut.
QString OldNr(int number)
{
    return QString::number(number).rightJustified(8);
}

// Creates the data folder before the first table is written; Forms does the same for formPath.
// Returns the tables as they were handed to the writer, so that a test can compare an import with
// its source.
TRizmontTables WriteRizmontTables(const QString &dataPath, const QString &formPath, const TRizmontOptions &options)
{
    QDir().mkpath(dataPath);
    TWriter w{dataPath, options.Codepage, {}};
    Addresses(w, options);
    Articles(w, options.Scale, options.ClockChange);
    Documents(w, options.Scale, options.OwnNumbers);
    Forms(w, formPath, options.UnreadableForm);
    Setup(w, options.DropSetupColumns, options.SetupValues);
    return w.Tables;
}

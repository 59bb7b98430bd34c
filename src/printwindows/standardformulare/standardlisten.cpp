// The lists of the catalogue: addresses and what belongs to an address,
// articles and what belongs to an article, stock, inventory and the lists
// of documents. Each names what it lists (the address or article of a list
// of its rows, the period) above its table; numbers of digits, which the
// program stores right-aligned, are printed without their blanks.

#include "standardformulare.h"
#include "standardausdruecke.h"

namespace {

// The caption is read as UTF-8, which keeps captions such as "Straße" or "gültig ab" whole. The
// second argument is the text of an expression that is evaluated while printing, so a bare field
// name stands for that field's value in the current row. The widths of every list in this
// namespace add up to 180, so widening one column means narrowing another of the same list.
TBriefSpalte StdText(const char *titel, const QString &ausdruck, double breite)
{
    return {QString::fromUtf8(titel), ausdruck, breite, TLLAlign::Left};
}

// Right-aligned, so that the digits of quantities, prices and amounts stand under one another.
// Where a number needs a format, the format is part of the expression, as with FStr$ for the
// margin in "LfrArt"; the alignment alone does not round or pad anything.
TBriefSpalte StdZahl(const char *titel, const QString &ausdruck, double breite)
{
    return {QString::fromUtf8(titel), ausdruck, breite, TLLAlign::Right};
}

// Returns expression text, not a trimmed value: StdNr("ARTIKELNR") gives Trim(ARTIKELNR), which is
// evaluated for each row. The name goes in unchecked, so it has to be one that the print data of
// the module offers.
QString StdNr(const char *name)
{
    return QStringLiteral("Trim(%1)").arg(QLatin1String(name));
}

// An article's number and description, the description as wide as given.
std::vector<TBriefSpalte> StdArtikelspalten(double bezeichnung, std::vector<TBriefSpalte> weitere = {})
{
    // The two article columns take the positions 0 and 1, so the first of the further columns has
    // position 2; total rows that address columns by position depend on this. They use 26 plus the
    // given width: with the 74 of the article list, 80 remain for the others (14 + 22 + 22 + 22).
    std::vector<TBriefSpalte> spalten = {TBriefSpalte{QStringLiteral("Artikelnr."), StdNr("ARTIKELNR"), 26, TLLAlign::Left},
                                         TBriefSpalte{QStringLiteral("Bezeichnung"), QStringLiteral("BEZEICHNUNG"),
                                                      bezeichnung, TLLAlign::Left}};
    spalten.insert(spalten.end(), weitere.begin(), weitere.end());
    return spalten;
}

// Takes the common list layout from StdListe and fills in the columns and the lines above the
// table. Both vectors come by value and are moved into the form, so callers can pass temporaries.
// The date line is put last whatever the caller gives: with StdArtikel() and StdZeitraum() the
// block holds article, period and "Stand: ", in this order.
TBriefFormular StdListeVon(const char *modul, const char *bezeichnung, std::vector<TBriefSpalte> spalten,
                           std::vector<QString> infoblock = {})
{
    TBriefFormular f = StdListe(QString::fromUtf8(modul), QString::fromUtf8(bezeichnung));
    f.Spalten = std::move(spalten);
    f.Infoblock = std::move(infoblock);
    // The text from StdHeute() stands behind the &, outside the quoted part, so it must itself be
    // a valid expression.
    f.Infoblock.push_back(QStringLiteral("\"Stand: \" & ") + StdHeute());
    return f;
}

// The address a list of its rows belongs to, as its variables hold it.
QString StdAdresse(const char *art)
{
    // The number is trimmed on its own, because its leading blanks would otherwise stand in the
    // middle of the line. The second Trim covers addresses without a first name: an empty VORNAME
    // and the NAME "Muster" join to " Muster", which loses its blank. The given kind lands between
    // quotation marks and so must not contain one.
    return QStringLiteral("\"%1: \" & Trim(NR) & \" \" & Trim(VORNAME & \" \" & NAME)").arg(QString::fromUtf8(art));
}

// The article a list of its rows belongs to.
QString StdArtikel()
{
    return QStringLiteral("\"Artikel: \" & Trim(ARTIKELNR) & \" \" & BEZEICHNUNG");
}

QString StdZeitraum()
{
    // A missing period comes in two forms, both dates empty or both "-", and either yields an
    // empty text instead of a line "Zeitraum:  bis ". The test looks at the dates in pairs, so a
    // period with only one date set still prints, with the other date as it stands.
    return QStringLiteral("If(Empty(DatumVon) and Empty(DatumBis) or DatumVon = \"-\" and DatumBis = \"-\", \"\", "
                          "\"Zeitraum: \" & DatumVon & \" bis \" & DatumBis)");
}

// ---- addresses ----------------------------------------------------------------------------------

std::vector<TBriefSpalte> StdAdressspalten()
{
    // Four modules share these columns: "Kun", "Lfr", "Mab" and "MabKun". A field added here must
    // therefore be offered by the print data of all four. The widths are 20 + 50 + 40 + 40 + 30 =
    // 180.
    return {StdText("Nr.", StdNr("NR"), 20), StdText("Name", QStringLiteral("Trim(VORNAME & \" \" & NAME)"), 50),
            StdText("Straße", QStringLiteral("STRASSE"), 40), StdText("PLZ Ort", QStringLiteral("Trim(PLZ & \" \" & ORT)"), 40),
            StdText("Telefon", QStringLiteral("TELEFON1"), 30)};
}

// The tasks as the calendar holds them (a company without the calendar has
// no tasks to print).
std::vector<TBriefSpalte> StdAufgabenspalten()
{
    // Used by the task list of each address kind and by the general one, so a change here shows in
    // four forms. The task text gets what the narrow columns leave: 180 - 22 - 15 - 12 - 28 = 103.
    return {StdText("Datum", QStringLiteral("Datum"), 22), StdText("Zeit", QStringLiteral("Zeit"), 15),
            StdText("Aufgabe", QStringLiteral("Aufgabe"), 103), StdText("Prio.", QStringLiteral("Prioritaet"), 12),
            StdText("Mitarbeiter", QStringLiteral("Mitarbeiter"), 28)};
}

// Appends the plain address lists first, then three forms for each kind of address (contact
// persons, contact history, tasks), and last the lists that are not repeated by kind. It only adds
// to the vector, so forms already in it stay as they are.
void StdAdresslisten(std::vector<TBriefFormular> &listen)
{
    listen.push_back(StdListeVon("Kun", "Kundenliste", StdAdressspalten()));
    listen.push_back(StdListeVon("Lfr", "Lieferantenliste", StdAdressspalten()));
    listen.push_back(StdListeVon("Mab", "Mitarbeiterliste", StdAdressspalten()));
    // Each pair holds the suffix of the module name and the word printed before the address. The
    // pair "K", "Kunde" yields the modules "AnsprechK", "KontakteK" and "Aufgaben-K", each headed
    // "Kunde: " and the address. The task modules carry a hyphen, the other two do not, so the
    // names cannot be built by one common rule.
    const char *arten[][2] = {{"K", "Kunde"}, {"L", "Lieferant"}, {"M", "Mitarbeiter"}};
    for (const auto &[kuerzel, art] : arten) {
        // StdListeVon turns the pointer into a QString before it returns, so this buffer is needed
        // only during the call.
        const QByteArray ansprech = QByteArray("Ansprech") + kuerzel;
        listen.push_back(StdListeVon(ansprech.constData(), "Ansprechpartner",
                                     {StdText("Name", QStringLiteral("Trim(TITEL & \" \" & VORNAME & \" \" & NAME)"), 50),
                                      StdText("Abteilung", QStringLiteral("ABTEILUNG"), 30),
                                      StdText("Position", QStringLiteral("POS"), 25),
                                      StdText("Telefon", QStringLiteral("TELEFON1"), 30),
                                      StdText("E-Mail", QStringLiteral("EMAIL"), 45)},
                                     {StdAdresse(art)}));
        const QByteArray kontakte = QByteArray("Kontakte") + kuerzel;
        TBriefFormular historie = StdListeVon(kontakte.constData(), "Kontakthistorie",
                                              {StdText("Datum", QStringLiteral("DATUM"), 22),
                                               StdText("Art", QStringLiteral("KONTAKTART"), 28),
                                               StdText("Kontakt mit", QStringLiteral("KONTAKTMIT"), 35),
                                               StdText("Anlass", QStringLiteral("ANLASS"), 60),
                                               StdText("Mitarb.", QStringLiteral("MITARBEITER"), 15),
                                               StdZahl("Dauer", QStringLiteral("DAUER"), 20)},
                                              {StdAdresse(art)});
        // The label is a whole expression that joins fixed text with two values, which is why it
        // is not wrapped in StdQuote like the plain labels of other totals. Sum and average are
        // read by name from the print data; the form does no adding up. The row has to be set
        // before push_back, which stores a copy.
        historie.Ende = {StdSumme(QStringLiteral("\"Dauer gesamt: \" & SummeDauer & \" Min., im Schnitt: \" & "
                                                 "FStr$(Durchschnitt, \"--&.#\") & \" Min.\""))};
        listen.push_back(historie);
        const QByteArray aufgaben = QByteArray("Aufgaben-") + kuerzel;
        listen.push_back(StdListeVon(aufgaben.constData(), "Aufgaben", StdAufgabenspalten(), {StdAdresse(art)}));
    }
    // This list runs across addresses, so the address is a column of each row instead of a line
    // above the table. The inner Trim removes the blanks before the number, the outer one the
    // blank left over when NAME_1 is empty.
    listen.push_back(StdListeVon("Kontaktliste", "Kontaktliste",
                                 {StdText("Datum", QStringLiteral("DATUM"), 22),
                                  StdText("Adresse", QStringLiteral("Trim(Trim(NR) & \" \" & NAME_1)"), 50),
                                  StdText("Art", QStringLiteral("KONTAKTART"), 28),
                                  StdText("Anlass", QStringLiteral("ANLASS"), 60),
                                  StdZahl("Dauer", QStringLiteral("DAUER"), 20)}));
    listen.push_back(StdListeVon("Aufgaben", "Aufgabenliste", StdAufgabenspalten()));
    // Reuses the address columns for the customers, while the line above the table names the
    // representative they belong to.
    listen.push_back(StdListeVon("MabKun", "Kunden des Vertreters", StdAdressspalten(), {StdAdresse("Vertreter")}));
}

// The rows of an address's prices or an article's prices: the other side,
// the quantity from which the price holds, the price and its validity.
std::vector<TBriefSpalte> StdPreisspalten(TBriefSpalte nr, TBriefSpalte name)
{
    // These four columns take 22 + 24 + 20 + 20 = 86, so the two columns of the caller must share
    // 94: 26 + 68 for an article, 20 + 74 for an address. Price and quantity are read from VK and
    // VKabMen for suppliers too, so the lists of purchase prices depend on the same field names as
    // those of customer prices.
    return {std::move(nr), std::move(name), StdZahl("ab Menge", StdMenge(QStringLiteral("VKabMen")), 22),
            StdZahl("Preis", StdPreis(QStringLiteral("VK")), 24), StdText("gültig ab", QStringLiteral("GUELTIGAB"), 20),
            StdText("bis", QStringLiteral("GUELTIGBIS"), 20)};
}

// The positions of documents: document, date, the other side or the
// article, quantity, price, amount.
std::vector<TBriefSpalte> StdPositionsspalten(TBriefSpalte beleg, TBriefSpalte datum, TBriefSpalte wer,
                                              TBriefSpalte was)
{
    // Quantity, price and amount take 18 + 20 + 22 = 60, which leaves 120 for the four columns
    // passed in. The third and fourth depend on the list: for an address they hold the article's
    // number and description (22 + 20 + 26 + 52), for an article the number and name of the other
    // side (22 + 20 + 18 + 60).
    return {std::move(beleg), std::move(datum), std::move(wer), std::move(was),
            StdZahl("Menge", StdMenge(QStringLiteral("MENGE")), 18), StdZahl("Preis", StdPreis(QStringLiteral("EPREIS")), 20),
            StdZahl("Gesamt", StdBetrag(QStringLiteral("GPREIS")), 22)};
}

void StdAdresszeilen(std::vector<TBriefFormular> &listen)
{
    listen.push_back(StdListeVon("KunPreis", "Artikelpreise des Kunden",
                                 StdPreisspalten(StdText("Artikelnr.", StdNr("ARTIKELNR"), 26),
                                                 StdText("Bezeichnung", QStringLiteral("BEZEICHNUNG"), 68)),
                                 {StdAdresse("Kunde")}));
    listen.push_back(StdListeVon("LfrPreis", "Artikelpreise des Lieferanten",
                                 StdPreisspalten(StdText("Artikelnr.", StdNr("ARTIKELNR"), 26),
                                                 StdText("Bezeichnung", QStringLiteral("BEZEICHNUNG"), 68)),
                                 {StdAdresse("Lieferant")}));
    listen.push_back(StdListeVon("LfrArt", "Lieferprogramm",
                                 StdArtikelspalten(62, {StdText("Bestellnr.", QStringLiteral("LIEFERANTARTIKELNR"), 26),
                                                        StdZahl("EK-Preis", StdPreis(QStringLiteral("EKPREIS")), 22),
                                                        StdZahl("VK 1", StdPreis(QStringLiteral("VK1")), 22),
                                                        StdZahl("Spanne %",
                                                                QStringLiteral("FStr$(Gewinnspanne, \"--&.##\")"), 22)}),
                                 {StdAdresse("Lieferant")}));
    // Customer and supplier purchases differ only in module, caption and the word before the
    // address; the fields are the same, document number and date included. Both therefore need
    // print data that offers ATRAUFTRAGNR and ATRDATUM.
    const auto kaeufe = [](const char *modul, const char *bezeichnung, const char *art) {
        return StdListeVon(modul, bezeichnung,
                           StdPositionsspalten(StdText("Beleg", StdNr("ATRAUFTRAGNR"), 22),
                                               StdText("Datum", QStringLiteral("ATRDATUM"), 20),
                                               StdText("Artikelnr.", StdNr("ARTIKELNR"), 26),
                                               StdText("Bezeichnung", QStringLiteral("BEZEICHNUNG"), 52)),
                           {StdAdresse(art), StdZeitraum()});
    };
    listen.push_back(kaeufe("KunArt", "Artikelkäufe des Kunden", "Kunde"));
    listen.push_back(kaeufe("LfrArtPos", "Artikelkäufe beim Lieferanten", "Lieferant"));
    // The date field is a parameter because the same table shows the day of sale for a customer
    // and the day of purchase for a supplier. The article's fields carry the prefix "Artikel_"
    // here, unlike in the other lists of an address.
    const auto seriennummern = [](const char *modul, const char *bezeichnung, const char *art, const char *datum) {
        return StdListeVon(modul, bezeichnung,
                           {StdText("Seriennummer", QStringLiteral("SERIENNR"), 45),
                            StdText("Artikelnr.", QStringLiteral("Trim(Artikel_ARTIKELNR)"), 28),
                            StdText("Bezeichnung", QStringLiteral("Artikel_BEZEICHNUNG"), 77),
                            StdText("Datum", QLatin1String(datum), 30)},
                           {StdAdresse(art)});
    };
    listen.push_back(seriennummern("KunSernr", "Seriennummern des Kunden", "Kunde", "DATUMVERKAUF"));
    listen.push_back(seriennummern("LfrSernr", "Seriennummern des Lieferanten", "Lieferant", "DATUMEINKAUF"));
}

// ---- articles -----------------------------------------------------------------------------------

void StdArtikellisten(std::vector<TBriefFormular> &listen)
{
    listen.push_back(StdListeVon("Art", "Artikelliste",
                                 StdArtikelspalten(74, {StdText("Einh.", QStringLiteral("MENGENEINHEIT"), 14),
                                                        StdZahl("Bestand", StdMenge(QStringLiteral("BESTAND")), 22),
                                                        StdZahl("VK 1", StdPreis(QStringLiteral("VK1")), 22),
                                                        StdZahl("EK-Preis", StdPreis(QStringLiteral("EKPREIS")), 22)})));
    listen.push_back(StdListeVon("ArtPreis-K", "individuelle Kundenpreise",
                                 StdPreisspalten(StdText("Kunde", StdNr("NR"), 20), StdText("Name", QStringLiteral("NAME"), 74)),
                                 {StdArtikel()}));
    listen.push_back(StdListeVon("ArtPreis-L", "EK-Preise beim Lieferanten",
                                 StdPreisspalten(StdText("Lieferant", StdNr("NR"), 20),
                                                 StdText("Name", QStringLiteral("NAME"), 74)),
                                 {StdArtikel()}));
    // The two lists of an article's movements mirror each other, but their fields are prefixed by
    // the document and the other side: Auftrag_DATUM and Kunde_NR for sales, Bestellung_DATUM and
    // Lieferant_NR for purchases. Hence the columns are passed in rather than fixed in
    // StdPositionsspalten.
    listen.push_back(StdListeVon("ArtKun", "Artikelverkäufe an Kunden",
                                 StdPositionsspalten(StdText("Beleg", StdNr("Auftragnr"), 22),
                                                     StdText("Datum", QStringLiteral("Auftrag_DATUM"), 20),
                                                     StdText("Kunde", StdNr("Kunde_NR"), 18),
                                                     StdText("Name", QStringLiteral("Kunde_NAME"), 60)),
                                 {StdArtikel(), StdZeitraum()}));
    listen.push_back(StdListeVon("ArtLfr", "Artikeleinkäufe bei Lieferanten",
                                 StdPositionsspalten(StdText("Beleg", StdNr("Bestellungnr"), 22),
                                                     StdText("Datum", QStringLiteral("Bestellung_DATUM"), 20),
                                                     StdText("Lieferant", StdNr("Lieferant_NR"), 18),
                                                     StdText("Name", QStringLiteral("Lieferant_NAME"), 60)),
                                 {StdArtikel(), StdZeitraum()}));
    listen.push_back(StdListeVon("ArtSernr", "Artikel-Seriennummern",
                                 {StdText("Seriennummer", QStringLiteral("SERIENNR"), 42),
                                  StdText("Einkauf", QStringLiteral("DATUMEINKAUF"), 22),
                                  StdText("Lieferant", QStringLiteral("Lieferant_NAME"), 47),
                                  StdText("Verkauf", QStringLiteral("DATUMVERKAUF"), 22),
                                  StdText("Kunde", QStringLiteral("Kunde_NAME"), 47)},
                                 {StdArtikel()}));
    TBriefFormular stueckliste =
        StdListeVon("Artstlst", "Stückliste",
                    StdArtikelspalten(76, {StdZahl("Menge", StdMenge(QStringLiteral("MENGE")), 20),
                                           StdText("Einh.", QStringLiteral("MENGENEINHEIT"), 14),
                                           StdZahl("EK gesamt", StdBetrag(QStringLiteral("EKGesamtPreis")), 22),
                                           StdZahl("VK gesamt", StdBetrag(QStringLiteral("VKGesamtPreis")), 22)}),
                    {StdArtikel()});
    // The numbers 4 and 5 are column positions counted from 0: number, description, quantity,
    // unit, then the purchase and sales totals. Inserting a column before them means moving these
    // positions as well, or the sums print under the wrong caption.
    stueckliste.Ende = {StdSumme(StdQuote(QStringLiteral("Summe")),
                                 {{4, StdBetrag(QStringLiteral("SummeEK"))}, {5, StdBetrag(QStringLiteral("SummeVK"))}},
                                 QString(), true)};
    listen.push_back(stueckliste);
}

// ---- stock and inventory ------------------------------------------------------------------------

void StdLagerlisten(std::vector<TBriefFormular> &listen)
{
    // The three stock columns take 24 + 30 + 26 = 80; the caller names the leading column and its
    // width. The width is 100 when that column stands alone, 74 with an article number of 26
    // before it, and 44 with warehouse and article number (30 + 26) before it.
    const auto bestand = [](const char *titel, const QString &ausdruck, double breite) {
        return std::vector<TBriefSpalte>{StdText(titel, ausdruck, breite),
                                         StdZahl("Bestand", StdMenge(QStringLiteral("BESTAND")), 24),
                                         StdZahl("Mindestbestand", StdMenge(QStringLiteral("BESTANDMINDEST")), 30),
                                         StdZahl("Warenwert", StdBetrag(QStringLiteral("clcWARENWERT")), 26)};
    };
    std::vector<TBriefSpalte> alle = {StdText("Lager", QStringLiteral("LAGER"), 30),
                                      StdText("Artikelnr.", StdNr("ARTIKELNR"), 26)};
    // The vector returned by the lambda lives until the loop ends, so the reference into it stays
    // valid while each column is copied.
    for (TBriefSpalte &spalte : bestand("Bezeichnung", QStringLiteral("BEZEICHNUNG"), 44))
        alle.push_back(spalte);
    listen.push_back(StdListeVon("LagerBestand", "Lagerbestand", alle));
    listen.push_back(StdListeVon("LagerBestandArt", "Lagerbestand pro Artikel", bestand("Lager", QStringLiteral("LAGER"), 100),
                                 {StdArtikel()}));
    std::vector<TBriefSpalte> proLager = bestand("Bezeichnung", QStringLiteral("BEZEICHNUNG"), 74);
    // The article number goes to the front because the lambda always begins with its own column,
    // here the description.
    proLager.insert(proLager.begin(), StdText("Artikelnr.", StdNr("ARTIKELNR"), 26));
    listen.push_back(StdListeVon("LagerBestandLgr", "Lagerbestand pro Lager", proLager,
                                 {QStringLiteral("\"Lager: \" & LAGER")}));
    // Target, counted quantity and difference are three separate fields; the difference comes from
    // clcDIFFERENZ and is not worked out in the form. The line above the table stays empty if
    // InventurVom is empty.
    listen.push_back(StdListeVon("Inventur", "Inventur",
                                 StdArtikelspalten(55, {StdText("Lager", QStringLiteral("LAGER"), 25),
                                                        StdZahl("Soll", StdMenge(QStringLiteral("BESTANDSOLL")), 18),
                                                        StdZahl("Gezählt", StdMenge(QStringLiteral("BESTANDINVENTUR")), 19),
                                                        StdZahl("Differenz", StdMenge(QStringLiteral("clcDIFFERENZ")), 19),
                                                        StdZahl("Wert", StdBetrag(QStringLiteral("clcWARENWERT")), 18)}),
                                 {QStringLiteral("If(Empty(InventurVom), \"\", \"Inventur vom \" & InventurVom)")}));
}

// ---- documents ----------------------------------------------------------------------------------

// The kind of a document by its number: the names the document windows give them.
QString StdBelegart(const QString &art, bool einkauf)
{
    // The position in each array fixes the number of the kind: entry 0 belongs to kind 1.
    // Reordering the entries would change what a stored number prints, and a new entry also needs
    // a higher count below.
    const char *const verkauf[] = {"Angebot", "Auftragsbest.", "Lieferschein", "Rechnung", "Barrechnung", "Gutschrift"};
    const char *const bestellung[] = {"Bestellanfrage", "Bestellung", "Wareneingang", "Bestell-Storno", "Sonstiges"};
    QString ausdruck = StdQuote(QString());
    const int anzahl = einkauf ? 5 : 6;
    // Builds the nested If from the inside out, so the count runs down and kind 1 ends up
    // outermost. For sales the result begins If(Auftragart = "1", "Angebot", If(Auftragart = "2",
    // "Auftragsbest.", and so on; a number outside the list falls through to the innermost empty
    // text. Purchases compare with the bare number 1, sales with the quoted "1", so the flag must
    // suit the type of the field.
    for (int i = anzahl; i >= 1; --i)
        ausdruck = QStringLiteral("If(%1 = %2, \"%3\", %4)")
                       .arg(art, einkauf ? QString::number(i) : StdQuote(QString::number(i)),
                            QString::fromUtf8(einkauf ? bestellung[i - 1] : verkauf[i - 1]), ausdruck);
    return ausdruck;
}

void StdBelegListen(std::vector<TBriefFormular> &listen)
{
    TBriefFormular auftraege = StdListeVon("AtrLAL", "Auftragsliste",
                                           {StdText("Beleg", StdNr("AUFTRAGNR"), 22),
                                            StdText("Art", StdBelegart(QStringLiteral("Auftragart"), false), 26),
                                            StdText("Datum", QStringLiteral("DATUM"), 20),
                                            StdText("Kunde", StdNr("KUNDENNR"), 18),
                                            StdText("Name", QStringLiteral("NAME"), 64),
                                            StdZahl("Betrag", StdBetrag(QStringLiteral("ENDBETRAG")), 30)},
                                           {StdZeitraum()});
    // One total serves three rows: carried forward at the foot of each page but the last, repeated
    // from page 2 on, and printed as the sum at the end. On three pages the carry stands at the
    // foot of 1 and 2 and again on 2 and 3. Position 5 is the amount column, counted from 0.
    const QString summe = StdBetrag(QStringLiteral("SummeAuftragswert"));
    auftraege.Seitenfuss = {StdSumme(StdQuote(QStringLiteral("Übertrag")), {{5, summe}}, QStringLiteral("not LastPage()"), true)};
    auftraege.Zeilenkopf = {StdSumme(StdQuote(QStringLiteral("Übertrag")), {{5, summe}}, QStringLiteral("Page() > 1"), true)};
    auftraege.Ende = {StdSumme(StdQuote(QStringLiteral("Summe")), {{5, summe}}, QString(), true)};
    listen.push_back(auftraege);

    // The net amount of a row is the sum of two fields, ENDBETRAG1NETTO and ENDBETRAG2NETTO, while
    // the total under it is read ready-made from SummeAuftragswertNetto. The totals stand at
    // positions 4 and 5, net amount and commission.
    TBriefFormular provision = StdListeVon("AtrLPL", "Provisionsabrechnung",
                                           {StdText("Beleg", StdNr("AUFTRAGNR"), 22),
                                            StdText("Datum", QStringLiteral("DATUM"), 20),
                                            StdText("Vertreter", QStringLiteral("Vertreter_NAME"), 40),
                                            StdText("Kunde", QStringLiteral("NAME"), 48),
                                            StdZahl("Netto", StdBetrag(QStringLiteral("ENDBETRAG1NETTO + ENDBETRAG2NETTO")), 26),
                                            StdZahl("Provision", StdBetrag(QStringLiteral("PROVISIONSBETRAG")), 24)},
                                           {StdZeitraum()});
    provision.Ende = {StdSumme(StdQuote(QStringLiteral("Summe")),
                               {{4, StdBetrag(QStringLiteral("SummeAuftragswertNetto"))},
                                {5, StdBetrag(QStringLiteral("SummeProvision"))}},
                               QString(), true)};
    listen.push_back(provision);

    // The supplier's number is read from KUNDENNR, the same field name as in the sales list. The
    // kind is compared as a number here, hence the true.
    listen.push_back(StdListeVon("BstLBL", "Bestellungsliste",
                                 {StdText("Beleg", StdNr("AUFTRAGNR"), 22),
                                  StdText("Art", StdBelegart(QStringLiteral("AUFTRAGART"), true), 28),
                                  StdText("Datum", QStringLiteral("DATUM"), 20),
                                  StdText("Lieferant", StdNr("KUNDENNR"), 18),
                                  StdText("Name", QStringLiteral("NAME"), 62),
                                  StdZahl("Betrag", StdBetrag(QStringLiteral("ENDBETRAG")), 30)}));
}

} // namespace

// The forms come out in the order of these calls: 15 address lists, 7 of an address's rows, 7 for
// articles, 4 for stock and 3 for documents, 36 in all. Each helper only appends, so none depends
// on another having run.
std::vector<TBriefFormular> StandardListen()
{
    std::vector<TBriefFormular> listen;
    StdAdresslisten(listen);
    StdAdresszeilen(listen);
    StdArtikellisten(listen);
    StdLagerlisten(listen);
    StdBelegListen(listen);
    return listen;
}

// The six pages of the sales documents (offer AN, order confirmation AB,
// delivery note LS, invoice RG, cash invoice RB, credit note GS) under
// "Aufträge": number ranges and names, posting modes, serial-number queries,
// display switches and free-field captions, and the user's editing rules.

#include "options/einstatr.h"

#include "schema/dmbtkv.h"

namespace Options {

namespace {

// The document kinds, each with its code and caption. Their order matters: MakeAtrTessaro picks
// them by index, arten[3] being RG and arten[5] GS, so inserting a kind before the end shifts the
// kinds against their setup keys there.
const QList<TEinstBelegart> &AtrArten()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid for the callers.
    static const QList<TEinstBelegart> arten = {{"AN", "Angebot"},    {"AB", "Auftragsbest."},
                                               {"LS", "Lieferschein"}, {"RG", "Rechnung"},
                                               {"RB", "Barrechnung"},  {"GS", "Gutschrift"}};
    return arten;
}

// These captions belong by position to the value lists in MakeAtrTessaro: "ja" to "J", "nein" to
// "N". A caption added or moved here needs the same change there.
const QStringList kJaNein = {QStringLiteral("ja"), QStringLiteral("nein")};
// As above with a third way, "als bezahlt buchen", which belongs to "B".
const QStringList kJaNeinBezahlt = {QStringLiteral("ja"), QStringLiteral("nein"), QStringLiteral("als bezahlt buchen")};

} // namespace

// Makes the page of the number ranges. Like the other functions below, it describes the page as
// data, leaves the controls to the page class and returns the page paired with its LS method
// through MakeEinstPage.
TEinstPage MakeAtrNummernkreise(TfrmEinstellungen &dialog)
{
    // Each row joins a caption, the number generator in TdmBTKV and the setup key of the name.
    // "Sammelrechnung" gives nullptr, so it has a name key but no generator: code that walks the
    // rows must allow for that.
    auto *page = new TEinstNummernkreise(dialog, QStringLiteral("Aufträge - Nummernkreise"),
                                         {{"Angebot", &TdmBTKV::sgenAtrANNr, "AtrANName"},
                                          {"Auftragsbestätigung", &TdmBTKV::sgenAtrABNr, "AtrABName"},
                                          {"Lieferschein", &TdmBTKV::sgenAtrLSNr, "AtrLSName"},
                                          {"Rechnung", &TdmBTKV::sgenAtrRGNr, "AtrRGName"},
                                          {"Barrechnung", &TdmBTKV::sgenAtrRBNr, "AtrRBName"},
                                          {"Gutschrift", &TdmBTKV::sgenAtrGSNr, "AtrGSName"},
                                          {"Sammelrechnung", nullptr, "AtrSRName"}});
    return MakeEinstPage(page, &TEinstNummernkreise::LS);
}

// Makes the page that says how each document kind is posted. The kinds come from AtrArten by
// index, and the code in each key must fit the kind at that index: arten[1] is AB and goes with
// AtrABMenBuchen and AtrABOPBuchen.
TEinstPage MakeAtrTessaro(TfrmEinstellungen &dialog)
{
    const QList<TEinstBelegart> &arten = AtrArten();
    // The values for kJaNeinBezahlt, in the same order. Choosing "als bezahlt buchen" for an
    // invoice is position 2 and so stands for "B" under AtrRGOPBuchen.
    const QStringList jnb = {QStringLiteral("J"), QStringLiteral("N"), QStringLiteral("B")};
    // The values for kJaNein; credit notes use this pair and so have no "B".
    const QStringList jn = {QStringLiteral("J"), QStringLiteral("N")};
    // The third part of each kind describes its choice for the open items. Offers leave it empty
    // altogether; order confirmations and delivery notes name a key but give no captions or
    // values; invoices and cash invoices have three ways, credit notes two.
    auto *page = new TEinstBuchen(
        dialog, QStringLiteral("Aufträge - Tessaro"), QStringLiteral("Auftrag in die offenen Posten übernehmen?"),
        {{"Bei neuem oder geändertem Auftrag das Kunden-Feld \"letzter Kontakt\" aktualisieren",
          "AtrKunKontaktAktual"},
         {"Auftragsnummer nicht änderbar", "AtrNrReadOnly"}},
        {{arten[0], "AtrANMenBuchen", {}},
         {arten[1], "AtrABMenBuchen", {"AtrABOPBuchen", {}, {}}},
         {arten[2], "AtrLSMenBuchen", {"AtrLSOPBuchen", {}, {}}},
         {arten[3], "AtrRGMenBuchen", {"AtrRGOPBuchen", kJaNeinBezahlt, jnb}},
         {arten[4], "AtrRBMenBuchen", {"AtrRBOPBuchen", kJaNeinBezahlt, jnb}},
         {arten[5], "AtrGSMenBuchen", {"AtrGSOPBuchen", kJaNein, jn}}},
        {{"Hinweis, wenn OP bereits vorhanden", "AtrOPVorhandenHinweis"},
         {"Aufträge dürfen als höhere Auftragsarten gedruckt werden (z.B. AB als RG)", "AtrHoehereAtrDrucken"},
         {"Skonto nur für skontierbare Artikel", "AtrSkontoArtikel"}});
    return MakeEinstPage(page, &TEinstBuchen::LS);
}

// Makes the page of the serial-number queries for all six kinds. The prefix "Atr" is handed over
// apart from the kinds, while the two free-field names do not begin with it and are therefore
// given in full.
TEinstPage MakeAtrSernr(TfrmEinstellungen &dialog)
{
    auto *page = new TEinstSernr(dialog, QStringLiteral("Aufträge - Seriennummern"), QStringLiteral("Atr"),
                                 AtrArten(), {QStringLiteral("ArtsernrFreifeld1"), QStringLiteral("ArtsernrFreifeld2")});
    return MakeEinstPage(page, &TEinstSernr::LS);
}

// Makes the page of the display settings. A row holds the group, the caption, the setup key, the
// store, the kind of control and, for choices, the captions and values; no row here is a choice,
// so the last two stay empty.
TEinstPage MakeAtrAnzeige(TfrmEinstellungen &dialog)
{
    // The group titles point to string literals, which outlive this function, so they can be
    // handed on as plain pointers. Rows of one group share the variable, which keeps their titles
    // identical.
    const char *anzeige = "Anzeige / Bildschirmmaske";
    const char *liste = "Auftragsliste";
    const char *freifelder = "Freifelder";
    // The stores are mixed: the first two switches and the six free-field captions are esSys, all
    // other rows esUser. Changing the store of an existing row makes the page look for its value
    // in another place than before.
    auto *page = new TEinstFelderSeite(
        dialog, QStringLiteral("Aufträge - Anzeige"),
        {{anzeige, "Kennung für gedruckte Auftragstypen anzeigen", "AtrGedrTypenAnzeigen", esSys, eaCheck, {}, {}},
         {anzeige, "Vertreternr. anzeigen", "AtrVertreterNrAnzeigen", esSys, eaCheck, {}, {}},
         {anzeige, "Ertrag anzeigen", "AtrErtragAnzeigen", esUser, eaCheck, {}, {}},
         {anzeige, "auch in %", "AtrErtragProzAnzeigen", esUser, eaCheck, {}, {}},
         {anzeige, "Kunden-Bemerkung anzeigen (auf Kartei Kopfdaten)", "AtrKunBemerkungAnzeigen", esUser, eaCheck, {}, {}},
         {anzeige, "Änderung in der Auftragsposition anzeigen", "AtrposAenderungAnzeigen", esUser, eaCheck, {}, {}},
         {anzeige, "Lager in der Auftragsposition anzeigen", "AtrposLagerAnzeigen", esUser, eaCheck, {}, {}},
         {anzeige, "Seriennummernanzahl in der Auftragsposition anzeigen", "AtrposSeriennrAnzeigen", esUser, eaCheck,
          {}, {}},
         {anzeige, "EAN in der Auftragsposition anzeigen", "AtrposEANAnzeigen", esUser, eaCheck, {}, {}},
         {liste, "Abfrage beim Filter, falls Auftraganzahl größer als:", "AtrFltMaxQuestion", esUser, eaInteger, {}, {}},
         {liste, "Anzahl Tage für Geändert-Auswahl ", "AtrGeaendertAmTage1", esUser, eaInteger, {}, {}},
         {liste, "", "AtrGeaendertAmTage2", esUser, eaInteger, {}, {}},
         {freifelder, "Freifeld 1", "AtrFreifeld1", esSys, eaText, {}, {}},
         {freifelder, "Freifeld 2", "AtrFreifeld2", esSys, eaText, {}, {}},
         {freifelder, "Freifeld 3", "AtrFreifeld3", esSys, eaText, {}, {}},
         {freifelder, "Freifeld 4", "AtrFreifeld4", esSys, eaText, {}, {}},
         {freifelder, "Freifeld 5", "AtrFreifeld5", esSys, eaText, {}, {}},
         {freifelder, "Freifeld 6", "AtrFreifeld6", esSys, eaText, {}, {}}});
    return MakeEinstPage(page, &TEinstFelderSeite::LS);
}

// Makes the first page of the editing rules; all its rows are esUser.
TEinstPage MakeAtrEinst1(TfrmEinstellungen &dialog)
{
    // Only the eaChoice row fills the last two lists, which belong together by position:
    // "Kopftext" stands for "K", "Fußtext" for "F" and "Ohne Übernahme" for "O". Reordering one
    // list alone would give stored values another meaning.
    auto *page = new TEinstFelderSeite(
        dialog, QStringLiteral("Aufträge - Einstellungen 1/2"),
        {{"", "Erledigte Aufträge dürfen geändert werden", "AtrErledigteAenderbar", esUser, eaCheck, {}, {}},
         {"", "Gebuchte Aufträge dürfen geändert werden", "AtrGebuchteAenderbar", esUser, eaCheck, {}, {}},
         {"", "Übernahme der Zahlungsbedingungen des Kunde in den", "AtrZahlBedUebernehmen", esUser, eaChoice,
          {QStringLiteral("Kopftext"), QStringLiteral("Fußtext"), QStringLiteral("Ohne Übernahme")},
          {QStringLiteral("K"), QStringLiteral("F"), QStringLiteral("O")}},
         {"", "Warnung, wenn der Kunde noch offene Posten hat", "AtrOPKunWarnung", esUser, eaCheck, {}, {}},
         {"", "Warnung, wenn Besteuerung beim (Auslands-) Kunden falsch eingestellt ist", "AtrKunSteuerWarnung",
          esUser, eaCheck, {}, {}},
         {"", "Warnhinweis bei Artikelnummereingabe, wenn Artikel nicht im Artikelstamm existiert",
          "AtrArtNotExistsHinweis", esUser, eaCheck, {}, {}},
         {"", "Abfrage bei Artikeln mit individuellem Kundenpreis", "AtrArtikelpreiseAbfrage", esUser, eaCheck, {}, {}},
         {"", "Keine Artikel-Mengenstaffel bei Preisgruppen >1 verwenden", "AtrPreisgruppeFirst", esUser, eaCheck, {},
          {}},
         {"Vorgaben", "Bei Preisänderungen abfragen, ob geänderter Preis in die Stammdaten übernommen werden soll",
          "AtrVKPreisAbfrage", esUser, eaCheck, {}, {}},
         {"Vorgaben", "VK-Preis als neuen Standard-VK im Artikelstamm eintragen", "AtrVKToArtikelstamm", esUser,
          eaCheck, {}, {}},
         {"Vorgaben", "VK-Preis als Kundenpreis speichern", "AtrVKToArtikelpreise", esUser, eaCheck, {}, {}}});
    return MakeEinstPage(page, &TEinstFelderSeite::LS);
}

// Makes the second page of the editing rules, again with esUser rows only. Unlike the other two
// pages built on TEinstFelderSeite, it passes a list of keys after the rows.
TEinstPage MakeAtrEinst2(TfrmEinstellungen &dialog)
{
    // Shared by the four rows for the article search, so that they carry the same group title.
    const char *suche = "Vervollständigung bei Positionseingabe";
    // The choice for AtrKunDSEintragen uses its positions as values, so "Ja (nur Strasse/PLZ/Ort)"
    // is "1". In the three rows that count characters, 0 is a real setting that turns the search
    // off, not a missing value. The closing list names the same nine keys as the rows, but in
    // another order with the two print keys first; when a row is added, removed or renamed, keep
    // both in step.
    auto *page = new TEinstFelderSeite(
        dialog, QStringLiteral("Aufträge - Einstellungen 2/2"),
        {{"", "Adressdaten des Kunden dürfen editiert werden", "AtrKunEditierbar", esUser, eaCheck, {}, {}},
         {"", "Geänderte Adressdaten automatisch auch in der Adressdatei aktualisieren", "AtrKunDSEintragen", esUser,
          eaChoice,
          {QStringLiteral("Nein"), QStringLiteral("Ja (nur Strasse/PLZ/Ort)"), QStringLiteral("Ja (alle Felder)")},
          {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}},
         {"", "Steuersatz für Auftragspositionen (ohne Artikelübernahme)", "AtrArtDefStSatz", esUser, eaText, {}, {}},
         {suche, "Artikel maximal anzeigen", "AtrArtsuchemax", esUser, eaInteger, {}, {}},
         {suche, "Zeichen bis Artikelsuche in Artikel-Eingabe (0=Deaktiviert)", "AtrArtnrsuche", esUser, eaInteger,
          {}, {}},
         {suche, "Zeichen bis Artikelsuche in Bezeichnungs-Eingabe (0=Deaktiviert)", "AtrArtbezsuche", esUser,
          eaInteger, {}, {}},
         {suche, "Zeichen bis Artikelsuche in EAN-Eingabe (0=Deaktiviert)", "AtrArtEANSuche", esUser, eaInteger, {},
          {}},
         {"Drucken", "Etikettenanzahl (Artikel) gemäß Menge drucken", "AtrDruckArtEtikNachMenge", esUser, eaCheck, {},
          {}},
         {"Drucken", "Bemerkungsposition drucken", "AtrDruckBemerkungpos", esUser, eaCheck, {}, {}}},
        {QStringLiteral("AtrDruckArtEtikNachMenge"), QStringLiteral("AtrDruckBemerkungpos"),
         QStringLiteral("AtrKunEditierbar"), QStringLiteral("AtrKunDSEintragen"), QStringLiteral("AtrArtDefStSatz"),
         QStringLiteral("AtrArtsuchemax"), QStringLiteral("AtrArtnrsuche"), QStringLiteral("AtrArtbezsuche"),
         QStringLiteral("AtrArtEANSuche")});
    return MakeEinstPage(page, &TEinstFelderSeite::LS);
}

} // namespace Options

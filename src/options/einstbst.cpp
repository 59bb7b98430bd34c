// The six pages of the purchase documents (request BA, purchase order BE,
// goods receipt WE, cancellation ST, other SO) under "Bestellungen"; they
// follow the sales pages, with a plain open-item box per kind but BA.

#include "options/einstatr.h"

#include "schema/dmbtkv.h"

namespace Options {

namespace {

// The kinds for the serial number page. The number range and Tessaro pages spell out their own
// lists in the same order, as each adds its own keys per kind; a new kind has to go into all
// three.
const QList<TEinstBelegart> &BstArten()
{
    static const QList<TEinstBelegart> arten = {{"BA", "Bestellanfrage"}, {"BE", "Bestellung"},
                                               {"WE", "Wareneingang"},   {"ST", "Bestell-Storno"},
                                               {"SO", "Sonstige"}};
    return arten;
}

} // namespace

// Each row joins a caption, a generator and the settings key of a name. The generator is a pointer
// to a member of TdmBTKV, so the table needs no object of that class; one has to be at hand when
// the generator is used.
TEinstPage MakeBstNummernkreise(TfrmEinstellungen &dialog)
{
    auto *page = new TEinstNummernkreise(dialog, QStringLiteral("Bestellungen - Nummernkreise"),
                                         {{"Bestellanfrage", &TdmBTKV::sgenBstBANr, "BstBAName"},
                                          {"Bestellung", &TdmBTKV::sgenBstBENr, "BstBEName"},
                                          {"Wareneingang", &TdmBTKV::sgenBstWENr, "BstWEName"},
                                          {"Bestell-Storno", &TdmBTKV::sgenBstSTNr, "BstSTName"},
                                          {"Sonstige", &TdmBTKV::sgenBstSONr, "BstSOName"}});
    // The member pointer has to name the class of the page just created, so each builder here
    // keeps its page as the concrete type and not as TEinstSeite.
    return MakeEinstPage(page, &TEinstNummernkreise::LS);
}

TEinstPage MakeBstTessaro(TfrmEinstellungen &dialog)
{
    // After the banner come the open-item question, the general boxes, one row per kind and the
    // cash discount box. The third entry of a row is its open-item box: BA leaves it empty, the
    // other kinds fill only its key. The keys are written out in full, so WE needs both
    // BstWEMenBuchen and BstWEOPBuchen here.
    auto *page = new TEinstBuchen(
        dialog, QStringLiteral("Bestellungen - Tessaro"),
        QStringLiteral("Bestellung in die offenen Posten übernehmen?"),
        {{"Bei neuer/geänderter Bestellung das Lfr.-Feld \"letzter Kontakt\" aktualisieren", "BstLfrKontaktAktual"},
         {"Bestellnummer nicht änderbar", "BstNrReadOnly"}},
        {{{"BA", "Bestellanfrage"}, "BstBAMenBuchen", {}},
         {{"BE", "Bestellung"}, "BstBEMenBuchen", {"BstBEOPBuchen", {}, {}}},
         {{"WE", "Wareneingang"}, "BstWEMenBuchen", {"BstWEOPBuchen", {}, {}}},
         {{"ST", "Storno"}, "BstSTMenBuchen", {"BstSTOPBuchen", {}, {}}},
         {{"SO", "Sonstige"}, "BstSOMenBuchen", {"BstSOOPBuchen", {}, {}}}},
        {{"Skonto nur für skontierbare Artikel", "BstSkontoArtikel"}});
    return MakeEinstPage(page, &TEinstBuchen::LS);
}

TEinstPage MakeBstSernr(TfrmEinstellungen &dialog)
{
    // No whole keys are passed here, unlike on the other pages: the page gets the prefix "Bst" and
    // the kinds. Searching for a purchase serial number key therefore does not lead to this
    // builder.
    auto *page = new TEinstSernr(dialog, QStringLiteral("Bestellungen - Seriennummern"), QStringLiteral("Bst"),
                                 BstArten(), {});
    return MakeEinstPage(page, &TEinstSernr::LS);
}

// A row reads: group caption, label, settings key, store, kind of field, and for a choice its
// texts and stored values. The free field rows are marked esSys and the rows before them esUser,
// so the mark has to be chosen row by row.
TEinstPage MakeBstAnzeige(TfrmEinstellungen &dialog)
{
    const char *anzeige = "Anzeige / Bildschirmmaske";
    const char *liste = "Bestell-Liste";
    const char *freifelder = "Freifelder";
    // BstGeaendertAmTage2 has an empty label and relies on its place directly below
    // BstGeaendertAmTage1, whose label is the only one to explain it. A row inserted between the
    // two would leave a number field without a meaning for the user.
    auto *page = new TEinstFelderSeite(
        dialog, QStringLiteral("Bestellungen - Anzeige"),
        {{anzeige, "Lieferanten-Bemerkung anzeigen (auf Kartei Kopfdaten)", "BstLfrBemerkungAnzeigen", esUser,
          eaCheck, {}, {}},
         {anzeige, "Änderung in der Auftragsposition anzeigen", "BstposAenderungAnzeigen", esUser, eaCheck, {}, {}},
         {anzeige, "Lager in der Bestellposition anzeigen", "BstposLagerAnzeigen", esUser, eaCheck, {}, {}},
         {anzeige, "Seriennummernanzahl in der Bestellposition anzeigen", "BstposSeriennrAnzeigen", esUser, eaCheck,
          {}, {}},
         {anzeige, "EAN in der Bestellposition anzeigen", "BstposEANAnzeigen", esUser, eaCheck, {}, {}},
         {liste, "Abfrage beim Filter, falls Bestellanzahl größer als:", "BstFltMaxQuestion", esUser, eaInteger, {},
          {}},
         {liste, "Anzahl Tage für Geändert-Auswahl ", "BstGeaendertAmTage1", esUser, eaInteger, {}, {}},
         {liste, "", "BstGeaendertAmTage2", esUser, eaInteger, {}, {}},
         {freifelder, "Freifeld 1", "BstFreifeld1", esSys, eaText, {}, {}},
         {freifelder, "Freifeld 2", "BstFreifeld2", esSys, eaText, {}, {}},
         {freifelder, "Freifeld 3", "BstFreifeld3", esSys, eaText, {}, {}},
         {freifelder, "Freifeld 4", "BstFreifeld4", esSys, eaText, {}, {}},
         {freifelder, "Freifeld 5", "BstFreifeld5", esSys, eaText, {}, {}},
         {freifelder, "Freifeld 6", "BstFreifeld6", esSys, eaText, {}, {}}});
    return MakeEinstPage(page, &TEinstFelderSeite::LS);
}

TEinstPage MakeBstEinst1(TfrmEinstellungen &dialog)
{
    // A choice needs its two lists in step: "Fußtext" is second among the texts and is kept as
    // "F", second among the values. Reordering only one list would change the meaning of settings
    // already stored.
    auto *page = new TEinstFelderSeite(
        dialog, QStringLiteral("Bestellungen - Einstellungen 1/2"),
        {{"", "Erledigte Bestellungen dürfen geändert werden", "BstErledigteAenderbar", esUser, eaCheck, {}, {}},
         {"", "Gebuchte Bestellungen dürfen geändert werden", "BstGebuchteAenderbar", esUser, eaCheck, {}, {}},
         {"", "Übernahme der Zahlungsbed. des Lieferanten in den", "BstZahlBedUebernehmen", esUser, eaChoice,
          {QStringLiteral("Kopftext"), QStringLiteral("Fußtext"), QStringLiteral("Ohne Übernahme")},
          {QStringLiteral("K"), QStringLiteral("F"), QStringLiteral("O")}},
         {"", "Warnung, wenn Besteuerung beim (Auslands-) Lieferanten falsch eingestellt ist", "BstLfrSteuerWarnung",
          esUser, eaCheck, {}, {}},
         // Spelled "Exits" in the stored settings as in their defaults.
         {"", "Warnhinweis bei Artikelnummereingabe, wenn Artikel nicht im Artikelstamm existiert",
          "BstArtNotExitsHinweis", esUser, eaCheck, {}, {}},
         {"", "Abfrage bei Artikeln mit individuellem Lieferantenpreis", "BstArtikelpreiseAbfrage", esUser, eaCheck,
          {}, {}},
         {"Vorgaben", "Bei Preisänderungen abfragen, ob geänderter Preis in die Stammdaten übernommen werden soll",
          "BstEKPreisAbfrage", esUser, eaCheck, {}, {}},
         {"Vorgaben", "EK-Preis als neuen Standard-EK im Artikelstamm eintragen", "BstEKToArtikelstamm", esUser,
          eaCheck, {}, {}},
         {"Vorgaben", "EK-Preis als Lieferantenpreis speichern", "BstEKToArtikelpreise", esUser, eaCheck, {}, {}}});
    return MakeEinstPage(page, &TEinstFelderSeite::LS);
}

TEinstPage MakeBstEinst2(TfrmEinstellungen &dialog)
{
    const char *uebernahme = "Übernahme eines Artikels in die Bestellung";
    const char *suche = "Vervollständigung bei Positionseingabe";
    // Besides the rows this page passes a list of keys. It names the same eleven keys as the rows,
    // each once, but in another order: the two printing boxes come first here and last among the
    // rows. A row added, removed or renamed has to be followed in both. The choice for changed
    // address data stores the position of its text, "0" to "2", so a new answer belongs at the
    // end.
    auto *page = new TEinstFelderSeite(
        dialog, QStringLiteral("Bestellungen - Einstellungen 2/2"),
        {{uebernahme, "Frage, ob Lieferant in die Artikel-Stammdaten übernommen werden soll", "BstArtLfrUebernehmen",
          esUser, eaCheck, {}, {}},
         {uebernahme, "Warnhinweis, wenn Lieferant nicht übereinstimmt", "BstArtLfrHinweis", esUser, eaCheck, {}, {}},
         {"", "Adressdaten des Lieferanten dürfen editiert werden", "BstLfrEditierbar", esUser, eaCheck, {}, {}},
         {"", "Geänderte Adressdaten automatisch auch in der Adressdatei aktualisieren", "BstLfrDSEintragen", esUser,
          eaChoice,
          {QStringLiteral("Nein"), QStringLiteral("Ja (nur Strasse/PLZ/Ort)"), QStringLiteral("Ja (alle Felder)")},
          {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}},
         {"", "Steuersatz für Auftragspositionen (ohne Artikelübernahme)", "BstArtDefStSatz", esUser, eaText, {}, {}},
         {suche, "Artikel maximal anzeigen", "BstArtsuchemax", esUser, eaInteger, {}, {}},
         {suche, "Zeichen bis Artikelsuche in Artikel-Eingabe (0=Deaktiviert)", "BstArtnrsuche", esUser, eaInteger,
          {}, {}},
         {suche, "Zeichen bis Artikelsuche in Bezeichnungs-Eingabe (0=Deaktiviert)", "BstArtbezsuche", esUser,
          eaInteger, {}, {}},
         {suche, "Zeichen bis Artikelsuche in EAN-Eingabe (0=Deaktiviert)", "BstArtEANSuche", esUser, eaInteger, {},
          {}},
         {"Drucken", "Etikettenanzahl (Artikel) gemäß Menge drucken", "BstDruckArtEtikNachMenge", esUser, eaCheck, {},
          {}},
         {"Drucken", "Bemerkungsposition drucken", "BstDruckBemerkungpos", esUser, eaCheck, {}, {}}},
        {QStringLiteral("BstDruckArtEtikNachMenge"), QStringLiteral("BstDruckBemerkungpos"),
         QStringLiteral("BstLfrEditierbar"), QStringLiteral("BstLfrDSEintragen"), QStringLiteral("BstArtDefStSatz"),
         QStringLiteral("BstArtLfrHinweis"), QStringLiteral("BstArtLfrUebernehmen"), QStringLiteral("BstArtsuchemax"),
         QStringLiteral("BstArtnrsuche"), QStringLiteral("BstArtbezsuche"), QStringLiteral("BstArtEANSuche")});
    return MakeEinstPage(page, &TEinstFelderSeite::LS);
}

} // namespace Options

// The master-data pages of the options dialog. Each list gives the page's
// controls top to bottom; that is also the order of loading and saving.

#include "options/einststamm.h"

#include "base/zdstr.h"
#include "controls/zdcheckbox.h"
#include "options/einstellungenfrm.h"
#include "schema/dmbtkv.h"
#include "shell/createmandant.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <set>
#include <string>

namespace Options {

namespace {

// Describes the master-data pages as lists of TEinstFeld and lets TEinstFelderSeite build, load
// and save them. Small functions make one field of each kind, others return whole blocks that
// several pages share and differ only in the key prefix, such as "Kun" or "Lfr". StammSeite turns
// a finished list into a page entry. The pages for the company, the intervals and the duplicate
// check create their TEinstFelderSeite themselves, because they still change its controls or its
// routine afterwards. The fields keep plain char pointers, so composed texts have to go through
// Bleibend.
TEinstFeld JaNeinFeld(const char *group, const char *caption, const char *key, TEinstStore store = esSys)
{
    return {group, caption, key, store, eaCheck, {}, {}};
}
TEinstFeld TextFeld(const char *group, const char *caption, const char *key, TEinstStore store = esSys)
{
    return {group, caption, key, store, eaText, {}, {}};
}
TEinstFeld ZahlFeld(const char *group, const char *caption, const char *key, TEinstStore store = esSys)
{
    return {group, caption, key, store, eaInteger, {}, {}};
}
TEinstFeld AuswahlFeld(const char *group, const char *caption, const char *key, TEinstStore store,
                  const QStringList &captions, const QStringList &values)
{
    // Captions and values belong together by position and need the same length. The store has no
    // default here, so each caller names it.
    return {group, caption, key, store, eaChoice, captions, values};
}
TEinstFeld NummernFeld(const char *group, const char *caption, const char *name, TSQLGenerator TdmBTKV::*generator)
{
    // The third entry is the generator's name, not a setup key. The generator itself is given as a
    // pointer to a member of TdmBTKV, so the list can be written down without an instance of that
    // class.
    return {group, caption, name, esSys, eaGenerator, {}, {}, generator};
}

// A composed text that the fields may point to for the rest of the run.
const char *Bleibend(const std::string &text)
{
    // The entries of a std::set do not move when others are inserted, so a pointer handed out once
    // stays valid. Equal texts are kept once: building the same page again returns the old
    // pointers and adds nothing.
    static std::set<std::string> texts;
    return texts.insert(text).first->c_str();
}

// "Freifeld 1" to "Freifeld <count>" of the prefix ("KunFreifeld1" ...), company-wide.
QList<TEinstFeld> Freifelder(const char *prefix, int count)
{
    // Counts from 1 to count inclusive: prefix "Art" with 7 gives "ArtFreifeld1" to
    // "ArtFreifeld7". The brackets around the inner sum are needed, as two char pointers cannot be
    // added; one side has to be a std::string first.
    QList<TEinstFeld> felder;
    for (int i = 1; i <= count; ++i)
        felder << TextFeld("Freifelder", Bleibend("Freifeld " + std::to_string(i)),
                       Bleibend(prefix + ("Freifeld" + std::to_string(i))));
    return felder;
}

const QStringList kSuchIndexCaptions = {QStringLiteral("Name"), QStringLiteral("Name2/Firma"),
                                        QStringLiteral("Suchbegriff")};
// Matched to the captions above by position: "Name2/Firma" is stored as "F".
const QStringList kSuchIndexValues = {QStringLiteral("N"), QStringLiteral("F"), QStringLiteral("S")};

TEinstFeld SuchIndexFeld(const char *key)
{
    // Kept in esUser, while the free fields on the same pages go to esSys.
    return AuswahlFeld("A-Z Suchindex", "Bezieht sich auf", key, esUser, kSuchIndexCaptions, kSuchIndexValues);
}

// The two captions before the number of "automatisch hochzählen ab Nr."
// and the account of "Sammelkonto eintragen" (customers and suppliers).
QList<TEinstFeld> FibuKonto(const char *prefix, const char *uebernehmen, const char *grenze)
{
    // Composes the key for the given prefix and keeps it: "Kun" and "FibuKtoVon" give
    // "KunFibuKtoVon". Without Bleibend the pointer would hang on a temporary string that is gone
    // at the end of the expression.
    auto key = [](const char *p, const char *rest) { return Bleibend(std::string(p) + rest); };
    const char *g = "Fibu-KtoNr.";
    // The choice decides between "K" (take over the number), "A" (count up) and "S" (collective
    // account); the fields after it hold the details for these. uebernehmen is copied into a
    // QString, but grenze goes into the field as a pointer, so callers must pass a text that
    // lasts, such as a literal.
    return {AuswahlFeld(g, "", key(prefix, "FibuKtoVorgArt"), esSys,
                   {QString::fromUtf8(uebernehmen), QStringLiteral("automatisch hochzählen ab Nr."),
                    QStringLiteral("Sammelkonto eintragen")},
                   {QStringLiteral("K"), QStringLiteral("A"), QStringLiteral("S")}),
            ZahlFeld(g, "(Differenzwert für Übernahme:", key(prefix, "FibuKtoDifferenz")),
            ZahlFeld(g, grenze, key(prefix, "FibuKtoDiffGrenze")),
            TextFeld(g, "automatisch hochzählen ab Nr.", key(prefix, "FibuKtoNr")),
            TextFeld(g, "Sammelkonto eintragen", key(prefix, "FibuKtoSamKtoNr")),
            JaNeinFeld(g, "doppelte Nummern zulassen", key(prefix, "FibuKtoDoppelte")),
            ZahlFeld(g, "zulässiger Bereich für Fibu-Kto. von", key(prefix, "FibuKtoVon")),
            ZahlFeld(g, "bis", key(prefix, "FibuKtoBis")),
            JaNeinFeld(g, "Fibu-Kto. anzeigen", key(prefix, "FibuKtoAnz"))};
}

// The two boxes that copy the name into the search term ("KunNameToSuchbegriff" ...).
QList<TEinstFeld> SuchbegriffFelder(const char *prefix)
{
    // The same group name as that of the number field which the callers place before these boxes.
    // Changing it here alone would separate the two.
    const char *a = "Allgemein";
    return {JaNeinFeld(a, "Name bei Änderungen immer nach Suchbegriff schreiben (wenn Name2 leer ist)",
                       Bleibend(std::string(prefix) + "NameToSuchbegriff")),
            JaNeinFeld(a, "Name2 bei Änderungen immer nach Suchbegriff schreiben",
                       Bleibend(std::string(prefix) + "Name2ToSuchbegriff"))};
}

TEinstPage StammSeite(TfrmEinstellungen &dialog, const char *banner, const QList<TEinstFeld> &felder)
{
    // Enough for pages that need nothing beyond their list. The routine of the entry is LS of the
    // page, which serves loading and saving.
    auto *page = new TEinstFelderSeite(dialog, QString::fromUtf8(banner), felder);
    return MakeEinstPage(page, &TEinstFelderSeite::LS);
}

} // namespace

void LimitInterval(QLineEdit *edit, int maximum)
{
    // Only a text the user has typed is limited. A stored value outside the range therefore stays
    // as it was loaded until someone edits it.
    if (!edit->isModified())
        return;
    // A text that is no number stays as typed, for OK to refuse it by name:
    // made 0 here, it would switch the question off without a word.
    const QString text = edit->text().trimmed();
    // An empty text counts as the number 0; otherwise toInt reports through the same variable
    // whether it could read the text. With a maximum of 32, "40" becomes 32, "-3" becomes 0, and
    // "abc" or a number too big for an int is left alone.
    bool zahl = text.isEmpty();
    const int wert = zahl ? 0 : text.toInt(&zahl);
    if (!zahl)
        return;
    edit->setText(QString::number(qBound(0, wert, maximum)));
    // setText has just cleared the modified mark. It is set again so that the limited value still
    // counts as the user's change.
    edit->setModified(true);
}

namespace {

// "Land PLZ Ort": the three fields in one row behind the one label, the
// country narrow as on an address card, each field named by its hint, so
// that "D-22767 Hamburg" is not taken for a country.
void LandPlzOrtInEinerZeile(QWidget &page)
{
    // The edits are found by object names equal to their setup keys, so a renamed key in
    // MakeEinstFirma has to be changed here too.
    auto *land = page.findChild<QLineEdit *>(QStringLiteral("FirmaLand"));
    auto *plz = page.findChild<QLineEdit *>(QStringLiteral("FirmaPLZ"));
    auto *ort = page.findChild<QLineEdit *>(QStringLiteral("FirmaOrt"));
    // If an edit is missing or the layout is no grid, the page keeps its three separate rows. The
    // check comes before the first change, so the page is never left half rearranged.
    auto *grid = land ? qobject_cast<QGridLayout *>(land->parentWidget()->layout()) : nullptr;
    if (!grid || !plz || !ort)
        return;
    int zeile = 0, spalte = 0, zeilen = 0, spalten = 0;
    // The cell of the country is read while the edit is still in the grid; the new row goes into
    // exactly this cell, beside the label "Land PLZ Ort".
    grid->getItemPosition(grid->indexOf(land), &zeile, &spalte, &zeilen, &spalten);
    for (QLineEdit *edit : {plz, ort}) {
        int row = 0, column = 0, rows = 0, columns = 0;
        // Must come before removeWidget, since afterwards the grid no longer knows the row whose
        // label is to be hidden.
        grid->getItemPosition(grid->indexOf(edit), &row, &column, &rows, &columns);
        if (QLayoutItem *item = grid->itemAtPosition(row, 0); item && item->widget())
            item->widget()->hide();
        // Takes the edit out of the layout only. It remains a child of the same parent and can
        // still be found by its name for loading and saving.
        grid->removeWidget(edit);
    }
    // A widget may sit in one layout at a time, so the country too leaves the grid before it joins
    // the new row.
    grid->removeWidget(land);
    auto *reihe = new QHBoxLayout;
    // Without margins the row lines up with the edits above and below it.
    reihe->setContentsMargins(0, 0, 0, 0);
    const std::pair<QLineEdit *, const char *> felder[] = {{land, "Land"}, {plz, "PLZ"}, {ort, "Ort"}};
    for (const auto &[edit, name] : felder) {
        edit->setToolTip(QLatin1String(name));
        edit->setPlaceholderText(QLatin1String(name));
    }
    // Country and postcode get fixed upper widths; the town, added with stretch 1, takes the rest
    // of the row.
    land->setMaximumWidth(50);
    plz->setMaximumWidth(80);
    reihe->addWidget(land);
    reihe->addWidget(plz);
    reihe->addWidget(ort, 1);
    // The grid takes ownership of the row layout here.
    grid->addLayout(reihe, zeile, spalte);
}

} // namespace

TEinstPage MakeEinstFirma(TfrmEinstellungen &dialog)
{
    const char *f = "Firma";
    const char *b = "Eigene Bankverbindung";
    // Postcode and town have empty captions because LandPlzOrtInEinerZeile moves them behind the
    // country, whose caption names all three.
    QList<TEinstFeld> felder = {
        TextFeld(f, "Firmenname", "FirmaName"),     TextFeld(f, "Straße", "FirmaStrasse"),
        TextFeld(f, "Land PLZ Ort", "FirmaLand"),   TextFeld(f, "", "FirmaPLZ"),
        TextFeld(f, "", "FirmaOrt"),                TextFeld(f, "Telefon", "FirmaTelefon"),
        TextFeld(f, "Telefon 2", "FirmaTelefon2"),  TextFeld(f, "Telefax", "FirmaTelefax"),
        TextFeld(f, "E-Mail", "FirmaEMail"),        TextFeld(f, "Internet", "FirmaInternet"),
        TextFeld(f, "Ust.-IdNr.", "FirmaUstIdNr"),  TextFeld(f, "Steuernr", "FirmaSteuernr")};
    // One line for each bank, in the order of the captions in the loop below: name, BLZ, account
    // number, BIC, IBAN. The two orders must agree, or a value would be stored under the wrong
    // key.
    static const char *const banken[3][5] = {{"Bank1", "BLZ1", "KtoNr1", "BIC1", "IBAN1"},
                                             {"Bank2", "BLZ2", "KtoNr2", "BIC2", "IBAN2"},
                                             {"Bank3", "BLZ3", "KtoNr3", "BIC3", "IBAN3"}};
    static const char *const bankNamen[3] = {"Bank 1", "Bank 2", "Bank 3"};
    for (int bank = 0; bank < 3; ++bank) {
        felder << TextFeld(b, bankNamen[bank], banken[bank][0]) << TextFeld(b, "BLZ", banken[bank][1])
               << TextFeld(b, "Kto.Nr.", banken[bank][2]) << TextFeld(b, "BIC.", banken[bank][3])
               << TextFeld(b, "IBAN", banken[bank][4]);
    }
    auto *page = new TEinstFelderSeite(dialog, QStringLiteral("Firma"), felder);
    LandPlzOrtInEinerZeile(*page);
    auto *logo = page->Label(page->Gruppe(QString()),
                             QStringLiteral("<a href=\"logo\">Logo und Absender für Druckformulare</a>"), 0, 0);
    logo->setObjectName(QStringLiteral("ohlLogo"));
    // The page is the context object, so the connection ends when the page is destroyed.
    QObject::connect(logo, &QLabel::linkActivated, page, [&dialog] { dialog.ShowSheet(tsDruckAtrBst); });
    // Made in the usual way first; then only its routine is replaced by one that does more when
    // saving.
    TEinstPage entry = MakeEinstPage(page, &TEinstFelderSeite::LS);
    // The program's first company takes the firm's name in the company
    // list (the main window shows it once the options closed).
    entry.Routine = [page](bool load) {
        // LS comes first. If saving throws because a value is refused, the company list keeps its
        // old name.
        page->LS(load);
        if (!load)
            NameOwnMandant(page->Edit(QStringLiteral("FirmaName"))->text());
    };
    return entry;
}

TEinstPage MakeEinstAllgemein2(TfrmEinstellungen &dialog)
{
    // Both intervals are days, and 0 switches the question off. LimitInterval keeps what is typed
    // between 0 and the maximum given below.
    auto *page = new TEinstFelderSeite(
        dialog, QStringLiteral("Allgemein - Einstellungen 2/2"),
        {ZahlFeld("Automatische Datensicherung", "Abfrageintervall (Tage, 0 = keine Abfrage)", "BackupIntervall"),
         ZahlFeld("Automatische Datenbanküberprüfung", "Abfrageintervall (Tage, 0 = keine Abfrage)", "GFixIntervall"),
         JaNeinFeld("Programmende", "Vor dem Beenden des Programms eine Abfrage ausführen", "Msg.QryCloseAppBT",
                    esUser)});
    // Fields are looked up by their setup key, so the keys here must equal those in the list
    // above.
    QLineEdit *backup = page->Edit(QStringLiteral("BackupIntervall"));
    QLineEdit *gfix = page->Edit(QStringLiteral("GFixIntervall"));
    // editingFinished comes on Enter or on leaving the edit, not with each key, so a number is
    // limited only once it is complete: 32 days at most here, 14 for the database check.
    QObject::connect(backup, &QLineEdit::editingFinished, page, [backup] { LimitInterval(backup, 32); });
    QObject::connect(gfix, &QLineEdit::editingFinished, page, [gfix] { LimitInterval(gfix, 14); });
    return MakeEinstPage(page, &TEinstFelderSeite::LS);
}

TEinstPage MakeEinstAdressen2(TfrmEinstellungen &dialog)
{
    const char *d = "Dublettenprüfung";
    // The choice stores one code for the kind of check, and the eight boxes name the standard
    // address fields. All of them go to esUser. The page is kept in a variable because its first
    // box still has to be ticked before the entry is returned.
    auto *page = new TEinstFelderSeite(
        dialog, QStringLiteral("Adressen - Einstellungen 2/2"),
        {AuswahlFeld(d, "", "AdrDublettenCheck", esUser,
                {QStringLiteral("Keine Prüfung"), QStringLiteral("&Standardadressfelder"),
                 QStringLiteral("Spezielles Adressenfeld: Internet"), QStringLiteral("Spezielles Adressenfeld: E-Mail")},
                {QStringLiteral("K"), QStringLiteral("S"), QStringLiteral("I"), QStringLiteral("E")}),
         JaNeinFeld(d, "Vorname", "AdrDublettenCheckStdVorname", esUser),
         JaNeinFeld(d, "Name", "AdrDublettenCheckStdName", esUser),
         JaNeinFeld(d, "Name2", "AdrDublettenCheckStdName2", esUser),
         JaNeinFeld(d, "Strasse", "AdrDublettenCheckStdStrasse", esUser),
         JaNeinFeld(d, "PLZ", "AdrDublettenCheckStdPLZ", esUser),
         JaNeinFeld(d, "Ort", "AdrDublettenCheckStdOrt", esUser),
         JaNeinFeld(d, "Telefon1", "AdrDublettenCheckStdTelefon1", esUser),
         JaNeinFeld(d, "Geburtstag", "AdrDublettenCheckStdGeburtstag", esUser)});
    // The one group that starts with a box ticked: a code it does not know shows no check.
    page->Auswahl(QStringLiteral("AdrDublettenCheck")).Boxes.first()->SetChecked(true);
    return MakeEinstPage(page, &TEinstFelderSeite::LS);
}

TEinstPage MakeEinstKunden1(TfrmEinstellungen &dialog)
{
    const char *a = "Allgemein";
    // The pieces are appended in the order in which they appear on the page, so moving a line also
    // moves the controls.
    QList<TEinstFeld> felder = {NummernFeld(a, "nächste freie Nummer", "GEN_KUNNR", &TdmBTKV::sgenKunnr)};
    felder << SuchbegriffFelder("Kun") << JaNeinFeld(a, "Umsatz anzeigen", "KunUmsatzAnzeigen")
           << JaNeinFeld(a, "Rabattgruppen anzeigen", "KunRabattgruppenAnzeigen")
           << JaNeinFeld(a, "Dubletten-Prüfung über E-Mail", "KunDublettenEMailCheck");
    felder << FibuKonto("Kun", "Kundennr. übernehmen", "Wenn Kd.Nr kleiner ist als");
    return StammSeite(dialog, "Kunden - Einstellungen 1/2", felder);
}

TEinstPage MakeEinstKunden2(TfrmEinstellungen &dialog)
{
    // The limit for the filter question goes to esUser, the free fields added below to esSys. One
    // page can mix stores, as every field carries its own.
    QList<TEinstFeld> felder = {ZahlFeld("Kundenliste", "Abfrage beim Filter, falls Kundenanzahl größer als:",
                                        "KunFltMaxQuestion", esUser)};
    felder << Freifelder("Kun", 10) << SuchIndexFeld("KunSuchIndexZiel");
    return StammSeite(dialog, "Kunden - Einstellungen 2/2", felder);
}

TEinstPage MakeEinstLieferanten1(TfrmEinstellungen &dialog)
{
    QList<TEinstFeld> felder = {
        NummernFeld("Allgemein", "nächste freie Lieferantennr.", "GEN_LFRNR", &TdmBTKV::sgenLfrnr)};
    // The same blocks as for customers with the prefix "Lfr", giving keys such as
    // "LfrNameToSuchbegriff" and "LfrFibuKtoNr". A change inside SuchbegriffFelder or FibuKonto
    // thus alters both pages.
    felder << SuchbegriffFelder("Lfr") << FibuKonto("Lfr", "Lieferantennr. übernehmen", "Wenn Lfr.Nr kleiner ist als");
    return StammSeite(dialog, "Lieferanten - Einstellungen 1/2", felder);
}

TEinstPage MakeEinstLieferanten2(TfrmEinstellungen &dialog)
{
    QList<TEinstFeld> felder = {ZahlFeld("Lieferantenliste", "Abfrage beim Filter, falls Lieferantenanzahl größer als:",
                                        "LfrFltMaxQuestion", esUser)};
    // Prefix and count give "LfrFreifeld1" to "LfrFreifeld10"; the key of the search index is
    // written out in full, as SuchIndexFeld adds no prefix.
    felder << Freifelder("Lfr", 10) << SuchIndexFeld("LfrSuchIndexZiel");
    return StammSeite(dialog, "Lieferanten - Einstellungen 2/2", felder);
}

TEinstPage MakeEinstMitarbeiter(TfrmEinstellungen &dialog)
{
    // Employees have a single page: number, search term, filter question, free fields and search
    // index together, without the block of account fields that customers and suppliers have.
    QList<TEinstFeld> felder = {NummernFeld("Allgemein", "nächste freie Nummer", "GEN_MABNR", &TdmBTKV::sgenMabnr)};
    felder << SuchbegriffFelder("Mab")
           << ZahlFeld("Mitarbeiterliste", "Abfrage beim Filter, falls Mitarbeiteranzahl größer als:",
                       "MabFltMaxQuestion", esUser);
    felder << Freifelder("Mab", 10) << SuchIndexFeld("MabSuchIndexZiel");
    return StammSeite(dialog, "Mitarbeiter", felder);
}

TEinstPage MakeEinstArtikel1(TfrmEinstellungen &dialog)
{
    const char *a = "Allgemein";
    const char *t = "Bezeichnungen der Textbuttons";
    // The whole list is written in place, since articles share no block with the address pages
    // here. What is calculated or converted goes to esSys, while the three boxes for showing
    // something go to esUser.
    return StammSeite(dialog, "Artikel - Einstellungen 1/2",
                 {NummernFeld(a, "nächste freie Artikelnummer:", "GEN_ARTNR", &TdmBTKV::sgenArtnr),
                  JaNeinFeld(a, "Artikelnr. in Großbuchstaben wandeln", "ArtNrGross"),
                  JaNeinFeld(a, "Bezeichnung in den Artikeltext übernehmen", "ArtBezText"),
                  JaNeinFeld(a, "nach EK-Preisänderung den VK-Preis neuberechnen", "ArtVKNeuberechnen"),
                  JaNeinFeld(a, "Bestands- und Umsatzbuchungen durch Preiseinheit teilen", "ArtBestDivPreiseinheit"),
                  JaNeinFeld(a, "Preiseinheit anzeigen", "ArtPreiseinheitAnzeigen", esUser),
                  JaNeinFeld(a, "Umsatz anzeigen", "ArtUmsatzAnzeigen", esUser),
                  JaNeinFeld(a, "Bemerkung anzeigen", "ArtBemerkungAnzeigen", esUser),
                  TextFeld(t, "Textfeld 1", "ArtText1"), TextFeld(t, "Textfeld 2", "ArtText2"),
                  TextFeld(t, "Textfeld 3", "ArtText3"), TextFeld(t, "Textfeld 4", "ArtText4"),
                  ZahlFeld("Artikelliste", "Abfrage beim Filter, falls Artikelanzahl größer als:", "ArtFltMaxQuestion",
                          esUser)});
}

TEinstPage MakeEinstArtikel2(TfrmEinstellungen &dialog)
{
    // Articles have 7 free fields instead of 10 and no search index. Raising the number adds
    // further keys without touching the existing ones.
    return StammSeite(dialog, "Artikel - Einstellungen 2/2", Freifelder("Art", 7));
}

} // namespace Options

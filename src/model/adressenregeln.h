#pragma once
// The rules an address card applies while an address is created, renumbered,
// edited and deleted, apart from any window: the salutation shortcuts, the
// search term and the names derived from each other, the letter salutation,
// the bank code and postcode helpers, the duplicate check, the number
// change, the accounting account (FIBU) check, the representative lookup and
// the delete question with its counts. The address windows call them when a
// field is left after a change; the contact windows share the salutation
// and letter-salutation rules, which work on any object with the columns
// ANREDE, TITEL, VORNAME, NAME (NAME2, NAME3 where it has them) and
// BRIEFANREDE.
//
//   TAdressRegeln regeln(*kunde, TAdressRegelEinstellungen::Load("Kun"));
//   regeln.SaveValues();             // after a record was shown or posted
//   regeln.AnredeVerlassen();        // the user left the salutation field
//   if (!regeln.NummerVerlassen()) ... // the old number is back
//
// Questions and messages go through the message-box functions; a question
// whose yes changes stored data keeps the data when nobody can answer. Values
// reach SQL only as parameters. Database errors pass on unless a rule says
// otherwise.

#include <QDateTime>
#include <QString>

class TCustomAdressen;
class TSQLGenerator;
class TZNDBObject;

// The settings the rules read, per kind (prefix "Kun", "Lfr", "Mab").
struct TAdressRegelEinstellungen {
    QString Art;                     // "K", "L" or "M"
    bool NameToSuchbegriff = false;  // <P>NameToSuchbegriff
    bool Name2ToSuchbegriff = false; // <P>Name2ToSuchbegriff
    int BLZStellen = 8;              // 0: no length check
    bool BrAnredeAbfrage = true;     // ask before the letter salutation is replaced
    // "K" none, "E" e-mail, "I" internet, "S" the switched-on standard fields.
    QString DublettenCheck = QStringLiteral("K");
    bool DblVorname = false, DblName = false, DblName2 = true, DblStrasse = false, DblPLZ = true, DblOrt = false,
         DblTelefon1 = false, DblGeburtstag = false;
    // Customers only: another address with the e-mail is named.
    bool DublettenEMailCheck = false;
    // Customers and suppliers: an account may be shared, and its range.
    bool FibuKtoDoppelte = false;
    QString FibuKtoVon = QStringLiteral("0"), FibuKtoBis = QStringLiteral("0");

    // Reads the company's and the logged-in user's settings of the kind.
    static TAdressRegelEinstellungen Load(const QString &prefix);
};

// "f", "h", "fi" (any case) become "Frau", "Herrn", "Firma"; anything else stays.
QString AnredeAusKurzwort(const QString &anrede);
// "Name, Vorname", or the name alone without first name.
QString SuchbegriffAusNamen(const QString &name, const QString &vorname);
// The letter salutation the program proposes for the row's names.
QString BriefanredeVorschlag(const TZNDBObject &row);
// What the program proposes for an address without any name: its placeholder.
QString BriefanredePlatzhalter();
// The letter-salutation rule: a salutation the program made (empty, the
// placeholder, or gemacht, what it last proposed for the row) takes the
// proposal; any other is replaced after a yes when ask is set (Enter keeps
// it), silently otherwise. True when the proposal was taken.
bool MakeBriefanrede(TZNDBObject &row, bool ask, const QString &gemacht = QString());
// Leaving the salutation field: its shortcut ("f", "h", "fi") written out.
void AnredeRegel(TZNDBObject &row);

// The kind words of the questions: "Kundennr.", "Lieferantennr.", "Mitarbeiternr.".
QString NummerWort(const QString &art);

class TAdressRegeln {
public:
    TAdressRegeln(TCustomAdressen &adresse, const TAdressRegelEinstellungen &einstellungen);

    TAdressRegelEinstellungen Einstellungen;
    // NR, BLZ and NRKTO as last saved: a refused value returns to them.
    QString AltNr, AltBLZ, AltNrKto;
    // Keeps the current values as the saved ones (nothing without a row).
    void SaveValues();

    // ---- leaving fields after a change (only with a row being edited or inserted) ----
    void AnredeVerlassen();
    void NameVerlassen();
    void Name2Verlassen();
    // Title and third name line.
    void BriefanredeFeldVerlassen();
    // The salutation typed or pasted into its own field: until the row is
    // saved or left, no rule offers the made one in its place.
    void BriefanredeGetippt() { FBriefanredeGetippt = true; }
    void SuchbegriffVerlassen();
    // VORNAME, STRASSE, ORT, TELEFON1, GEBURTSTAG: the duplicate check when
    // the mode is "S" and that field's criterion is on.
    void StandardFeldVerlassen(const QString &feld);
    void PLZVerlassen();
    void EMailVerlassen();
    void InternetVerlassen();
    // A refused code returns to AltBLZ and the answer is false.
    bool BLZVerlassen(bool checkBLZ);
    // Ctrl+T: the target (TELEFON2, TELEFON3, FAX) takes TELEFON1 when it is
    // empty; false when nothing was copied.
    bool TelefonKopieren(const QString &ziel);
    // The search-term rule as after leaving the name field, without the duplicate check.
    void SuchbegriffAusName();

    // ---- duplicate check -------------------------------------------------------------
    // The lines of the criteria of the mode with their values ("PLZ: 12345"),
    // empty when the check does not run (mode "K", or a criterion not filled).
    QString DublettenKriterien() const;
    // The message of the first duplicate found, empty when none is found or
    // the check does not run.
    QString DublettenText();
    // Shows DublettenText; nothing blocks.
    void DublettenCheck();
    // Customers: another address (any kind) with the e-mail, as its message;
    // empty when none.
    QString EMailDubletteText();

    // ---- numbers and accounts ---------------------------------------------------------
    // A new address of the kind numbered by the generator from the kind's
    // template with its groups; customers and suppliers get the proposed
    // accounting account. The row stays in edit state.
    void NeueAdresse(TSQLGenerator &generator);
    // Leaving the number after a change: asks, checks and posts. False when
    // the new number was refused or declined (the old one is back).
    bool NummerVerlassen();
    // Leaving the accounting account after a change; allowed: the user has
    // the right to change it. False when the old value was put back.
    bool NrKtoVerlassen(bool allowed);
    // Leaving the representative number after a change: links the staff
    // member of that number, else the customer, else the supplier, and
    // posts; an empty number unlinks (not posted). False when no address
    // has the number.
    bool VertreterVerlassen();

    // ---- deleting ---------------------------------------------------------------------
    // The question before deleting the current address (with its counts of
    // documents and open items) and whether a yes needs the right to delete
    // addresses with documents.
    QString LoeschFrage(bool &rechtNoetig) const;

private:
    bool Bearbeitet() const;
    QString Text(const char *feld) const;
    void Setze(const char *feld, const QString &value);
    bool KriteriumAn(const QString &feld) const;
    // The made salutation offered for the row, unless the user typed his own.
    void Briefanrede();

    TCustomAdressen &FAdresse;
    bool FBriefanredeGetippt = false;
    // The salutation the rules last put into the row since it was loaded or
    // saved: the program's own, which the next proposal replaces unasked.
    QString FBriefanredeGemacht;
};

/*
 * Applies the rules of an address card as the user leaves its fields: fills dependent fields,
 * checks numbers and accounts, searches for duplicates and words the question before a delete.
 * Load reads the settings into a plain structure, and TAdressRegeln works with them on the current
 * row of the address object it refers to, reading through Text and writing mostly through Setze.
 * SaveValues notes the number, BLZ and account that a refused entry goes back to, so it has to run
 * once a row is on the card and before the checks. The checks that can refuse an entry return
 * false after telling the user or restoring the old value.
 */
#include "model/adressenregeln.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "base/zndb.h"
#include "db/field.h"
#include "db/fieldfit.h"
#include "model/btobj_addresses.h"
#include "model/debikredinr.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"

#include <exception>

namespace {

QString FeldText(const TZNDBObject &row, const char *feld)
{
    // FindField is used because a column may be missing, which reads as empty here; the writing
    // code uses FieldByName.
    const TField *field = row.FindField(QLatin1String(feld));
    return field ? field->AsString() : QString();
}

bool Bearbeitung(const TZNDBObject &row)
{
    return row.State() == TDataSetState::dsEdit || row.State() == TDataSetState::dsInsert;
}

void EditFalls(TZNDBObject &row)
{
    // A row already in edit or insert is left in that state, so a running insert stays an insert.
    if (!Bearbeitung(row))
        row.Edit();
}

bool Ja(const QString &text)
{
    // A result other than mrYes counts as no.
    return MsgBoxKeepingData(nullptr, text, MB_YESNO | MB_ICONQUESTION, mrNo) == mrYes;
}

void Meldung(const QString &text)
{
    MsgBox(nullptr, text, MB_OK | MB_ICONINFORMATION);
}

// An account range bound or an account as a number; 0 when it is none.
qint64 KontoZahl(const QString &text)
{
    bool ok = false;
    // Blanks around the number are dropped and leading zeros do not count: "010500" gives 10500.
    const qint64 value = Trim(text).toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

// ---- settings --------------------------------------------------------------------------------

TAdressRegelEinstellungen TAdressRegelEinstellungen::Load(const QString &prefix)
{
    TAdressRegelEinstellungen e;
    // A prefix other than "Lfr" and "Mab" is taken as that of the customers.
    e.Art = prefix == u"Lfr" ? QStringLiteral("L") : prefix == u"Mab" ? QStringLiteral("M") : QStringLiteral("K");
    TBTSetup &sys = SysSetup();
    TBTSetup &user = UserSetup();
    // Settings with the prefix are kept per kind: for suppliers the key read here is
    // "LfrNameToSuchbegriff".
    e.NameToSuchbegriff = sys.ReadBoolDef(prefix + QStringLiteral("NameToSuchbegriff"), false);
    e.Name2ToSuchbegriff = sys.ReadBoolDef(prefix + QStringLiteral("Name2ToSuchbegriff"), false);
    // 0 switches the length check in BLZVerlassen off.
    e.BLZStellen = sys.ReadIntegerDef(QStringLiteral("BLZStellen"), 8);
    e.BrAnredeAbfrage = user.ReadBoolDef(QStringLiteral("AdrBrAnredeAbfrage"), true);
    // Brought to trimmed upper case because the later tests compare with "S", "E" and "I". The
    // default "K" matches none of them, so no duplicate check runs.
    e.DublettenCheck = user.ReadStringDef(QStringLiteral("AdrDublettenCheck"), QStringLiteral("K")).trimmed().toUpper();
    // Completes the key, for instance "AdrDublettenCheckStdName2". By default NAME2 and PLZ are
    // the two criteria switched on.
    const auto std = [&user](const char *feld, bool def) {
        return user.ReadBoolDef(QStringLiteral("AdrDublettenCheckStd") + QLatin1String(feld), def);
    };
    e.DblVorname = std("Vorname", false);
    e.DblName = std("Name", false);
    e.DblName2 = std("Name2", true);
    e.DblStrasse = std("Strasse", false);
    e.DblPLZ = std("PLZ", true);
    e.DblOrt = std("Ort", false);
    e.DblTelefon1 = std("Telefon1", false);
    e.DblGeburtstag = std("Geburtstag", false);
    // For suppliers and staff the setting is not even read, and the check stays off.
    e.DublettenEMailCheck = e.Art == u"K" && sys.ReadBoolDef(QStringLiteral("KunDublettenEMailCheck"), true);
    // Staff have no account range, so these members keep their initial values for them.
    if (e.Art != u"M") {
        // Without a stored setting customers may share an account number, suppliers may not.
        e.FibuKtoDoppelte = sys.ReadBoolDef(prefix + QStringLiteral("FibuKtoDoppelte"), e.Art == u"K");
        e.FibuKtoVon = sys.ReadStringDef(prefix + QStringLiteral("FibuKtoVon"), QStringLiteral("0"));
        e.FibuKtoBis = sys.ReadStringDef(prefix + QStringLiteral("FibuKtoBis"), QStringLiteral("0"));
    }
    return e;
}

// ---- salutations and names -------------------------------------------------------------------

QString AnredeAusKurzwort(const QString &anrede)
{
    // The comparison ignores case and outer blanks, so " FI " gives "Firma". A text that is no
    // short word comes back exactly as it was, which lets AnredeRegel see that there is nothing to
    // write.
    const QString kurz = anrede.trimmed().toLower();
    if (kurz == u"f")
        return QStringLiteral("Frau");
    if (kurz == u"h")
        return QStringLiteral("Herrn");
    if (kurz == u"fi")
        return QStringLiteral("Firma");
    return anrede;
}

QString SuchbegriffAusNamen(const QString &name, const QString &vorname)
{
    // "Muster" and "Anna" give "Muster, Anna"; without a first name the comma is left out too.
    return vorname.isEmpty() ? name : name + QStringLiteral(", ") + vorname;
}

QString BriefanredeVorschlag(const TZNDBObject &row)
{
    TBTGBrAnrede &anreden = BTGBrAnrede();
    // The generator is reached by reference, so its defaults are set before each use and not
    // assumed from an earlier one.
    anreden.SetDefaults(true, false);
    return anreden.GenerateBriefAnrede(FeldText(row, "ANREDE"), FeldText(row, "TITEL"), FeldText(row, "VORNAME"),
                                       FeldText(row, "NAME"), FeldText(row, "NAME2"), FeldText(row, "NAME3"));
}

QString BriefanredePlatzhalter()
{
    TBTGBrAnrede &anreden = BTGBrAnrede();
    anreden.SetDefaults(true, false);
    // The salutation generated from six empty parts, as for a card without names. MakeBriefanrede
    // compares with it to recognise a text that nobody typed.
    return anreden.GenerateBriefAnrede(QString(), QString(), QString(), QString(), QString(), QString());
}

bool MakeBriefanrede(TZNDBObject &row, bool ask, const QString &gemacht)
{
    const QString vorschlag = BriefanredeVorschlag(row);
    // Example: gemacht is "Sehr geehrte Frau Muster" and the name is changed to "Meier". The
    // stored text still equals gemacht, so it is replaced without a question. Had the user altered
    // it, it would match none of the three cases below.
    const QString jetzt = FeldText(row, "BRIEFANREDE");
    // The text is already right: no question, and the row is not put into edit.
    if (jetzt == vorschlag)
        return false;
    // Only a salutation a person wrote is his to keep; what the program
    // made itself follows the names.
    const bool vomProgramm = jetzt.trimmed().isEmpty() || (!gemacht.isEmpty() && jetzt == gemacht)
                             || jetzt == BriefanredePlatzhalter();
    // The order of the tests matters, since Ja opens a window: it is reached just for a text not
    // made by the program and with ask set.
    if (!vomProgramm && ask
        && !Ja(Format(QStringLiteral("Möchten Sie, dass die Briefanrede folgendermaßen aktualisiert wird:\r\n\"%s\""),
                      vorschlag)))
        return false;
    EditFalls(row);
    row.FieldByName(QStringLiteral("BRIEFANREDE")).SetAsString(vorschlag);
    return true;
}

void AnredeRegel(TZNDBObject &row)
{
    const QString anrede = FeldText(row, "ANREDE");
    const QString wort = AnredeAusKurzwort(anrede);
    // Written just on a real change, so leaving the field does not put an unchanged row into edit.
    if (wort != anrede) {
        EditFalls(row);
        row.FieldByName(QStringLiteral("ANREDE")).SetAsString(wort);
    }
}

QString NummerWort(const QString &art)
{
    if (art == u"L")
        return QStringLiteral("Lieferantennr.");
    if (art == u"M")
        return QStringLiteral("Mitarbeiternr.");
    // Also the answer for an empty or unknown kind.
    return QStringLiteral("Kundennr.");
}

// ---- the card --------------------------------------------------------------------------------

TAdressRegeln::TAdressRegeln(TCustomAdressen &adresse, const TAdressRegelEinstellungen &einstellungen)
    : Einstellungen(einstellungen), FAdresse(adresse)
{
}

bool TAdressRegeln::Bearbeitet() const
{
    // Most leave rules ask this first, so stepping through the fields of a row that is merely
    // shown changes nothing.
    return FAdresse.Get_Active() && Bearbeitung(FAdresse);
}

QString TAdressRegeln::Text(const char *feld) const
{
    return FeldText(FAdresse, feld);
}

void TAdressRegeln::Setze(const char *feld, const QString &value)
{
    // A field takes a value only in edit or insert, so this has to come before the assignment.
    EditFalls(FAdresse);
    // What the rules make of other fields ("Name, Vorname" as the search
    // term) is cut to the column it goes to: longer, the row could not be
    // saved at all.
    SetAsStringFitted(FAdresse.FieldByName(QLatin1String(feld)), value);
}

void TAdressRegeln::SaveValues()
{
    // The notes on the salutation belong to what was on the card before, so they are cleared even
    // when there is no row now.
    FBriefanredeGetippt = false;
    FBriefanredeGemacht.clear();
    if (!FAdresse.Get_Active() || !FAdresse.ExistsDS())
        return;
    // The values a refused entry goes back to: AltNr in NummerVerlassen, AltBLZ in BLZVerlassen,
    // AltNrKto in NrKtoVerlassen.
    AltNr = FAdresse.Get_NR();
    AltBLZ = FAdresse.Get_BLZ();
    AltNrKto = FAdresse.Get_NRKTO();
}

void TAdressRegeln::Briefanrede()
{
    // Read back from the field after writing, so that the next call can tell the program's own
    // text from a typed one. While FBriefanredeGetippt is set, no proposal is made at all.
    if (!FBriefanredeGetippt && MakeBriefanrede(FAdresse, Einstellungen.BrAnredeAbfrage, FBriefanredeGemacht))
        FBriefanredeGemacht = Text("BRIEFANREDE");
}

void TAdressRegeln::AnredeVerlassen()
{
    if (!Bearbeitet())
        return;
    // The short word is replaced first, so the salutation is made from "Frau" and not from "f".
    AnredeRegel(FAdresse);
    Briefanrede();
}

void TAdressRegeln::SuchbegriffAusName()
{
    // An empty search term is filled whatever the setting. An existing one is overwritten just
    // with NameToSuchbegriff on and NAME2 empty, because a NAME2 may itself have become the search
    // term.
    if (Text("SUCHBEGRIFF").isEmpty() || (Einstellungen.NameToSuchbegriff && Text("NAME2").isEmpty()))
        Setze("SUCHBEGRIFF", SuchbegriffAusNamen(Text("NAME"), Text("VORNAME")));
}

void TAdressRegeln::NameVerlassen()
{
    if (!Bearbeitet())
        return;
    StandardFeldVerlassen(QStringLiteral("NAME"));
    SuchbegriffAusName();
    Briefanrede();
}

void TAdressRegeln::Name2Verlassen()
{
    if (!Bearbeitet())
        return;
    StandardFeldVerlassen(QStringLiteral("NAME2"));
    // NAME2 takes precedence: "Muster GmbH" becomes the search term as it stands. If NAME2 is
    // empty, the term is made again from the names, provided NameToSuchbegriff is on; otherwise it
    // stays.
    if (Text("SUCHBEGRIFF").trimmed().isEmpty() || Einstellungen.Name2ToSuchbegriff) {
        if (!Text("NAME2").trimmed().isEmpty())
            Setze("SUCHBEGRIFF", Text("NAME2"));
        else if (Einstellungen.NameToSuchbegriff)
            Setze("SUCHBEGRIFF", SuchbegriffAusNamen(Text("NAME"), Text("VORNAME")));
    }
    Briefanrede();
}

void TAdressRegeln::BriefanredeFeldVerlassen()
{
    if (Bearbeitet())
        Briefanrede();
}

void TAdressRegeln::SuchbegriffVerlassen()
{
    if (!Bearbeitet())
        return;
    const QString suchbegriff = Text("SUCHBEGRIFF");
    // The way back from search term to names, split at the first comma: "Muster, Anna" gives NAME
    // "Muster" and VORNAME "Anna". Without a comma the whole text goes to NAME and VORNAME stays
    // empty. Names already filled in are not touched.
    const qsizetype komma = suchbegriff.indexOf(u',');
    if (Text("NAME").isEmpty())
        Setze("NAME", komma < 0 ? suchbegriff : suchbegriff.left(komma).trimmed());
    if (Text("VORNAME").isEmpty() && komma >= 0)
        Setze("VORNAME", suchbegriff.mid(komma + 1).trimmed());
    Briefanrede();
}

bool TAdressRegeln::KriteriumAn(const QString &feld) const
{
    const TAdressRegelEinstellungen &e = Einstellungen;
    const struct {
        const char *Feld;
        bool An;
    } kriterien[] = {{"VORNAME", e.DblVorname}, {"NAME", e.DblName},   {"NAME2", e.DblName2},
                     {"STRASSE", e.DblStrasse}, {"PLZ", e.DblPLZ},     {"ORT", e.DblOrt},
                     {"TELEFON1", e.DblTelefon1}, {"GEBURTSTAG", e.DblGeburtstag}};
    // The fields of mode "S". EMAIL and INTERNET are not among them, as they have modes of their
    // own; an unknown field gives false.
    for (const auto &k : kriterien)
        if (feld == QLatin1String(k.Feld))
            return k.An;
    return false;
}

void TAdressRegeln::StandardFeldVerlassen(const QString &feld)
{
    // Leaving one criterion's field starts the check for the whole set. While another criterion is
    // still empty, DublettenKriterien ends it without a message.
    if (Einstellungen.DublettenCheck == u"S" && KriteriumAn(feld))
        DublettenCheck();
}

void TAdressRegeln::PLZVerlassen()
{
    if (!FAdresse.ExistsDS())
        return;
    StandardFeldVerlassen(QStringLiteral("PLZ"));
    const QString plz = Text("PLZ").trimmed();
    // A town already entered is kept.
    if (plz.isEmpty() || !Text("ORT").trimmed().isEmpty())
        return;
    // The town is taken from the addresses already stored. If several fit, the order by LFDNR
    // makes the choice definite: the lowest one wins.
    TBoundStatement ort(FAdresse.ZNDBProvider(), QStringLiteral("select first 1 ORT from ADRESSEN where PLZ=:PLZ "
                                                               "and ORT is not null and ORT<>'' order by LFDNR"));
    const QVariant gefunden = ort.Value({{QStringLiteral("PLZ"), plz}});
    // No stored address with this PLZ gives an invalid value, and ORT stays empty.
    if (gefunden.isValid())
        Setze("ORT", gefunden.toString());
}

void TAdressRegeln::EMailVerlassen()
{
    if (!FAdresse.ExistsDS())
        return;
    // A check of its own beside the duplicate modes; in mode "E" the general check follows it.
    if (Einstellungen.DublettenEMailCheck && !Text("EMAIL").trimmed().isEmpty()) {
        const QString text = EMailDubletteText();
        if (!text.isEmpty())
            Meldung(text);
        else
            SaveValues();
    }
    if (Einstellungen.DublettenCheck == u"E")
        DublettenCheck();
}

void TAdressRegeln::InternetVerlassen()
{
    // No test for a row is needed here, since DublettenText makes it.
    if (Einstellungen.DublettenCheck == u"I")
        DublettenCheck();
}

bool TAdressRegeln::BLZVerlassen(bool checkBLZ)
{
    // Without a row there is nothing to object to, so the field may be left.
    if (!FAdresse.ExistsDS())
        return true;
    const QString blz = Text("BLZ").trimmed();
    // With BLZStellen at 8, a text of 7 characters is refused and the old value put back. An empty
    // BLZ passes, as does one of any length when checkBLZ is false or the setting is 0.
    if (!blz.isEmpty() && checkBLZ && Einstellungen.BLZStellen != 0 && blz.size() != Einstellungen.BLZStellen) {
        MsgBox(nullptr,
               Format(QStringLiteral("Die BLZ %s ist ungültig. Die BLZ muss %s Stellen lang sein!"), blz,
                      QString::number(Einstellungen.BLZStellen)),
               QStringLiteral("Warnung"), MB_OK | MB_ICONWARNING);
        Setze("BLZ", AltBLZ);
        return false;
    }
    // The name of the bank is looked up in another address with the same BLZ, again the one with
    // the lowest LFDNR. A name already entered is not overwritten.
    if (!blz.isEmpty() && Text("BANK").trimmed().isEmpty()) {
        TBoundStatement bank(FAdresse.ZNDBProvider(),
                             QStringLiteral("select first 1 BANK, ORT from ADRESSEN where BLZ=:BLZ and LFDNR<>:LFDNR "
                                            "and BANK is not null and BANK<>'' order by LFDNR"));
        const QList<QVariant> row = bank.Row({{QStringLiteral("BLZ"), blz}, {QStringLiteral("LFDNR"), FAdresse.Get_LFDNR()}});
        if (!row.isEmpty())
            Setze("BANK", row.at(0).toString());
    }
    // The entry is accepted and becomes the value to go back to.
    AltNr = FAdresse.Get_NR();
    AltBLZ = FAdresse.Get_BLZ();
    return true;
}

bool TAdressRegeln::TelefonKopieren(const QString &ziel)
{
    const QString telefon = Text("TELEFON1");
    if (telefon.isEmpty() || !FAdresse.ExistsDS())
        return false;
    EditFalls(FAdresse);
    TField &feld = FAdresse.FieldByName(ziel);
    // A number already in the target field is kept, and false tells the caller that nothing was
    // copied.
    if (!feld.AsString().trimmed().isEmpty())
        return false;
    feld.SetAsString(telefon);
    return true;
}

// ---- duplicate check -------------------------------------------------------------------------

QString TAdressRegeln::DublettenKriterien() const
{
    const QString modus = Einstellungen.DublettenCheck;
    const TAdressRegelEinstellungen &e = Einstellungen;
    struct TKriterium {
        const char *Feld, *Wort;
        bool An;
    };
    // The table gives the lines of the message and also decides whether a search is made. Mode "S"
    // with NAME2 "Muster GmbH" and PLZ "12345" gives the two lines "Name2: Muster GmbH" and "PLZ:
    // 12345". In mode "K" no entry is on and the result is empty.
    const TKriterium kriterien[] = {
        {"EMAIL", "E-Mail: ", modus == u"E"},
        {"INTERNET", "Internet: ", modus == u"I"},
        {"VORNAME", "Vorname: ", modus == u"S" && e.DblVorname},
        {"NAME", "Name: ", modus == u"S" && e.DblName},
        {"NAME2", "Name2: ", modus == u"S" && e.DblName2},
        {"STRASSE", "Straße: ", modus == u"S" && e.DblStrasse},
        {"PLZ", "PLZ: ", modus == u"S" && e.DblPLZ},
        {"ORT", "Ort: ", modus == u"S" && e.DblOrt},
        {"TELEFON1", "Telefon1: ", modus == u"S" && e.DblTelefon1},
    };
    QStringList zeilen;
    for (const TKriterium &k : kriterien) {
        if (!k.An)
            continue;
        const QString wert = Text(k.Feld).trimmed();
        // One criterion without a value ends the whole check; a search by the remaining ones would
        // be wider than the settings ask for.
        if (wert.isEmpty())
            return QString();
        // The label is decoded as UTF-8 because "Straße: " is not plain ASCII.
        zeilen << QString::fromUtf8(k.Wort) + wert;
    }
    // Handled apart from the table because it is a date, tested by isValid and formatted for the
    // message.
    if (modus == u"S" && e.DblGeburtstag) {
        const QDateTime geburtstag = FAdresse.Get_GEBURTSTAG();
        if (!geburtstag.isValid())
            return QString();
        zeilen << QStringLiteral("Geburtstag: ") + geburtstag.date().toString(QStringLiteral("dd.MM.yyyy"));
    }
    return zeilen.join(QStringLiteral("\r\n"));
}

QString TAdressRegeln::DublettenText()
{
    if (!FAdresse.ExistsDS())
        return QString();
    const QString kriterien = DublettenKriterien();
    // Empty means that the mode checks nothing or a criterion has no value, so no search is made.
    if (kriterien.isEmpty())
        return QString();
    const QString modus = Einstellungen.DublettenCheck;
    const TAdressRegelEinstellungen &e = Einstellungen;
    // The search runs in an address object of its own, so the card keeps its row and its filters.
    TZNObjHandle<TAdressen> suche = TAdressen::GetObjHandle();
    suche->InitFilter();
    suche->Set_Filterart(0);
    suche->Set_FltArt(FAdresse.Get_ART());
    // Leaves out the address on the card, which would otherwise be found as its own duplicate.
    suche->Set_FltInvLfdnr(FAdresse.Get_LFDNR());
    const auto wert = [this](const char *feld) { return Text(feld).trimmed(); };
    // These filters mirror the table in DublettenKriterien, and KriteriumAn knows the "S" fields
    // too. A new criterion belongs in all three, or message and search no longer agree.
    if (modus == u"E")
        suche->Set_FltEMail(wert("EMAIL"));
    if (modus == u"I")
        suche->Set_FltInternet(wert("INTERNET"));
    if (modus == u"S") {
        if (e.DblVorname)
            suche->Set_FltVorname(wert("VORNAME"));
        if (e.DblName)
            suche->Set_FltNName(wert("NAME"));
        if (e.DblName2)
            suche->Set_FltNName2(wert("NAME2"));
        if (e.DblStrasse)
            suche->Set_FltStrasse(wert("STRASSE"));
        if (e.DblPLZ)
            suche->Set_FltPLZ(wert("PLZ"));
        if (e.DblOrt)
            suche->Set_FltOrt(wert("ORT"));
        if (e.DblTelefon1)
            suche->Set_FltTelefon1(wert("TELEFON1"));
        if (e.DblGeburtstag) {
            // The range covers the whole day, so a time of day stored with the date makes no
            // difference.
            const QDate tag = FAdresse.Get_GEBURTSTAG().date();
            suche->Set_FltGeburtstagVon(tag.startOfDay());
            suche->Set_FltGeburtstagBis(tag.endOfDay());
        }
    }
    suche->Open();
    // Nothing found: the present values become the ones to go back to.
    if (!suche->ExistsDS()) {
        SaveValues();
        return QString();
    }
    // NAME2 "Muster GmbH", VORNAME "Anna" and NAME "Muster" give "Muster GmbH, Anna Muster". Just
    // the row the search stands on is named, even if more were found.
    QString wer = suche->Get_NAME2().isEmpty() ? QString() : suche->Get_NAME2() + QStringLiteral(", ");
    wer += suche->Get_VORNAME().trimmed() + QStringLiteral(" ") + suche->Get_NAME();
    return Format(QStringLiteral("Es wurde eine Dublette gefunden:\r\n%s (Nr. %s) hat folgende Übereinstimmungen:\r\n%s"),
                  wer, suche->Get_NR().trimmed(), kriterien);
}

void TAdressRegeln::DublettenCheck()
{
    const QString text = DublettenText();
    if (!text.isEmpty())
        Meldung(text);
}

QString TAdressRegeln::EMailDubletteText()
{
    const QString email = Text("EMAIL").trimmed();
    if (email.isEmpty())
        return QString();
    TZNObjHandle<TAdressen> suche = TAdressen::GetObjHandle();
    suche->InitFilter();
    suche->Set_Filterart(0);
    // The row itself is left out here too. Unlike DublettenText, this search sets no filter on
    // ART.
    suche->Set_FltInvLfdnr(FAdresse.Get_LFDNR());
    suche->Set_FltEMail(email);
    suche->Open();
    if (!suche->ExistsDS())
        return QString();
    return Format(QStringLiteral("Folgender Kunde hat ebenfalls die E-Mail Adresse \"%s\":\r\n\r\nKdNr.: %s\r\nName: %s"),
                  suche->Get_EMAIL().trimmed(), suche->Get_NR().trimmed(), suche->Get_NAME());
}

// ---- numbers and accounts --------------------------------------------------------------------

void TAdressRegeln::NeueAdresse(TSQLGenerator &generator)
{
    // The row comes back numbered, posted and in edit, so the account can be set without a further
    // Edit. It is not posted again here.
    FAdresse.InsertWithNr(generator, true, true);
    if (!FAdresse.isMitarbeiter())
        FAdresse.Set_NRKTO(GetNewDebiKrediNr(FAdresse));
    // Makes the new number and account the ones a later refusal goes back to.
    SaveValues();
}

bool TAdressRegeln::NummerVerlassen()
{
    if (!FAdresse.ExistsDS())
        return true;
    const QString neu = FAdresse.Get_NR().trimmed();
    // Asked before anything is checked; a no restores the last accepted number.
    if (!Ja(Format(NummerWort(FAdresse.Get_ART()) + QStringLiteral(" wirklich auf %s ändern?"), neu))) {
        Setze("NR", AltNr);
        return false;
    }
    EditFalls(FAdresse);
    bool angenommen = true;
    // Shared by the two places where a number can turn out to be taken, the test beforehand and
    // the failing post. It reports, restores and marks the entry as refused, but does not leave
    // the method.
    const auto vergeben = [this, &angenommen](const QString &nr) {
        MsgBox(nullptr, Format(QStringLiteral("Die Nummer %s gibt es schon."), nr.trimmed()), MB_OK | MB_ICONWARNING);
        Setze("NR", AltNr);
        angenommen = false;
    };
    if (neu.isEmpty()) {
        Setze("NR", AltNr);
        angenommen = false;
    } else {
        FAdresse.Set_NR(TCustomAdressen::RightAligned(neu, FAdresse.NrWidth()));
        // The test catches the usual case before the post. A number that someone else stores
        // between test and post is still caught below, by the unique error.
        if (FAdresse.TestDoubleNr()) {
            vergeben(neu);
        } else {
            try {
                FAdresse.Post();
            } catch (const std::exception &error) {
                if (IsUniqueException(error)) {
                    vergeben(neu);
                } else {
                    // Shown rather than dropped: the number the user typed was not stored.
                    MsgError(QString::fromUtf8(error.what()));
                    Setze("NR", AltNr);
                    angenommen = false;
                }
            }
        }
    }
    // After a refusal the row is still in edit with the old number, and this post stores it with
    // the other changes made on the card. After a successful post the edit is over and nothing
    // happens.
    if (Bearbeitung(FAdresse))
        FAdresse.Post();
    AltNr = FAdresse.Get_NR();
    return angenommen;
}

bool TAdressRegeln::NrKtoVerlassen(bool allowed)
{
    if (!FAdresse.ExistsDS())
        return true;
    // Returns false itself, so each refusal below is a single return.
    const auto zurueck = [this] {
        Setze("NRKTO", AltNrKto);
        return false;
    };
    // A user who may not change the account gets the old one back without a message.
    if (!allowed)
        return zurueck();
    const QString konto = FAdresse.Get_NRKTO().trimmed();
    // An empty account is accepted without a check of range or duplicates.
    if (konto.isEmpty()) {
        AltNrKto = FAdresse.Get_NRKTO();
        return true;
    }
    const qint64 wert = KontoZahl(konto);
    // Both bounds belong to the range: with 10000 to 69999, 10000 and 69999 pass and 70000 is
    // refused.
    if (wert >= KontoZahl(Einstellungen.FibuKtoVon) && wert <= KontoZahl(Einstellungen.FibuKtoBis)) {
        // The duplicate test queries the database, and it is skipped when shared accounts are
        // allowed.
        if (Einstellungen.FibuKtoDoppelte || !FAdresse.TestDoubleNrKto()) {
            AltNrKto = FAdresse.Get_NRKTO();
            return true;
        }
        MsgBox(nullptr, Format(QStringLiteral("Die Fibu-Nummer %s ist bereits vergeben!"), konto), MB_OK | MB_ICONWARNING);
        return zurueck();
    }
    MsgBox(nullptr,
           Format(QStringLiteral("Die Kontonummer befindet sich ausserhalb des gültigen Bereichs! (%s bis %s)\r\n"
                                 "(Siehe Menü \"Einstellungen/Programmoptionen\")"),
                  Einstellungen.FibuKtoVon, Einstellungen.FibuKtoBis),
           MB_OK | MB_ICONWARNING);
    return zurueck();
}

bool TAdressRegeln::VertreterVerlassen()
{
    if (!FAdresse.ExistsDS())
        return true;
    const QString nr = FAdresse.FieldByName(QStringLiteral("VERTRETERNR")).AsString().trimmed();
    if (nr.isEmpty()) {
        EditFalls(FAdresse);
        // 0 stands for no representative.
        FAdresse.Set_VERTRETERLFDNR(0);
        return true;
    }
    TZNObjHandle<TAdressen> suche = TAdressen::GetObjHandle();
    suche->InitFilter();
    suche->Set_Filterart(0);
    // Searched in the padded form and without a kind: numbers run per kind, so a staff member, a
    // customer and a supplier may share one.
    suche->Set_FltNr(TCustomAdressen::RightAligned(nr, FAdresse.NrWidth()));
    suche->Open();
    qint64 mitarbeiter = 0, kunde = 0, lieferant = 0;
    for (suche->First(); !suche->Eof(); suche->Next()) {
        if (suche->isMitarbeiter())
            mitarbeiter = suche->Get_LFDNR();
        else if (suche->isKunde())
            kunde = suche->Get_LFDNR();
        else if (suche->isLieferant())
            lieferant = suche->Get_LFDNR();
    }
    // Staff come first, then customers, then suppliers. If the number belongs to customer 340 and
    // staff member 77, 77 is taken. 0 is left when nobody has it.
    const qint64 vertreter = mitarbeiter ? mitarbeiter : kunde ? kunde : lieferant;
    if (!vertreter) {
        MsgBox(nullptr, Format(QStringLiteral("Der Vertreter %s existiert nicht."), nr), MB_OK | MB_ICONWARNING);
        // VERTRETERLFDNR has not been changed, and the joined columns are refreshed from it.
        FAdresse.RefreshJoins();
        return false;
    }
    EditFalls(FAdresse);
    FAdresse.Set_VERTRETERLFDNR(int(vertreter));
    FAdresse.RefreshJoins();
    FAdresse.Post();
    return true;
}

// ---- deleting --------------------------------------------------------------------------------

QString TAdressRegeln::LoeschFrage(bool &rechtNoetig) const
{
    // Set before the first return, so the caller gets a defined answer on each path.
    rechtNoetig = false;
    const qint64 lfdnr = FAdresse.Get_LFDNR();
    // Suppliers' purchase documents and open items are linked by the same
    // column as customers' and count the same way.
    const bool gezaehlt = FAdresse.isKunde() || FAdresse.isLieferant();
    const int belege = gezaehlt ? CountAuftragByKundenLfdnr(lfdnr) : 0;
    const int posten = gezaehlt ? CountOffposByKundenLfdnr(lfdnr) : 0;
    if (belege == 0 && posten == 0)
        return QStringLiteral("Wollen Sie diese Adresse wirklich löschen?");
    // Just customers with documents or open items need the additional right; suppliers get the
    // fuller question without it. A yes does not settle the matter: Delete still refuses while
    // open items or payments refer to the address.
    rechtNoetig = FAdresse.isKunde();
    const QString b = FormatNumber(belege, 0, true), p = FormatNumber(posten, 0, true);
    // Open items are mentioned when there are some; the number of documents is given in either
    // wording, even if it is 0.
    if (FAdresse.isLieferant())
        return posten == 0 ? Format(QStringLiteral("Dieser Lieferant ist mit %s Bestellungen verknüpft.\r\n\r\n"
                                                   "Wollen Sie diesen Lieferanten wirklich löschen?"),
                                    b)
                           : Format(QStringLiteral("Dieser Lieferant ist mit %s Bestellungen und %s offenen Posten "
                                                   "verknüpft.\r\n\r\nWollen Sie diesen Lieferanten wirklich löschen?"),
                                    b, p);
    return posten == 0 ? Format(QStringLiteral("Dieser Kunde ist mit %s Aufträgen verknüpft.\r\n\r\n"
                                               "Wollen Sie diesen Kunden wirklich löschen?"),
                                b)
                       : Format(QStringLiteral("Dieser Kunde ist mit %s Aufträgen und %s offenen Posten verknüpft."
                                               "\r\n\r\nWollen Sie diesen Kunden wirklich löschen?"),
                                b, p);
}

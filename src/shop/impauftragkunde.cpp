/*
 * Matches the address bag of an imported order with the customer master data and writes it there.
 * UebernehmeAdresse drives everything: it looks the customer up by number or through FindKunde,
 * falls back to NewKunde, then lets Schreiben and SchreibeSteuerInkl fill the record and posts it.
 * All steps work on the one record in FKunde, so each relies on the state the previous one left:
 * found or new, the record must be in edit before the fields are written. The caller gets the
 * record number, or 0 with a log line and a raised error count.
 */
#include "shop/impauftragkunde.h"

#include "base/stringlist.h"
#include "base/zndb.h"
#include "model/adressen.h"
#include "model/debikredinr.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/dmbtkv.h"
#include "schema/miscdbmod.h"
#include "schema/setupstores.h"
#include "shop/xmlatrimportmod.h"
#include "shop/xmlbags.h"

namespace {

const QString kNr = QStringLiteral("NR");

bool Gleich(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

TImpAdressEinstellung AdressEinstellung(TBTSetup &setup, const QString &art)
{
    // For "Kun" the keys are "AtrXMLImpKunAdrNrUebern", "AtrXMLImpKunAdrNrArt" and
    // "AtrXMLImpKunAdrNrModus"; the read-only key has no "Nr" in it and is therefore built
    // separately. Upper case lets later comparisons with "N" hold for a stored "n".
    const QString prefix = QStringLiteral("AtrXMLImp") + art + QStringLiteral("AdrNr");
    TImpAdressEinstellung e;
    e.Uebernehmen = setup.ReadBool(prefix + QStringLiteral("Uebern"));
    e.NrArt = setup.ReadString(prefix + QStringLiteral("Art")).trimmed().toUpper();
    e.Modus = setup.ReadString(prefix + QStringLiteral("Modus")).trimmed().toUpper();
    e.ReadOnly = setup.ReadBool(QStringLiteral("AtrXMLImp") + art + QStringLiteral("AdrReadOnly"));
    return e;
}

// The tax mode as stored, or empty for a value that is none.
QString SteuerModus(const QString &text)
{
    const QString modus = text.trimmed().toUpper();
    return modus == u"J" || modus == u"N" || modus == u"0" ? modus : QString();
}

} // namespace

bool XMLStrToBool(const QString &text)
{
    // The text is not trimmed here, so " j" is false; callers trim first. Empty text is false as
    // well.
    const QString t = text.toLower();
    return t == u"j" || t == u"y" || t == u"t" || t == u"1";
}

TImpKundenEinstellungen TImpKundenEinstellungen::Lesen()
{
    TBTSetup &setup = SysSetup();
    TImpKundenEinstellungen e;
    e.Kunde = AdressEinstellung(setup, QStringLiteral("Kun"));
    e.Lieferadresse = AdressEinstellung(setup, QStringLiteral("Lfr"));
    const QString suchen = QStringLiteral("AtrXMLImpAdrSuchen");
    e.Suchen = setup.ReadBool(suchen);
    e.SuchenPLZ = setup.ReadBool(suchen + QStringLiteral("PLZ"));
    e.SuchenStrasse = setup.ReadBool(suchen + QStringLiteral("Strasse"));
    e.SuchenVorname = setup.ReadBool(suchen + QStringLiteral("Vorname"));
    e.SuchenName = setup.ReadBool(suchen + QStringLiteral("Name"));
    e.SuchenFirma = setup.ReadBool(suchen + QStringLiteral("Firma"));
    e.SuchenEMail = setup.ReadBool(suchen + QStringLiteral("EMail"));
    // The keys ending in "z" hold the compare lengths, those without it the switches of the same
    // criterion.
    e.StrasseZeichen = setup.ReadInteger(suchen + QStringLiteral("Strassez"));
    e.VornameZeichen = setup.ReadInteger(suchen + QStringLiteral("Vornamez"));
    e.NameZeichen = setup.ReadInteger(suchen + QStringLiteral("Namez"));
    e.FirmaZeichen = setup.ReadInteger(suchen + QStringLiteral("Firmaz"));
    e.Nummernkreis = setup.ReadBool(QStringLiteral("AtrXMLImpAdrNummernkreis"));
    return e;
}

// The settings are read once, here; later changes in the company's settings do not reach this
// object. The log is kept by reference and must outlive it.
TImpAuftragKunde::TImpAuftragKunde(TStringList &log) : Einstellungen(TImpKundenEinstellungen::Lesen()), FLog(log)
{
    FKunde = TKunde::GetObjHandle();
    FKunde->AutoTransaction = true;
    FKunde->AutoLock = true;
    FKunde->AutoRefresh = true;
}

TImpAuftragKunde::~TImpAuftragKunde() = default;

void TImpAuftragKunde::Log(const QString &line) { FLog.Add(line); }

bool TImpAuftragKunde::CompareKunde(const TXMLAdresse &bag, bool full) const
{
    // Without a current record nothing can be equal, and the field access below needs one.
    if (!FKunde->Get_Active() || !FKunde->ExistsDS())
        return false;
    static const char *const felder[] = {"TITEL", "VORNAME", "NAME", "NAME2", "NAME3", "STRASSE", "LAND", "PLZ", "ORT"};
    static const char *const kontakt[] = {"TELEFON1", "TELEFON2", "TELEFON3", "FAX", "EMAIL", "INTERNET"};
    const auto gleich = [this, &bag](const char *feld) {
        const QString name = QLatin1String(feld);
        // An empty bag value is compared like any other: if the record has a telephone number and
        // the order brings none, the full comparison fails.
        return Gleich(bag.GetValue(name), FKunde->FieldByName(name).AsString());
    };
    for (const char *feld : felder)
        if (!gleich(feld))
            return false;
    if (full)
        for (const char *feld : kontakt)
            if (!gleich(feld))
                return false;
    return true;
}

bool TImpAuftragKunde::FindKunde(const TXMLAdresse &bag)
{
    const TImpKundenEinstellungen &e = Einstellungen;
    // A criterion that is switched off is passed as empty text, just like one the order has no
    // value for.
    const auto wert = [&bag](bool an, const char *feld) { return an ? bag.GetValue(QLatin1String(feld)) : QString(); };
    TAdressenSuche suche;
    suche.PLZ = wert(e.SuchenPLZ, "PLZ");
    suche.Strasse = wert(e.SuchenStrasse, "STRASSE");
    suche.Vorname = wert(e.SuchenVorname, "VORNAME");
    suche.Name = wert(e.SuchenName, "NAME");
    suche.Name2 = wert(e.SuchenFirma, "NAME2");
    suche.EMail = wert(e.SuchenEMail, "EMAIL");
    suche.StrasseLaenge = e.StrasseZeichen;
    suche.VornameLaenge = e.VornameZeichen;
    suche.NameLaenge = e.NameZeichen;
    suche.Name2Laenge = e.FirmaZeichen;
    FKunde->Close();
    const TZNVolltextsuche bedingung = FKunde->GetAdressenFilter(suche);
    // No criterion would make every customer a match.
    if (bedingung.IsEmpty())
        return false;
    FKunde->InitFilter();
    FKunde->Set_FltAdressenSuche(bedingung);
    // The count comes before opening because only a single hit may be used. With none or several
    // the customer object stays closed, and UebernehmeAdresse goes on to create a new address.
    const int anzahl = FKunde->GetCount();
    if (anzahl > 1)
        Log(QStringLiteral("Warnung: Es konnte kein Kunde zugeordnet werden, da die Suche %1 passende Adressen "
                           "gefunden hat.")
                .arg(anzahl));
    if (anzahl != 1)
        return false;
    FKunde->Open();
    return FKunde->ExistsDS();
}

void TImpAuftragKunde::NewKunde(const QString &number)
{
    TKunde &kunde = *FKunde;
    kunde.Close();
    kunde.InitFilter();
    kunde.OpenEmpty();
    kunde.Insert();
    kunde.CopyNumberZero();
    bool gepostet = false;
    if (!number.trimmed().isEmpty()) {
        // The number is padded to the customer number width before the check for duplicates, so
        // that the check and the stored value use the same form.
        kunde.Set_NR(TCustomAdressen::RightAligned(number, kunde.NrWidth()));
        if (!kunde.TestDoubleNr()) {
            try {
                kunde.Post();
                gepostet = true;
            } catch (const std::exception &e) {
                // Taken meanwhile: the range gives the next one.
                if (!IsUniqueException(e))
                    throw;
            }
        }
    }
    if (!gepostet)
        kunde.GenerateNr(dmBTKV->sgenKunnr);
    // The record is already posted under its final number; it is opened again for the account
    // number, and the caller has to post that change.
    kunde.Edit();
    const QString konto = GetNewDebiKrediNr(kunde);
    if (!konto.isEmpty())
        kunde.Set_NRKTO(konto);
}

bool TImpAuftragKunde::SucheNachNummer(const QString &nr, const QString &nrArt)
{
    // Only "N" searches by customer number; any other kind is read as a record number. " 42 "
    // looks for record 42, while "A42" is no integer and looks for record 0.
    TKunde &kunde = *FKunde;
    if (nrArt == u"N") {
        kunde.InitFilter();
        kunde.Set_FltNr(nr);
        kunde.Open();
    } else {
        bool ok = false;
        const qint64 lfdnr = nr.trimmed().toLongLong(&ok);
        kunde.OpenLfdnr(ok ? lfdnr : 0);
    }
    return kunde.Get_Active() && kunde.ExistsDS();
}

qint64 TImpAuftragKunde::Zugeordnet()
{
    ++Zaehler.Zugeordnet;
    return FKunde->Get_LFDNR();
}

qint64 TImpAuftragKunde::OhneAdresse(const char *zeile, int kind, const QString &nr)
{
    // The line holds %1 for the kind of address and %2 for the number. Both are filled in one arg
    // call, so a percent sign inside the number is not taken for a placeholder.
    Log(QString::fromUtf8(zeile).arg(kind == 1 ? QStringLiteral("Lieferadresse") : QStringLiteral("Adresse"), nr));
    ++Zaehler.Fehler;
    return 0;
}

// Chooses between three outcomes: use the stored address unchanged, overwrite it, or create a new
// one. Modes J and E start from the imported number, mode N ignores it and searches. A bag without
// a number is searched for only when the search setting is on; otherwise it leads straight to a
// new address.
qint64 TImpAuftragKunde::UebernehmeAdresse(const TXMLAdresse &bag, const QString &nrArt, int kind, bool readOnly,
                                           const QString &modus)
{
    TKunde &kunde = *FKunde;
    // What an earlier order left unposted is not this bag's.
    if (kunde.Get_Active() && kunde.State() != TDataSetState::dsBrowse)
        kunde.Cancel();
    kunde.Close();
    const QString nr = bag.GetValue(kNr);
    const bool mitNr = !nr.trimmed().isEmpty();
    const bool modusJ = modus.startsWith(u'J', Qt::CaseInsensitive);
    const bool modusE = modus.startsWith(u'E', Qt::CaseInsensitive);
    const bool modusN = modus.startsWith(u'N', Qt::CaseInsensitive);
    bool gefunden = false;
    if (mitNr && (modusJ || modusE)) {
        gefunden = SucheNachNummer(nr, nrArt);
        // Read-only with J ends here either way: the stored address is used as it is, or the order
        // fails; nothing is written or created.
        if (modusJ && readOnly) {
            if (gefunden)
                return Zugeordnet();
            return OhneAdresse("Fehler: Zu der Nr/ID %2 wurde keine %1 in den Stammdaten gefunden.\r\n", kind,
                               nr.trimmed());
        }
        // With J the number alone identifies the customer. Equal data needs no write; different
        // data falls through and overwrites the record, without a search.
        if (modusJ && gefunden && CompareKunde(bag, true))
            return Zugeordnet();
        // With E a number held by a customer with other data counts as taken. The search may find
        // the right customer; if it does not, a new one is made, and NewKunde draws from the range
        // when the number is in use.
        if (modusE && gefunden && !CompareKunde(bag, true))
            gefunden = FindKunde(bag);
    }
    if (modusN || (!mitNr && Einstellungen.Suchen))
        gefunden = FindKunde(bag);
    if (gefunden) {
        kunde.Edit();
        ++Zaehler.Zugeordnet;
    } else {
        // Checked before NewKunde, which posts at once and would leave a nameless record behind.
        // Either NAME or NAME2 is enough, and an address that was found needs neither.
        if (bag.GetValue(QStringLiteral("NAME")).trimmed().isEmpty()
            && bag.GetValue(QStringLiteral("NAME2")).trimmed().isEmpty()) {
            Log(QStringLiteral("Fehler: %1 konnte nicht angelegt werden, da kein Name angegeben wurde\r\n")
                    .arg(kind == 1 ? QStringLiteral("Lieferadresse") : QStringLiteral("Adresse")));
            ++Zaehler.Fehler;
            ++Zaehler.OhneName;
            return 0;
        }
        // The shop's number is reused only if it is a customer number: kind "N", mode "J" and
        // "1001" try 1001, while kind "I" carries a record number and leaves the numbering to the
        // range.
        const bool shopNummer = nrArt == u"N" && !modusN && !Einstellungen.Nummernkreis;
        NewKunde(shopNummer ? nr : QString());
        ++Zaehler.Angelegt;
    }
    Schreiben(bag);
    SchreibeSteuerInkl(bag);
    kunde.Post();
    const qint64 lfdnr = kunde.Get_LFDNR();
    const QString gruppen = bag.GetValue(QStringLiteral("GRUPPE"));
    if (!gruppen.trimmed().isEmpty()) {
        // The groups are assigned by record number, so the address is posted first; the resulting
        // group text is then stored with a second edit and post.
        SetAdressGruppen(gruppen, false, lfdnr);
        kunde.Edit();
        kunde.Set_GRUPPE(PrcAdressGruppen(lfdnr));
        kunde.Post();
    }
    return lfdnr;
}

void TImpAuftragKunde::Schreiben(const TXMLAdresse &bag)
{
    TKunde &kunde = *FKunde;
    const auto schreibe = [&kunde, &bag](std::initializer_list<const char *> felder) {
        for (const char *feld : felder) {
            const QString name = QLatin1String(feld);
            const QString wert = bag.GetValue(name);
            // Empty values are skipped, so an update does not erase what the record already has,
            // and a new customer keeps what the template gave it.
            if (!wert.trimmed().isEmpty())
                kunde.FieldByName(name).SetAsString(wert);
        }
    };
    schreibe({"ANREDE", "TITEL", "VORNAME", "NAME", "NAME2", "NAME3"});
    // Built from the record, not the bag, so the name fields must be written first. With a first
    // name the result is "NAME, VORNAME". This and the salutation are replaced on each update.
    kunde.Set_SUCHBEGRIFF(kunde.Get_VORNAME().isEmpty() ? kunde.Get_NAME()
                                                        : kunde.Get_NAME() + QStringLiteral(", ") + kunde.Get_VORNAME());
    kunde.Set_BRIEFANREDE(BTGBrAnrede().GenerateBriefAnrede(kunde.Get_ANREDE(), kunde.Get_TITEL(), kunde.Get_VORNAME(),
                                                            kunde.Get_NAME(), kunde.Get_NAME2(), kunde.Get_NAME3()));
    schreibe({"STRASSE", "LAND", "PLZ", "ORT", "TELEFON1", "TELEFON2", "TELEFON3", "FAX", "EMAIL", "INTERNET"});
    const QDate geburtstag = bag.Get_DateTimes(QStringLiteral("GEBURTSTAG"));
    // 30 December 1899 is day zero of the date count and stands for no date.
    if (geburtstag.isValid() && geburtstag != QDate(1899, 12, 30))
        kunde.Set_GEBURTSTAG(QDateTime(geburtstag, QTime(0, 0)));
    schreibe({"BANK", "BLZ", "BANKKTONR", "BEMERKUNG", "FREIFELD1", "FREIFELD2", "FREIFELD3", "FREIFELD4",
              "FREIFELD5", "FREIFELD6", "FREIFELD7", "FREIFELD8", "FREIFELD9", "FREIFELD10", "LIEFERART",
              "ZAHLWEISE", "USTIDNR", "KONTOINHABER"});
    const QString einzug = bag.GetValue(QStringLiteral("BANKEINZUG"));
    // Only an empty value leaves the stored setting alone; any other text that is not a yes, such
    // as "n", switches it off.
    if (!einzug.trimmed().isEmpty())
        kunde.Set_BANKEINZUG(XMLStrToBool(einzug.trimmed()));
    const QString preisgruppe = bag.GetValue(QStringLiteral("PREISGRUPPE")).trimmed();
    // Any other value, such as "5", leaves the price group unchanged.
    if (preisgruppe == u"1" || preisgruppe == u"2" || preisgruppe == u"3" || preisgruppe == u"4")
        kunde.Set_PREISGRUPPE(preisgruppe);
}

void TImpAuftragKunde::SchreibeSteuerInkl(const TXMLAdresse &bag)
{
    // Later sources win: with "J" in the bag, "N" in the definition and "0" in the order, "0" is
    // stored; if the order has no valid value, "N" is. With no valid value at all the record keeps
    // its mode.
    QString modus = SteuerModus(bag.GetValue(QStringLiteral("STEUERINKL")));
    if (const QString definition = SteuerModus(bag.Engine().Defines().SteuerInkl); !definition.isEmpty())
        modus = definition;
    if (Auftrag)
        if (const QString auftrag = SteuerModus(Auftrag->GetValue(QStringLiteral("STEUERINKL"))); !auftrag.isEmpty())
            modus = auftrag;
    if (!modus.isEmpty())
        FKunde->Set_STEUERINKL(modus);
}

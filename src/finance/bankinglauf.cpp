/*
 * Selects documents, checks them, writes their payments to a DTAUS file and stamps them as handed
 * over. Ausfuehren drives the run: it reads the settings, lets Lesen copy the matching documents
 * into plain TBankingBeleg records, has them checked by BankingPruefen and appends a payment for
 * each one BankingZahlt accepts. The file is saved before Stempeln marks the documents in the
 * database, and it is deleted again when stamping fails, so file and stamps stay in step. The free
 * functions hold the rules for names, amounts and account numbers and work on the copied records
 * without touching the database.
 */
#include "finance/bankinglauf.h"

#include "base/decimalplaces.h"
#include "base/format.h"
#include "base/formatsettings.h"
#include "base/replacefilequestion.h"
#include "base/zdmsgbox.h"
#include "base/zdshellapi.h"
#include "db/prgdata.h"
#include "finance/qtxdtaus.h"
#include "model/atrbstobj.h"
#include "model/btobj_documents.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "model/replacefields.h"
#include "schema/boundstatement.h"
#include "schema/btsetupobj.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace Finance {

namespace {

// Indexed through BankingTexte: debits, supplier transfers, credit notes. The last two rows share
// the file prefix "dtausUW", so both modes produce the same file name on the same day, and
// MayReplaceFile decides about the second file.
const TBankingTexte kTexte[] = {
    {"LA", "Lastschriften erstellen", "dtausLA", "BKLA", "BKLA", "BKLALetztesDatum",
     "(Die letzten Lastschriften wurden am %s erstellt.)", "Aufträge", "Lastschriften"},
    {"UB", "Überweisungen erstellen", "dtausUW", "BKUB", "BKUB", "BKUBLetztesDatum",
     "(Die letzten Überweisungen wurden am %s erstellt.)", "Bestellungen", "Überweisungen"},
    {"GS", "Überweisungen erstellen", "dtausUW", "BKUB", "BKUBGS", "BKUBGSLetztesDatum",
     "(Die letzten Gutschrift-Überweisungen wurden am %s erstellt.)", "Gutschriften", "Überweisungen"},
};

// The check pass stops once a list has grown beyond this.
constexpr int kListenGrenze = 1000;

QString U(const char *utf8) { return QString::fromUtf8(utf8); }

// Builds a settings key from the mode's prefix and a name, such as "BKLA" and "BLZ" to "BKLABLZ".
// The purpose texts have a prefix of their own, so credit notes can have other texts than supplier
// transfers.
QString Setting(const TBankingTexte &texte, bool zweck, const char *key)
{
    return QString::fromLatin1(zweck ? texte.Zweck : texte.Einstellung) + QLatin1String(key);
}

// 30 December 1899 is day zero of OLE and Delphi date values, so a stored zero arrives as that day
// and has to count as no date.
bool IsNullDate(const QDateTime &date) { return !date.isValid() || date.date() <= QDate(1899, 12, 30); }

// isDigit also accepts digits of other scripts, hence the second test for ASCII. An empty text
// gives false.
bool AlleZiffern(const QString &text)
{
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    return !text.isEmpty();
}

// Drops everything but 0 to 9, so "12-345" becomes "12345" and lengths are counted without
// hyphens.
QString Ziffern(const QString &text)
{
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    return digits;
}

// An account without any digit other than 0 cannot be paid to: it counts as missing.
bool KontoFehlt(const QString &konto)
{
    // Empty text, "000-0" and "ABC" all count as missing: the loop finds no digit from 1 to 9 in
    // any of them.
    const QString digits = Ziffern(konto);
    for (QChar c : digits)
        if (c != u'0')
            return false;
    return true;
}

// The texts of the check pass, per side: customers (modes 0, 2) or suppliers (mode 1).
struct TPruefTexte {
    const char *Adresse; // "Kunde", "Lieferant"
    const char *Summe;
    const char *OhneAdresse;
    const char *Warnung;
    const char *OhneOffposten;
};

// Credit notes go to customers but are paid by transfer, so their set takes the customer texts and
// only the warning from the suppliers. It copies from the other two, which must therefore be
// initialised first.
const TPruefTexte &PruefTexte(int modus)
{
    static const TPruefTexte kunden = {"Kunde", "Summe bei Auftragnr. %s ist kleiner als 0!\r\n",
                                       "Bei Auftragnr. %s wurde kein Kunde zugeordnet!\r\n",
                                       "Lastschrift zu Auftragnr. %s ist zuvor schonmal ausgeführt worden.\r\n",
                                       "Zu Auftragnr. %s gibt es keinen offenen Posten!\r\n"};
    static const TPruefTexte lieferanten = {"Lieferant", "Summe bei Bestellung. %s ist kleiner als 0!\r\n",
                                            "Bei Bestellungnr. %s wurde kein Lieferant zugeordnet!\r\n",
                                            "Überweisung zu Bestellnr. %s ist zuvor schonmal ausgeführt worden.\r\n",
                                            "Zu Bestellnr. %s gibt es keinen offenen Posten!\r\n"};
    static const TPruefTexte gutschriften = {kunden.Adresse, kunden.Summe, kunden.OhneAdresse,
                                             lieferanten.Warnung, kunden.OhneOffposten};
    return modus == bmUeberweisungen ? lieferanten : modus == bmGutschriften ? gutschriften : kunden;
}

QString Text(const char *format, const QString &value) { return Format(U(format), {value}); }

// The two placeholders take the kind of address and its number, for example "Bei Kunde 1001 wurde
// kein Name eingetragen!". rest becomes part of the format string, so it must not contain a
// percent sign of its own.
QString AdressText(const TPruefTexte &texte, const char *rest, const QString &nr)
{
    return Format(U("Bei %s %s ") + U(rest), {U(texte.Adresse), nr});
}

// The address's errors, in the order the user corrects them.
void PruefeAdresse(const TPruefTexte &texte, const TBankingBeleg &beleg, int blzMindestlaenge, QString &fehler)
{
    const QString nr = beleg.AdrNr.trimmed();
    const QString konto = beleg.BankKtoNr.trimmed();
    const QString blz = beleg.AdrBLZ.trimmed();
    if (BankingKontoinhaber(beleg).isEmpty())
        fehler += AdressText(texte, "wurde kein Name eingetragen!\r\n", nr);
    // Kept for the length test below. An account such as "ABC" gets two messages, missing and
    // invalid characters, because it has no digits and also fails ValidKtoNr.
    const bool kontoFehlt = KontoFehlt(konto);
    if (kontoFehlt)
        fehler += AdressText(texte, "wurde keine Kto.Nr. eingetragen!\r\n", nr);
    if (blz.isEmpty())
        fehler += AdressText(texte, "wurde keine BLZ eingetragen!\r\n", nr);
    else if (blzMindestlaenge > 0 && blz.length() < blzMindestlaenge)
        fehler += AdressText(texte, "ist die Länge der BLZ ungültig!\r\n", nr);
    if (!ValidKtoNr(konto))
        fehler += AdressText(texte, "enthält die Kto.Nr. ungültige Zeichen!\r\n", nr);
    else if (!kontoFehlt && Ziffern(konto).length() > DTA_KontoStellen)
        fehler += AdressText(texte, "ist die Kto.Nr. zu lang!\r\n", nr);
    // The range is tested only for pure digits of sufficient length; toLongLong would turn other
    // text into 0 and add a second message for the same mistake.
    if (!blz.isEmpty() && !AlleZiffern(blz))
        fehler += AdressText(texte, "enthält die BLZ ungültige Zeichen!\r\n", nr);
    else if (!blz.isEmpty() && (blzMindestlaenge <= 0 || blz.length() >= blzMindestlaenge)
             && (blz.toLongLong() < DTA_KleinsteBLZ || blz.toLongLong() > DTA_GroessteBLZ))
        fehler += AdressText(texte, "ist die BLZ ungültig!\r\n", nr);
}

void PruefeBeleg(int modus, const TBankingBeleg &beleg, bool mitZahlweise, int blzMindestlaenge,
                 TBankingPruefung &pruefung)
{
    const TPruefTexte &texte = PruefTexte(modus);
    // Credit notes are left out here; BankingBetrag pays the absolute amount, so a negative total
    // is usable for them.
    if (modus != bmGutschriften && beleg.Endbetrag.Sign() < 0)
        pruefung.Fehler += Text(texte.Summe, beleg.Auftragnr);
    if (!beleg.AdresseGefunden)
        pruefung.Fehler += Text(texte.OhneAdresse, beleg.Auftragnr);
    else
        PruefeAdresse(texte, beleg, blzMindestlaenge, pruefung.Fehler);
    // The open item is required only for documents that will be paid, because Stempeln updates it
    // together with the document.
    if (BankingZahlt(beleg, mitZahlweise) && beleg.OffposLfdnr == 0)
        pruefung.Fehler += Text(texte.OhneOffposten, beleg.Auftragnr);
    // Only the selection by mark warns. In a selection by payment method BankingZahlt skips
    // documents already handed over, so there is nothing to ask.
    if (!mitZahlweise && beleg.Uebergeben())
        pruefung.Warnungen += Text(texte.Warnung, beleg.Auftragnr);
}

QString AuftraggeberFehlt()
{
    return U("Es wurde noch kein Auftraggeber-Name, Kto. oder BLZ eingetragen!\r\n\r\n(siehe Schalter "
             "\"Einstellungen\\Programmoptionen\"");
}

// Rows by key, read for many keys at a time by one prepared statement whose
// condition names kSchluessel parameters :K0, :K1, ... (a batch not full
// repeats its last key): a run over thousands of documents needs a few
// dozen round trips instead of one per document. The first column of a row
// is its key.
class TStapelLeser {
public:
    static constexpr int kSchluessel = 64;

    // The members' text is final here: select ends just before the parameter list and tail follows
    // it, which leaves room for a "group by".
    TStapelLeser(TZNDBProvider &provider, const QString &select, const QString &tail = QString())
        : FStatement(provider, select + Parameter() + tail)
    {
    }

    // Returns the rows found, by key; a key without a row is simply absent. With 100 keys two
    // statements run: the second binds keys 64 to 99 to its first 36 parameters and repeats key 99
    // in the other 28. No keys, no statement.
    QHash<qint64, QList<QVariant>> Lesen(const QList<qint64> &keys)
    {
        QHash<qint64, QList<QVariant>> rows;
        for (qsizetype first = 0; first < keys.size(); first += kSchluessel) {
            TBindings values;
            // Each parameter has to be bound at every execution. qMin stops at the last key, and a
            // value repeated inside "in (...)" does not return its row twice.
            for (int i = 0; i < kSchluessel; ++i)
                values.append({QStringLiteral("K%1").arg(i), QVariant(keys[qMin(first + i, keys.size() - 1)])});
            for (QList<QVariant> &row : FStatement.Rows(values))
                rows.insert(row[0].toLongLong(), row);
        }
        return rows;
    }

private:
    static QString Parameter()
    {
        QStringList names;
        for (int i = 0; i < kSchluessel; ++i)
            names << QStringLiteral(":K%1").arg(i);
        return u'(' + names.join(u',') + u')';
    }

    TBoundStatement FStatement;
};

// Collects one key field from the documents, given as a member pointer, in order of first
// appearance. Zeros, which mean no reference, and repeats are dropped, so ten orders of one
// customer cost one key.
QList<qint64> Schluessel(const std::vector<TBankingBeleg> &belege, qint64 TBankingBeleg::*feld)
{
    QList<qint64> keys;
    QSet<qint64> seen;
    for (const TBankingBeleg &beleg : belege)
        if (beleg.*feld != 0 && !seen.contains(beleg.*feld)) {
            seen.insert(beleg.*feld);
            keys << beleg.*feld;
        }
    return keys;
}

// The addresses and first open items of the documents read.
void Nachschlagen(TZNDBProvider &provider, std::vector<TBankingBeleg> &belege)
{
    TStapelLeser adressen(provider, QStringLiteral("select LFDNR, NR, KONTOINHABER, BANKKTONR, BLZ from ADRESSEN "
                                                   "where LFDNR in "));
    TStapelLeser offposten(provider, QStringLiteral("select AUFTRAGLFDNR, min(LFDNR) from OFFPOS where AUFTRAGLFDNR in "),
                           QStringLiteral(" group by AUFTRAGLFDNR"));
    // Both lookups finish before the documents are filled, so the loop below works from memory.
    const QHash<qint64, QList<QVariant>> adresse = adressen.Lesen(Schluessel(belege, &TBankingBeleg::KundenLfdnr));
    const QHash<qint64, QList<QVariant>> offpos = offposten.Lesen(Schluessel(belege, &TBankingBeleg::Lfdnr));
    for (TBankingBeleg &beleg : belege) {
        // A document without an open item finds an empty list, whose value(1) is an invalid
        // QVariant and converts to 0. PruefeBeleg takes that 0 as "no open item".
        beleg.OffposLfdnr = offpos.value(beleg.Lfdnr).value(1).toLongLong();
        const QList<QVariant> row = adresse.value(beleg.KundenLfdnr);
        beleg.AdresseGefunden = !row.isEmpty();
        // The address fields stay empty in this case, and PruefeBeleg reports the missing address
        // instead of testing them.
        if (!beleg.AdresseGefunden)
            continue;
        beleg.AdrNr = row[1].toString();
        beleg.Kontoinhaber = row[2].toString();
        beleg.BankKtoNr = row[3].toString();
        beleg.AdrBLZ = row[4].toString();
    }
}

// Copies the record the cursor stands on, so it must be called between First and Close. Afterwards
// the run no longer needs the query.
TBankingBeleg BelegLesen(const TCustomAtrBst &belege, const QString &zweck, const QList<TReplaceField> &felder)
{
    TBankingBeleg beleg;
    beleg.Lfdnr = belege.Get_LFDNR();
    beleg.Auftragnr = belege.Get_AUFTRAGNR().trimmed();
    beleg.KundenLfdnr = belege.Get_KUNDENLFDNR();
    beleg.Name = belege.Get_NAME();
    beleg.Name2 = belege.Get_NAME2();
    beleg.Vorname = belege.Get_VORNAME();
    beleg.Datum = belege.Get_DATUM();
    beleg.RgDatum = belege.Get_RGDATUM();
    beleg.StorniertAm = belege.Get_STORNIERTAM();
    beleg.BnkUebergAm = belege.Get_BNKUEBERGAM();
    beleg.BnkUebergVon = belege.Get_BNKUEBERGVON();
    beleg.Skontotage = belege.Get_SKONTOTAGE();
    beleg.Skonto = belege.Get_BCD_SKONTO();
    beleg.Endbetrag = belege.Get_BCD_ENDBETRAG();
    beleg.EndbetragSkontierbar = belege.Get_BCD_ENDBETRAGSKONTIERBAR();
    // The placeholders are filled first and trimmed after, because an empty field can leave blanks
    // at the ends.
    beleg.Verwendungszweck = StringReplaceFields(zweck, felder).trimmed();
    return beleg;
}

void Zahlung(tDTA_AktuellerDatensatz &satz, int modus, const TBankingBeleg &beleg, const TBcd &betrag)
{
    bool ok = false;
    const qint64 blz = beleg.AdrBLZ.trimmed().toLongLong(&ok);
    // The upper bound is tested before the cast to qint32, so the value cannot be cut. Text that
    // is no usable number is passed on as 0.
    satz.BLZ = ok && blz > 0 && blz <= DTA_GroessteBLZ ? qint32(blz) : 0;
    // ValidKtoNr allows hyphens in the address data; the payment gets the number without them.
    satz.Kontonummer = beleg.BankKtoNr.trimmed().remove(u'-');
    satz.Betrag = betrag;
    satz.Zahlungsart = modus == bmLastschriften ? 1 : 8;
    satz.Name = BankingZahlungsname(beleg);
    satz.Verwendungszweck = beleg.Verwendungszweck;
}

// The ordering party's bank code as the writer takes it; false when it is no bank code.
bool AuftraggeberBLZ(const QString &text, qint32 &blz)
{
    const QString trimmed = text.trimmed();
    if (!AlleZiffern(trimmed) || trimmed.toLongLong() < DTA_KleinsteBLZ || trimmed.toLongLong() > DTA_GroessteBLZ)
        return false;
    blz = qint32(trimmed.toLongLong());
    return true;
}

} // namespace

const TBankingTexte &BankingTexte(int modus)
{
    // Any value other than the two named modes gives the first row, so the index is always within
    // the table.
    return kTexte[modus == bmUeberweisungen ? 1 : modus == bmGutschriften ? 2 : 0];
}

bool ValidKtoNr(const QString &text)
{
    // Empty text passes, since no character is wrong; the callers find a missing account with
    // KontoFehlt.
    for (QChar c : text)
        if (!(c >= u'0' && c <= u'9') && c != u'-')
            return false;
    return true;
}

QString NullDateToStr(const QDateTime &date)
{
    return IsNullDate(date) ? QStringLiteral("-") : date.date().toString(FormatSettings().ShortDateFormat);
}

QString BankingDateiname(int modus, const QDate &heute)
{
    // The date is written year first, so names with the same prefix sort by day.
    return QLatin1String(BankingTexte(modus).Dateipraefix) + heute.toString(QStringLiteral("yyyyMMdd"))
           + QStringLiteral(".DTA");
}

QString BankingHinweis(int modus, const QDateTime &letzterLauf)
{
    return Text(BankingTexte(modus).Hinweis, NullDateToStr(letzterLauf));
}

TBankingEinstellungen TBankingEinstellungen::Lesen(int modus)
{
    const TBankingTexte &texte = BankingTexte(modus);
    TBTSetup &setup = SysSetup();
    TBankingEinstellungen e;
    e.Aktiv = setup.ReadBool(QStringLiteral("BKAktiv"));
    e.BLZ = setup.ReadString(Setting(texte, false, "BLZ")).trimmed();
    e.KtoNr = setup.ReadString(Setting(texte, false, "KtoNr")).trimmed();
    e.Auftraggeber = setup.ReadString(Setting(texte, false, "Auftraggeber")).trimmed();
    e.AusgabePfad = BankingAusgabePfad(modus);
    e.Verwendungszweck1 = setup.ReadString(Setting(texte, true, "Verwendungszweck1"));
    e.Verwendungszweck2 = setup.ReadString(Setting(texte, true, "Verwendungszweck2"));
    // With the check switched off the length becomes 0, which PruefeAdresse takes as no minimum.
    e.BLZMindestlaenge = setup.ReadBool(QStringLiteral("CheckBLZ")) ? setup.ReadInteger(QStringLiteral("BLZStellen")) : 0;
    // Purchase and sales have separate switches for whether the discount covers only the
    // discountable part of the total.
    e.SkontoArtikel = setup.ReadBool(modus == bmUeberweisungen ? QStringLiteral("BstSkontoArtikel")
                                                               : QStringLiteral("AtrSkontoArtikel"));
    e.Programm = setup.ReadString(QStringLiteral("BKProgramm")).trimmed();
    return e;
}

QString BankingAusgabePfad(int modus)
{
    QString pfad = SysSetup().ReadString(Setting(BankingTexte(modus), false, "AusgabePfad")).trimmed();
    // One trailing separator is removed, so "/data/out/" becomes "/data/out". A path of a single
    // character stays, otherwise the root "/" would turn into an empty path, which means no folder
    // set.
    if (pfad.length() > 1 && (pfad.endsWith(u'/') || pfad.endsWith(u'\\')))
        pfad.chop(1);
    return pfad;
}

// Amount to pay, never negative before the discount. With two decimals, a total of 119.00 and 2
// percent discount, 116.62 is paid; if skontoArtikel is set and 59.50 is discountable, 1.19 comes
// off and 117.81 is paid.
TBcd BankingBetrag(int modus, const TBankingBeleg &beleg, bool skontoArtikel, const QDate &heute)
{
    const int stellen = DecimalPlaces().DezStGPreis;
    TBcd betrag = beleg.Endbetrag.Round(stellen).Abs();
    // Starting from today, the deadline can never have passed, so debits and credit notes get the
    // discount regardless of the day.
    QDate frist = heute;
    if (modus == bmUeberweisungen)
        frist = (beleg.RgDatum.isValid() ? beleg.RgDatum : beleg.Datum).date().addDays(beleg.Skontotage);
    // Rates up to 0.0001 count as no discount.
    if (heute > frist || beleg.Skonto.Abs() <= TBcd::Parse(QStringLiteral("0.0001")))
        return betrag;
    const TBcd basis = skontoArtikel ? beleg.EndbetragSkontierbar.Round(stellen).Abs() : betrag;
    // Rounded once at the end, after the subtraction, so the discount itself carries its full
    // precision into the result.
    return (betrag - basis * beleg.Skonto / TBcd(100)).Round(stellen);
}

// The first name that is not blank, or an empty string, which PruefeAdresse reports. The first
// name Vorname does not count: with nothing else filled in, the holder is missing.
QString BankingKontoinhaber(const TBankingBeleg &beleg)
{
    for (const QString &name : {beleg.Kontoinhaber, beleg.Name, beleg.Name2})
        if (!name.trimmed().isEmpty())
            return name.trimmed();
    return QString();
}

// An account holder entered explicitly is used as it is. Otherwise the name is put together as
// "Name, Vorname", with Name2 standing in for a blank Name.
QString BankingZahlungsname(const TBankingBeleg &beleg)
{
    if (!beleg.Kontoinhaber.trimmed().isEmpty())
        return beleg.Kontoinhaber.trimmed();
    QString name = beleg.Name.trimmed().isEmpty() ? beleg.Name2.trimmed() : beleg.Name.trimmed();
    if (!beleg.Vorname.trimmed().isEmpty())
        name += QStringLiteral(", ") + beleg.Vorname.trimmed();
    return name;
}

// Cancelled documents are never paid. Those already handed over are left out when selecting by
// payment method, but paid again when the user marked them and confirmed the warning.
bool BankingZahlt(const TBankingBeleg &beleg, bool mitZahlweise)
{
    return !beleg.Storniert() && !(mitZahlweise && beleg.Uebergeben());
}

TBankingPruefung BankingPruefen(int modus, const std::vector<TBankingBeleg> &belege, bool mitZahlweise,
                                int blzMindestlaenge)
{
    TBankingPruefung pruefung;
    for (const TBankingBeleg &beleg : belege) {
        PruefeBeleg(modus, beleg, mitZahlweise, blzMindestlaenge, pruefung);
        // Tested after a whole document, so its messages stay together.
        if (pruefung.Fehler.length() > kListenGrenze || pruefung.Warnungen.length() > kListenGrenze)
            break;
    }
    return pruefung;
}

// ---- the run ------------------------------------------------------------------------------

void TBankingLauf::SelectBelege(TCustomAtrBst &belege, const TBankingAuswahl &auswahl) const
{
    // Sets filters only; the query runs when Lesen calls Open. Supplier orders need neither the
    // invoice nor the credit note filter.
    belege.Set_Filterart(0);
    if (FModus == bmLastschriften)
        belege.Set_FltRG(true);
    else if (FModus == bmGutschriften)
        belege.Set_FltGS(true);
    // The day itself is included, as the filter starts at its first moment.
    if (auswahl.AbDatum && auswahl.Datum.isValid() && auswahl.Datum > QDate(1899, 12, 30))
        belege.Set_FltDatumVon(auswahl.Datum.startOfDay());
    if (auswahl.MitZahlweise)
        belege.Set_FltZahlweise(auswahl.Zahlweise.trimmed());
    else
        belege.Set_FltMark(1);
    if (auswahl.NurGebuchte)
        belege.Set_FltGebucht(1);
}

std::vector<TBankingBeleg> TBankingLauf::Lesen(const TBankingAuswahl &auswahl,
                                               const TBankingEinstellungen &einstellungen)
{
    // The casts bring both object types to their common base, because the branches of ?: need one
    // type.
    TZNObjHandle<TCustomAtrBst> belege(FModus == bmUeberweisungen
                                           ? static_cast<TCustomAtrBst *>(TBestellung::GetObj())
                                           : static_cast<TCustomAtrBst *>(TAuftrag::GetObj()));
    SelectBelege(*belege, auswahl);
    // One transaction for all reads: a statement outside one would commit a
    // transaction of its own for each batch of addresses and open items.
    TObjectTransaction lesen(*belege);
    belege->Open();
    // Both texts are joined before the placeholders are replaced, so one pass serves the whole
    // purpose text.
    const QString zweck = einstellungen.Verwendungszweck1 + u' ' + einstellungen.Verwendungszweck2;
    std::vector<TBankingBeleg> result;
    QList<TReplaceField> felder;
    FillReplaceFields(*belege, felder);
    for (belege->First(); !belege->Eof(); belege->Next())
        result.push_back(BelegLesen(*belege, zweck, felder));
    belege->Close();
    // Runs after the query is closed and all documents are known, so their keys can be collected
    // into batches; still inside the transaction that Commit ends.
    Nachschlagen(belege->ZNDBProvider(), result);
    lesen.Commit();
    return result;
}

bool TBankingLauf::PruefeAuftraggeber(const TBankingEinstellungen &einstellungen, QWidget *owner) const
{
    if (!einstellungen.Aktiv) {
        MsgBox(owner,
               U("Ausführung ist nicht möglich:\r\nDie Schnittstelle zur Banking-Software wurde noch nicht "
                 "aktiviert!\r\n\r\n(siehe Schalter \"Einstellungen\\Programmoptionen\""),
               MB_ICONERROR);
        return false;
    }
    // The tests go from missing to malformed and stop at the first failure, so the user sees one
    // message at a time.
    if (einstellungen.BLZ.isEmpty() || KontoFehlt(einstellungen.KtoNr) || einstellungen.Auftraggeber.isEmpty()) {
        MsgBox(owner, AuftraggeberFehlt(), MB_ICONERROR);
        return false;
    }
    qint32 blz = 0;
    if (!AuftraggeberBLZ(einstellungen.BLZ, blz)) {
        MsgBox(owner,
               Format(U("Die BLZ %s des Auftraggebers ist ungültig!\r\n\r\n(siehe Schalter "
                        "\"Einstellungen\\Programmoptionen\""),
                      {einstellungen.BLZ}),
               MB_ICONERROR);
        return false;
    }
    // The length counts digits only; hyphens in the setting do not use up places.
    if (!ValidKtoNr(einstellungen.KtoNr) || Ziffern(einstellungen.KtoNr).length() > DTA_KontoStellen) {
        MsgBox(owner,
               Format(U("Die Kto.Nr. %s des Auftraggebers ist ungültig!\r\n\r\n(siehe Schalter "
                        "\"Einstellungen\\Programmoptionen\""),
                      {einstellungen.KtoNr}),
               MB_ICONERROR);
        return false;
    }
    return true;
}

bool TBankingLauf::PruefeBelege(const std::vector<TBankingBeleg> &belege, const TBankingAuswahl &auswahl,
                                const TBankingEinstellungen &einstellungen, QWidget *owner) const
{
    const TBankingTexte &texte = BankingTexte(FModus);
    const QString zahlungen = U(texte.Zahlungen);
    const TBankingPruefung pruefung =
        BankingPruefen(FModus, belege, auswahl.MitZahlweise, einstellungen.BLZMindestlaenge);
    // Errors take precedence: the run stops without asking about the warnings found in the same
    // pass.
    if (!pruefung.Fehler.isEmpty()) {
        MsgBox(owner,
               U("Nicht alle ") + zahlungen
                   + U(" können ausgeführt werden.\r\n\r\nBitte korrigieren Sie die folgenden Eingabe-Fehler\r\nund "
                       "führen Sie die Funktion dann erneut aus.\r\n\r\n")
                   + pruefung.Fehler,
               U(texte.Caption), MB_ICONERROR);
        return false;
    }
    if (!pruefung.Warnungen.isEmpty()) {
        const QString frage = pruefung.Warnungen + U("\r\n") + zahlungen + U(" jetzt nochmal ausführen?");
        // Any answer other than yes stops the run.
        return MsgBoxKeepingData(owner, frage, U("Warnung"), MB_YESNO | MB_ICONWARNING, mrNo) == mrYes;
    }
    return true;
}

TBankingErgebnis TBankingLauf::Ausfuehren(const TBankingAuswahl &auswahl, const QString &ordner,
                                          const QString &dateiname, QWidget *owner)
{
    TBankingErgebnis ergebnis;
    const TBankingTexte &texte = BankingTexte(FModus);
    const TBankingEinstellungen einstellungen = TBankingEinstellungen::Lesen(FModus);
    if (!PruefeAuftraggeber(einstellungen, owner))
        return ergebnis;
    const QString datei = QDir(ordner).filePath(dateiname);
    // Asked before the documents are read, so a refusal costs no database work.
    if (!MayReplaceFile(owner, datei))
        return ergebnis;

    // Taken once, so the file's date, the discount deadline and the stamps agree even if the run
    // passes midnight.
    const QDateTime jetzt = ModelNow();
    TqtxDTAUS dta;
    dta.Clear();
    qint32 blz = 0;
    // The result can be ignored: PruefeAuftraggeber has accepted the same text with the same
    // function.
    AuftraggeberBLZ(einstellungen.BLZ, blz);
    dta.SetLastschriften(FModus == bmLastschriften);
    dta.SetKundendiskette(true);
    dta.SetBLZ(blz);
    dta.SetKontonummer(einstellungen.KtoNr);
    dta.SetKundenname(einstellungen.Auftraggeber);
    dta.SetErstellungsdatum(jetzt.date());
    dta.SetAusfuehrungstermin(jetzt.date());

    const std::vector<TBankingBeleg> belege = Lesen(auswahl, einstellungen);
    if (belege.empty()) {
        MsgBox(owner, FModus == bmUeberweisungen ? U("Es wurden keine Bestellungen zur Bearbeitung gefunden")
                                                 : U("Es wurden keine Aufträge zur Bearbeitung gefunden"),
               MB_ICONINFORMATION);
        return ergebnis;
    }
    if (!PruefeBelege(belege, auswahl, einstellungen, owner))
        return ergebnis;

    // Points into belege, which is const and lives until the method returns, so the pointers stay
    // valid through Stempeln.
    std::vector<const TBankingBeleg *> bezahlt;
    try {
        for (const TBankingBeleg &beleg : belege) {
            if (!BankingZahlt(beleg, auswahl.MitZahlweise))
                continue;
            // Append opens a record, Zahlung fills it through AktuellerDatensatz and Post closes
            // it; the order matters.
            dta.Append();
            Zahlung(dta.AktuellerDatensatz(), FModus,
                    beleg, BankingBetrag(FModus, beleg, einstellungen.SkontoArtikel, jetzt.date()));
            dta.Post();
            // Only documents in the file are listed, so skipped ones get no stamp.
            bezahlt.push_back(&beleg);
        }
        dta.SetDateiname(datei);
        dta.SaveToDisk();
    } catch (const Exception &e) {
        // Nothing is stamped: the documents stay as they were for the next run.
        MsgBox(owner, e.Message(), U(texte.Caption), MB_ICONERROR);
        return ergebnis;
    }
    try {
        Stempeln(bezahlt, auswahl.MarkierenDanach, jetzt);
    } catch (const Exception &e) {
        // Without its stamps the file would be paid again by the next run.
        QFile::remove(datei);
        MsgBox(owner,
               Format(U("Die Belege konnten nicht als übergeben gekennzeichnet werden, die Datei %s wurde wieder "
                        "gelöscht.\r\n\r\n%s"),
                      {QDir::toNativeSeparators(datei), e.Message()}),
               U(texte.Caption), MB_ICONERROR);
        return ergebnis;
    }
    // Written only after file and stamps both succeeded, so the hint on the page never names a
    // failed run.
    SysSetup().WriteDateTime(QLatin1String(texte.LetztesDatum), ModelToday());
    ergebnis = {true, int(bezahlt.size()), datei};
    MsgBox(owner,
           Format(U("Es wurden %s ") + U(texte.Zahlungen) + U(" erstellt."), {FormatNumber(ergebnis.Anzahl, 0, true)}),
           U("Fertig"), MB_ICONINFORMATION);
    if (auswahl.BankingProgrammAufrufen)
        ProgrammAufrufen(einstellungen.Programm, datei, owner);
    return ergebnis;
}

// Stamps documents and open items in one transaction. Commit is reached only when each update hit
// exactly one row; an exception leaves before it, and Ausfuehren then deletes the file.
void TBankingLauf::Stempeln(const std::vector<const TBankingBeleg *> &bezahlt, bool markieren,
                            const QDateTime &jetzt)
{
    TZNObjHandle<TCustomAtrBst> belege(static_cast<TCustomAtrBst *>(TAuftrag::GetObj()));
    TZNDBProvider &provider = belege->ZNDBProvider();
    const QString kuerzel = PrgData().BenutzerKuerzel;
    TObjectTransaction transaktion(*belege);
    // The statements are prepared once and executed per document with new values.
    TBoundStatement beleg(provider, QStringLiteral("update AUFTRAG set BNKUEBERGAM = :AM, BNKUEBERGVON = :VON "
                                                   "where LFDNR = :LFDNR"));
    TBoundStatement offpos(provider, QStringLiteral("update OFFPOS set BNKUEBERGAM = :AM where LFDNR = :LFDNR"));
    TMark marks(&provider);
    // The mark list is opened only on request; kuerzel ties the marks to the current user.
    if (markieren) {
        marks.Set_Benutzerkuerzel(kuerzel);
        marks.Set_ListField(QStringLiteral("MATRBSTLFDNR"));
        marks.Open();
    }
    for (const TBankingBeleg *b : bezahlt) {
        // Exec's count tells whether the row still exists; a document deleted since it was read
        // would otherwise be paid without a stamp.
        if (beleg.Exec({{QStringLiteral("AM"), jetzt}, {QStringLiteral("VON"), kuerzel},
                        {QStringLiteral("LFDNR"), b->Lfdnr}})
            != 1)
            throw Exception(Format(U("Der Beleg %s ist nicht mehr vorhanden."), {b->Auftragnr}));
        if (offpos.Exec({{QStringLiteral("AM"), jetzt}, {QStringLiteral("LFDNR"), b->OffposLfdnr}}) != 1)
            throw Exception(Format(U("Der offene Posten zu Beleg %s ist nicht mehr vorhanden."), {b->Auftragnr}));
        if (markieren)
            marks.SetMark(true, b->Lfdnr);
    }
    transaktion.Commit();
}

void TBankingLauf::ProgrammAufrufen(const QString &programm, const QString &datei, QWidget *owner) const
{
    // An empty setting is tested along with a path that is no file, such as a folder.
    const QFileInfo info(programm);
    if (programm.isEmpty() || !info.isFile()) {
        MsgBox(owner, Format(U("Das Banking-Programm %s ist nicht vorhanden!"), {programm}), MB_ICONERROR);
        return;
    }
    const QString ordner = info.absolutePath();
    // The file is written and stamped: a program that does not start is told, the run stands.
    try {
        // The match covers the whole configured path in any letter case. These programs are not
        // started themselves: "import" from the same folder is run with the file as its argument,
        // and the return keeps the normal start below from following.
        if (programm.contains(QLatin1String("DATA"), Qt::CaseInsensitive)) {
            MsgBox(owner,
                   Format(U("Das Programm %s wird jetzt aufgerufen.\r\n\r\nHinweis:\r\nWählen Sie dort als "
                            "Importformat bitte \"DTAUS\"\r\nund als Importdatei %s"),
                          {info.fileName(), QFileInfo(datei).fileName()}),
                   MB_ICONINFORMATION);
            HandleShellExecute(ShellExecArguments(QDir(ordner).filePath(QStringLiteral("import")),
                                                  {QDir::toNativeSeparators(datei)}, ordner));
            return;
        }
        MsgBox(owner, Format(U("Das Programm %s wird jetzt aufgerufen."), {info.fileName()}), MB_ICONINFORMATION);
        // Started without arguments, so the user opens the file there; the program's own folder is
        // its working directory.
        HandleShellExecute(ShellExecArguments(info.absoluteFilePath(), {}, ordner));
    } catch (const Exception &e) {
        MsgBox(owner, e.Message(), MB_ICONERROR);
    }
}

} // namespace Finance

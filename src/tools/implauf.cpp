/*
 * Carries out an import run: it maps source columns to target fields, then inserts, updates or
 * deletes one record per row, each row in its own transaction. Run prepares the mapping and the
 * statements once and then calls Zeile for each row, which picks an action from the mode and from
 * whether the number is already stored. The members for the last field, value and action are kept
 * up to date along the way, because Fehler builds the log entry from them after an exception. A
 * failed row is rolled back and counted, and the run goes on with the next.
 */
#include "tools/implauf.h"

#include "base/dberror.h"
#include "base/verove.h"
#include "db/storabletext.h"
#include "db/znprovider.h"
#include "model/artikelnrsuchform.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "tools/impbestand.h"
#include "tools/implog.h"
#include "tools/impnamen.h"
#include "tools/imppflicht.h"
#include "tools/impwerte.h"
#include "tools/impzielfelder.h"

#include <QDateTime>
#include <QHash>
#include <QScopeGuard>

namespace {

// akKeine is also the state before an action is chosen, so a row that fails in an early check is
// logged as one that was not going to be written.
enum TAktion { akKeine, akNeu, akAendern, akLoeschen };

// One mapped pair: the target field and the source column.
struct TMapPaar {
    const TImpZielFeld *Feld;
    int Spalte;
};

// For a number already stored, imUpdate and imAppendUpdate change the record, imDelete removes it
// and imAppendNewOnly skips the row; for an unknown number imUpdate and imDelete do nothing.
// imAppend inserts in either case and leaves a duplicate to the database.
TAktion AktionOf(TImportMode mode, bool exist)
{
    switch (mode) {
    case imAppend:
        return akNeu;
    case imUpdate:
        return exist ? akAendern : akKeine;
    case imAppendUpdate:
        return exist ? akAendern : akNeu;
    case imDelete:
        return exist ? akLoeschen : akKeine;
    case imCopy:
    case imAppendNewOnly:
        return exist ? akKeine : akNeu;
    }
    return akKeine;
}

bool IsDuplicate(const Exception &e)
{
    // The message is tested as well, so that a duplicate is recognised when the exception is of
    // another type or does not carry the code.
    const auto *db = dynamic_cast<const EDatabaseError *>(&e);
    return (db && db->HasCode(iscUniqueKeyViolation)) || IsDuplicateKeyMessage(e.Message());
}

// Letters with their code points: the log is written in Windows-1252,
// where the letters themselves would stand as "?".
QString ZeichenMitCode(const QStringList &zeichen)
{
    QStringList named;
    // The code point is padded to at least four digits: 0x3A9 becomes "U+03A9". Going through
    // UCS-4 gives a character made of two UTF-16 units its one code point.
    for (const QString &c : zeichen)
        named << QStringLiteral("%1 (U+%2)").arg(c, QString::number(c.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0'));
    return named.join(QStringLiteral(", "));
}

bool IsEmptyRow(const QVariantList &row)
{
    // Cells with nothing but blanks count as empty, and so does a row without cells. Run counts
    // such a row without opening a transaction or logging an error.
    for (const QVariant &value : row)
        if (!ImpText(value).trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

class TImpLauf::TImpl {
public:
    TImpl(TZNDBProviderFactory &verbindung, TImpArt art, const QString &userKuerzel, TImpLog &log)
        : Art(art), Info(ImpArtInfo(art)), Kuerzel(userKuerzel), Log(log)
    {
        // The run works through a provider of its own on the caller's connection, so the
        // connection has to outlive this object.
        Provider.AddFactory(verbindung);
        Provider.Set_ActiveFactory(&verbindung);
        // These are the standard rules of the kind. SetRegeln can replace them, but only before
        // Run, since Prepare initialises whichever rules are set at that time.
        Regeln = ImpRegeln(art);
    }

    TImpZaehler Run(const TImpQuelle &quelle, const QStringList &mappings, TImportMode mode);

    TImpArt Art;
    const TImpArtInfo &Info;
    QString Kuerzel;
    TImpLog &Log;
    // Declared before the statements and helpers built on it, because members are destroyed in
    // reverse order and the provider has to go after them.
    TZNDBProvider Provider;
    std::unique_ptr<TImpRecordRules> Regeln;
    std::function<bool(const TImpZaehler &)> OnFortschritt;
    QString Definition;

private:
    void Zuordnen(const TImpQuelle &quelle, const QStringList &mappings);
    // Raises EImpZeile for a row that holds more fields than the title line.
    void FeldanzahlPruefen(const TImpQuelle &quelle, int index);
    void Prepare();
    TAktion Zeile(const QVariantList &row, TImportMode mode);
    qint64 Lookup(const QString &nummer);
    QString Nummer(const QVariantList &row) const;
    void Neu(const QVariantList &row);
    void Aendern(const QVariantList &row, qint64 lfdnr);
    void Loeschen(qint64 lfdnr);
    void Insert(const TImpNeuerSatz &satz);
    // Raises EImpZeile when another article's number differs from it only in case.
    void ArtikelnrFrei(const QString &nummer);
    void Merke(const TImpZielFeld &feld, const QVariant &value);
    // A row whose texts hold letters the database lacks fails, naming each
    // field and its letters: stored, each would become "?".
    void Speicherbar(const QVariantList &row) const;
    QVariant Wert(const TImpZielFeld &feld, const QVariant &value);
    void Fehler(const QVariantList &row, TAktion aktion, int zeile, const QString &meldung);

    QList<TMapPaar> FPaare;
    QStringList FWirksam; // the mapping lines the file can fill
    // -1 means that the number is not mapped. Nummer then returns an empty text and no lookup
    // takes place.
    int FNummerSpalte = -1;
    const TImpZielFeld *FNummerFeld = nullptr;
    std::unique_ptr<TImpPflicht> FPflicht;
    bool FLagerMapped = false;
    bool FBestandMapped = false;
    std::unique_ptr<TBoundStatement> FLookup, FDelete, FUpdate;
    // One INSERT per set of filled columns, keyed by the column list, so that rows filling the
    // same columns share a statement.
    QHash<QString, std::shared_ptr<TBoundStatement>> FInserts;
    std::unique_ptr<TImpNamen> FNamen;
    std::unique_ptr<TImpBestand> FBestand;
    // Holds a plain pointer to FNamen, which is declared earlier and so is destroyed later.
    std::unique_ptr<TImpRegelKontext> FKontext;
    // The field handled last and its value, for the row's error entry.
    QString FLetztesFeld, FLetzterWert;
    TAktion FAktion = akKeine; // of the row being handled
    int FZeile = 0;            // the file row being handled
    int FGekuerzt = 0;         // texts cut in the run
};

TImpZaehler TImpLauf::TImpl::Run(const TImpQuelle &quelle, const QStringList &mappings, TImportMode mode)
{
    if (mode == imCopy)
        mode = imAppendNewOnly;
    // The order matters: Prepare builds its statements from the effective mapping lines that
    // Zuordnen collects. An exception in these steps leaves Run before a row is touched, while
    // inside the loop it costs only its row.
    Zuordnen(quelle, mappings);
    ImpPruefeDatei(Art, quelle, mappings, Definition);
    Prepare();
    TImpZaehler zaehler;
    // With three rows, one blank, one a duplicate and one inserted, the result is Gesamt 3,
    // Gelesen 3, Leer 1, Fehler 1, Doppelt 1 and Neu 1.
    zaehler.Gesamt = int(quelle.Zeilen.size());
    FGekuerzt = 0;
    for (int i = 0; i < quelle.Zeilen.size(); ++i) {
        const QVariantList &row = quelle.Zeilen.at(i);
        ++zaehler.Gelesen;
        FZeile = quelle.Dateizeile(i);
        if (IsEmptyRow(row)) {
            ++zaehler.Leer;
        } else {
            try {
                // Checked before the transaction starts, so a row refused here leaves nothing to
                // roll back.
                FeldanzahlPruefen(quelle, i);
                Provider.StartTransaction();
                // The guard is dismissed only after Commit returns, so a failing commit is rolled
                // back too. It runs while the stack unwinds, before the handler below, and the
                // lookup in Fehler therefore no longer sees the row's own changes.
                auto rollback = qScopeGuard([this] { Provider.Rollback(); });
                const TAktion aktion = Zeile(row, mode);
                Provider.Commit();
                rollback.dismiss();
                // Counted only after the commit; the comparison adds 1 or 0.
                zaehler.Neu += aktion == akNeu;
                zaehler.Geaendert += aktion == akAendern;
                zaehler.Geloescht += aktion == akLoeschen;
            } catch (const Exception &e) {
                // Keys of records that vanished with the rollback must not be carried into the
                // next row.
                FNamen->Vergessen();
                ++zaehler.Fehler;
                // A duplicate is counted in Fehler and in Doppelt, so the two must not be added
                // up.
                zaehler.Doppelt += IsDuplicate(e);
                Fehler(row, FAktion, FZeile, e.Message());
            }
        }
        zaehler.Gekuerzt = FGekuerzt;
        // Called after each row, blank and failed ones included. Returning false ends the loop,
        // but the rows committed before it stay in the database.
        if (OnFortschritt && !OnFortschritt(zaehler)) {
            zaehler.Abgebrochen = true;
            break;
        }
    }
    // The program's cached stores and groups must see what the run made.
    BTGlobalsMustReload();
    return zaehler;
}

void TImpLauf::TImpl::FeldanzahlPruefen(const TImpQuelle &quelle, int index)
{
    // The key is the row's index in Zeilen, not its line in the file, which Dateizeile supplies
    // for the message.
    const auto felder = quelle.Ueberzaehlig.constFind(index);
    if (felder == quelle.Ueberzaehlig.cend())
        return;
    // Zeile, which normally resets this, is not reached for such a row. An akNeu left from the row
    // before would make Fehler search for a duplicate number.
    FAktion = akKeine;
    FLetztesFeld = QStringLiteral("%1 Felder").arg(felder->size());
    FLetzterWert = felder->join(QStringLiteral(" | "));
    throw EImpZeile(QStringLiteral("Die Zeile %1 hat %2 Felder, die Titelzeile nur %3: Ein Trennzeichen in einem Feld "
                                   "ohne Textbegrenzer verschiebt die Felder dahinter. Der Datensatz wurde nicht "
                                   "importiert.")
                        .arg(quelle.Dateizeile(index))
                        .arg(felder->size())
                        .arg(quelle.TitelFelder));
}

void TImpLauf::TImpl::Zuordnen(const TImpQuelle &quelle, const QStringList &mappings)
{
    FPaare.clear();
    FWirksam.clear();
    FNummerSpalte = -1;
    FNummerFeld = nullptr;
    // Only what the file can fill takes part: a source the file lacks maps nothing.
    for (const QString &line : mappings) {
        // "NR = KdNr" gives the field "NR" and the source "KdNr", as both sides are trimmed. A
        // line without an equals sign, with an unknown field or with an empty source is skipped.
        const int eq = line.indexOf(u'=');
        const QString source = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        const TImpZielFeld *feld = eq < 0 ? nullptr : FindImpZielFeld(Art, line.left(eq).trimmed());
        const int spalte = source.isEmpty() ? -1 : quelle.Spalte(source);
        if (!feld || spalte < 0)
            continue;
        FPaare << TMapPaar{feld, spalte};
        FWirksam << feld->Name + u'=' + source;
        // If the number field is mapped more than once, the last usable line decides the column.
        if (feld->Name == QLatin1String(Info.NummerFeld)) {
            FNummerSpalte = spalte;
            FNummerFeld = feld;
        }
    }
    // The check for required fields gets the full mapping, not just the effective lines, so it
    // also sees the fields whose source the file lacks.
    FPflicht = std::make_unique<TImpPflicht>(Art, quelle, mappings);
}

void TImpLauf::TImpl::Prepare()
{
    const QStringList &wirksam = FWirksam;
    FLagerMapped = CheckMapField(wirksam, QStringLiteral("LAGERNAME"));
    // Stock is booked only for articles and only if the file really has the mapped column, hence
    // the test on the effective lines.
    FBestandMapped = Art == iaArtikel && CheckMapField(wirksam, QStringLiteral("BESTAND"));
    const QString table = QLatin1String(Info.Tabelle);
    // An address number is looked up within its ART, so the same number may exist under another
    // letter; an article number is looked up in the whole table.
    FLookup = std::make_unique<TBoundStatement>(
        Provider, IsAdressImport(Art)
                      ? QStringLiteral("SELECT LFDNR FROM ADRESSEN WHERE ART = :ART AND NR = :NR")
                      : QStringLiteral("SELECT LFDNR FROM ARTIKEL WHERE ARTIKELNR = :NR"));
    // The parameter NR takes the record's LFDNR here, as Loeschen binds it, not the number from
    // the file.
    FDelete = std::make_unique<TBoundStatement>(Provider, QStringLiteral("DELETE FROM ") + table
                                                              + QStringLiteral(" WHERE LFDNR = :NR"));
    FUpdate = std::make_unique<TBoundStatement>(Provider, BuildUpdateSQL(table, wirksam).join(u'\n'));
    FInserts.clear();
    FNamen = std::make_unique<TImpNamen>(Provider, Kuerzel);
    FBestand = std::make_unique<TImpBestand>(Provider);
    FKontext = std::make_unique<TImpRegelKontext>(Provider, Art, Kuerzel);
    // The name resolver has to be in the context before the rules are prepared with it. The global
    // caches are reloaded first as well, so that the run does not start from old entries.
    FKontext->Namen = FNamen.get();
    BTGlobalsMustReload();
    Regeln->Prepare(*FKontext);
}

TAktion TImpLauf::TImpl::Zeile(const QVariantList &row, TImportMode mode)
{
    FLetztesFeld.clear();
    FLetzterWert.clear();
    FAktion = akKeine;
    // Noted before the checks, so that a row failing in them is logged with its number.
    if (FNummerFeld)
        Merke(*FNummerFeld, row.value(FNummerSpalte));
    FPflicht->Pruefe(row);
    qint64 found = -1;
    const QString nummer = Nummer(row);
    // A blank number is not looked up and counts as not stored: imAppendUpdate then inserts the
    // row, while imUpdate and imDelete pass over it. With imAppend the lookup would make no
    // difference to the action.
    if (mode != imAppend && !nummer.trimmed().isEmpty())
        found = Lookup(nummer);
    const TAktion aktion = AktionOf(mode, found >= 0);
    // Set before anything is written, because Run passes it to Fehler when one of the steps below
    // throws.
    FAktion = aktion;
    // Rows that are skipped or only delete a record store no text, so unstorable letters in them
    // do no harm.
    if (aktion == akNeu || aktion == akAendern)
        Speicherbar(row);
    switch (aktion) {
    case akNeu:
        Neu(row);
        break;
    case akAendern:
        Aendern(row, found);
        break;
    case akLoeschen:
        Loeschen(found);
        break;
    case akKeine:
        break;
    }
    return aktion;
}

QString TImpLauf::TImpl::Nummer(const QVariantList &row) const
{
    if (FNummerSpalte < 0)
        return QString();
    // The lookup in Zeile and the duplicate test in Fehler both take the number from here, so they
    // search for the same form of it.
    return NumRight(ImpText(row.value(FNummerSpalte)).trimmed(), Info.NummerBreite);
}

qint64 TImpLauf::TImpl::Lookup(const QString &nummer)
{
    const QVariant lfdnr =
        FLookup->Value({{QStringLiteral("ART"), QLatin1String(Info.Buchstabe)}, {QStringLiteral("NR"), nummer}});
    return lfdnr.isValid() ? lfdnr.toLongLong() : -1;
}

void TImpLauf::TImpl::Merke(const TImpZielFeld &feld, const QVariant &value)
{
    // Gives for example "NAME(40)" for a field NAME of size 40. It has to be called before the
    // value is converted, so that a failing conversion is logged under its own field.
    FLetztesFeld = feld.Name + u'(' + QString::number(feld.Size()) + u')';
    FLetzterWert = ImpText(value);
}

void TImpLauf::TImpl::Speicherbar(const QVariantList &row) const
{
    QStringList felder;
    // The whole row is examined before throwing, so that one log entry lists each affected text
    // field with its letters.
    for (const TMapPaar &paar : FPaare)
        if (paar.Feld->IsText())
            if (const QStringList fremd = UnstorableCharacters(ImpText(row.value(paar.Spalte))); !fremd.isEmpty())
                felder << paar.Feld->Name + QStringLiteral(": ") + ZeichenMitCode(fremd);
    if (!felder.isEmpty())
        throw EConvertError(QStringLiteral("Diese Zeichen kann die Datenbank nicht speichern: %1. Der Datensatz wurde "
                                           "nicht importiert.")
                                .arg(felder.join(QStringLiteral("; "))));
}

QVariant TImpLauf::TImpl::Wert(const TImpZielFeld &feld, const QVariant &value)
{
    // The file names the representative by his staff number; the column
    // holds his record, none when no staff member has that number.
    if (feld.Name == QLatin1String("VERTRETERLFDNR")) {
        const qint64 lfdnr = FNamen->Vertreter(ImpText(value));
        return lfdnr ? QVariant(lfdnr) : QVariant();
    }
    bool gekuerzt = false;
    QVariant wert = ImpWert(value, feld, &gekuerzt);
    if (gekuerzt) {
        // The count is not taken back when the row fails later, so it covers cuts in rows that
        // were not stored.
        ++FGekuerzt;
        // The entry names the field through FLetztesFeld, so Merke must have been called for the
        // same field just before.
        Log.Gekuerzt(QStringLiteral("Zeile :%1 -> %2").arg(FZeile).arg(FLetztesFeld), feld.Size(), ImpText(value));
    }
    return wert;
}

void TImpLauf::TImpl::Neu(const QVariantList &row)
{
    TImpNeuerSatz satz;
    for (const TMapPaar &paar : FPaare) {
        const QVariant &value = row.value(paar.Spalte);
        Merke(*paar.Feld, value);
        // For addresses the computed field is the group text. It has no value among the columns
        // but travels in the record to the rules, which get it in Complete and AfterInsert.
        if (paar.Feld->Berechnet && IsAdressImport(Art)) {
            satz.Kundengruppe = ImpText(value);
            continue;
        }
        if (paar.Feld->Berechnet) {
            const qint64 link = FNamen->Resolve(paar.Feld->Name, ImpText(value));
            // The resolver's 0 becomes a null value, which Insert leaves out of its column list.
            satz.Werte[ImpLinkColumn(paar.Feld->Name, true)] = link ? QVariant(link) : QVariant();
            continue;
        }
        satz.Werte[paar.Feld->Name] = Wert(*paar.Feld, value);
    }
    // The rules run first because they may still change the values: the number is then checked in
    // the form in which it is stored, and the LFDNR read after the insert comes from the same
    // completed record.
    Regeln->Complete(satz, *FKontext);
    if (Art == iaArtikel)
        ArtikelnrFrei(satz.Werte.value(QStringLiteral("ARTIKELNR")).toString());
    Insert(satz);
    Regeln->AfterInsert(satz.Werte.value(QStringLiteral("LFDNR")).toLongLong(), satz, *FKontext);
}

void TImpLauf::TImpl::ArtikelnrFrei(const QString &nummer)
{
    // The same number is the unique key's to refuse, as a duplicate.
    const QString vorhanden = ArtikelnrSuchformVergeben(Provider, nummer, 0);
    // If "AB1" is stored, a new "ab1" is refused here, while a new "AB1" goes on to the insert and
    // fails there as a true duplicate.
    if (vorhanden.isEmpty() || vorhanden == nummer)
        return;
    // The log names the row by the number it is refused for.
    FLetztesFeld = QLatin1String(Info.NummerFeld);
    FLetzterWert = nummer;
    throw EImpZeile(QStringLiteral("Der Datensatz wurde nicht importiert, da es die Artikelnr \"%1\" schon gibt: "
                                   "\"%2\" unterscheidet sich davon nur in Groß- und Kleinschreibung.")
                        .arg(vorhanden.trimmed(), nummer.trimmed()));
}

void TImpLauf::TImpl::Insert(const TImpNeuerSatz &satz)
{
    QStringList columns;
    TBindings values;
    // Null values are left out, so their columns get the default of the table.
    for (auto it = satz.Werte.constBegin(); it != satz.Werte.constEnd(); ++it)
        if (it.value().isValid() && !it.value().isNull()) {
            columns << it.key();
            values << qMakePair(it.key(), it.value());
        }
    const QString key = columns.join(u',');
    // A reference to the slot in the hash: a new column list creates an empty slot, and the
    // assignment below fills it for later rows.
    std::shared_ptr<TBoundStatement> &insert = FInserts[key];
    if (!insert)
        insert = std::make_shared<TBoundStatement>(
            Provider, QStringLiteral("INSERT INTO %1(%2) VALUES(:%3)")
                          .arg(QLatin1String(Info.Tabelle), key, columns.join(QStringLiteral(", :"))));
    insert->Exec(values);
}

void TImpLauf::TImpl::Aendern(const QVariantList &row, qint64 lfdnr)
{
    // The older wizard names its user as the record's last editor, the
    // newer the import itself.
    QMap<QString, QVariant> params{{QStringLiteral("GEAENDERTAM"), QDateTime::currentDateTime()},
                                   {QStringLiteral("GEAENDERTVON"), Log.Alt() ? Kuerzel : QStringLiteral("IMP")}};
    for (const TMapPaar &paar : FPaare) {
        const QVariant &value = row.value(paar.Spalte);
        const QString &name = paar.Feld->Name;
        Merke(*paar.Feld, value);
        // The record was found by this number, so it is not written again.
        if (name == QLatin1String("NR") || name == QLatin1String("ARTIKELNR"))
            continue;
        // An update leaves the groups of an existing address as they are.
        if (paar.Feld->Berechnet && IsAdressImport(Art))
            continue;
        if (paar.Feld->Berechnet) {
            const qint64 link = FNamen->Resolve(name, ImpText(value));
            // Unlike Insert, an update binds null values too, so a name that cannot be resolved
            // clears the link.
            params[ImpLinkColumn(name, true)] = link ? QVariant(link) : QVariant();
            continue;
        }
        params[name] = Wert(*paar.Feld, value);
    }
    // Has to come before the UPDATE, which overwrites the old stock that the booking is calculated
    // from. It may also put the main store into params, and the bindings below then pick that up.
    if (FBestandMapped)
        FBestand->Buchen(lfdnr, params, FLagerMapped);
    params[QStringLiteral("OLD_LFDNR")] = lfdnr;
    TBindings bindings;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        bindings << qMakePair(it.key(), it.value());
    FUpdate->Exec(bindings);
}

void TImpLauf::TImpl::Loeschen(qint64 lfdnr)
{
    FDelete->Exec({{QStringLiteral("NR"), lfdnr}});
}

void TImpLauf::TImpl::Fehler(const QVariantList &row, TAktion aktion, int zeile, const QString &meldung)
{
    // A new row that failed over its number says so, found by a lookup of the
    // number outside the rolled-back transaction.
    QString text = meldung;
    bool doppelt = false;
    const QString nummer = Nummer(row);
    // Only for a new row does a stored number explain the failure; an update or a delete has found
    // its record on purpose.
    if (aktion == akNeu && !nummer.trimmed().isEmpty() && nummer.size() <= Info.NummerBreite) {
        try {
            doppelt = Lookup(nummer) >= 0;
        } catch (const Exception &) {
            // A lookup that fails as well must not hide the original error, so the row is logged
            // with that message alone.
            doppelt = false;
        }
    }
    if (doppelt) {
        text = QStringLiteral("Der Datensatz wurde nicht importiert da in der Zieltabelle schon ein Datensatz mit der ")
               + (Art == iaArtikel ? QStringLiteral("ArtikelNr") : QStringLiteral("Nr")) + QStringLiteral(" existiert\r\n")
               + meldung;
        // The last field handled may be a different one, so the entry is pointed at the number
        // that caused the refusal.
        FLetztesFeld = QLatin1String(Info.NummerFeld);
        FLetzterWert = nummer;
    }
    // Row 7 with a duplicate number 1001 in the field NR reads "Zeile :7 -> NR : 1001"; another
    // error in NAME(40) reads "Zeile :7 -> NAME(40) <--> " followed by the value.
    const QString zeilenText = QStringLiteral("Zeile :") + QString::number(zeile) + QStringLiteral(" -> ") + FLetztesFeld
                               + (doppelt ? QStringLiteral(" : ") : QStringLiteral(" <--> ")) + FLetzterWert;
    Log.Fehler(Art, zeilenText, text);
}

TImpLauf::TImpLauf(TZNDBProviderFactory &verbindung, TImpArt art, const QString &userKuerzel, TImpLog &log)
    : FImpl(std::make_unique<TImpl>(verbindung, art, userKuerzel, log))
{
}

TImpLauf::~TImpLauf() = default;

void TImpLauf::SetRegeln(std::unique_ptr<TImpRecordRules> regeln)
{
    FImpl->Regeln = std::move(regeln);
}

TImpZaehler TImpLauf::Run(const TImpQuelle &quelle, const QStringList &mappings, TImportMode mode)
{
    // Both settings are copied when the run starts, so they must be set before it, and a change
    // made during the run has no effect.
    FImpl->OnFortschritt = OnFortschritt;
    FImpl->Definition = Definition;
    return FImpl->Run(quelle, mappings, mode);
}

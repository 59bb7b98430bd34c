/*
 * Carries over the print forms and the company settings of the old product. ImportFormulare
 * translates each form's module and type through kFormMap and stores the form's two files in the
 * row. ImportSetup replaces the "SYS" settings and the dunning levels, continues the number
 * ranges, and then works through kSetupKeys, where WriteSetupKey chooses for each entry how
 * TSetupWriter gets the value. All settings come from the first row of Setup.DB and Setup2.DB, so
 * both tables must be positioned before anything is read.
 */
#include "importtool/steps/setupimport.h"

#include "base/zdmsgbox.h"
#include "db/dataset.h"
#include "db/field.h"
#include "db/sqlgenerator.h"
#include "importtool/steps/stepcontext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Maps a pair of old module and type to the new pair. NewType is "L" or "E", and ImportFormulare
// chooses the file extensions by it.
struct TFormMap {
    const char *OldModule, *OldType, *NewModule, *NewType;
};

// The type is needed as well as the module, because one old module can split into several new
// ones: "KunAtr" becomes "KunAtrAtr", "KunAtrOpo" or "KunAtrUms". The first matching entry wins.
const TFormMap kFormMap[] = {
    {"Ansprech-K", "Liste", "AnsprechK", "L"},     {"Ansprech-L", "Liste", "AnsprechL", "L"},
    {"ArtKun", "Liste", "ArtKun", "L"},            {"ArtPreis", "Liste", "ArtPreis-K", "L"},
    {"Kontakte-K", "Liste", "KontakteK", "L"},     {"Kontakte-L", "Liste", "KontakteL", "L"},
    {"Kontakte-V", "Liste", "KontakteM", "L"},     {"KunArt", "Liste", "KunArt", "L"},
    {"KunAtr", "Liste-Atr", "KunAtrAtr", "L"},     {"KunAtr", "Liste-Opo", "KunAtrOpo", "L"},
    {"KunAtr", "Liste-Ums", "KunAtrUms", "L"},     {"KunPreis", "Liste", "KunPreis", "L"},
    {"Lagerbew", "Liste", "Lagerbew", "L"},        {"Lagerbew", "Etikett", "Lagerbew", "E"},
    {"LfrArt", "Liste", "LfrArt", "L"},            {"MabKun", "Liste", "MabKun", "L"},
    {"Mahnung", "Mahnungen", "Mahnung", "L"},      {"Offene Posten", "Liste", "OpoLAtr", "L"},
    {"OpoBList", "Liste", "OpoLBst", "L"},         {"Stückliste", "Liste", "Artstlst", "L"},
    {"RZBestellform", "Bestellform", "Bestellformular", "E"},
    {"Zahlungsausgang", "Liste", "Zahlungsausgang", "L"},
    {"Zahlungseingang", "Liste", "Zahlungseingang", "L"},
    {"Artikel", "Liste", "Art", "L"},              {"Artikel", "Etikett", "Art", "E"},
    {"Kunden", "Liste", "Kun", "L"},               {"Kunden", "Etikett", "Kun", "E"},
    {"Liefer", "Liste", "Lfr", "L"},               {"Liefer", "Etikett", "Lfr", "E"},
    {"Mitarbei", "Liste", "Mab", "L"},             {"Mitarbei", "Etikett", "Mab", "E"},
    {"Auftrag", "Angebot", "AtrLAN", "L"},         {"Auftrag", "Auftragsbest.", "AtrLAB", "L"},
    {"Auftrag", "Lieferschein", "AtrLLS", "L"},    {"Auftrag", "Rechnung", "AtrLRG", "L"},
    {"Auftrag", "Barrechnung", "AtrLRB", "L"},     {"Auftrag", "Gutschrift", "AtrLGS", "L"},
    {"Auftrag", "Liste", "AtrLAL", "L"},           {"Auftrag", "Etikett", "AtrEAdr", "E"},
    {"Auftrag", "EtikettArt", "AtrEArt", "E"},     {"Auftrag", "Sonstiges", "AtrESon", "E"},
    {"Auftrag", "Provisionsliste", "AtrLPL", "L"}, {"Bestellung", "Anfrage", "BstLBA", "L"},
    {"Bestellung", "Bestellung", "BstLBE", "L"},   {"Bestellung", "Stornierung", "BstLST", "L"},
    {"Bestellung", "Sonstiges", "BstLSO", "L"},    {"Bestellung", "Liste", "BstLBL", "L"},
    {"Bestellung", "Etikett", "BstEAdr", "E"},     {"Bestellung", "EtikettArt", "BstEArt", "E"},
    {"Bestellung", "EtikettSon", "BstESon", "E"},
};

// Company settings the old product has none of, which the import keeps:
// the accounting hand-over's two, and when the company was last backed up
// and checked, with the reminders' intervals and postponements (emptied,
// Tessaro would say again that neither was ever done).
const char *const kKeptSetupKeys[] = {"FibuPVC",         "FibuPVLT", "LastBackup", "NextBackup",
                                      "BackupIntervall", "LastGFix", "NextGFix",   "GFixIntervall"};

// Setup.DB columns continued as number ranges.
const char *const kGenerators[][2] = {
    {"KunNr", "GEN_KUNNR"},  {"LfrNr", "GEN_LFRNR"},   {"MabNr", "GEN_MABNR"},   {"ArtNr", "GEN_ARTNR"},
    {"AGNr", "GEN_ATRANNR"}, {"ABNr", "GEN_ATRABNR"},  {"LSNr", "GEN_ATRLSNR"},  {"RGNr", "GEN_ATRRGNR"},
    {"RBNr", "GEN_ATRRBNR"}, {"GSNr", "GEN_ATRGSNR"},  {"PANr", "GEN_BSTBANR"},  {"BENr", "GEN_BSTBENR"},
    {"STNr", "GEN_BSTSTNR"}, {"SONr", "GEN_BSTSONR"},
};

// The settings in the order they are written. Take: the old key's value
// under the new key (the old one when none); Numbered: "<old>01".. as
// "<new>1"..; Posting: a stock-posting mode of Setup.DB, upper case, "J"
// becoming "B"; Mahnpara: the five dunning levels; CheckBLZ and FibuAktiv:
// derived from Setup.DB.
enum class TKeyKind { Take, Numbered, Posting, Mahnpara, CheckBLZ, FibuAktiv };

// One entry of the settings table; Kind decides which of the other members are used.
struct TSetupKey {
    TKeyKind Kind;
    const char *Old;
    // Null means that the setting keeps its old name. A Numbered entry has to fill it, because its
    // new names are built from this prefix.
    const char *New = nullptr;
    // The number of fields in a Numbered entry; the other kinds do not read it.
    int Count = 0;
};

// An old key may appear more than once: BLZPruefLaenge is taken over as BLZStellen and also
// decides CheckBLZ. An old name given for a Posting entry must be a column of Setup.DB itself,
// since DirectSetupColumns demands it there.
const TSetupKey kSetupKeys[] = {
    {TKeyKind::Take, "DezStMenge"}, {TKeyKind::Take, "DezStPreis"}, {TKeyKind::Take, "DezStGPreis"},
    {TKeyKind::Take, "DezStMengeDruck"}, {TKeyKind::Take, "DezStPreisDruck"}, {TKeyKind::Take, "DezStGPreisDruck"},
    {TKeyKind::Posting, "AtrAGMenBuchen", "AtrANMenBuchen"}, {TKeyKind::Posting, "AtrABMenBuchen"},
    {TKeyKind::Posting, "AtrLSMenBuchen"}, {TKeyKind::Posting, "AtrRGMenBuchen"}, {TKeyKind::Posting, "AtrRBMenBuchen"},
    {TKeyKind::Posting, "AtrGSMenBuchen"},
    {TKeyKind::Take, "AtrABOPBuchen"}, {TKeyKind::Take, "AtrLSOPBuchen"}, {TKeyKind::Take, "AtrRGOPBuchen"},
    {TKeyKind::Take, "AtrRBOPBuchen"}, {TKeyKind::Take, "AtrGSOPBuchen"}, {TKeyKind::Take, "AtrOPVorhandenHinweis"},
    {TKeyKind::Take, "AtrHoehereAtrDrucken"},
    {TKeyKind::Numbered, "AtrFreiF", "AtrFreifeld", 4},
    {TKeyKind::Take, "AtrGedrTypenAnzeigen"}, {TKeyKind::Take, "AtrVertreterNrAnzeigen"},
    {TKeyKind::Take, "AtrBnkLAVerwZw1", "BKLAVerwendungszweck1"}, {TKeyKind::Take, "AtrBnkLAVerwZw2", "BKLAVerwendungszweck2"},
    {TKeyKind::Take, "AtrBnkAufraggeberName", "BKLAAuftraggeber"}, {TKeyKind::Take, "AtrBnkKtoNr", "BKLAKtoNr"},
    {TKeyKind::Take, "AtrBnkBLZ", "BKLABLZ"}, {TKeyKind::Take, "AtrBnkBestandsname", "BKLABestandsname"},
    {TKeyKind::Take, "BstBnkUwsgVerwZw1", "BKUBVerwendungszweck1"},
    {TKeyKind::Take, "BstBnkUwsgVerwZw2", "BKUBVerwendungszweck2"},
    {TKeyKind::Take, "BstBnkAufraggeberName", "BKUBAuftraggeber"}, {TKeyKind::Take, "BstBnkKtoNr", "BKUBKtoNr"},
    {TKeyKind::Take, "BstBnkBLZ", "BKUBBLZ"}, {TKeyKind::Take, "BstBnkBestandsname", "BKUBBestandsname"},
    {TKeyKind::Take, "BstBnkTageVorFaelligkeit", "BKUBZahlungstermin"},
    {TKeyKind::Numbered, "BstFreiF", "BstFreifeld", 4},
    {TKeyKind::Posting, "BstANMenBuchen", "BstBAMenBuchen"}, {TKeyKind::Posting, "BstBEMenBuchen"},
    {TKeyKind::Posting, "BstSTMenBuchen"}, {TKeyKind::Posting, "BstSOMenBuchen"},
    {TKeyKind::Take, "BstBEOPBuchen"}, {TKeyKind::Take, "BstSTOPBuchen"}, {TKeyKind::Take, "BstSOOPBuchen"},
    {TKeyKind::Numbered, "KunFreiF", "KunFreifeld", 10},
    {TKeyKind::Take, "KunFibuKtoNr"}, {TKeyKind::Take, "KunFibuKtoSamKtoNr"}, {TKeyKind::Take, "KunFibuKtoVorgArt"},
    {TKeyKind::Take, "KunFibuKtoDoppelte"}, {TKeyKind::Take, "KunFibuKtoVon"}, {TKeyKind::Take, "KunFibuKtoBis"},
    {TKeyKind::Take, "KunFibuKtoDifferenz"}, {TKeyKind::Take, "KunFibuKtoDiffGrenze"}, {TKeyKind::Take, "KunFibuKtoAnz"},
    {TKeyKind::Numbered, "LfrFreiF", "LfrFreifeld", 10},
    {TKeyKind::Take, "LfrFibuKtoNr"}, {TKeyKind::Take, "LfrFibuKtoSamKtoNr"}, {TKeyKind::Take, "LfrFibuKtoVorgArt"},
    {TKeyKind::Take, "LfrFibuKtoDoppelte"}, {TKeyKind::Take, "LfrFibuKtoVon"}, {TKeyKind::Take, "LfrFibuKtoBis"},
    {TKeyKind::Take, "LfrFibuKtoDifferenz"}, {TKeyKind::Take, "LfrFibuKtoDiffGrenze"}, {TKeyKind::Take, "LfrFibuKtoAnz"},
    {TKeyKind::Numbered, "MabFreiF", "MabFreifeld", 6},
    {TKeyKind::Numbered, "ArtFreiF", "ArtFreifeld", 4},
    {TKeyKind::Take, "ArtBezText"}, {TKeyKind::Take, "ArtNrGross"}, {TKeyKind::Take, "ArtBestDivPreiseinheit"},
    {TKeyKind::Mahnpara, ""},
    {TKeyKind::Take, "BezSteuer"}, {TKeyKind::Take, "Bank1"}, {TKeyKind::Take, "BLZ1"}, {TKeyKind::Take, "KtoNr1"},
    {TKeyKind::Take, "Bank2"}, {TKeyKind::Take, "BLZ2"}, {TKeyKind::Take, "KtoNr2"}, {TKeyKind::Take, "Bank3"},
    {TKeyKind::Take, "BLZ3"}, {TKeyKind::Take, "KtoNr3"}, {TKeyKind::Take, "FensterAbsender"},
    {TKeyKind::Take, "Bu_Pfad", "PfadBuchhaltung"}, {TKeyKind::Take, "Bu_ErlKto"}, {TKeyKind::Take, "Bu_ErlKtoBar"},
    {TKeyKind::Take, "Bu_GldKto", "Bu_GeldKto"}, {TKeyKind::Take, "Bu_GldKtoBar", "Bu_GeldKtoBar"},
    {TKeyKind::Take, "Bu_AufwKto"}, {TKeyKind::Take, "Bu_AufwGeldKto"},
    {TKeyKind::Take, "ArtVKNeuberechnen"}, {TKeyKind::Take, "AtrKunKontaktAktual"}, {TKeyKind::Take, "BstLfrKontaktAktual"},
    {TKeyKind::Take, "BLZPruefLaenge", "BLZStellen"}, {TKeyKind::CheckBLZ, "BLZPruefLaenge", "CheckBLZ"},
    {TKeyKind::Take, "BankingAktiv", "BKAktiv"},
    {TKeyKind::Take, "Eurokurs"}, {TKeyKind::Take, "LandInland"}, {TKeyKind::Take, "LandEUAusland"},
    {TKeyKind::Take, "LedranoMandantNr"}, {TKeyKind::Take, "LedranoMandantName"}, {TKeyKind::Take, "LedranoStapelNr"},
    {TKeyKind::Take, "LedranoStapelName"}, {TKeyKind::Take, "LedranoZahlZielNr"},
    {TKeyKind::Take, "LedranoKtoAutomAnlegen"}, {TKeyKind::Take, "LedranoKtoAutomAktual"},
    {TKeyKind::FibuAktiv, "FibuAktiv"},
    {TKeyKind::Take, "FibuBuchZusammenfassen"}, {TKeyKind::Take, "FibuBelegMaxLaenge"}, {TKeyKind::Take, "FibuRGUebergabe"},
    {TKeyKind::Take, "FibuRGBuchtext"}, {TKeyKind::Take, "FibuRGBeleg"}, {TKeyKind::Take, "FibuZEUebergabe"},
    {TKeyKind::Take, "FibuZEBuchtext"}, {TKeyKind::Take, "FibuZEBeleg"}, {TKeyKind::Take, "FibuBEUebergabe"},
    {TKeyKind::Take, "FibuBEBuchtext"}, {TKeyKind::Take, "FibuBEBeleg"}, {TKeyKind::Take, "FibuZAUebergabe"},
    {TKeyKind::Take, "FibuZABuchtext"}, {TKeyKind::Take, "FibuZABeleg"},
    {TKeyKind::Take, "FibuKtoMahngebuehr", "FibuKunKtoMahngebuehr"},
    {TKeyKind::Take, "FibuKtoMahnzinsen", "FibuKunKtoMahnzinsen"},
    {TKeyKind::Take, "FibuKtoLfrMahngebuehr", "FibuLfrKtoMahngebuehr"},
    {TKeyKind::Take, "FibuKtoLfrMahnzinsen", "FibuLfrKtoMahnzinsen"},
    {TKeyKind::Take, "FibuDebiKrediKtoAutom", "FibuDebitKreditKtoAutom"},
    {TKeyKind::Take, "FibuArchivierArt"}, {TKeyKind::Take, "DatevBeraternr"}, {TKeyKind::Take, "DatevMandantnr"},
    {TKeyKind::Take, "DatevAbrechnungsnr"}, {TKeyKind::Take, "DatevSachbearbeiter"},
};

// Old names carry two digits and new ones do not: "KunFreiF" with n = 1 gives "KunFreiF01", and
// "KunFreifeld" gives "KunFreifeld1". From 10 on both forms end alike.
QString NumberedKey(const char *prefix, int n, bool twoDigits)
{
    return QLatin1String(prefix) + (twoDigits ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n));
}

// Writes settings one row at a time into Rows. It keeps references only, so the context and both
// source tables must outlive it.
class TSetupWriter {
public:
    TSetupWriter(TStepContext &c, TPdxTable &setup, TPdxTable &setup2) : C(c), Setup(setup), Setup2(setup2) {}

    // Adds one company setting. It does not look for an existing row with the same key;
    // ImportSetup has deleted the old ones before.
    void Write(const QString &key, const QString &value)
    {
        C.DB.DefInsert(*Rows);
        C.Run.StepCounter(QStringLiteral("Einstellungen"));
        C.ProcessMessages();
        // The same user code that the DELETE in ImportSetup selects, so the next import replaces
        // these rows.
        Rows->FieldByName(QStringLiteral("BENUTZERKUERZEL")).SetAsString(QStringLiteral("SYS"));
        Rows->FieldByName(QStringLiteral("SCHLUESSEL")).SetAsString(key);
        // With an empty value WERT is not assigned and stays as DefInsert left it.
        if (!value.isEmpty())
            Rows->FieldByName(QStringLiteral("WERT")).SetAsString(value);
        Rows->Post();
    }

    // Takes the value over unchanged, under the new name if one is given.
    void Take(const QString &oldKey, const QString &newKey = QString())
    {
        // Setup.DB comes first: a column that exists in both tables is read from there, and
        // Setup2.DB is asked only when Setup.DB lacks it.
        const TPdxTable *table = Setup.FindField(oldKey) >= 0 ? &Setup : Setup2.FindField(oldKey) >= 0 ? &Setup2 : nullptr;
        if (!table) {
            // A column missing from both tables does not stop the import. The user gets a message,
            // the setting is not written, and the next key follows.
            MsgBox(QStringLiteral("Key ") + oldKey + QStringLiteral(" nicht gefunden"), MB_OK | MB_ICONWARNING);
            return;
        }
        Write(newKey.isEmpty() ? oldKey : newKey, table->AsString(oldKey));
    }

    // Reads Setup.DB alone. A "j" is raised to "J" and stored as "B"; any other value is stored in
    // upper case, so "n" becomes "N".
    void Posting(const QString &oldKey, const QString &newKey)
    {
        QString value = Setup.AsString(oldKey).toUpper();
        if (value == QLatin1String("J"))
            value = QStringLiteral("B");
        Write(newKey, value);
    }

    TStepContext &C;
    TPdxTable &Setup;
    TPdxTable &Setup2;
    // Empty after construction. ImportSetup must assign the opened SETUP dataset before the first
    // Write, which uses it without a check.
    std::unique_ptr<TImportAppendSet> Rows;
};

// Turns numbered columns of a single source row into five target rows: Mahntitel3, Mahntext3 and
// MahnGebuehr3 end up in the row with NR 3.
void WriteMahnpara(TStepContext &c, TPdxTable &setup)
{
    auto mahnpara = c.DB.OpenDSEmpty(QStringLiteral("MAHNPARA"));
    for (int n = 1; n <= 5; ++n) {
        c.DB.DefInsert(*mahnpara);
        c.Run.StepCounter(QStringLiteral("Mahnparameter"));
        mahnpara->FieldByName(QStringLiteral("NR")).SetAsInteger(n);
        // Title, text and fee are passed on as variants, so the fee does not take a detour through
        // text.
        mahnpara->FieldByName(QStringLiteral("MAHNTITEL")).SetAsVariant(setup.Value(QStringLiteral("Mahntitel%1").arg(n)));
        mahnpara->FieldByName(QStringLiteral("MAHNTEXT")).SetAsVariant(setup.Value(QStringLiteral("Mahntext%1").arg(n)));
        mahnpara->FieldByName(QStringLiteral("MAHNGEBUEHR"))
            .SetAsVariant(setup.Value(QStringLiteral("MahnGebuehr%1").arg(n)));
        mahnpara->Post();
        c.ProcessMessages();
    }
    c.DB.FreeDB({mahnpara.get()});
}

// The columns ImportSetup reads itself: all must be there before it deletes anything.
QStringList DirectSetupColumns()
{
    // Kept in step with the code that reads Setup.DB directly: a new direct read needs its column
    // added here, or its absence shows only after the old settings are deleted.
    QStringList columns;
    for (const auto &g : kGenerators)
        columns << QLatin1String(g[0]);
    // Only Posting entries are required. Take also searches Setup2.DB and copes with a missing
    // column, so its keys do not belong here.
    for (const TSetupKey &key : kSetupKeys)
        if (key.Kind == TKeyKind::Posting)
            columns << QLatin1String(key.Old);
    // Read for CheckBLZ and FibuAktiv. The FibuAktiv column itself is not listed, as it goes
    // through Take.
    columns << QStringLiteral("BLZPruefLaenge") << QStringLiteral("Bu_Aktiv");
    for (int n = 1; n <= 5; ++n)
        columns << QStringLiteral("Mahntitel%1").arg(n) << QStringLiteral("Mahntext%1").arg(n)
                << QStringLiteral("MahnGebuehr%1").arg(n);
    return columns;
}

// Carries out one entry of kSetupKeys. Most kinds write one setting, Numbered writes up to Count
// of them, and Mahnpara fills its own table instead of SETUP.
void WriteSetupKey(TSetupWriter &w, TStepContext &c, const TSetupKey &key)
{
    const QString oldKey = QLatin1String(key.Old);
    const QString newKey = key.New ? QLatin1String(key.New) : oldKey;
    switch (key.Kind) {
    case TKeyKind::Take: w.Take(oldKey, newKey); break;
    case TKeyKind::Numbered:
        // Each numbered field goes through Take separately, so one missing column costs only that
        // field.
        for (int n = 1; n <= key.Count; ++n)
            w.Take(NumberedKey(key.Old, n, true), NumberedKey(key.New, n, false));
        break;
    case TKeyKind::Posting: w.Posting(oldKey, newKey); break;
    case TKeyKind::Mahnpara: WriteMahnpara(c, w.Setup); break;
    case TKeyKind::CheckBLZ: {
        bool ok = false;
        // The old length becomes a yes or no: "8" gives "J", while "0", an empty value or text
        // that is not a number gives "N".
        const int length = w.Setup.AsString(oldKey).trimmed().toInt(&ok);
        w.Write(newKey, ok && length >= 1 ? QStringLiteral("J") : QStringLiteral("N"));
        break;
    }
    case TKeyKind::FibuAktiv:
        // An active accounting in the old settings takes precedence: the old FibuAktiv is then not
        // read at all. Only otherwise is its value taken over as it stands.
        if (w.Setup.AsString(QStringLiteral("Bu_Aktiv")) == QLatin1String("J"))
            w.Write(newKey, QStringLiteral("HX"));
        else
            w.Take(oldKey);
        break;
    }
}

} // namespace

// Module and type must both match, ignoring case: "kunden" with "ETIKETT" gives "Kun" and "E".
// When nothing matches, the result is false and the two output strings are left untouched.
bool MapFormType(const QString &oldModule, const QString &oldType, QString &newModule, QString &newType)
{
    for (const TFormMap &m : kFormMap)
        if (oldModule.compare(QString::fromUtf8(m.OldModule), Qt::CaseInsensitive) == 0
            && oldType.compare(QString::fromUtf8(m.OldType), Qt::CaseInsensitive) == 0) {
            newModule = QString::fromUtf8(m.NewModule);
            newType = QLatin1String(m.NewType);
            return true;
        }
    return false;
}

// Lists the old column names the settings import refers to, with numbered ones spelled out, for
// instance "AtrFreiF01" to "AtrFreiF04".
QStringList SetupOldKeys()
{
    QStringList keys;
    for (const TSetupKey &key : kSetupKeys)
        if (key.Kind == TKeyKind::Numbered)
            for (int n = 1; n <= key.Count; ++n)
                keys << NumberedKey(key.Old, n, true);
        else if (key.Kind == TKeyKind::Take || key.Kind == TKeyKind::Posting || key.Kind == TKeyKind::FibuAktiv)
            keys << QLatin1String(key.Old);
    keys += DirectSetupColumns();
    // Needed because the two sources overlap: the Posting keys and BLZPruefLaenge come from both
    // the loop and DirectSetupColumns.
    keys.removeDuplicates();
    return keys;
}

// Makes any old value usable as a number range: " 1200 " gives 1200, while an empty text, "0",
// "-5", "12a" or a number too large for an int gives 1.
int ContinuedNumber(const QString &oldValue)
{
    bool ok = false;
    const int value = oldValue.trimmed().toInt(&ok);
    return ok && value >= 1 ? value : 1;
}

// Depends on the forms folder alone: without a path the step does nothing, and the mode is not
// asked. DRUCKFORMULAR is not emptied, so the imported forms are added to the rows already there.
void ImportFormulare(TImportRun &run)
{
    if (run.Paths.Form.trimmed().isEmpty())
        return;
    TStepContext c(run);
    const QString folder = run.Paths.Form.trimmed();
    auto src = c.OpenSource(QStringLiteral("Formular.db"));
    RequireColumns(*src, {QStringLiteral("Modul"), QStringLiteral("Typ"), QStringLiteral("Bezeichnung"),
                          QStringLiteral("EtikettListe"), QStringLiteral("DateiErsteSeite")});
    auto forms = c.DB.OpenDSEmpty(QStringLiteral("DRUCKFORMULAR"));
    run.InitCounter(QStringLiteral("Druckformulare"), src->RecordCount());
    for (src->First(); !src->Eof(); src->Next()) {
        run.StepCounter();
        QString module, type;
        // Forms of modules without a counterpart are left out without a message, though they have
        // been counted.
        if (!MapFormType(src->AsString(QStringLiteral("Modul")), src->AsString(QStringLiteral("Typ")), module, type))
            continue;
        // Only the file's base name is used, since the files are looked for in the given folder
        // and not at their old path. Just the last extension is cut off: "Rech.neu.lst" gives
        // "Rech.neu".
        const QString base = QFileInfo(UnixPath(src->AsString(QStringLiteral("DateiErsteSeite")).trimmed())).completeBaseName();
        // A list ("L") consists of .lst and .lsv, a label of .lbl and .lbv.
        const QString project = base + (type == QLatin1String("L") ? QStringLiteral(".lst") : QStringLiteral(".lbl"));
        const QString sketch = base + (type == QLatin1String("L") ? QStringLiteral(".lsv") : QStringLiteral(".lbv"));
        const QString projectFile = base.isEmpty() ? QString() : FindFileNoCase(folder, project);
        const QString sketchFile = base.isEmpty() ? QString() : FindFileNoCase(folder, sketch);
        // A form that names a file needs both parts, or it is skipped. A form without a file name
        // passes this test and is written without file contents.
        if (!base.isEmpty() && (projectFile.isEmpty() || sketchFile.isEmpty()))
            continue;
        run.KeyProgress(src->AsString(QStringLiteral("Bezeichnung")));
        TDataSet &f = *forms;
        c.DB.DefInsert(f);
        // Covers everything from the first assignment to Post, so an error at any point leads to
        // the Cancel below.
        try {
            // These columns are not among the required ones, so each is copied only if the source
            // has it.
            for (const char *column : {"Sortierung", "Ausdrucke", "Bemerkung"})
                if (src->FindField(QLatin1String(column)) >= 0)
                    f.FieldByName(QLatin1String(column)).SetAsVariant(src->Value(QLatin1String(column)));
            TField &caption = f.FieldByName(QStringLiteral("BEZEICHNUNG"));
            // The note with the old file name is appended first and the whole is cut to the
            // column's size, so a long name loses the end of the note and does not overflow the
            // field.
            caption.SetAsString((src->AsString(QStringLiteral("Bezeichnung"))
                                 + QStringLiteral(" (%1 aus Vor-Version)").arg(base))
                                    .left(caption.Size()));
            const QString ausgabe = src->AsString(QStringLiteral("EtikettListe"));
            // An empty value and "B" both become "S"; any other value is kept.
            f.FieldByName(QStringLiteral("AUSGABE"))
                .SetAsString(ausgabe.isEmpty() || ausgabe == QLatin1String("B") ? QStringLiteral("S") : ausgabe);
            f.FieldByName(QStringLiteral("MODUL")).SetAsString(module);
            f.FieldByName(QStringLiteral("TYP")).SetAsString(type);
            f.FieldByName(QStringLiteral("READONLY")).SetAsString(QStringLiteral("N"));
            f.FieldByName(QStringLiteral("EMAILANLAGENAME")).SetAsString(QStringLiteral("Anlage.PDF"));
            f.FieldByName(QStringLiteral("EMAILANLAGETYP")).SetAsString(QStringLiteral("PDF"));
            for (const auto &[column, file] : {std::pair{"LLDATA", projectFile}, std::pair{"LLSKETCH", sketchFile}}) {
                // At this point a path is empty only when the form names no file, because
                // incomplete pairs were skipped above.
                if (file.isEmpty())
                    continue;
                QFile report(file);
                // Throwing here leads to the handler below, which drops the row and lets the user
                // decide about the rest.
                if (!report.open(QIODevice::ReadOnly))
                    throw EFOpenError(QStringLiteral("Die Datei \"%1\" lässt sich nicht lesen")
                                          .arg(QDir::toNativeSeparators(file)));
                f.FieldByName(QLatin1String(column)).SetAsBytes(report.readAll());
            }
            f.Post();
            c.ProcessMessages();
        } catch (const Exception &e) {
            // The row is cancelled, never written half.
            f.Cancel();
            // Anything but Yes ends the loop. Forms posted before the error are not taken back,
            // and the dataset is still released properly after the loop.
            if (MsgBox(QStringLiteral("Beim Einlesen ist ein Fehler aufgetreten: %1.\r\n"
                                      "Soll der Formularimport fortgeführt werden?")
                           .arg(e.Message()),
                       MB_YESNO | MB_ICONSTOP)
                != mrYes)
                break;
        }
    }
    c.DB.FreeDB({forms.get()});
}

// Replaces the company settings. Everything that can be checked beforehand, from the columns to
// the presence of a row, is checked above the DELETE, because from there on the old settings are
// gone.
void ImportSetup(TImportRun &run)
{
    if (run.Mode == 16)
        return;
    TStepContext c(run);
    auto setup = c.OpenSource(QStringLiteral("Setup.DB"));
    auto setup2 = c.OpenSource(QStringLiteral("Setup2.DB"));
    RequireColumns(*setup, DirectSetupColumns());
    // Both tables are put on their first row and not moved again; the writer and the number ranges
    // read their values from there.
    setup->First();
    setup2->First();
    // Without a row the old settings would be deleted and replaced by empty ones, so the step
    // stops with an error.
    if (setup->Eof())
        throw EPdxError(QStringLiteral("Die Tabelle \"%1\" enthält keine Einstellungen (\"%2\").")
                            .arg(setup->TableName(), QDir::toNativeSeparators(setup->FilePath())));
    QStringList kept;
    // Put in upper case and quotes, such as 'LASTBACKUP', because the statement compares with
    // UPPER(SCHLUESSEL) and a mixed-case entry would not match.
    for (const char *key : kKeptSetupKeys)
        kept << QStringLiteral("'%1'").arg(QString::fromLatin1(key).toUpper());
    // Limited to the "SYS" rows, so settings stored under other user codes stay as they are. The
    // dunning levels are removed completely, since WriteMahnpara writes all five again.
    c.DB.ExecSQL({QStringLiteral("DELETE FROM SETUP WHERE BENUTZERKUERZEL = 'SYS' AND UPPER(SCHLUESSEL) NOT IN (%1)")
                      .arg(kept.join(QStringLiteral(", "))),
                  QStringLiteral("DELETE FROM MAHNPARA")});
    TSetupWriter w(c, *setup, *setup2);
    // Has to be in place before the loop over kSetupKeys, as each Write puts its row into this
    // dataset.
    w.Rows = c.DB.OpenDSEmpty(QStringLiteral("SETUP"));
    run.InitCounter(QStringLiteral("Mahnparameter"), 5);
    // The total is the number of source columns, which serves as a measure for the progress
    // display and need not equal the number of settings written.
    run.InitCounter(QStringLiteral("Einstellungen"), setup->FieldCount() + setup2->FieldCount());

    for (const auto &g : kGenerators) {
        TSQLGenerator generator(&c.DB.Provider(), QLatin1String(g[1]));
        generator.CanChange = true;
        // Sets the range to the old number: an RGNr of "2045" puts GEN_ATRRGNR at 2045. An
        // unusable value sets it to 1.
        generator.SetID(ContinuedNumber(setup->AsString(QLatin1String(g[0]))));
    }

    for (const TSetupKey &key : kSetupKeys)
        WriteSetupKey(w, c, key);
    c.DB.FreeDB({w.Rows.get()});
}

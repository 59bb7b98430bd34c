/*
 * Keeps the company's tax keys: it finds a key's rate for a moment, inserts missing standard keys
 * and offers once to correct the accounts of the 19 % keys. FindSteuerSatz is the entry to the
 * rows: it makes one current, and the getters and setters that follow act on that row, so a step
 * that needs a key has to find it first. checkstsatz fills rows from kStandardStSatz;
 * KontenHinweis compares rows with kFruehereKonten and takes the new accounts from that same
 * standard table.
 */
#include "model/stsatzobj.h"

#include "base/diagnosissink.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QDate>
#include <QHash>

#include <array>

// ---- settings ------------------------------------------------------------------------------------

void TCustomStSatz::InitOnce()
{
    TBaseStSatz::InitOnce();
    LoadSetupData();
}

void TCustomStSatz::Init()
{
    TBaseStSatz::Init();
    if (FFldSTEUERSATZ)
        OrderBy({FFldSTEUERSATZ}, false, QStringLiteral("ISO8859_1"));
    if (SettingsReloaded())
        LoadSetupData();
}

// Whether a settings store loaded its keys after the object read them; the
// user store is asked only when the company store has not reloaded.
bool TCustomStSatz::SettingsReloaded()
{
    // Without stores nothing can have reloaded, and SysSetup and UserSetup are not called.
    if (!SetupStoresExist())
        return false;
    return SysSetup().CheckRefreshed(FSysSetupLoaded) || UserSetup().CheckRefreshed(FUserSetupLoaded);
}

void TCustomStSatz::LoadSetupData()
{
    if (!SetupStoresExist())
        return;
    FLandInland = SysSetup().ReadString(QStringLiteral("LandInland"));
    FLandEUAusland = SysSetup().ReadString(QStringLiteral("LandEUAusland"));
    // These load times are what SettingsReloaded hands to CheckRefreshed, so they are taken
    // together with the values read above. The user store's time is noted too, although both
    // country lists come from the company store.
    FSysSetupLoaded = SysSetup().LastLoad();
    FUserSetupLoaded = UserSetup().LastLoad();
}

// ---- look-ups ------------------------------------------------------------------------------------

bool TCustomStSatz::FindSteuerSatz(const QString &steuersatz)
{
    // Posted before the comparison, since a pending edit may have changed the key of the current
    // row.
    Post();
    if (!ExistsDS() || !FFldSTEUERSATZ)
        return false;
    // Saves the search when the row is already current, as in repeated look-ups of one key.
    if (Get_STEUERSATZ() == steuersatz)
        return true;
    return WorkDataset().Locate(FFldSTEUERSATZ->FieldName(), steuersatz);
}

TBcd TCustomStSatz::Bcd_GetSteuerProz(const QString &steuersatz, const QDateTime &datum)
{
    // Today counts from midnight, so a rate whose GUELTIGAB is today at 0:00 already applies.
    const QDateTime moment = datum.isValid() ? datum : QDateTime(QDate::currentDate(), QTime(0, 0));
    // A one-character key is stored right-aligned: "1" is " 1".
    if (!FindSteuerSatz(steuersatz) && !FindSteuerSatz(u' ' + TrimLeft(steuersatz))) {
        // Reached only when both spellings fail. The second try puts one blank before the key
        // without its leading blanks, so "1" and "  1" both become " 1", while a two-character key
        // such as "10" becomes " 10".
        WriteDiagnosis(QStringLiteral("Steuersatz"),
                       QStringLiteral("Den Steuersatz \"%1\" gibt es nicht: er wird mit 0 % gerechnet.").arg(steuersatz));
        return TBcd();
    }
    const QDateTime gueltigAb = Get_GUELTIGAB();
    // The switch moment itself belongs to the new rate. With the standard row " 1" (19, before
    // that 16, from 1 January 2007), 31 December 2006 gives 16 and 1 January 2007 at 0:00 gives
    // 19.
    return gueltigAb.isValid() && gueltigAb > moment ? Get_BCD_STEUERALT() : Get_BCD_STEUER();
}

// ---- the standard keys ------------------------------------------------------------------------

// One standard key; an empty text or an unset number leaves its column empty.
struct TStandardStSatz {
    // Written with its leading blank, because FindSteuerSatz and StandardZeile compare the key
    // exactly.
    const char *Steuersatz;
    const char *Bezeichnung;
    int Steuer;
    int SteuerAlt;        // -1: not set
    // Takes precedence over SteuerAlt: key " 2" has -1 there and "6.5" here, so its former rate
    // becomes 6.5. With -1 and an empty text, as for " 0", STEUERALT is not set at all.
    const char *SteuerAltText; // a rate with decimals ("6.5"), else empty
    QDate GueltigAb;
    const char *SteuersatzEG, *SteuersatzSonst;
    const char *Erloeskto, *ErloesktoAlt, *Kostenkto, *KostenktoAlt;
    const char *Vorstkto, *VorstktoAlt, *Umsstkto, *UmsstktoAlt;
    const char *SktVorstkto, *SktVorstktoAlt, *SktUmsstkto, *SktUmsstktoAlt;
};

namespace {

// The full rate rose from 16 % to 19 % on 1 January 2007, for deliveries
// at home (" 1") and for EU customers without VAT id ("11") alike. Its
// accounts moved with it: in the standard chart SKR03 the 19 % accounts
// (1776, 1576, 8736, 3736; 1774, 1574 for the EU key) are current, the
// 16 % ones (1775, 1575, 8735, 3735; 1773, 1573) those before that day.
const QDate kVollerSatzSeit(2007, 1, 1);

// Every text needs an entry, "" where there is none: a pointer left out would be null, and the
// insert reads the first character of each. A key listed in kFruehereKonten must keep its row
// here, because StandardZeile relies on finding it.
const TStandardStSatz kStandardStSatz[] = {
    {" 0", "Steuerfrei", 0, -1, "", QDate(1998, 4, 1), "10", "20", "8100", "8100", "3200", "3200", "", "", "", "",
     "", "", "", ""},
    {" 1", "voller Steuersatz", 19, 16, "", kVollerSatzSeit, "11", "20", "8400", "8400", "3400", "3400", "1576",
     "1575", "1776", "1775", "3736", "3735", "8736", "8735"},
    {" 2", "ermäßigter Satz 7%", 7, -1, "6.5", QDate(1983, 1, 1), "12", "20", "8300", "8300", "3300", "3300", "1571",
     "1571", "1771", "1771", "3731", "3731", "8731", "8731"},
    {"10", "EG steuerfrei (da mit Ust.ID)", 0, -1, "", QDate(1980, 1, 1), "", "", "8125", "8125", "3550", "3550", "",
     "", "", "", "", "", "", ""},
    {"11", "EG-Satz 19% (Steuerpflicht, da ohne Ust.ID)", 19, 16, "", kVollerSatzSeit, "", "", "8315", "8315",
     "3425", "3425", "1574", "1573", "1774", "1773", "3736", "3735", "8736", "8735"},
    {"12", "EG-Satz 7% (Steuerpflicht, da ohne Ust.ID)", 7, 7, "", QDate(1980, 1, 1), "", "", "8310", "8310", "3420",
     "3420", "1572", "1572", "1772", "1772", "3731", "3731", "8731", "8731"},
    {"20", "steuerfreie sonstige Lieferung", 0, -1, "", QDate(1980, 1, 1), "", "", "8120", "", "", "", "", "", "", "",
     "", "", "", ""},
};

// The account pairs of the full rate as the program made them before its
// accounts moved with the rate: the 16 % accounts still current.
struct TFruehereKonten {
    const char *Steuersatz;
    // In each pair the first account is the one in the column itself, the second the one in its
    // ALT column.
    const char *Vorstkto[2], *Umsstkto[2], *SktVorstkto[2], *SktUmsstkto[2];
};
// Compared with the rows as whole pairs. For " 1" the former standard has 1775 in UMSSTKTO and
// 1776 in UMSSTKTOALT, and the present one has them the other way round.
const TFruehereKonten kFruehereKonten[] = {
    {" 1", {"1575", "1576"}, {"1775", "1776"}, {"3735", "3736"}, {"8735", "8736"}},
    {"11", {"1573", "1572"}, {"1773", "1772"}, {"3735", "3736"}, {"8735", "8746"}},
};

// The account columns of a key, by the captions of "Fibu-Konten" in the options.
struct TKontoSpalte {
    const char *Feld;
    const char *Titel;
};
// The order is shared: StandardPaare and FruehereKontenPaare list their pairs in this same
// sequence, and one index runs through all three. A column added or moved here has to be added or
// moved there too, or accounts would be written to the wrong column.
const TKontoSpalte kKontoSpalten[] = {{"UMSSTKTO", "Umsatzsteuerkonto"},
                                      {"VORSTKTO", "Vorsteuerkonto"},
                                      {"SKTUMSSTKTO", "Skonto-Kto. Ums.St."},
                                      {"SKTVORSTKTO", "Skonto-Kto. Vorst."}};

const QString kKontenGeprueft = QStringLiteral("StSatzKonten19Geprueft");

const QString kMissingMessage = QStringLiteral(
    "Einer der folgenden drei Steuersätze ist nicht vorhanden: 0, 1, 2\r\n\r\n"
    "Die fehlenden Steuersätze werden automatisch hinzugefügt.\r\n\r\n"
    "Bitte prüfen Sie im Menü Einstellungen/Programmoptionen,\r\n"
    "ob die Steuersätze korrekt sind!");

// Sets a text column unless the standard leaves it empty.
void SetIfGiven(TCustomStSatz &stsatz, void (TBaseStSatz::*setter)(const QString &), const char *value)
{
    if (*value)
        (stsatz.*setter)(QString::fromUtf8(value));
}

} // namespace

void TCustomStSatz::InsertStandardRow(const TStandardStSatz &row)
{
    // Each key is inserted and posted by itself, so keys already posted stay when a later one
    // raises.
    Insert();
    Set_STEUERSATZ(QString::fromLatin1(row.Steuersatz));
    Set_BEZEICHNUNG(QString::fromUtf8(row.Bezeichnung));
    Set_BCD_STEUER(TBcd(row.Steuer));
    // The text is parsed as a decimal because SteuerAlt can hold whole percentages only.
    if (*row.SteuerAltText)
        Set_BCD_STEUERALT(TBcd::Parse(QString::fromLatin1(row.SteuerAltText)));
    else if (row.SteuerAlt >= 0)
        Set_BCD_STEUERALT(TBcd(row.SteuerAlt));
    Set_GUELTIGAB(QDateTime(row.GueltigAb, QTime(0, 0)));
    SetIfGiven(*this, &TBaseStSatz::Set_STEUERSATZEG, row.SteuersatzEG);
    SetIfGiven(*this, &TBaseStSatz::Set_STEUERSATZSONST, row.SteuersatzSonst);
    SetIfGiven(*this, &TBaseStSatz::Set_ERLOESKTO, row.Erloeskto);
    SetIfGiven(*this, &TBaseStSatz::Set_ERLOESKTOALT, row.ErloesktoAlt);
    SetIfGiven(*this, &TBaseStSatz::Set_KOSTENKTO, row.Kostenkto);
    SetIfGiven(*this, &TBaseStSatz::Set_KOSTENKTOALT, row.KostenktoAlt);
    SetIfGiven(*this, &TBaseStSatz::Set_VORSTKTO, row.Vorstkto);
    SetIfGiven(*this, &TBaseStSatz::Set_VORSTKTOALT, row.VorstktoAlt);
    SetIfGiven(*this, &TBaseStSatz::Set_UMSSTKTO, row.Umsstkto);
    SetIfGiven(*this, &TBaseStSatz::Set_UMSSTKTOALT, row.UmsstktoAlt);
    SetIfGiven(*this, &TBaseStSatz::Set_SKTVORSTKTO, row.SktVorstkto);
    SetIfGiven(*this, &TBaseStSatz::Set_SKTVORSTKTOALT, row.SktVorstktoAlt);
    SetIfGiven(*this, &TBaseStSatz::Set_SKTUMSSTKTO, row.SktUmsstkto);
    SetIfGiven(*this, &TBaseStSatz::Set_SKTUMSSTKTOALT, row.SktUmsstktoAlt);
    Post();
}

bool TCustomStSatz::checkstsatz(bool showMessage)
{
    bool inserted = false;
    for (const TStandardStSatz &row : kStandardStSatz) {
        // Only the existence of the key counts; a row whose rate or accounts differ from the
        // standard is left alone.
        if (FindSteuerSatz(QString::fromLatin1(row.Steuersatz)))
            continue;
        InsertStandardRow(row);
        inserted = true;
    }
    // Asked after the loop, so several added keys still give a single message.
    if (inserted && showMessage)
        MsgBox(nullptr, kMissingMessage, QStringLiteral("Steuersätze"), MB_OK);
    return true;
}

// ---- the accounts of the full rate in companies made before --------------------------------

// One account pair of a key that still holds the former standard.
struct TKontenWechsel {
    QString Steuersatz;
    QString Feld;  // the column; its ALT column beside it
    QString Titel;
    // Index 0 is for the column Feld, index 1 for its ALT column. Alt is the pair found in the
    // row, Neu the pair that replaces it.
    QString Alt[2], Neu[2];
};

namespace {

const TStandardStSatz &StandardZeile(const char *steuersatz)
{
    // Compares the blank as well, so " 1" finds the full rate and "1" would find nothing. The key
    // must be in the table: running past the loop is undefined behaviour.
    for (const TStandardStSatz &row : kStandardStSatz)
        if (qstrcmp(row.Steuersatz, steuersatz) == 0)
            return row;
    Q_UNREACHABLE();
}

// The pairs of the key's standard row in the order of kKontoSpalten.
QList<std::array<const char *, 2>> StandardPaare(const TStandardStSatz &row)
{
    return {{row.Umsstkto, row.UmsstktoAlt},
            {row.Vorstkto, row.VorstktoAlt},
            {row.SktUmsstkto, row.SktUmsstktoAlt},
            {row.SktVorstkto, row.SktVorstktoAlt}};
}

// Must give the pairs in the order of kKontoSpalten, as StandardPaare does; the declaration order
// of TFruehereKonten is a different one, with VORSTKTO first.
QList<std::array<const char *, 2>> FruehereKontenPaare(const TFruehereKonten &konten)
{
    return {{konten.Umsstkto[0], konten.Umsstkto[1]},
            {konten.Vorstkto[0], konten.Vorstkto[1]},
            {konten.SktUmsstkto[0], konten.SktUmsstkto[1]},
            {konten.SktVorstkto[0], konten.SktVorstkto[1]}};
}

QString KontenText(const QList<TKontenWechsel> &wechsel, const QHash<QString, QString> &bezeichnung)
{
    QString text = QStringLiteral(
        "Die folgenden Steuersätze von 19 % buchen noch auf die Konten, die im Kontenrahmen SKR03 für 16 % "
        "stehen: Skonti und ihre Steuer landen so in der Fibu und in der Übergabe an DATEV auf den Konten von "
        "16 %.\r\n");
    QString schluessel;
    for (const TKontenWechsel &w : wechsel) {
        // A heading is written whenever the key changes, which needs the entries of one key to
        // stand together, as FruehereKontenDesVollenSatzes delivers them.
        if (w.Steuersatz != schluessel) {
            schluessel = w.Steuersatz;
            // Both texts go into one arg call, so a "%1" within the row's own description is not
            // taken for a placeholder.
            text += QStringLiteral("\r\nSteuersatz %1 (%2):\r\n").arg(schluessel.trimmed(), bezeichnung.value(schluessel));
        }
        // For key " 1" the first line reads "Umsatzsteuerkonto: 1776 statt 1775, alt: 1775 statt
        // 1776".
        text += QStringLiteral("   %1: %2 statt %3, alt: %4 statt %5\r\n")
                    .arg(w.Titel, w.Neu[0], w.Alt[0], w.Neu[1], w.Alt[1]);
    }
    return text + QStringLiteral(
                      "\r\nSollen diese Konten jetzt eingetragen werden (die alten für die Zeit vor dem "
                      "01.01.2007)?\r\n\r\nMit \"Nein\" bleiben die Steuersätze, wie sie sind; Sie können die Konten "
                      "jederzeit im Menü Einstellungen/Programmoptionen: Steuersätze über \"Fibu-Konten\" ändern. "
                      "Dieser Hinweis erscheint nur einmal.");
}

} // namespace

QList<TKontenWechsel> TCustomStSatz::FruehereKontenDesVollenSatzes()
{
    QList<TKontenWechsel> wechsel;
    for (const TFruehereKonten &frueher : kFruehereKonten) {
        // The rate is read from the row the search has just made current, so the order of the two
        // tests matters. A key with any rate other than 19 is passed over.
        if (!FindSteuerSatz(QString::fromLatin1(frueher.Steuersatz)) || Get_BCD_STEUER() != TBcd(19))
            continue;
        const QList<std::array<const char *, 2>> alt = FruehereKontenPaare(frueher);
        const QList<std::array<const char *, 2>> neu = StandardPaare(StandardZeile(frueher.Steuersatz));
        for (qsizetype i = 0; i < alt.size(); ++i) {
            const QString feld = QLatin1String(kKontoSpalten[i].Feld);
            // Both columns must hold the former standard. If the firm changed just one of them,
            // the pair is taken as its own choice and left out; the other pairs of the key are
            // still examined.
            if (FieldByName(feld).AsString().trimmed() != QLatin1String(alt[i][0])
                || FieldByName(feld + QStringLiteral("ALT")).AsString().trimmed() != QLatin1String(alt[i][1]))
                continue;
            // For key "11" with 1573 in VORSTKTO and 1572 in VORSTKTOALT, the entry proposes 1574
            // and 1573.
            wechsel << TKontenWechsel{QString::fromLatin1(frueher.Steuersatz),
                                      feld,
                                      QString::fromUtf8(kKontoSpalten[i].Titel),
                                      {QLatin1String(alt[i][0]), QLatin1String(alt[i][1])},
                                      {QLatin1String(neu[i][0]), QLatin1String(neu[i][1])}};
        }
    }
    return wechsel;
}

bool TCustomStSatz::KontenHinweis()
{
    // The stores are tested first because the answer is remembered there; without them the
    // question is not put.
    if (!SetupStoresExist() || SysSetup().ReadBoolDef(kKontenGeprueft, false))
        return false;
    const QList<TKontenWechsel> wechsel = FruehereKontenDesVollenSatzes();
    // The setting is not written here, so a company with nothing to correct is examined again at
    // the next call.
    if (wechsel.isEmpty())
        return false;
    // The descriptions are gathered before the question, since KontenText sees only the list and
    // this table and not the rows.
    QHash<QString, QString> bezeichnung;
    for (const TKontenWechsel &w : wechsel)
        if (FindSteuerSatz(w.Steuersatz))
            bezeichnung.insert(w.Steuersatz, Get_BEZEICHNUNG());
    const bool ja = MsgBoxKeepingData(nullptr, KontenText(wechsel, bezeichnung), QStringLiteral("Steuersätze"),
                                      MB_YESNO | MB_ICONQUESTION, mrNo)
                    == mrYes;
    // Told once, whatever the answer: "Nein" is the firm's decision.
    SysSetup().WriteBool(kKontenGeprueft, true);
    // Still true, because the result tells that the question was asked and not that rows were
    // changed.
    if (!ja)
        return true;
    for (const TKontenWechsel &w : wechsel) {
        // Each entry finds its row anew: the list may cover two keys, and a row may have gone
        // while the question stood open.
        if (!FindSteuerSatz(w.Steuersatz))
            continue;
        Edit();
        // Read again as the edit began: a pair another workstation changed
        // meanwhile stays as that one left it.
        if (FieldByName(w.Feld).AsString().trimmed() == w.Alt[0]
            && FieldByName(w.Feld + QStringLiteral("ALT")).AsString().trimmed() == w.Alt[1]) {
            // Both columns are set in one edit, so the current and the former account change
            // together.
            FieldByName(w.Feld).SetAsString(w.Neu[0]);
            FieldByName(w.Feld + QStringLiteral("ALT")).SetAsString(w.Neu[1]);
        }
        // Posted even when the pair no longer matched, which ends the edit begun above before the
        // next entry.
        Post();
    }
    return true;
}

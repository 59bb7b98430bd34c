/*
 * Hands the bookings of an export run to a DATEV medium. StartDatev checks and stores the page's
 * entries, connects the sink, starts the run and finds the period; TFibuDatevZiel then writes the
 * leading sets, one set for each booking and the closing set. The run calls Buchung and Beenden
 * back through UebergebenGesamt. FFehler and FCode carry the state of the last library call: while
 * FFehler is set, fields and sets are skipped, and Vorbereiten and Buchung start by clearing it.
 */
#include "finance/fibudatev.h"

#include "base/exceptionname.h"
#include "base/format.h"
#include "base/verove.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "base/zndb.h"
#include "db/vavoraror.h"
#include "finance/datevsink.h"
#include "finance/fibuexportlauf.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/self32error.h"

#include <QDir>
#include <QScopeGuard>

namespace Finance {

namespace {

const QString kFormat = QStringLiteral("Datev-FBOP-BW-KNE");
const QString kVorlauf = QStringLiteral("Datev-FBOP-Vollvorlauf-KNE");
const QString kVersion = QStringLiteral("Datev-FBOP-Versionssatz");
const QString kBuchungssatz = QStringLiteral("Datev-FBOP-Buchungssatz-KNE");
const QString kMandantenende = QStringLiteral("Datev-Mandantenende");

const QString kNurZahlen = QStringLiteral("Die Felder Beraternr., Mandantnr. und Abrechnungsnr. dürfen nur Zahlen "
                                          "enthalten.\r\nBitte korrigieren Sie die Eingabe.");
const QString kPfadUngueltig = QStringLiteral("Bitte erst einen gültigen Ausgabe-Pfad wählen!");
const QString kVerbinden =
    QStringLiteral("Beim Verbinden mit der für Datev benötigten Self32.DLL ist ein Fehler aufgetreten:\r\n%s");
const QString kSchrittFehler = QStringLiteral("Bei %s ist ein Fehler aufgetreten:\r\n%s");
const QString kVorbereiten = QStringLiteral("Beim Vorbereiten der Datev-Schnittstelle ist ein Fehler aufgetreten:\r\n%s");
const QString kZuruecksetzen = QStringLiteral("Beim Zurücksetzten des Buchungssatzes ist ein Fehler aufgetreten:\r\n%s"
                                              "\r\nDas Schreiben weiterer Sätze wird abgebrochen.");
const QString kBeenden = QStringLiteral("Beim Beenden der Schreibvorgänge ist ein Fehler aufgetreten:\r\n%s");

const QString kSollLeer = QStringLiteral("Sollkonto ist leer.");
const QString kSollZiffern = QStringLiteral("Sollkonto enthält nicht nummerische Ziffern.");
const QString kHabenLeer = QStringLiteral("Habenkonto ist leer.");
const QString kHabenZiffern = QStringLiteral("Habenkonto enthält nicht nummerische Ziffern.");
const QString kBetragLeer = QStringLiteral("Eines der Buchungsbetrag-Felder ist leer.");

// Ties a setup key to the member holding its value. Reading and writing go through the same table,
// so a further entry there takes part in both.
struct TDatevSchluessel {
    const char *Key;
    QString TDatevKopf::*Wert;
};

const TDatevSchluessel kDatevSchluessel[] = {
    {"DatevPfad", &TDatevKopf::Pfad},
    {"DatevBeraternr", &TDatevKopf::Berater},
    {"DatevSachbearbeiter", &TDatevKopf::Sachbearbeiter},
    {"DatevMandantnr", &TDatevKopf::Mandant},
    {"DatevAbrechnungsnr", &TDatevKopf::Abrechnung},
};

// Within a hundredth of a cent, as the amounts are compared with zero.
bool BetragNull(const TBcd &betrag)
{
    // The bound itself is outside: 0.0001 counts as an amount, 0.00009 as zero.
    return betrag.Abs() < TBcd::FromScaled(1, 4);
}

// "dmm": the day without, the month with its leading zero.
QString DatevDatum(const QDate &tag)
{
    // 5 March gives "503", 12 November "1211". The year is missing here; it stands in the period
    // that Vorbereiten writes.
    return QString::number(tag.day()) + tag.toString(QStringLiteral("MM"));
}

} // namespace

TDatevKopf DatevKopfLesen()
{
    TDatevKopf kopf;
    for (const TDatevSchluessel &s : kDatevSchluessel)
        kopf.*s.Wert = SysSetup().ReadString(QLatin1String(s.Key));
    return kopf;
}

void DatevKopfSchreiben(const TDatevKopf &kopf)
{
    // Only what changed: workstations that start their runs at the same
    // moment would otherwise meet on these rows.
    for (const TDatevSchluessel &s : kDatevSchluessel)
        SysSetup().WriteStringChg(QLatin1String(s.Key), kopf.*s.Wert);
}

// Gives the amount in cents without a decimal point, and an empty text for zero. 119.00 becomes
// "11900", 0.05 becomes "005" and then "5", and -1.50 becomes "-150" by way of its absolute value.
QString Num2Cent(const TBcd &betrag)
{
    if (IsZero(betrag))
        return QString();
    if (betrag < TBcd())
        return u'-' + Num2Cent(betrag.Abs());
    QString text = MyRound(betrag, 2).ToString(2).remove(u'.');
    // The length test leaves at least one digit standing.
    while (text.size() >= 2 && text.startsWith(u'0'))
        text.remove(0, 1);
    return text;
}

// An empty text passes, so callers that need a value test for that themselves. A blank fails, and
// so do digits outside 0 to 9 of other scripts.
bool DatevNurZiffern(const QString &text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

TFibuDatevZiel::TFibuDatevZiel(TDatevSink &sink, int kontoLaenge) : FSink(sink), FKontoLaenge(kontoLaenge) {}

// Takes over the code as the new state, so a 0 also clears an earlier error. The message and the
// log entry come only when the state was good before; an error that follows another is kept in
// FCode without a second box.
bool TFibuDatevZiel::CheckError(quint16 code, const QString &aktion)
{
    const bool schonGemeldet = FFehler;
    FCode = code;
    FFehler = code != 0;
    if (FFehler && !schonGemeldet) {
        const QString text = GetSelf32Error(code);
        MsgBox(Format(kSchrittFehler, {aktion, text}), MB_OK | MB_ICONERROR);
        DGS().LogXML(QStringLiteral("DATEV"), QString(),
                     QStringLiteral("<Aktion>") + XMLLogText(aktion) + QStringLiteral("</Aktion>\r\n<Fehler>") +
                         XMLLogText(text) + QStringLiteral("</Fehler>"));
    }
    return !FFehler;
}

// The first field refused stops the rest of the set, so FCode keeps its code for the caller. The
// refusal is logged but shows no message here.
void TFibuDatevZiel::SetField(const QString &name, const QString &value, bool skipEmpty)
{
    if (FFehler || (skipEmpty && value.isEmpty()))
        return;
    FCode = FSink.SetField(name, value);
    FFehler = FCode != 0;
    if (FFehler)
        DGS().LogXML(QStringLiteral("DATEV-Wertefehler"), XMLLogAttribute(QStringLiteral("Feld"), name),
                     XMLLogText(value));
}

// The call and the set each have a result code; the second is looked at only when the first is 0.
// The suffix in the action's name tells which one failed. After a refused field nothing is
// written, so no incomplete set gets onto the medium.
bool TFibuDatevZiel::SatzSchreiben(const QString &satz, const QString &aktion, const QString &aktionRes)
{
    if (FFehler)
        return false;
    quint16 res = 0;
    return CheckError(FSink.WriteTempSet(res), aktion + u' ' + satz) && CheckError(res, aktionRes + u' ' + satz);
}

// The order matters: open the medium, write the Vorlauf, write the version set, then create the
// booking set. That last one stays the current set, and Buchung only fills, writes and resets it.
bool TFibuDatevZiel::Vorbereiten(const TDatevKopf &kopf, const QDate &von, const QDate &bis)
{
    FFehler = false;
    FCode = 0;
    // Leaves exactly one slash at the end: "/daten//datev/" is cleaned to "/daten/datev" and gets
    // its slash back.
    const QString ordner = QDir::cleanPath(kopf.Pfad.trimmed()) + u'/';
    CheckError(FSink.Open(kFormat, 0, ordner, 2, 99999), QStringLiteral("Open ") + kFormat);
    const QString create = QStringLiteral("CreateTempSet ");
    const QString write = QStringLiteral("WriteTempSet");
    const QString writeRes = QStringLiteral("WriteTempSet-Res");
    if (!FFehler && CheckError(FSink.CreateTempSet(kVorlauf), create + kVorlauf)) {
        SetField(QStringLiteral("DFV-Kennzeichen"), kopf.Sachbearbeiter.trimmed(), true);
        SetField(QStringLiteral("Berater"), kopf.Berater.trimmed(), true);
        SetField(QStringLiteral("Mandant"), kopf.Mandant.trimmed(), true);
        SetField(QStringLiteral("Abrechnungsnummer"), kopf.Abrechnung.trimmed(), true);
        SetField(QStringLiteral("Datum-von"), von.toString(QStringLiteral("ddMMyy")));
        SetField(QStringLiteral("Datum-bis"), bis.toString(QStringLiteral("ddMMyy")));
        SatzSchreiben(kVorlauf, write, writeRes);
    }
    if (!FFehler && CheckError(FSink.CreateTempSet(kVersion), create + kVersion)) {
        // Account lengths above the standard four are announced to the adviser.
        if (FKontoLaenge > 4) {
            // A length of 6 gives "1,6,6,SELF". Up to four digits the version set is still
            // written, just without this field.
            const QString n = QString::number(FKontoLaenge);
            SetField(QStringLiteral("Versionskennzeichen"), QStringLiteral("1,") + n + u',' + n + QStringLiteral(",SELF"));
        }
        SatzSchreiben(kVersion, write, writeRes);
    }
    if (!FFehler)
        CheckError(FSink.CreateTempSet(kBuchungssatz), create + kBuchungssatz);
    return !FFehler;
}

// Returns the first objection, or an empty text when the booking can go over. Accounts are checked
// trimmed, as Buchung writes them; net and gross must both differ from zero.
QString TFibuDatevZiel::Pruefen(const TCustomFibu &buchung)
{
    const QString soll = buchung.Get_SOLLKTO().trimmed();
    const QString haben = buchung.Get_HABENKTO().trimmed();
    if (soll.isEmpty())
        return kSollLeer;
    if (!DatevNurZiffern(soll))
        return kSollZiffern;
    if (haben.isEmpty())
        return kHabenLeer;
    if (!DatevNurZiffern(haben))
        return kHabenZiffern;
    if (BetragNull(buchung.Get_NETTO()) || BetragNull(buchung.Get_BRUTTO()))
        return kBetragLeer;
    return QString();
}

TFibuAntwort TFibuDatevZiel::Buchung(const TCustomFibu &buchung)
{
    // Cleared for each booking, so that one refused before does not block this one.
    FFehler = false;
    FCode = 0;
    TFibuAntwort antwort;
    const QString pruefung = Pruefen(buchung);
    if (pruefung.isEmpty()) {
        const TBcd brutto = buchung.Get_BRUTTO();
        // A negative amount goes over positive, its accounts swapped.
        const bool negativ = brutto < TBcd();
        // For -119.00 with Soll 8400 and Haben 10000 the set gets Umsatz 11900, Konto 10000 and
        // Gegenkonto 8400.
        const QString soll = buchung.Get_SOLLKTO().trimmed();
        const QString haben = buchung.Get_HABENKTO().trimmed();
        SetField(QStringLiteral("Umsatz"), Num2Cent(brutto.Abs()));
        SetField(QStringLiteral("Gegenkonto"), negativ ? soll : haben);
        SetField(QStringLiteral("Belegfeld1"), buchung.Get_BELEG());
        SetField(QStringLiteral("Datum"), DatevDatum(FibuTag(buchung.Get_DATUM())));
        SetField(QStringLiteral("Konto"), negativ ? haben : soll);
        SetField(QStringLiteral("Skonto"), Num2Cent(buchung.Get_SKONTO()));
        SetField(QStringLiteral("Text"), buchung.Get_BUCHUNGSTEXT().left(30));
        SetField(QStringLiteral("Waehrungskennung"), QStringLiteral("EUR"));
        SatzSchreiben(kBuchungssatz, QStringLiteral("WriteTempSet"), QStringLiteral("WriteTempSet-Res"));
        if (FFehler) {
            antwort.Art = TFibuAntwort::Fehler;
            antwort.Text = GetSelf32Error(FCode);
        }
    } else {
        antwort.Art = TFibuAntwort::Fehler;
        antwort.Text = pruefung;
    }
    // Done after a failure too, since fields set before it would otherwise remain for the next
    // booking. When it succeeds it also clears the error state; the answer already holds the text.
    const quint16 reset = FSink.ResetTempSet();
    if (!CheckError(reset, QStringLiteral("ResetTempSet"))) {
        MsgBox(Format(kZuruecksetzen, {GetSelf32Error(reset)}), MB_OK | MB_ICONERROR);
        // Replaces even an ordinary error: with values left in the set the following bookings
        // could not be written cleanly, so the run has to stop.
        antwort.Art = TFibuAntwort::Abbruch;
    }
    return antwort;
}

// Writes the closing set, lets the run mark, then closes the medium; each step needs the one
// before it. False means that the medium was not closed properly.
bool TFibuDatevZiel::Beenden(const TFibuMarkieren &markieren)
{
    bool ok = CheckError(FSink.CreateTempSet(kMandantenende), QStringLiteral("CreateTempSet Datev-Mandantende"));
    if (ok) {
        quint16 res = 0;
        ok = CheckError(FSink.WriteTempSet(res), QStringLiteral("WritetempSet ") + kMandantenende) &&
             CheckError(res, QStringLiteral("WritetempSet-Res ") + kMandantenende);
    }
    // Called when every set is written but before Close, with the file the medium will become and
    // what identifies it. A Close that fails therefore comes after the marking, and the caller
    // learns of it from the result.
    if (ok)
        markieren({FSink.Datei(), FSink.Stand()});
    // Skipped when the closing set failed, so that an incomplete batch is not completed as a file.
    ok = ok && CheckError(FSink.Close(), QStringLiteral("Close"));
    if (!ok) {
        MsgBox(Format(kBeenden, {GetSelf32Error(FCode)}), MB_OK | MB_ICONERROR);
        return false;
    }
    // The library keeps a list of what it corrected; nothing here needs it.
    int anzahl = 0;
    FSink.GetErrorCount(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        QString text;
        FSink.GetErrorAt(i, text);
    }
    return true;
}

// Everything that can be refused without the run is checked before lauf.Start. The result tells
// the caller which entry to correct, or whether the run was empty, broken off or completed.
TDatevEnde StartDatev(TFibuExportLauf &lauf, const TFibuAuswahl &auswahl, const TDatevKopf &kopf)
{
    // Tested untrimmed, so a number with a blank around it is refused; an empty one is accepted,
    // and Vorbereiten then leaves its field out.
    if (!DatevNurZiffern(kopf.Berater) || !DatevNurZiffern(kopf.Mandant) || !DatevNurZiffern(kopf.Abrechnung)) {
        MsgBox(kNurZahlen, MB_OK | MB_ICONWARNING);
        return TDatevEnde::Eingabe;
    }
    // The folder is created when it is missing; the path is refused only if that fails.
    if (kopf.Pfad.trimmed().isEmpty() || !ZNForceDirectories(kopf.Pfad.trimmed())) {
        MsgBox(kPfadUngueltig, MB_OK | MB_ICONWARNING);
        return TDatevEnde::Pfad;
    }
    // Another workstation that stores its page at this moment keeps its
    // values; the run goes on with this page's.
    try {
        DatevKopfSchreiben(kopf);
    } catch (const std::exception &e) {
        // Only a lock held by someone else is passed over; other database errors end the run here.
        if (!IsLockException(e))
            throw;
    }
    std::unique_ptr<TDatevSink> sink = NewDatevSink();
    try {
        sink->Connect();
    } catch (const std::exception &e) {
        MsgBox(Format(kVerbinden, {ExceptionText(e)}), MB_OK | MB_ICONERROR);
        return TDatevEnde::Abgebrochen;
    }
    // Set up after Connect has succeeded, so a failed connection is not disconnected; from here on
    // it covers every return and exception.
    const auto trennen = qScopeGuard([&sink] { sink->Disconnect(); });
    if (!lauf.Start(auswahl))
        return TDatevEnde::Abgebrochen;
    if (lauf.KeineDaten())
        return TDatevEnde::Leer;
    const QDate heute = ModelToday().date();
    // The start begins at today and only moves back, the end comes from the bookings alone. With
    // today 10 March, bookings of 3 and 5 March give 3 to 5 March; bookings of 12 and 20 March
    // give 10 to 20 March.
    QDate von = heute, bis;
    TCustomFibu &fibu = lauf.Fibu();
    for (fibu.First(); !fibu.Eof(); fibu.Next()) {
        const QDate tag = FibuTag(fibu.Get_DATUM());
        if (!tag.isValid())
            continue;
        von = qMin(von, tag);
        bis = bis.isValid() ? qMax(bis, tag) : tag;
    }
    // No booking had a valid date, so the period is today alone.
    if (!bis.isValid())
        bis = heute;
    TFibuDatevZiel ziel(*sink, SysSetup().ReadInteger(QStringLiteral("DatevKLen")));
    if (!ziel.Vorbereiten(kopf, von, bis)) {
        MsgBox(Format(kVorbereiten, {GetSelf32Error(ziel.LetzterCode())}), MB_OK | MB_ICONERROR);
        // The run was started above, so it is ended as unsuccessful before leaving.
        lauf.Ende(false);
        return TDatevEnde::Abgebrochen;
    }
    // Possible only now: the sink knows its file once Vorbereiten has opened the medium.
    lauf.Ziel({QStringLiteral("D"), sink->Datei()});
    const bool geschlossen =
        lauf.UebergebenGesamt([&ziel](TCustomFibu &buchung) { return ziel.Buchung(buchung); },
                              [&ziel](const TFibuMarkieren &markieren) { return ziel.Beenden(markieren); });
    // The run counts as successful only when Beenden could close the medium, not merely because
    // bookings were written.
    lauf.Ende(geschlossen);
    return geschlossen ? TDatevEnde::Gelaufen : TDatevEnde::Abgebrochen;
}

} // namespace Finance

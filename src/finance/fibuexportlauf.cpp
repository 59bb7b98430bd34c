#include "finance/fibuexportlauf.h"

#include "base/dberror.h"
#include "base/format.h"
#include "base/zdmsgbox.h"
#include "base/zndb.h"
#include "db/fbexplanation.h"
#include "db/prgdata.h"
#include "db/zndbobject.h"
#include "model/btobj.h"
#include "model/fibuarchivieren.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"

#include <QHash>
#include <QSet>

namespace Finance {

namespace {

const QString kFibuFehlerEnde = QStringLiteral(
    "%s von %s Buchungen exportiert.\r\n%s Buchungen sind fehlerhaft und wurden nicht übertragen.\r\n\r\n"
    "Bei den fehlerhaften Buchungen wurde die Fehlerursache in das Feld \"Fehlertext\" eingetragen! Wenn Sie den "
    "Fehler behoben haben, können Sie die Buchungen erneut übergeben.");
const QString kFibuErfolg = QStringLiteral("Der Export wurde erfolgreich durchgeführt.");

QDateTime TagesAnfang(const QDate &tag)
{
    return QDateTime(tag, QTime(0, 0));
}

QDateTime TagesEnde(const QDate &tag)
{
    return QDateTime(tag, QTime(23, 59, 59, 999));
}

} // namespace

void FibuObjektOptionen(TZNDBObject &object)
{
    object.AutoLock = true;
    object.AutoRefresh = true;
    object.AutoTransaction = true;
}

QString FibuSperrText()
{
    return FBErrorExplanation({iscLockConflict}, QString());
}

QDate FibuTag(const QDateTime &zeit)
{
    return zeit.isNull() ? QDate() : zeit.date();
}

QDate FibuMonatsanfang(int jahr, int monat)
{
    return QDate(jahr, monat, 1);
}

QDate FibuMonatsende(int jahr, int monat)
{
    return FibuMonatsanfang(jahr, monat).addMonths(1).addDays(-1);
}

TFibuExportLauf::TFibuExportLauf(TCustomFibu &fibu, TCustomFibuArchiv &archiv) : FFibu(fibu), FArchiv(archiv) {}

void TFibuExportLauf::Start(const TFibuAuswahl &auswahl)
{
    FFibu.Close();
    FFibu.InitFilter();
    switch (auswahl.Zeitraum) {
    case TFibuZeitraum::Gefiltert:
        if (auswahl.Filter)
            FFibu.Set_FilterItems(*auswahl.Filter);
        break;
    case TFibuZeitraum::Monat: {
        const int monat = auswahl.Monat >= 1 && auswahl.Monat <= 12 ? auswahl.Monat : 1;
        const int jahr = ModelToday().date().year();
        FFibu.Set_FltDatumVon(TagesAnfang(FibuMonatsanfang(jahr, monat)));
        // The last day whole: bookings carry their time of day.
        FFibu.Set_FltDatumBis(TagesEnde(FibuMonatsende(jahr, monat)));
        break;
    }
    case TFibuZeitraum::Datum:
        FFibu.Set_FltDatumVon(TagesAnfang(auswahl.Von));
        FFibu.Set_FltDatumBis(TagesEnde(auswahl.Bis));
        break;
    case TFibuZeitraum::Alle:
        break;
    }
    FFibu.Open();
    FArchivArt = auswahl.ArchivArt;
    if (FArchivArt == u'A')
        FArchiv.OpenEmpty();
    FZaehler = TFibuZaehler();
    FZaehler.Gesamt = FFibu.GetCount();
    Melden();
}

void TFibuExportLauf::Uebergeben(const TZiel &ziel)
{
    // Deleting the last row leaves the cursor on the one before: a booking
    // met a second time ends the run.
    QSet<int> gesehen;
    FFibu.First();
    while (!FFibu.Eof() && FFibu.ExistsDS()) {
        const int lfdnr = FFibu.Get_LFDNR();
        if (gesehen.contains(lfdnr))
            break;
        gesehen.insert(lfdnr);
        TObjectTransaction transaction(FFibu);
        if (Sperren()) {
            const QString fehler = ziel(FFibu);
            if (fehler.isEmpty())
                Archivieren();
            else
                Fehler(fehler);
            transaction.Commit();
        } else {
            // The row is the other user's until he ends: it keeps what it
            // has, and the next run offers it again.
            ++FZaehler.Fehler;
            FFibu.Next();
        }
        ++FZaehler.Datensatz;
        Melden();
    }
}

bool TFibuExportLauf::Sperren()
{
    try {
        FFibu.Lock();
        return true;
    } catch (const std::exception &e) {
        if (!IsLockException(e))
            throw;
        return false;
    }
}

bool TFibuExportLauf::UebergebenGesamt(const TGesamtZiel &ziel, const std::function<bool()> &abschluss)
{
    TObjectTransaction transaction(FFibu);
    // The bookings' error texts by their numbers; empty: went over.
    QHash<int, QString> antworten;
    for (FFibu.First(); !FFibu.Eof() && FFibu.ExistsDS(); FFibu.Next()) {
        if (!Sperren()) {
            ++FZaehler.Fehler;
        } else {
            const TFibuAntwort antwort = ziel(FFibu);
            if (antwort.Art == TFibuAntwort::Abbruch)
                break;
            const bool gut = antwort.Art == TFibuAntwort::Uebergeben;
            ++(gut ? FZaehler.Uebergeben : FZaehler.Fehler);
            antworten.insert(FFibu.Get_LFDNR(), gut ? QString() : antwort.Text);
        }
        ++FZaehler.Datensatz;
        Melden();
    }
    const bool ok = abschluss();
    Nachtragen(antworten, ok);
    transaction.Commit();
    return ok;
}

void TFibuExportLauf::Nachtragen(QHash<int, QString> antworten, bool archivieren)
{
    // The answers come in the selection's order: one more walk over it takes
    // each booking as it comes. Deleting the last row leaves the cursor on
    // the one before: a booking met a second time ends the walk.
    QSet<int> gesehen;
    FFibu.First();
    while (!antworten.isEmpty() && !FFibu.Eof() && FFibu.ExistsDS()) {
        const int lfdnr = FFibu.Get_LFDNR();
        if (gesehen.contains(lfdnr))
            break;
        gesehen.insert(lfdnr);
        const auto antwort = antworten.constFind(lfdnr);
        const QString text = antwort == antworten.cend() ? QString() : *antwort;
        const bool anfassen = antwort != antworten.cend() && (archivieren || !text.isEmpty());
        antworten.remove(lfdnr);
        if (!anfassen)
            FFibu.Next();
        else if (text.isEmpty())
            ZeileArchivieren();
        else
            FehlerSchreiben(text);
    }
}

void TFibuExportLauf::Archivieren()
{
    ++FZaehler.Uebergeben;
    ZeileArchivieren();
}

void TFibuExportLauf::ZeileArchivieren()
{
    if (FArchivArt == u'A') {
        FibuArchivieren(FFibu, FArchiv, PrgData().BenutzerKuerzel);
    } else if (FArchivArt == u'L') {
        FFibu.Delete();
    } else {
        FFibu.Edit();
        FFibu.Set_FIBUTRANSAM(ModelNow());
        FFibu.Set_FIBUTRANSVON(PrgData().BenutzerKuerzel);
        FFibu.Set_FEHLERTEXT(QString());
        FFibu.Post();
        FFibu.Next();
    }
}

void TFibuExportLauf::Fehler(const QString &text)
{
    ++FZaehler.Fehler;
    FehlerSchreiben(text);
}

void TFibuExportLauf::FehlerSchreiben(const QString &text)
{
    FFibu.Edit();
    FFibu.Set_FEHLERTEXT(text);
    FFibu.Post();
    FFibu.Next();
}

void TFibuExportLauf::Melden()
{
    if (OnFortschritt)
        OnFortschritt(FZaehler);
}

QString TFibuExportLauf::Ende(bool show)
{
    FFibu.Close();
    if (FArchiv.Get_Active())
        FArchiv.Close();
    const QString text = FZaehler.Fehler > 0
                             ? Format(kFibuFehlerEnde, {QString::number(FZaehler.Uebergeben), QString::number(FZaehler.Gesamt),
                                                      QString::number(FZaehler.Fehler)})
                             : kFibuErfolg;
    if (show)
        MsgBox(text, MB_OK | (FZaehler.Fehler > 0 ? MB_ICONWARNING : MB_ICONINFORMATION));
    return text;
}

} // namespace Finance

#include "finance/fibuexportlauf.h"

#include "base/dberror.h"
#include "base/format.h"
#include "base/zdmsgbox.h"
#include "base/zndb.h"
#include "db/prgdata.h"
#include "db/zndbobject.h"
#include "model/btobj.h"
#include "model/fibuarchivieren.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "schema/boundstatement.h"

#include <QHash>
#include <QSet>
#include <ibase.h>

namespace Finance {

namespace {

const QString kFibuExportiert = QStringLiteral("%s von %s Buchungen exportiert.");
const QString kFibuFehler = QStringLiteral(
    "\r\n%s Buchungen sind fehlerhaft und wurden nicht übertragen.\r\n\r\n"
    "Bei den fehlerhaften Buchungen wurde die Fehlerursache in das Feld \"Fehlertext\" eingetragen! Wenn Sie den "
    "Fehler behoben haben, können Sie die Buchungen erneut übergeben.");
const QString kFibuGesperrt = QStringLiteral(
    "\r\n\r\n%s Buchungen wurden gerade von einem anderen Benutzer bearbeitet und nicht übertragen. Sie bleiben "
    "für die nächste Übergabe stehen.");
const QString kFibuEntfallen = QStringLiteral(
    "\r\n\r\n%s Buchungen wurden inzwischen von einem anderen Benutzer übergeben oder storniert und deshalb "
    "nicht noch einmal übertragen.");
const QString kFibuErfolg = QStringLiteral("Der Export wurde erfolgreich durchgeführt.");

QString Zahl(int n)
{
    return QString::number(n);
}

// The end message: a run that handed every booking over says so in one line.
QString FibuEndeText(const TFibuZaehler &z)
{
    if (z.Fehler == 0 && z.Gesperrt == 0 && z.Entfallen == 0)
        return kFibuErfolg;
    QString text = Format(kFibuExportiert, {Zahl(z.Uebergeben), Zahl(z.Gesamt)});
    if (z.Fehler > 0)
        text += Format(kFibuFehler, {Zahl(z.Fehler)});
    if (z.Gesperrt > 0)
        text += Format(kFibuGesperrt, {Zahl(z.Gesperrt)});
    if (z.Entfallen > 0)
        text += Format(kFibuEntfallen, {Zahl(z.Entfallen)});
    return text;
}

// A booking this run has locked and read afresh: its writes in the same
// transaction need neither lock it nor read it again.
class TGenommen {
public:
    explicit TGenommen(TZNDBObject &object) : FObject(object), FLock(object.AutoLock), FRefresh(object.AutoRefresh)
    {
        object.AutoLock = false;
        object.AutoRefresh = false;
    }
    ~TGenommen()
    {
        FObject.AutoLock = FLock;
        FObject.AutoRefresh = FRefresh;
    }
    TGenommen(const TGenommen &) = delete;
    TGenommen &operator=(const TGenommen &) = delete;

private:
    TZNDBObject &FObject;
    const bool FLock, FRefresh;
};

// The engine's answers when the row another user deleted and committed
// vanishes under the lock's update ("cannot update erased record", "no
// current record for fetch operation"): it is gone.
bool ZeileGeloescht(const std::exception &e)
{
    const auto *error = dynamic_cast<const EDatabaseError *>(&e);
    return error
           && (error->HasCode(isc_no_cur_rec)
               || (error->HasCode(isc_random) && error->Message().contains(QLatin1String("erased record"))));
}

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

TFibuExportLauf::~TFibuExportLauf() = default;

TFibuExportLauf::TFibuExportLauf(TFibuExportLauf &&) noexcept = default;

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
    FArchivSpalten = TFibuSpalten();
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
        Nehmen(ziel);
        ++FZaehler.Datensatz;
        Melden();
    }
}

void TFibuExportLauf::Nehmen(const TZiel &ziel)
{
    // Qt's driver waits for a row another user holds; once he has ended,
    // what he did is to be seen in a transaction begun afterwards.
    for (int versuch = 1;; ++versuch) {
        TObjectTransaction transaction(FFibu);
        const TFibuZugriff zugriff = Sperren();
        if (zugriff == TFibuZugriff::Beendet && versuch == 1)
            continue;
        if (zugriff != TFibuZugriff::Frei) {
            NichtGenommen(zugriff);
            return;
        }
        const TGenommen genommen(FFibu);
        const QString fehler = ziel(FFibu);
        if (fehler.isEmpty())
            Archivieren();
        else
            Fehler(fehler);
        transaction.Commit();
        return;
    }
}

TFibuZugriff TFibuExportLauf::Sperren()
{
    // What the selection read: a stamp set since then is another run's.
    const QDateTime gewaehlt = FFibu.Get_FIBUTRANSAM();
    if (!FSperre)
        FSperre = std::make_unique<TBoundStatement>(
            FFibu.ZNDBProvider(),
            QStringLiteral("update FIBU set LFDNR=LFDNR where LFDNR=:LFDNR returning LFDNR, FIBUTRANSAM, GEAENDERTAM"));
    try {
        // No row updated returns a row of NULLs: the key tells.
        const QList<QVariant> stempel = FSperre->Row({{QStringLiteral("LFDNR"), FFibu.Get_LFDNR()}});
        if (stempel.isEmpty() || !stempel.value(0).isValid() || stempel.value(0).isNull())
            return TFibuZugriff::Entfallen;
        // Unchanged since the selection: the run holds what the database holds.
        if (DateTimeOf(stempel.value(1)) == gewaehlt && DateTimeOf(stempel.value(2)) == FFibu.Get_GEAENDERTAM())
            return TFibuZugriff::Frei;
        if (!FFibu.RefreshRow())
            return TFibuZugriff::Entfallen;
        return FFibu.Get_FIBUTRANSAM() == gewaehlt ? TFibuZugriff::Frei : TFibuZugriff::Entfallen;
    } catch (const std::exception &e) {
        if (ZeileGeloescht(e))
            return TFibuZugriff::Entfallen;
        if (!IsLockException(e))
            throw;
        return IsLockHeldException(e) ? TFibuZugriff::Gehalten : TFibuZugriff::Beendet;
    }
}

void TFibuExportLauf::NichtGenommen(TFibuZugriff zugriff)
{
    Zaehlen(zugriff);
    FFibu.Next();
}

void TFibuExportLauf::Zaehlen(TFibuZugriff zugriff)
{
    // A held row is the other user's until he ends: it keeps what it has,
    // and the next run offers it again (so does one whose holder ended while
    // this run could not look again). A row gone or handed over is no longer
    // this run's to pass.
    ++(zugriff == TFibuZugriff::Entfallen ? FZaehler.Entfallen : FZaehler.Gesperrt);
}

bool TFibuExportLauf::UebergebenGesamt(const TGesamtZiel &ziel, const std::function<bool()> &abschluss)
{
    TObjectTransaction transaction(FFibu);
    // Every booking written to is one this transaction took in the first walk.
    const TGenommen genommen(FFibu);
    // The bookings' error texts by their numbers; empty: went over.
    QHash<int, QString> antworten;
    for (FFibu.First(); !FFibu.Eof() && FFibu.ExistsDS(); FFibu.Next()) {
        if (const TFibuZugriff zugriff = Sperren(); zugriff != TFibuZugriff::Frei) {
            Zaehlen(zugriff);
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
        FibuArchivieren(FFibu, FArchiv, PrgData().BenutzerKuerzel, FArchivSpalten);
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
    const QString text = FibuEndeText(FZaehler);
    if (show)
        MsgBox(text, MB_OK | (FZaehler.Vollstaendig() ? MB_ICONINFORMATION : MB_ICONWARNING));
    return text;
}

} // namespace Finance

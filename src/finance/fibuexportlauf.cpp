#include "finance/fibuexportlauf.h"

#include "base/codepage.h"
#include "base/dberror.h"
#include "base/exclusivefile.h"
#include "base/format.h"
#include "base/formatsettings.h"
#include "base/znbcd.h"
#include "base/zdmsgbox.h"
#include "base/zndb.h"
#include "db/prgdata.h"
#include "db/sqltimestamp.h"
#include "db/zndbobject.h"
#include "model/btobj.h"
#include "model/fibuarchivieren.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "schema/boundstatement.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <ibase.h>
#include <optional>
#include <utility>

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
const QString kFibuNachgetragen = QStringLiteral(
    "\r\n\r\n%s Buchungen einer nicht beendeten Übergabe waren schon angekommen und wurden jetzt als übergeben "
    "vermerkt.");
const QString kFibuNichtBeendet = QStringLiteral(
    "Eine Übergabe an %s, begonnen am %s von %s, wurde nicht beendet: Das Programm endete, während diese Buchungen "
    "übergeben wurden:\r\n\r\n%s\r\n\r\nOb sie dort angekommen sind, lässt sich von hier aus nicht "
    "feststellen. Bitte sehen Sie dort nach.\r\n\r\nSind diese Buchungen dort angekommen?\r\n\"Ja\": Sie gelten "
    "als übergeben und werden nicht noch einmal übergeben.\r\n\"Nein\": Sie werden jetzt noch einmal übergeben."
    "\r\n\"Abbrechen\": Es wird jetzt nichts übergeben.");
const QString kFibuStapelNichtBeendet = QStringLiteral(
    "Eine Übergabe an %s, begonnen am %s von %s, wurde nicht beendet: Das Programm endete, als die Datei \"%s\" "
    "mit diesen Buchungen abgelegt wurde, bevor sie als übergeben vermerkt waren:\r\n\r\n%s\r\n\r\nDort ist die "
    "Datei nicht mehr zu finden. Vielleicht wurde sie schon weitergegeben oder verschoben, vielleicht wurde sie nie "
    "abgelegt. Bitte sehen Sie nach.\r\n\r\nSollen diese Buchungen noch einmal übergeben werden?\r\n\"Ja\": Sie "
    "werden jetzt noch einmal übergeben, in eine neue Datei.\r\n\"Nein\": Sie gelten als übergeben und werden "
    "nicht noch einmal übergeben.\r\n\"Abbrechen\": Es wird jetzt nichts übergeben.");
const QString kFibuNichtBeendetTitel = QStringLiteral("Übergabe nicht beendet");
const QString kFibuUnterwegs = QStringLiteral(
    "\r\n\r\n%s Buchungen einer nicht beendeten Übergabe wurden nicht übertragen, weil noch nicht geklärt ist, ob "
    "sie dort schon angekommen sind. Sie bleiben stehen, bis eine Übergabe das klären kann:\r\n%s");
const QString kFibuKeineDaten = QStringLiteral("Es sind keine Fibu-Daten vorhanden.");
// So many bookings the question names; the rest it counts.
constexpr int kFibuGenannt = 12;
// The numbers of the bookings a call of the marking procedure takes (its
// list holds 8000 characters).
constexpr int kFibuMarkenListe = 7900;
// The width of FIBUUEBERGABE.DATEI.
constexpr int kFibuDateiBreite = 1000;

QString Zahl(int n)
{
    return QString::number(n);
}

// The lines naming bookings: so many of them, the rest counted.
QString FibuGenannt(const QStringList &zeilen)
{
    QStringList genannt = zeilen.mid(0, kFibuGenannt);
    if (zeilen.size() > kFibuGenannt)
        genannt << QStringLiteral("und %1 weitere").arg(zeilen.size() - kFibuGenannt);
    return genannt.join(QStringLiteral("\r\n"));
}

// What the end message says of the bookings of an unfinished hand-over:
// those settled now, and those still left (named).
QString FibuNachholText(const TFibuZaehler &z, const QStringList &unterwegs)
{
    QString text = z.Nachgetragen > 0 ? Format(kFibuNachgetragen, {Zahl(z.Nachgetragen)}) : QString();
    if (z.Unterwegs > 0)
        text += Format(kFibuUnterwegs, {Zahl(z.Unterwegs), FibuGenannt(unterwegs)});
    return text;
}

// The end message: a run that handed every booking over says so in one
// line; one that stopped before the last counts what went over.
QString FibuEndeText(const TFibuZaehler &z, const QStringList &unterwegs)
{
    const QString nachgeholt = FibuNachholText(z, unterwegs);
    if (z.Fehler == 0 && z.Gesperrt == 0 && z.Entfallen == 0 && z.Unterwegs == 0 && !z.Abgebrochen)
        return kFibuErfolg + nachgeholt;
    QString text = Format(kFibuExportiert, {Zahl(z.Uebergeben), Zahl(z.Gesamt)}) + nachgeholt;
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

// The name of a mark's target in the question.
QString FibuZielName(const QString &art)
{
    if (art == u"E")
        return QStringLiteral("Ledrano");
    if (art == u"D")
        return QStringLiteral("Datev");
    if (art == u"T")
        return QStringLiteral("die Export-Datei");
    if (art == u"HX")
        return QStringLiteral("Halvex");
    return QStringLiteral("die Buchhaltung");
}

QDateTime TagesAnfang(const QDate &tag)
{
    return QDateTime(tag, QTime(0, 0));
}

QDateTime TagesEnde(const QDate &tag)
{
    return QDateTime(tag, QTime(23, 59, 59, 999));
}

// The line that names a booking in a question or a message.
QString FibuZeile(int lfdnr, const QDate &datum, const QString &beleg, const TBcd &brutto, const QString &soll,
                  const QString &haben, const QString &text)
{
    return QStringLiteral("Nr. %1 vom %2, Beleg %3, %4 %5, Soll %6, Haben %7, \"%8\"")
        .arg(lfdnr)
        .arg(datum.toString(FormatSettings().ShortDateFormat), beleg.trimmed(), MyPrint(brutto, 2, 0).trimmed(),
             FormatSettings().CurrencyString, soll.trimmed(), haben.trimmed(), text.trimmed());
}

} // namespace

// A booking's mark as the settling reads it, with what the question names.
struct TFibuMarke {
    int Lfdnr = 0;
    int Lauf = 0;
    QString Ziel, Datei, Vorher;
    QChar ArchivArt = u'A';
    QDateTime BegonnenAm;
    QString BegonnenVon;
    QDate Datum;
    QString Beleg, Text, Soll, Haben;
    TBcd Brutto;

    QString Zeile() const { return FibuZeile(Lfdnr, Datum, Beleg, Brutto, Soll, Haben, Text); }
    // A target that takes its bookings as one file: the file tells.
    bool Ganz() const { return Ziel == u"D" || Ziel == u"T"; }
    // The marks one answer settles: one run's bookings to one target and file.
    QString Gruppe() const { return QStringLiteral("%1|%2|%3").arg(Lauf).arg(Ziel, Datei); }
};

namespace {

// A mark (alias U) without its receipt: its run has not closed the booking.
const QString kFibuMarkeOffen = QStringLiteral(
    "U.QUITTUNG = 'N' and not exists (select 1 from FIBUUEBERGABE Q where Q.FIBULFDNR = U.FIBULFDNR and Q.LAUF = "
    "U.LAUF and Q.QUITTUNG = 'J')");

QList<TFibuMarke> FibuMarkenLesen(TZNDBProvider &provider)
{
    TBoundStatement lesen(provider,
                          QStringLiteral("select U.FIBULFDNR, U.ZIEL, U.DATEI, U.VORHER, U.ARCHIVART, U.BEGONNENAM, "
                                         "U.BEGONNENVON, F.DATUM, F.BELEG, F.BUCHUNGSTEXT, F.SOLLKTO, F.HABENKTO, "
                                         "F.BRUTTO, U.LAUF from FIBUUEBERGABE U left join FIBU F on F.LFDNR = "
                                         "U.FIBULFDNR where %1 order by U.BEGONNENAM, U.FIBULFDNR")
                              .arg(kFibuMarkeOffen));
    QList<TFibuMarke> marken;
    for (const QList<QVariant> &z : lesen.Rows()) {
        TFibuMarke m;
        m.Lfdnr = z.value(0).toInt();
        m.Ziel = z.value(1).toString().trimmed();
        m.Datei = z.value(2).toString();
        m.Vorher = z.value(3).toString();
        const QString art = z.value(4).toString().trimmed();
        m.ArchivArt = art.isEmpty() ? u'A' : art.at(0);
        m.BegonnenAm = DateTimeOf(z.value(5));
        m.BegonnenVon = z.value(6).toString().trimmed();
        m.Datum = DateTimeOf(z.value(7)).date();
        m.Beleg = z.value(8).toString();
        m.Text = z.value(9).toString();
        m.Soll = z.value(10).toString();
        m.Haben = z.value(11).toString();
        m.Brutto = BcdOf(z.value(12));
        m.Lauf = z.value(13).toInt();
        marken << m;
    }
    return marken;
}

// The question for the marks of one run of which the program cannot tell
// whether they arrived: a target that cannot be asked itself (Ledrano,
// Halvex), or a file that is no longer where it was put. Its answer: true
// when they count as handed over, false when they go over again now, none
// when nothing goes over now (the default).
std::optional<bool> FibuNichtBeendetFragen(const QList<TFibuMarke> &marken)
{
    QStringList zeilen;
    for (const TFibuMarke &m : marken)
        zeilen << m.Zeile();
    const TFibuMarke &erste = marken.first();
    const QString begonnen = erste.BegonnenAm.toString(FormatSettings().ShortDateFormat + QStringLiteral(" hh:mm"));
    const QString text =
        erste.Ganz()
            ? Format(kFibuStapelNichtBeendet, {FibuZielName(erste.Ziel), begonnen, erste.BegonnenVon,
                                               erste.Datei.isEmpty() ? FibuZielName(erste.Ziel) : erste.Datei,
                                               FibuGenannt(zeilen)})
            : Format(kFibuNichtBeendet, {FibuZielName(erste.Ziel), begonnen, erste.BegonnenVon, FibuGenannt(zeilen)});
    const int antwort = MsgBoxKeepingData(nullptr, text, kFibuNichtBeendetTitel,
                                          MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON3, mrCancel);
    if (antwort != mrYes && antwort != mrNo)
        return std::nullopt;
    // For a file the question is whether to send them again.
    return erste.Ganz() ? antwort == mrNo : antwort == mrYes;
}

// A whole target's file that stands in its folder (under the name the
// mark gives, or another one given since): its bookings went over.
bool FibuDateiDa(const TFibuMarke &marke)
{
    if (marke.Datei.isEmpty() || marke.Vorher.isEmpty())
        return false;
    if (FileIdentity(marke.Datei) == marke.Vorher)
        return true;
    const QDir ordner = QFileInfo(marke.Datei).absoluteDir();
    for (const QString &name : ordner.entryList(QDir::Files))
        if (FileIdentity(ordner.filePath(name)) == marke.Vorher)
            return true;
    return false;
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

bool TFibuExportLauf::Start(const TFibuAuswahl &auswahl)
{
    FZaehler = TFibuZaehler();
    FArchivSpalten = TFibuSpalten();
    FMarkiert.clear();
    FUnterwegs.clear();
    FLauf = SelectValue(FFibu.ZNDBProvider(), QStringLiteral("select gen_id(GEN_LFDNR, 1) from RDB$DATABASE")).toInt();
    const bool weiter = Nachholen();
    Aufraeumen();
    if (!weiter) {
        FFibu.Close();
        if (FArchiv.Get_Active())
            FArchiv.Close();
        return false;
    }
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
    if (FArchivArt == u'A' && !FArchiv.Get_Active())
        FArchiv.OpenEmpty();
    const int nachgetragen = FZaehler.Nachgetragen;
    FZaehler = TFibuZaehler();
    FZaehler.Nachgetragen = nachgetragen;
    FZaehler.Gesamt = FFibu.GetCount();
    Melden();
    return true;
}

bool TFibuExportLauf::Nachholen()
{
    // One answer settles the marks of one run to one target and file, in
    // the order the runs began.
    QList<QList<TFibuMarke>> gruppen;
    QHash<QString, int> gruppeVon;
    for (const TFibuMarke &marke : FibuMarkenLesen(FFibu.ZNDBProvider())) {
        const QString gruppe = marke.Gruppe();
        if (!gruppeVon.contains(gruppe)) {
            gruppeVon.insert(gruppe, int(gruppen.size()));
            gruppen.append(QList<TFibuMarke>());
        }
        gruppen[gruppeVon.value(gruppe)] << marke;
    }
    for (const QList<TFibuMarke> &gruppe : std::as_const(gruppen)) {
        // A whole target's file standing where it was put tells that its
        // bookings went over; else, as for Ledrano and Halvex, the user is
        // asked, naming the bookings no run holds.
        if (FibuDateiDa(gruppe.first())) {
            Abrechnen(gruppe, true);
            continue;
        }
        const QList<TFibuMarke> verwaist = Verwaist(gruppe);
        if (verwaist.isEmpty()) {
            Abrechnen(gruppe, std::nullopt);
            continue;
        }
        const std::optional<bool> angekommen = FibuNichtBeendetFragen(verwaist);
        if (!angekommen)
            return false;
        Abrechnen(verwaist, angekommen);
    }
    return true;
}

TFibuZugriff TFibuExportLauf::MarkeSperren(const TFibuMarke &marke)
{
    TFibuZugriff zugriff = ZeileSperren(marke.Lfdnr);
    // The engine's word that the row is gone is taken only when no row is to
    // be read: a row whose delete a run left unfinished comes back.
    if (zugriff == TFibuZugriff::Entfallen &&
        SelectValue(FFibu.ZNDBProvider(), QStringLiteral("select 1 from FIBU where LFDNR=:LFDNR"),
                    {{QStringLiteral("LFDNR"), marke.Lfdnr}})
            .isValid())
        zugriff = TFibuZugriff::Beendet;
    if (zugriff == TFibuZugriff::Gehalten || zugriff == TFibuZugriff::Beendet)
        return zugriff;
    // Settled meanwhile by another run: nothing more to do.
    if (!SelectValue(FFibu.ZNDBProvider(),
                     QStringLiteral("select 1 from FIBUUEBERGABE U where U.FIBULFDNR=:LFDNR and U.LAUF=:LAUF and %1")
                         .arg(kFibuMarkeOffen),
                     {{QStringLiteral("LFDNR"), marke.Lfdnr}, {QStringLiteral("LAUF"), marke.Lauf}})
             .isValid())
        return TFibuZugriff::Gehalten;
    return zugriff;
}

QList<TFibuMarke> TFibuExportLauf::Verwaist(const QList<TFibuMarke> &marken)
{
    // Only looked at: the transaction that locks them goes with the scope.
    TObjectTransaction transaction(FFibu);
    QList<TFibuMarke> verwaist;
    for (const TFibuMarke &marke : marken)
        if (MarkeSperren(marke) == TFibuZugriff::Frei)
            verwaist << marke;
    return verwaist;
}

void TFibuExportLauf::Abrechnen(QList<TFibuMarke> marken, std::optional<bool> angekommen)
{
    // Qt's driver waits for a row another user holds; once he has ended,
    // what he did is to be seen in a transaction begun afterwards.
    for (int versuch = 1; versuch <= 2 && !marken.isEmpty(); ++versuch) {
        QList<TFibuMarke> nochmal;
        TObjectTransaction transaction(FFibu);
        for (const TFibuMarke &marke : std::as_const(marken)) {
            const TFibuZugriff zugriff = MarkeSperren(marke);
            if (zugriff == TFibuZugriff::Beendet)
                nochmal << marke;
            // A run that goes on holds it, or it is settled; without the
            // answer, only a booking deleted since is.
            if (zugriff == TFibuZugriff::Gehalten || zugriff == TFibuZugriff::Beendet ||
                (zugriff == TFibuZugriff::Frei && !angekommen))
                continue;
            if (zugriff == TFibuZugriff::Frei && *angekommen) {
                ArchivierenNr(marke.Lfdnr, marke.ArchivArt);
                ++FZaehler.Nachgetragen;
            }
            Quittieren(marke.Lfdnr, marke.Lauf);
        }
        transaction.Commit();
        marken = nochmal;
    }
}

void TFibuExportLauf::Aufraeumen()
{
    // Marks and receipts that found each other are of no more use. Only
    // rows committed before this transaction began are seen as pairs: a
    // receipt always comes after its mark. Another run that ends at the same
    // moment deletes the same pairs: what it holds is left to a later run,
    // and neither run is the worse for it - their bookings went over.
    try {
        TObjectTransaction transaction(FFibu);
        ExecBound(FFibu.ZNDBProvider(),
                  QStringLiteral("delete from FIBUUEBERGABE U where U.QUITTUNG = 'N' and exists (select 1 from "
                                 "FIBUUEBERGABE Q where Q.FIBULFDNR = U.FIBULFDNR and Q.LAUF = U.LAUF and "
                                 "Q.QUITTUNG = 'J')"));
        ExecBound(FFibu.ZNDBProvider(),
                  QStringLiteral("delete from FIBUUEBERGABE Q where Q.QUITTUNG = 'J' and not exists (select 1 from "
                                 "FIBUUEBERGABE U where U.FIBULFDNR = Q.FIBULFDNR and U.LAUF = Q.LAUF and "
                                 "U.QUITTUNG = 'N')"));
        transaction.Commit();
    } catch (const std::exception &e) {
        if (!IsLockException(e) && !ZeileGeloescht(e))
            throw;
    }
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
        // Committed before the target gets it: should the program end
        // before this transaction does, the next run knows it may have it.
        Markieren({FFibu.Get_LFDNR()}, QString(), QString());
        const QString fehler = ziel(FFibu);
        if (fehler.isEmpty())
            Archivieren();
        else
            Fehler(fehler);
        transaction.Commit();
        return;
    }
}

TFibuZugriff TFibuExportLauf::ZeileSperren(int lfdnr, QList<QVariant> *stempel)
{
    if (!FSperre)
        FSperre = std::make_unique<TBoundStatement>(
            FFibu.ZNDBProvider(),
            QStringLiteral("update FIBU set LFDNR=LFDNR where LFDNR=:LFDNR returning LFDNR, FIBUTRANSAM, GEAENDERTAM, "
                           "(select count(*) from FIBUUEBERGABE U where U.FIBULFDNR = FIBU.LFDNR and %1)")
                .arg(kFibuMarkeOffen));
    try {
        // No row updated returns a row of NULLs: the key tells.
        const QList<QVariant> zeile = FSperre->Row({{QStringLiteral("LFDNR"), lfdnr}});
        if (zeile.isEmpty() || !zeile.value(0).isValid() || zeile.value(0).isNull())
            return TFibuZugriff::Entfallen;
        if (stempel)
            *stempel = zeile;
        return TFibuZugriff::Frei;
    } catch (const std::exception &e) {
        if (ZeileGeloescht(e))
            return TFibuZugriff::Entfallen;
        if (!IsLockException(e))
            throw;
        return IsLockHeldException(e) ? TFibuZugriff::Gehalten : TFibuZugriff::Beendet;
    }
}

TFibuZugriff TFibuExportLauf::Sperren()
{
    // What the selection read: a stamp set since then is another run's.
    const QDateTime gewaehlt = FFibu.Get_FIBUTRANSAM();
    QList<QVariant> stempel;
    if (const TFibuZugriff zugriff = ZeileSperren(FFibu.Get_LFDNR(), &stempel); zugriff != TFibuZugriff::Frei)
        return zugriff;
    // Marked by a run that ended unfinished and not settled yet: the target
    // may have it.
    if (stempel.value(3).toInt() > 0)
        return TFibuZugriff::Unterwegs;
    // Unchanged since the selection: the run holds what the database holds.
    if (DateTimeOf(stempel.value(1)) == gewaehlt && DateTimeOf(stempel.value(2)) == FFibu.Get_GEAENDERTAM())
        return TFibuZugriff::Frei;
    if (!FFibu.RefreshRow())
        return TFibuZugriff::Entfallen;
    return FFibu.Get_FIBUTRANSAM() == gewaehlt ? TFibuZugriff::Frei : TFibuZugriff::Entfallen;
}

void TFibuExportLauf::Markieren(const QList<int> &lfdnrs, const QString &datei, const QString &stand)
{
    if (!FMarke)
        FMarke = std::make_unique<TBoundStatement>(
            FFibu.ZNDBProvider(),
            QStringLiteral(
                "select ANZAHL from PRC_FIBUUEBERGABE(:LISTE, :LAUF, :ZIEL, :DATEI, :VORHER, :ARCHIVART, :VON)"));
    // A file name the database cannot hold is left out: the next run then
    // asks rather than look for a file under another name.
    const bool dateiGeht = IsAnsiText(datei) && datei.size() <= kFibuDateiBreite;
    QString liste;
    const auto senden = [&] {
        if (liste.isEmpty())
            return;
        FMarke->Value({{QStringLiteral("LISTE"), liste},
                       {QStringLiteral("LAUF"), FLauf},
                       {QStringLiteral("ZIEL"), FZiel.Art},
                       {QStringLiteral("DATEI"), dateiGeht ? datei : QString()},
                       {QStringLiteral("VORHER"), dateiGeht ? stand : QString()},
                       {QStringLiteral("ARCHIVART"), QString(FArchivArt)},
                       {QStringLiteral("VON"), PrgData().BenutzerKuerzel}});
        liste.clear();
    };
    for (const int lfdnr : lfdnrs) {
        FMarkiert.insert(lfdnr);
        const QString nummer = QString::number(lfdnr);
        if (liste.size() + nummer.size() + 1 > kFibuMarkenListe)
            senden();
        if (!liste.isEmpty())
            liste += u',';
        liste += nummer;
    }
    senden();
}

void TFibuExportLauf::Quittieren(int lfdnr, int lauf)
{
    if (!FQuittung)
        FQuittung = std::make_unique<TBoundStatement>(
            FFibu.ZNDBProvider(), QStringLiteral("insert into FIBUUEBERGABE (LFDNR, FIBULFDNR, LAUF, QUITTUNG) values "
                                                 "(gen_id(GEN_LFDNR, 1), :LFDNR, :LAUF, 'J')"));
    FQuittung->Exec({{QStringLiteral("LFDNR"), lfdnr}, {QStringLiteral("LAUF"), lauf}});
}

void TFibuExportLauf::Abschliessen(int lfdnr)
{
    if (FMarkiert.remove(lfdnr))
        Quittieren(lfdnr, FLauf);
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
    // this run's to pass. One on its way in an unfinished run waits, named,
    // until a run can settle it.
    if (zugriff == TFibuZugriff::Unterwegs) {
        ++FZaehler.Unterwegs;
        FUnterwegs << FibuZeile(FFibu.Get_LFDNR(), FibuTag(FFibu.Get_DATUM()), FFibu.Get_BELEG(), FFibu.Get_BRUTTO(),
                                FFibu.Get_SOLLKTO(), FFibu.Get_HABENKTO(), FFibu.Get_BUCHUNGSTEXT());
        return;
    }
    ++(zugriff == TFibuZugriff::Entfallen ? FZaehler.Entfallen : FZaehler.Gesperrt);
}

bool TFibuExportLauf::UebergebenGesamt(const TGesamtZiel &ziel, const TAbschluss &abschluss)
{
    TObjectTransaction transaction(FFibu);
    // Every booking written to is one this transaction took in the first walk.
    const TGenommen genommen(FFibu);
    // The bookings' error texts by their numbers; empty: went over.
    QHash<int, QString> antworten;
    QList<int> gut;
    // The bookings whose holder ended while the run waited, with the stamp the selection read.
    QHash<int, QDateTime> beendet;
    for (FFibu.First(); !FFibu.Eof() && FFibu.ExistsDS(); FFibu.Next()) {
        if (const TFibuZugriff zugriff = Sperren(); zugriff == TFibuZugriff::Beendet) {
            beendet.insert(FFibu.Get_LFDNR(), FFibu.Get_FIBUTRANSAM());
        } else if (zugriff != TFibuZugriff::Frei) {
            Zaehlen(zugriff);
        } else {
            const TFibuAntwort antwort = ziel(FFibu);
            if (antwort.Art == TFibuAntwort::Abbruch) {
                FZaehler.Abgebrochen = true;
                break;
            }
            if (antwort.Art == TFibuAntwort::Uebergeben)
                gut << FFibu.Get_LFDNR();
            ++(antwort.Art == TFibuAntwort::Uebergeben ? FZaehler.Uebergeben : FZaehler.Fehler);
            antworten.insert(FFibu.Get_LFDNR(), antwort.Art == TFibuAntwort::Uebergeben ? QString() : antwort.Text);
        }
        ++FZaehler.Datensatz;
        Melden();
    }
    // Nothing went over: no file without bookings, and nothing to close.
    // Otherwise the file goes in place only after its bookings' marks are
    // committed, naming it and what identifies it: the next run looks for it.
    const bool ok = gut.isEmpty() || abschluss([this, &gut](const TFibuAblage &ablage) {
        Markieren(gut, ablage.Datei.isEmpty() ? FZiel.Datei : ablage.Datei, ablage.Stand);
    });
    Nachtragen(antworten, ok);
    // Not in place: the bookings did not go over.
    for (const int lfdnr : std::as_const(gut))
        Abschliessen(lfdnr);
    transaction.Commit();
    Nachsehen(beendet);
    return ok;
}

void TFibuExportLauf::Nachsehen(const QHash<int, QDateTime> &beendet)
{
    // Another user held these until the run met them, and only a
    // transaction begun afterwards sees what he did: gone or stamped, they
    // went over elsewhere (or were cancelled); still waiting, they stay for
    // the next run.
    if (beendet.isEmpty())
        return;
    TObjectTransaction transaction(FFibu);
    TBoundStatement lesen(FFibu.ZNDBProvider(), QStringLiteral("select LFDNR, FIBUTRANSAM from FIBU where LFDNR=:LFDNR"));
    for (auto it = beendet.cbegin(); it != beendet.cend(); ++it) {
        const QList<QVariant> zeile = lesen.Row({{QStringLiteral("LFDNR"), it.key()}});
        const bool wartet = !zeile.isEmpty() && zeile.value(0).isValid() && !zeile.value(0).isNull() &&
                            DateTimeOf(zeile.value(1)) == it.value();
        ++(wartet ? FZaehler.Gesperrt : FZaehler.Entfallen);
    }
    transaction.Commit();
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
    // The object's copy of the row is not read again: the run goes on to the next.
    Abschliessen(FFibu.Get_LFDNR());
    ArchivierenNr(FFibu.Get_LFDNR(), FArchivArt);
    FFibu.Next();
}

void TFibuExportLauf::ArchivierenNr(int lfdnr, QChar art)
{
    // The run holds the row already: prepared statements archive, delete or
    // stamp it as the booking and archive objects would (FibuArchivieren:
    // the same columns, the change stamps), at a fraction of their cost.
    const TBindings werte{{QStringLiteral("JETZT"), QVariant::fromValue(TSQLTimeStamp::FromDateTime(ModelNow()))},
                          {QStringLiteral("VON"), PrgData().BenutzerKuerzel},
                          {QStringLiteral("LFDNR"), lfdnr}};
    if (art == u'A')
        Anweisung(FInsArchiv, ArchivAnweisung()).Exec(werte);
    if (art == u'A' || art == u'L')
        Anweisung(FLoeschen, QStringLiteral("delete from FIBU where LFDNR=:LFDNR")).Exec(werte);
    else
        Anweisung(FStempel, QStringLiteral("update FIBU set FIBUTRANSAM=:JETZT, FIBUTRANSVON=:VON, FEHLERTEXT=null, "
                                           "GEAENDERTAM=:JETZT, GEAENDERTVON=:VON where LFDNR=:LFDNR"))
            .Exec(werte);
}

TBoundStatement &TFibuExportLauf::Anweisung(std::unique_ptr<TBoundStatement> &anweisung, const QString &sql)
{
    if (!anweisung)
        anweisung = std::make_unique<TBoundStatement>(FFibu.ZNDBProvider(), sql);
    return *anweisung;
}

QString TFibuExportLauf::ArchivAnweisung()
{
    // The columns are the objects' fields: the settling before the selection
    // opens them empty.
    if (!FArchiv.Get_Active())
        FArchiv.OpenEmpty();
    if (!FFibu.Get_Active())
        FFibu.OpenEmpty();
    // The columns both tables have (refused when they differ), the transfer
    // stamps set anew.
    QStringList spalten;
    for (const QString &spalte : FArchivSpalten.Von(FFibu, QStringLiteral("FIBU"), FArchiv, QStringLiteral("FIBUARCHIV")))
        if (spalte != u"FIBUTRANSAM" && spalte != u"FIBUTRANSVON" && spalte != u"FEHLERTEXT")
            spalten << spalte;
    const QString liste = spalten.join(QStringLiteral(", "));
    return QStringLiteral("insert into FIBUARCHIV (LFDNR, %1, FIBUTRANSAM, FIBUTRANSVON, FEHLERTEXT, GEAENDERTAM, "
                          "GEAENDERTVON) select gen_id(GEN_LFDNR, 1), %1, :JETZT, :VON, null, :JETZT, :VON from FIBU "
                          "where LFDNR=:LFDNR")
        .arg(liste);
}

void TFibuExportLauf::Fehler(const QString &text)
{
    ++FZaehler.Fehler;
    FehlerSchreiben(text);
}

void TFibuExportLauf::FehlerSchreiben(const QString &text)
{
    Abschliessen(FFibu.Get_LFDNR());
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
    Aufraeumen();
    if (FArchiv.Get_Active())
        FArchiv.Close();
    const QString text = FibuEndeText(FZaehler, FUnterwegs);
    if (show)
        MsgBox(text, MB_OK | (FZaehler.Vollstaendig() ? MB_ICONINFORMATION : MB_ICONWARNING));
    return text;
}

bool TFibuExportLauf::KeineDaten()
{
    if (FZaehler.Gesamt > 0)
        return false;
    FFibu.Close();
    Aufraeumen();
    if (FArchiv.Get_Active())
        FArchiv.Close();
    MsgBox(kFibuKeineDaten + FibuNachholText(FZaehler, FUnterwegs), MB_OK | MB_ICONINFORMATION);
    return true;
}

} // namespace Finance

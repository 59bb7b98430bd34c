/*
 * Runs a document's posting or cancellation as one unit of work on its connection. BelegVersuchen
 * makes a new TBelegBuchung for each attempt: its constructor starts the transaction, locks the
 * document row and rereads it, then the caller's steps run and Commit ends it, and without Commit
 * the destructor rolls back. BelegBuchen builds on this and puts the saving of a pending edit, the
 * serial-number check and the stock posting before the caller's further steps. The last two
 * functions read the settings of the document's kind.
 */
#include "posting/belegbuchung.h"

#include "base/assertion.h"
#include "base/zndb.h"
#include "db/vavoraror.h"
#include "db/znprovider.h"
#include "model/atrkinds.h"
#include "model/btobj.h"
#include "posting/artbuchung.h"
#include "posting/postingerrors.h"
#include "posting/sernrcheck.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"


namespace {

bool BelegBearbeitet(const TCustomAtrBst &beleg)
{
    return beleg.State() == TDataSetState::dsEdit || beleg.State() == TDataSetState::dsInsert;
}

QString BelegGebuchtText(const TCustomAtrBst &beleg)
{
    return beleg.isAuftrag() ? QStringLiteral("Der Auftrag wurde bereits gebucht. Nochmaliges Buchen der "
                                              "Artikelverkaufmenge ist deshalb nicht möglich!")
                             : QStringLiteral("Die Bestellung wurde bereits gebucht. Nochmaliges Buchen der "
                                              "Artikelverkaufmenge ist deshalb nicht möglich!");
}

// The settings key of the document's kind: prefix "Atr" or "Bst", the kind's
// short code (a collective invoice is an invoice), the suffix.
QString BelegSchluessel(const TCustomAtrBst &beleg, const char *suffix)
{
    // Only a sales document of kind 9 is read as kind 4; a purchase document of kind 9 keeps its
    // number. A kind without a short code yields a key of prefix and suffix only.
    const int art = beleg.Get_AUFTRAGART() == 9 && beleg.isAuftrag() ? 4 : beleg.Get_AUFTRAGART();
    const QString kurz = AtrKurzzeichen(beleg.Get_ART(), art).value_or(QString());
    return (beleg.isAuftrag() ? QStringLiteral("Atr") : QStringLiteral("Bst")) + kurz + QLatin1String(suffix);
}

void BelegOhneTransaktion(const TCustomAtrBst &beleg)
{
    // Inside a foreign transaction, a rollback here would also throw away work that does not
    // belong to the posting.
    Assert(!beleg.ZNDBProvider().Get_InTransaction(),
           QStringLiteral("Eine Buchung ist eine Transaktion für sich: auf der Verbindung läuft schon eine (%1).")
               .arg(TZNDBObject::TransactionOwner(beleg.ZNDBProvider())));
}

} // namespace

TBelegBuchung::TBelegBuchung(TCustomAtrBst &beleg, TSperrVorgang vorgang) : FBeleg(beleg), FVorgang(vorgang)
{
    BelegOhneTransaktion(FBeleg);
    FBeleg.StartTransaction();
    // Set only once the transaction has started, so a failed start is never followed by a
    // rollback.
    FOffen = true;
    try {
        // Whoever posts the same document, cancels it or books a payment on
        // it now waits for this posting to end.
        BelegZeileSperren();
        // The checks for GEBUCHT and RESERVIERT in the callers' steps rely on this reread: values
        // from before the lock may be outdated.
        FBeleg.RefreshRow();
    } catch (...) {
        // A document row another user holds: no destructor runs for this object.
        Zuruecksetzen();
        throw;
    }
}

void TBelegBuchung::BelegZeileSperren()
{
    try {
        FBeleg.QLock(FBeleg.Get_LFDNR());
    } catch (const std::exception &e) {
        if (!IsLockException(e))
            throw;
        throw ELagerSperre(BelegSperreText(FBeleg.Get_AUFTRAGNR(), FVorgang), 0);
    }
}

TBelegBuchung::~TBelegBuchung()
{
    Zuruecksetzen();
}

void TBelegBuchung::Zuruecksetzen() noexcept
{
    // Makes the cleanup run at most once and turns it into nothing after Commit.
    if (!std::exchange(FOffen, false))
        return;
    try {
        // The pending edit is dropped first and the row reread last, so the object ends up with
        // what the database holds after the rollback. Since this also runs while another error is
        // unwinding, an exception leaving it would end the program.
        if (BelegBearbeitet(FBeleg))
            FBeleg.Cancel();
        FBeleg.Rollback();
        FBeleg.RefreshRow();
    } catch (const std::exception &e) {
        // The error that ended the posting is the one the caller hears of.
        DGS().LogException(e, QStringLiteral("TBelegBuchung: Rollback schlägt fehl."));
    }
}

void TBelegBuchung::Commit()
{
    FOffen = false;
    FBeleg.Commit();
}

void BelegVersuchen(TCustomAtrBst &beleg, TSperrVorgang vorgang, const std::function<void()> &schritte)
{
    try {
        SperrVersuche([&] {
            // Lives inside the attempt, so a failed one is rolled back before the next begins. The
            // steps must therefore be repeatable.
            TBelegBuchung buchung(beleg, vorgang);
            schritte();
            buchung.Commit();
        });
    } catch (const std::exception &e) {
        // An ELagerSperre already names what is held and passes through unchanged. Other lock
        // errors are replaced by one that names the document.
        if (!IstSperre(e) || dynamic_cast<const ELagerSperre *>(&e))
            throw;
        throw ELagerSperre(LagerSperreText(QString(), QString(), vorgang, beleg.Get_AUFTRAGNR()), 0);
    }
}

bool BelegBuchen(TCustomAtrBst &beleg, const QString &modus, bool sernrPruefung,
                 const std::function<void()> &weitereSchritte)
{
    BelegOhneTransaktion(beleg);
    // Must be stored before the transaction, because its start rereads the row and works on the
    // stored values.
    if (BelegBearbeitet(beleg))
        beleg.Post();
    if (sernrPruefung && !SernrCheckAtrpos(beleg))
        return false;
    BelegVersuchen(beleg, TSperrVorgang::Buchung, [&] {
        // Tested after the lock and the reread, so of two users posting the same document the
        // second one is refused here.
        if (modus == QLatin1String("B") && beleg.Get_GEBUCHT())
            throw EBelegGebucht(BelegGebuchtText(beleg));
        AtrArtBuchen(beleg, modus);
        if (weitereSchritte)
            weitereSchritte();
    });
    return true;
}

QString BelegBuchungsModus(const TCustomAtrBst &beleg)
{
    // Trimmed because callers compare the mode with exact letters, and a padded "B " would match
    // none of them.
    return SysSetup().ReadString(BelegSchluessel(beleg, "MenBuchen")).trimmed();
}

bool BelegSernrPruefung(const TCustomAtrBst &beleg)
{
    return SysSetup().ReadBool(BelegSchluessel(beleg, "SernrBuch"));
}

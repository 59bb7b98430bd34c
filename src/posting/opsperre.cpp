/*
 * Serialises postings on the same open item by locking the rows they touch, and words the messages
 * for a row that is held, gone or changed. The work passed to OpVersuchen calls OpZeilenSperren
 * first, which locks row by row through OpZeileSperren. A held row surfaces there as ELagerSperre,
 * passes through the attempt and reaches the retry loop around it. The locks belong to the
 * transaction, so they have to be taken inside one.
 */
#include "posting/opsperre.h"

#include "base/formatsettings.h"
#include "base/zndb.h"
#include "base/znbcd.h"
#include "db/zndbobject.h"
#include "model/btobj.h"
#include "model/objecttransaction.h"
#include "posting/opzahlung.h"
#include "posting/sperrversuch.h"
#include "schema/boundstatement.h"

namespace {

QString BelegName(const TCustomOffpos &op)
{
    return QStringLiteral("Der Beleg ") + op.Get_ATRAUFTRAGNR().trimmed();
}

bool Bearbeitet(const TZNDBObject &objekt)
{
    return objekt.State() == TDataSetState::dsEdit || objekt.State() == TDataSetState::dsInsert;
}

} // namespace

void OpVersuchen(TZNDBObject &objekt, const std::function<void()> &arbeit)
{
    // Read before the attempt opens its own transaction; afterwards the answer would be true in
    // either case.
    const bool eigene = !objekt.ZNDBProvider().Get_InTransaction();
    const auto versuch = [&] {
        TObjectTransaction transaktion(objekt);
        try {
            arbeit();
        } catch (...) {
            // The edit is dropped before the exception leaves the attempt, so the next one does
            // not start on a row with half-entered values.
            if (Bearbeitet(objekt))
                objekt.Cancel();
            throw;
        }
        transaktion.Commit();
    };
    // Inside the caller's transaction a second attempt would repeat what the first one wrote.
    if (eigene)
        SperrVersuche(versuch);
    else
        versuch();
}

bool OpZeileSperren(TZNDBProvider &provider, const QString &tabelle, qint64 lfdnr, const QString &gehalten,
                    TSperrVorgang vorgang)
{
    try {
        // Setting the key to itself changes no data but makes the database lock the row until the
        // transaction ends. The count of updated rows tells whether the row exists.
        return ExecBound(provider, QStringLiteral("update %1 set LFDNR=LFDNR where LFDNR=:LFDNR").arg(tabelle),
                         {{QStringLiteral("LFDNR"), lfdnr}})
               > 0;
    } catch (const std::exception &e) {
        if (!IsLockException(e))
            throw;
        throw ELagerSperre(SperrText(gehalten, vorgang), 0);
    }
}

bool OpZeilenSperren(TCustomOffpos &op, TSperrVorgang vorgang)
{
    TZNDBProvider &provider = op.ZNDBProvider();
    // The result is ignored here: a missing document does not stop the work, only a missing item
    // does.
    if (op.Get_AUFTRAGLFDNR() != 0)
        OpZeileSperren(provider, QStringLiteral("AUFTRAG"), op.Get_AUFTRAGLFDNR(), BelegName(op), vorgang);
    // The item is read again only once its lock is held, so no other user can change the values
    // between reading and booking. The customer number used below comes from this fresh row.
    if (!OpZeileSperren(provider, QStringLiteral("OFFPOS"), op.Get_LFDNR(), OpPostenName(op), vorgang)
        || !op.RefreshRow())
        return false;
    if (op.Get_KUNDENLFDNR() > 0)
        OpZeileSperren(provider, QStringLiteral("ADRESSEN"), op.Get_KUNDENLFDNR(),
                       QStringLiteral("Die Adresse ") + op.Get_ADRNR().trimmed(), vorgang);
    return true;
}

QString OpPostenName(const TCustomOffpos &op)
{
    if (op.Get_AUFTRAGLFDNR() == 0)
        return QStringLiteral("Der offene Posten");
    return QStringLiteral("Der offene Posten zu Beleg ") + op.Get_ATRAUFTRAGNR().trimmed();
}

QString OpWegText(const TCustomOffpos &op)
{
    return OpPostenName(op)
           + QStringLiteral(" ist nicht mehr vorhanden: Ein anderer Benutzer hat ihn inzwischen ausgeglichen oder "
                            "gelöscht, oder der Beleg wurde storniert.\r\nEs wurde keine Zahlung gebucht.");
}

QString OpGeaendertText(const TCustomOffpos &op, const TBcd &war)
{
    // The item has to be refreshed beforehand, since its current total is set against war: 80.00
    // now instead of the 100.00 shown.
    return OpPostenName(op)
           + QStringLiteral(" wurde inzwischen von einem anderen Benutzer geändert: Offen sind jetzt %1 %3 statt %2 %3.\r\n"
                            "Es wurde keine Zahlung gebucht; bitte prüfen Sie den Betrag und buchen Sie die Zahlung "
                            "noch einmal.")
                 .arg(MyPrintGPreis(OpGesamt(op)).trimmed(), MyPrintGPreis(war).trimmed(),
                      FormatSettings().CurrencyString);
}

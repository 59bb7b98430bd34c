/*
 * Turns the stock value of an import row into one stock booking and sets the store's stock to
 * match. Buchen compares the row with the stored article, Eroeffnen starts from zero, and both
 * hand the old and the new stock to Buche, which does the writing. Buchen has to run before the
 * article's own UPDATE, because it reads the old BESTAND from ARTIKEL and may change the caller's
 * parameters.
 */
#include "tools/impbestand.h"

#include "db/znpoolobject.h"
#include "model/btobj.h"
#include "posting/lagerbuchung.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"

#include <QDate>

TImpBestand::TImpBestand(TZNDBProvider &provider)
    : FProvider(provider), FGenerator(&provider, QStringLiteral("GEN_LFDNR"))
{
}

TImpBestand::~TImpBestand() = default;

bool TImpBestand::Buchen(qint64 artikelLfdnr, QMap<QString, QVariant> &params, bool lagerMapped)
{
    const QList<QVariant> stored =
        TBoundStatement(FProvider, QStringLiteral("SELECT BESTAND, BESTANDFUEHREN, LAGERLFDNR, EKPREIS FROM ARTIKEL "
                                                  "WHERE LFDNR = :LFDNR"))
            .Row({{QStringLiteral("LFDNR"), artikelLfdnr}});
    if (stored.isEmpty())
        return false;
    // A value mapped in the row wins over the stored one, so a row that switches stock keeping on
    // or off is judged by its new setting.
    const QString fuehren = (params.contains(QStringLiteral("BESTANDFUEHREN")) ? params.value(QStringLiteral("BESTANDFUEHREN"))
                                                                              : stored.at(1))
                                .toString();
    if (fuehren != QLatin1String("J"))
        return false;
    const TBcd neu = BcdOf(params.value(QStringLiteral("BESTAND")));
    const TBcd alt = BcdOf(stored.at(0));
    qint64 lager = stored.at(2).toLongLong();
    if (lagerMapped) {
        lager = params.value(QStringLiteral("LAGERLFDNR")).toLongLong();
        // A null LAGERLFDNR converts to 0 and so ends here too. The main store is written back so
        // that the caller's UPDATE stores the same store that the booking uses.
        if (lager == 0) {
            lager = BTGLager().Get_HauptlagerLfdnr();
            params[QStringLiteral("LAGERLFDNR")] = lager;
        }
    }
    const TBcd ek = BcdOf(params.contains(QStringLiteral("EKPREIS")) ? params.value(QStringLiteral("EKPREIS"))
                                                                     : stored.at(3));
    // Rounding keeps tiny differences from being booked: 5.0000001 against 5 counts as unchanged.
    if (neu.Round(6) == alt.Round(6) || lager == 0)
        return false;
    Buche(artikelLfdnr, lager, QStringLiteral("AZ"), alt, neu, ek);
    return true;
}

bool TImpBestand::Eroeffnen(qint64 artikelLfdnr, const QMap<QString, QVariant> &werte)
{
    const TBcd bestand = BcdOf(werte.value(QStringLiteral("BESTAND")));
    const qint64 lager = werte.value(QStringLiteral("LAGERLFDNR")).toLongLong();
    if (bestand.Round(6) == TBcd() || lager == 0
        || werte.value(QStringLiteral("BESTANDFUEHREN")).toString() != QLatin1String("J"))
        return false;
    Buche(artikelLfdnr, lager, QStringLiteral("Inv"), TBcd(), bestand, BcdOf(werte.value(QStringLiteral("EKPREIS"))));
    return true;
}

void TImpBestand::Buche(qint64 artikelLfdnr, qint64 lager, const QString &art, const TBcd &alt, const TBcd &neu,
                        const TBcd &ek)
{
    const TZNObjHandle<TArtbuch> artbuch = PoolHandle(TArtbuch::GetThreadObj(&FProvider, &FGenerator));
    TLagerbuchung lagerbuchung(*artbuch);
    // The movement is signed: from 10 to 7 it is -3, and for an opening stock, where alt is zero,
    // it equals the whole stock.
    const TBcd bewegung = neu - alt;
    TArtbuchZeile zeile;
    zeile.ArtikelLfdnr = artikelLfdnr;
    zeile.Buchungsart = art;
    zeile.Buchungsdatum = QDateTime(QDate::currentDate(), QTime(0, 0));
    zeile.Bewegung = bewegung;
    zeile.BestandNeu = neu;
    zeile.BestandLagerNeu = lagerbuchung.ArtikelLagerBestand(artikelLfdnr, lager) + bewegung;
    zeile.EKPreis = ek;
    zeile.Bemerkung = QStringLiteral("Artikelimport");
    zeile.LagerLfdnr = lager;
    lagerbuchung.Buchen(zeile);
    lagerbuchung.SetLagerBestand(neu, artikelLfdnr, lager);
}

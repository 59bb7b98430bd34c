/*
 * Fills the counting list of a stock-taking with the combinations of filtered articles and chosen
 * stores. Articles, stores and the pairs already listed for the reference date are read first;
 * then the pairs are worked through in pages, each in its own transaction, and those not yet
 * listed are appended. Doubles are caught twice: by the set of known pairs, and by the duplicate
 * error on posting for rows that came in after the set was read.
 */
#include "posting/inventuruebernahme.h"

#include "base/zdintlist.h"
#include "db/prgdata.h"
#include "db/sqltimestamp.h"
#include "model/articleerrors.h"
#include "model/artikelobj.h"
#include "model/btobj_articles.h"
#include "model/inventurobj.h"
#include "model/objecttransaction.h"
#include "posting/inventurbestand.h"
#include "posting/postingservices.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"

#include <QScopeGuard>
#include <QSet>
#include <vector>

namespace {

constexpr int kUebernahmeSeite = 50;

using TInventurPaar = QPair<qint64, qint64>; // article, store

std::vector<qint64> UebernahmeArtikel(const TInventurUebernahme &auftrag)
{
    // The filters have to be set before the list is fetched, which brings record numbers only.
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    artikel->Set_Filterart(0);
    artikel->Set_FltBestandFuehren(1);
    artikel->Set_FltArtikelnr(auftrag.Artikelnr);
    artikel->Set_FltGruppe(auftrag.Gruppe.toUpper());
    artikel->Set_FltMark(auftrag.Markierung);
    TzdIntegerList liste;
    artikel->GetLfdnrList(liste);
    return {liste.Items().begin(), liste.Items().end()};
}

std::vector<qint64> UebernahmeLager(const TInventurUebernahme &auftrag)
{
    if (auftrag.LagerLfdnr != 0)
        return {auftrag.LagerLfdnr};
    std::vector<qint64> lager;
    TBTGLager &liste = BTGLager();
    for (int i = 0; i < liste.count(); ++i)
        lager.push_back(liste.Get_Items(i)->LFDNR);
    return lager;
}

QSet<TInventurPaar> UebernahmeVorhanden(const QDateTime &stichtag)
{
    TBoundStatement zeilen(*PrgData().Provider,
                           QStringLiteral("select ARTIKELLFDNR, LAGERLFDNR from INVENTUR where STICHTAG>=:VON and "
                                          "STICHTAG<:BIS"));
    // The range runs from midnight up to, but not including, the next midnight: for 31.12.2025 it
    // ends before 01.01.2026 00:00, so a row stored with a time of day is found too.
    const QDate tag = stichtag.date();
    QSet<TInventurPaar> paare;
    for (const QList<QVariant> &zeile :
         zeilen.Rows({{QStringLiteral("VON"), QVariant::fromValue(TSQLTimeStamp::FromDateTime(QDateTime(tag, QTime(0, 0))))},
                      {QStringLiteral("BIS"),
                       QVariant::fromValue(TSQLTimeStamp::FromDateTime(QDateTime(tag.addDays(1), QTime(0, 0))))}}))
        paare.insert({zeile.value(0).toLongLong(), zeile.value(1).toLongLong()});
    return paare;
}

// One counting row appended and posted; false when the row exists already.
bool UebernahmeZeile(const TInventurUebernahme &auftrag, TCustomInventur &ziel, qint64 artikel, qint64 lager,
                     const TBcd &bestand)
{
    ziel.Append();
    ziel.Set_STICHTAG(QDateTime(auftrag.Stichtag.date(), QTime(0, 0)));
    ziel.Set_ARTIKELLFDNR(int(artikel));
    ziel.Set_LAGERLFDNR(int(lager));
    if (auftrag.Zaehldatum.isValid())
        ziel.Set_ZAEHLDATUM(auftrag.Zaehldatum);
    ziel.Set_BCD_BESTANDSOLL(bestand);
    // If both flags are set, the stock wins. With neither, the count stays empty and the booking
    // passes the row over as incomplete until someone enters a figure.
    if (auftrag.BestandUebernehmen)
        ziel.Set_BCD_BESTANDINVENTUR(bestand);
    else if (auftrag.BestandNull)
        ziel.Set_BCD_BESTANDINVENTUR(TBcd());
    try {
        ziel.Post();
    } catch (const EDuplicateValue &) {
        // Drops the refused row so that the next one starts afresh. Other errors are not caught
        // here and end the take-over.
        ziel.Cancel();
        return false;
    }
    return true;
}

} // namespace

int InventurArtikelUebernehmen(const TInventurUebernahme &auftrag, TCustomInventur &ziel)
{
    const std::vector<qint64> artikel = UebernahmeArtikel(auftrag);
    const std::vector<qint64> lager = UebernahmeLager(auftrag);
    QSet<TInventurPaar> vorhanden = UebernahmeVorhanden(auftrag.Stichtag);
    TInventurBestand bestand(*PrgData().Provider);
    // Rounds up so that a part page gets its step: 101 articles make 3 pages, none make 0.
    const int seiten = int((artikel.size() + kUebernahmeSeite - 1) / kUebernahmeSeite);
    TPostingProgress progress(QStringLiteral("Artikel werden übernommen"), seiten);
    // The list's grid shows the rows once, when all are there.
    ziel.DisableControls();
    const auto zeigen = qScopeGuard([&ziel] { ziel.EnableControls(); });
    // Counts rows, not articles: 10 new articles in 2 stores give 20.
    int neu = 0;
    for (size_t start = 0; start < artikel.size(); start += kUebernahmeSeite) {
        // Asked between pages, when no transaction is open, so stopping loses nothing already
        // added.
        if (!progress.Step())
            break;
        TObjectTransaction transaktion(ziel);
        int seite = 0;
        for (size_t i = start; i < std::min(artikel.size(), start + kUebernahmeSeite); ++i)
            for (const qint64 l : lager) {
                if (vorhanden.contains({artikel[i], l}))
                    continue;
                // The stock the booking will count the difference from.
                const TBcd soll = auftrag.Zaehldatum.isValid() ? bestand.AmTag(artikel[i], l, auftrag.Zaehldatum).Lager
                                                               : bestand.Jetzt(artikel[i], l);
                if (UebernahmeZeile(auftrag, ziel, artikel[i], l, soll))
                    ++seite;
                // Noted whether the row was added or turned out to exist, so the same pair is not
                // tried again.
                vorhanden.insert({artikel[i], l});
            }
        transaktion.Commit();
        neu += seite;
    }
    return neu;
}

QString InventurUebernahmeMeldung(int anzahl)
{
    return QStringLiteral("Es wurden %1 Artikel übernommen.\r\nGeben Sie nun die gezählten Inventurmengen in der "
                          "Spalte \"Bestand (Inventur)\" ein.\r\nNach Abschluss der Eingabe kann die Inventurmenge "
                          "über \"alle buchen\" verbucht werden.")
        .arg(anzahl);
}

/*
 * Guards what goes into a part list and writes the window's result to the main article.
 * StuecklisteKomponentePruefen turns each refusal into an exception with the user's text and uses
 * StuecklisteWaereKreis for the deep check. Both only read the database;
 * StuecklisteHauptartikelSchreiben is the part that changes a row.
 */
#include "model/stuecklisteregeln.h"

#include "model/artikelobj.h"
#include "model/artstlstobj.h"
#include "schema/boundstatement.h"

#include <QSet>

bool StuecklisteWaereKreis(TZNDBProvider &provider, qint64 hauptartikel, qint64 komponente)
{
    // One statement serves the whole walk, run once for each article taken from the list.
    TBoundStatement teile(provider, QStringLiteral("select ARTIKELLFDNR from ARTSTLST where OARTIKELLFDNR=:O"));
    QList<qint64> offen{komponente};
    // Articles already met are not queued again. That keeps shared parts from being read twice and
    // ends the walk even if the stored lists contain a circle without the main article.
    QSet<qint64> gesehen{komponente};
    while (!offen.isEmpty()) {
        const qint64 artikel = offen.takeLast();
        // With main article 10, component 20, 20 containing 30 and 30 containing 10, the walk
        // takes 20, 30, then 10 and reports the circle.
        if (artikel == hauptartikel)
            return true;
        for (const QVariant &teil : teile.Column({{QStringLiteral("O"), artikel}})) {
            const qint64 lfdnr = teil.toLongLong();
            if (!gesehen.contains(lfdnr)) {
                gesehen.insert(lfdnr);
                offen.append(lfdnr);
            }
        }
    }
    return false;
}

void StuecklisteKomponentePruefen(TZNDBProvider &provider, qint64 hauptartikel, qint64 komponente, bool passiv)
{
    if (passiv)
        throw EStuecklisteKomponente(QStringLiteral("Ein passiver Artikel kann nicht übernommen werden."));
    // Comes before the circle check, which is also true for the main article itself and would give
    // the less fitting message.
    if (komponente == hauptartikel)
        throw EStuecklisteKomponente(
            QStringLiteral("Ein Hauptartikel kann nicht in der eigenen Stückliste aufgenommen werden."));
    // The table has no unique key on the pair: the rule is kept here.
    if (SelectValue(provider, QStringLiteral("select count(*) from ARTSTLST where OARTIKELLFDNR=:O and ARTIKELLFDNR=:A"),
                    {{QStringLiteral("O"), hauptartikel}, {QStringLiteral("A"), komponente}})
            .toInt()
        > 0)
        throw EStuecklisteKomponente(
            QStringLiteral("Ein Artikel darf nur einmal in die Stückliste aufgenommen werden."));
    // Last, because it may run many queries where the tests above need one at most.
    if (StuecklisteWaereKreis(provider, hauptartikel, komponente))
        throw EStuecklisteKomponente(
            QStringLiteral("Der Artikel kann nicht übernommen werden, da seine Stückliste den Hauptartikel enthält "
                           "und dies eine Rekursion auslöst."));
}

void StuecklisteHauptartikelSchreiben(TCustomArtikel &artikel, TCustomArtstlst &stueckliste,
                                      const TStuecklisteWerte &werte)
{
    // Run before the sums are read below, so that they match the list's present lines.
    stueckliste.BerechneSumme();
    artikel.Edit();
    artikel.Set_STUECKLISTE(stueckliste.Get_Active() && stueckliste.ExistsDS());
    // Each value is chosen by its own flag: the sales price can follow the list while the purchase
    // price stays as typed.
    artikel.EKPreisChangeValue(werte.EKUebern ? stueckliste.GesamtEK : werte.EK);
    artikel.VK1ChangeValue(werte.VKUebern ? stueckliste.GesamtVK : werte.VK, true);
    artikel.GewichtChangeValue(werte.GewichtUebern ? stueckliste.GesamtGewicht : werte.Gewicht);
    artikel.Set_STUECKLISTEEKUEBERN(werte.EKUebern);
    artikel.Set_STUECKLISTEVKUEBERN(werte.VKUebern);
    artikel.Set_STUECKLISTEGEWICHTUEBERN(werte.GewichtUebern);
    artikel.Set_HAUPTARTIKELUEBERNEHMEN(werte.HauptartikelUebernehmen);
    artikel.Set_STUECKLISTEUEBERNEHMEN(werte.StuecklisteUebernehmen);
    artikel.Set_HAUPTARTIKELPREISEUEBERN(werte.HauptartikelPreiseUebern);
    artikel.Set_STUECKLISTEPREISEUEBERN(werte.StuecklistePreiseUebern);
    artikel.Set_BESTANDFUEHREN(werte.BestandFuehren);
    artikel.Set_STUECKLISTEBUCHEN(werte.StuecklisteBuchen);
    artikel.Post();
}

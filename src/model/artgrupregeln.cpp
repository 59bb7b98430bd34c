/*
 * Answers questions about the group tree and carries out changes that reach several rows.
 * TArtgrupBaum is a snapshot of child and parent numbers taken by Lesen; later changes in the
 * table do not reach it. ArtgrupLoeschen takes its list from such a snapshot and deletes along it,
 * while ArtgrupKonten and ArtgrupKontenEintragen pass the accounts along as an array.
 */
#include "model/artgrupregeln.h"

#include "base/exceptionname.h"
#include "db/zndbobject.h"
#include "model/artgrupobj.h"
#include "model/artikelobj.h"
#include "model/objecttransaction.h"
#include "schema/boundstatement.h"

#include <QSet>

// The position links name and value: entry i here belongs to entry i of TArtgrupKonten, both when
// reading a group and when writing an article. Reordering is harmless only while both sides use
// this array.
const std::array<const char *, 8> ArtgrupKontoSpalten = {"ERLOESKTO", "ERLOESEGMITID", "ERLOESEGOHNEID",
                                                         "ERLOESAUSLAND", "EKKTO", "EKEGMITID",
                                                         "EKEGOHNEID", "EKAUSLAND"};

TArtgrupBaum TArtgrupBaum::Lesen(TZNDBProvider &provider)
{
    TArtgrupBaum baum;
    TBoundStatement gruppen(provider, QStringLiteral("select LFDNR, VATERLFDNR from ARTGRUP"));
    // A NULL parent converts to 0, so both spellings of a main group end up the same in the map.
    for (const QList<QVariant> &zeile : gruppen.Rows())
        baum.Vater.insert(zeile.value(0).toLongLong(), zeile.value(1).toLongLong());
    return baum;
}

bool TArtgrupBaum::WaereRekursion(qint64 gruppe, qint64 vater) const
{
    QSet<qint64> gesehen;
    // Climbs from the chosen parent towards the root. With 3 below 2 and 2 below 1, asking whether
    // 1 may go below 3 visits 3, 2 and 1 and answers true; asking whether 3 may go below 1 visits
    // only 1 and answers false.
    for (qint64 ahn = vater; ahn != 0 && Vater.contains(ahn) && !gesehen.contains(ahn); ahn = Vater.value(ahn)) {
        if (ahn == gruppe)
            return true;
        gesehen.insert(ahn);
    }
    return false;
}

QList<qint64> TArtgrupBaum::Teilbaum(qint64 gruppe) const
{
    QHash<qint64, QList<qint64>> kinder;
    // Turns the map round, from child to parent into parent to children, so each step down is one
    // lookup. Main groups are gathered under 0.
    for (auto it = Vater.cbegin(); it != Vater.cend(); ++it)
        kinder[it.value()].append(it.key());
    // Breadth first from the group; reversed, every child comes before its parent.
    QList<qint64> reihe{gruppe};
    QSet<qint64> gesehen{gruppe};
    // The list grows while it is walked, so the loop goes by index and asks for the size each
    // time. For the chain 1, 2, 3 it grows from 1 to 1, 2, 3 and is reversed to 3, 2, 1.
    for (qsizetype i = 0; i < reihe.size(); ++i)
        for (qint64 kind : kinder.value(reihe.at(i)))
            if (!gesehen.contains(kind)) {
                gesehen.insert(kind);
                reihe.append(kind);
            }
    std::reverse(reihe.begin(), reihe.end());
    return reihe;
}

namespace {

void ArtikelDerGruppeLoeschen(TZNDBProvider &provider, qint64 gruppe)
{
    try {
        ExecBound(provider, QStringLiteral("delete from ARTIKEL where GRUPPELFDNR=:GRUPPELFDNR"),
                  {{QStringLiteral("GRUPPELFDNR"), gruppe}});
    } catch (const std::exception &e) {
        throw EArtgrupArtikelLoeschen(QStringLiteral("Die Artikel der Gruppe konnten nicht gelöscht werden!\r\n")
                                      + ExceptionClassName(e) + u':' + ExceptionText(e));
    }
}

} // namespace

void ArtgrupLoeschen(TCustomArtgrup &gruppen, qint64 gruppe, bool mitArtikeln)
{
    TZNDBProvider &provider = gruppen.ZNDBProvider();
    const QList<qint64> teilbaum = TArtgrupBaum::Lesen(provider).Teilbaum(gruppe);
    {
        TObjectTransaction transaction(gruppen);
        // Subgroups go first, so deleting a group leaves no child row pointing to it; its articles
        // go just before the group itself.
        for (qint64 g : teilbaum) {
            if (mitArtikeln)
                ArtikelDerGruppeLoeschen(provider, g);
            ExecBound(provider, QStringLiteral("delete from ARTGRUP where LFDNR=:LFDNR"), {{QStringLiteral("LFDNR"), g}});
        }
        transaction.Commit();
    }
    // The inner block has ended the transaction by now, so the rows are read again after the
    // commit. A closed object stays closed.
    if (gruppen.Get_Active())
        gruppen.Refresh(false);
}

TArtgrupKonten ArtgrupKonten(const TCustomArtgrup &gruppe)
{
    TArtgrupKonten konten;
    for (size_t i = 0; i < konten.size(); ++i)
        konten[i] = gruppe.FieldByName(QLatin1String(ArtgrupKontoSpalten[i])).AsString();
    return konten;
}

int ArtgrupKontenEintragen(TCustomArtikel &artikel, qint64 gruppe, const TArtgrupKonten &konten)
{
    // The group filter reads 0 as no condition: that would be every article.
    if (gruppe == 0)
        return 0;
    artikel.AutoLock = true;
    artikel.AutoRefresh = true;
    artikel.AutoTransaction = true;
    artikel.VKNeuberechnen = 2;
    artikel.Close();
    artikel.InitFilter();
    artikel.Set_FltGruppeLfdnr(gruppe);
    artikel.Open();
    int geschrieben = 0;
    for (artikel.First(); !artikel.Eof(); artikel.Next()) {
        artikel.Edit();
        for (size_t i = 0; i < konten.size(); ++i)
            artikel.FieldByName(QLatin1String(ArtgrupKontoSpalten[i])).SetAsString(konten[i]);
        artikel.Post();
        // Counted after Post has returned, so an article whose write fails is not included.
        ++geschrieben;
    }
    return geschrieben;
}

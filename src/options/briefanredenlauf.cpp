#include "options/briefanredenlauf.h"

#include "base/zdintlist.h"
#include "db/znpoolobject.h"
#include "model/adressenregeln.h"
#include "model/btobj_addresses.h"

#include <limits>

namespace {

constexpr const char *kNachLfdnr = "BRIEFANREDENNACH";
constexpr const char *kBisLfdnr = "BRIEFANREDENBIS";

// The addresses after the record number up to the page's last one. The upper
// bound keeps the engine to the page's range of the number index: with the
// joins of the address select it would otherwise sort every address after
// the page's start, for every page.
TZNVolltextsuche Seitenbereich(const TAdressen &adressen, qint64 nach, qint64 bis)
{
    TZNVolltextsuche bedingung;
    const QString lfdnr = adressen.MainTable() + QStringLiteral(".LFDNR");
    bedingung.Condition = lfdnr + QStringLiteral(">:") + QLatin1String(kNachLfdnr) + QStringLiteral(" and ") + lfdnr +
                          QStringLiteral("<=:") + QLatin1String(kBisLfdnr);
    bedingung.Params = {{QLatin1String(kNachLfdnr), nach}, {QLatin1String(kBisLfdnr), bis}};
    return bedingung;
}

// The page's addresses; the last record number of the page, or the one
// given when the page is empty.
qint64 SeiteAktualisieren(TAdressen &adressen, qint64 nach, qint64 bis, int &geschrieben)
{
    adressen.Set_FltAdressenSuche(Seitenbereich(adressen, nach, bis));
    adressen.Open();
    for (adressen.First(); !adressen.Eof(); adressen.Next()) {
        MakeBriefanrede(adressen, false);
        if (adressen.State() != TDataSetState::dsBrowse) {
            adressen.Post();
            ++geschrieben;
        }
        nach = adressen.Get_LFDNR();
    }
    return nach;
}

} // namespace

int BriefanredenAktualisieren(const std::function<void(int seiten)> &start, const std::function<bool()> &weiter)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->AutoTransaction = true;
    adressen->DisableFetchDynamic();
    adressen->OrderBy({adressen->FindField(QStringLiteral("LFDNR"))}, false);
    // The record numbers as the run begins give each page its last number.
    TzdIntegerList lfdnrs;
    adressen->GetLfdnrList(lfdnrs);
    const std::vector<qint32> &liste = lfdnrs.Items();
    adressen->EnablePaging(BriefanredenSeite);
    const int seiten = int(liste.size()) / BriefanredenSeite + 1;
    start(seiten);
    int geschrieben = 0;
    // LFDNR is a 32-bit column: its lowest value stands before every address.
    qint64 nach = std::numeric_limits<int>::min();
    for (int seite = 0; seite < seiten && weiter(); ++seite) {
        // The last page reaches to the highest number: addresses added since the run began come in there.
        const size_t letzte = size_t(seite + 1) * BriefanredenSeite - 1;
        const qint64 bis = letzte < liste.size() ? qint64(liste[letzte]) : qint64(std::numeric_limits<int>::max());
        nach = SeiteAktualisieren(*adressen, nach, bis, geschrieben);
    }
    return geschrieben;
}

#include "options/briefanredenlauf.h"

#include "db/znpoolobject.h"
#include "model/adressenregeln.h"
#include "model/btobj_addresses.h"

#include <limits>

namespace {

constexpr const char *kNachLfdnr = "BRIEFANREDENNACH";

// The addresses after the record number (every address for none).
TZNVolltextsuche NachLfdnr(const TAdressen &adressen, qint64 lfdnr)
{
    TZNVolltextsuche bedingung;
    bedingung.Condition = adressen.MainTable() + QStringLiteral(".LFDNR>:") + QLatin1String(kNachLfdnr);
    bedingung.Params = {{QLatin1String(kNachLfdnr), lfdnr}};
    return bedingung;
}

// The page's addresses; the last record number of the page, or the one
// given when the page is empty.
qint64 SeiteAktualisieren(TAdressen &adressen, qint64 nach, int &geschrieben)
{
    adressen.Set_FltAdressenSuche(NachLfdnr(adressen, nach));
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
    const int seiten = int(adressen->EnablePaging(BriefanredenSeite)) + 1;
    start(seiten);
    int geschrieben = 0;
    // LFDNR is a 32-bit column: its lowest value stands before every address.
    qint64 nach = std::numeric_limits<int>::min();
    for (int seite = 0; seite < seiten && weiter(); ++seite)
        nach = SeiteAktualisieren(*adressen, nach, geschrieben);
    return geschrieben;
}

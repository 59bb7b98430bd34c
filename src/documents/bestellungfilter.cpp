/*
 * Fits the shared filter code to the purchase side by supplying its five kinds. The place in each
 * array, plus one, is the kind number, so codes, hints, names and flags must keep the same order.
 * The free functions add the kind names and the folder "Bestellart" and leave the rest to the
 * shared ones.
 */
#include "documents/bestellungfilter.h"

#include "base/stringlist.h"
#include "documents/belegfilter.h"
#include "model/atrbstobj.h"

// The codes are also keys in stored filter lists and parts of print module codes such as "BstLBA",
// so changing one cuts the link to stored data.
const std::array<QString, 5> kBestellArtKuerzel{QStringLiteral("BA"), QStringLiteral("BE"), QStringLiteral("WE"),
                                                 QStringLiteral("ST"), QStringLiteral("SO")};
const std::array<QString, 5> kBestellArtHinweise{QStringLiteral("Bestellanfrage"), QStringLiteral("Bestellung"),
                                                  QStringLiteral("Wareneingang"), QStringLiteral("Bestell-Storno"),
                                                  QStringLiteral("Sonstiges")};

namespace {

// The kind names of the saved filters ("Storno" here, "Bestell-Storno" as a hint).
const QStringList kFilterArtNamen{QStringLiteral("Bestellanfrage"), QStringLiteral("Bestellung"),
                                  QStringLiteral("Wareneingang"), QStringLiteral("Storno"), QStringLiteral("Sonstiges")};

} // namespace

// Copies the codes from the array above, so a static object of this class in another source file
// could be built before the array is filled.
TBestellungArtFilter::TBestellungArtFilter()
    : TBelegArtFilter({{&TAtrArtFlags::BA, kBestellArtKuerzel[0]},
                       {&TAtrArtFlags::BE, kBestellArtKuerzel[1]},
                       {&TAtrArtFlags::WE, kBestellArtKuerzel[2]},
                       {&TAtrArtFlags::ST, kBestellArtKuerzel[3]},
                       {&TAtrArtFlags::SO, kBestellArtKuerzel[4]}})
{
}

std::vector<TBestellungFilterVorgabe> BestellungFilterVorgaben(int tage1, int tage2)
{
    return BelegFilterVorgaben(kFilterArtNamen, QStringLiteral("Bestellart"), tage1, tage2);
}

void BestellungFilterVorgabenEintragen(TZNFilterTree &tree, int tage1, int tage2)
{
    BelegFilterVorgabenEintragen(tree, BestellungFilterVorgaben(tage1, tage2));
}

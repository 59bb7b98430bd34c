/*
 * Ties the six sales document kinds to their short codes, their hints and the captions of their
 * saved-filter entries. The filter constructor pairs one flag of TAtrArtFlags with one code per
 * kind. AuftragFilterVorgabenEintragen builds the entries through AuftragFilterVorgaben and passes
 * them on to the tree. The kinds stand in the same order in every list here.
 */
#include "documents/auftragfilter.h"


// The index is the kind number minus one, so kind 4 reads entry 3, "RG". The print menu and the
// "gedruckt als" boxes index this array that way and take object names or field numbers from the
// same index.
const std::array<QString, 6> kAuftragArtKuerzel{QStringLiteral("AN"), QStringLiteral("AB"), QStringLiteral("LS"),
                                                QStringLiteral("RG"), QStringLiteral("RB"), QStringLiteral("GS")};
const std::array<QString, 6> kAuftragArtHinweise{QStringLiteral("Angebot"),     QStringLiteral("Auftragsbestätigung"),
                                                 QStringLiteral("Lieferschein"), QStringLiteral("Rechnung"),
                                                 QStringLiteral("Barrechnung"),  QStringLiteral("Gutschrift")};

TAuftragArtFilter::TAuftragArtFilter()
    : TBelegArtFilter({{&TAtrArtFlags::AN, kAuftragArtKuerzel[0]},
                       {&TAtrArtFlags::AB, kAuftragArtKuerzel[1]},
                       {&TAtrArtFlags::LS, kAuftragArtKuerzel[2]},
                       {&TAtrArtFlags::RG, kAuftragArtKuerzel[3]},
                       {&TAtrArtFlags::RB, kAuftragArtKuerzel[4]},
                       {&TAtrArtFlags::GS, kAuftragArtKuerzel[5]}})
{
}

std::vector<TBelegFilterVorgabe> AuftragFilterVorgaben(int tage1, int tage2)
{
    return BelegFilterVorgaben({QStringLiteral("Angebote"), QStringLiteral("Auftragsbest."),
                                QStringLiteral("Lieferscheine"), QStringLiteral("Rechnungen"),
                                QStringLiteral("Barrechnungen"), QStringLiteral("Gutschriften")},
                               QStringLiteral("Auftragsart"), tage1, tage2);
}

void AuftragFilterVorgabenEintragen(TZNFilterTree &tree, int tage1, int tage2)
{
    BelegFilterVorgabenEintragen(tree, AuftragFilterVorgaben(tage1, tage2));
}

/*
 * Turns stored keys into checked per-kind settings. Load fills one array slot per kind, building
 * each key from prefix, abbreviation and suffix and reducing an unusable mode to "N". The query
 * methods map a kind to the same slot through AtrIndex; before Load they answer from the member
 * defaults.
 */
#include "documents/auftragsetup.h"

#include "schema/setupobj.h"

namespace {

// The order is that of the kinds, kind minus one. The texts are part of the stored keys: after a
// change, existing values would no longer be found.
constexpr std::array<const char *, 6> kAtrKuerzel{"AN", "AB", "LS", "RG", "RB", "GS"};

QString AtrKey(int index, const char *suffix)
{
    // Index 3 with "MenBuchen" gives "AtrRGMenBuchen"; the index is not checked here and must be 0
    // to 5.
    return QStringLiteral("Atr") + QLatin1String(kAtrKuerzel[std::size_t(index)]) + QLatin1String(suffix);
}

// The index 0 to 5 of the kind; -1 outside. A collective invoice is an invoice.
int AtrIndex(int kind)
{
    // Kind 9 becomes 4 and so shares index 3; 0 and 7 give -1.
    if (kind == 9)
        kind = 4;
    return kind >= 1 && kind <= 6 ? kind - 1 : -1;
}

// A stored mode nobody knows moves no stock.
QString AtrModus(const QString &stored, const QString &erlaubt)
{
    const QString modus = stored.trimmed().toUpper();
    // The length test is needed because contains looks for substrings: "BR" would be found in
    // "BRN", and so would an empty text.
    return modus.size() == 1 && erlaubt.contains(modus) ? modus : QStringLiteral("N");
}

} // namespace

void TAuftragEinstellungen::Load(TSetup &sys, TSetup &user)
{
    LoadGemeinsam(sys, user, QStringLiteral("Atr"));
    // A fresh object supplies the defaults, so a repeated Load falls back to them and not to
    // values read earlier.
    const TAuftragEinstellungen v;
    KunKontaktAktual = sys.ReadBoolDef(QStringLiteral("AtrKunKontaktAktual"), v.KunKontaktAktual);
    for (int i = 0; i < 6; ++i) {
        const std::size_t k = std::size_t(i);
        MenBuchen[k] = AtrModus(sys.ReadStringDef(AtrKey(i, "MenBuchen"), v.MenBuchen[k]), QStringLiteral("BRN"));
        // The offer's open-item mode is fixed.
        OPBuchen[k] = i == 0 ? QStringLiteral("N")
                             : AtrModus(sys.ReadStringDef(AtrKey(i, "OPBuchen"), v.OPBuchen[k]),
                                     i == 3 || i == 4 ? QStringLiteral("JBN") : QStringLiteral("JN"));
        SernrEing[k] = sys.ReadBoolDef(AtrKey(i, "SernrEing"), v.SernrEing[k]);
        SernrBuch[k] = sys.ReadBoolDef(AtrKey(i, "SernrBuch"), v.SernrBuch[k]);
    }
    GedrTypenAnzeigen = sys.ReadBoolDef(QStringLiteral("AtrGedrTypenAnzeigen"), v.GedrTypenAnzeigen);
    VertreterNrAnzeigen = sys.ReadBoolDef(QStringLiteral("AtrVertreterNrAnzeigen"), v.VertreterNrAnzeigen);
    HoehereAtrDrucken = sys.ReadBoolDef(QStringLiteral("AtrHoehereAtrDrucken"), v.HoehereAtrDrucken);

    ErtragAnzeigen = user.ReadBoolDef(QStringLiteral("AtrErtragAnzeigen"), v.ErtragAnzeigen);
    // Depends on ErtragAnzeigen having been read just before; when that is false, the percentage
    // key is not read at all.
    ErtragProzAnzeigen =
        ErtragAnzeigen && user.ReadBoolDef(QStringLiteral("AtrErtragProzAnzeigen"), v.ErtragProzAnzeigen);
    KunBemerkungAnzeigen = user.ReadBoolDef(QStringLiteral("AtrKunBemerkungAnzeigen"), v.KunBemerkungAnzeigen);
    PosEANAnzeigen = user.ReadBoolDef(QStringLiteral("AtrposEANAnzeigen"), v.PosEANAnzeigen);
    OPKunWarnung = user.ReadBoolDef(QStringLiteral("AtrOPKunWarnung"), v.OPKunWarnung);
    KunSteuerWarnung = user.ReadBoolDef(QStringLiteral("AtrKunSteuerWarnung"), v.KunSteuerWarnung);
    ArtNotExistsHinweis = user.ReadBoolDef(QStringLiteral("AtrArtNotExistsHinweis"), v.ArtNotExistsHinweis);
    KunEditierbar = user.ReadBoolDef(QStringLiteral("AtrKunEditierbar"), v.KunEditierbar);
    KunDSEintragen = user.ReadIntegerDef(QStringLiteral("AtrKunDSEintragen"), v.KunDSEintragen);
}

QString TAuftragEinstellungen::MenBuchenModus(int kind) const
{
    const int i = AtrIndex(kind);
    // The -1 must be caught before the cast, which would turn it into a huge index.
    return i < 0 ? QStringLiteral("N") : MenBuchen[std::size_t(i)];
}

QString TAuftragEinstellungen::OPBuchenModus(int kind) const
{
    const int i = AtrIndex(kind);
    return i < 0 ? QStringLiteral("N") : OPBuchen[std::size_t(i)];
}

bool TAuftragEinstellungen::SernrBuchen(int kind) const
{
    const int i = AtrIndex(kind);
    // The range test comes first and guards the array access; an unknown kind gives false.
    return i >= 0 && SernrBuch[std::size_t(i)];
}

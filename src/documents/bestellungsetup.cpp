/*
 * Reads the purchase window's settings from the system and user stores and answers questions per
 * kind about stock, open items and serial numbers. The arrays are indexed 0 to 4 while callers
 * pass kinds 1 to 5, so the query methods check the range and subtract one. Page indexes are
 * wrapped into range on loading and compared with the loaded value on saving.
 */
#include "documents/bestellungsetup.h"

#include "schema/setupobj.h"

namespace {

constexpr std::array<const char *, 5> kKuerzel{"BA", "BE", "WE", "ST", "SO"};

// The index is zero-based and unchecked: "Bst", 2 and "MenBuchen" give "BstWEMenBuchen".
QString Key(const char *prefix, int index, const char *suffix)
{
    return QLatin1String(prefix) + QLatin1String(kKuerzel[std::size_t(index)]) + QLatin1String(suffix);
}

// A stored mode other than the three known letters posts nothing: the
// stock is never moved on a value nobody chose.
QString Modus(const QString &stored)
{
    const QString modus = stored.trimmed().toUpper();
    return modus == u"B" || modus == u"R" ? modus : QStringLiteral("N");
}

bool InKinds(int kind) { return kind >= 1 && kind <= 5; }

// C++ gives a negative remainder for a negative value, so count is added before the second
// division: with count 4, -1 gives 3 and 5 gives 1. count must be above zero.
int Modulo(int value, int count) { return ((value % count) + count) % count; }

} // namespace

void TBestellungEinstellungen::Load(TSetup &sys, TSetup &user)
{
    LoadGemeinsam(sys, user, QStringLiteral("Bst"));
    LfrKontaktAktual = sys.ReadBoolDef(QStringLiteral("BstLfrKontaktAktual"), false);
    // Defaults come from a fresh object, so loading again does not take the previously loaded
    // values as defaults.
    const TBestellungEinstellungen vorgabe;
    for (int i = 0; i < 5; ++i) {
        MenBuchen[i] = Modus(sys.ReadStringDef(Key("Bst", i, "MenBuchen"), vorgabe.MenBuchen[i]));
        // The first kind stays false without its key being read.
        OPBuchen[i] = i > 0 && sys.ReadBoolDef(Key("Bst", i, "OPBuchen"), vorgabe.OPBuchen[i]);
        SernrEing[i] = sys.ReadBoolDef(Key("Bst", i, "SernrEing"), vorgabe.SernrEing[i]);
        SernrBuch[i] = sys.ReadBoolDef(Key("Bst", i, "SernrBuch"), vorgabe.SernrBuch[i]);
    }

    LfrBemerkungAnzeigen = user.ReadBoolDef(QStringLiteral("BstLfrBemerkungAnzeigen"), false);
    PosEANAnzeigen = user.ReadBoolDef(QStringLiteral("BstposEANAnzeigen"), true);
    LfrSteuerWarnung = user.ReadBoolDef(QStringLiteral("BstLfrSteuerWarnung"), true);
    ArtNotExitsHinweis = user.ReadBoolDef(QStringLiteral("BstArtNotExitsHinweis"), true);
    LfrEditierbar = user.ReadBoolDef(QStringLiteral("BstLfrEditierbar"), true);
    LfrDSEintragen = user.ReadIntegerDef(QStringLiteral("BstLfrDSEintragen"), 0);
}

QString TBestellungEinstellungen::MenBuchenModus(int kind) const
{
    return InKinds(kind) ? MenBuchen[std::size_t(kind - 1)] : QStringLiteral("N");
}

QString TBestellungEinstellungen::OPBuchenModus(int kind) const
{
    return kind > 1 && InKinds(kind) && OPBuchen[std::size_t(kind - 1)] ? QStringLiteral("B") : QStringLiteral("N");
}

bool TBestellungEinstellungen::SernrBuchen(int kind) const
{
    return InKinds(kind) && SernrBuch[std::size_t(kind - 1)];
}

void TBestellungFensterStand::Load(TSetup &user, int kartei, int pKartei)
{
    FKartei = Modulo(user.ReadIntegerDef(QStringLiteral("BstKartei"), kartei), 2);
    FPKartei = Modulo(user.ReadIntegerDef(QStringLiteral("BstPKartei"), pKartei), 4);
}

void TBestellungFensterStand::Save(TSetup &user, int kartei, int pKartei) const
{
    if (kartei != FKartei)
        user.WriteInteger(QStringLiteral("BstKartei"), kartei);
    // The comparison is with the wrapped value: a stored 5 loads as 1, so closing on page 1 writes
    // nothing.
    if (pKartei != FPKartei)
        user.WriteInteger(QStringLiteral("BstPKartei"), pKartei);
}

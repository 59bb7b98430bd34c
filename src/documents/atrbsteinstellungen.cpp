/*
 * Reads the editor's settings for one side from the per-user and company-wide stores, and names a
 * document's kind from the captions loaded with them. A reload overwrites every field, so captions
 * and switches change together.
 */
#include "documents/atrbsteinstellungen.h"

#include "model/atrbstobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace {

// The order is that of AUFTRAGART, starting at 1, and the lengths must match the arrays Atr and
// Bst, whose sizes bound the loops in Load.
const char *const kAtrNamen[] = {"AtrANName", "AtrABName", "AtrLSName", "AtrRGName", "AtrRBName", "AtrGSName"};
const char *const kBstNamen[] = {"BstBAName", "BstBEName", "BstWEName", "BstSTName", "BstSOName"};

QString Key(bool isAuftrag, const char *atr, const char *bst)
{
    return QLatin1String(isAuftrag ? atr : bst);
}

} // namespace

void TAtrBstNamen::Load()
{
    TBTSetup &sys = SysSetup();
    for (size_t i = 0; i < Atr.size(); ++i)
        Atr[i] = sys.ReadString(QLatin1String(kAtrNamen[i]));
    SR = sys.ReadString(QStringLiteral("AtrSRName"));
    for (size_t i = 0; i < Bst.size(); ++i)
        Bst[i] = sys.ReadString(QLatin1String(kBstNamen[i]));
}

// The collective invoice is tested first because its kind number alone would give the plain
// invoice name. Otherwise kind 3 on the sales side takes Atr[2], read from AtrLSName; the range
// checks keep 0 or 7 from indexing outside the array.
QString TAtrBstNamen::ArtName(const TCustomAtrBst &beleg) const
{
    const int art = beleg.Get_AUFTRAGART();
    if (beleg.isAuftrag()) {
        if (beleg.isRG() && beleg.Get_SAMMELRECHNUNG())
            return SR;
        if (art >= 1 && art <= int(Atr.size()))
            return Atr[size_t(art - 1)];
    } else if (beleg.isBestellung() && art >= 1 && art <= int(Bst.size())) {
        return Bst[size_t(art - 1)];
    }
    return QStringLiteral("???");
}

void TAtrBstEinstellungen::Load(bool isAuftrag)
{
    TBTSetup &user = UserSetup();
    TBTSetup &sys = SysSetup();
    ErledigteAenderbar = user.ReadBool(Key(isAuftrag, "AtrErledigteAenderbar", "BstErledigteAenderbar"));
    GebuchteAenderbar = user.ReadBool(Key(isAuftrag, "AtrGebuchteAenderbar", "BstGebuchteAenderbar"));
    KunEditierbar = user.ReadBool(Key(isAuftrag, "AtrKunEditierbar", "BstLfrEditierbar"));
    KunDSEintragen = user.ReadInteger(Key(isAuftrag, "AtrKunDSEintragen", "BstLfrDSEintragen"));
    KontaktAktual = sys.ReadBool(Key(isAuftrag, "AtrKunKontaktAktual", "BstLfrKontaktAktual"));
    NrReadOnly = sys.ReadBool(Key(isAuftrag, "AtrNrReadOnly", "BstNrReadOnly"));
    Namen.Load();
}

// The standard replacements that the print-data classes of addresses,
// documents and open items share: country names, group texts, the logo and
// the contact persons' e-mail addresses.

#include "printing/btdrucken.h"

#include "base/codepage.h"
#include "base/diagnosissink.h"
#include "db/zndbobject.h"
#include "model/btobj_addresses.h"
#include "printing/lladrgruppeitem.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "printing/lllanditem.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

void TCustomBTDrucken::AddLandItems(bool asVariable, bool asField, TZNDBObject *dbObj, const QString &column,
                                    const QString &prefix, bool landMinus)
{
    TField *field = dbObj ? dbObj->FindField(column) : nullptr;
    if (!field)
        return;
    if (landMinus)
        Add<TLLLandItem>(asVariable, asField, prefix + QStringLiteral("Land-Name"), field);
    Add<TLLLandItem>(asVariable, asField, prefix + QStringLiteral("Land_Name"), field);
}

TLLBaseItem *TCustomBTDrucken::ReplaceGruppe(bool asVariable, bool asField, TZNDBObject *adresse,
                                             const QString &prefix, const QString &groupColumn)
{
    if (TField *gruppe = adresse->FindField(groupColumn))
        DeleteFieldItem(asVariable, asField, gruppe);
    return Add<TLLAdrGruppeItem>(asVariable, asField, prefix + QStringLiteral("Gruppe"), adresse);
}

void TCustomBTDrucken::AddAdresseItems(bool asVariable, bool asField, TZNDBObject *adresse, const QString &prefix,
                                       bool landMinus)
{
    AddLandItems(asVariable, asField, adresse, QStringLiteral("LAND"), prefix, landMinus);
    ReplaceGruppe(asVariable, asField, adresse, prefix);
}

void TCustomBTDrucken::AddFirmenLogo(bool textShow, bool grafikShow)
{
    Add<TLLConstItem>(true, false, QStringLiteral("FirmenLogoText"),
                      textShow ? SysSetupBin().ReadString(QStringLiteral("AtrFirmenlogoText")) : QString(), LL_TEXT);
    auto *bild = Add<TLLGrafikItem>(true, false, QStringLiteral("FirmenLogoBild"), nullptr);
    if (!grafikShow)
        return;
    // The long text holds the file's bytes as Windows-1252 characters.
    const QByteArray bytes =
        ToAnsi(SysSetupBin().ReadStringDef(QStringLiteral("AtrFirmenlogoGrafik"), QString()));
    bild->LoadFromString(bytes);
    if (!bytes.isEmpty() && bild->Bitmap.isNull())
        WriteDiagnosis(QStringLiteral("Drucken"),
                       QStringLiteral("Das Firmenlogo (AtrFirmenlogoGrafik) ist kein lesbares Bild und wird leer "
                                      "gedruckt."));
}

void TCustomBTDrucken::AnsprechEMails(qint64 adressenLfdnr, QStringList &list)
{
    if (adressenLfdnr == 0)
        return;
    TZNObjHandle<TAnsprech> ansprech = TAnsprech::GetObjHandle();
    ansprech->Set_FltAdressenLfdnr(adressenLfdnr);
    ansprech->Open();
    for (ansprech->First(); !ansprech->Eof(); ansprech->Next()) {
        const QString email = ansprech->Get_EMAIL().trimmed();
        if (!email.isEmpty())
            list << email + u'\t' + (ansprech->Get_VORNAME() + u' ' + ansprech->Get_NAME()).trimmed();
    }
}

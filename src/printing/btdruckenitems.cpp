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

// A missing object or column adds nothing, so callers need not test for either. Both names read
// the same field: with prefix "Kunde_" and landMinus the items are "Kunde_Land-Name" and
// "Kunde_Land_Name", otherwise just the second.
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

// The column's plain item goes before the group item comes: AddItem would rename the new one to
// "Gruppe_1" if the old one still held that name. The group item is added even when the record
// lacks the column. Unlike in AddLandItems, adresse must not be null.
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

// Registers both items at once but fills them in the callback given to EinstellungsItem. The
// callback holds bare pointers to items that FItems owns, so it may only run while they are still
// registered.
void TCustomBTDrucken::AddFirmenLogo(const QString &textShowKey, const QString &grafikShowKey)
{
    auto *text = Add<TLLConstItem>(true, false, QStringLiteral("FirmenLogoText"), QString(), LL_TEXT);
    auto *bild = Add<TLLGrafikItem>(true, false, QStringLiteral("FirmenLogoBild"), nullptr);
    EinstellungsItem([text, bild, textShowKey, grafikShowKey] {
        // A switched-off text is set to empty rather than skipped, so a value from an earlier call
        // does not linger.
        text->Value = SysSetup().ReadBool(textShowKey) ? SysSetupBin().ReadString(QStringLiteral("AtrFirmenlogoText"))
                                                       : QString();
        // The long text holds the file's bytes as Windows-1252 characters.
        const QByteArray bytes = SysSetup().ReadBool(grafikShowKey)
                                     ? ToAnsi(SysSetupBin().ReadStringDef(QStringLiteral("AtrFirmenlogoGrafik"), QString()))
                                     : QByteArray();
        bild->LoadFromString(bytes);
        // Empty bytes just mean that the logo is switched off or none is stored; only data that
        // yields no bitmap is worth a diagnosis.
        if (!bytes.isEmpty() && bild->Bitmap.isNull())
            WriteDiagnosis(QStringLiteral("Drucken"),
                           QStringLiteral("Das Firmenlogo (AtrFirmenlogoGrafik) ist kein lesbares Bild und wird leer "
                                          "gedruckt."));
    });
}

// Appends to the list without clearing it. Record number 0 stands for no address and adds nothing.
void TCustomBTDrucken::AnsprechEMails(qint64 adressenLfdnr, QStringList &list)
{
    if (adressenLfdnr == 0)
        return;
    TZNObjHandle<TAnsprech> ansprech = TAnsprech::GetObjHandle();
    ansprech->Set_FltAdressenLfdnr(adressenLfdnr);
    ansprech->Open();
    for (ansprech->First(); !ansprech->Eof(); ansprech->Next()) {
        const QString email = ansprech->Get_EMAIL().trimmed();
        // A tab separates address and name. The trim covers the name part only: without a first
        // name " Meyer" becomes "Meyer", and with neither name the entry ends in the tab.
        if (!email.isEmpty())
            list << email + u'\t' + (ansprech->Get_VORNAME() + u' ' + ansprech->Get_NAME()).trimmed();
    }
}

// Puts one item that reads MARKMARK in place of the separate items of MARK and MARKMARK. Without
// an object or a MARKMARK column it answers null and leaves the items as they are.
TLLBaseItem *TCustomBTDrucken::ReplaceMark(bool asVariable, bool asField, TZNDBObject *dbObj, const QString &name)
{
    TField *markMark = dbObj ? dbObj->FindField(QStringLiteral("MARKMARK")) : nullptr;
    if (!markMark)
        return nullptr;
    if (TField *mark = dbObj->FindField(QStringLiteral("MARK")))
        DeleteFieldItem(asVariable, asField, mark);
    // Deleted before the new item is added, so that its name is free and AddItem has no clash to
    // resolve with a suffix.
    DeleteFieldItem(asVariable, asField, markMark);
    return Add<TLLFieldItem>(asVariable, asField, name, markMark);
}

// The sum starts from a default TBcd; footer is combined with LL_NUMERIC as further flag bits, 0
// adding none. FItems owns the returned item.
TLLNumericItem *TCustomBTDrucken::AddSumme(bool asVariable, bool asField, const QString &name, bool hasWae,
                                           qint32 footer)
{
    auto *item = Add<TLLNumericItem>(asVariable, asField, name, TBcd(), LL_NUMERIC | footer);
    item->HasWae = hasWae;
    return item;
}

// The key wins: with a key other than 0 the source is ignored even when one is given. With key 0
// and no source the object keeps the filter it has.
void TCustomBTDrucken::FilterByKeyOrSource(TZNDBObject &dbObj, TZNDBObject *filterSource, qint64 key)
{
    if (key != 0) {
        dbObj.InitFilter();
        dbObj.Set_FltLFdnr(key);
    } else if (filterSource) {
        dbObj.CopyFilter(*filterSource);
    }
}

void TCustomBTDrucken::ApplyOrder(TZNDBObject &dbObj, const TOrderByData &orderBy)
{
    if (!orderBy.empty())
        dbObj.OrderBy(orderBy, QStringLiteral("ISO8859_1"));
}

// Filter and sort order are set before Open, so that the opened records already follow both.
void TCustomBTDrucken::OpenByKeyOrFilter(TZNDBObject &dbObj, TZNDBObject *filterSource, const TOrderByData &orderBy,
                                         qint64 key)
{
    FilterByKeyOrSource(dbObj, filterSource, key);
    ApplyOrder(dbObj, orderBy);
    dbObj.Open();
}

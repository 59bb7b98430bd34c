/*
 * Defines one value in the engine job under its plain name and the derived names a form uses.
 * TestUsed asks the engine which names occur and sets the flags; DefineValue later reads them and
 * passes the value on to variables, fields and barcodes. Both sides build the names from the same
 * prefixes, suffixes and variant list, so a name asked for is spelled like the name defined.
 */
#include "printing/llbaseitem.h"

#include "printing/customdrucken.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"
#include "printing/llvalue.h"

namespace {

const QString kKopf = QStringLiteral("Kopf_");
const QString kFuss = QStringLiteral("Fuss_");
const QString kWae = QStringLiteral("Wae");

QString BarcodeName(const QString &name, const char *suffix)
{
    return QStringLiteral("Barcode_%1_%2").arg(name, QLatin1String(suffix));
}

} // namespace

// The low digits are the barcode kind: 0x4000000C is kind 12, LLBarcodeEAN128. The "_Dick"
// suffixes share the type of their plain forms and differ in the value, which LLBarcodeValue does
// not pad for them.
const std::vector<TLLBarcodeVariant> &LLBarcodeVariants()
{
    static const std::vector<TLLBarcodeVariant> variants = {
        {"3of9", 0x40000004},         {"EAN8", 0x40000001},         {"EAN13", 0x40000000},
        {"EAN128_Dick", 0x4000000C},  {"CODE128_Dick", 0x4000000D}, {"EAN128", 0x4000000C},
        {"CODE128", 0x4000000D},      {"UPCA", 0x40000002},         {"UPCE", 0x40000003},
        {"25INDUSTRIAL", 0x40000005}, {"25DATALOGIC", 0x40000007},  {"25MATRIX", 0x40000008},
        {"POSTNET", 0x40000009},      {"FIM", 0x4000000A},          {"CODABAR", 0x4000000B},
    };
    return variants;
}

// Short EAN input gets zeros in front, long input is cut at the end: EAN8 makes "00|00123" of
// "123", and EAN13 makes "40|12345|67890" of "4012345678901", dropping the thirteenth digit.
QString LLBarcodeValue(const QString &suffix, const QString &value)
{
    const QString t = value.trimmed();
    if (suffix == QLatin1String("EAN8")) {
        const QString e = t.rightJustified(7, u'0').left(7);
        return e.left(2) + u'|' + e.mid(2, 5);
    }
    if (suffix == QLatin1String("EAN13")) {
        const QString e = t.rightJustified(12, u'0').left(12);
        return e.left(2) + u'|' + e.mid(2, 5) + u'|' + e.mid(7, 5);
    }
    if (suffix == QLatin1String("EAN128") || suffix == QLatin1String("CODE128"))
        return t.rightJustified(15, u' ');
    return t;
}

TLLBaseItem::TLLBaseItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name)
    : Owner(owner), IsVariable(isVariable), IsField(isField), Name(name)
{
}

QString TLLBaseItem::WaeValue(const QString &value, const TBcd &eurokurs)
{
    TBcd number;
    if (!LLParseNumber(value, number))
        number = TBcd();
    return LLNumberText(number * eurokurs);
}

void TLLBaseItem::DefineValue(const QString &value)
{
    if (LLType == 0)
        LLType = LL_TEXT;
    QString engineValue = value;
    // A pair of CR and LF becomes the engine's one line-break character; a single CR or LF stays
    // as it is.
    if (engineValue.contains(u'\r'))
        engineValue.replace(QStringLiteral("\r\n"), QString(QChar(LL_LINEBREAK)));
    if (IsVariable)
        DefineVariables(engineValue);
    if (IsField)
        DefineFields(engineValue);
    if (UsedBarcode && HasBarcode)
        DefineBarcodes(engineValue);
}

// The && leaves out names the form does not use without counting that as an error; the early
// returns for the copies follow when define reports one.
void TLLBaseItem::DefineVariables(const QString &value)
{
    TLLComponent &ll = *Owner->LLComponent;
    auto define = [&](const QString &name, const QString &v, qint32 type) {
        return !Owner->IsLLError(ll.ZNDefineVariableExt(name, v, type));
    };
    if (!define(Name, value, LLType))
        return;
    if (UsedKopf && !define(kKopf + Name, value, LLType | LL_TABLE_HEADERFIELD))
        return;
    if (UsedFuss && !define(kFuss + Name, value, LLType | LL_TABLE_FOOTERFIELD))
        return;
    if (!(UsedWae && HasWae))
        return;
    const QString wae = WaeValue(value, Owner->Eurokurs);
    if (!define(Name + kWae, wae, LLType))
        return;
    if (UsedKopf && !define(kKopf + Name + kWae, wae, LLType | LL_TABLE_HEADERFIELD))
        return;
    if (UsedFuss)
        define(kFuss + Name + kWae, wae, LLType | LL_TABLE_FOOTERFIELD);
}

void TLLBaseItem::DefineFields(const QString &value)
{
    TLLComponent &ll = *Owner->LLComponent;
    if (Owner->IsLLError(ll.ZNDefineFieldExt(Name, value, LLType)))
        return;
    if (UsedWae && HasWae)
        Owner->IsLLError(ll.ZNDefineFieldExt(Name + kWae, WaeValue(value, Owner->Eurokurs), LLType));
}

// An item that is both variable and field goes through the variant list twice, first for the
// variables and then for the fields.
void TLLBaseItem::DefineBarcodes(const QString &value)
{
    TLLComponent &ll = *Owner->LLComponent;
    for (bool asField : {false, true}) {
        if (asField ? !IsField : !IsVariable)
            continue;
        for (const TLLBarcodeVariant &variant : LLBarcodeVariants()) {
            const QString name = BarcodeName(Name, variant.Suffix);
            const QString v = LLBarcodeValue(QLatin1String(variant.Suffix), value);
            if (asField)
                ll.ZNDefineFieldExt(name, v, variant.Type);
            else
                ll.ZNDefineVariableExt(name, v, variant.Type);
        }
    }
}

// Restores the state before TestUsed, in which DefineValue defines whatever the item offers;
// HasWae and HasBarcode still limit it.
void TLLBaseItem::SetFullUsed()
{
    Used = UsedKopf = UsedFuss = UsedWae = UsedBarcode = true;
}

void TLLBaseItem::TestUsed()
{
    TLLComponent &ll = *Owner->LLComponent;
    // Cleared first, since the field and barcode parts below only add to the flags.
    Used = UsedKopf = UsedFuss = UsedWae = UsedBarcode = false;
    if (IsVariable) {
        Used = ll.ZNPrintIsVariableUsed(Name);
        UsedKopf = ll.ZNPrintIsVariableUsed(kKopf + Name);
        UsedFuss = ll.ZNPrintIsVariableUsed(kFuss + Name);
        if (HasWae) {
            UsedWae = ll.ZNPrintIsVariableUsed(Name + kWae);
            // A form using just "Kopf_PreisWae" needs both flags, because DefineVariables reaches
            // that name through both. It then also defines Kopf_Preis and PreisWae.
            if (ll.ZNPrintIsVariableUsed(kKopf + Name + kWae))
                UsedKopf = UsedWae = true;
            if (ll.ZNPrintIsVariableUsed(kFuss + Name + kWae))
                UsedFuss = UsedWae = true;
        }
    }
    if (IsField) {
        Used = Used || ll.ZNPrintIsFieldUsed(Name);
        if (HasWae)
            UsedWae = UsedWae || ll.ZNPrintIsFieldUsed(Name + kWae);
    }
    if (!HasBarcode)
        return;
    for (bool asField : {false, true}) {
        if (asField ? !IsField : !IsVariable)
            continue;
        for (const TLLBarcodeVariant &variant : LLBarcodeVariants()) {
            const QString name = BarcodeName(Name, variant.Suffix);
            if (asField ? ll.ZNPrintIsFieldUsed(name) : ll.ZNPrintIsVariableUsed(name)) {
                // One barcode name in use is enough: the flag covers the whole variant list, so
                // the search ends here.
                UsedBarcode = true;
                return;
            }
        }
    }
}

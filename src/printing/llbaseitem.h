#pragma once
// TLLBaseItem: one named value that a print-data object offers the print
// forms, as engine variable, engine field, or both under one name. The item
// produces its current value (Define), hands it to the engine with its type,
// adds the variants forms may use beside the plain name - "Kopf_" and
// "Fuss_" copies for table headers and footers, the value in the second
// currency ("Wae", HasWae) and fifteen barcode forms ("Barcode_<Name>_EAN13"
// ..., HasBarcode) - and asks the engine once per job which of its names the
// form uses (TestUsed), so that per record only those are defined.
//
// The owning print-data object (TCustomDrucken) owns its items; the item
// reaches the engine, the error report and the conversion rate through it.
// Values are texts; numbers travel in the German form ("12,5") and the
// second-currency value is computed exactly (never through double).

#include "base/bcd.h"

#include <QString>
#include <QStringList>

class TCustomDrucken;

class TLLBaseItem {
public:
    TLLBaseItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name);
    virtual ~TLLBaseItem() = default;
    TLLBaseItem(const TLLBaseItem &) = delete;
    TLLBaseItem &operator=(const TLLBaseItem &) = delete;

    TCustomDrucken *Owner;
    bool IsVariable;
    bool IsField;
    qint32 LLType = 0; // 0: text, set on the first definition
    QString Name;

    // Which names the form uses (all true until TestUsed).
    bool Used = true, UsedKopf = true, UsedFuss = true, UsedWae = true, UsedBarcode = true;
    // Which variants the item offers.
    bool HasWae = false, HasBarcode = false;

    // Hands the value to the engine under the plain name and the variants
    // in use; stops at the first engine error (reported by the owner).
    virtual void DefineValue(const QString &value);
    // The current value as text (for "#" placeholders).
    virtual QString Get_TEXT() const { return {}; }
    // Defines the current value.
    virtual void Define() = 0;
    // The print run or designer call has ended (also on an error): an item
    // lets go of what it held for the run and reads afresh in the next.
    virtual void RunEnded() {}

    void SetFullUsed();
    // After the job start: which of the item's names the form uses.
    void TestUsed();

    // The second-currency value of a value: the number times the rate,
    // "0" for a value that is no number.
    static QString WaeValue(const QString &value, const TBcd &eurokurs);

private:
    void DefineVariables(const QString &value);
    void DefineFields(const QString &value);
    void DefineBarcodes(const QString &value);
};

// The barcode forms of a value: each suffix with its engine type, in the
// order the variants are defined and asked for.
struct TLLBarcodeVariant {
    const char *Suffix;
    qint32 Type;
};
const std::vector<TLLBarcodeVariant> &LLBarcodeVariants();
// The value of a variant for the value text T (trimmed): EAN8 "ab|cdefg",
// EAN13 "ab|cdefg|hijkl" from T padded with zeros, EAN128 and CODE128 T
// padded with blanks to 15, the others T.
QString LLBarcodeValue(const QString &suffix, const QString &value);

/*
 * Checks EAN codes for display and stores them, turning a duplicate into a readable error. The
 * check result goes into a calculated field and does not stop a write; Post refuses a code only
 * when the unique key does.
 */
#include "model/arteanobj.h"

#include "base/verove.h"
#include "model/articleerrors.h"
#include "schema/btobjmodell.h"

QString EANStatus(const QString &code)
{
    return CheckEAN(code) ? QStringLiteral("OK") : QStringLiteral("Fehler");
}

void TCustomArtEAN::InitOnce()
{
    TBaseArtEAN::InitOnce();
    FFltArtikelLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("ARTIKELLFDNR"));
    FFltEAN = FilterList().Add(MainTable(), QStringLiteral("EAN"), MetaFieldSize(QStringLiteral("ARTEAN"), QStringLiteral("EAN")),
                               TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
}

void TCustomArtEAN::Set_FltArtikelLfdnr(qint64 lfdnr) { FFltArtikelLfdnr->Set_Value(lfdnr); }
void TCustomArtEAN::Set_FltEAN(const QString &ean) { FFltEAN->Set_Value(ean); }

void TCustomArtEAN::cbCalcFields()
{
    TBaseArtEAN::cbCalcFields();
    Set_clcSTATUS(EANStatus(Get_EAN()));
}

void TCustomArtEAN::Post()
{
    // The message is built only after the key has refused the write, from the code still in the
    // row. The constraint name must match the one in the database, or the plain database error
    // passes through.
    WriteOrRaiseDuplicate([this] { TBaseArtEAN::Post(); }, QStringLiteral("ARTEAN_EAN_UK"), [this] {
        return QStringLiteral("Der EAN-Code \"%1\" ist bereits vergeben.").arg(Get_EAN());
    });
}

/*
 * Finds payment methods by name, ignoring letter case. InitOnce makes the filter item, sized to
 * the column, that the setter and the getter dereference, so it has to run before either.
 */
#include "model/zahlweiseobj.h"

#include "schema/btobjmodell.h"

void TCustomZahlweise::InitOnce()
{
    TBaseZahlweise::InitOnce();
    FFltZahlweise = FilterList().Add(MainTable(), QStringLiteral("ZAHLWEISE"),
                                     MetaFieldSize(QStringLiteral("ZAHLWEISE"), QStringLiteral("ZAHLWEISE")),
                                     TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
}

void TCustomZahlweise::Set_FltZahlweise(const QString &name) { FFltZahlweise->Set_Value(name); }
QString TCustomZahlweise::Get_FltZahlweise() const { return FFltZahlweise->Value(); }

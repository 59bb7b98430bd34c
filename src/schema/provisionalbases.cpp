/*
 * Fills the two table objects with their fields under the column names that the accessors in the
 * header look up as text, so a name has to change in both places.
 */
#include "schema/provisionalbases.h"

#include "schema/btobjmodell.h"

void TBaseTableVersions::CreateFields()
{
    FFldLFDNR = &AddField<TIntegerField>(QStringLiteral("LFDNR"));
    // Both text sizes are asked of MetaFieldSize by table and column, unlike the fixed 50 of
    // BEZEICHNUNG below.
    AddField<TStringField>(QStringLiteral("APPLICATION"), MetaFieldSize(QStringLiteral("TABLEVERSIONS"), QStringLiteral("APPLICATION")));
    AddField<TStringField>(QStringLiteral("TABLENAME"), MetaFieldSize(QStringLiteral("TABLEVERSIONS"), QStringLiteral("TABLENAME")));
    AddField<TIntegerField>(QStringLiteral("VERMAJOR"));
    AddField<TIntegerField>(QStringLiteral("VERMINOR"));
    AddTimeStampField(QStringLiteral("DATUM"));
}

void TBaseFilterdata::CreateFields()
{
    FFldLFDNR = &AddField<TIntegerField>(QStringLiteral("LFDNR"));
    AddField<TIntegerField>(QStringLiteral("VATERLFDNR"));
    AddField<TIntegerField>(QStringLiteral("BENUTZERLFDNR"));
    AddField<TIntegerField>(QStringLiteral("FILTERID"));
    AddField<TStringField>(QStringLiteral("BEZEICHNUNG"), 50);
    AddField<TIntegerField>(QStringLiteral("MODUS"));
    AddField<TMemoField>(QStringLiteral("ZNFILTERDATA"));
    AddField<TMemoField>(QStringLiteral("FILTERDATA"));
}

/*
 * Reads the applied structure versions through two filters created once in InitOnce, then searches
 * the loaded rows by table name. The filter pointers stay null until InitOnce has run. The setters
 * choose the rows before Open, and FindTablename moves the cursor among them afterwards.
 */
#include "schema/tableversionsobj.h"

#include "base/zdstr.h"
#include "schema/btobjmodell.h"

// ---- TCustomTableVersions ----------------------------------------------------------------------

void TCustomTableVersions::InitOnce()
{
    TBaseTableVersions::InitOnce();
    const QString table = QStringLiteral("TABLEVERSIONS");
    FFltApplication = FilterList().Add(MainTable(), QStringLiteral("APPLICATION"),
                                       MetaFieldSize(table, QStringLiteral("APPLICATION")),
                                       TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
    FFltTablename = FilterList().Add(MainTable(), QStringLiteral("TABLENAME"),
                                     MetaFieldSize(table, QStringLiteral("TABLENAME")),
                                     TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
}

void TCustomTableVersions::Set_FltApplication(const QString &application)
{
    FFltApplication->Set_Value(application);
}

void TCustomTableVersions::Set_FltTablename(const QString &tableName)
{
    FFltTablename->Set_Value(tableName);
}

bool TCustomTableVersions::FindTablename(const QString &tableName)
{
    if (State() == TDataSetState::dsEdit || State() == TDataSetState::dsInsert)
        Post();
    if (!Get_Active() || IsEmpty())
        return false;
    // Both sides are trimmed, so padding blanks do not hide a match. Rows of several applications
    // may share a table name; the first in read order wins.
    const QString wanted = tableName.trimmed();
    for (First(); !Eof(); Next())
        if (SameText(Get_TABLENAME().trimmed(), wanted))
            return true;
    return false;
}

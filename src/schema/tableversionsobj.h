#pragma once
// The table object of TABLEVERSIONS: one row per application and table (or
// server object) with the structure version last applied to the database.
// The schema check reads the rows of the application "BTKV" before it runs
// and writes them after it.
//
//   TZNObjHandle<TTableVersions> versions = TTableVersions::GetObjHandle();
//   versions->Set_FltApplication("BTKV");
//   versions->Open();
//   if (versions->FindTablename("adressen")) ... versions->Get_VERMINOR() ...

#include "schema/btobjmodell_system.h"

class TCustomTableVersions : public TBaseTableVersions {
public:
    using TBaseTableVersions::TBaseTableVersions;

    // The application whose rows Open reads; case is ignored ("btkv" reads
    // the rows of "BTKV"). Empty reads every application.
    void Set_FltApplication(const QString &application);
    // Only the row of that table; empty: every table.
    void Set_FltTablename(const QString &tableName);
    // Makes the loaded row of that table current (case ignored), after
    // posting a pending edit. Looks only at the rows read by the last Open;
    // false when none of them is the table's.
    bool FindTablename(const QString &tableName);
    void Set_TableName(const QString &tableName) { Set_TABLENAME(tableName); }

protected:
    void InitOnce() override;

private:
    TZNQueryFilterStringItem *FFltApplication = nullptr;
    TZNQueryFilterStringItem *FFltTablename = nullptr;
};

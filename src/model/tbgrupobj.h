#pragma once
// The table object of TBGRUP: the tree of text-block groups. A group names
// its parent (VATERLFDNR, empty at the top level); deleting a group deletes
// its sub-groups and their text blocks.
//
//   TZNObjHandle<TTBGrup> gruppen = TTBGrup::GetObjHandle();
//   gruppen->SetDefaults(true);               // the eleven groups into an empty table
//   if (gruppen->FindGruppe(QStringLiteral("Kunde"), 0)) ...
//   gruppen->AddGruppe(QStringLiteral("NAME"), gruppen->Get_LFDNR());

#include "model/btobjmodell_documents.h"

#include <QStringList>

class TCustomTBGrup : public TBaseTBGrup {
public:
    using TBaseTBGrup::TBaseTBGrup;

    // The groups every company starts with, at the top level, in this order.
    static const QStringList &DefaultGruppen();

    // Makes the group with the name (letter case ignored, Latin-1 folded as
    // the database folds it) below the parent (0: top level) current; looks
    // at the rows the object has read. False when there is none.
    bool FindGruppe(const QString &name, qint64 vaterLfdnr);
    // Makes sure the group exists, inserting it when FindGruppe does not find it.
    void AddGruppe(const QString &name, qint64 vaterLfdnr);

    // Opens the object on all groups and adds the default groups that are
    // missing; with onlyIntoEmptyTable nothing is added to a table that holds
    // any group.
    void SetDefaults(bool onlyIntoEmptyTable);
    void SetDefaults() override { SetDefaults(false); }
};

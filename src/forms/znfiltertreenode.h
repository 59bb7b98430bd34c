#pragma once
// One entry of the saved-filter tree (znfiltertree.h): a folder or a saved
// filter, one row of FILTERDATA. MODUS packs the flags below as bits; a
// fixed entry of the list window is neither stored nor new (it is never
// written).

#include <QString>

class QTreeWidgetItem;

enum TZNFilterTreeModus : int {
    ftmFolder = 1,
    ftmNoDelete = 2,
    ftmNoRename = 4,
    ftmLocked = 8, // the filter's texts may not be overwritten, edited or switched
    ftmNoMove = 16,
    ftmNoNewFilter = 32,
    ftmNoNewFolder = 64,
    ftmNoFilterTransfer = 128,   // the free-filter conditions are not transferred
    ftmNoSettingsTransfer = 256, // the search settings are not transferred
    ftmExpanded = 512,
};

struct TZNFilterTreeNode {
    bool IsFolder = false;
    bool NoDelete = false;
    bool NoRename = false;
    bool Locked = false;
    bool NoMove = false;
    bool NoNewFilter = false;
    bool NoNewFolder = false;
    bool NoFilterTransfer = false;
    bool NoSettingsTransfer = false;
    bool Expanded = false;

    bool New = false; // not yet stored
    qint64 Lfdnr = 0;
    qint64 VaterLfdnr = 0;
    QString Caption;
    QString ZNFilterData; // the free filter's conditions (text form)
    QString FilterData;   // the list window's search settings (name=value)
    QTreeWidgetItem *TreeNode = nullptr;

    int Modus() const;
    void SetModus(int modus);
    bool Stored() const { return !New && Lfdnr != 0; }
};

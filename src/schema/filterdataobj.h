#pragma once
// The table object of FILTERDATA: the saved filters and filter folders of
// the users, one tree per user and filter kind (the list window whose filter
// it is). The saved-filter tree reads one tree through it and stores, moves
// and deletes its nodes.
//
//   TZNObjHandle<TFilterdata> filters = TFilterdata::GetObjHandle();
//   filters->Set_FltBenutzerLfdnr(user);
//   filters->Set_FltFilterID(kind);
//   filters->Open();                   // parents before their children
//   filters->Insert();                 // belongs to the user, kind and parent set
//
// A folder's subtree goes with it when it is deleted, and a user's filters
// with the user (the keys of FILTERDATA cascade).

#include "schema/btobjmodell_system.h"

class TCustomFilterdata : public TBaseFilterdata {
public:
    using TBaseFilterdata::TBaseFilterdata;

    // The search values; 0 adds no condition. A new row takes them over.
    void Set_FltBenutzerLfdnr(qint64 benutzerLfdnr);
    qint64 Get_FltBenutzerLfdnr() const;
    void Set_FltFilterID(int filterID);
    int Get_FltFilterID() const;
    // A new row with parent 0 is a root node (VATERLFDNR NULL).
    void Set_FltVaterLfdnr(qint64 vaterLfdnr);
    qint64 Get_FltVaterLfdnr() const;

    // Ordered by LFDNR: a folder, made before its children, is read before them.
    void Init() override;

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;

private:
    TZNQueryFilterIntItem *FFltBenutzerLfdnr = nullptr;
    TZNQueryFilterIntItem *FFltFilterID = nullptr;
    TZNQueryFilterIntItem *FFltVaterLfdnr = nullptr;
};

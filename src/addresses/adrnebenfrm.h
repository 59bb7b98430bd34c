#pragma once
// TfrmAdrNebenfenster: the small windows that list what belongs to one
// address (its delivery addresses, a representative's customers or
// commissions): the address as master in single-row mode, named in the
// header, and one list below it. Opened with the address's record number;
// one that finds no address leaves the master and the list empty. The window
// owns both table objects and gives them back to their pools when it
// closes.
//
// A subclass takes its two objects from their pools and its grid frame in
// StartCreate (SetObjekte), builds its toolbar, and opens its list for the
// address shown in ListeOeffnen.
//
// Main thread only.

#include "forms/znbasemdifrm.h"

class QLabel;
class QVBoxLayout;
class TCustomAdressen;

class TfrmAdrNebenfenster : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;

    TCustomAdressen *Adresse() const { return FAdresse; }
    TZNDBObject *Liste() const { return ActiveZNDBObj; }
    // The address's number and name.
    QLabel *lblAdresse = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintData() override;

    // The master, the list and its grid frame (placed in the layout unless
    // the subclass places it itself).
    void SetObjekte(TCustomAdressen *adresse, TZNDBObject *liste, TfraGridBase *grid, bool platzieren = true);
    // Opens the list for the address shown; the address may be missing.
    virtual void ListeOeffnen() = 0;
    bool HatAdresse() const;
    bool HatZeile() const;
    // Header, grid, then whatever the subclass adds.
    QVBoxLayout *Inhalt = nullptr;

private:
    TCustomAdressen *FAdresse = nullptr;
};

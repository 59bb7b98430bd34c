#pragma once
// TfrmAdresseDetail: the base of the windows that list what hangs off one
// address (contact persons, contacts, tasks and appointments). Opened with
// the address's LFDNR, it takes an address object of its own, opens that
// address (none: the window closes at once, without a message) and shows it
// as the master; each change of the master runs PrintMasterData, where the
// descendant reads its rows. The address object goes back to its pool when
// the window closes.
//
// The navigator panel on top shows the address and steps through the
// addresses of its kind (single-record mode on the address's ART); the list
// below follows each step.

#include "db/znpoolobject.h"
#include "forms/znbasemdifrm.h"
#include "model/btobj_addresses.h"

class TfraNavigatorPanel;

class TfrmAdresseDetail : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;

    TAdressen *Adresse() const { return FAdresse.get(); }
    bool HatAdresse() const;
    qint64 AdressenLfdnr() const;
    QString AdressenArt() const;

    TfraNavigatorPanel *fraNavigator = nullptr;

protected:
    void StartCreate() override;
    // Puts the navigator panel above what the descendant laid out.
    void AfterCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintMasterData() override;

private:
    TZNObjHandle<TAdressen> FAdresse;
};

#pragma once
// TfrmLaender ("Länderauswahl"): the countries, opened by the address
// window's country pick in selection mode (a double click or Enter hands
// the country to the caller). New and change edit the row in the modal
// dialog TfrmLaenderEdit ("Länder"), which refuses a blank country code;
// delete asks first. Every save and delete flags the cached country list for
// reloading.

#include "db/znpoolobject.h"
#include "forms/znbaseeditdlg.h"
#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"
#include "model/btobj_addresses.h"

class TZNwwDBEdit;

class TfraGridQG5Laender : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmLaender : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmLaender(QWidget *parent = nullptr);
    ~TfrmLaender() override;

    TLaender *Laender() const { return FLaender.get(); }
    void DoNew() override;
    bool DoEdit() override;
    void Loeschen();

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;

private:
    TZNObjHandle<TLaender> FLaender;
};

class TfrmLaenderEdit : public TfrmZNBaseEditDialog {
    Q_OBJECT
public:
    explicit TfrmLaenderEdit(QWidget *parent = nullptr);

    TZNwwDBEdit *dbedtLandeskuerzel = nullptr;

protected:
    bool CanPost() override;
};

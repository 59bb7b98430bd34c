#pragma once
// TfrmLager ("Lager"): the stores, with their remark below the list, and
// the dialog TfrmLageredit ("Lager ändern") of one store. Opening the list
// on a company without stores makes the main store "Hauptlager". Every
// change of stores marks the store cache (BTGLager) for reloading; closing
// the list sends form message 1 to the open article windows, so that they
// read their store lists again. "&Lagerbestand" opens the stock window
// filtered on the current store.
//
// A store still in use (articles, bookings, stock rows) cannot be deleted:
// "Das Lager wird verwendet, und kann deshalb nicht gelöscht werden.";
// any other error of the deletion is shown as well.

#include "forms/znbaseeditdlg.h"
#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"

class QLineEdit;
class QPlainTextEdit;
class TLager;
class TZNDBMemo;
class TZNwwDBEdit;

class TfraGridQG5Lager : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmLageredit : public TfrmZNBaseEditDialog {
    Q_OBJECT
public:
    using TfrmZNBaseEditDialog::TfrmZNBaseEditDialog;

    TZNwwDBEdit *dbedtLager = nullptr;
    TZNDBMemo *dbmemBemerkung = nullptr;

protected:
    void StartCreate() override;
    // An empty name is refused; a saved store reloads the store cache.
    void OkExecute() override;
};

class TfrmLager : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;

    TLager &Lager() const;
    void DoNew() override;
    bool DoEdit() override;
    // "Möchten Sie den Eintrag wirklich löschen?", then deletes.
    void Loeschen();
    // "&Lagerbestand": the stock window on the current store.
    void Lagerbestand();

    QAction *actLagerbestand = nullptr;
    QPlainTextEdit *memBemerkung = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintData() override;

private:
    void Bearbeiten();
};

#pragma once
// TfrmAdrAufgaben ("Aufgaben und Termine"): the tasks and appointments of
// the mail product's calendar linked to one address (the window's master,
// adressedetailfrm.h), those the user owns or that are not private. The
// tab "Aufgaben" is shown first, "Termine" when the address has
// appointments but no task. The tab decides the active object, grid and
// rights (tasks 0x8000..0x8002, appointments 0x9000..0x9002). New and change
// ask the mail product (NewTaskByAdr, EditTask, NewAppmntByAdr, EditAppmnt);
// delete removes the calendar row unless another user made it and another
// user owns it; print ("Aufgaben-K" ...) only on the tab "Aufgaben".

#include "addresses/adressedetailfrm.h"
#include "forms/zngridqg5fra.h"

class QTabWidget;

class TfraGridQG5AdrAufgaben : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5AdrTermine : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmAdrAufgaben : public TfrmAdresseDetail {
    Q_OBJECT
public:
    explicit TfrmAdrAufgaben(QWidget *parent = nullptr);
    ~TfrmAdrAufgaben() override;

    TAufgabenZuord *Aufgaben() const { return FAufgaben.get(); }
    TTerminezuord *Termine() const { return FTermine.get(); }
    bool AufTermine() const;

    void DoNew() override;
    bool DoEdit() override;
    void Loeschen();
    void Drucken();

    QTabWidget *pgcMain = nullptr;
    QWidget *tsAufgaben = nullptr, *tsTermine = nullptr;

protected:
    void StartCreate() override;
    void AfterCreate() override;
    void StartDestroy() override;
    void PrintMasterData() override;
    void OpenMDIForm(qint64 lfdnr) override;

private:
    void SeiteGewechselt();

    TZNObjHandle<TAufgabenZuord> FAufgaben;
    TZNObjHandle<TTerminezuord> FTermine;
    TfraGridBase *FAufgabenGrid = nullptr, *FTermineGrid = nullptr;
};

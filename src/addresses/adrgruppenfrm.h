#pragma once
// TfrmAdrGruppen ("Adressgruppen"): every group with a tick ("Zugeordnet")
// for those of one address, opened by the address window on its address. A
// click on a tick assigns or removes the group; the space key only assigns
// (it never removes an assigned group by accident). Each change is one
// transaction together with the address's group text, written without
// change stamp; an error rolls it back and is shown. New, change and delete
// work on the groups as in TfrmGruppen. On close the address windows and
// document editors are told (104, 101). The navigator panel on top shows
// the address and steps through those of its kind; the ticks follow.

#include "addresses/adressedetailfrm.h"
#include "db/znpoolobject.h"
#include "forms/zngridqg5fra.h"
#include "model/btobj_addresses.h"

class TfraGridQG5AdrGruppen : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmAdrGruppen : public TfrmAdresseDetail {
    Q_OBJECT
public:
    explicit TfrmAdrGruppen(QWidget *parent = nullptr);
    ~TfrmAdrGruppen() override;

    TGruppen *Gruppen() const { return FGruppen.get(); }
    TQGrZuord *Zuordnungen() const { return FZuordnungen.get(); }
    bool Zugeordnet(qint64 gruppe) const;

    // A click on the tick of the current group: assigns or removes.
    void Umschalten();
    // The space key on the current group: assigns an unassigned group only.
    void Leertaste();
    void DoNew() override;
    bool DoEdit() override;
    void Loeschen();

    TfraGridQG5AdrGruppen *fraGruppen = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintMasterData() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool HatGruppe() const;
    void ZuordnungenLesen();

    TZNObjHandle<TGruppen> FGruppen;
    TZNObjHandle<TQGrZuord> FZuordnungen;
    TZNObjHandle<TAdressen> FAdresse2;
};

#pragma once
// TfrmKontakte ("Kontakte"): the contact history of one address (the
// window's master, adressedetailfrm.h), with a free filter of its own
// (KontakteZNFilter) and the user's marks. New, change and delete follow the
// contact rights; new and change open the contact dialog on the window's
// own object with the address as master, so a new contact takes the
// address. "NeuerTermin" asks the mail product for an appointment for the
// contact; print gives "KontakteK", "KontakteL" or "KontakteM". In selection
// mode a double click or Enter hands the contact to the caller.
//
// The commands the company-wide list shares are the free functions below.

#include "addresses/adressedetailfrm.h"

#include <memory>

class TMark;

class TfrmKontakte : public TfrmAdresseDetail {
    Q_OBJECT
public:
    explicit TfrmKontakte(QWidget *parent = nullptr);
    ~TfrmKontakte() override;

    TKontakte *Kontakte() const { return FKontakte.get(); }
    TMark *Mark() const { return FMark.get(); }

    void DoNew() override;
    bool DoEdit() override;
    void NeuerTermin();
    void Drucken();

protected:
    void StartCreate() override;
    void AfterCreate() override;
    void StartDestroy() override;
    void PrintMasterData() override;

private:
    TZNObjHandle<TKontakte> FKontakte;
    std::unique_ptr<TMark> FMark;
};

// The mark store of the user's contacts, bound to the object.
std::unique_ptr<TMark> KontakteMark(TKontakte &kontakte);
// The contact dialog on the window's contact object (mode 0 show, 2 new),
// with the master (none) and the window's mark store.
void KontaktDialog(TfrmZNBaseMDI &fenster, TKontakte &kontakte, TZNDBObject *master, TMark *mark, quint8 modus);
// Posts the row, then "NewAppmntByCont" with the contact to the mail product.
void KontaktNeuerTermin(TfrmZNBaseMDI &fenster, TKontakte &kontakte);
// The list windows' double click: the choice in selection mode, else "Änd&ern".
void KontaktDoppelklick(TfrmZNBaseMDI &fenster);

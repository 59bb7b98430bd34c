#pragma once
// TfrmAnsprech ("Ansprechpartner"): the contact persons of one address (the
// window's master, adressedetailfrm.h) in the grid TfraGridQG5Ansprech, with
// the user's marks. New and change open the dialog TfrmAnsprechEdit on the
// window's own object, so the list shows a saved row at once; delete asks
// first. From a person the user dials (the telephony's one dialling
// window), writes a mail, asks the mail product for a task or an
// appointment, records a contact (TfrmKontakteEdit with the person as
// master) and prints the list ("AnsprechK", "AnsprechL", "AnsprechM").
// In selection mode a double click or Enter hands the person to the caller.
//
// The commands the dialog shares are the free functions below.

#include "addresses/adressedetailfrm.h"
#include "forms/zngridqg5fra.h"

#include <memory>

class TMark;

class TfraGridQG5Ansprech : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmAnsprech : public TfrmAdresseDetail {
    Q_OBJECT
public:
    explicit TfrmAnsprech(QWidget *parent = nullptr);
    ~TfrmAnsprech() override;

    TAnsprech *Ansprech() const { return FAnsprech.get(); }
    TMark *Mark() const { return FMark.get(); }
    bool HatAnsprech() const;

    void DoNew() override;
    bool DoEdit() override;
    void Telefon();
    void EMail();
    void NeueAufgabe();
    void NeuerTermin();
    void NeuerKontakt();
    void Drucken();

protected:
    void StartCreate() override;
    void AfterCreate() override;
    void StartDestroy() override;
    void PrintMasterData() override;

private:
    void OeffneDialog(quint8 modus);

    TZNObjHandle<TAnsprech> FAnsprech;
    TZNObjHandle<TKontakte> FKontakte;
    std::unique_ptr<TMark> FMark;
};

// Shared by the list and the dialog, each on a current row of ansprech.
// Dials: the window of the telephony with the person's numbers, number the
// one to dial (empty: TELEFON1, else TELEFON2).
void AnsprechWaehlen(TAnsprech &ansprech, const QString &nummer);
// Asks the mail product for a new task (NewTaskByCP) or appointment (NewAppmntByCP).
void AnsprechAnKuvara(TAnsprech &ansprech, int befehl);
// A new contact with the person as master, in the contact dialog; kontakte
// is taken on first use and kept by the caller.
void AnsprechNeuerKontakt(TfrmZNBaseMDI &caller, TAnsprech &ansprech, TZNObjHandle<TKontakte> &kontakte);

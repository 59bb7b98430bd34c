#pragma once
// TfrmAnsprechEdit ("Ansprechpartner"): the dialog of one contact person,
// opened by the list (new, change) and by the address window (a new person
// directly) on the caller's objects: the person object as the active one and
// the address object as master. A new person takes the address's kind and
// LFDNR. Leaving the salutation, title or name after a change expands a
// salutation shortcut and brings the letter salutation up to date (asked
// first under AdrBrAnredeAbfrage when a hand-written one would change; No
// keeps it). The dialog dials, writes mails, asks the mail product for
// tasks and appointments, records contacts and sets the row's mark in the
// caller's mark store.

#include "db/znpoolobject.h"
#include "forms/znbasemdifrm.h"
#include "model/btobj_addresses.h"

class QCheckBox;
class QLabel;
class TMark;
class TZNwwDBComboBox;
class TZNwwDBEdit;

class TfrmAnsprechEdit : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmAnsprechEdit(QWidget *parent = nullptr);
    ~TfrmAnsprechEdit() override;

    TAnsprech *Ansprech() const;
    TCustomAdressen *Adresse() const;
    // The caller's mark store of persons (none: the box "markiert" hides).
    void SetMark(TMark *mark);
    bool HatAnsprech() const;

    void DoNew() override;
    void DoPost() override;
    // Saves, then opens the dialling window for the number.
    void TelefonWahl(const QString &nummer);
    // The number of the focused phone field, else the first non-empty.
    void Telefon();
    void EMail();
    void NeueAufgabe();
    void NeuerTermin();
    void NeuerKontakt();
    // The rule run when salutation, title or name were left after a change.
    void BriefanredeRegel(bool anredeVerlassen);
    void cbxMarkClick();

    // Salutations of the cached list and the usual titles; free text allowed in both.
    TZNwwDBComboBox *comAnrede = nullptr, *comTitel = nullptr;
    TZNwwDBEdit *dbedtVorname = nullptr, *dbedtName = nullptr, *dbedtTelefon1 = nullptr, *dbedtTelefon2 = nullptr, *dbedtEMail = nullptr,
                *dbedtBriefanrede = nullptr;
    QLabel *lblAdresse1 = nullptr, *lblAdresse2 = nullptr;
    QCheckBox *cbxMark = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void PrintData() override;

private:
    void CreateControls();
    bool Speichern();

    TMark *FMark = nullptr;
    bool FBrAnredeAbfrage = true;
    TZNObjHandle<TKontakte> FKontakte;
};

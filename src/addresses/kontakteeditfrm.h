#pragma once
// TfrmKontakteEdit ("Kontakte"): the dialog of one contact of the contact
// history. It works on its caller's contact object, with the caller's
// master: an address (a new contact takes its kind and LFDNR and, under
// AdrLetzterKontaktOnKontakt, stamps the address's LETZTERKONTAKT with
// today), a contact person (kind, address and the partner text) or none.
// Opened by RemoteEditCont it owns its contact and address objects.
//
// The dialog links the contact to an address (chosen in the customer,
// supplier or staff window) and to a sales document by its number, makes a
// new sales or purchase document for it, picks a contact person as
// partner, opens the address or the document, writes a mail to the address
// and asks the mail product for a task or for the task of its follow-up
// date. Questions whose yes changes a link keep the link without a person.

#include "db/znpoolobject.h"
#include "forms/znbasemdifrm.h"
#include "model/btobj_addresses.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TMark;
class TZNwwDBComboBox;
class TZNDBDateEdit;
class TZNwwDBEdit;

class TfrmKontakteEdit : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmKontakteEdit(QWidget *parent = nullptr);
    ~TfrmKontakteEdit() override;

    // The remote command "EditCont": the dialog on the contact key, owning
    // its objects; none for a key that names no contact.
    static TfrmKontakteEdit *RemoteEditCont(qint64 key);

    TKontakte *Kontakt() const;
    bool HatKontakt() const;
    // The caller's mark store of contacts (none: the box "markiert" hides).
    void SetMark(TMark *mark);

    void DoNew() override;
    void DoPost() override;
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;

    // Leaving "Auftragnr" after a change with the typed text.
    void AuftragnrExit();
    // Leaving "Name" after a change.
    void NameExit();
    // The contact-person pick of "Ansprechpartner".
    void AnsprechpartnerWaehlen();
    // "&Kunde wählen" (TfrmKunden), "&Vertreter wählen", "&Lieferant wählen".
    void AdresseWaehlen(const QString &fensterKlasse);
    void ZuordnungAufheben();
    void GeheZu();
    void NeueAufgabe();
    void VorlageAm();
    // "Neuer Auf&trag": kind 1-6 of sales or 1-5 of purchase documents.
    void NeuerBeleg(bool einkauf, int art);
    void EMail();
    void cbxMarkClick();

    QLineEdit *edtAuftragnr = nullptr, *edtName = nullptr;
    // DATUM with its time of day; VORLAGEAM, the follow-up day.
    TZNDBDateEdit *dtpDatum = nullptr, *dtpVorlageAm = nullptr;
    TZNwwDBEdit *dbedtKontaktMit = nullptr;
    // The users' abbreviations (free text allowed), "Hoch"/"Normal"/"Niedrig"
    // for 1-3 and "Eingang"/"Ausgang"/"Intern" for E, A, I, each item with its picture.
    TZNwwDBComboBox *comMitarbeiter = nullptr, *comPrioritaet = nullptr, *comEingangAusgang = nullptr;
    QLabel *lblAdresse1 = nullptr, *lblAdresse2 = nullptr, *lblVorlageAm = nullptr;
    QCheckBox *cbxMark = nullptr;
    QPushButton *btnZuordnung = nullptr, *btnNeueAufgabe = nullptr, *btnNeuerAuftrag = nullptr;
    QMenu *mnuNeuerAuftrag = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;
    void PrintData() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    bool Speichern();
    // Starts an edit of the row unless one is pending.
    void Bearbeiten();
    static bool HatVorlageDatum(const QDateTime &vorlageAm);
    // The follow-up label is red while a follow-up date is set.
    void FaerbeVorlageAm(bool rot);

    TMark *FMark = nullptr;
    bool FLetzterKontakt = true;
    TZNObjHandle<TKontakte> FEigenerKontakt;
    TZNObjHandle<TAdressen> FEigeneAdresse;
};

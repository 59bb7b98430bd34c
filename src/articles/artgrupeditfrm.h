#pragma once
// TfrmArtgrupedit ("Artikelgruppe"): a new or changed article group, with
// its place in the tree ("Anlegen als": "Hauptgruppe", or "Untergruppe
// von:" the group chosen in the tree of all groups), name, description,
// the plain revenue and purchase accounts and the picture.
//
// Saving sets the parent from the choice, refuses a parent that is the
// group itself or lies below it ("Die Gruppe kann keine Untergruppe von %s
// sein, da dies eine Rekursion auslöst.", the choice going back to main
// group) and a blank or taken name ("Bitte geben Sie einen eindeutigen
// Gruppennamen ein."); any other failure of the write is shown and keeps
// the dialog open. A file that is no picture is refused ("Das Grafikformat
// von %s wird nicht unterstützt.") and the picture stays.

#include "db/znpoolobject.h"
#include "forms/znbaseeditdlg.h"

class QLabel;
class QRadioButton;
class TArtgrup;
class TCustomArtgrup;
class TZNDBTree;
class TZNwwDBEdit;

class TfrmArtgrupedit : public TfrmZNBaseEditDialog {
    Q_OBJECT
public:
    explicit TfrmArtgrupedit(QWidget *parent = nullptr);
    ~TfrmArtgrupedit() override;

    void SetZNDBObject(TZNDBObject *object) override;
    TCustomArtgrup &Gruppe() const;

    QRadioButton *rbHauptgruppe = nullptr, *rbUntergruppe = nullptr;
    TZNDBTree *tvVater = nullptr;
    TZNwwDBEdit *dbedtGruppe = nullptr, *dbedtBezeichnung = nullptr, *dbedtErloeskto = nullptr,
                *dbedtEkkto = nullptr;
    QLabel *imgBild = nullptr;

    void BildLaden();
    void BildEntfernen();

protected:
    void StartCreate() override;
    bool CanPost() override;

private:
    QWidget *CreateAnlegenAls();
    QWidget *CreateBild();
    void ZeigeVater();
    void ZeigeBild();
    void InBearbeitung();
    bool VaterUebernehmen();
    bool FocusStaysInTheFields();
    void NameVerlassen();

    TZNObjHandle<TArtgrup> FAlleGruppen;
    bool FFuellen = false;
};

#pragma once
// TfrmArtgrupFibuedit ("Artikelgruppe: Fibu-Konten"): the eight accounts of
// an article group, and "obige Konten bei allen Artikeln dieser Gruppe
// eintragen", which writes the accounts as they stand in the dialog (saved
// or not) into every article of the group itself (not of its subgroups).
// OK saves the group row, cancel drops the changes. The group row is open
// without a transaction while the dialog shows, so that the articles'
// writes stand on their own whatever becomes of the group.

#include "forms/znbaseeditdlg.h"

#include <array>

class QLabel;
class TCustomArtgrup;
class TZNwwDBEdit;

class TfrmArtgrupFibuedit : public TfrmZNBaseEditDialog {
    Q_OBJECT
public:
    using TfrmZNBaseEditDialog::TfrmZNBaseEditDialog;

    TCustomArtgrup &Gruppe() const;
    void SetZNDBObject(TZNDBObject *object) override;
    // After "Sollen die Konten jetzt bei allen Artikeln eingetragen werden,
    // die zu dieser Gruppe gehören?".
    void KontenEintragen();

    QLabel *lblGruppe = nullptr;
    std::array<TZNwwDBEdit *, 8> dbedtKonten{};

protected:
    void StartCreate() override;
    // The group row in a transaction of its own.
    void OkExecute() override;
};

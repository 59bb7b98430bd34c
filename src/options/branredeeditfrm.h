#pragma once
// The letter salutations of the program options: the list TfraGridQG5BrAnrede
// ("Anrede", "Briefanrede") and the modal dialog TfrmBrAnredeEdit
// ("Briefanrede editieren") that edits one row. The row "Sonst" (any case)
// holds the line for every other salutation: its word cannot be changed. OK
// refuses an empty salutation; a salutation that exists already is refused
// by the base dialog's unique-key message.

#include "forms/znbaseeditdlg.h"
#include "options/einstgrid.h"

class TZNwwDBEdit;

class TfraGridQG5BrAnrede : public TfraGridQG5Einst {
    Q_OBJECT
public:
    using TfraGridQG5Einst::TfraGridQG5Einst;

protected:
    void StartCreate() override;
};

class TfrmBrAnredeEdit : public TfrmZNBaseEditDialog {
    Q_OBJECT
public:
    explicit TfrmBrAnredeEdit(QWidget *parent = nullptr);

    void SetZNDBObject(TZNDBObject *object) override;

    TZNwwDBEdit *dbedtAnrede = nullptr, *dbedtBriefanrede = nullptr;

protected:
    bool CanPost() override;
};

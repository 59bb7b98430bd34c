#pragma once
// TfrmGruppenEdit ("Gruppe"): the dialog of one address group. A blank or
// taken short name keeps it open ("Bitte geben Sie einen eindeutigen
// Gruppennamen ein."); a saved group rewrites the group text of its
// addresses, so a renamed short name reaches them, and flags the cached
// group list.

#include "forms/znbaseeditdlg.h"

class QCheckBox;
class TZNwwDBEdit;

class TfrmGruppenEdit : public TfrmZNBaseEditDialog {
    Q_OBJECT
public:
    explicit TfrmGruppenEdit(QWidget *parent = nullptr);

    static inline const QString KeinName = QStringLiteral("Bitte geben Sie einen eindeutigen Gruppennamen ein.");

    void SetZNDBObject(TZNDBObject *object) override;

    TZNwwDBEdit *dbedtKurzbez = nullptr;
    // The user's mark of the group (the wizard's include choice).
    QCheckBox *cbxMark = nullptr;

protected:
    bool CanPost() override;
    void OkExecute() override;
};

#pragma once
// TfrmOPAtr ("Offene Posten"): the customers' open items of sales
// documents, with the dunning functions of the sales side: the five dunning
// dates, the customer's locks, "Uneinbringlich", the dunning letter of the
// current item (print or e-mail) and undoing its last level, the dunning
// parameters and the dunning run, while which the window waits disabled.

#include "documents/opatrbstfrm.h"

#include <array>

class TzdDBCheckBox;

class TfrmOPAtr : public TfrmOPAtrBst {
    Q_OBJECT
public:
    explicit TfrmOPAtr(QWidget *parent = nullptr);

    static int GetRightIdent() { return 23; }

    // "Ma&hnung drucken" / "Mahnung e-maile&n".
    void MahnungDrucken(bool email);
    // "Mahnung &löschen".
    void MahnungLoeschen();
    void Mahnvorgaben();
    void Mahnlauf();

    std::array<TZNwwDBEdit *, 5> dbedtMahndatum{};
    TzdDBCheckBox *cbxAuftragssperre = nullptr, *cbxMahnsperre = nullptr, *cbxUneinbringlich = nullptr;
    QAction *actMahnungDrucken = nullptr, *actMahnungEMail = nullptr, *actMahnungLoeschen = nullptr,
            *actMahnvorgaben = nullptr, *actMahnlauf = nullptr;

protected:
    void StartCreate() override;
    void PrintData() override;

private:
    // Disabled until the window opened for it is gone, then the list again.
    void WartenAuf(QWidget *fenster);
};

#pragma once
// TfrmKontaktliste ("Kontakte"): every contact of the company, with a search
// panel, paging (a search above 200 rows shows pages of 200 without asking),
// a free filter and the saved-filter tree with the fixed entries of
// kontaktlistevorgaben.h. The panel (KontaktlisteFlt), the free filter
// (KontaktlisteZNFilter) and the contact shown last (KontaktlisteCursor) are
// kept per user. New and change open the contact dialog without master;
// go-to opens the contact's address; print gives "Kontaktliste".
//
// Panel texts reach the database only as filter parameters; a duration that
// is no number is no filter and its field is emptied.

#include "db/znpoolobject.h"
#include "forms/znbasemdifrm.h"
#include "model/btobj_addresses.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class TMark;

class TfrmKontaktliste : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmKontaktliste(QWidget *parent = nullptr);
    ~TfrmKontaktliste() override;

    static int GetRightIdent() { return 29; }

    TKontakte *Kontakte() const { return FKontakte.get(); }
    TMark *Mark() const { return FMark.get(); }
    bool HatKontakt() const;

    // "Art", "Status", "Priorität", "E/A" to their first item, the texts
    // emptied, the dates off.
    void ClearFilter();
    void DoNew() override;
    bool DoEdit() override;
    void GeheZu();
    void NeuerTermin();
    void Drucken();

    QComboBox *comFilterart = nullptr, *comArt = nullptr, *comStatus = nullptr, *comPrioritaet = nullptr,
              *comEingangAusgang = nullptr, *comMitarbeiter = nullptr;
    QLineEdit *edtName = nullptr, *edtName2 = nullptr, *edtSuchbegriff = nullptr, *edtDauerVon = nullptr,
              *edtDauerBis = nullptr, *edtAnlass = nullptr;
    // Dates: the minimum date stands for "none" (0).
    QDateEdit *dtpDatumVon = nullptr, *dtpDatumBis = nullptr;
    TZNFilterTree *ncftMain = nullptr;

protected:
    void StartCreate() override;
    void AfterCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;
    void SetFilter() override;
    void WriteToFilterList(TStringList &list) const override;
    void ReadFromFilterList(const TStringList &list) override;
    void OpenMDIForm(qint64 lfdnr) override;

private:
    void CreatePanel(QWidget *panel);

    TZNObjHandle<TKontakte> FKontakte;
    std::unique_ptr<TMark> FMark;
    qint64 FCursor = 0;
};

#pragma once
// TfrmKunlief ("Kunden: Lieferadressen"): the further addresses a customer
// delivers to. Opened with the customer's record number, usually in
// selection mode by the customer window, which takes the chosen link as the
// customer's standard delivery address. "Neu" picks a customer in the
// customer window and links it; "Löschen" removes the link only; the goto
// opens the further address in its own window.
//
// Main thread only.

#include "addresses/adrnebenfrm.h"

#include <memory>

class TCustomKunlief;
class TZNDBMemo;
class TZNObjectDataSet;
class TzdDataSource;

class TfrmKunlief : public TfrmAdrNebenfenster {
    Q_OBJECT
public:
    explicit TfrmKunlief(QWidget *parent = nullptr);
    ~TfrmKunlief() override;

    TCustomKunlief *Lieferadressen() const { return FLieferadressen; }

    void DoNew() override;
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;
    // "Löschen": the link after its question (right "Löschen").
    void Loeschen();
    // "Lieferadresse aufrufen": the further address in its own window.
    void LieferadresseAufrufen();

    TZNDBMemo *memBemerkung = nullptr;

protected:
    void StartCreate() override;
    void AfterCreate() override;
    void StartDestroy() override;
    void ListeOeffnen() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TCustomKunlief *FLieferadressen = nullptr;
    TzdDataSource *dsLieferadressen = nullptr;
    std::unique_ptr<TZNObjectDataSet> FRows;
};

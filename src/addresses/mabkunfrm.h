#pragma once
// The two windows of a representative, opened with his record number:
//
//   TfrmMabKun ("Kunden des Vertreters/Mitarbeiters"): the customers whose
//   representative he is; "Löschen" detaches one (his documents keep him),
//   the goto opens the customer, "Drucken" prints the list ("MabKun").
//   TfrmMabProvision ("Provision des Vertreters/Mitarbeiters"): his sales
//   documents with their commission, filtered by paid and unpaid; it only
//   reads.
//
// Main thread only.

#include "addresses/adrnebenfrm.h"

class QCheckBox;
class TCustomAuftrag;
class TCustomKunde;

class TfrmMabKun : public TfrmAdrNebenfenster {
    Q_OBJECT
public:
    explicit TfrmMabKun(QWidget *parent = nullptr);

    TCustomKunde *Kunden() const { return FKunden; }
    void Loeschen();
    void AdresseBearbeiten();
    void Drucken();

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void ListeOeffnen() override;

private:
    TCustomKunde *FKunden = nullptr;
};

class TfrmMabProvision : public TfrmAdrNebenfenster {
    Q_OBJECT
public:
    explicit TfrmMabProvision(QWidget *parent = nullptr);

    TCustomAuftrag *Belege() const { return FBelege; }
    // The document (from its number column), else its customer.
    void BelegAufrufen();

    QCheckBox *chkBezahlt = nullptr, *chkUnbezahlt = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void ListeOeffnen() override;

private:
    TCustomAuftrag *FBelege = nullptr;
    bool FStart = true;
};

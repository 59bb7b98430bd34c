#pragma once
// TfrmFibuarchiv: the booking lines already handed over (FIBUARCHIV), opened
// as the dialog of the bookings window. "Buchung erneut ü&bergeben" moves
// the lines the user marked back into FIBU, each in one transaction
// (FibuZurueckholen: a new record number, the old transfer stamps kept), so
// that they can be handed over again; the bookings window shows them then.

#include "finance/fibulistefrm.h"

class TCustomFibuArchiv;

class TfrmFibuarchiv : public TfrmFibuListe {
    Q_OBJECT
public:
    using TfrmFibuListe::TfrmFibuListe;

    TCustomFibuArchiv &Archiv() const;
    // Asks, then moves the marked lines back; the list is read again in any case after yes.
    void ErneutUebergeben();

    QAction *actErneutUebergeben = nullptr;

protected:
    void StartCreate() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void OpenMDIDialog(qint64 lfdnr) override;
};

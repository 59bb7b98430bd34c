#pragma once
// TfrmOPAtrBstZahlDruck ("Drucken"): the period of the payment list of the
// open-item windows. Its print hands the list of incoming (sales) or
// outgoing (purchase) payments of the period to the print dialog and closes.

#include "forms/znbasemdifrm.h"

#include <QDateTime>

class QDateEdit;

class TfrmOPAtrBstZahlDruck : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmOPAtrBstZahlDruck(QWidget *parent = nullptr);

    // Sort 1 document number, 2 address number, 3 payment date, 4 voucher.
    void Init(int sort, bool verkauf);
    int Sort() const { return FSort; }
    bool Verkauf() const { return FVerkauf; }
    void Drucken();

    // "vom" from the start of its day, "bis" to the end of its day.
    static QDateTime Von(const QDateTime &vom);
    static QDateTime Bis(const QDateTime &bis);

    QDateEdit *dtpVon = nullptr, *dtpBis = nullptr;
    QAction *actDrucken = nullptr;

protected:
    void StartCreate() override;

private:
    int FSort = 1;
    bool FVerkauf = true;
};

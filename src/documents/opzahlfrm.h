#pragma once
// TfrmOPZahl ("Zahlungen zu RgNr."): the payments booked for one document,
// or an address's payments without a document, opened by "De&tails" on the
// card of an open item. Read only.

#include "forms/znbasemdifrm.h"

class TfraGridQG5OPZahlungen;

class TfrmOPZahl : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmOPZahl(QWidget *parent = nullptr);

    // The caption names the trimmed document number; the payments of the
    // address and the document (none: those without a document).
    void ShowUmsatz(bool verkauf, const QString &auftragnr, qint64 auftragLfdnr, qint64 adressenLfdnr);

    TfraGridQG5OPZahlungen *fraGrid = nullptr;

protected:
    void StartCreate() override;
};

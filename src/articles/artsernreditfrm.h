#pragma once
// TfrmArtsernrEdit ("Seriennummer ändern"): the free fields and the two
// warranty dates of one serial number, the number itself shown only. It
// opens as a dialog on the caller's serial-number object (in change mode)
// and writes through it; the serial-number windows of articles, addresses
// and the serial-number search use it.

#include "forms/znbasemdifrm.h"

class QLabel;
class TZNwwDBEdit;

class TfrmArtsernrEdit : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;

    TZNwwDBEdit *dbedtSeriennr = nullptr, *dbedtFreifeld1 = nullptr, *dbedtFreifeld2 = nullptr,
                *dbedtGarantieEinkauf = nullptr, *dbedtGarantieVerkauf = nullptr;
    QLabel *lblFreifeld1 = nullptr, *lblFreifeld2 = nullptr;

    // Through the dialog's rows, so that the fields write what was typed first.
    void DoPost() override;

protected:
    void StartCreate() override;
};

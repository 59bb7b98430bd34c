#pragma once
// TfrmOPBst ("Offene Posten bei Lieferanten"): the suppliers' open items of
// purchase documents, with the last dunning and the level the supplier
// gave.

#include "documents/opatrbstfrm.h"

class TfrmOPBst : public TfrmOPAtrBst {
    Q_OBJECT
public:
    explicit TfrmOPBst(QWidget *parent = nullptr);

    static int GetRightIdent() { return 25; }

    TZNwwDBEdit *dbedtLetzteMahnung = nullptr, *dbedtMahnstufe = nullptr;

protected:
    void StartCreate() override;
};

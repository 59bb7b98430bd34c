#pragma once
// "Drucken" / "E-Mail": the user's folder of mail attachments (shown as
// stored; the print dialog decides where an attachment goes when it is
// unusable) and whether "SMTP:" goes before the addresses.

#include "options/einstseite.h"

namespace Options {

class TEinstDruckEMail : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstDruckEMail(TfrmEinstellungen &dialog);
    void LSDruckEMail(bool load);

    QLineEdit *edtEMailAnlagenPfad;
    TzdCheckBox *chkDruckenSMPTText;
};

TEinstPage MakeEinstDruckEMail(TfrmEinstellungen &dialog);

} // namespace Options

#pragma once
// The rules that complete a new address of the master-data import
// (customers, suppliers, staff): the template record's values where the
// file left a field empty, else "N" for the seven flags; the letter
// salutation and the search term when the file gives none; the phone match
// code; the audit columns; LFDNR, kind and number (mapped: right-aligned,
// else drawn from the kind's range past the numbers the kind uses); the
// GRUPPE text; and after the insert the assignments of the row's groups.
//
//   GetBriefAnrede("Frau Dr.", "Meier")   // "Sehr geehrte Frau Meier"

#include "tools/impregeln.h"
#include "tools/impvorlage.h"

// "Sehr geehrter Herr <name>" when the salutation holds "Herr" (case
// ignored), else "Sehr geehrte Frau <name>" when it holds "Frau", else (and
// for a blank name) "Sehr geehrte Damen und Herren".
QString GetBriefAnrede(const QString &anrede, const QString &name);
// NAME2 when not blank; else NAME (+ " , " + VORNAME when that is not
// blank); else NAME3; else empty.
QString GetSuchbegriff(const QMap<QString, QVariant> &werte);

class TImpAdressRegeln : public TImpBasisRegeln {
public:
    void Prepare(TImpRegelKontext &kontext) override;
    void Complete(TImpNeuerSatz &satz, TImpRegelKontext &kontext) override;
    void AfterInsert(qint64 lfdnr, const TImpNeuerSatz &satz, TImpRegelKontext &kontext) override;

private:
    TImpVorlage FVorlage;
};

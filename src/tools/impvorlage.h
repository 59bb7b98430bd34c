#pragma once
// The steps the record rules of addresses and articles share: the template
// record of the kind (number "0" right-aligned to the number width; for
// addresses of the same kind), asked once per run at the first new record,
// whose values fill what the file left empty, else the kind's fixed
// defaults; the audit columns; and the texts cut to their columns.
//
//   if (!vorlage.Fill(satz, kontext, {"BRIEFANREDE"}))
//       ImpDefaults(satz, {{"MARK", "N"}});
//   ImpAudit(satz, kontext.UserKuerzel, {"VKGEAENDERTAM"});

#include "tools/impregeln.h"

#include <QMap>
#include <QStringList>
#include <initializer_list>
#include <utility>

// Null, missing or an empty text.
bool IsImpLeer(const QVariant &value);

class TImpVorlage {
public:
    // A new run asks again.
    void Reset();
    // Fills the record's empty fields from the template, except LFDNR, the
    // number and the fields named; false when the kind has no template.
    bool Fill(TImpNeuerSatz &satz, TImpRegelKontext &kontext, const QStringList &ausgenommen);

private:
    bool Read(TImpRegelKontext &kontext);

    bool FGefragt = false;
    QMap<QString, QVariant> FWerte; // the template's non-empty values
};

// Each of the fields that is empty gets its default.
void ImpDefaults(TImpNeuerSatz &satz, std::initializer_list<std::pair<const char *, const char *>> defaults);
// Made now by the user: ANGELEGTAM and ANGELEGTVON set (also over imported
// values), GEAENDERTAM, GEAENDERTVON and the further fields cleared.
void ImpAudit(TImpNeuerSatz &satz, const QString &userKuerzel, const QStringList &auchLeeren = {});
// Texts longer than their column are cut to it.
void ImpCutTexts(TImpNeuerSatz &satz, TImpArt art);

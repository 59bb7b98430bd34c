#pragma once
// The pages of the company's own data and of the master data in the options
// dialog: "Firma", "Allgemein" / "Einstellungen 2/2", "Adressen" /
// "Einstellungen 2/2", "Kunden", "Lieferanten", "Mitarbeiter" and "Artikel",
// each a list of bindings (einstbelege.h) in the order it loads and saves.
// The number ranges of customers, suppliers, staff and articles bind
// through their generators.

#include "options/einstbelege.h"

namespace Options {

TEinstPage MakeEinstFirma(TfrmEinstellungen &dialog);
TEinstPage MakeEinstAllgemein2(TfrmEinstellungen &dialog);
TEinstPage MakeEinstAdressen2(TfrmEinstellungen &dialog);
TEinstPage MakeEinstKunden1(TfrmEinstellungen &dialog);
TEinstPage MakeEinstKunden2(TfrmEinstellungen &dialog);
TEinstPage MakeEinstLieferanten1(TfrmEinstellungen &dialog);
TEinstPage MakeEinstLieferanten2(TfrmEinstellungen &dialog);
TEinstPage MakeEinstMitarbeiter(TfrmEinstellungen &dialog);
TEinstPage MakeEinstArtikel1(TfrmEinstellungen &dialog);
TEinstPage MakeEinstArtikel2(TfrmEinstellungen &dialog);

// On leaving an interval edit that was changed: its whole number (0 when
// empty) limited to 0 ... maximum, and still marked changed so that OK
// stores it; a text that is no number stays for OK to refuse.
void LimitInterval(QLineEdit *edit, int maximum);

} // namespace Options

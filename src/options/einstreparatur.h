#pragma once
// "Reparatur" (administrators only): the check and rebuild of the article
// search field SUCHARTIKELNR, which must hold the article number without
// blanks around it, in upper case. "Prüfen" fills the empty ones,
// "Vollständige Überprüfung" also rewrites every search field when one of
// them is wrong. Both write at once. A failing step (rows locked by another
// client) is reported with its error, the steps after it are not run, and
// the status box is closed in every case.

#include "options/einstseite.h"

namespace Options {

class TEinstReparatur : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstReparatur(TfrmEinstellungen &dialog);
    // Loads and saves nothing.
    void LSReparatur(bool) {}

    void btnCheckSuchartikelnrClick();
    void btnCheckFullSuchartikelClick();

    QPushButton *btnCheckSuchartikelnr, *btnCheckFullSuchartikel;
};

TEinstPage MakeEinstReparatur(TfrmEinstellungen &dialog);

} // namespace Options

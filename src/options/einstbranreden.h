#pragma once
// The letter salutations inside the options: the list of the dialog's
// salutation object (an empty table first gets the built-in salutations)
// with "Neu", "Ändern", "Löschen" and "Alle Briefanreden &aktualisieren",
// placed in the upper group of the page "Adressen" / "Einstellungen 1/2".
// Each confirmed change is written at once and the cached salutation list
// reads it again. The salutation for every other word ("Sonst", any case)
// cannot be deleted. The bulk update rewrites every address's letter
// salutation that differs from the one built now (briefanredenlauf.h), with
// the shared progress window and the options dialog disabled meanwhile.

#include "model/btobj_addresses.h"
#include "options/einstseite.h"

class QPlainTextEdit;
class QPushButton;
class TfraGridQG5BrAnrede;

namespace Options {

class TEinstBrAnreden : public QWidget {
    Q_OBJECT
public:
    TEinstBrAnreden(TEinstSeite &page, QWidget *parent);
    ~TEinstBrAnreden() override;

    // The salutation object from the pool and into the list, once.
    void Laden();
    void btnBrAnredeNeuClick();
    void btnBrAnredeChangeClick();
    void btnBrAnredeDeleteClick();
    void btnAllBrAnredeClick();

    TBrAnrede *BrAnrede() const { return FBrAnrede.get(); }

    TfraGridQG5BrAnrede *grdBrAnrede = nullptr;
    QPushButton *btnBrAnredeNeu = nullptr, *btnBrAnredeChange = nullptr, *btnBrAnredeDelete = nullptr,
                *btnAllBrAnrede = nullptr;

private:
    void Bearbeiten();
    TEinstSeite &FPage;
    TZNObjHandle<TBrAnrede> FBrAnrede;
};

// "Adressen" / "Einstellungen 1/2": the salutations in its upper group, the
// question before a letter salutation changes by itself, when the field
// "Letzter Kontakt" follows, and the clipboard mask.
class TEinstAdressen1 : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstAdressen1(TfrmEinstellungen &dialog);
    void LSAdressen1(bool load);

    TEinstBrAnreden *fraBrAnreden = nullptr;
    TzdCheckBox *chkAdrBrAnredeAbfrage, *chkLetzterKontaktOnChange, *chkLetzterKontaktOnPrtEtikett,
        *chkLetzterKontaktOnKontakt;
    // The address mask copied to the clipboard (a template of the address windows).
    QPlainTextEdit *memAdrClpbdCopy;
};

TEinstPage MakeEinstAdressen1(TfrmEinstellungen &dialog);

} // namespace Options

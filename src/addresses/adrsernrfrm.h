#pragma once
// TfrmAdrSernr ("Seriennummern eines Kunden" / "…eines Lieferanten"): the
// serial numbers sold to one customer or bought from one supplier, searched
// by a part of the number. "Änd&ern" edits the free fields and warranty
// dates in the serial-number dialog; only numbers on no document can be
// deleted. Goto opens the sales or purchase document of the focused column
// on its position, else the article; "Ser.&Nr. zu Position" shows the
// position in the document's serial-number window. "Drucken" prints the
// list ("KunSernr" / "LfrSernr"; staff members print nothing).
//
// Opened with the address's record number; one that finds no address
// closes the window.
//
// Main thread only.

#include "addresses/adrnebenfrm.h"

class QLineEdit;
class TArtsernr;

class TfrmAdrSernr : public TfrmAdrNebenfenster {
    Q_OBJECT
public:
    explicit TfrmAdrSernr(QWidget *parent = nullptr);

    TArtsernr *Seriennummern() const { return FSeriennummern; }
    bool IstKunde() const;

    // "Su&che beginnen": the address's numbers containing the search text.
    void Suche();
    bool DoEdit() override;
    void Loeschen();
    void GeheZu();
    void SernrZuPosition();
    void Drucken();

    QLineEdit *edtSeriennr = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void ListeOeffnen() override;

private:
    // The focused grid column names the purchase side.
    bool EinkaufsSpalte() const;
    TArtsernr *FSeriennummern = nullptr;
};

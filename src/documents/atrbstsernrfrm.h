#pragma once
// TfrmAtrBstSernr ("Seriennummern eines Auftrags" / "Seriennummern einer
// Bestellung"): the serial numbers sold (bought) on the positions of one
// document. Opened by class with the document's key; a document that is
// gone closes the window again. The filter "Seriennr." finds numbers that
// contain the text, case ignored; "Nur anzeigen für Position:" narrows the
// list to the chosen position (with no position current it shows them all).
// Go-to follows the focused column: sale or purchase document, customer,
// supplier, else the article. Two grids on one serial-number object, one per
// side, in a stacked widget without tabs.
//
// Other windows call FindAtrpos (by name through the meta-object system)
// after opening it, to show one position's numbers.

#include "db/znpoolobject.h"
#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"
#include "model/btobj.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;
class TfraNavigatorPanel;

class TfraGridQG5AtrSernr : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5BstSernr : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmAtrBstSernr : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmAtrBstSernr(QWidget *parent = nullptr);
    ~TfrmAtrBstSernr() override;

    bool IstAuftrag() const { return FAuftrag; }
    TArtsernr *Seriennummern() const { return FArtsernr.get(); }
    qint64 BelegLfdnr() const;
    // The position the list is narrowed to (0: none).
    qint64 AktuellePosition() const;

    // Sets the position lookup to the position and ticks "Nur anzeigen für Position:".
    Q_INVOKABLE void FindAtrpos(qint64 key);
    // "Su&che beginnen", the position box and a moving position: the list anew.
    void SernrOeffnen();
    // Go-to by the grid column of that field name.
    void GeheZu(const QString &feld);

    QStackedWidget *pgcSernr = nullptr;
    QWidget *tsAuftrag = nullptr, *tsBestellung = nullptr;
    TfraGridQG5AtrSernr *grdAtrSernr = nullptr;
    TfraGridQG5BstSernr *grdBstSernr = nullptr;
    QLineEdit *edtSernr = nullptr;
    QCheckBox *cbxPosition = nullptr;
    QComboBox *comPosition = nullptr;
    // Bound to the document.
    TfraNavigatorPanel *fraNavigator = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;

private:
    void PositionenLaden();

    TZNObjHandle<TAtrBst> FBeleg;
    TZNObjHandle<TArtsernr> FArtsernr;
    bool FAuftrag = true;
    bool FFuellt = false;
};

void RegisterAtrBstSernr();

#pragma once
// TfrmAtrposEdit ("Position"): every value of one position of the document
// editor in one dialog. Leaving an edit field applies each field whose text
// was changed, one after the other in a fixed order (price unit, EAN,
// description, long text, quantity, unit price, discount, discount
// amount, commission, commission amount, margin percent, margin, revenue
// account, purchase price, weight), each only when the grid's edit rule
// allows its field code, through the grid's value handlers; then every
// control shows the position again, so refused and derived values show at
// once. Purchase documents show no commission, margin, account or
// purchase price.
//
//   TfrmAtrposEdit::ShowDialog(node, *grid, verkauf);   // modal
//
// The node and the grid must outlive the dialog. Main thread only.

#include "forms/znbasedlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TAPNode;
class TAtrposGrid;

class TfrmAtrposEdit : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmAtrposEdit(QWidget *parent = nullptr);

    static void ShowDialog(TAPNode *node, TAtrposGrid &grid, bool verkauf);
    // Captions and visibility by side, the store list, then the controls filled from the node.
    void Init(TAPNode *node, TAtrposGrid &grid, bool verkauf);
    // The shared exit handler of the edit fields.
    void FeldVerlassen();
    void cbxSKONTIERBARClick();
    void comLagerChange();
    // The controls from the node, the change handlers held off.
    void Fuellen();

    QLabel *lblPosArt, *lblArtikelnr, *lblProvision, *lblErtragskto, *lblWaehrung;
    QLineEdit *edtEAN, *edtBezeichnung, *edtMenge, *edtEPreis, *edtclcGPreis, *edtPreiseinheit, *edtRabatt,
        *edtclcRabattbetrag, *edtProvision, *edtProvisionsbetrag, *edtErtragProzent, *edtErtrag, *edtErtragskto,
        *edtEKPreis, *edtGewicht;
    QComboBox *comLager;
    QPlainTextEdit *memText;
    QCheckBox *cbxSKONTIERBAR;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *Feld(const char *name);
    void PositionVerloren();
    TAPNode *FNode = nullptr;
    TAtrposGrid *FGrid = nullptr;
    int FUpdate = 0;
    QList<QWidget *> FVerkaufsFelder;
};

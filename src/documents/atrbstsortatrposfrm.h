#pragma once
// TfrmAtrBstSortAtrpos: how the positions of a document are sorted, by
// article group, number, description or store; for the group sort a title
// line before each group (placeholders #Artikelgruppe and
// #Artikelgruppenbezeichnung) and a block subtotal after it. The choices
// are the user's settings of the side ("Atr" or "Bst" + "SortAtrpos...");
// they are loaded before showing and saved only on OK.

#include "forms/znbasedlg.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

class TfrmAtrBstSortAtrpos : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmAtrBstSortAtrpos(QWidget *parent = nullptr);

    // Yes on OK: sort kind 0 group, 1 number, 2 description, 3 store; the
    // title (empty unless a title is asked for) and the subtotal flag.
    static bool ShowDialog(bool verkauf, int &art, bool &zwischensumme, QString &titel);
    // The captions of the side and the saved choices.
    void Prepare(bool verkauf);
    // The choices saved and handed out.
    void Finish(int &art, bool &zwischensumme, QString &titel);

    QGroupBox *grpSortierung, *grpArtikelgruppe;
    QRadioButton *rbtArtikelgruppe, *rbtArtikelnummer, *rbtBezeichnung, *rbtLager;
    QCheckBox *cbxInsertTitle, *cbxZwischensumme;
    QLineEdit *edtTitle;

private:
    QString FSeite;
};

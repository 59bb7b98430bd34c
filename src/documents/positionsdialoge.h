#pragma once
// The three small dialogs of the positions tree (posting/atrpostree.h):
//   TfrmBestandPruefen ("Bestandsprüfung"): the stock of an article does not
//     cover the quantity being entered; Yes keeps the quantity.
//   TfrmAtrArtstlst ("Artikelstückliste hinzufügen"): the part-list tree of
//     an article flattened into the articles needed (posting/artstlstliste.h),
//     drawn red, orange or yellow; "Über&nehmen" takes the article.
//   TfrmVKPreisChangeValue ("VK-Preis ändern", in a purchase document "EK-Preis
//     ändern"): whether a changed unit price goes into the article master and
//     the individual price list.
// Each is opened by its ShowDialog: the window is created with the rights
// check of its class (refused: false), Init runs and the window is freed.
// Init is Prepare, the modal show and the result, so tests drive the
// windows without their modal loop. The documents module registers them as
// services that the program's start hands to the posting.

#include "base/bcd.h"
#include "forms/znbasedlg.h"
#include "posting/artstlstliste.h"

class QCheckBox;
class QLabel;
class QTreeWidget;

class TfrmBestandPruefen : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmBestandPruefen(QWidget *parent = nullptr);
    static constexpr int HelpContext = 2090;

    static bool ShowDialog(qint64 artikelLfdnr, const TBcd &menge);
    bool Init(qint64 artikelLfdnr, const TBcd &menge);
    // False when the article is gone.
    bool Prepare(qint64 artikelLfdnr, const TBcd &menge);

    QLabel *lblTitel, *lblBestand, *lblReserviert, *lblMindestbestand, *lblBestellt, *lblVerfuegbar, *lblAenderung,
        *lblBestandNeu, *lblFehlend;
};

class TfrmAtrArtstlst : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmAtrArtstlst(QWidget *parent = nullptr);
    static constexpr int HelpContext = 2075;

    static bool ShowDialog(qint64 belegLfdnr, qint64 artikelLfdnr, const TBcd &menge);
    bool Init(qint64 belegLfdnr, qint64 artikelLfdnr, const TBcd &menge);
    // False when the document or article is gone or the list could not be built.
    bool Prepare(qint64 belegLfdnr, qint64 artikelLfdnr, const TBcd &menge);

    const TArtstlstListe &Liste() const { return FListe; }
    QLabel *lblArtikelnr, *lblBezeichnung, *lblText, *lblPassiv, *lblSperre;
    QTreeWidget *lvArtikel;

private:
    TArtstlstListe FListe;
};

class TfrmVKPreisChangeValue : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmVKPreisChangeValue(QWidget *parent = nullptr);

    static bool ShowDialog(bool verkauf, const TBcd &preis, bool &toArtikelstamm, bool &toArtikelpreise);
    bool Init(bool verkauf, const TBcd &preis, bool &toArtikelstamm, bool &toArtikelpreise);
    void Prepare(bool verkauf, const TBcd &preis, bool toArtikelstamm, bool toArtikelpreise);
    // OK: the boxes into the choices.
    void Finish(bool &toArtikelstamm, bool &toArtikelpreise) const;

    QCheckBox *chkArtikelstamm, *chkArtikelpreise;
};

// Registers the three as window classes and services of the module registry.
void RegisterPositionsDialoge();

#pragma once
// TfrmArtpreisCalcGlobal ("Artikelpreiskalkulation"): the prices of all
// articles or of those the article window's filter lists, changed in one run
// (model/artpreiscalc.h). Page "Globale Preisänderung": the purchase price by
// a percentage and/or an amount, then the sales prices 1 to 4 at their old
// surcharges or each by a percentage and/or an amount on a chosen base, with
// a rounding. Page "Netto-Brutto-VK-Anpassung bei Mwst.-Änderung": the net or
// the gross price 1 of the articles with one tax key, after that key's rate
// changed.
//
// Opened as a dialog of the article window, whose article object is handed
// as the master (its filter chooses "gefilterte Artikel"). With "Abfrage vor
// Änderung bei jedem Artikel" each article is shown in an article window of
// its own and asked for; "nicht geänderte Artikel markieren" marks those
// answered with No for the user. After a run the start button reads
// "&Schließen", the article windows refresh their lists (form message 103)
// and the parked list states are freed.

#include "forms/znbasemdifrm.h"

#include <QPointer>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TCustomQArtikel;
class TMark;
class TfrmArtikel;
struct TArtPreisLaufAuftrag;
enum class TArtPreisAntwort;

class TfrmArtpreisCalcGlobal : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmArtpreisCalcGlobal(QWidget *parent = nullptr);
    ~TfrmArtpreisCalcGlobal() override;

    // "Artikel Preiskalkulation".
    static int GetRightIdent() { return 20495; }

    // "&Starten", or closing once a run has finished.
    void Starten();
    // "Ändern": the options on their tax-rate page, then the keys again.
    void SteuerAendern();
    // The articles changed by the last run.
    int Geaendert() const { return FGeaendert; }

    QTabWidget *pgcMain = nullptr;
    QWidget *tsGlobal = nullptr, *tsSteuer = nullptr;
    std::array<QRadioButton *, 4> rbRundung{};
    QGroupBox *grpRundung = nullptr;
    QCheckBox *cbxAbfrage = nullptr, *cbxMarkieren = nullptr;
    QRadioButton *rbAlle = nullptr, *rbGefiltert = nullptr;
    QPushButton *btnStarten = nullptr, *btnAbbruch = nullptr, *btnAendern = nullptr;
    QLineEdit *edtEKProzent = nullptr, *edtEKBetrag = nullptr;
    std::array<QCheckBox *, 4> cbxPlus{};
    std::array<QGroupBox *, 4> grpVK{};
    std::array<QLineEdit *, 4> edtVKProzent{}, edtVKBetrag{};
    std::array<QComboBox *, 4> comVKBasis{};
    QComboBox *comSteuer = nullptr;
    QRadioButton *rbNettoNeu = nullptr, *rbBruttoNeu = nullptr;

protected:
    void StartCreate() override;
    void LoadSetupData() override;

private:
    QWidget *CreateGlobal();
    QWidget *CreateSteuer();
    QWidget *CreateOptionen();
    void PlusGeaendert();
    void SeiteGeaendert();
    void FuelleSteuer();
    bool GlobalAuftrag(TArtPreisLaufAuftrag &auftrag);
    bool SteuerAuftrag(TArtPreisLaufAuftrag &auftrag);
    void Lauf(TArtPreisLaufAuftrag &auftrag);
    void LaufEnde();
    TArtPreisAntwort Fragen(const TCustomQArtikel &artikel);
    void ZeigeArtikel(qint64 lfdnr);

    std::unique_ptr<TMark> FMark;
    QPointer<TfrmArtikel> FFrageFenster;
    int FGeaendert = 0;
    bool FFertig = false;
};

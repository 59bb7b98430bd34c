#pragma once
// TfrmOPAtrBst: the base of the two open-item windows, "Offene Posten"
// (TfrmOPAtr, customers' items of sales documents) and "Offene Posten bei
// Lieferanten" (TfrmOPBst, suppliers' items), never opened itself. Pages
// "&Kartei" (the item's card) and "L&iste" (filter panel, saved-filter tree,
// grid). Opened with a document key (or an open item's own key) the window
// stands on that document's item, else on the item shown last.
//
// Payments, deletion and new items run through the open-item engine
// (posting/opzahlung.h, opskonto.h), each as one transaction that an error
// rolls back; the list is then reopened on the item it stood on. The card's
// rules (opkarte.h) run when a field is left after a change; the filter
// texts (opfilter.h) reach the database only as parameters.
//
// A subclass gives its side, table object, grid frame and settings keys in
// StartCreate through Setup.

#include "documents/opfilter.h"
#include "forms/znbasemdifrm.h"

#include <QPointer>
#include <QSet>
#include <array>
#include <initializer_list>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TCustomOffpos;
class TMark;
class TZNDBMemo;
class TZNFilterTree;
class TZNObjectDataSet;
class TZNwwDBComboBox;
class TZNwwDBEdit;
class TzdDataSource;
enum class TOPSektion;

class TfrmOPAtrBst : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmOPAtrBst(QWidget *parent = nullptr);
    ~TfrmOPAtrBst() override;

    bool Verkauf() const { return FVerkauf; }
    TCustomOffpos *Offpos() const { return FOffpos; }
    TMark *Mark() const { return FMark.get(); }
    bool HatPosten() const;
    // The discount setting of the side (AtrSkontoArtikel / BstSkontoArtikel).
    bool SkontoArtikel() const { return FSkontoArtikel; }

    // ---- list page -------------------------------------------------------------------
    // The filter panel as texts, and back.
    TOPFilter Filter() const;
    void SetFilterPanel(const TOPFilter &filter);
    // Empties the filter fields and unticks the level boxes.
    virtual void ClearFilter();
    // "Su&che beginnen" with its two questions when nothing was found.
    void SucheBeginnen();
    // "Aktualisieren": the marks and the rows read again. A list brought to
    // one item (opened on a document's item that it did not hold yet) is
    // its search again, standing on that item, so that what was posted
    // meanwhile shows.
    void Aktualisieren();
    // The magnifier: filter cleared, list shown, document-number field focused.
    void Lupe();
    void BetragVonExit();
    void BetragBisExit();
    void FaelligSeitExit();

    // ---- commands --------------------------------------------------------------------
    void DoNew() override;
    void DoPost() override;
    void Loeschen();
    void ZahlungAktuell();
    void ZahlungMarkierte();
    void Summe();
    void OPListeDrucken();
    // sort 1 to 4: the payment-list dialog of the side.
    void ZahlungslisteDrucken(int sort);
    void Details();
    void MarkierenAlle(bool setzen);
    void cbxMarkClick();
    void SektionClick(TOPSektion sektion);
    void Goto();
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;
    void RcvFormMessage(TfrmZNBase *sender, int code, qint64 wert, const QString &text) override;
    // The card's field rules by the field's name.
    void FeldVerlassen(const QString &feld);

    // ---- controls --------------------------------------------------------------------
    TzdDataSource *dsOffpos = nullptr;
    QTabWidget *pgcMain = nullptr;
    QWidget *tsKartei = nullptr, *tsListe = nullptr;
    QLabel *lblAuftragnr = nullptr, *lblArt = nullptr, *lblKundennr = nullptr, *lblRecordCount = nullptr,
           *lblBnkUebergAm = nullptr, *lblFibuAusgebuchtAm = nullptr;
    QCheckBox *cbxMark = nullptr;
    TZNwwDBEdit *dbedtRgDatum = nullptr, *dbedtDatum = nullptr, *dbedtGeaendertAm = nullptr,
                *dbedtGeaendertVon = nullptr, *dbedtKundennr = nullptr, *dbedtNrKto = nullptr, *dbedtName = nullptr,
                *dbedtVorname = nullptr, *dbedtName2 = nullptr, *dbedtName3 = nullptr, *dbedtStrasse = nullptr,
                *dbedtLand = nullptr, *dbedtPLZ = nullptr, *dbedtOrt = nullptr, *dbedtAuftragswert = nullptr,
                *dbedtGezahlt = nullptr, *dbedtOffenerBetrag = nullptr, *dbedtZahlbarBis = nullptr,
                *dbedtZahlungIn = nullptr, *dbedtSkonto = nullptr, *dbedtSkontobetrag = nullptr,
                *dbedtSkontoBis = nullptr, *dbedtGutschrift = nullptr, *dbedtMahngebuehr = nullptr,
                *dbedtMahnzinsen = nullptr, *dbedtMahnzinstage = nullptr, *dbedtMahnzinsAbDatum = nullptr,
                *dbedtMahnzinsbetrag = nullptr, *dbedtBnkUebergAm = nullptr, *dbedtFibuAusgebuchtAm = nullptr;
    TZNwwDBComboBox *comZahlweise = nullptr;
    TZNDBMemo *memBemerkung = nullptr;
    QCheckBox *cbxSkonto = nullptr, *cbxGutschrift = nullptr, *cbxMahngebuehr = nullptr, *cbxMahnzinsen = nullptr,
              *cbxBemerkung = nullptr;
    QGroupBox *grpSkonto = nullptr, *grpGutschrift = nullptr, *grpMahngebuehr = nullptr, *grpMahnzinsen = nullptr,
              *grpBemerkung = nullptr;
    QPushButton *btnDetails = nullptr;
    // Sales or purchase only, placed by the subclass.
    QWidget *panSeite = nullptr;

    QWidget *panFilter = nullptr, *panListe = nullptr;
    QComboBox *comFltArt = nullptr;
    QLineEdit *edtFltAuftragnr = nullptr, *edtFltKundennr = nullptr, *edtFltName = nullptr, *edtFltVorname = nullptr,
              *edtFltName2 = nullptr, *edtFltSuchbegriff = nullptr, *edtFltFreifeld1 = nullptr,
              *edtFltBetragVon = nullptr, *edtFltBetragBis = nullptr, *edtFltFaelligSeit = nullptr;
    std::array<QCheckBox *, 6> cbxFltMahnstufe{};
    QPushButton *btnSuche = nullptr;
    TZNFilterTree *ncftMain = nullptr;

    QMenu *mnuZahlung = nullptr, *mnuZahlungsliste = nullptr;
    QAction *actOPSuche = nullptr, *actZahlAktuell = nullptr, *actZahlMarkierte = nullptr, *actOPListe = nullptr,
            *actDetails = nullptr, *actMenDokumenteLink = nullptr, *actMenDokumenteImport = nullptr;
    // "Dokumente": files linked to or copied into the open item's folder, and the folder itself.
    QMenu *mnuDokumente = nullptr;
    std::array<QAction *, 4> actZahlungsliste{};

protected:
    // What the subclass gives in its StartCreate, before the base builds.
    struct TSeite {
        bool Verkauf = true;
        TCustomOffpos *Offpos = nullptr;
        TfraGridBase *Grid = nullptr;
        QString Prefix;           // "OPAtr" / "OPBst"
        int FilterID = 3;         // saved-filter tree
        int RechtZahlung = 0, RechtListe = 0, RechtZahlungsliste = 0, RechtSumme = 0;
        QString KundenFenster;    // "TfrmKunden" / "TfrmLieferanten"
        QString BelegFenster;     // "TfrmAuftrag" / "TfrmBestellung"
    };
    void Setup(const TSeite &seite);
    const TSeite &Seite() const { return FSeite; }

    void StartCreate() override;
    void AfterCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintData() override;
    void SetFilter() override;
    void WriteToFilterList(TStringList &list) const override;
    void ReadFromFilterList(const TStringList &list) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    TZNwwDBEdit *DBEdit(const QString &name, const QString &field);
    // Reopens the list and stands on the item (its neighbour when it is gone).
    void ListeNeuOeffnen(qint64 lfdnr, qint64 nachbar);

private:
    void CreateControls();
    QWidget *CreateKarte();
    QWidget *CreateListe();
    void CreateToolbar();
    void ConnectHandlers();
    void ConnectFeld(TZNwwDBEdit *edit);
    // A section box and its fields in a group of their own.
    QGroupBox *Sektion(const char *titel, const char *name, TOPSektion sektion, QCheckBox *&box,
                       std::initializer_list<QWidget *> felder);
    void ZeigeSektionen();
    qint64 Nachbar() const;
    // The item is in OFFPOS (0 is none).
    bool PostenDa(qint64 lfdnr) const;

    TSeite FSeite;
    // Sections the user ticked on the item shown, kept until another item shows.
    QSet<int> FGetickt;
    qint64 FGeticktPosten = 0;
    bool FVerkauf = true;
    bool FSkontoArtikel = false;
    TCustomOffpos *FOffpos = nullptr;
    std::unique_ptr<TZNObjectDataSet> FOffposRows;
    std::unique_ptr<TMark> FMark;
    QString FCursorKey;
    int FStartKartei = 0;
    bool FNeuerPosten = false;
};

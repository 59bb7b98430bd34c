#pragma once
// TfrmArtInventur ("Inventur"): the counting rows of one reference date
// ("In&ventur-Stichtag") in the counting grid (gridqg3inventurfra.h), with
// the filter panel, the take-over wizard ("Artikel über&nehmen"), booking
// the counts ("alle &buchen", posting/inventurbuchung.h), removing booked
// rows, print ("Inventur") and the XML export and import
// (model/inventurxml.h). Opened from the article window's "&Inventur".
//
// The reference date starts at 31 December of the previous year from
// January to May, else of the current year; a changed date asks before the
// list changes to it. An empty counting table starts the wizard at once.
// The filter values are kept per user (InventurFilter), the free filter
// under InventurZNFilter; the reference date is not kept.

#include "forms/znbasemdifrm.h"

#include <QDateTime>

class QComboBox;
class QDateEdit;
class TzdDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TCustomInventur;
class TfraGridQG3Inventur;

class TfrmArtInventur : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;
    ~TfrmArtInventur() override;

    TCustomInventur &Inventur() const;
    // The reference date the list shows.
    const QDateTime &Stichtag() const { return FStichtag; }
    // 31.12. of the previous year in January to May, else of this year.
    static QDateTime StandardStichtag(const QDate &heute);

    // "Su&che beginnen" (an empty date field gets the default first).
    void Suche();
    // The date field was left or its calendar closed: asks before changing.
    void StichtagGeaendert();
    // "Artikel über&nehmen": the wizard as a dialog of this window.
    void ArtikelUebernehmen();
    // The wizard added rows for this date: the list changes to it.
    void UebernahmeFertig(const QDateTime &stichtag);
    // "alle &buchen" with its question and summary.
    void AlleBuchen();
    // "E&rledigte Inventurbuchungen entfernen".
    void ErledigteEntfernen();
    void Importieren();
    void Exportieren();
    void Drucken();
    void GeheZuArtikel();
    void FilterLeeren();
    // The status-bar text of the current row.
    QString StatusText() const;

    QDateEdit *edtStichtag = nullptr;
    QLineEdit *edtArtikelnr = nullptr, *edtBezeichnung = nullptr, *edtGruppe = nullptr, *edtVolltext = nullptr,
              *edtEAN = nullptr, *edtErfasstVon = nullptr;
    TzdDateEdit *edtDatumVon = nullptr, *edtDatumBis = nullptr;
    QComboBox *cbxLager = nullptr, *cbxStatus = nullptr, *cbxSuchart = nullptr;
    QPushButton *btnSuche = nullptr, *btnFilter = nullptr, *btnGruppe = nullptr;
    QLabel *lblAnzahl = nullptr;
    TfraGridQG3Inventur *fraGrid = nullptr;
    QAction *actAlleBuchen = nullptr, *actUebernehmen = nullptr, *actErledigte = nullptr, *actImport = nullptr,
            *actExport = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void SetFilter() override;
    void WriteToFilterList(TStringList &list) const override;
    void ReadFromFilterList(const TStringList &list) override;
    void DoNew() override;
    void PrintData() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *CreateFilterPanel();
    void CreateAktionen();
    void ZeigeAnzahl();
    bool HatZeilen() const;
    void LeereNeueZeileVerwerfen();
    // An empty new row dropped and pending input posted: false when that failed.
    bool Bereit();

    QDateTime FStichtag;
    QString FAuswahlZweck;
};

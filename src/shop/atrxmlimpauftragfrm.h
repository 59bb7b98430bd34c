#pragma once
// TfrmAtrXMLImpAuftrag ("Importierte Aufträge"): the orders the XML import
// staged in IMPAUFTRAG. "L&iste" lists them, filtered by status, origin and
// date ("bis" takes the whole day); "&Kartei" shows one with its addresses
// and, parsed again from its stored document, its delivery and payment
// method and its positions; "L&og" collects what the take-over reports.
// "&Aufträge übernehmen" takes the selected rows (or the current one) over
// into sales documents through TImpAuftragUebernahme (impauftraguebernahme.h).
//
// The user deletes staged rows (never the documents made from them), opens
// the document made from a row ("Eintrag bearbeiten"), assigns a customer
// or delivery address by hand through "Kundenverwaltung" in selection mode,
// and fetches new orders in the XML-import window. The XML-import window
// refreshes the list (form message 103) and brings it up after a run.
//
// The customer matching of the take-over lives in TImpAuftragKunde
// (impauftragkunde.h), the parse in TImpAuftragParser (impauftragparser.h);
// the window holds one of each. The filter is kept per user under
// "AtrXMLImpFilter" (keys "Status", "Herkunft", "DatumVon", "DatumBis"), the
// free filter under "AtrXMLImpZNFilter", the current row under
// "AtrXMLImpCursor".

#include "base/stringlist.h"
#include "db/memorydataset.h"
#include "db/znpoolobject.h"
#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"
#include "model/btobj_documents.h"

#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TImpAuftragKunde;
class TImpAuftragParser;
class TImpAuftragUebernahme;
class TZeitraumBox;

class TfraGridQG5ImpAuftrag : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

// The positions of the order shown, over an in-memory data set.
class TfraGridQG5ImpAuftragAtrpos : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmAtrXMLImpAuftrag : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmAtrXMLImpAuftrag(QWidget *parent = nullptr);
    ~TfrmAtrXMLImpAuftrag() override;

    TImpAuftragNoData *ImpAuftrag() const { return FImpAuftrag.get(); }
    TImpAuftragParser &Parser() const { return *FParser; }
    TImpAuftragKunde &Abgleich() const { return *FAbgleich; }
    // The positions grid's rows (closed when no order is shown).
    TMemoryDataSet &Positionen() { return FPositionen; }

    // The current row's order (see TImpAuftragParser); not quiet, the bags'
    // lines go to the log.
    bool ParseXML(bool quiet);
    void Log(const QString &line);

    // "Su&che beginnen": the filter applied, the rows counted and opened.
    void Suche();
    void FilterLeeren();
    // The delete action after its right.
    void Loeschen();
    // "Eintrag bearbeiten": the sales window on the row's document.
    void EintragBearbeiten();
    // "&Aufträge übernehmen": the selected rows, or the current one, after
    // the question; the log page shows the run and its counts.
    void AuftraegeUebernehmen();
    // "Neue Aufträge ab&rufen".
    void NeueAuftraegeAbrufen();
    // "In Kundendaten": kind 0 the customer, 1 the delivery address.
    void AdresseZuordnen(int kind);
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;

    QTabWidget *pgcMain = nullptr, *pgcAdressen = nullptr;
    QWidget *tsListe = nullptr, *tsKartei = nullptr, *tsLog = nullptr;
    QComboBox *cbxStatus = nullptr, *cbxHerkunft = nullptr;
    TZeitraumBox *grpDatum = nullptr;
    QPushButton *btnFilter = nullptr, *btnSuche = nullptr, *btnFilterLeeren = nullptr;
    QPushButton *btnKunZuordnen = nullptr, *btnLfrZuordnen = nullptr;
    QLabel *lblAnzahl = nullptr;
    QLineEdit *edtLieferart = nullptr, *edtZahlweise = nullptr;
    QPlainTextEdit *memLog = nullptr;
    TfraGridQG5ImpAuftrag *fraGrid = nullptr;
    TfraGridQG5ImpAuftragAtrpos *fraAtrpos = nullptr;
    QAction *actUebernehmen = nullptr, *actAlleMarkieren = nullptr, *actAbrufen = nullptr;

protected:
    void StartCreate() override;
    void AfterCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void SetFilter() override;
    void WriteToFilterList(TStringList &list) const override;
    void ReadFromFilterList(const TStringList &list) override;
    void PrintData() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void UebernehmeGewaehlte(TImpAuftragUebernahme &uebernahme, const std::vector<qint64> &gewaehlt);
    void CreateActions();
    QWidget *CreateListe();
    QWidget *CreateKartei();
    QWidget *CreateAdresse(const char *prefix, const char *nrFeld, QPushButton *&zuordnen, int kind);
    QLineEdit *Feld(QWidget *parent, const QString &field);
    void FillPositionen();
    void ClosePositionen();
    bool HatZeile() const;
    // The log lines not yet on the log page.
    void ZeigeLog();

    TZNObjHandle<TImpAuftragNoData> FImpAuftrag;
    std::unique_ptr<TImpAuftragParser> FParser;
    std::unique_ptr<TImpAuftragKunde> FAbgleich;
    TStringList FLog;
    TMemoryDataSet FPositionen;
    // The card's fields and the columns they show.
    std::vector<std::pair<QLineEdit *, QString>> FFelder;
    // Raised while a take-over runs: showing a row then does not parse.
    int FBusy = 0;
    int FLogGezeigt = 0;
    // Where a picked address goes: 0 customer, 1 delivery address.
    int FZuordnen = 0;
};

#pragma once
// TfrmGruppenAdrAssi ("Adressgruppen-Assistent"): marks the user's addresses
// by their group assignments (model/gruppenmarkierung.h). The include and
// exclude groups are the user's two persistent mark sets of groups, the same
// ones the group window shows as "m" and "m. Ausschluss". The data basis is
// all addresses, or the addresses an address window lists once that window
// has handed over its filter (CopyAdressenFilter); a filter of the wizard's
// own (page "Filter") restricts all addresses. Without any filter the fast
// run reads everything in one join; otherwise the addresses are read page
// by page through the address object's filter.
//
// After a run (also one ended by an error, which is shown) the result page
// names the marks set so far.

#include "db/znfilteritems.h"
#include "db/znpoolobject.h"
#include "forms/znbasemdifrm.h"
#include "model/btobj_addresses.h"

#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QStackedWidget;
class TfraGridQG5Gruppen;
class TMark;
class TZNFilter;

class TfrmGruppenAdrAssi : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmGruppenAdrAssi(QWidget *parent = nullptr);
    ~TfrmGruppenAdrAssi() override;

    enum TSeite { tsAdresswahl, tsMarkIncl, tsMarkExcl, tsFilter, tsZusammenfassung, tsResult };

    // The listed addresses of an address window become a choice (not chosen).
    void CopyAdressenFilter(const TZNDBObject &adressen);
    void Zurueck();
    void Weiter();
    void Ausfuehren();
    void UpdateWizard();
    // The filter that applies to the chosen data basis (the listed
    // addresses' copied one, or the wizard's own).
    TFilterItems &GeltenderFilter();
    int Seite() const;
    TMark *MarkIncl() const { return FMarkIncl.get(); }
    TMark *MarkExcl() const { return FMarkExcl.get(); }
    // The last run took the filtered way.
    bool LetzterLaufGefiltert() const { return FGefiltert; }

    QStackedWidget *pgcMain = nullptr;
    QRadioButton *rbtAlleAdressen = nullptr, *rbtFilterAdressen = nullptr, *rbtMarkInclOnce = nullptr,
                 *rbtMarkInclAll = nullptr, *rbtMarkExclOnce = nullptr, *rbtMarkExclAll = nullptr;
    QCheckBox *cbxCleanMarks = nullptr;
    QLabel *lblZusammenfassung = nullptr, *lblErgebnis = nullptr;
    QPushButton *btnZurueck = nullptr, *btnWeiter = nullptr, *btnAusfuehren = nullptr, *btnFilter = nullptr;
    TfraGridQG5Gruppen *fraGruppenIncl = nullptr, *fraGruppenExcl = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;

private:
    QWidget *Seite(const QString &titel, const QString &text);
    TfraGridQG5Gruppen *GruppenGrid(QWidget *seite, const char *name, TMark *mark);
    void FilterBearbeiten();
    QString Zusammenfassung();
    int Markieren(TMark &marks, bool gefiltert);

    TZNObjHandle<TGruppen> FGruppen;
    TZNObjHandle<TAdressen> FAdressen;
    TZNObjHandle<TAdressen> FListe;
    std::unique_ptr<TMark> FMarkIncl, FMarkExcl;
    TFilterItems FFilterItems;
    std::unique_ptr<TZNFilter> FZNFilter;
    QSet<qint64> FIncl, FExcl;
    bool FGefiltert = false;
};

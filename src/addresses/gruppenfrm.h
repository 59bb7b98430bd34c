#pragma once
// TfrmGruppen ("Adressgruppen"): every address group, its two per-user mark
// columns ("m" the groups whose addresses the marking wizard marks,
// "m. Ausschluss" those it excludes; a click toggles either), and below,
// with "Adressen anzeigen", the addresses of the current group. Stepping
// through groups does not reload that list for every row: it loads two
// seconds after the current group last changed, at most 500 rows (the
// label names the full count). Go-to opens the address's own window.
//
// New and change open TfrmGruppenEdit on the groups object; delete removes
// the group with its assignments and rewrites the group text of its
// addresses. On close the address windows refill their group display (104)
// and the document editors show their record again (101).

#include "db/znpoolobject.h"
#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"
#include "model/btobj_addresses.h"

#include <memory>

class QCheckBox;
class QLabel;
class TMark;

class TfraGridQG5Gruppen : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfraGridQG5GrZuordAdr : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmGruppen : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmGruppen(QWidget *parent = nullptr);
    ~TfrmGruppen() override;

    static constexpr int MaxAdressen = 500;

    TGruppen *Gruppen() const { return FGruppen.get(); }
    TGrZuordAdr *Adressen() const { return FAdressen.get(); }
    TMark *MarkIncl() const { return FMarkIncl.get(); }
    TMark *MarkExcl() const { return FMarkExcl.get(); }

    void DoNew() override;
    bool DoEdit() override;
    void Loeschen();
    void Aktualisieren();
    // The address window of the listed address's kind.
    void GeheZu();
    // The exclusion mark of the current group.
    void AusschlussUmschalten();
    void AdressenAnzeigenKlick();
    // What the countdown runs: the addresses of the current group.
    void AdressenLaden();

    TfraGridQG5Gruppen *fraGruppen = nullptr;
    TfraGridQG5GrZuordAdr *fraAdressen = nullptr;
    QCheckBox *cbxAdressenAnzeigen = nullptr;
    QLabel *lblAnzahl = nullptr;
    QAction *actMarkierAssistent = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintData() override;
    void DataRefreshTimer() override;

private:
    bool HatGruppe() const;
    QWidget *CreateAdressenListe();
    void CreateAktionen();

    TZNObjHandle<TGruppen> FGruppen;
    TZNObjHandle<TGrZuordAdr> FAdressen;
    std::unique_ptr<TMark> FMarkIncl, FMarkExcl;
    QWidget *FAdressenPanel = nullptr;
    qint64 FGezeigteGruppe = -1;
};

// What the group windows share: the messages sent when one closes, the
// group deleted after the question, the cached group list flagged.
void GruppenFensterGeschlossen(TfrmZNBase *sender);
bool GruppeLoeschen(QWidget *owner, TGruppen &gruppen);
// The per-user marks of groups in the column (MGRUPPENLFDNR, MGRUPPENEXCLLFDNR), loaded.
std::unique_ptr<TMark> GruppenMarks(TZNDBObject &gruppen, const QString &spalte);

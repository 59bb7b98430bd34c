#pragma once
// The options page "Allgemein" / "Lieferart / Zahlweise": the payment methods
// with the two footer texts of the current one below them, and the delivery
// methods, each list with "Neu", "Ändern" and "Löschen". Each confirmed
// change is written at once (Cancel of the options keeps it).
//
// A payment method is edited in TfrmZahlweiseEdit; a delivery method, a bare
// name, in an input dialog. A delivery method's name that another one has
// already is refused with "Es existiert schon eine Lieferart mit dem Namen!"
// on "Neu" and on "Ändern" alike: the new row is dropped, a change undone.
// Deleting asks first; documents and addresses that name the method keep
// their text.

#include "model/btobj_documents.h"
#include "options/einstgrid.h"
#include "options/einstseite.h"

#include <memory>

class QPushButton;
class TZNDBMemo;
class TZNObjectDataSet;
class TzdDataSource;

class TfraGridQG5Zahlweise : public TfraGridQG5Einst {
    Q_OBJECT
public:
    using TfraGridQG5Einst::TfraGridQG5Einst;

protected:
    void StartCreate() override;
};

class TfraGridQG5Lieferart : public TfraGridQG5Einst {
    Q_OBJECT
public:
    using TfraGridQG5Einst::TfraGridQG5Einst;

protected:
    void StartCreate() override;
};

namespace Options {

class TEinstAllgemein3 : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstAllgemein3(TfrmEinstellungen &dialog);
    ~TEinstAllgemein3() override;

    void LSAllgemein3(bool load);
    void btnZahlweiseNeuClick();
    void btnZahlweiseAendernClick();
    void btnZahlweiseLoeschenClick();
    void btnLieferartNeuClick();
    void btnLieferartAendernClick();
    void btnLieferartLoeschenClick();

    TZahlweise *Zahlweise() const { return FZahlweise.get(); }
    TLieferart *Lieferart() const { return FLieferart.get(); }

    TfraGridQG5Zahlweise *grdZahlweise = nullptr;
    TfraGridQG5Lieferart *grdLieferart = nullptr;
    TZNDBMemo *dbmemAtrFusstext = nullptr, *dbmemBstFusstext = nullptr;
    QPushButton *btnZahlweiseNeu = nullptr, *btnZahlweiseAendern = nullptr, *btnZahlweiseLoeschen = nullptr;
    QPushButton *btnLieferartNeu = nullptr, *btnLieferartAendern = nullptr, *btnLieferartLoeschen = nullptr;

private:
    // Posts the delivery method's name; a name that exists already is
    // refused and the insert or change dropped.
    void LieferartSpeichern(const QString &name);
    TZNObjHandle<TZahlweise> FZahlweise;
    TZNObjHandle<TLieferart> FLieferart;
    std::unique_ptr<TZNObjectDataSet> FZahlweiseRows;
    TzdDataSource *FZahlweiseSource = nullptr;
};

TEinstPage MakeEinstAllgemein3(TfrmEinstellungen &dialog);

} // namespace Options

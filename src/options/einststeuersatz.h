#pragma once
// The options page "Steuersätze": the company's tax rates in a read-only
// list with the current rate's code and its two substitute codes below, and
// the buttons "&Neu", "Änd&ern", "&Löschen" and "Fibu-&Konten". Each
// confirmed dialog or deletion is written at once (Cancel of the options
// keeps it), and the shared tax rates and the cached tax list are read again.
//
// The page's tax-rate object comes from the pool when the page first loads
// and goes back with the page. Deleting refuses the last rate, asks, and
// for a one-character code (a rate of articles and positions) counts the
// articles and document positions that use it and warns before going on.

#include "model/btobj_documents.h"
#include "options/einstgrid.h"
#include "options/einstseite.h"

#include <memory>

class QPushButton;
class TZNObjectDataSet;
class TZNwwDBEdit;
class TzdDataSource;
struct TFormClass;

class TfraGridQG5StSatz : public TfraGridQG5Einst {
    Q_OBJECT
public:
    using TfraGridQG5Einst::TfraGridQG5Einst;

protected:
    void StartCreate() override;
};

namespace Options {

class TEinstSteuersatz : public TEinstSeite {
    Q_OBJECT
public:
    explicit TEinstSteuersatz(TfrmEinstellungen &dialog);
    ~TEinstSteuersatz() override;

    void LSSteuersatz(bool load);
    void btnStSatzNeuClick();
    void btnStSatzAendernClick();
    void btnFibuKontenClick();
    void btnStSatzLoeschenClick();

    TStSatz *StSatz() const { return FStSatz.get(); }

    TfraGridQG5StSatz *grdStSatz = nullptr;
    TZNwwDBEdit *dbedtSteuersatz = nullptr, *dbedtSteuersatzEG = nullptr, *dbedtSteuersatzSonst = nullptr;
    QPushButton *btnStSatzNeu = nullptr, *btnStSatzAendern = nullptr, *btnStSatzLoeschen = nullptr,
                *btnFibuKonten = nullptr;

private:
    void Bearbeiten(const TFormClass &dialogClass);
    // The current rate in the dialog; without one the user is sent to "&Neu".
    void Aendern(const TFormClass &dialogClass);
    bool LoeschenBestaetigt();
    TZNObjHandle<TStSatz> FStSatz;
    std::unique_ptr<TZNObjectDataSet> FRows;
    TzdDataSource *FSource = nullptr;
};

TEinstPage MakeEinstSteuersatz(TfrmEinstellungen &dialog);

} // namespace Options

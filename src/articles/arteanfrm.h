#pragma once
// TfrmArtEAN ("EAN-Codes"): the further EAN codes of one article (ARTEAN)
// beside the main code of the card, each with its check-digit status ("OK" or
// "Fehler"; a wrong code is still kept). "Neu" opens the entry dialog
// (TfrmArtEANGen) for any number of codes at once; "Ändern" asks for the code
// again ("EAN ändern"), a blank answer changing nothing; a code another
// article has is refused by the database and reported.
//
// Opened on an article's record number from the button of the card's "EAN"
// field; the window closes again when there is no such article.

#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"

class TArtEAN;
class TArtikel;
class TfraNavigatorPanel;

class TfraGridQG5ArtEAN : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmArtEAN : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;
    ~TfrmArtEAN() override;

    TArtikel &Artikel() const { return *FArtikel; }
    TArtEAN &Codes() const { return *FCodes; }

    void DoNew() override;
    // "Änd&ern": the selected code changed through the input box.
    bool DoEdit() override;

    TfraGridQG5ArtEAN *fraGrid = nullptr;
    TfraNavigatorPanel *fraNavigator = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintMasterData() override;

private:
    bool HatArtikel() const;

    TArtikel *FArtikel = nullptr;
    TArtEAN *FCodes = nullptr;
};

#pragma once
// TfrmSearchSernr ("Seriennummernsuche"): every serial number that contains
// the typed part anywhere, case ignored ("Suchen"). Go-to opens, by the
// focused column, the sales document ("Auftragnr.", "Datum Verkauf") or the
// purchase document ("Bestellnr.", "Datum Einkauf") on the serial number's
// position, or the article ("Artikelnr."); other columns open nothing.
// Change opens the serial-number dialog of the article windows (by class
// name; the command hides while it is not part of the program); delete
// refuses a number sold or bought on a position.

#include "db/znpoolobject.h"
#include "forms/znbasemdifrm.h"
#include "forms/zngridqg5fra.h"
#include "model/btobj_articles.h"

class QLineEdit;

class TfraGridQG5SearchSernr : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmSearchSernr : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmSearchSernr(QWidget *parent = nullptr);
    ~TfrmSearchSernr() override;

    TArtsernr *Seriennummern() const { return FArtsernr.get(); }
    bool HatZeile() const;

    void Suchen();
    // The number into the search field, then the search (other windows call
    // it by name).
    Q_INVOKABLE void SucheSeriennummer(const QString &nummer);
    // Go-to by the grid column of that field name (the focused one from the toolbar).
    void GeheZu(const QString &feld);
    bool DoEdit() override;
    void Loeschen();

    QLineEdit *edtSuche = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;

private:
    TZNObjHandle<TArtsernr> FArtsernr;
};

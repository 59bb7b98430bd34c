#pragma once
// TfrmArtInventurAddArtikel ("Artikel übernehmen"): the wizard that fills
// a stock-taking's list with the stock-keeping articles of a filter
// (posting/inventuruebernahme.h). Page 1 asks the reference date (needed)
// and the count date (may stay empty), page 2 the article number, the
// store ("- (Alle)": every store), the group, the marks and what the count
// starts with. "&Ausführen" adds the rows to the inventory window's list,
// says how many, and the window changes to the wizard's reference date.
// Opened as a dialog by the inventory window, which is its caller.

#include "forms/znbasemdifrm.h"

#include <QDateTime>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TfrmArtInventur;
class TzdDateEdit;

class TfrmArtInventurAddArtikel : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;

    void SetStichtag(const QDateTime &stichtag);
    // "&Weiter": page 2 when the reference date reads, else the message.
    void Weiter();
    void Zurueck();
    // "&Ausführen": takes the articles over.
    void Ausfuehren();

    QStackedWidget *pgcSeiten = nullptr;
    // Both may be emptied: the reference date is asked for at "&Weiter".
    TzdDateEdit *edtStichtag = nullptr, *edtZaehldatum = nullptr;
    QLineEdit *edtArtikelnr = nullptr, *edtGruppe = nullptr;
    QComboBox *cbxLager = nullptr, *cbxMarkierung = nullptr;
    QCheckBox *chkBestand = nullptr, *chkNull = nullptr;
    QPushButton *btnZurueck = nullptr, *btnWeiter = nullptr, *btnAusfuehren = nullptr, *btnSchliessen = nullptr,
                *btnGruppe = nullptr;

protected:
    void StartCreate() override;
    void PrepareMDIDialog(TfrmZNBase *caller, TZNDBObject *activeObj, TfraGridBase *gridFrame, TZNDBObject *masterObj,
                          TfraGridBase *masterGridFrame, quint8 dialogMode) override;

private:
    QWidget *SeiteStichtag();
    QWidget *SeiteFilter();
    void Seite(int seite);
    void GruppeWaehlen();
    static QDateTime Datum(const TzdDateEdit *edit);

    QPointer<TfrmArtInventur> FFenster;
};

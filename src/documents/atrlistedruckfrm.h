#pragma once
// TfrmAtrListeDruck: the small window the sales window opens as its dialog
// (GetMDIDialog with its document list object) before it prints the order
// list or the commission statement. It binds its controls to the choices
// (atrlistedruck.h) and hands the print data to the print dialog.
//
//   auto *dialog = static_cast<TfrmAtrListeDruck *>(
//       GetMDIDialog(*ModuleRegistry().FindWindowClass("TfrmAtrListeDruck"), this, auftrag, 0, nullptr, nullptr, nullptr, 0));
//   dialog->SetModul(QStringLiteral("AtrLAL"), false, grid->OrderByData());

#include "db/znqueryslave.h"
#include "documents/atrlistedruck.h"
#include "forms/znbasemdifrm.h"

#include <array>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QToolButton;

class TfrmAtrListeDruck : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmAtrListeDruck(QWidget *parent = nullptr);
    ~TfrmAtrListeDruck() override;

    // The module to print (empty: the one the commission switch names,
    // "AtrLPL" or "AtrLAL"); caption, help and kinds follow the switch.
    void SetModul(const QString &modul, bool provision, const TOrderByData &order);
    const TAtrListeDruckWahl &Wahl() const { return FWahl; }
    int HelpContext() const { return FWahl.HelpContext; }

    void edtVertreternrCustomDlg();
    void actTBDruckenExecute();
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen) override;

    QCheckBox *cbxVertreter = nullptr, *cbxZeitraum = nullptr;
    QLineEdit *edtVertreternr = nullptr;
    QToolButton *btnVertreternr = nullptr;
    QDateEdit *dtpVon = nullptr, *dtpBis = nullptr;
    QRadioButton *rbtAlle = nullptr, *rbtMarkierte = nullptr, *rbtAufgelistete = nullptr;
    std::array<QCheckBox *, 6> cbxArten{};

protected:
    void StartCreate() override;

private:
    void ControlsToWahl();

    TAtrListeDruckWahl FWahl;
    TOrderByData FOrder;
};

void RegisterAtrListeDruck();

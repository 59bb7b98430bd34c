#pragma once
// TfraNavigatorPanel: the strip at the top of the windows that show the
// details of one address, article or document (its contacts, prices, serial
// numbers ...). It shows the key data of the current row of a bound table
// object (number, name and address lines, four captioned values), moves that
// object to its first, previous, next or last row, and opens the row's own
// list window when one of its labels is clicked.
//
//   panel->Set_ZNDBObject(articles);   // captions by kind, then the row
//   panel->PrintData();                // again after the object moved
//
// The panel neither owns nor watches the object: the window that binds it
// unbinds it (Set_ZNDBObject(nullptr)) before the object goes. Without an
// object or a row it shows empty values and ignores clicks.

#include "forms/navigatorkind.h"
#include "forms/znbasefra.h"

#include <QLabel>
#include <QToolButton>
#include <array>
#include <functional>

class TZNDBObject;

class TfraNavigatorPanel : public TfraZNBase {
    Q_OBJECT
public:
    explicit TfraNavigatorPanel(QWidget *parent = nullptr);

    TZNDBObject *ZNDBObject() const { return FZNDBObject; }
    // Binds the object (nullptr unbinds): captions by its kind, value labels
    // aligned behind the widest caption, then the display.
    void Set_ZNDBObject(TZNDBObject *object);
    // The fourth article value: the last sale instead of the mean purchase price.
    bool ShowLastSale() const { return FShowLastSale; }
    void Set_ShowLastSale(bool on);

    void PrintData();
    void btnFirstClick();
    void btnPriorClick();
    void btnNextClick();
    void btnLastClick();
    // Opens the window of the current row's kind on that row, owned by the
    // panel's form; a window of the class already open is reused.
    void lblLabelClick();

    // After each display.
    std::function<void()> OnAfterPrintData;

    QLabel *lblID;
    std::array<QLabel *, 4> lblA;
    std::array<QLabel *, 4> lblBT;
    std::array<QLabel *, 4> lblB;
    QWidget *panButtons;
    QToolButton *btnFirst;
    QToolButton *btnPrior;
    QToolButton *btnNext;
    QToolButton *btnLast;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetCaptions();
    void FitValues();
    void PlaceRight();
    void ClearValues();
    void Move(void (TZNDBObject::*step)());
    bool HoldsRow() const;

    TZNDBObject *FZNDBObject = nullptr;
    TNavigatorArt FArt = nkNone;
    bool FShowLastSale = false;
};

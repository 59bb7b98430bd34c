#pragma once
// TfrmErsterStart: the window of the first start on a computer. One
// read-only page per product (the tabs are hidden): the page of the
// product that runs is shown - first steps and the maker's products that
// go with it, with links to their web pages. "&Schließen" closes it.
//
//   TimeForErsterStart(prg.ErsterStart);

#include "forms/znbasedlg.h"

class QStackedWidget;
class QTextBrowser;
class QPushButton;

class TfrmErsterStart : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmErsterStart(QWidget *parent = nullptr);

    // Shows the page of the product kind (1 this program, 2 the mail
    // product); any other kind keeps the page shown.
    void ShowProductPage(int produkt);

    QStackedWidget *pcMain = nullptr;
    QTextBrowser *redTessaro = nullptr;
    QTextBrowser *redKuvara = nullptr;
    QPushButton *btnSchliessen = nullptr;

protected:
    // The page of the product that runs.
    void StartCreate() override;
};

// Shows the window modally when `ersterStart` is true.
void TimeForErsterStart(bool ersterStart);

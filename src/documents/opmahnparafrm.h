#pragma once
// TfrmOPMahnPara ("Mahnvorgaben"): the five dunning levels of MAHNPARA,
// one at a time (the record navigation moves between them), and the level
// from which printing a letter locks the customer's orders (AtrAutomSperre).
// Missing levels are created with their defaults whenever the window
// takes the parameters; Shift+Alt+D deletes the shown level without a
// question, so that it returns with its defaults.

#include "forms/znbasemdifrm.h"

#include <memory>

class QComboBox;
class QLabel;
class TZNDBMemo;
class TZNObjectDataSet;
class TZNwwDBEdit;
class TzdDataSource;

class TfrmOPMahnPara : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmOPMahnPara(QWidget *parent = nullptr);
    ~TfrmOPMahnPara() override;

    static int GetRightIdent() { return 53259; }

    // Shift+Alt+D.
    void StufeLoeschen();
    void AutomSperreGewaehlt(int index);

    TzdDataSource *dsMahnPara = nullptr;
    QLabel *lblStufe = nullptr, *lblWaehrungGebuehr = nullptr, *lblWaehrungMindest = nullptr;
    TZNwwDBEdit *dbedtMahntitel = nullptr, *dbedtMahngebuehr = nullptr, *dbedtMahnzinsen = nullptr,
                *dbedtMindestbetrag = nullptr, *dbedtZahlfrist = nullptr;
    TZNDBMemo *memMahntext = nullptr;
    QComboBox *comAutomSperre = nullptr;

protected:
    void StartCreate() override;
    void AfterCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;
    void OpenMDIForm(qint64 lfdnr) override;
    void PrintData() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<TZNObjectDataSet> FRows;
};

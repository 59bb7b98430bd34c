#pragma once
// TfrmImport: the import tool's one window, a wizard of three pages: what to
// carry over (page 1), the old products' folders and the target database
// (page 2), the run with its counters (page 3). The run itself is
// TImportRun's; the window shows its counters and key and keeps the run's
// buttons disabled once it has run, so a second run needs a new start.

#include "importtool/core/importrun.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QGridLayout;

class TfrmImport : public QWidget {
    Q_OBJECT
public:
    explicit TfrmImport(QWidget *parent = nullptr);
    ~TfrmImport() override;

    int Mode() const { return FMode; }
    int PageIndex() const;
    TImportRun &Run() { return *FRun; }
    TDBConnect &Connect() { return FConnect; }
    const TImportSettings &Settings() const { return FSettings; }
    // How often the window sounded the error beep.
    int Beeps() const { return FBeeps; }
    // The text of the key panel (without its caption).
    QString KeyText() const;

    QCheckBox *chkRizmont = nullptr;
    QCheckBox *chkKuvara = nullptr;
    QLabel *lblHint1 = nullptr;
    QPushButton *btnWeiter1 = nullptr;
    QPushButton *btnSchliessen1 = nullptr;

    QGroupBox *grpQuelle = nullptr;
    QComboBox *cbDataPath = nullptr;
    QComboBox *cbMailDataPath = nullptr;
    QComboBox *cbUserPath = nullptr;
    QComboBox *cbFormPath = nullptr;
    QComboBox *cbDBServer = nullptr;
    QComboBox *cbDBName = nullptr;
    QLabel *lblHint2 = nullptr;
    QPushButton *btnZurueck2 = nullptr;
    QPushButton *btnWeiter2 = nullptr;

    QLabel *lblHeader = nullptr;
    QLabel *lblHeaderValues = nullptr;
    QLabel *lblKey = nullptr;
    QCheckBox *chkUseCache = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnZurueck3 = nullptr;
    QAction *actLogCheck = nullptr;

    // The "Bearbeitet" and "Gesamtanzahl" panels and the "2. Lauf" mark of
    // a counter row; nullptr for an unknown row.
    QLabel *DoneLabel(const QString &row) const;
    QLabel *TotalLabel(const QString &row) const;
    QLabel *SecondRunLabel(const QString &row) const;

    void ModeClicked();
    void Weiter1();
    void Weiter2();
    void Zurueck();
    void StartImport();
    void PartListImport();
    // The mail import's part of the run (modes 16 and 17), and the check of
    // its log of unresolved mail links (Ctrl+Alt+L).
    void ImportKuvara();
    void CheckLogFile();
    // The log the last mail import wrote; empty before.
    const QString &MailLogFile() const { return FMailLogFile; }

private:
    struct TCounterRow {
        QLabel *Done, *Total, *Second;
    };
    QWidget *CreatePage1();
    QWidget *CreatePage2();
    QWidget *CreatePage3();
    void InitDBControls();
    void InitPaths();
    void FillHeader();
    void ShowCounters();
    void SaveSettings();
    void Beep();
    void ReportFailure();
    void SetRunControls(bool enabled);
    QComboBox *HistoryCombo(const QString &section);
    QStringList HistoryFields() const;

    QStackedWidget *FPages = nullptr;
    int FMode = 0;
    int FBeeps = 0;
    TDBConnect FConnect;
    TImportDB FDB;
    std::unique_ptr<TImportRun> FRun;
    TImportSettings FSettings;
    QMap<QString, TCounterRow> FCounterRows;
    QMap<QString, QComboBox *> FHistoryCombos;
    QString FMailLogFile;
};

// The tool's start on a desktop (main calls it): the title, the exception
// hook (which adds the running step and the key to an error's text), the
// window with its settings, shown. The caller runs the event loop.
TfrmImport *StartImportTool();
// Whether a desktop is there to show the window on.
bool ImportToolHasDesktop();

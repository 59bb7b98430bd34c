#pragma once
// TfrmAtrXMLImport ("XML-Import"): brings shop orders into the program. Its
// internet page fetches the order document of one of the five shop sources
// (the boxes "URL1:" to "URL5:" work as radio buttons, a source without
// address is disabled), its folder page reads the ticked XML and CSV files
// of a folder; "&Weiter" runs the visible page (atrxmlimportlauf.h) and
// shows the log page, after which "&Zurück" returns. After a run the
// imported-orders window ("TfrmAtrXMLImpAuftrag", opened by its class name
// through the module registry) is refreshed and brought to the front.
//
// The main menu opens it and calls ActivateInternet or ActivateFiles:
//
//   auto *form = GetMDIForm<TfrmAtrXMLImport>(nullptr);
//   form->ActivateFiles();
//
// The chosen source, the save-to-file switch and the folder page's fields
// are company-wide settings, stored when the window closes; the sources
// themselves are edited in the options ("Einstellungen").

#include "base/stringlist.h"
#include "forms/znbasemdifrm.h"

#include <array>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class TAtrXMLImportLauf;

class TfrmAtrXMLImport : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmAtrXMLImport(QWidget *parent = nullptr);
    ~TfrmAtrXMLImport() override;

    void ActivateInternet();
    void ActivateFiles();
    // Fills the file list from the folder field.
    void ShowFiles();
    // The run of the visible page.
    void btnWeiterClick();
    void btnZurueckClick();

    // The highest ticked source, 0 when none is.
    int GewaehlteQuelle() const;
    // The log of the last run, line by line.
    const TStringList &Log() const { return FLog; }

    QStackedWidget *pgcMain = nullptr;
    QWidget *tsInternet = nullptr, *tsDatei = nullptr, *tsLog = nullptr;
    std::array<QCheckBox *, 5> chkURL{};
    QCheckBox *chkToFile = nullptr;
    QPushButton *btnEinstellungen = nullptr;
    QLineEdit *edtDir = nullptr, *edtDefFile = nullptr, *edtArchivDir = nullptr;
    QPushButton *btnDir = nullptr, *btnDefFile = nullptr, *btnArchivDir = nullptr;
    QLineEdit *edtAtrNrOffset = nullptr, *edtKunNrOffset = nullptr, *edtLfrNrOffset = nullptr;
    QTreeWidget *tvFiles = nullptr;
    QRadioButton *rbArchivieren = nullptr, *rbLoeschen = nullptr, *rbLassen = nullptr;
    QPlainTextEdit *memLog = nullptr;
    QPushButton *btnZurueck = nullptr, *btnWeiter = nullptr, *btnSchliessen = nullptr, *btnHilfe = nullptr;

protected:
    void StartCreate() override;
    void StartDestroy() override;
    void LoadSetupData() override;

private:
    QWidget *MakeInternetPage();
    QWidget *MakeDateiPage();
    QWidget *MakeLogPage();
    QWidget *MakeNachImport(QWidget *parent);
    void QuelleClicked(int index);
    void LoadFileSettings();
    void SaveSettings();
    void ChooseDir(QLineEdit *edit, bool refreshFiles);
    void ChooseDefFile();
    void ShowRunPage(QWidget *page);
    void ShowLogPage();
    void ShowImportedOrders();
    void Einstellungen();
    QString FileMode() const;

    TStringList FLog;
    std::unique_ptr<TAtrXMLImportLauf> FLauf;
    bool FDateiLauf = false;
};

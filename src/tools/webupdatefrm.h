#pragma once
// TfrmWebupdate ("Webupdate"): the update check as a list window. The
// information page names the installed product, version and date; "&Weiter"
// fetches the version file (webupdate.h) and reports on the connection page
// whether a newer version is to be had, which the user then installs through
// the system's package management. Its status texts go to the status bar
// and the log, except a text that quotes the version file's address.
//
//   StartWebupdate(caller);   // opens the window or brings it to the front

#include "forms/znbasemdifrm.h"
#include "tools/webupdate.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

class TfrmWebupdate : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    enum TPage { tsInfo, tsConnect };

    explicit TfrmWebupdate(QWidget *parent = nullptr);
    ~TfrmWebupdate() override;

    void OpenMDIForm(qint64 lfdnr) override;
    // The settings, each time the window opens.
    void ReadSetup();
    // "&Weiter": the check with its log.
    void actWizardNextExecute();
    // A status text: to the status bar and the log, unless it quotes the
    // version file's address.
    void Status(const QString &text);

    TPage Page() const;
    const TWebUpdateSettings &Settings() const { return FSettings; }
    TUpdateConnect UpdateConnect() const { return FSettings.Connect; }
    // The authorities the check trusts in place of the system's (tests).
    QByteArray CaCertificates;

    QLabel *lblInfo = nullptr;
    QPushButton *btnWeiter = nullptr, *btnAbbruch = nullptr, *btnSchliessen = nullptr;
    QGroupBox *grpWasIstNeu = nullptr;
    QPlainTextEdit *memWasIstNeu = nullptr, *memLog = nullptr;
    QProgressBar *pbFortschritt = nullptr;
    QLabel *lblStatus = nullptr; // the status line

protected:
    void StartCreate() override;

private:
    void Check();

    QStackedWidget *FPages = nullptr;
    TWebUpdateSettings FSettings;
};

// "Programm aktualisieren": the window, or the open one to the front.
void StartWebupdate(TfrmZNBase *caller);

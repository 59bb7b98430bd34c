#pragma once
// TfrmDialPhone ("Telefonnummer wählen"): the call window. It shows whom the
// call is for (one row per information line), the number box with the other
// numbers of the record, a call timer, the status and, on request, every
// status text of this window. "&Wählen" dials through the dialling module
// (tapidialdm.h), "&Auflegen" hangs up; afterwards the call becomes a
// contact of the address, a task in the mail product or an e-mail. It stays
// on top of every window and keeps an icon in the main window's task bar
// that brings it back when a follow-up action or minimising hid it.
//
// At most one exists (PhoneDialDlg, forms/phonedial.h, keeps to that).
// Closing it does not hang up; it stores whether the detailed status was
// shown (TelDetailedStatus).

#include "tools/tapidialdm.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;

struct TDialPhoneArgs {
    QString Titel;
    QString AP;
    QString NumCont;
    qint64 AdressenLfdnr = 0;
    QString NumTask;
    QString EMail;
    QStringList Info; // "label" TAB "value"
    QString Nummer;
    bool Folgeaktionen = true;
    QString Nummern; // quoted comma text
};

class TfrmDialPhone : public QWidget, public ITapiDialView {
    Q_OBJECT
public:
    // parent: the modal window the call is made from (none: on its own).
    explicit TfrmDialPhone(const TDialPhoneArgs &args, QWidget *parent = nullptr);
    ~TfrmDialPhone() override;

    const QString &AP() const { return FArgs.AP; }
    const QString &EMail() const { return FArgs.EMail; }
    const QString &NumCont() const { return FArgs.NumCont; }
    const QString &NumTask() const { return FArgs.NumTask; }

    void StatusMsg(const QString &text) override;
    void CallConnected() override;
    void CallIdle() override;
    void DialFailed(bool inUse) override;

    void Waehlen();
    void Auflegen();
    void WartezeitUeberschritten();
    void DetailToggle();
    void NeuerKontakt();
    void NeueAufgabe();
    void NeueEMail();
    void BringToFront();

    void TimerTick();
    void TimerReset();
    void TimerStart();
    void TimerStop();

    QGroupBox *grpAngerufener = nullptr;
    QComboBox *comPhone = nullptr;
    QLabel *lblBeginn = nullptr, *lblDauer = nullptr, *lblEnde = nullptr;
    QToolButton *btnTimerStart = nullptr, *btnTimerStop = nullptr, *btnTimerReset = nullptr;
    QLabel *panStatus = nullptr;
    QToolButton *btnDetail = nullptr;
    QPlainTextEdit *memStatus = nullptr;
    QPushButton *btnWaehlen = nullptr, *btnAuflegen = nullptr, *btnSchliessen = nullptr, *btnHilfe = nullptr;
    QToolButton *btnNeuerKontakt = nullptr, *btnNeueAufgabe = nullptr, *btnNeueEMail = nullptr;
    QTimer *tmrDauer = nullptr, *tmrWarten = nullptr;
    // The icon in the main window's task bar (none without a main window).
    QPointer<QToolButton> panPhoneIcon;

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateControls();
    QWidget *CreateDataGroup();
    QWidget *CreateTimerGroup();
    QWidget *CreateButtons();
    QWidget *CreateFollowUps();
    void PlacePhoneIcon();
    void ShowDetail(bool shown);
    void HideForFollowUp();
    template <class F>
    void Guarded(F &&action);

    TDialPhoneArgs FArgs;
    TdmTAPIDial *FDial = nullptr;
    QVBoxLayout *FStatusLayout = nullptr;
    QWidget *FStatusPanel = nullptr;
    QWidget *FDetailPanel = nullptr;
};

// Opens the call window (the service behind PhoneDialDlg).
TfrmDialPhone *OpenDialPhone(const TDialPhoneArgs &args);

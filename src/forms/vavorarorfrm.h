#pragma once
// TfrmVavoraror: "DB Verbindungsdiagnose". When the program cannot reach its
// database, or when the user asks for system information, it gathers what
// helps to find the cause: the error text, the program's files and folders,
// the connection settings, whether the server host answers to ping and
// takes connections on its port, whether the program's database users
// exist on it (listed and completed only with the administrator's password
// typed in by the user, which is not kept), the server's version, and whether the program's connection can be
// opened now. Every line goes into a readable protocol, which is shown and
// copied into the diagnosis log, and which the user can send by mail with
// the program's INI files and the diagnosis log.
//
// No check stops the others: a failure is one protocol line with the error's
// class and text, and its field stays empty or unticked. Passwords never
// reach the protocol or the mail: keys naming a password are masked in the
// INI texts and in the copies attached.
//
// With the embedded engine (no server set) there is no host: IP, ping and
// port are skipped, the port line is still logged unticked. A server
// "host/3051" is pinged by its host alone and checked on port 3051.
//
//   ShowVavoraror(message, 180);   // after a failed connect
//   ShowVavoraror(QString(), 0);   // "Systeminformationen"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;

// The help topic of the window opened after a failed connect.
inline constexpr int VavorarorHelpContext = 180;
// The server port when the setting names none.
inline constexpr quint16 VavorarorDefaultPort = 3050;

class TfrmVavoraror : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVavoraror(const QString &fehlermeldung, int helpContext, QWidget *parent = nullptr);

    // The network checks; the defaults run "ping" and a TCP connection.
    // Each answers success and otherwise sets the error text.
    std::function<bool(const QString &target, QString &error)> Ping;
    std::function<bool(const QString &host, quint16 port, QString &error)> ConnectPort;

    // All checks, filling the fields and the protocol.
    void Init();
    const QString &Protokoll() const { return FProtokoll; }
    bool SendRequested() const { return FSendRequested; }
    // Hands the protocol and the ticked files to the desktop's mail program.
    void SendMail();

    // The value control of the field with the label ("DB-Server" ...).
    QWidget *Field(const QString &label) const;
    QString FieldText(const QString &label) const;
    bool FieldTicked(const QString &label) const;

    // Protocol operations.
    void Log(const QString &text);
    void LogTitle(const QString &text, bool doubleTitle);
    void ELog(const QString &prefix, const QString &errorClass, const QString &message);
    void LBLog(const QString &label);

    QTabWidget *pcMain = nullptr;
    QWidget *tsFehlermeldung = nullptr;
    QWidget *tsProgramm = nullptr;
    QWidget *tsVerbindung = nullptr;
    QWidget *tsServer = nullptr;
    QWidget *tsProtokoll = nullptr;
    QWidget *tsDBCheck = nullptr;
    QTextBrowser *redFehler = nullptr;
    QLabel *lblHilfe = nullptr;
    QPlainTextEdit *memProtokoll = nullptr;
    QLineEdit *edtMailTo = nullptr;
    QCheckBox *cbPrgIni = nullptr;
    QCheckBox *cbDataIni = nullptr;
    QCheckBox *cbDiagnose = nullptr;
    // The "DB-Check" page: the server's maintenance options, "Start" and
    // the run's output.
    QList<QCheckBox *> FCheckOptions;
    QPushButton *btnDBCheck = nullptr;
    QPlainTextEdit *memDBCheck = nullptr;
    // Runs the maintenance with the ticked options on the current company.
    void RunDBCheck();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *BuildFieldPage(const QStringList &labels, const QStringList &memoLabels, const QStringList &tickLabels);
    QWidget *BuildProtokollPage();
    QWidget *BuildDBCheckPage();
    void FillProgramFields();
    void FillConnectionFields();
    void ServerChecks();
    void CheckUsers();
    void CheckServerInfo();
    void CheckConnection();
    void LogSection(const QString &title, const QStringList &labels);
    void LogFile(const QString &fileName);
    void SetField(const QString &label, const QString &text);
    void Tick(const QString &label, bool ticked);
    void RequestSend();
    unsigned DBCheckOptions() const;

    QString FProtokoll;
    QElapsedTimer FLastLine;
    bool FSendRequested = false;
    bool FStarted = false;
    int FHelpContext = 0;
    QList<QPair<QString, QWidget *>> FFields;
};

// Shows the window modally; sends the mail afterwards when asked to.
void ShowVavoraror(const QString &fehlermeldung, int helpContext);

// The INI text with the value of every key naming a password replaced.
QString MaskPasswordKeys(const QString &iniText);

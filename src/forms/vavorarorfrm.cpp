/*
 * Gathers what helps to find out why a database connection fails, shows it in a tabbed dialog and
 * writes it into one text protocol. The label lists drive the field pages: they build the widgets,
 * and the same strings later find a widget to fill it and to print it. Init, started by a timer
 * after the first show, runs the checks in order; fields are filled first and then read back into
 * the protocol by LBLog. Log feeds the protocol string, its view and the diagnosis log together.
 * Sending is only requested inside the dialog; ShowVavoraror does it after the dialog has closed.
 */
#include "forms/vavorarorfrm.h"

#include "base/exceptionname.h"
#include "base/exceptions.h"
#include "base/runtempfolder.h"
#include "base/verove.h"
#include "base/zdfonts.h"
#include "controls/titlewidth.h"
#include "controls/zdhelpcontext.h"
#include "base/format.h"
#include "base/formatsettings.h"
#include "base/zdinputdlg.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "db/dataset.h"
#include "db/diagnosismail.h"
#include "db/fbserverhelpers.h"
#include "db/fbserverproperties.h"
#include "db/fbvalidation.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "db/znprovider.h"
#include "forms/znmainrefs.h"
#include "forms/znprogressform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHostInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A string here is both the caption on the page and the key that SetField, Tick and LBLog search
// for. A renamed label must be renamed in the filling methods too: an unknown label raises no
// error, its value just does not appear.
const QStringList kVavorarorProgramFields = {
    "Dateiname",  "Programmpfad",      "Pfad in Registry", "Dateidatum", "Dateiversion", "Erstellungsdatum",
    "Produktname", "Versionsnr.",      "Pfad der Data.ini", "Gesucht",   "Gefunden"};
const QStringList kVavorarorConnectionFields = {
    "PC-Name", "PfadZurServerDB", "Mandant", "DB-Server", "DB-Name", "Lokal vorhanden", "IBObjects", "FloatField",
    "DateTimeField", "Metacheck deaktiviert", "PacketRecords", "GDS", "GDS-Version", "GDS-Datum"};
// This list only lays out the page. The protocol lines of the section are written one by one by
// the checks, so a new field here also needs its own LBLog call.
const QStringList kVavorarorServerFields = {
    "IP-Adresse", "Ping auf Servername", "Ping auf Server-IP", "Connect auf Serverport", "Benutzer vorhanden",
    "Benutzer neu angelegt", "Serverversion", "Serverimplementation", "ServiceVersion", "Basisverzeichnis",
    "Sperrverzeichnis", "Nachrichtenverzeichnis", "isc4.gdb", "DB-Verbindung"};
// Labels of the connection and the server page that become check boxes. They have to be set with
// Tick, because SetField ignores check boxes, and Tick in turn ignores text fields.
const QStringList kVavorarorTicks = {
    "Lokal vorhanden", "IBObjects", "FloatField", "DateTimeField", "Metacheck deaktiviert", "PacketRecords",
    "Ping auf Servername", "Ping auf Server-IP", "Connect auf Serverport", "Benutzer vorhanden",
    "Benutzer neu angelegt", "DB-Verbindung"};
const QStringList kVavorarorMemos = {"Gesucht", "Gefunden"};

// Column at which the values start in the protocol. The longest label has 22 characters and takes
// 24 with its ": ", so it still fits; a longer one would not be cut but would push its value to
// the right.
constexpr int kVavorarorLabelWidth = 25;
// Also used for the service connection in CheckServerInfo, which takes whole seconds: 5000 / 1000
// gives 5. A value below 1000 would become 0 there.
constexpr int kVavorarorConnectTimeoutMs = 5000;
const char *const kVavorarorSupportMail = "support@brelvik.de";
const char *const kVavorarorFaq = "https://www.brelvik.de/faq";

// Decides for the whole window whether there is a server to examine. The flag wins over the server
// name: with a server set and EmbeddedFirebird true, the host checks are skipped and the services
// get an empty server name.
bool VavorarorEmbedded()
{
    const TPrgData &prg = PrgData();
    return prg.DBServer.isEmpty() || prg.EmbeddedFirebird;
}

// The server setting split at its first "/": host and port.
QPair<QString, quint16> VavorarorHostPort(const QString &server)
{
    const qsizetype slash = server.indexOf(u'/');
    // Without a slash the whole setting is the host, even when it is empty.
    if (slash < 0)
        return {server, VavorarorDefaultPort};
    bool number = false;
    const uint port = server.mid(slash + 1).toUInt(&number);
    // "srv/3051" gives srv and 3051. A port that is no number, is 0 or exceeds 65535 falls back to
    // the default: "srv/abc" and "srv/70000" both give srv and 3050. The range test must come
    // before the cast, which would otherwise cut 70000 down to 4464.
    return {server.left(slash), number && port > 0 && port <= 0xFFFF ? quint16(port) : VavorarorDefaultPort};
}

// Default for the Ping member. It runs the system's ping program and blocks the caller meanwhile.
bool VavorarorRunPing(const QString &target, QString &error)
{
    QProcess ping;
    // Four packets with one second to wait for an answer. The target is an argument of its own and
    // passes through no shell, so special characters in a host name are not interpreted.
    ping.start(QStringLiteral("ping"), {QStringLiteral("-c"), QStringLiteral("4"), QStringLiteral("-W"),
                                        QStringLiteral("1"), target});
    // Reached when the program is missing or may not be run; the text separates this case from a
    // host that does not answer.
    if (!ping.waitForStarted(2000)) {
        error = QStringLiteral("ping kann nicht gestartet werden");
        return false;
    }
    ping.waitForFinished(10000);
    if (ping.exitStatus() == QProcess::NormalExit && ping.exitCode() == 0)
        return true;
    // Both channels are joined because ping reports some failures, such as an unknown host, on the
    // error channel and others, such as lost packets, in its normal output.
    error = QString::fromLocal8Bit(ping.readAllStandardError() + ping.readAllStandardOutput()).trimmed();
    return false;
}

// Default for the ConnectPort member. Only the opening of the connection is tested: nothing is
// sent, so success says that something listens on the port, not that it is a database server.
bool VavorarorConnectPort(const QString &host, quint16 port, QString &error)
{
    QTcpSocket socket;
    // The protocol is the last parameter, so the open mode has to be spelled out before it. A host
    // reachable by IPv6 alone counts as a failure.
    socket.connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
    if (socket.waitForConnected(kVavorarorConnectTimeoutMs)) {
        socket.disconnectFromHost();
        return true;
    }
    error = socket.errorString();
    return false;
}

// The client library the program loads and its version from the file name.
QString VavorarorClientLibrary()
{
    // The folders of the environment variable come before the system folders, and the first hit
    // wins. Empty parts are skipped, as they would turn into a search in the root folder.
    QStringList folders = qEnvironmentVariable("LD_LIBRARY_PATH").split(u':', Qt::SkipEmptyParts);
    folders << QStringLiteral("/usr/lib/x86_64-linux-gnu") << QStringLiteral("/usr/lib64")
            << QStringLiteral("/usr/lib");
    for (const QString &folder : folders) {
        const QFileInfo file(folder + QStringLiteral("/libfbclient.so.2"));
        if (file.exists())
            return file.absoluteFilePath();
    }
    return QString();
}

// An invalid date gives an empty text, so the field stays blank instead of showing a made-up date.
QString VavorarorDateTime(const QDateTime &value)
{
    return value.isValid() ? value.toString(FormatSettings().ShortDateFormat + u' ' + FormatSettings().LongTimeFormat)
                           : QString();
}

} // namespace

QString MaskPasswordKeys(const QString &iniText)
{
    // The word has to stand left of the first "=" of the line: "DBPassword=abc" becomes
    // "DBPassword=*****", while "Hint=pwd=1" stays as it is. The captured key with its "=" is
    // written back, so the reader still sees that a password is set. Matching ignores case and
    // works line by line.
    static const QRegularExpression key(QStringLiteral("^(\\s*[^=;\\[\\r\\n]*(passw|pwd|kennwort)[^=\\r\\n]*=).*$"),
                                        QRegularExpression::CaseInsensitiveOption
                                            | QRegularExpression::MultilineOption);
    QString masked = iniText;
    masked.replace(key, QStringLiteral("\\1*****"));
    return masked;
}

// Only builds the window; no check runs here. Ping and ConnectPort start with the real network
// functions and can be replaced until Init runs.
TfrmVavoraror::TfrmVavoraror(const QString &fehlermeldung, int helpContext, QWidget *parent)
    : QDialog(parent), Ping(VavorarorRunPing), ConnectPort(VavorarorConnectPort), FHelpContext(helpContext)
{
    setObjectName(QStringLiteral("frmVavoraror"));
    setWindowTitle(QStringLiteral("DB Verbindungsdiagnose"));
    auto *toolbar = new QToolBar(this);
    toolbar->addAction(QStringLiteral("E-Mail senden"), this, &TfrmVavoraror::RequestSend);
    toolbar->addAction(QStringLiteral("Schließen"), this, &QDialog::accept);
    pcMain = new QTabWidget(this);

    tsFehlermeldung = new QWidget;
    redFehler = new QTextBrowser(tsFehlermeldung);
    redFehler->setOpenExternalLinks(true);
    // Set as plain text so that angle brackets in an error message are shown and not read as
    // markup.
    redFehler->setPlainText(fehlermeldung);
    auto *mailLink = new QLabel(QStringLiteral("Protokoll als E-Mail <a href=\"#\">senden</a>"), tsFehlermeldung);
    connect(mailLink, &QLabel::linkActivated, this, &TfrmVavoraror::RequestSend);
    auto *faq = new QLabel(QStringLiteral("Link zu unseren FAQ-Seiten: <a href=\"%1\">%1</a>")
                               .arg(QLatin1String(kVavorarorFaq)),
                           tsFehlermeldung);
    faq->setOpenExternalLinks(true);
    lblHilfe = new QLabel(QStringLiteral("<a href=\"#\">Onlinehilfe aufrufen</a>"), tsFehlermeldung);
    connect(lblHilfe, &QLabel::linkActivated, this, [this] { ShowHelpContext(FHelpContext); });
    // Topic 0 means there is no help page for this call, so the link is hidden.
    lblHilfe->setVisible(helpContext != 0);
    auto *errorLayout = new QVBoxLayout(tsFehlermeldung);
    for (QWidget *w : {static_cast<QWidget *>(redFehler), static_cast<QWidget *>(mailLink),
                       static_cast<QWidget *>(faq), static_cast<QWidget *>(lblHilfe)})
        errorLayout->addWidget(w);

    tsProgramm = BuildFieldPage(kVavorarorProgramFields, kVavorarorMemos, {});
    tsVerbindung = BuildFieldPage(kVavorarorConnectionFields, {}, kVavorarorTicks);
    tsServer = BuildFieldPage(kVavorarorServerFields, {}, kVavorarorTicks);
    tsProtokoll = BuildProtokollPage();
    // Built like the other pages but not added to the tabs; keyPressEvent adds it on demand.
    tsDBCheck = BuildDBCheckPage();
    // With a message this page becomes the first tab and so the one opened by setCurrentIndex(0)
    // below; without one the window opens on the program information.
    if (!fehlermeldung.isEmpty())
        pcMain->addTab(tsFehlermeldung, QStringLiteral("Fehlermeldung"));
    pcMain->addTab(tsProgramm, QStringLiteral("Programminformationen"));
    pcMain->addTab(tsVerbindung, QStringLiteral("Verbindungsinformationen"));
    pcMain->addTab(tsServer, QStringLiteral("Verbindung DB-Server"));
    pcMain->addTab(tsProtokoll, QStringLiteral("Protokoll"));
    pcMain->setCurrentIndex(0);

    auto *main = new QVBoxLayout(this);
    main->addWidget(toolbar);
    main->addWidget(pcMain, 1);
    resize(620, 480);
    // Never made narrower than the desktop's frame needs for the title.
    KeepTitleWhole(*this);
}

// Creates one row for each label and picks the control by list: a memo for long text, a check box
// for a yes/no result, otherwise a line edit. The memo list is asked first.
QWidget *TfrmVavoraror::BuildFieldPage(const QStringList &labels, const QStringList &memoLabels,
                                       const QStringList &tickLabels)
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    for (const QString &label : labels) {
        QWidget *value = nullptr;
        if (memoLabels.contains(label)) {
            auto *memo = new QPlainTextEdit(page);
            memo->setReadOnly(true);
            memo->setMaximumHeight(60);
            value = memo;
        } else if (tickLabels.contains(label)) {
            auto *box = new QCheckBox(page);
            // The box displays a result and must not be changed by the user. Ignoring mouse and
            // focus does this without the grey look of a disabled control.
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
            box->setFocusPolicy(Qt::NoFocus);
            value = box;
        } else {
            auto *edit = new QLineEdit(page);
            edit->setReadOnly(true);
            value = edit;
        }
        form->addRow(label, value);
        // Registers the control for Field(). All pages share this list, so a label must be unique
        // across them: the search stops at the first match.
        FFields.append({label, value});
    }
    return page;
}

QWidget *TfrmVavoraror::BuildProtokollPage()
{
    auto *page = new QWidget;
    memProtokoll = new QPlainTextEdit(page);
    memProtokoll->setReadOnly(true);
    memProtokoll->setFont(ReportFont());
    // Only a suggestion: the user may change the address, and SendMail reads the field when it
    // runs.
    edtMailTo = new QLineEdit(QString::fromLatin1(kVavorarorSupportMail), page);
    cbPrgIni = new QCheckBox(QStringLiteral("%1 senden").arg(PrgData().PrgIniName), page);
    cbDataIni = new QCheckBox(QStringLiteral("Data.ini senden"), page);
    cbDiagnose = new QCheckBox(QStringLiteral("Diagnosedatei senden"), page);
    auto *send = new QPushButton(QStringLiteral("E-Mail senden"), page);
    connect(send, &QPushButton::clicked, this, &TfrmVavoraror::RequestSend);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(memProtokoll, 1);
    layout->addWidget(new QLabel(QStringLiteral("E-Mail senden an"), page));
    layout->addWidget(edtMailTo);
    // All three start ticked, so the user opts out of sending a file rather than in.
    for (QCheckBox *box : {cbPrgIni, cbDataIni, cbDiagnose}) {
        box->setChecked(true);
        layout->addWidget(box);
    }
    layout->addWidget(send);
    return page;
}

QWidget *TfrmVavoraror::BuildDBCheckPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("<b>Achtung, folgende Dinge sollten beachtet werden:</b>"), page));
    for (const char *point :
         {"1. Von der .fdb-Datei sollte eine Sicherungskopie existieren, welche bei einem angehalteten "
          "Datenbankserver erstellt wurde",
          "2. Alle anderen Clients, welche diesen Mandanten verwenden, müssen beendet werden",
          "3. Alle anderen Fenster in diesem Client müssen geschlossen sein",
          "4. Beim Aktivieren der Optionen sollten die Anweisungen des Brelvik-Supports beachtet werden"}) {
        auto *label = new QLabel(QString::fromUtf8(point), page);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto *options = new QGridLayout;
    const QStringList &names = FBRepairOptionNames();
    for (int i = 0; i < names.size(); ++i) {
        // The caption doubles as the option's key: DBCheckOptions passes it to FBRepairOptionFlag.
        // Translating it would break that lookup.
        auto *box = new QCheckBox(names[i], page);
        box->setObjectName(QStringLiteral("cbx") + names[i]);
        // Filled column by column: index 5 lands in row 1 of the second column.
        options->addWidget(box, i % 4, i / 4); // the first four left, the others right
        FCheckOptions.append(box);
    }
    layout->addLayout(options);
    btnDBCheck = new QPushButton(QStringLiteral("Start"), page);
    connect(btnDBCheck, &QPushButton::clicked, this, &TfrmVavoraror::RunDBCheck);
    layout->addWidget(btnDBCheck);
    memDBCheck = new QPlainTextEdit(page);
    memDBCheck->setReadOnly(true);
    layout->addWidget(memDBCheck, 1);
    return page;
}

// Returns nullptr for an unknown label. The callers in this class pass the result through
// qobject_cast, which turns null into null, so they need no check of their own.
QWidget *TfrmVavoraror::Field(const QString &label) const
{
    for (const auto &field : FFields)
        if (field.first == label)
            return field.second;
    return nullptr;
}

// The text as it appears in the protocol: check boxes become "[X]" or "[ ]", and an unknown label
// gives an empty text.
QString TfrmVavoraror::FieldText(const QString &label) const
{
    QWidget *field = Field(label);
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        return memo->toPlainText();
    if (auto *box = qobject_cast<QCheckBox *>(field))
        return box->isChecked() ? QStringLiteral("[X]") : QStringLiteral("[ ]");
    return QString();
}

bool TfrmVavoraror::FieldTicked(const QString &label) const
{
    auto *box = qobject_cast<QCheckBox *>(Field(label));
    return box && box->isChecked();
}

// Does nothing for check boxes and unknown labels.
void TfrmVavoraror::SetField(const QString &label, const QString &text)
{
    QWidget *field = Field(label);
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setText(text);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->setPlainText(text);
}

void TfrmVavoraror::Tick(const QString &label, bool ticked)
{
    if (auto *box = qobject_cast<QCheckBox *>(Field(label)))
        box->setChecked(ticked);
}

// The single way into the protocol. It keeps three copies in step: FProtokoll, which is mailed,
// the read-only view, and the diagnosis log if that is active. Text must therefore be masked
// before it is passed in.
void TfrmVavoraror::Log(const QString &text)
{
    // The line break goes between entries, so the string neither starts nor ends with one added
    // here. The view starts a new paragraph by itself.
    if (!FProtokoll.isEmpty())
        FProtokoll += QStringLiteral("\r\n");
    FProtokoll += text;
    memProtokoll->appendPlainText(text);
    if (DGS().dbgActive)
        DGS().LogXML(QStringLiteral("Verbindungsdiagnose"), QString(), XMLEncode(text));
}

void TfrmVavoraror::LogTitle(const QString &text, bool doubleTitle)
{
    Log(text);
    // The underline is as long as the title: "Verbindung DB-Server:" is followed by 21 dashes.
    Log(QString(text.size(), doubleTitle ? u'=' : u'-'));
}

// Writes one line such as "Ping srv: EPing.text". The checks call it before the line of the field
// concerned, so the cause stands above the empty or unticked result.
void TfrmVavoraror::ELog(const QString &prefix, const QString &errorClass, const QString &message)
{
    Log(prefix + QStringLiteral(": ") + errorClass + u'.' + message);
}

void TfrmVavoraror::LBLog(const QString &label)
{
    // Reads the value back from the control, so the field has to be filled before. "DB-Name: " has
    // 9 characters and gets 16 dots, then a blank and the value.
    QString line = (label + QStringLiteral(": ")).leftJustified(kVavorarorLabelWidth, u'.') + u' ' + FieldText(label);
    // Slow checks show how long they took.
    if (FLastLine.isValid() && FLastLine.elapsed() > 1000)
        line += QStringLiteral("  (")
                + QTime(0, 0).addMSecs(int(FLastLine.elapsed())).toString(FormatSettings().LongTimeFormat)
                + u')';
    FLastLine.start();
    Log(line);
}

// For sections whose fields are all filled already. The empty line at the end sets it apart from
// the next one.
void TfrmVavoraror::LogSection(const QString &title, const QStringList &labels)
{
    LogTitle(title, false);
    for (const QString &label : labels)
        LBLog(label);
    Log(QString());
}

void TfrmVavoraror::LogFile(const QString &fileName)
{
    LogTitle(fileName + u':', false);
    // Masked before Log is called, because Log also copies the text into the diagnosis log.
    Log(MaskPasswordKeys(LoadStrFromFile(fileName)));
    Log(QString());
}

void TfrmVavoraror::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once; the checks start by themselves only the first time.
    if (FStarted)
        return;
    FStarted = true;
    // The checks block the event loop. The short delay lets the window appear and paint itself
    // before they begin.
    QTimer::singleShot(250, this, &TfrmVavoraror::Init);
}

void TfrmVavoraror::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_D && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // Added at the first Ctrl+Shift+D only; pressing it again just switches to the page. The
        // modifiers must match exactly, so the same keys with Alt go to the base class.
        if (pcMain->indexOf(tsDBCheck) < 0)
            pcMain->addTab(tsDBCheck, QStringLiteral("DB-Check"));
        pcMain->setCurrentWidget(tsDBCheck);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmVavoraror::Init()
{
    setEnabled(false);
    StartProgressForm(QStringLiteral("Untersuche"), 7, 1);
    // Runs on every way out of the method, also when an exception leaves it; otherwise the window
    // would stay disabled with the progress form open.
    auto restore = qScopeGuard([this] {
        StopProgressForm();
        setEnabled(true);
    });
    auto step = [] { StepProgressForm(); };
    // Starts from an empty protocol, so a second call replaces the text instead of adding to it.
    // The line timer is reset for the same reason: it would count the time since the last run.
    FProtokoll.clear();
    memProtokoll->clear();
    FLastLine.invalidate();
    LogTitle(QStringLiteral("Protokoll vom ") + VavorarorDateTime(QDateTime::currentDateTime()) + u':', true);
    FillProgramFields();
    LogSection(QStringLiteral("Programminformationen:"), kVavorarorProgramFields);
    step();
    FillConnectionFields();
    LogSection(QStringLiteral("Verbindungsinformationen:"), kVavorarorConnectionFields);
    step();
    // Only the title is logged here, not a whole section: the methods below write their field
    // lines as each result arrives, with error lines in between.
    LogTitle(QStringLiteral("Verbindung DB-Server:"), false);
    ServerChecks();
    step();
    CheckUsers();
    step();
    CheckServerInfo();
    step();
    CheckConnection();
    step();
    Log(QString());
    const TPrgData &prg = PrgData();
    // The INI texts come last, after all results. The path of the Data.ini is joined without a
    // separator, so it has to end with one.
    for (const QString &ini : prg.PrgIniFiles())
        LogFile(ini);
    if (!prg.UsedDataIniPfad.isEmpty() && QFileInfo::exists(prg.UsedDataIniPfad + QStringLiteral("Data.ini")))
        LogFile(prg.UsedDataIniPfad + QStringLiteral("Data.ini"));
}

void TfrmVavoraror::FillProgramFields()
{
    const TPrgData &prg = PrgData();
    SetField(QStringLiteral("Dateiname"), prg.ProgrammDatei);
    SetField(QStringLiteral("Programmpfad"), prg.ProgrammPfad);
    SetField(QStringLiteral("Pfad in Registry"), prg.RegistryPfad);
    SetField(QStringLiteral("Dateidatum"), VavorarorDateTime(prg.ProgrammDateiDatum));
    SetField(QStringLiteral("Dateiversion"), prg.Get_ProgrammDateiVersion());
    SetField(QStringLiteral("Erstellungsdatum"), VavorarorDateTime(prg.ProgrammDateiDatum));
    SetField(QStringLiteral("Produktname"), prg.Get_Produktname());
    SetField(QStringLiteral("Versionsnr."), prg.Get_Versionsnr());
    SetField(QStringLiteral("Pfad der Data.ini"), prg.UsedDataIniPfad);
    SetField(QStringLiteral("Gesucht"), prg.SearchedDataIni);
    SetField(QStringLiteral("Gefunden"), prg.FoundDataini);
}

void TfrmVavoraror::FillConnectionFields()
{
    const TPrgData &prg = PrgData();
    const bool embedded = VavorarorEmbedded();
    SetField(QStringLiteral("PC-Name"), PrgComputerName());
    SetField(QStringLiteral("PfadZurServerDB"), prg.PfadzurServerDB);
    SetField(QStringLiteral("Mandant"), prg.Mandant);
    SetField(QStringLiteral("DB-Server"), embedded ? QStringLiteral("- (embedded Firebird)") : prg.DBServer);
    SetField(QStringLiteral("DB-Name"), prg.DBName);
    // A database path on another host says nothing about this computer's disk, so the file is
    // looked for only with the embedded engine or a local server.
    Tick(QStringLiteral("Lokal vorhanden"), !prg.DBName.isEmpty() && (embedded || prg.Get_DBServerIsLokal())
                                                 && QFileInfo::exists(prg.DBName));
    Tick(QStringLiteral("IBObjects"), prg.UseIBObjects);
    Tick(QStringLiteral("FloatField"), prg.UseFloatField);
    Tick(QStringLiteral("DateTimeField"), prg.UseDateTimeField);
    Tick(QStringLiteral("Metacheck deaktiviert"), prg.MetaCheckDisable);
    Tick(QStringLiteral("PacketRecords"), prg.PacketRecords > 0);
    const QString library = VavorarorClientLibrary();
    SetField(QStringLiteral("GDS"), library);
    if (!library.isEmpty()) {
        static const QRegularExpression version(QStringLiteral("\\.so\\.([0-9.]+)$"));
        // The library is found under a link name, so the link is followed first: a target named
        // libfbclient.so.2.5.9 gives "2.5.9". If the name is no link, "2" is all that can be read
        // from it.
        SetField(QStringLiteral("GDS-Version"), version.match(QFileInfo(library).canonicalFilePath()).captured(1));
        SetField(QStringLiteral("GDS-Datum"), VavorarorDateTime(QFileInfo(library).lastModified()));
    }
}

void TfrmVavoraror::ServerChecks()
{
    const auto [host, port] = VavorarorHostPort(PrgData().DBServer);
    const bool embedded = VavorarorEmbedded();
    // The host can be empty without the embedded engine, when the setting starts with a slash.
    // Then there is no name to resolve or ping, and only the port check below runs.
    if (!host.isEmpty() && !embedded) {
        const QHostInfo info = QHostInfo::fromName(host);
        // A failed lookup has no addresses and leaves the text empty. Of several addresses the
        // first one is used.
        const QString ip = info.addresses().isEmpty() ? QString() : info.addresses().first().toString();
        SetField(QStringLiteral("IP-Adresse"), ip);
        LBLog(QStringLiteral("IP-Adresse"));
        // Name and address are pinged separately, so that a fault in name resolution can be told
        // from a host that does not answer.
        for (const auto &[label, target] : {QPair<QString, QString>{QStringLiteral("Ping auf Servername"), host},
                                            QPair<QString, QString>{QStringLiteral("Ping auf Server-IP"), ip}}) {
            QString error;
            const bool answered = !target.isEmpty() && Ping(target, error);
            // An empty target was never pinged, so it is only left unticked and gets no error
            // line.
            if (!target.isEmpty() && !answered)
                ELog(QStringLiteral("Ping ") + target, QStringLiteral("EPing"), error);
            Tick(label, answered);
            LBLog(label);
        }
    }
    if (!embedded) {
        QString error;
        // "/3051" has an empty host and is checked as port 3051 on this computer.
        const bool connected = ConnectPort(host.isEmpty() ? QStringLiteral("127.0.0.1") : host, port, error);
        if (!connected)
            ELog(QStringLiteral("Connect auf Serverport"), QStringLiteral("ESocketError"), error);
        Tick(QStringLiteral("Connect auf Serverport"), connected);
    }
    LBLog(QStringLiteral("Connect auf Serverport"));
}

void TfrmVavoraror::CheckUsers()
{
    // Only an administrator may list and add users on a server: nothing
    // happens without the password typed in here, none is stored or built in.
    QString password;
    // Cancelling the prompt or leaving it empty skips the check without an error. The two lines
    // below are logged all the same, unticked.
    if (!VavorarorEmbedded()
        && InputQryEx(this, QStringLiteral("Datenbankbenutzer"),
                      Format(QStringLiteral("Passwort des Firebird-Administrators SYSDBA auf %s, um die "
                                            "Datenbankbenutzer zu prüfen und fehlende anzulegen:"),
                             {PrgData().DBServer}),
                      IQ_PASSWORD, password)
               == mrOk
        && !password.isEmpty()) {
        QString reason;
        // The result has three cases: below 0 the check failed and the reason is logged, 0 means
        // nobody had to be added, above 0 users were created. The two boxes are therefore never
        // ticked together.
        const int added = CreateBrelvikUserAs(password, &reason);
        if (added < 0)
            ELog(QStringLiteral("Benutzertest per DB-Security"), QStringLiteral("EFBSecurityError"), reason);
        Tick(QStringLiteral("Benutzer vorhanden"), added == 0);
        Tick(QStringLiteral("Benutzer neu angelegt"), added > 0);
    }
    LBLog(QStringLiteral("Benutzer vorhanden"));
    LBLog(QStringLiteral("Benutzer neu angelegt"));
}

void TfrmVavoraror::CheckServerInfo()
{
    // With the embedded engine the engine inside this program answers.
    const TPrgData &prg = PrgData();
    try {
        TFBService service(VavorarorEmbedded() ? QString() : prg.DBServer, prg.DBUser, prg.DBPassword);
        // A host that takes the connection but does not answer keeps the
        // window no longer than the port check may.
        service.SetConnectTimeout(kVavorarorConnectTimeoutMs / 1000);
        // Everything is read before the first field is set. If reading throws, none of the fields
        // is touched and the lines after the catch show them empty.
        const TFBServerProperties properties = ReadFBServerProperties(service);
        SetField(QStringLiteral("Serverversion"), properties.ServerVersion);
        SetField(QStringLiteral("Serverimplementation"), properties.Implementation);
        SetField(QStringLiteral("ServiceVersion"), properties.ServiceVersion);
        SetField(QStringLiteral("Basisverzeichnis"), properties.BaseFolder);
        SetField(QStringLiteral("Sperrverzeichnis"), properties.LockFolder);
        SetField(QStringLiteral("Nachrichtenverzeichnis"), properties.MessageFolder);
        SetField(QStringLiteral("isc4.gdb"), properties.SecurityDatabase);
    } catch (const std::exception &e) {
        ELog(QStringLiteral("Serverinfo per DB-ServerProperties"), ExceptionClassName(e), QString::fromUtf8(e.what()));
    }
    for (const char *label : {"Serverversion", "Serverimplementation", "ServiceVersion", "Basisverzeichnis",
                              "Sperrverzeichnis", "Nachrichtenverzeichnis", "isc4.gdb"})
        LBLog(QString::fromLatin1(label));
}

void TfrmVavoraror::CheckConnection()
{
    TZNDBProvider *provider = PrgData().Provider;
    bool connected = false;
    // Without a provider or an active factory there is nothing to open; the line then reads
    // unticked, with no error text.
    if (provider && provider->ActiveFactory()) {
        try {
            // An open connection is used as it is. One opened here is not closed again, so the
            // program can go on with it afterwards.
            if (!provider->Get_Connected())
                provider->Open();
            connected = provider->Get_Connected();
        } catch (const std::exception &e) {
            ELog(QStringLiteral("DB-Connect per ZNDBProvider"), ExceptionClassName(e), QString::fromUtf8(e.what()));
        }
    }
    Tick(QStringLiteral("DB-Verbindung"), connected);
    LBLog(QStringLiteral("DB-Verbindung"));
}

// Combines the flags of the ticked boxes with OR; 0 means that none is ticked, which RunDBCheck
// refuses.
unsigned TfrmVavoraror::DBCheckOptions() const
{
    unsigned options = 0;
    for (QCheckBox *box : FCheckOptions)
        if (box->isChecked())
            options |= FBRepairOptionFlag(box->text());
    return options;
}

// The maintenance needs the database to itself: it runs only with no list
// window open, on the program's connection closed for the run and opened
// again afterwards. Mending and killing shadows change the database: they
// run only when a person confirms it.
void TfrmVavoraror::RunDBCheck()
{
    memDBCheck->clear();
    const unsigned options = DBCheckOptions();
    if (options == 0) {
        memDBCheck->appendPlainText(QStringLiteral("Bitte wählen Sie mindestens eine Option."));
        return;
    }
    const QMdiArea *mdi = MainWindowRefs().MdiArea;
    // Without a known MDI area this test is skipped and the run goes on.
    if (mdi && !mdi->subWindowList().isEmpty()) {
        memDBCheck->appendPlainText(QStringLiteral("Bitte schließen Sie zuerst alle anderen Fenster."));
        return;
    }
    // Only these two options ask first; the others start at once. "No" is the preset answer, and
    // any answer but "Yes" ends the method before the connection is touched.
    if ((options & (FBRepairOptionFlag(QStringLiteral("MendDB")) | FBRepairOptionFlag(QStringLiteral("KillShadows"))))
        && MsgBoxKeepingData(this,
                             QStringLiteral("\"MendDB\" und \"KillShadows\" verändern die Datenbank: beschädigte "
                                            "Datensätze und Schattendateien werden entfernt.\r\nHaben Sie eine "
                                            "Sicherungskopie und wollen Sie fortfahren?"),
                             MB_YESNO | MB_ICONWARNING, mrNo)
               != mrYes)
        return;
    const TPrgData &prg = PrgData();
    TZNDBProvider *provider = prg.Provider && prg.Provider->ActiveFactory() ? prg.Provider : nullptr;
    // Remembered before closing, so that a connection which was closed before the run is not
    // opened by it. If it is true, the provider is not null, which the guard below relies on.
    const bool wasConnected = provider && provider->Get_Connected();
    if (wasConnected)
        provider->Close();
    // Guards run in reverse order: the button is enabled first, then the connection is reopened.
    // By then the service has been destroyed too, as it lives inside the try block. The catch is
    // needed because an exception leaving a guard would end the program.
    auto reconnect = qScopeGuard([this, provider, wasConnected] {
        try {
            if (wasConnected)
                provider->Open();
        } catch (const std::exception &e) {
            memDBCheck->appendPlainText(QStringLiteral("Die Verbindung zur Datenbank ist nicht wieder geöffnet: ")
                                        + QString::fromUtf8(e.what()));
        }
    });
    btnDBCheck->setEnabled(false);
    auto enable = qScopeGuard([this] { btnDBCheck->setEnabled(true); });
    try {
        TFBValidationService service(VavorarorEmbedded() ? QString() : prg.DBServer, prg.DBUser, prg.DBPassword);
        service.Repair(prg.DBName, options, [this](const QString &line) {
            memDBCheck->appendPlainText(line);
            // Lets each output line appear during the run. User input is held back, so no click
            // can start something else in the middle of the maintenance.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        memDBCheck->appendPlainText(QStringLiteral("Fertig."));
    } catch (const std::exception &e) {
        memDBCheck->appendPlainText(ExceptionClassName(e) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

// Only notes the wish and closes the window. ShowVavoraror reads the flag once exec() has returned
// and then calls SendMail.
void TfrmVavoraror::RequestSend()
{
    FSendRequested = true;
    accept();
}

void TfrmVavoraror::SendMail()
{
    const TPrgData &prg = PrgData();
    // The INI files go out as masked copies (their password keys stay home),
    // in the program's private folder of this run.
    const QString folder = RunTempFolder();
    TDiagnosisMail mail{edtMailTo->text(), QStringLiteral("Vavoraror E-Mail"), FProtokoll, {}};
    // Attaches a masked copy, never the INI file itself. The name is joined directly to the
    // folder, which must therefore end with a separator.
    auto attachMasked = [&](const QString &fileName) {
        const QFileInfo info(fileName);
        QString copy = folder + info.fileName();
        // Two INI files from different folders can share a name: the second Prg.ini becomes
        // Prg-2.ini. A copy left from an earlier call is not in the list of this mail and is
        // simply overwritten.
        for (int n = 2; QFileInfo::exists(copy) && mail.Attachments.contains(copy); ++n)
            copy = folder + info.completeBaseName() + u'-' + QString::number(n) + u'.' + info.suffix();
        try {
            SaveStrToFile(MaskPasswordKeys(LoadStrFromFile(fileName)), copy);
            // Only the owner may read or change the copy. It is added to the mail afterwards, so a
            // failed save leaves no attachment behind.
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            mail.Attachments << copy;
        } catch (const Exception &) {
            // an unreadable file goes without
        }
    };
    // Without a private folder there is no place for the masked copies, so the INI files are left
    // out rather than attached as they are.
    if (!folder.isEmpty()) {
        if (cbPrgIni->isChecked())
            for (const QString &ini : prg.PrgIniFiles())
                attachMasked(ini);
        if (cbDataIni->isChecked() && !prg.UsedDataIniPfad.isEmpty()
            && QFileInfo::exists(prg.UsedDataIniPfad + QStringLiteral("Data.ini")))
            attachMasked(prg.UsedDataIniPfad + QStringLiteral("Data.ini"));
    }
    if (cbDiagnose->isChecked() && !DGS().LogFileName().isEmpty()) {
        // Closed before its file is attached; keep this order, as the mail program reads the file
        // from disk.
        DGS().CloseLog();
        mail.Attachments << DGS().LogFileName();
    }
    if (LaunchDiagnosisMail(mail))
        return;
    // Without a mail program the user sends the protocol and its files himself.
    QStringList places;
    try {
        if (!folder.isEmpty()) {
            SaveStrToFile(MailText(FProtokoll), folder + QStringLiteral("Verbindungsdiagnose.txt"));
            places << folder;
        }
    } catch (const Exception &) {
        // the folder went meanwhile: the files outside it are named all the same
    }
    // The folder is named once for all copies in it, so only files outside are listed one by one.
    // With two INI copies and a diagnosis log elsewhere the message shows two places: the folder
    // and the log.
    for (const QString &file : mail.Attachments)
        if (folder.isEmpty() || !file.startsWith(folder))
            places << file;
    MsgBox(this, NoMailProgramText(places.join(QStringLiteral("\r\n"))), MB_OK | MB_ICONINFORMATION);
}

void ShowVavoraror(const QString &fehlermeldung, int helpContext)
{
    TfrmVavoraror window(fehlermeldung, helpContext);
    // Blocks until the window is closed. The object still exists afterwards, which SendMail needs:
    // it reads the address, the ticked boxes and the protocol from it.
    window.exec();
    if (window.SendRequested())
        window.SendMail();
}

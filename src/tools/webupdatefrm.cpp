/*
 * Builds a two-page window, fills it on opening and runs the update check from its first page.
 * StartCreate makes the widgets, OpenMDIForm reads the settings and goes to the information page,
 * and the next button runs actWizardNextExecute, which switches to the connection page and calls
 * Check. Messages pass through Status, which needs FSettings filled to recognise the address. A
 * failed fetch ends as a message in the log; other exceptions leave the window after the close
 * button works again.
 */
#include "tools/webupdatefrm.h"

#include "base/exceptionname.h"
#include "base/format.h"
#include "base/formatsettings.h"
#include "base/zdexception.h"
#include "db/prgdata.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Thirty seconds, in the milliseconds FetchVersionInfo expects.
constexpr int kTimeoutMs = 30000;

const QString kIntro = QStringLiteral(
    "Dieser Assistent prüft, ob es eine aktualisierte Programmversion gibt und ermöglicht Ihnen eine automatische "
    "Aktualisierung des installierten Programms, der Online-Hilfe und der Dokumentation.\r\nVoraussetzung: Sie "
    "verfügen über einen Internetzugang.\r\n\r\nDa sich bei einer neuen Version die Datenbankstruktur ändern kann, "
    "sollte das Programm auf allen Clients geschlossen, und ebenfalls aktualisiert werden.\r\n\r\nBitte klicken Sie "
    "auf weiter, um zu prüfen, ob es Updates gibt.");

QPlainTextEdit *ReadOnlyMemo(QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    return memo;
}

} // namespace

TfrmWebupdate::TfrmWebupdate(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Webupdate"));
}

TfrmWebupdate::~TfrmWebupdate() = default;

void TfrmWebupdate::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    auto *layout = new QVBoxLayout(this);
    FPages = new QStackedWidget(this);

    auto *info = new QWidget(FPages);
    auto *infoLayout = new QVBoxLayout(info);
    auto *infoGroup = new QGroupBox(QStringLiteral("Info"), info);
    lblInfo = new QLabel(infoGroup);
    lblInfo->setWordWrap(true);
    (new QVBoxLayout(infoGroup))->addWidget(lblInfo);
    infoLayout->addWidget(infoGroup, 1);
    btnWeiter = new QPushButton(QStringLiteral("&Weiter"), info);
    btnWeiter->setDefault(true);
    btnAbbruch = new QPushButton(QStringLiteral("&Abbruch"), info);
    auto *infoButtons = new QHBoxLayout;
    infoButtons->addStretch();
    infoButtons->addWidget(btnWeiter);
    infoButtons->addWidget(btnAbbruch);
    infoLayout->addLayout(infoButtons);

    auto *connect = new QWidget(FPages);
    auto *connectLayout = new QVBoxLayout(connect);
    grpWasIstNeu = new QGroupBox(QStringLiteral("Was ist neu"), connect);
    memWasIstNeu = ReadOnlyMemo(grpWasIstNeu);
    (new QVBoxLayout(grpWasIstNeu))->addWidget(memWasIstNeu);
    // Stays hidden until Check has a text to show, which leaves the space to the log.
    grpWasIstNeu->hide();
    auto *progress = new QGroupBox(QStringLiteral("Fortschritt"), connect);
    pbFortschritt = new QProgressBar(progress);
    (new QVBoxLayout(progress))->addWidget(pbFortschritt);
    auto *logGroup = new QGroupBox(QStringLiteral("Log"), connect);
    memLog = ReadOnlyMemo(logGroup);
    (new QVBoxLayout(logGroup))->addWidget(memLog);
    btnSchliessen = new QPushButton(QStringLiteral("&Schließen"), connect);
    connectLayout->addWidget(grpWasIstNeu, 1);
    connectLayout->addWidget(progress);
    connectLayout->addWidget(logGroup, 1);
    connectLayout->addWidget(btnSchliessen, 0, Qt::AlignRight);

    // The order of insertion must match TPage: tsInfo is index 0 and tsConnect index 1, and both
    // Page and the setCurrentIndex calls rely on that.
    FPages->addWidget(info);
    FPages->addWidget(connect);
    // The status line wraps: a failure's cause stays readable whole.
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lblStatus->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(FPages, 1);
    layout->addWidget(lblStatus);

    QObject::connect(btnWeiter, &QPushButton::clicked, this, [this] { actWizardNextExecute(); });
    QObject::connect(btnAbbruch, &QPushButton::clicked, this, &QWidget::close);
    QObject::connect(btnSchliessen, &QPushButton::clicked, this, &QWidget::close);
    resize(520, 420);
}

TfrmWebupdate::TPage TfrmWebupdate::Page() const
{
    return TPage(FPages->currentIndex());
}

void TfrmWebupdate::ReadSetup()
{
    FSettings = ReadWebUpdateSettings();
    // ReadWebUpdateSettings leaves CaCertificates empty, so the window's own value has to be put
    // in after each reading.
    FSettings.CaCertificates = CaCertificates;
}

void TfrmWebupdate::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    ReadSetup();
    FPages->setCurrentIndex(tsInfo);
    const TPrgData &prg = PrgData();
    lblInfo->setText(Format(QStringLiteral("Sie haben momentan %s in der Version %s vom %s installiert."),
                            {prg.Get_Produktname(), prg.Get_ProgrammDateiVersion(),
                             prg.ProgrammDateiDatum.date().toString(FormatSettings().ShortDateFormat)})
                     + QStringLiteral("\r\n\r\n") + kIntro);
}

void TfrmWebupdate::Status(const QString &text)
{
    const QString address = FSettings.Url.toString();
    // Every text contains the empty string, so without the isEmpty test an unset address would
    // suppress all messages.
    if (!address.isEmpty() && text.contains(address, Qt::CaseInsensitive))
        return;
    lblStatus->setText(text);
    memLog->appendPlainText(text);
}

void TfrmWebupdate::actWizardNextExecute()
{
    // The close button is barred while the check runs; both ways out below enable it again.
    btnSchliessen->setEnabled(false);
    memWasIstNeu->clear();
    grpWasIstNeu->hide();
    memLog->clear();
    FPages->setCurrentIndex(tsConnect);
    // Paints the connection page before Check starts its work, not when control is back in the
    // event loop.
    repaint();
    try {
        Check();
    } catch (...) {
        // Without this an exception from Check would leave the user on a page whose close button
        // is disabled.
        btnSchliessen->setEnabled(true);
        throw;
    }
    btnSchliessen->setEnabled(true);
}

void TfrmWebupdate::Check()
{
    // The bar knows two steps: 0 while the fetch runs or after it failed, 1 once the version file
    // has been read.
    pbFortschritt->setRange(0, 1);
    pbFortschritt->setValue(0);
    Status(QStringLiteral("Suche nach einer neueren Version ..."));
    TVersionInfo info;
    try {
        info = FetchVersionInfo(FSettings, kTimeoutMs);
    } catch (const std::exception &e) {
        // The cause stays readable without the address it names.
        QString cause = ExceptionText(e);
        const QString address = TzdHttpClient::DisplayUrl(FSettings.Url);
        // The longer pattern goes first because it opens a sentence and needs the capital: the
        // address followed by " konnte" becomes "Die Versionsinformation konnte". After the
        // general replacement below it would no longer match. Both must run before Status, which
        // drops a text that still quotes the address.
        cause.replace(address + QStringLiteral(" konnte"), QStringLiteral("Die Versionsinformation konnte"));
        cause.replace(address, QStringLiteral("die Versionsinformation"));
        Status(cause);
        return;
    }
    pbFortschritt->setValue(1);
    const QString installed = PrgData().Get_ProgrammDateiVersion();
    // An equal or older version on offer ends here too, with the group for the news still hidden
    // by actWizardNextExecute.
    if (!IsNewerVersion(info.Version, installed)) {
        Status(QStringLiteral("Es ist keine neuere Version verfügbar."));
        return;
    }
    if (!info.WasIstNeu.isEmpty()) {
        memWasIstNeu->setPlainText(info.WasIstNeu);
        grpWasIstNeu->show();
    }
    Status(Format(QStringLiteral("Eine neuere Version %s ist verfügbar. Bitte aktualisieren Sie das Programm über die "
                                 "Paketverwaltung Ihres Systems."),
                  {info.Version}));
}

void StartWebupdate(TfrmZNBase *caller)
{
    GetMDIForm<TfrmWebupdate>(caller);
}

/*
 * Builds the order export window and runs one TAtrExport object that the window owns. StartCreate
 * makes the two pages, the buttons and the exporter, so LoadSetupData and Init can only work after
 * it. Init settles which documents are exported; definition, folder, name and file mode are read
 * from the controls when the run starts. During the run the exporter reports back through OnLog,
 * which fills the log page. StartDestroy ends the exporter's life.
 */
#include "documents/atrexportfrm.h"

#include "base/dirdlg.h"
#include "base/stringlist.h"
#include "base/verove.h"
#include "base/zdappexception.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "controls/zdhelpcontext.h"
#include "forms/atrexportmod.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Must equal the length of rbtDefData in the header, since the loops index that array up to this
// bound. The numbers 1 to 5 also end the names of the settings.
constexpr int kDefinitions = 5;

// The caption is copied once, so a text given to the action later does not reach the button. The
// click only triggers the action; what happens then is up to the action's connections.
QPushButton *ActionButton(QAction *action, const QString &name)
{
    auto *button = new QPushButton(action->text());
    button->setObjectName(name);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

// An edit with its button for a chooser dialog beside it.
QToolButton *ChooserButton(const QString &name)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setText(QStringLiteral("..."));
    return button;
}

} // namespace

TfrmAtrExport::TfrmAtrExport(QWidget *parent) : TfrmZNBaseMDI(parent) {}

TfrmAtrExport::~TfrmAtrExport() = default;

void TfrmAtrExport::StartCreate()
{
    // Where the window stands when no place of it is stored.
    setGeometry(10, 10, 370, 330);
    TfrmZNBaseMDI::StartCreate();
    setWindowTitle(QStringLiteral("Auftragsexport"));
    SetHelpContext(this, AtrExportHelpContext);
    pgcMain = new QTabWidget;
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    pgcMain->addTab(CreateEinstellungen(), QStringLiteral("Einstellungen"));
    pgcMain->addTab(CreateLogPage(), QStringLiteral("Log"));
    // tsEinstellungen is filled by CreateEinstellungen, so this has to follow the addTab calls.
    pgcMain->setCurrentWidget(tsEinstellungen);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgcMain, 1);
    layout->addWidget(CreateButtons());

    sdMain = new TzdSaveDialog(this);
    sdMain->setObjectName(QStringLiteral("sdMain"));
    // Linux tells "x.asc" from "x.ASC": both spellings are offered.
    sdMain->Filter = QStringLiteral("ASCII-Format (*.ASC)|*.ASC;*.asc|XML-Format (*.XML)|*.XML;*.xml|Alle (*.*)|*.*");
    sdMain->DefaultExt = QStringLiteral("XML");
    sdMain->Options = ofOverwritePrompt | ofHideReadOnly | ofPathMustExist | ofEnableSizing;

    FAtrExport = std::make_unique<TAtrExport>();
    // The callback keeps a plain pointer to the window. It cannot outlive it, because the exporter
    // holding it belongs to the window.
    FAtrExport->OnLog = [this](TAtrExport &, const QString &text) { onLog(text); };
    // actWizardExecuteExecute catches only what the exporter's Execute throws; errors before that,
    // for instance while settings are read, are left to RunReportingErrors.
    connect(actWizardExecute, &QAction::triggered, this, [this] {
        RunReportingErrors([this] { actWizardExecuteExecute(); });
    });
}

QWidget *TfrmAtrExport::CreateEinstellungen()
{
    tsEinstellungen = new QWidget;
    tsEinstellungen->setObjectName(QStringLiteral("tsEinstellungen"));
    auto *page = new QVBoxLayout(tsEinstellungen);

    auto *definitionen = new QGroupBox(QStringLiteral("Definitionen"));
    auto *definitionenLayout = new QVBoxLayout(definitionen);
    // One group for the definitions and another for the file mode keep the two choices independent
    // of each other.
    auto *choice = new QButtonGroup(this);
    for (int n = 0; n < kDefinitions; ++n) {
        rbtDefData[n] = new QRadioButton(QStringLiteral("- - -"));
        rbtDefData[n]->setObjectName(QStringLiteral("rbtDefData%1").arg(n + 1));
        choice->addButton(rbtDefData[n], n + 1);
        definitionenLayout->addWidget(rbtDefData[n]);
        // clicked answers the user only, not setChecked. The preselection below therefore does not
        // call ShowDefinition, which would write to edits that do not exist yet at that point.
        connect(rbtDefData[n], &QRadioButton::clicked, this, [this] { ShowDefinition(); });
    }
    // With an exclusive group and one button checked from the start, DefinitionNr has a number to
    // return.
    rbtDefData[0]->setChecked(true);
    page->addWidget(definitionen);

    auto *files = new QGridLayout;
    edtVerzeichnis = new QLineEdit;
    edtVerzeichnis->setObjectName(QStringLiteral("edtVerzeichnis"));
    btnVerzeichnis = ChooserButton(QStringLiteral("btnVerzeichnis"));
    connect(btnVerzeichnis, &QToolButton::clicked, this, [this] { edtVerzeichnisCustomDlg(); });
    edtDateiname = new QLineEdit;
    edtDateiname->setObjectName(QStringLiteral("edtDateiname"));
    btnDateiname = ChooserButton(QStringLiteral("btnDateiname"));
    connect(btnDateiname, &QToolButton::clicked, this, [this] { edtDateinameCustomDlg(); });
    auto *lblVerzeichnis = new QLabel(QStringLiteral("Exportverzeichnis"));
    lblVerzeichnis->setBuddy(edtVerzeichnis);
    auto *lblDateiname = new QLabel(QStringLiteral("Dateiname"));
    lblDateiname->setBuddy(edtDateiname);
    files->addWidget(lblVerzeichnis, 0, 0, 1, 2);
    files->addWidget(edtVerzeichnis, 1, 0);
    files->addWidget(btnVerzeichnis, 1, 1);
    files->addWidget(lblDateiname, 2, 0, 1, 2);
    files->addWidget(edtDateiname, 3, 0);
    files->addWidget(btnDateiname, 3, 1);
    page->addLayout(files);

    auto *mode = new QButtonGroup(this);
    rgbSingleFile = new QRadioButton(QStringLiteral("Aufträge in eine Datei exportieren"));
    rgbSingleFile->setObjectName(QStringLiteral("rgbSingleFile"));
    rgbMultiFiles = new QRadioButton(QStringLiteral("jeden Auftrag in eine separate Datei exportieren"));
    rgbMultiFiles->setObjectName(QStringLiteral("rgbMultiFiles"));
    mode->addButton(rgbSingleFile);
    mode->addButton(rgbMultiFiles);
    rgbSingleFile->setChecked(true);
    page->addWidget(rgbSingleFile);
    page->addWidget(rgbMultiFiles);
    page->addStretch();
    return tsEinstellungen;
}

QWidget *TfrmAtrExport::CreateLogPage()
{
    tsLog = new QWidget;
    tsLog->setObjectName(QStringLiteral("tsLog"));
    auto *group = new QGroupBox(QStringLiteral("Log"));
    memLog = new QPlainTextEdit;
    memLog->setObjectName(QStringLiteral("memLog"));
    memLog->setReadOnly(true);
    // Long messages keep to one line and are scrolled sideways.
    memLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(group))->addWidget(memLog);
    (new QVBoxLayout(tsLog))->addWidget(group);
    return tsLog;
}

// The three actions are members of the base class; this class connects only actWizardExecute to a
// handler of its own.
QWidget *TfrmAtrExport::CreateButtons()
{
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    btnExecute = ActionButton(actWizardExecute, QStringLiteral("btnExecute"));
    btnCancel = ActionButton(actBtnClose, QStringLiteral("btnCancel"));
    btnHelp = ActionButton(actHelp, QStringLiteral("btnHelp"));
    row->addWidget(btnHelp);
    row->addStretch();
    row->addWidget(btnExecute);
    row->addWidget(btnCancel);
    return buttons;
}

void TfrmAtrExport::StartDestroy()
{
    TfrmZNBaseMDI::StartDestroy();
    // From here on FAtrExport is null, so neither Init nor Exporter may be used any more.
    FAtrExport.reset();
}

void TfrmAtrExport::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    // The stored name replaces the "- - -" caption in every case, also when ReadString returns an
    // empty text.
    for (int n = 0; n < kDefinitions; ++n)
        rbtDefData[n]->setText(SysSetup().ReadString(QStringLiteral("AtrExpName%1").arg(n + 1)));
    ShowDefinition();
}

// list and order are read only when lfdnr is 0; for a single document they are ignored.
void TfrmAtrExport::Init(const TZNDBObject *list, const TOrderByData &order, qint64 lfdnr)
{
    FAtrExport->DocumentLfdnr = lfdnr;
    if (lfdnr == 0)
        FAtrExport->CopyFilter(list, order);
    else
        rgbSingleFile->setChecked(true);
    // For a single document the other mode was checked just before, so the button disabled here is
    // not the chosen one. A later call with 0 enables it again but leaves the single file chosen.
    rgbMultiFiles->setEnabled(lfdnr == 0);
}

// The result is appended to the settings' names: with the third button checked n is 2, the number
// "3", and the file name is read from "AtrExpDateiname3".
QString TfrmAtrExport::DefinitionNr() const
{
    for (int n = 0; n < kDefinitions; ++n)
        if (rbtDefData[n]->isChecked())
            return QString::number(n + 1);
    return QString();
}

void TfrmAtrExport::ShowDefinition()
{
    const QString nr = DefinitionNr();
    // The folder is kept in SysSetupBin but the file name in SysSetup; code that stores them must
    // use the same pair.
    edtVerzeichnis->setText(SysSetupBin().ReadString(QStringLiteral("AtrExpVerzeichnis") + nr));
    edtDateiname->setText(SysSetup().ReadString(QStringLiteral("AtrExpDateiname") + nr));
}

void TfrmAtrExport::edtVerzeichnisCustomDlg()
{
    edtVerzeichnis->setText(SimpleDirDlg(edtVerzeichnis->text()));
}

void TfrmAtrExport::edtDateinameCustomDlg()
{
    sdMain->SetInitialDir(edtVerzeichnis->text());
    sdMain->SetFileName(edtDateiname->text());
    // Only the name is taken over. If the user moves to another folder in the dialog and picks
    // "a.xml" there, the edit gets "a.xml" and the export folder stays as it was. Cancelling
    // changes nothing.
    if (sdMain->Execute())
        edtDateiname->setText(QFileInfo(sdMain->GetFileName()).fileName());
}

void TfrmAtrExport::actWizardExecuteExecute()
{
    const QString nr = DefinitionNr();
    const QString definition = SysSetupBin().ReadString(QStringLiteral("AtrExpDefData") + nr);
    // Blanks around the folder are dropped, the file name is used as typed. A folder "export"
    // leaves the joined path relative and stops the run below, while "/srv/export" passes.
    const QString pattern = WithBackSlash(edtVerzeichnis->text().trimmed()) + edtDateiname->text();
    // Without a full folder the file would land wherever the program was
    // started from, and the log would not say where. An empty definition is
    // the exporter's to report first.
    if (!definition.trimmed().isEmpty() && QDir::isRelativePath(pattern)) {
        // The page comes to the front first, as an edit on a hidden page cannot take the focus
        // visibly.
        pgcMain->setCurrentWidget(tsEinstellungen);
        edtVerzeichnis->setFocus();
        MsgBox(this, QStringLiteral("Bitte geben Sie das Exportverzeichnis mit vollständigem Pfad an."),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Cleared only after the folder check, so a refused start keeps the log of the run before.
    memLog->clear();
    TAtrExport &exporter = *FAtrExport;
    // The same exporter serves every run of the window, so each of these fields is set anew. The
    // documents chosen in Init stay in it between runs.
    exporter.MultiFiles = rgbMultiFiles->isChecked();
    exporter.FilePattern = pattern;
    exporter.DefData.SetCommaText(definition);
    exporter.AppStart = SysSetup().ReadString(QStringLiteral("AtrExpAppStart") + nr);
    exporter.AppParam = SysSetup().ReadString(QStringLiteral("AtrExpAppParam") + nr);
    // The closing message follows every run, also one that failed.
    try {
        exporter.Execute();
    } catch (...) {
        // Handling the exception here instead of passing it on is what lets control reach the
        // closing message.
        ApplicationHandleException(std::current_exception());
    }
    MsgBox(this, QStringLiteral("Auftragsexport abgeschlossen"), MB_OK);
}

// Empty texts neither add a blank line nor switch the page.
void TfrmAtrExport::onLog(const QString &text)
{
    if (text.isEmpty())
        return;
    pgcMain->setCurrentWidget(tsLog);
    memLog->appendPlainText(text);
    // Execute is called directly from the button's handler, so the event loop does not get to
    // paint by itself meanwhile. Drawing at once makes the progress visible line by line.
    memLog->repaint();
}

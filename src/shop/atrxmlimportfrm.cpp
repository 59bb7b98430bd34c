/*
 * Drives an XML import of shop orders from one window whose stacked pages are an internet source,
 * a folder of files and a log. The constructor builds the pages; StartCreate then makes the run
 * object and fills the fields from the setup, and StartDestroy writes them back. "&Weiter" starts
 * the run that belongs to the page shown, and the run's callback switches to the log page, from
 * which "&Zurück" returns to the page used last. The runs read the controls directly, so changed
 * entries count at once although they are stored only on closing. A run that asks for it ends by
 * bringing up the window with the imported orders.
 */
#include "shop/atrxmlimportfrm.h"

#include "base/dirdlg.h"
#include "base/zdappexception.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"
#include "controls/mnemonics.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/atrxmlimportlauf.h"
#include "shop/atrxmlimpquelle.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// For captions with umlauts; the plain ASCII ones use QStringLiteral and need no conversion at run
// time.
QString U(const char *utf8) { return QString::fromUtf8(utf8); }

// The window is looked up in the registry under this class name, so this file needs no include of
// its form.
const QString kImportierteAuftraege = QStringLiteral("TfrmAtrXMLImpAuftrag");

// Hands the control back with its own type, so that creating, naming and assigning it fit in one
// expression.
template <class T>
T *Named(T *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

QPushButton *RunButton(QWidget *parent, const char *name, const QString &text)
{
    return Named(new QPushButton(text, parent), name);
}

} // namespace

// Builds controls and connections only. FLauf does not exist until StartCreate, so nothing here
// may start a run. The help button is connected there too, beside the toolbar's help action.
TfrmAtrXMLImport::TfrmAtrXMLImport(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("XML-Import"));
    pgcMain = Named(new QStackedWidget(this), "pgcMain");
    pgcMain->addWidget(MakeInternetPage());
    pgcMain->addWidget(MakeDateiPage());
    pgcMain->addWidget(MakeLogPage());
    btnZurueck = RunButton(this, "btnZurueck", U("&Zurück"));
    btnWeiter = RunButton(this, "btnWeiter", QStringLiteral("&Weiter"));
    btnSchliessen = RunButton(this, "btnSchliessen", U("&Schließen"));
    btnHilfe = RunButton(this, "btnHilfe", QStringLiteral("&Hilfe"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {btnZurueck, btnWeiter, btnSchliessen, btnHilfe})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgcMain, 1);
    layout->addLayout(buttons);
    // The click goes through RunReportingErrors because a run can throw; btnWeiterClick fills the
    // log page while the error passes through it.
    connect(btnWeiter, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { btnWeiterClick(); }); });
    connect(btnZurueck, &QPushButton::clicked, this, [this] { btnZurueckClick(); });
    connect(btnSchliessen, &QPushButton::clicked, this, &QWidget::close);
}

// Defined here because destroying FLauf needs the complete type from atrxmlimportlauf.h.
TfrmAtrXMLImport::~TfrmAtrXMLImport() = default;

// Boxes are indexed from 0, while their names, labels and setup numbers count from 1: chkURL[0] is
// "chkURL1" and source 1. LoadSetupData fills kAtrXMLImpQuellen boxes, so chkURL must hold at
// least that many.
QWidget *TfrmAtrXMLImport::MakeInternetPage()
{
    tsInternet = Named(new QWidget(pgcMain), "tsInternet");
    auto *group = new QGroupBox(QStringLiteral("Importquelle im Internet"), tsInternet);
    auto *grid = new QGridLayout(group);
    for (int i = 0; i < int(chkURL.size()); ++i) {
        chkURL[i] = new QCheckBox(group);
        chkURL[i]->setObjectName(QStringLiteral("chkURL%1").arg(i + 1));
        grid->addWidget(new QLabel(QStringLiteral("URL%1:").arg(i + 1), group), i, 0);
        grid->addWidget(chkURL[i], i, 1);
        // Connected to clicked, which Qt emits for the user's clicks but not for setChecked.
        // Loading the setup and clearing the other boxes therefore do not come back into
        // QuelleClicked.
        connect(chkURL[i], &QCheckBox::clicked, this, [this, i] { QuelleClicked(i); });
    }
    grid->setColumnStretch(1, 1);
    chkToFile = Named(new QCheckBox(QStringLiteral("Nach dem Download in eine Datei speichern"), tsInternet), "chkToFile");
    btnEinstellungen = Named(new QPushButton(QStringLiteral("Einstellungen"), tsInternet), "btnEinstellungen");
    connect(btnEinstellungen, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { Einstellungen(); }); });
    auto *layout = new QVBoxLayout(tsInternet);
    layout->addWidget(new QLabel(QStringLiteral("XML-Import aus Web"), tsInternet));
    layout->addWidget(group);
    layout->addWidget(chkToFile);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnEinstellungen);
    layout->addLayout(row);
    layout->addStretch();
    return tsInternet;
}

QWidget *TfrmAtrXMLImport::MakeDateiPage()
{
    tsDatei = Named(new QWidget(pgcMain), "tsDatei");
    edtDir = Named(new QLineEdit(tsDatei), "edtDir");
    btnDir = Named(new QPushButton(QStringLiteral("..."), tsDatei), "btnDir");
    edtDefFile = Named(new QLineEdit(tsDatei), "edtDefFile");
    btnDefFile = Named(new QPushButton(QStringLiteral("..."), tsDatei), "btnDefFile");
    edtAtrNrOffset = Named(new QLineEdit(tsDatei), "edtAtrNrOffset");
    edtKunNrOffset = Named(new QLineEdit(tsDatei), "edtKunNrOffset");
    edtLfrNrOffset = Named(new QLineEdit(tsDatei), "edtLfrNrOffset");
    tvFiles = Named(new QTreeWidget(tsDatei), "tvFiles");
    tvFiles->setHeaderLabels({QStringLiteral("Dateiname"), QStringLiteral("Dateidatum")});
    tvFiles->setRootIsDecorated(false);
    auto *grid = new QGridLayout(tsDatei);
    grid->addWidget(new QLabel(QStringLiteral("XML-Import aus Datei"), tsDatei), 0, 0, 1, 3);
    grid->addWidget(Beschriftung(QStringLiteral("XML-Verzeichnis"), edtDir), 1, 0);
    grid->addWidget(edtDir, 1, 1);
    grid->addWidget(btnDir, 1, 2);
    grid->addWidget(Beschriftung(QStringLiteral("Definitionsdatei"), edtDefFile), 2, 0);
    grid->addWidget(edtDefFile, 2, 1);
    grid->addWidget(btnDefFile, 2, 2);
    auto *offsets = new QHBoxLayout;
    offsets->addWidget(Beschriftung(QStringLiteral("Addition auf Auftragnr."), edtAtrNrOffset));
    offsets->addWidget(edtAtrNrOffset);
    offsets->addWidget(Beschriftung(QStringLiteral("KunAdr."), edtKunNrOffset));
    offsets->addWidget(edtKunNrOffset);
    offsets->addWidget(Beschriftung(QStringLiteral("LfrAdr."), edtLfrNrOffset));
    offsets->addWidget(edtLfrNrOffset);
    grid->addLayout(offsets, 3, 0, 1, 3);
    grid->addWidget(Beschriftung(QStringLiteral("Liste der XML-Dateien im XML-Verzeichnis:"), tvFiles), 4, 0, 1, 3);
    grid->addWidget(tvFiles, 5, 0, 1, 3);
    grid->addWidget(MakeNachImport(tsDatei), 6, 0, 1, 3);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);
    connect(btnDir, &QPushButton::clicked, this, [this] { ChooseDir(edtDir, true); });
    connect(btnDefFile, &QPushButton::clicked, this, [this] { ChooseDefFile(); });
    // Covers a folder typed by hand; setText does not emit this signal, so ChooseDir and
    // StartCreate call ShowFiles themselves.
    connect(edtDir, &QLineEdit::editingFinished, this, [this] { ShowFiles(); });
    return tsDatei;
}

// The three radio buttons share the group box as parent, which makes Qt keep them mutually
// exclusive. FileMode relies on this when it asks for two of them and takes the third for granted.
QWidget *TfrmAtrXMLImport::MakeNachImport(QWidget *parent)
{
    auto *group = new QGroupBox(QStringLiteral("Nach Import"), parent);
    rbArchivieren = Named(new QRadioButton(QStringLiteral("Importierte Dateien in folgenden Ordner verschieben:"), group),
                          "rbArchivieren");
    rbLoeschen = Named(new QRadioButton(U("Importierte Dateien löschen"), group), "rbLoeschen");
    rbLassen = Named(new QRadioButton(QStringLiteral("Importierte Dateien am Ursprungsort lassen"), group), "rbLassen");
    edtArchivDir = Named(new QLineEdit(group), "edtArchivDir");
    btnArchivDir = Named(new QPushButton(QStringLiteral("..."), group), "btnArchivDir");
    auto *grid = new QGridLayout(group);
    grid->addWidget(rbArchivieren, 0, 0, 1, 2);
    grid->addWidget(edtArchivDir, 1, 0);
    grid->addWidget(btnArchivDir, 1, 1);
    grid->addWidget(rbLoeschen, 2, 0, 1, 2);
    grid->addWidget(rbLassen, 3, 0, 1, 2);
    connect(btnArchivDir, &QPushButton::clicked, this, [this] { ChooseDir(edtArchivDir, false); });
    return group;
}

QWidget *TfrmAtrXMLImport::MakeLogPage()
{
    tsLog = Named(new QWidget(pgcMain), "tsLog");
    memLog = Named(new QPlainTextEdit(tsLog), "memLog");
    memLog->setReadOnly(true);
    auto *layout = new QVBoxLayout(tsLog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memLog);
    return tsLog;
}

void TfrmAtrXMLImport::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    SaveGrid = false;
    CreateToolbarButton(actTBClose);
    CreateHelpButton();
    connect(btnHilfe, &QPushButton::clicked, actTBHelp, &QAction::trigger);
    ShowRunPage(tsInternet);
    // The run gets FLog, the same list whose text btnWeiterClick copies to the log page
    // afterwards.
    FLauf = std::make_unique<TAtrXMLImportLauf>(FLog, this);
    FLauf->OnLogStart = [this] { ShowLogPage(); };
    // Must come before ShowFiles, which reads the folder from edtDir.
    LoadFileSettings();
    ShowFiles();
}

void TfrmAtrXMLImport::StartDestroy()
{
    // Saved before the base class tears down, while the controls still hold the entries.
    RunReportingErrors([this] { SaveSettings(); });
    TfrmZNBaseMDI::StartDestroy();
}

void TfrmAtrXMLImport::ActivateInternet()
{
    ShowRunPage(tsInternet);
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
}

void TfrmAtrXMLImport::ActivateFiles()
{
    ShowRunPage(tsDatei);
    setWindowIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
}

// Makes a page ready for a run: no way back, "&Weiter" enabled. It undoes what ShowLogPage sets,
// so switching to a run page has to go through here.
void TfrmAtrXMLImport::ShowRunPage(QWidget *page)
{
    btnZurueck->hide();
    btnWeiter->setEnabled(true);
    pgcMain->setCurrentWidget(page);
    // The page before it had the keys: the shown page takes them (Escape
    // closes the window without a click first).
    for (QWidget *control : page->findChildren<QWidget *>())
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled()) {
            // The first control that is enabled and takes the Tab key wins. On the internet page,
            // sources without an address are disabled and passed over, down to chkToFile if no
            // source has one.
            control->setFocus();
            return;
        }
    // Reached only when the page has no control that could take the focus.
    pgcMain->setFocus();
}

// ---- settings ----------------------------------------------------------------------------------

void TfrmAtrXMLImport::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    // Counts from 1; a value matching no source, such as 0, leaves all boxes unticked.
    int gemerkt = SysSetup().ReadInteger(QStringLiteral("AtrXMLImpURLNr"));
    for (int nr = 1; nr <= kAtrXMLImpQuellen; ++nr) {
        const QString url = SysSetupBin().ReadString(AtrXMLImpKey("AtrXMLImpURL", nr)).trimmed();
        QCheckBox *box = chkURL[nr - 1];
        box->setText(
            LiteralCaption(AtrXMLImpQuelleCaption(SysSetup().ReadString(AtrXMLImpKey("AtrXMLImpURLName", nr)), url)));
        // Only a source with an address can be chosen.
        box->setEnabled(!url.isEmpty());
        // A remembered source that lost its address hands over to the next one.
        if (nr == gemerkt && url.isEmpty())
            gemerkt = nr + 1;
    }
    // Ticks are set after the handover is settled. With source 2 remembered and no address for 2
    // and 3, gemerkt moves to 3 and then to 4, and box 4 is ticked. If the last source is empty as
    // well, gemerkt ends past the range and no box is ticked. Handing over goes upwards only,
    // never back to a lower number.
    for (int nr = 1; nr <= kAtrXMLImpQuellen; ++nr)
        chkURL[nr - 1]->setChecked(nr == gemerkt);
}

// Kept apart from LoadSetupData, which runs again after the settings dialog: entries typed on the
// file page but not yet stored would otherwise be overwritten.
void TfrmAtrXMLImport::LoadFileSettings()
{
    TBTSetup &setup = SysSetup();
    chkToFile->setChecked(setup.ReadBool(QStringLiteral("AtrXMLImpURLToFile")));
    // The definition file is kept in SysSetupBin, its neighbours in SysSetup; SaveSettings must
    // use the same store for each key.
    edtDefFile->setText(SysSetupBin().ReadString(QStringLiteral("AtrXMLImpFileDefFile")));
    edtDir->setText(setup.ReadString(QStringLiteral("AtrXMLImpFileDir")));
    edtAtrNrOffset->setText(setup.ReadString(QStringLiteral("AtrXMLImpFileAtrNrOffset")));
    edtKunNrOffset->setText(setup.ReadString(QStringLiteral("AtrXMLImpFileKunNrOffset")));
    edtLfrNrOffset->setText(setup.ReadString(QStringLiteral("AtrXMLImpFileLfrNrOffset")));
    // "D" deletes, "N" leaves the files in place; anything else, including a missing value,
    // selects archiving. FileMode is the reverse mapping and has to change along with this.
    const QString mode = setup.ReadString(QStringLiteral("AtrXMLImpFileMode"));
    (mode == u"D" ? rbLoeschen : mode == u"N" ? rbLassen : rbArchivieren)->setChecked(true);
    edtArchivDir->setText(setup.ReadString(QStringLiteral("AtrXMLImpFileArchivDir")));
}

QString TfrmAtrXMLImport::FileMode() const
{
    return rbLoeschen->isChecked() ? QStringLiteral("D") : rbLassen->isChecked() ? QStringLiteral("N") : QStringLiteral("A");
}

void TfrmAtrXMLImport::SaveSettings()
{
    TBTSetup &setup = SysSetup();
    // With no box ticked the stored number stays, so the last choice is not replaced by 0.
    if (const int nr = GewaehlteQuelle(); nr > 0)
        setup.WriteInteger(QStringLiteral("AtrXMLImpURLNr"), nr);
    setup.WriteBool(QStringLiteral("AtrXMLImpURLToFile"), chkToFile->isChecked());
    SysSetupBin().WriteString(QStringLiteral("AtrXMLImpFileDefFile"), edtDefFile->text());
    setup.WriteString(QStringLiteral("AtrXMLImpFileDir"), edtDir->text());
    // The offsets are stored as numbers, converted from the typed text by AtrXMLImpOffset; a run
    // is given the raw text instead.
    setup.WriteInt64(QStringLiteral("AtrXMLImpFileAtrNrOffset"), AtrXMLImpOffset(edtAtrNrOffset->text()));
    setup.WriteInt64(QStringLiteral("AtrXMLImpFileKunNrOffset"), AtrXMLImpOffset(edtKunNrOffset->text()));
    setup.WriteInt64(QStringLiteral("AtrXMLImpFileLfrNrOffset"), AtrXMLImpOffset(edtLfrNrOffset->text()));
    setup.WriteString(QStringLiteral("AtrXMLImpFileMode"), FileMode());
    setup.WriteString(QStringLiteral("AtrXMLImpFileArchivDir"), edtArchivDir->text());
}

// ---- controls ----------------------------------------------------------------------------------

void TfrmAtrXMLImport::QuelleClicked(int index)
{
    // The boxes are radio buttons: ticking one clears the others.
    if (!chkURL[index]->isChecked())
        return;
    // Unticking the chosen box returns above, so unlike real radio buttons the group can end up
    // with no source chosen.
    for (int i = 0; i < int(chkURL.size()); ++i)
        if (i != index)
            chkURL[i]->setChecked(false);
}

// Returns the source number counted from 1, or 0 when no box is ticked. Searching from the end, it
// would return the highest number if several were ticked.
int TfrmAtrXMLImport::GewaehlteQuelle() const
{
    for (int i = int(chkURL.size()) - 1; i >= 0; --i)
        if (chkURL[i]->isChecked())
            return i + 1;
    return 0;
}

// Rebuilds the list from the folder in edtDir. Earlier ticks are lost and each file starts
// unticked, so only files the user marks afterwards are imported.
void TfrmAtrXMLImport::ShowFiles()
{
    tvFiles->clear();
    const QLocale locale;
    for (const TAtrXMLImpDatei &datei : AtrXMLImpDateien(edtDir->text().trimmed())) {
        // The tree given as parent owns the item, and clear() deletes it. Column 0 must stay the
        // bare file name, since btnWeiterClick passes it on to the run.
        auto *item = new QTreeWidgetItem(tvFiles, {datei.Name, locale.toString(datei.Datum.date(), QLocale::ShortFormat)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
}

// refreshFiles is set for the import folder only; the file list does not depend on the archive
// folder.
void TfrmAtrXMLImport::ChooseDir(QLineEdit *edit, bool refreshFiles)
{
    edit->setText(SimpleDirDlg(edit->text()));
    if (refreshFiles)
        ShowFiles();
}

void TfrmAtrXMLImport::ChooseDefFile()
{
    TzdOpenDialog dialog;
    dialog.OwnerWindow = this;
    dialog.Filter = QStringLiteral("XML-Definitionsdatei (*.XML)|*.XML");
    dialog.SetFileName(edtDefFile->text());
    // Cancelling leaves the field as it was.
    if (dialog.Execute())
        edtDefFile->setText(dialog.GetFileName());
}

void TfrmAtrXMLImport::Einstellungen()
{
    // When the service returns true, the source names, addresses and ticks are read again.
    if (ModuleRegistry().CallService(ServiceEinstellungen).toBool())
        LoadSetupData();
}

// ---- runs --------------------------------------------------------------------------------------

void TfrmAtrXMLImport::btnWeiterClick()
{
    btnZurueck->hide();
    memLog->clear();
    // The log shows what the run got to, also when it was ended by an error.
    const auto showLog = qScopeGuard(
        [this] { memLog->setPlainText(FLog.Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"))); });
    bool zeigen = false;
    if (pgcMain->currentWidget() == tsInternet) {
        // Remembered because the log page is the current one by the time "&Zurück" is clicked, and
        // no longer tells which page the run came from.
        FDateiLauf = false;
        zeigen = FLauf->InternetLauf(GewaehlteQuelle(), chkToFile->isChecked());
    } else if (pgcMain->currentWidget() == tsDatei) {
        FDateiLauf = true;
        // Dateien starts empty and gets only the ticked names; the folder travels separately in
        // Ordner.
        TAtrXMLImpDateiAuftrag auftrag{edtDir->text().trimmed(), edtDefFile->text().trimmed(), FileMode(),
                                       edtArchivDir->text().trimmed(), edtAtrNrOffset->text(), edtKunNrOffset->text(),
                                       edtLfrNrOffset->text(), {}};
        for (int i = 0; i < tvFiles->topLevelItemCount(); ++i)
            if (tvFiles->topLevelItem(i)->checkState(0) == Qt::Checked)
                auftrag.Dateien << tvFiles->topLevelItem(i)->text(0);
        // Nothing to read: the user learns what is missing.
        if (auftrag.Dateien.isEmpty()) {
            // The checks go from the outermost cause inwards: no such folder, which includes an
            // empty field, then a folder without import files, then files of which none is ticked.
            MsgBox(this,
                   !QFileInfo(auftrag.Ordner).isDir()
                       ? QStringLiteral("Bitte wählen Sie zuerst den Ordner mit den XML-Importdateien.")
                   : tvFiles->topLevelItemCount() == 0
                       ? QStringLiteral("Im gewählten Ordner liegen keine XML-Importdateien.")
                       : QStringLiteral("Bitte markieren Sie die XML-Importdateien, die importiert werden sollen."),
                   MB_OK | MB_ICONINFORMATION);
            return;
        }
        zeigen = FLauf->DateiLauf(auftrag);
        // The run may have moved or deleted files, so the list is read again; this also clears the
        // ticks, and a second click does not import the same selection again.
        ShowFiles();
    } else {
        // The log page has nothing to run.
        return;
    }
    // The scope guard fires only when the function is left, so the log page gets its text after
    // this call.
    if (zeigen)
        ShowImportedOrders();
}

void TfrmAtrXMLImport::btnZurueckClick()
{
    ShowRunPage(FDateiLauf ? tsDatei : tsInternet);
}

// Called through OnLogStart while btnWeiterClick is still running. Disabling "&Weiter" keeps a
// second run from being started from the log page.
void TfrmAtrXMLImport::ShowLogPage()
{
    // The log page has no run of its own: "&Zurück" leads to one.
    pgcMain->setCurrentWidget(tsLog);
    btnZurueck->show();
    btnWeiter->setEnabled(false);
}

void TfrmAtrXMLImport::ShowImportedOrders()
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(kImportierteAuftraege);
    if (!cls)
        return;
    // Message 103 makes the orders window refresh its list, so it shows the orders just staged
    // when GetMDIForm brings it up. If the class is not registered, the import simply ends without
    // showing it.
    SendFormClassMessage(this, *cls, 103);
    GetMDIForm(*cls, nullptr, 0, 0, false);
}

/*
 * Runs a file window on the document folders, aimed at one record or at the base folder of a
 * record kind. With an object, Init keeps a clone, and each navigation step has FDokumenter work
 * out the folder that becomes jsMain's root. Without one, the folder choice filled by
 * LoadSetupData sets that root through ShowRoot. The file actions take the view they work on as a
 * parameter, so the toolbar and both context menus share them; imports and pastes go through
 * FDokumenter. StartCreate must have built the widgets before Init runs, and StartDestroy saves
 * the views, sorting and sizes while they still exist.
 */
#include "forms/dokumentxplorerfrm.h"

#include "base/verove.h"
#include "controls/zdhelpcontext.h"
#include "base/zdinputdlg.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "base/znsystem.h"
#include "base/zdfilectrl.h"
#include "db/znpoolobject.h"
#include "db/zndbobject.h"
#include "forms/dokumentansicht.h"
#include "forms/dokumentnamen.h"
#include "forms/dokumentshellfolders.h"
#include "forms/znrowbutton.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// One letter per view, in the order of XplorerViewButtons and of both button arrays: index 3 is
// "L", "Liste" and buttons[3]. The letters are also what the settings store, so a changed letter
// no longer matches settings already saved.
const QString XplorerViewLetters = QStringLiteral("MKSLD");
// Height of the second view as long as the user has none stored.
constexpr int XplorerDesignExtraHeight = 150;

struct TXplorerViewButton {
    const char *Name;
    const char *Hint;
};
// Name is both the caption and the end of the button's object name and is read as Latin-1, so it
// has to stay plain ASCII; Hint is read as UTF-8 and may hold umlauts.
const TXplorerViewButton XplorerViewButtons[5] = {
    {"Miniaturansicht", "Zeigt Elemente in der Miniaturansicht an"},
    {"Kacheln", "Zeigt Informationen über jedes Fensterelement in Kacheln an"},
    {"Symbole", "Zeigt Elemente mit großen Symbolen an"},
    {"Liste", "Zeigt Elemente in Listenform an"},
    {"Details", "Zeigt Informationen über jedes Element im Fenster an"},
};

// Asked before each use of UserSetup and UserSetupBin here. Without the stores the window runs on
// its defaults and saves nothing.
bool XplorerSettings()
{
    return SetupStoresExist();
}

// The stored view letter; an empty setting leaves the view as it is.
QChar XplorerViewLetter(const QString &stored)
{
    return stored.isEmpty() ? QChar() : stored.at(0);
}

QString XplorerYesNo(bool value)
{
    return value ? QStringLiteral("J") : QStringLiteral("N");
}

// The target of one of our links (a desktop entry); empty for other files.
QString XplorerLinkTarget(const QString &path)
{
    if (!path.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive))
        return QString();
    QSettings entry(path, QSettings::IniFormat);
    const QUrl url(entry.value(QStringLiteral("Desktop Entry/URL")).toString());
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

TfrmDokumentXplorer::TfrmDokumentXplorer(QWidget *parent) : TfrmZNBaseMDI(parent) {}

TfrmDokumentXplorer::~TfrmDokumentXplorer()
{
    DropRecord();
}

void TfrmDokumentXplorer::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setWindowTitle(QStringLiteral("Dokumente"));
    SetHelpContext(this, DokumentXplorerHelpContext);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // Both views have to exist before CreateToolbar and AddViewButtons, which take their object
    // names and bind the buttons to them. They get their parent later, when the splitter takes
    // them in.
    jsMain = new TDokumentAnsicht(QStringLiteral("Main"));
    jsExtra = new TDokumentAnsicht(QStringLiteral("Extra"));
    CreateToolbar();
    layout->addWidget(panButtons);
    CreateNavigator();
    layout->addWidget(npMain);

    panRootauswahl = new QWidget;
    panRootauswahl->setObjectName(QStringLiteral("panRootauswahl"));
    auto *rootLayout = new QHBoxLayout(panRootauswahl);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    comRootauswahl = new QComboBox;
    comRootauswahl->setObjectName(QStringLiteral("comRootauswahl"));
    auto *rootLabel = new QLabel(QStringLiteral("&Ordnerauswahl"));
    rootLabel->setBuddy(comRootauswahl);
    rootLayout->addWidget(rootLabel);
    rootLayout->addWidget(comRootauswahl, 1);
    panRootauswahl->hide();
    layout->addWidget(panRootauswahl);
    // While LoadSetupData refills the list, FLoading is above zero, and the index changes caused
    // by clearing and adding must not move jsMain.
    connect(comRootauswahl, &QComboBox::currentIndexChanged, this, [this] {
        if (FLoading == 0)
            ShowRoot();
    });

    panSpeicherort = new QLabel;
    panSpeicherort->setObjectName(QStringLiteral("panSpeicherort"));
    panSpeicherort->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(panSpeicherort);

    panExtra = new QWidget;
    panExtra->setObjectName(QStringLiteral("panExtra"));
    auto *extraLayout = new QVBoxLayout(panExtra);
    extraLayout->setContentsMargins(0, 0, 0, 0);
    auto *extraBar = new QWidget;
    extraBar->setLayout(new QHBoxLayout);
    extraBar->layout()->setContentsMargins(0, 0, 0, 0);
    AddViewButtons(extraBar, btnExtraView, jsExtra);
    static_cast<QHBoxLayout *>(extraBar->layout())->addStretch();
    extraLayout->addWidget(extraBar);
    extraLayout->addWidget(jsExtra, 1);
    splExtra = new QSplitter(Qt::Vertical);
    splExtra->setObjectName(QStringLiteral("splExtra"));
    splExtra->addWidget(jsMain);
    splExtra->addWidget(panExtra);
    splExtra->setStretchFactor(0, 1);
    layout->addWidget(splExtra, 1);
    panExtra->hide();

    for (TDokumentAnsicht *ansicht : {jsMain, jsExtra}) {
        connect(ansicht, &TDokumentAnsicht::FileOpened, this, &TfrmDokumentXplorer::OpenFile);
        // A view shows its files in two widgets, so both need the menu. It is built anew for each
        // request, which keeps its check marks and the paste entries in line with the current view
        // and clipboard.
        for (QWidget *list : {static_cast<QWidget *>(ansicht->List()), static_cast<QWidget *>(ansicht->Details())}) {
            list->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(list, &QWidget::customContextMenuRequested, this, [this, ansicht, list](const QPoint &at) {
                QMenu menu;
                BuildBackgroundMenu(menu, *ansicht);
                menu.exec(list->mapToGlobal(at));
            });
        }
    }
    // Comes last because it sets cbxTeilen, the splitter and both trees, and SetExtraShown needs
    // panExtra.
    ReadSizes();
}

void TfrmDokumentXplorer::CreateToolbar()
{
    panButtons = new QWidget;
    panButtons->setObjectName(QStringLiteral("panButtons"));
    panButtons->setLayout(new QHBoxLayout);
    panButtons->layout()->setContentsMargins(0, 0, 0, 0);
    btnImport = AddRowButton(panButtons, QStringLiteral("btnImport"), QStringLiteral("&Import"),
                              QStringLiteral("Dateien importieren"));
    auto *popImport = new QMenu(btnImport);
    actImportFiles = popImport->addAction(QStringLiteral("Dateien importieren"));
    actImportFilesLinks = popImport->addAction(QStringLiteral("Dateien als Verknüpfungen importieren"));
    actImportGrafik = popImport->addAction(QStringLiteral("Bilder importieren"));
    actImportGrafikLinks = popImport->addAction(QStringLiteral("Bilder als Verknüpfungen importieren"));
    btnImport->setMenu(popImport);
    btnImport->setPopupMode(QToolButton::MenuButtonPopup);
    // A click on the button itself does the same as the first menu entry; the popup mode leaves
    // the menu to the arrow beside it.
    connect(btnImport, &QToolButton::clicked, this, [this] { ImportInto(*jsMain, false, false); });
    connect(actImportFiles, &QAction::triggered, this, [this] { ImportInto(*jsMain, false, false); });
    connect(actImportFilesLinks, &QAction::triggered, this, [this] { ImportInto(*jsMain, false, true); });
    connect(actImportGrafik, &QAction::triggered, this, [this] { ImportInto(*jsMain, true, false); });
    connect(actImportGrafikLinks, &QAction::triggered, this, [this] { ImportInto(*jsMain, true, true); });

    btnParentFolder = AddRowButton(panButtons, QStringLiteral("btnParentFolder"), QStringLiteral("Aufwärts"),
                                    QStringLiteral("Aufwärts"));
    connect(btnParentFolder, &QToolButton::clicked, this, &TfrmDokumentXplorer::btnParentFolderClick);
    btnNewFolder = AddRowButton(panButtons, QStringLiteral("btnNewFolder"), QStringLiteral("Neuer Ordner"),
                                 QStringLiteral("Erstellt einen neuen, leeren Ordner"));
    connect(btnNewFolder, &QToolButton::clicked, this, [this] { NewFolder(*jsMain); });
    btnMainNeu = AddRowButton(panButtons, QStringLiteral("btnMainNeu"), QStringLiteral("Neu"),
                               QStringLiteral("Erstellt eine neue Datei"));
    connect(btnMainNeu, &QToolButton::clicked, this, [this] {
        QMenu menu;
        BuildMenuNeu(menu, *jsMain);
        menu.exec(btnMainNeu->mapToGlobal(QPoint(0, btnMainNeu->height())));
    });
    btnDelete = AddRowButton(panButtons, QStringLiteral("btnDelete"), QStringLiteral("Löschen"),
                              QStringLiteral("Löscht die markierten Elemente"));
    connect(btnDelete, &QToolButton::clicked, this, [this] { DeleteSelected(*jsMain); });
    btnProperties = AddRowButton(panButtons, QStringLiteral("btnProperties"), QStringLiteral("Eigenschaften"),
                                  QStringLiteral("Zeigt die Eigenschaften der markierten Elemente an"));
    connect(btnProperties, &QToolButton::clicked, this, [this] { ShowProperties(jsMain->SelectedPaths()); });
    AddViewButtons(panButtons, btnMainView, jsMain);
    cbxTeilen = new QCheckBox(QStringLiteral("&Weitere Ordneransicht einblenden"));
    cbxTeilen->setObjectName(QStringLiteral("cbxTeilen"));
    panButtons->layout()->addWidget(cbxTeilen);
    connect(cbxTeilen, &QCheckBox::toggled, this, &TfrmDokumentXplorer::SetExtraShown);
    static_cast<QHBoxLayout *>(panButtons->layout())->addStretch();
}

// Fills one of the two member arrays with five buttons. The lambdas keep the pointer to that
// array, not a copy, so it has to live as long as the buttons do.
void TfrmDokumentXplorer::AddViewButtons(QWidget *bar, QToolButton **buttons, TDokumentAnsicht *ansicht)
{
    const QString prefix = QStringLiteral("btn") + ansicht->objectName();
    for (int i = 0; i < 5; ++i) {
        buttons[i] = AddRowButton(bar, prefix + QString::fromLatin1(XplorerViewButtons[i].Name),
                                   QString::fromLatin1(XplorerViewButtons[i].Name),
                                   QString::fromUtf8(XplorerViewButtons[i].Hint));
        buttons[i]->setCheckable(true);
        // A click on a checkable button toggles it, so clicking the pressed one would release it.
        // ApplyView sets all five again and leaves just the chosen one pressed.
        connect(buttons[i], &QToolButton::clicked, this, [this, buttons, ansicht, i] {
            ApplyView(buttons, *ansicht, XplorerViewLetters[i]);
        });
    }
    buttons[4]->setChecked(true);
}

void TfrmDokumentXplorer::CreateNavigator()
{
    npMain = new QWidget;
    npMain->setObjectName(QStringLiteral("npMain"));
    npMain->setLayout(new QHBoxLayout);
    npMain->layout()->setContentsMargins(0, 0, 0, 0);
    btnNavFirst = AddRowButton(npMain, QStringLiteral("btnFirst"), QStringLiteral("|<"), QStringLiteral("Erster Datensatz"));
    btnNavPrior = AddRowButton(npMain, QStringLiteral("btnPrior"), QStringLiteral("<"), QStringLiteral("Vorheriger Datensatz"));
    btnNavNext = AddRowButton(npMain, QStringLiteral("btnNext"), QStringLiteral(">"), QStringLiteral("Nächster Datensatz"));
    btnNavLast = AddRowButton(npMain, QStringLiteral("btnLast"), QStringLiteral(">|"), QStringLiteral("Letzter Datensatz"));
    static_cast<QHBoxLayout *>(npMain->layout())->addStretch();
    // Each button hands Navigate the TZNDBObject step to run, so the check for a record and the
    // redisplay stand in one place.
    connect(btnNavFirst, &QToolButton::clicked, this, [this] { Navigate(&TZNDBObject::First); });
    connect(btnNavPrior, &QToolButton::clicked, this, [this] { Navigate(&TZNDBObject::Prior); });
    connect(btnNavNext, &QToolButton::clicked, this, [this] { Navigate(&TZNDBObject::Next); });
    connect(btnNavLast, &QToolButton::clicked, this, [this] { Navigate(&TZNDBObject::Last); });
    npMain->hide();
}

void TfrmDokumentXplorer::StartDestroy()
{
    // Saved first, while the widgets it reads still stand and before the base class takes the
    // window down.
    WriteSettings();
    DropRecord();
    TfrmZNBaseMDI::StartDestroy();
}

void TfrmDokumentXplorer::DropRecord()
{
    // FDokumenter only borrows the record, so its pointer is cleared before the record goes;
    // otherwise it would point to a released object. Init, StartDestroy and the destructor all
    // call this, so it has to work with no record held.
    FDokumenter.ZNDBObject = nullptr;
    if (FRecord)
        DropPool(FRecord);
}

// ---- pointing the window -------------------------------------------------------------

void TfrmDokumentXplorer::Init(TZNDBObject *object)
{
    if (object) {
        // The window moves on a clone opened at the caller's row, so stepping through records here
        // leaves the caller's object where it is. FDokumenter gets the same clone and thus follows
        // each step without being told.
        const qint64 lfdnr = object->Get_LFDNR();
        DropRecord();
        FRecord = object->Clone();
        FRecord->EnableSingleDS();
        FRecord->OpenLfdnr(lfdnr);
        FDokumenter.ZNDBObject = FRecord;
        panRootauswahl->hide();
        panSpeicherort->show();
        npMain->show();
        ShowRecord();
    } else {
        panSpeicherort->hide();
        npMain->hide();
        panRootauswahl->show();
    }
    // Runs on each Init, so a window that is already open and is pointed elsewhere goes back to
    // the stored views and sorting.
    LoadViews();
}

void TfrmDokumentXplorer::ShowRecord()
{
    // The path is worked out from FRecord's current row and has to be renewed before it is read:
    // after a step DokumentPath would otherwise still name the previous record's folder.
    FDokumenter.CreateDokumentPath();
    panSpeicherort->setText(FDokumenter.DokumentPath());
    if (!FDokumenter.DokumentPath().isEmpty())
        jsMain->SetRoot(FDokumenter.DokumentPath());
}

void TfrmDokumentXplorer::Navigate(void (TZNDBObject::*step)())
{
    if (!FRecord)
        return;
    (FRecord->*step)();
    ShowRecord();
}

void TfrmDokumentXplorer::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    FDokumenter.Init();
    // Before StartCreate has built the folder choice there is nothing to fill, and only
    // FDokumenter takes up the settings.
    if (!comRootauswahl)
        return;
    ++FLoading;
    const int selected = comRootauswahl->currentIndex();
    comRootauswahl->clear();
    // The order shown to the user, which differs from the enum's. Each entry carries its full
    // folder as item data, so ShowRoot needs neither the kind nor its position.
    const TDokumentArt order[DokumentArtCount] = {daKunde,    daLieferant, daMitarbeiter, daArtikel,
                                                  daAuftrag,  daOPAuftrag, daBestellung,  daOPBestellung};
    for (TDokumentArt art : order) {
        const TDokumentArtInfo &info = DokumentArtInfo(art);
        const QString stored = XplorerSettings()
                                   ? UserSetupBin().ReadStringDef(QString::fromLatin1(info.SettingKey), QString())
                                   : QString();
        // A setting of blanks counts as none and falls back to the personal folder. With the base
        // /home/u/ the entry leads to /home/u/Dokumente/ followed by the kind's folder.
        const QString base = WithBackSlash(Trim(stored).isEmpty() ? DokumentPersonalFolder() : stored);
        comRootauswahl->addItem(info.RootCaption, base + QStringLiteral("Dokumente/") + info.KindFolder);
    }
    // Adding to an empty combo box makes its first entry current, so the former index is put back.
    // On the first fill that is -1: nothing is chosen, and ShowRoot leaves the view alone until
    // the user picks a kind.
    comRootauswahl->setCurrentIndex(selected);
    --FLoading;
    ShowRoot();
}

void TfrmDokumentXplorer::ShowRoot()
{
    // isHidden is true only after an explicit hide, not merely because the window has yet to
    // appear, so the choice already works before the first show. In record mode Init hides the
    // panel, and a reload of the settings does not pull jsMain away from the record.
    if (panRootauswahl->isHidden() || comRootauswahl->currentIndex() < 0)
        return;
    // A kind without a folder yet gets it: the view starts there, never at
    // the root of the file system.
    const QString folder = comRootauswahl->currentData().toString();
    // A relative path would be created below the program's working directory, so only an absolute
    // one is used.
    if (QDir::isAbsolutePath(folder) && MakeDokumentFolder(folder))
        jsMain->SetRoot(folder);
}

// ---- views and settings ------------------------------------------------------------------

void TfrmDokumentXplorer::ApplyView(QToolButton *const *buttons, TDokumentAnsicht &ansicht, QChar letter)
{
    // "L" gives 3 and presses buttons[3]. A null or unknown letter gives -1, which releases all
    // five; PressedView then answers a null letter and WriteSettings leaves the stored one as it
    // is.
    const int pressed = XplorerViewLetters.indexOf(letter);
    for (int i = 0; i < 5; ++i)
        buttons[i]->setChecked(i == pressed);
    ansicht.SetView(letter);
}

// The way back from ApplyView: the index of the pressed button picks the letter, and a null letter
// means that none is pressed.
QChar TfrmDokumentXplorer::PressedView(QToolButton *const *buttons)
{
    for (int i = 0; i < 5; ++i)
        if (buttons[i]->isChecked())
            return XplorerViewLetters[i];
    return QChar();
}

void TfrmDokumentXplorer::LoadViews()
{
    if (!XplorerSettings()) {
        ApplyView(btnMainView, *jsMain, u'D');
        ApplyView(btnExtraView, *jsExtra, u'D');
        return;
    }
    TBTSetup &setup = UserSetup();
    ApplyView(btnMainView, *jsMain, XplorerViewLetter(setup.ReadStringDef(QStringLiteral("DokumenteMainView"), QStringLiteral("D"))));
    ApplyView(btnExtraView, *jsExtra,
              XplorerViewLetter(setup.ReadStringDef(QStringLiteral("DokumenteExtraView"), QStringLiteral("D"))));
    jsMain->Refresh();
    // The view's present sorting serves as the default, so a user without stored values keeps it.
    jsMain->SortBy(setup.ReadIntegerDef(QStringLiteral("DokumenteMainSort"), jsMain->SortColumn()),
                   setup.ReadBoolDef(QStringLiteral("DokumenteMainSortAscDesc"), jsMain->SortDescending()));
    jsExtra->SortBy(setup.ReadIntegerDef(QStringLiteral("DokumenteExtraSort"), jsExtra->SortColumn()),
                    setup.ReadBoolDef(QStringLiteral("DokumenteExtraSortAscDesc"), jsExtra->SortDescending()));
}

void TfrmDokumentXplorer::ReadSizes()
{
    if (!XplorerSettings())
        return;
    TBTSetup &setup = UserSetup();
    jsMain->SetTreeWidth(setup.ReadIntegerDef(QStringLiteral("DokumenteTreeWidth"), jsMain->TreeWidth()));
    jsExtra->SetTreeWidth(setup.ReadIntegerDef(QStringLiteral("DokumenteExtraTreeWidth"), jsExtra->TreeWidth()));
    const bool showExtra = setup.ReadBoolDef(QStringLiteral("DokumenteShowExtra"), cbxTeilen->isChecked());
    cbxTeilen->setChecked(showExtra);
    // toggled fires only when the state changes. If the box already has the stored value,
    // setChecked does nothing, so the panel is set here as well.
    SetExtraShown(showExtra);
    if (showExtra) {
        const int height = setup.ReadIntegerDef(QStringLiteral("DokumenteExtraHeight"), XplorerDesignExtraHeight);
        // The first view gets what is left: with a splitter height of 500 and 150 stored, that is
        // 350 and 150. If the stored height exceeds the splitter's, the first view still gets 1
        // instead of a negative size.
        splExtra->setSizes({std::max(1, splExtra->height() - height), height});
    }
    const QString extraFolder = UserSetupBin().ReadStringDef(QStringLiteral("DokumenteExtraPfad"), QString());
    // The personal folder is the fallback; a stored folder replaces it only if it still exists.
    jsExtra->SetRoot(DokumentPersonalFolder());
    if (!extraFolder.isEmpty() && QFileInfo(extraFolder).isDir())
        jsExtra->SetRoot(extraFolder);
}

void TfrmDokumentXplorer::WriteSettings()
{
    // jsMain is missing when the window is destroyed without StartCreate having run; there is
    // nothing to save then.
    if (!XplorerSettings() || !jsMain)
        return;
    TBTSetup &setup = UserSetup();
    setup.WriteInteger(QStringLiteral("DokumenteTreeWidth"), jsMain->TreeWidth());
    setup.WriteInteger(QStringLiteral("DokumenteExtraTreeWidth"), jsExtra->TreeWidth());
    setup.WriteString(QStringLiteral("DokumenteShowExtra"), XplorerYesNo(cbxTeilen->isChecked()));
    // A hidden panel has size 0 in the splitter. Writing that would lose the height the user last
    // chose, so it is saved only while the panel is shown.
    if (cbxTeilen->isChecked())
        setup.WriteInteger(QStringLiteral("DokumenteExtraHeight"), splExtra->sizes().value(1));
    const QString extra = jsExtra->CurrentFolder();
    // The personal folder is stored as an empty text. ReadSizes then asks for it afresh, so the
    // second view follows if that folder changes.
    UserSetupBin().WriteString(QStringLiteral("DokumenteExtraPfad"),
                               QDir(extra) == QDir(DokumentPersonalFolder()) ? QString() : extra);
    for (const auto &[key, letter] : {std::pair{QStringLiteral("DokumenteMainView"), PressedView(btnMainView)},
                                      std::pair{QStringLiteral("DokumenteExtraView"), PressedView(btnExtraView)}})
        if (!letter.isNull())
            setup.WriteString(key, QString(letter));
    setup.WriteInteger(QStringLiteral("DokumenteMainSort"), jsMain->SortColumn());
    setup.WriteString(QStringLiteral("DokumenteMainSortAscDesc"), XplorerYesNo(jsMain->SortDescending()));
    setup.WriteInteger(QStringLiteral("DokumenteExtraSort"), jsExtra->SortColumn());
    setup.WriteString(QStringLiteral("DokumenteExtraSortAscDesc"), XplorerYesNo(jsExtra->SortDescending()));
}

void TfrmDokumentXplorer::SetExtraShown(bool shown)
{
    panExtra->setVisible(shown);
}

// ---- actions -------------------------------------------------------------------------------

void TfrmDokumentXplorer::ImportInto(TDokumentAnsicht &ansicht, bool pictures, bool asLinks)
{
    // The dialog leaves the chosen files in FDokumenter, from where Import takes them into the
    // folder the view shows. If it answers false, nothing is imported.
    if (FDokumenter.ImportFilesFromDialog(pictures))
        FDokumenter.Import(ansicht.CurrentFolder(), asLinks);
    ansicht.Refresh();
}

void TfrmDokumentXplorer::btnParentFolderClick()
{
    const QString current = jsMain->CurrentFolder();
    const QString root = jsMain->RootPath();
    const QString record = FDokumenter.DokumentPath();
    // At the top of the record's own folder, "up" leads to the folder of its kind, which becomes
    // the new root. This has to be asked first, because the last case below would also fit here
    // and simply take the parent directory.
    if (FRecord && !record.isEmpty() && SameText(QDir::cleanPath(current), QDir::cleanPath(record))
        && SameText(QDir::cleanPath(root), QDir::cleanPath(record))) {
        jsMain->SetRoot(FDokumenter.DokumentKindPath());
        return;
    }
    // Below the root only the current folder moves: with root /a/b and current /a/b/c it goes to
    // /a/b. The next click finds both equal and moves the root itself to /a. At the top of the
    // file system cdUp fails and nothing changes.
    if (QDir::cleanPath(current) != QDir::cleanPath(root)) {
        jsMain->SetCurrentFolder(QFileInfo(current).absolutePath());
        return;
    }
    QDir up(root);
    if (up.cdUp())
        jsMain->SetRoot(up.path());
}

void TfrmDokumentXplorer::NewFolder(TDokumentAnsicht &ansicht)
{
    const QDir folder(ansicht.CurrentFolder());
    // An empty answer means that no free name was found. mkdir is skipped then, and the fixed name
    // below is the one passed on for selection.
    QString name = UniqueDokumentName(folder.path(), QStringLiteral("Neuer Ordner"), QString());
    if (name.isEmpty())
        name = QStringLiteral("Neuer Ordner (19)");
    else if (!folder.mkdir(name)) {
        MsgError(QStringLiteral("Der Ordner %1 konnte in %2 nicht angelegt werden.").arg(name, folder.path()));
        return;
    }
    ansicht.Refresh();
    // The view has to be refreshed before the new folder can be selected in it and its name opened
    // for editing.
    ansicht.SelectAndRename(folder.filePath(name));
}

void TfrmDokumentXplorer::BuildMenuNeu(QMenu &menu, TDokumentAnsicht &ansicht)
{
    const QFileIconProvider icons;
    menu.addAction(icons.icon(QFileIconProvider::Folder), QStringLiteral("Neuer Ordner"), this,
                   [this, &ansicht] { NewFolder(ansicht); });
    menu.addAction(QStringLiteral("Neue Verknüpfung"), this, [this, &ansicht] { NewLink(ansicht); });
    QFileInfoList templates =
        QDir(DokumentTemplatesFolder()).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    // The list arrives sorted by name, and a stable sort by extension keeps that order within each
    // type: B.odt, a.ods, c.ODS becomes a.ods, c.ODS, B.odt.
    std::stable_sort(templates.begin(), templates.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.suffix().compare(b.suffix(), Qt::CaseInsensitive) < 0;
    });
    bool separated = false;
    for (const QFileInfo &file : templates) {
        const QString suffix = file.suffix().toLower();
        // Links in the templates folder are not offered. The separator waits for the first file
        // that is, so a folder holding only links leaves none dangling at the end of the menu.
        if (suffix == u"lnk" || suffix == u"desktop")
            continue;
        if (!separated)
            menu.addSeparator();
        separated = true;
        const QString path = file.absoluteFilePath();
        // The path is captured by value because the loop's entry is gone when the action runs. The
        // view is captured by reference and has to outlive the menu.
        menu.addAction(icons.icon(file), file.completeBaseName(), this, [this, &ansicht, path] {
            const QString created = NewFileFromTemplate(ansicht, path);
            if (!created.isEmpty())
                ansicht.SelectAndRename(created);
        });
    }
}

// Copies the template into the view's folder and returns the new path for the caller to select. An
// empty text means failure, already reported to the user.
QString TfrmDokumentXplorer::NewFileFromTemplate(TDokumentAnsicht &ansicht, const QString &templateFile)
{
    const QFileInfo info(templateFile);
    // Only the last extension is split off: plan.v2.odt gives the name "Neu plan.v2" and ".odt". A
    // template without an extension gets no dot.
    const QString ext = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString folder = ansicht.CurrentFolder();
    const QString name = UniqueDokumentName(folder, QStringLiteral("Neu ") + info.completeBaseName(), ext);
    if (name.isEmpty()) {
        MsgError(QStringLiteral("Im Ordner %1 gibt es schon zu viele neue Dateien dieser Art.").arg(folder));
        return QString();
    }
    const QString target = QDir(folder).filePath(name);
    if (!QFile::copy(templateFile, target)) { // never replaces
        MsgError(QStringLiteral("Die Datei %1 konnte nicht angelegt werden.").arg(target));
        return QString();
    }
    ansicht.Refresh();
    return target;
}

void TfrmDokumentXplorer::NewLink(TDokumentAnsicht &ansicht)
{
    QString target;
    if (!InputQuery(QStringLiteral("Neue Verknüpfung"), QStringLiteral("Ziel der Verknüpfung:"), target))
        return;
    // A relative entry is resolved against the program's working directory, so that the link
    // stores a full path.
    target = QFileInfo(Trim(target)).absoluteFilePath();
    if (Trim(target).isEmpty() || !QFileInfo::exists(target)) {
        MsgError(QStringLiteral("Das Ziel %1 ist nicht vorhanden.").arg(target));
        return;
    }
    const QString folder = ansicht.CurrentFolder();
    // The target's extension stays in the name: plan.pdf becomes plan.pdf.desktop.
    // XplorerLinkTarget knows links by that ending.
    const QString name = UniqueDokumentName(folder, QFileInfo(target).fileName(), QStringLiteral(".desktop"));
    if (name.isEmpty() || !CreateFileLink(target, QDir(folder).filePath(name), QStringLiteral("Von ") + target, QString()))
        MsgError(QStringLiteral("Die Verknüpfung auf %1 konnte in %2 nicht angelegt werden.").arg(target, folder));
    ansicht.Refresh();
}

void TfrmDokumentXplorer::DeleteSelected(TDokumentAnsicht &ansicht)
{
    const QStringList paths = ansicht.SelectedPaths();
    if (paths.isEmpty())
        return;
    const QString question = paths.size() == 1
                                 ? QStringLiteral("Soll %1 in den Papierkorb verschoben werden?").arg(paths.first())
                                 : QStringLiteral("Sollen die %1 markierten Elemente in den Papierkorb verschoben werden?")
                                       .arg(paths.size());
    // "No" is the preselected answer, so a hasty Enter deletes nothing.
    if (MsgBoxKeepingData(this, question, MB_YESNO | MB_ICONQUESTION, mrNo) != mrYes)
        return;
    // One failure does not stop the rest: each element that cannot be moved is reported by itself,
    // and the refresh then shows what remains.
    for (const QString &path : paths)
        if (!QFile::moveToTrash(path))
            MsgError(QStringLiteral("%1 konnte nicht in den Papierkorb verschoben werden.").arg(path));
    ansicht.Refresh();
    ansicht.ActiveList()->setFocus();
}

void TfrmDokumentXplorer::ShowProperties(const QStringList &paths)
{
    QStringList lines;
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const QString &path : paths) {
        const QFileInfo info(path);
        lines << QStringLiteral("Name: ") + info.fileName() << QStringLiteral("Ort: ") + info.absolutePath();
        // Folders show their kind instead of a size, since QFileInfo's size says nothing about
        // their contents.
        if (info.isDir())
            lines << QStringLiteral("Art: Ordner");
        else
            lines << QStringLiteral("Größe: ") + german.formattedDataSize(info.size());
        lines << QStringLiteral("Geändert: ") + german.toString(info.lastModified(), QLocale::ShortFormat)
              << QString();
    }
    // Each element ends with an empty line to part it from the next; trimmed() takes off the last
    // one. Without a selection no box appears.
    if (!lines.isEmpty())
        MsgBox(this, lines.join(u'\n').trimmed(), QStringLiteral("Eigenschaften"), MB_OK | MB_ICONINFORMATION);
}

void TfrmDokumentXplorer::BuildBackgroundMenu(QMenu &menu, TDokumentAnsicht &ansicht)
{
    // The view's address tells which toolbar belongs to it. With the matching buttons ApplyView
    // keeps the toolbar in step when the view is changed from this menu.
    QToolButton *const *buttons = &ansicht == jsMain ? btnMainView : btnExtraView;
    QMenu *views = menu.addMenu(QStringLiteral("Ansicht"));
    auto *viewGroup = new QActionGroup(views);
    for (int i = 0; i < 5; ++i) {
        QAction *action = views->addAction(QString::fromLatin1(XplorerViewButtons[i].Name), this,
                                           [this, buttons, &ansicht, i] { ApplyView(buttons, ansicht, XplorerViewLetters[i]); });
        action->setCheckable(true);
        action->setChecked(ansicht.View() == XplorerViewLetters[i]);
        viewGroup->addAction(action);
    }
    QMenu *sort = menu.addMenu(QStringLiteral("Symbole anordnen nach"));
    auto *sortGroup = new QActionGroup(sort);
    const QStringList columns = ansicht.ColumnCaptions();
    for (int column = 0; column < columns.size(); ++column) {
        // The position among the captions is also the column number passed to SortBy. Sorting from
        // the menu is ascending, even if the column was sorted descending before.
        QAction *action = sort->addAction(columns[column], this, [&ansicht, column] { ansicht.SortBy(column, false); });
        action->setCheckable(true);
        action->setChecked(ansicht.SortColumn() == column);
        sortGroup->addAction(action);
    }
    menu.addAction(QStringLiteral("Aktualisieren"), this, [&ansicht] { ansicht.Refresh(); });
    menu.addSeparator();
    TStringList files;
    bool cut = false;
    // Read here only to enable the entries. PasteFiles and PasteLinks read the clipboard again, as
    // it may have changed while the menu was open.
    const bool hasFiles = GetClipboardFiles(files, cut);
    menu.addAction(QStringLiteral("Einfügen"), this, [this, &ansicht] { PasteFiles(ansicht); })->setEnabled(hasFiles);
    // Cut files are meant to move, and a link to their old place would lead nowhere, so links are
    // offered for copied files only.
    menu.addAction(QStringLiteral("Verknüpfung einfügen"), this, [this, &ansicht] { PasteLinks(ansicht); })
        ->setEnabled(hasFiles && !cut);
    menu.addSeparator();
    BuildMenuNeu(*menu.addMenu(QStringLiteral("Neu")), ansicht);
    menu.addSeparator();
    // Shows the folder itself, unlike btnProperties, which shows the marked elements.
    menu.addAction(QStringLiteral("Eigenschaften"), this, [this, &ansicht] { ShowProperties({ansicht.CurrentFolder()}); });
}

void TfrmDokumentXplorer::PasteFiles(TDokumentAnsicht &ansicht)
{
    bool cut = false;
    // Writes straight into FDokumenter.Files, the list Import works from, so it takes the place of
    // the import dialog.
    if (!GetClipboardFiles(FDokumenter.Files, cut))
        return;
    FDokumenter.Import(ansicht.CurrentFolder(), false, cut);
    if (cut) // the files are no longer where the clipboard says
        QGuiApplication::clipboard()->clear();
    ansicht.Refresh();
}

void TfrmDokumentXplorer::PasteLinks(TDokumentAnsicht &ansicht)
{
    bool cut = false;
    if (!GetClipboardFiles(FDokumenter.Files, cut) || cut)
        return;
    FDokumenter.Import(ansicht.CurrentFolder(), true);
    QGuiApplication::clipboard()->clear();
    ansicht.Refresh();
}

void TfrmDokumentXplorer::OpenFile(const QString &path)
{
    const QString target = XplorerLinkTarget(path);
    // A dead link is reported here with the link's name and its target, instead of leaving the
    // desktop to fail on a path the user never chose. For files that are no links target is empty,
    // and path itself is opened.
    if (!target.isEmpty() && !QFileInfo::exists(target)) {
        MsgError(QStringLiteral("Das Ziel der Verknüpfung %1 ist nicht mehr vorhanden:\n%2")
                     .arg(QFileInfo(path).fileName(), target));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(target.isEmpty() ? path : target));
}

// Passing no object opens the folder choice instead of a record. The result is null when
// GetMDIForm supplies no window, so callers have to check it.
TfrmDokumentXplorer *ShowDokumentXplorer(TfrmZNBase *caller, TZNDBObject *object)
{
    TfrmDokumentXplorer *form = GetMDIForm<TfrmDokumentXplorer>(caller);
    if (form)
        form->Init(object);
    return form;
}

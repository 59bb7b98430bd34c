/*
 * Runs the modal settings dialog: a tree picks the page, and OK saves the pages that were loaded.
 * StartCreate has the factories fill FPages, builds the tree and selects an entry. When the user
 * picks another entry, CurrentItemChanged checks the right, loads the page on its first visit and
 * shows it. FLoaded marks the filled pages, and only these are checked and saved, so the routine
 * of a page that was never loaded does not run on OK. ShowDialogOn wraps a whole run and, after
 * OK, has the rest of the program take over the new settings.
 */
#include "options/einstellungenfrm.h"

#include "base/codepage.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"
#include "controls/zdhelpcontext.h"
#include "controls/zdhintwindow.h"
#include "db/storabletext.h"
#include "db/vavoraror.h"
#include "db/zncontrolexception.h"
#include "forms/moduleregistry.h"
#include "forms/znbasedm.h"
#include "forms/znmainrefs.h"
#include "model/modelcontext.h"
#include "model/btobj_documents.h"
#include "schema/btsetupobj.h"
#include "schema/displaydata.h"
#include "schema/setupstores.h"
#include "shell/loggeduser.h"
#include "shell/usrrightchecker.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Options;

namespace {

// What the user reads at a field without a label of its own: the title of
// the group that holds it.
QString GroupTitle(const QWidget &field)
{
    // Climbs from the field outwards, so the nearest group with a title wins; a group without one
    // is passed over. The "&" that marks a shortcut key is dropped.
    for (const QWidget *w = field.parentWidget(); w; w = w->parentWidget())
        if (const auto *group = qobject_cast<const QGroupBox *>(w); group && !group->title().isEmpty())
            return QString(group->title()).remove(u'&');
    return QString();
}

// The title of the tab the field is on, within its page; empty when none.
QString TabTitle(const QWidget &field)
{
    // QTabWidget keeps its pages in an inner stacked widget, so a tab's page has the tab widget as
    // its grandparent, not its parent. The climb tests this at each step, and indexOf confirms
    // that the widget really is one of the tabs.
    for (const QWidget *w = &field; w && w->parentWidget(); w = w->parentWidget())
        if (const auto *tabs = qobject_cast<const QTabWidget *>(w->parentWidget()->parentWidget()))
            if (const int index = tabs->indexOf(const_cast<QWidget *>(w)); index >= 0)
                return tabs->tabText(index).remove(u'&');
    return QString();
}

// The name of an options field as the user reads it: its label, else its
// hint (the fields that share one label), else the box it is typed in, else
// the title of its group; a field on a tab has the tab's title after it
// ("Kopfzeile (Angebot)"), as one page holds several such fields.
QString EinstFeldName(const QWidget &control)
{
    // An editable combo box or a spin box holds an inner line edit, and that is what the search
    // for changed fields finds. Label and hint belong to the outer control, so the name is taken
    // from there.
    const QWidget *field = &control;
    if (qobject_cast<const QComboBox *>(control.parentWidget())
        || qobject_cast<const QAbstractSpinBox *>(control.parentWidget()))
        field = control.parentWidget();
    QString name = ControlCaption(field);
    if (name.isEmpty())
        name = field->toolTip();
    if (const auto *edit = qobject_cast<const QLineEdit *>(field); name.isEmpty() && edit)
        name = edit->placeholderText();
    if (name.isEmpty())
        name = GroupTitle(*field);
    const QString tab = TabTitle(*field);
    if (tab.isEmpty())
        return name;
    return name.isEmpty() ? tab : name + QStringLiteral(" (") + tab + u')';
}

constexpr int kPageRole = Qt::UserRole;
constexpr int kDefaultHelpContext = 9200;
// A value that cannot be stored: the balloon at its field, with the
// warning picture, for eight seconds.
constexpr int kInputErrorIcon = 48;
constexpr int kInputErrorShownMs = 8000;

// Gives -1 for no entry, which callers treat as no page.
int EntryPage(const QTreeWidgetItem *item)
{
    return item ? item->data(0, kPageRole).toInt() : -1;
}

// The window that holds the keyboard focus (a list window inside the main
// window counts when one of its controls has it), else the active window.
TfrmZNBase *ActiveBaseForm()
{
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (auto *form = qobject_cast<TfrmZNBase *>(widget))
            return form;
    return qobject_cast<TfrmZNBase *>(QApplication::activeWindow());
}

// The class is looked up by name in the registry, so this code needs no header of the window. A
// name that is not registered counts as no match.
bool IsInstanceOf(const TfrmZNBase &form, const char *className)
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QLatin1String(className));
    return cls && cls->IsInstance(form);
}

// The XML import window shows its internet page.
bool ShowsInternetPage(const TfrmZNBase &form)
{
    for (const QStackedWidget *pages : form.findChildren<QStackedWidget *>())
        if (pages->currentWidget() && pages->currentWidget()->objectName() == QLatin1String("tsInternet"))
            return true;
    return false;
}

// A page taller or wider than the dialog scrolls instead of squeezing its
// fields below the height of a line.
QScrollArea *ScrollingHolder(QWidget *page)
{
    auto *holder = new QScrollArea;
    holder->setFrameShape(QFrame::NoFrame);
    holder->setWidgetResizable(true);
    holder->setWidget(page);
    return holder;
}

// The size the dialog opens at: room for the longest pages side by side
// with the page list, within the screen it opens on.
QSize OpeningSize(const QWidget &dialog)
{
    // Each side is limited on its own: with 1366 x 728 available, the limit is 1350 x 680 and the
    // dialog opens at 1040 x 680.
    const QSize wanted(1040, 720);
    const QScreen *screen = dialog.screen();
    if (!screen)
        return wanted;
    // The frame and the window title need their part of the screen.
    return wanted.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
}

} // namespace

TfrmEinstellungen::TfrmEinstellungen(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    CreateControls();
}

void TfrmEinstellungen::CreateControls()
{
    setWindowTitle(QStringLiteral("Einstellungen"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    setMinimumSize(735, 502);
    // Comes after the minimum size, which Qt enforces here: a smaller result of OpeningSize is
    // raised to 735 x 502.
    resize(OpeningSize(*this));
    auto *column = new QVBoxLayout(this);
    auto *work = new QHBoxLayout;
    tvwEinstellungen = new QTreeWidget(this);
    tvwEinstellungen->setObjectName(QStringLiteral("tvwEinstellungen"));
    tvwEinstellungen->setHeaderHidden(true);
    tvwEinstellungen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvwEinstellungen->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvwEinstellungen->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection stays visible when the tree loses the focus.
    QPalette palette = tvwEinstellungen->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    tvwEinstellungen->setPalette(palette);
    tvwEinstellungen->setFixedWidth(190);
    pgcEinstellungen = new QStackedWidget(this);
    pgcEinstellungen->setObjectName(QStringLiteral("pgcEinstellungen"));
    tsLeer = new QWidget(pgcEinstellungen);
    tsLeer->setObjectName(QStringLiteral("tsLeer"));
    auto *leer = new QVBoxLayout(tsLeer);
    auto *banner = new QLabel(QStringLiteral("Bitte wählen Sie einen Unterpunkt aus"), tsLeer);
    banner->setObjectName(QStringLiteral("lblLeer"));
    leer->addWidget(banner);
    leer->addStretch();
    // Added first, so the stack has a page to show before StartCreate adds the others.
    pgcEinstellungen->addWidget(tsLeer);
    work->addWidget(tvwEinstellungen);
    work->addWidget(pgcEinstellungen, 1);
    column->addLayout(work, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Abbruch"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    btnHilfe->setObjectName(QStringLiteral("btnHilfe"));
    for (QPushButton *button : {btnOk, btnCancel, btnHilfe})
        buttons->addWidget(button);
    column->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHilfe, &QPushButton::clicked, this, [this] { ShowHelpContext(HelpContext(this)); });
    connect(tvwEinstellungen, &QTreeWidget::currentItemChanged, this, &TfrmEinstellungen::CurrentItemChanged);
}

// Needs the controls from the constructor. Inside this class tsLeer is the empty page's widget,
// while Options::tsLeer is its index in FPages.
void TfrmEinstellungen::StartCreate()
{
    FLoading = 0;
    FLoaded.fill(false);
    for (int page = 0; page < EinstSeitenAnzahl; ++page) {
        const TEinstPageFactory &factory = EinstPageFactory(page);
        if (!factory || page == Options::tsLeer)
            continue;
        // Only the page's controls are made here; its values are read when LoadPage runs its
        // routine. A factory may return a page without a widget, and BuildTree then leaves it out
        // of the tree.
        FPages[size_t(page)] = factory(*this);
        if (QWidget *widget = FPages[size_t(page)].Widget)
            pgcEinstellungen->addWidget(ScrollingHolder(widget));
    }
    // Has to be set before ShowSheet and VisiblePage, which find the empty page through FPages
    // like any other.
    FPages[size_t(Options::tsLeer)].Widget = tsLeer;
    pgcEinstellungen->setCurrentWidget(tsLeer);
    BuildTree();
    ShowSheet(tsFirma);
    // The visible page is the default, so without a stored value nothing changes. A remembered
    // page that has no entry in the tree now, such as tsReparatur for a user who is not an
    // administrator, is passed over too, and the first choice stays.
    const int remembered = UserSetup().ReadIntegerDef(QStringLiteral("EinstKartei"), VisiblePage());
    if (remembered != VisiblePage())
        if (QTreeWidgetItem *entry = FindEntry(remembered))
            tvwEinstellungen->setCurrentItem(entry);
}

void TfrmEinstellungen::BuildTree()
{
    tvwEinstellungen->setUpdatesEnabled(false);
    // Without the blocker, clearing and filling the tree could change the current entry and so ask
    // for passwords and load pages halfway through.
    const QSignalBlocker blocker(tvwEinstellungen);
    tvwEinstellungen->clear();
    const bool admin = LoggedUserAssigned() && LoggedUser().Get_ISADMIN();
    QTreeWidgetItem *group = nullptr;
    QString groupName;
    for (const TEinstSeiteInfo &info : EinstTree()) {
        if (!FPages[size_t(info.Index)].Widget || (info.Index == tsReparatur && !admin))
            continue;
        if (!info.Group) {
            group = nullptr;
            groupName.clear();
            AddPage(nullptr, QString::fromUtf8(info.Entry), info.Index, FPages[size_t(info.Index)].Routine);
            continue;
        }
        // Neighbouring entries of the same group share one node: "Drucken" / "E-Mail" followed by
        // "Drucken" / "Formulare" gives one node with two children. A group that returns after
        // another one would get a second node, so the order of EinstTree matters. The node is made
        // only when a child passed the test above, which rules out empty groups.
        if (!group || groupName != QString::fromUtf8(info.Group)) {
            groupName = QString::fromUtf8(info.Group);
            group = AddPage(nullptr, groupName, Options::tsLeer, {});
        }
        AddPage(group, QString::fromUtf8(info.Entry), info.Index, FPages[size_t(info.Index)].Routine);
    }
    tvwEinstellungen->expandAll();
    tvwEinstellungen->setUpdatesEnabled(true);
}

QTreeWidgetItem *TfrmEinstellungen::AddPage(QTreeWidgetItem *parent, const QString &caption, int page,
                                            const TLSMethode &routine)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvwEinstellungen);
    item->setText(0, caption);
    item->setData(0, kPageRole, page);
    // A group node arrives with Options::tsLeer and an empty routine. The empty page therefore has
    // nothing to load or save, and LoadPage never marks it as loaded.
    FPages[size_t(page)].Routine = routine;
    return item;
}

QTreeWidgetItem *TfrmEinstellungen::FindEntry(int page) const
{
    // Walks the tree from the top and returns the first match. Group nodes all carry
    // Options::tsLeer, so that index finds the first group.
    for (QTreeWidgetItemIterator it(tvwEinstellungen); *it; ++it)
        if (EntryPage(*it) == page)
            return *it;
    return nullptr;
}

void TfrmEinstellungen::ShowSheet(int page)
{
    QTreeWidgetItem *entry = FindEntry(page);
    if (!entry)
        entry = tvwEinstellungen->topLevelItem(0);
    // Selecting the entry does the rest through CurrentItemChanged, the check of the right
    // included. If the entry is current already, Qt sends no signal and nothing happens.
    if (entry)
        tvwEinstellungen->setCurrentItem(entry);
}

// By the time the signal arrives the tree has already moved, so a refusal has to move it back. An
// exception while checking or loading is reported and counts as a refusal.
void TfrmEinstellungen::CurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (FReverting || !current)
        return;
    bool allowed = false;
    try {
        allowed = tvwEinstellungenChanging(current);
    } catch (...) {
        ApplicationHandleException(std::current_exception());
    }
    if (!allowed) {
        // Going back changes the current entry again and calls this method a second time; the flag
        // makes that call return at once, so the old page is not checked anew. The guard lowers it
        // on every way out.
        FReverting = true;
        const auto done = qScopeGuard([this] { FReverting = false; });
        tvwEinstellungen->setCurrentItem(previous);
        return;
    }
    tvwEinstellungenChange(current);
}

bool TfrmEinstellungen::tvwEinstellungenChanging(QTreeWidgetItem *item)
{
    const int page = EntryPage(item);
    if (page < 0)
        return true;
    const TEinstSeiteInfo info = EinstSeiteInfo(page);
    // Asked before anything is loaded, so a refused page is not marked as loaded by this visit. A
    // right of 0 means the page is open to everyone.
    if (info.Right && !PasswordOK(info.Right))
        return false;
    // Some pages need another page's values in place first. That page counts as loaded from then
    // on, so OK checks and saves it even if the user never looked at it.
    const int dependency = EinstDependency(page);
    if (dependency >= 0)
        LoadPage(dependency);
    LoadPage(page);
    // Runs each time the page is chosen, unlike the load routine, so a page can refresh what
    // depends on entries made elsewhere in the dialog.
    if (const auto &beforeShow = FPages[size_t(page)].BeforeShow)
        beforeShow();
    return true;
}

void TfrmEinstellungen::LoadPage(int page)
{
    const TEinstPage &entry = FPages[size_t(page)];
    if (FLoaded[size_t(page)] || !entry.Routine)
        return;
    // FLoading is above zero while a routine fills its controls. Being a counter, it also stays
    // right when one load sets off another, and the guard lowers it after an exception too.
    ++FLoading;
    const auto lower = qScopeGuard([this] { --FLoading; });
    entry.Routine(true);
    // Set only after the routine has returned. If loading throws, the page stays unloaded: the
    // next visit tries again, and OK does not write its half-filled controls back.
    FLoaded[size_t(page)] = true;
}

void TfrmEinstellungen::tvwEinstellungenChange(QTreeWidgetItem *item)
{
    const int page = EntryPage(item);
    if (page >= 0)
        ShowPage(page);
}

void TfrmEinstellungen::ShowPage(int page)
{
    if (QWidget *holder = Holder(page))
        pgcEinstellungen->setCurrentWidget(holder);
    const int context = EinstSeiteInfo(page).HelpContext;
    // A page without a help context of its own gets the general one.
    SetHelpContext(this, context ? context : kDefaultHelpContext);
}

int TfrmEinstellungen::VisiblePage() const
{
    for (int page = 0; page < EinstSeitenAnzahl; ++page)
        if (FPages[size_t(page)].Widget && Holder(page) == pgcEinstellungen->currentWidget())
            return page;
    return Options::tsLeer;
}

QWidget *TfrmEinstellungen::Holder(int page) const
{
    // A page sits in the scroll area's viewport, that in the scroll area, and that in the stack,
    // so the climb from an ordinary page ends at the scroll area. That is the widget the stack has
    // to be given. The result is null for a page without a widget.
    QWidget *widget = FPages[size_t(page)].Widget;
    // The pages stand in scrolling holders; the empty page stands alone.
    for (QWidget *up = widget; up; up = up->parentWidget())
        if (up->parentWidget() == pgcEinstellungen)
            return up;
    return nullptr;
}

void TfrmEinstellungen::btnOkClick()
{
    // Comes before the first save, so that unstorable letters stop everything while nothing is
    // written yet.
    if (RefuseUnstorableText())
        return;
    try {
        SaveLoadedPages();
    } catch (const EZNControlException &e) {
        // A value the user typed that cannot be stored is his to mend, not a
        // fault of the program: its page shows, the field has the focus, and
        // the message stands at the field.
        ShowInputError(e);
        // The dialog stays open and the loaded marks are unchanged, so the next OK runs the saves
        // again from the first loaded page.
        return;
    } catch (...) {
        ApplicationHandleException(std::current_exception());
        return;
    }
    // Done only when the page tsSteuersatz was loaded, as only then can this dialog have saved it.
    if (FLoaded[size_t(tsSteuersatz)] && DefaultStSatzExists())
        DefaultStSatz().checkstsatz(true);
    accept();
}

void TfrmEinstellungen::ShowInputError(const EZNControlException &e)
{
    // A balloon needs a visible control to point at. If the exception names none, or the control
    // is hidden, the text comes in a message box instead. In a line edit the text is selected, so
    // typing replaces the bad value.
    if (auto *control = qobject_cast<QWidget *>(e.Context()); control && control->isVisible()) {
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->selectAll();
        ShowBalloonHint(control, e.Message(), kInputErrorIcon, kInputErrorShownMs);
        return;
    }
    MsgBox(this, e.Message(), MB_OK | MB_ICONWARNING);
}

void TfrmEinstellungen::SaveLoadedPages()
{
    for (int page = 0; page < EinstSeitenAnzahl; ++page) {
        if (!FLoaded[size_t(page)] || !FPages[size_t(page)].Routine)
            continue;
        try {
            FPages[size_t(page)].Routine(false);
        } catch (const EZNControlException &e) {
            // Only this loop knows which page failed, so it brings the page up here and passes the
            // same exception on to btnOkClick, which shows the message.
            ShowPageAt(page, qobject_cast<QWidget *>(e.Context()));
            throw;
        }
    }
}

// The page shows, in the tree as well, and the control takes the focus.
void TfrmEinstellungen::ShowPageAt(int page, QWidget *control)
{
    {
        // With signals blocked, CurrentItemChanged does not run: the page is loaded already and
        // must not ask for its right again. The stack does not follow the tree by itself then,
        // hence the direct call of ShowPage.
        const QSignalBlocker blocker(tvwEinstellungen);
        if (QTreeWidgetItem *entry = FindEntry(page))
            tvwEinstellungen->setCurrentItem(entry);
    }
    ShowPage(page);
    if (control && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus();
}

// The settings store's character set has no "Ω", no Cyrillic letters and no
// "Ł": stored, they would come back as "?" in the sender of every document.
// Every field changed on a loaded page is looked at before anything is
// saved; those with such letters are named with them, the first takes the
// focus, and nothing is saved.
bool TfrmEinstellungen::RefuseUnstorableText()
{
    QList<TNamedText> texts;
    QWidget *first = nullptr;
    int firstPage = -1;
    // Collects every offending field for the message but remembers only the first with its page.
    // First means lowest page index, and within a page line edits before memos, not the position
    // on the screen.
    const auto look = [&](int page, QWidget *control, const QString &text) {
        if (IsAnsiText(text))
            return;
        texts.append({EinstFeldName(*control), text});
        if (!first) {
            first = control;
            firstPage = page;
        }
    };
    for (int page = 0; page < EinstSeitenAnzahl; ++page) {
        QWidget *widget = FPages[size_t(page)].Widget;
        if (!FLoaded[size_t(page)] || !widget)
            continue;
        for (QLineEdit *edit : widget->findChildren<QLineEdit *>())
            if (edit->isModified())
                look(page, edit, edit->text());
        for (QPlainTextEdit *memo : widget->findChildren<QPlainTextEdit *>())
            if (memo->document()->isModified())
                look(page, memo, memo->toPlainText());
    }
    if (!first)
        return false;
    ShowPageAt(firstPage, first);
    MsgBox(this, UnstorableTextMessage(texts), MB_OK | MB_ICONWARNING);
    return true;
}

void TfrmEinstellungen::btnCancelClick()
{
    reject();
}

void TfrmEinstellungen::StartDestroy()
{
    // Runs after OK and Cancel alike, so the dialog reopens on the page last seen. The test keeps
    // it from touching the settings when the stores do not exist.
    if (SetupStoresExist())
        UserSetup().WriteInteger(QStringLiteral("EinstKartei"), VisiblePage());
}

bool TfrmEinstellungen::Init(int page)
{
    // A negative page keeps the one StartCreate has chosen.
    if (page >= 0)
        ShowSheet(page);
    return exec() == QDialog::Accepted;
}

int TfrmEinstellungen::PageForActiveWindow()
{
    const TfrmZNBase *form = ActiveBaseForm();
    if (!form)
        return -1;
    static const struct {
        const char *Class;
        int Page;
    } pages[] = {
        {"TfrmKunden", tsKunden1},        {"TfrmLieferanten", tsLieferanten1},
        {"TfrmMitarbeiter", tsMitarbeiter}, {"TfrmArtikel", tsArtikel1},
        {"TfrmAuftrag", tsAtrTessaro},    {"TfrmBestellung", tsBstTessaro},
        {"TfrmFibu", tsFibu},             {"TfrmBanking", tsBanking},
        {"TfrmArtpreisCalcGlobal", tsSteuersatz}, {"TfrmAtrXMLImpAuftrag", tsAtrXMLImpAllgemein},
        {"TfrmAtrXMLImport", tsAtrXMLImpAllgemein}, {"TfrmArtShopExport", tsWebshops},
        {"TfrmAssiLand", tsFirma},
    };
    int page = -1;
    // The loop does not stop at a match, so for a window that is an instance of two listed classes
    // the later line wins. With no match the result stays -1 and the dialog opens on the
    // remembered page.
    for (const auto &entry : pages) {
        if (!IsInstanceOf(*form, entry.Class))
            continue;
        page = entry.Page;
        // The XML import window has two homes: normally the general import page, but tsWebshops
        // while its internet page is showing.
        if (entry.Page == tsAtrXMLImpAllgemein && ShowsInternetPage(*form) &&
            IsInstanceOf(*form, "TfrmAtrXMLImport"))
            page = tsWebshops;
    }
    return page;
}

bool TfrmEinstellungen::ShowDialog(bool druckformular)
{
    return ShowDialogOn(druckformular ? tsDruckFormular : PageForActiveWindow());
}

bool TfrmEinstellungen::ShowDialogOn(int page)
{
    if (DGS().dbgWindows)
        DGS().LogXML(QStringLiteral("Windows"), QString(), QStringLiteral("Öffne Einstellungen"));
    // Asked before the dialog exists, so that the answer is about the window the user came from.
    const bool windowActive = ActiveBaseForm() != nullptr;
    TFormPtr<TfrmEinstellungen> dialog = CreateBaseForm<TfrmEinstellungen>();
    if (!dialog)
        return false;
    if (windowActive)
        SendFormMessage(dialog.get(), fmDropEditMode);
    const bool result = dialog->Init(page);
    if (result) {
        // The main window's settings, if it has set a callback, and the display data are renewed
        // before the messages go out, so receivers that read them find the new values. Cancel
        // skips all of this.
        if (const auto &reload = MainWindowRefs().ReloadSettings)
            reload();
        LoadDisplayData();
        SendFormMessage(dialog.get(), fmLoadSetupData);
        SendDatamoduleMessage(dialog.get(), 1);
    }
    return result;
}

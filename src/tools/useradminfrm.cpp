/*
 * Shows the users and their rights in a dialog: a card and a list of the users above, the rights
 * of the current user below, both lists reading a dataset through a grid model and a proxy. Typed
 * input goes from the card into the user row (CardToRow); a change of the current user comes back
 * through OnUserChanged into UserChanged and RowToCard, and two flags keep these directions from
 * feeding each other. TUserAdmin saves, deletes and refuses; moving to another row first asks it
 * to save the present one. The data is opened at the first show, and done() decides whether the
 * dialog may end.
 */
#include "tools/useradminfrm.h"

#include "base/stringlist.h"
#include "base/zdmsgbox.h"
#include "controls/headertitles.h"
#include "controls/zddbnavigator.h"
#include "controls/zdhelpcontext.h"
#include "db/dataset.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/phonedial.h"
#include "forms/zngridmodel.h"
#include "schema/btobj_system.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/changepassfrm.h"
#include "shell/loggeduser.h"
#include "shell/userconsts.h"
#include "shell/userrighttable.h"
#include "tools/locatedlg.h"
#include "tools/useradmin.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace {

// Begins the keys under which the window position and the grid layouts are stored. With another
// text here, the settings users have saved so far would no longer be found.
const QString kKeyPrefix = QStringLiteral("UserAdmin");
constexpr int kHelpContext = 9300;

// The navigator's picture of the move (its first glyph cell).
QIcon NavigatorIcon(TzdNavigateBtn button)
{
    // A square as wide as the image is high is cut from the left end: of an image 32 wide and 16
    // high, the left 16 by 16 pixels remain.
    const QImage glyphs = NavigatorGlyph(button);
    return QIcon(QPixmap::fromImage(glyphs.copy(0, 0, glyphs.height(), glyphs.height())));
}

// The width counts characters, not pixels. The name identifies the column in the proxy and in the
// stored layout, the field says where its value comes from, so two columns may share a field:
// ClcModule and ClcDeclaration both read IDENT.
TGridColumn Column(const char *name, const char *field, const QString &caption, int width)
{
    TGridColumn column;
    column.Name = QString::fromLatin1(name);
    column.FieldName = QString::fromLatin1(field);
    column.Caption = caption;
    column.Width = width;
    return column;
}

QString GridKeyname(const QString &gridName)
{
    // Gives "UserAdmin.dbgUserFields" for the list of users. Loading and saving both build the key
    // here, so they cannot drift apart.
    return QStringLiteral("%1.%2%3").arg(kKeyPrefix, gridName, QStringLiteral("Fields"));
}

int CharWidth(const QWidget &widget)
{
    // At least 1, because GridLayoutLines divides by this width.
    return qMax(1, widget.fontMetrics().averageCharWidth());
}

} // namespace

// The lists as the window shows them: flags as check boxes, the rights'
// module, function and password placeholder from their row, the logged-in
// user in bold.
class TRightsProxy : public QIdentityProxyModel {
public:
    // The grid model is kept a second time under its own type, since the texts, values and row
    // numbers read below are not part of the general model interface. The rights flag is false for
    // the list of users, the one that gets a bold row.
    TRightsProxy(TZNGridModel *source, bool rights, QObject *parent)
        : QIdentityProxyModel(parent), FGrid(source), FRights(rights)
    {
        setSourceModel(source);
    }

    // Decides by the column's name, then by the role; whatever has no special form is answered by
    // the source model. An identity proxy has the same rows and columns as its source, so the
    // index can be used on FGrid directly.
    QVariant data(const QModelIndex &index, int role) const override
    {
        const QString name = ColumnName(index.column());
        // Compares the row's LFDNR with the ID of the logged-in user, whatever the column, so the
        // whole row turns bold. In the list of rights an LFDNR numbers a right, not a user, hence
        // the test of FRights.
        if (role == Qt::FontRole && !FRights && FGrid->RowLfdnr(index.row()) == LoggedUser().Get_ID()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        const bool flag = name == u"SPERRE" || name == u"ISADMIN" || name == u"PROTOKOLL";
        // "J" sets the check mark; any other text, an empty one included, leaves the box
        // unchecked.
        if (flag && role == Qt::CheckStateRole)
            return FGrid->Text(index.row(), index.column()) == u"J" ? Qt::Checked : Qt::Unchecked;
        if (role != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, role);
        // The check box already says it all: without this the stored "J" would stand beside it.
        if (flag)
            return QString();
        if (name == u"ClcModule" || name == u"ClcDeclaration") {
            // Both columns carry the right's IDENT, which is looked up in the table of rights. An
            // IDENT the table does not know shows as an empty cell.
            const TUserRightEntry *right = FindUserRight(FGrid->Value(index.row(), index.column()).toInt());
            if (!right)
                return QString();
            return name == u"ClcModule" ? right->Module() : right->Declaration();
        }
        if (name == u"ClcPassword")
            return TUserAdmin::PasswordDisplay(FGrid->Value(index.row(), index.column()).toString());
        return QIdentityProxyModel::data(index, role);
    }

private:
    QString ColumnName(int column) const
    {
        // Without a view, or for a column outside it, the name is empty. That matches none of the
        // special columns, so data() falls through to the source model.
        const TGridView *view = FGrid->View();
        return view && column >= 0 && column < int(view->Columns.size()) ? view->Columns[size_t(column)].Name
                                                                          : QString();
    }

    TZNGridModel *FGrid;
    bool FRights;
};

// Tells the window each change of a row's state (browse, edit, insert),
// for as long as the window lives.
class TEditStateLink : public TDataLink {
public:
    // Registers itself with the dataset and signs off in the destructor, so the dataset must
    // outlive the link.
    TEditStateLink(TDataSet &data, std::function<void()> changed) : FData(data), FChanged(std::move(changed))
    {
        FData.AddDataLink(this);
    }
    ~TEditStateLink() override { FData.RemoveDataLink(this); }
    // The dataset knows the link by its address; a copy would be unregistered there and would
    // still sign off when destroyed.
    TEditStateLink(const TEditStateLink &) = delete;
    TEditStateLink &operator=(const TEditStateLink &) = delete;

    void DataEvent(TDataEvent event, TField *) override
    {
        if (event == TDataEvent::deUpdateState)
            FChanged();
    }

private:
    TDataSet &FData;
    std::function<void()> FChanged;
};

// TUserAdmin is created before the controls because BuildGrids already attaches its datasets to
// the grid models. The controls come before the actions, which look up the menu bar and tool bar,
// and the callbacks come last, since they write to widgets that must exist by then.
TfrmUserAdmin::TfrmUserAdmin(QWidget *owner) : QDialog(owner), FAdmin(std::make_unique<TUserAdmin>(this))
{
    setObjectName(QStringLiteral("frmUserAdmin"));
    setWindowTitle(QStringLiteral("Benutzerverwaltung"));
    SetHelpContext(this, kHelpContext);
    BuildControls();
    BuildActions();
    FAdmin->OnUserChanged = [this] { UserChanged(); };
    FUserState = std::make_unique<TEditStateLink>(FAdmin->Users().WorkDataset(), [this] { UpdateEditSave(); });
    FRightState = std::make_unique<TEditStateLink>(FAdmin->Rights().WorkDataset(), [this] { UpdateEditSave(); });
}

TfrmUserAdmin::~TfrmUserAdmin()
{
    // The order matters: the links sign off from datasets that FAdmin owns, so they go while it
    // still lives. The models are children of the dialog and are destroyed after its members,
    // hence after FAdmin, so they must let go of the datasets here.
    FUserState.reset();
    FRightState.reset();
    FAdmin->OnUserChanged = nullptr;
    FUserModel->SetDataSet(nullptr);
    FRightModel->SetDataSet(nullptr);
}

QAbstractItemModel *TfrmUserAdmin::RightModel() const
{
    // This is the proxy set in BuildGrids, not the grid model behind it, so a caller reads module,
    // function and check marks as the window shows them.
    return dbgRight->model();
}

void TfrmUserAdmin::BuildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("mnuMain"));
    // BuildActions fetches the menu bar back from the layout, and the tool bar by its object name
    // "tbrUser"; both must be in place before it runs.
    layout->setMenuBar(menu);
    auto *tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("tbrUser"));
    layout->addWidget(tools);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    // The order of the tabs is relied on elsewhere: index 0 is the card, index 1 the list.
    pgcUser = new QTabWidget(splitter);
    auto *card = new QWidget(pgcUser);
    BuildCard(card);
    pgcUser->addTab(card, QStringLiteral("Kartei"));
    dbgUser = new QTableView(pgcUser);
    dbgUser->setObjectName(QStringLiteral("dbgUser"));
    pgcUser->addTab(dbgUser, QStringLiteral("L&iste"));

    // UserChanged switches these pages by number: 0 is the note for a new user, 1 the list of
    // rights. The order of the two addWidget calls must therefore stay.
    pnlLower = new QStackedWidget(splitter);
    auto *note = new QLabel(
        QStringLiteral("Die Benutzerrechte werden angelegt, sobald Sie den neuen Benutzerdatensatz gespeichert haben."),
        pnlLower);
    note->setObjectName(QStringLiteral("lblNewUserNote"));
    note->setAlignment(Qt::AlignCenter);
    pnlLower->addWidget(note);
    dbgRight = new QTableView(pnlLower);
    dbgRight->setObjectName(QStringLiteral("dbgRight"));
    pnlLower->addWidget(dbgRight);
    pnlLower->setCurrentWidget(dbgRight);
    layout->addWidget(splitter, 1);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    layout->addWidget(lblStatus);
    // Comes after the card and both tables, because it fills the tables and adjusts the length
    // limit of edtKuerzel.
    BuildGrids();
    resize(760, 620);
}

void TfrmUserAdmin::DialPhone()
{
    const QString nummer = edtTelefon->text().trimmed();
    if (nummer.isEmpty())
        return;
    // The card's labels without their hot keys.
    const std::pair<const char *, QLineEdit *> zeilen[] = {
        {"Kürzel", edtKuerzel}, {"Vorname", edtVorname}, {"Name", edtName}, {"Abteilung", edtAbteilung}};
    // Builds one line per field from caption, tab and content, for example "Name", a tab and
    // "Berg". An empty field keeps its line, so the captions shown do not vary from user to user.
    QStringList info;
    for (const auto &[caption, edit] : zeilen)
        info << QString::fromUtf8(caption) + QLatin1Char('\t') + edit->text();
    // A user is no address: no contact or task can follow the call.
    PhoneDialDlg(QStringLiteral("Benutzer"), QLatin1Char('"') + nummer + QLatin1Char('"'), nummer,
                 info.join(QLatin1Char('\n')), edtEMail->text().trimmed(), 0, QString(), false);
}

void TfrmUserAdmin::BuildCard(QWidget *page)
{
    auto *form = new QFormLayout(page);
    // Takes the member pointer by reference, so that creating the field also sets the member the
    // rest of the window works with.
    auto edit = [page, form](QLineEdit *&target, const char *name, const QString &label, int maxLength) {
        target = new QLineEdit(page);
        target->setObjectName(QString::fromLatin1(name));
        target->setMaxLength(maxLength);
        form->addRow(label, target);
    };
    edit(edtKuerzel, "edtKuerzel", QStringLiteral("&Kürzel"), 10);
    edit(edtVorname, "edtVorname", QStringLiteral("&Vorname"), 40);
    edit(edtName, "edtName", QStringLiteral("&Name"), 40);
    chkAdmin = new QCheckBox(QStringLiteral("Administratorrechte"), page);
    chkAdmin->setObjectName(QStringLiteral("chkAdmin"));
    form->addRow(QString(), chkAdmin);
    edit(edtAbteilung, "edtAbteilung", QStringLiteral("&Abteilung"), 40);
    edit(edtTelefon, "edtTelefon", QStringLiteral("&Telefon"), 40);
    edit(edtFax, "edtFax", QStringLiteral("&Fax"), 40);
    edit(edtEMail, "edtEMail", QStringLiteral("&E-Mail"), 80);
    cbxProgramm = new QComboBox(page);
    cbxProgramm->setObjectName(QStringLiteral("cbxProgramm"));
    // The PROGRAMM code travels as the item's data: CardToRow reads it from there and RowToCard
    // finds the entry by it, so the texts may change freely.
    for (const TPrgAccessItem &item : GetPrgAccessItems())
        cbxProgramm->addItem(item.Text, item.Code);
    form->addRow(QStringLiteral("Programmzugriff"), cbxProgramm);
    auto *passwordRow = new QHBoxLayout;
    edtPassword = new QLineEdit(page);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    // The field shows the placeholder for an existing password and takes no typing; a new password
    // comes in through the button beside it, which opens ChangePassword.
    edtPassword->setReadOnly(true);
    // Nothing of a password leaves the field, not even the placeholder.
    edtPassword->setContextMenuPolicy(Qt::NoContextMenu);
    passwordRow->addWidget(edtPassword);
    auto *passwordButton = new QPushButton(QStringLiteral("..."), page);
    passwordButton->setObjectName(QStringLiteral("btnStartPassword"));
    connect(passwordButton, &QPushButton::clicked, this, [this] { ChangePassword(0); });
    passwordRow->addWidget(passwordButton);
    form->addRow(QStringLiteral("Startpasswort"), passwordRow);
    chkProtokoll = new QCheckBox(QStringLiteral("&Protokoll"), page);
    chkProtokoll->setObjectName(QStringLiteral("chkProtokoll"));
    form->addRow(QString(), chkProtokoll);
    chkPrivat = new QCheckBox(QStringLiteral("&Privat (Vorgabewert für Posteingangs- \r\nund neue Postausgangs-Mails)"), page);
    chkPrivat->setObjectName(QStringLiteral("chkPrivat"));
    chkPrivat->setVisible(false); // the mail product's setting
    form->addRow(QString(), chkPrivat);
    lblLogin = new QLabel(page);
    lblLogin->setObjectName(QStringLiteral("lblLogin"));
    form->addRow(QString(), lblLogin);

    // textEdited, clicked and activated report what the user does and not what the program sets.
    // With textChanged or toggled, filling the card from the row would be taken for typing.
    for (QLineEdit *line : {edtKuerzel, edtVorname, edtName, edtAbteilung, edtTelefon, edtFax, edtEMail})
        connect(line, &QLineEdit::textEdited, this, [this] { CardToRow(); });
    for (QCheckBox *box : {chkAdmin, chkProtokoll})
        connect(box, &QCheckBox::clicked, this, [this] { CardToRow(); });
    connect(cbxProgramm, &QComboBox::activated, this, [this] { CardToRow(); });
}

void TfrmUserAdmin::BuildGrids()
{
    FUserView.Name = QStringLiteral("dbgUser");
    FUserView.Columns = {Column("KUERZEL", "KUERZEL", QStringLiteral("Kürzel"), 4),
                         Column("ISADMIN", "ISADMIN", QStringLiteral("Admin"), 5),
                         Column("VORNAME", "VORNAME", QStringLiteral("Vorname"), 25),
                         Column("NAME", "NAME", QStringLiteral("Name"), 25),
                         Column("ABTEILUNG", "ABTEILUNG", QStringLiteral("Abteilung"), 25),
                         Column("TELEFON", "TELEFON", QStringLiteral("Telefon"), 20),
                         Column("FAX", "FAX", QStringLiteral("Fax"), 20),
                         Column("EMAIL", "EMAIL", QStringLiteral("E-Mail"), 25),
                         Column("PROTOKOLL", "PROTOKOLL", QStringLiteral("Protokoll"), 9),
                         Column("GEAENDERTAM", "GEAENDERTAM", QStringLiteral("Geändert am"), 18),
                         Column("GEAENDERTVON", "GEAENDERTVON", QStringLiteral("Geändert von"), 13),
                         Column("ANGELEGTAM", "ANGELEGTAM", QStringLiteral("Angelegt am"), 18),
                         Column("ANGELEGTVON", "ANGELEGTVON", QStringLiteral("Angelegt von"), 12)};
    FRightView.Name = QStringLiteral("dbgRight");
    FRightView.Columns = {Column("ClcModule", "IDENT", QStringLiteral("Modul"), 15),
                          Column("ClcDeclaration", "IDENT", QStringLiteral("Funktion"), 41),
                          Column("SPERRE", "SPERRE", QStringLiteral("Sperre"), 5),
                          Column("ClcPassword", "PASSWORT", QStringLiteral("Passwort"), 13),
                          Column("LETZTERAUFRUF", "LETZTERAUFRUF", QStringLiteral("Letzter Aufruf"), 16)};
    // The given widths are minimums, raised to the longest text of the table of rights: if the
    // longest declaration has 52 characters the column gets 52, if it has 30 it stays at 41.
    FRightView.Columns[0].Width = qMax(15, GetMaxLen_Module());
    FRightView.Columns[1].Width = qMax(41, GetMaxLen_Declaration());

    // Sets up both lists alike: the grid model reads the rows, the proxy shapes them, and the
    // table sees the proxy alone. Model and proxy belong to the dialog, which destroys them.
    const auto setUp = [this](QTableView *grid, TZNGridModel *&model, TGridView &view, bool rights) {
        model = new TZNGridModel(this);
        model->SetView(&view);
        model->SetHoldAllRows(true);
        auto *proxy = new TRightsProxy(model, rights, this);
        if (rights)
            FRightProxy = proxy;
        grid->setModel(proxy);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        // Cells are not edited in place: a user is changed on the card, a right through
        // RightClicked and the password dialog.
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->horizontalHeader()->setSectionsMovable(true);
        grid->verticalHeader()->hide();
        // Needed for the right list, where eventFilter catches Ctrl+Del; events of the user list
        // pass through it unchanged.
        grid->installEventFilter(this);
        // Turns characters into pixels with the grid's own font: 25 characters at an average of 7
        // pixels give a column of 175 pixels.
        for (size_t i = 0; i < view.Columns.size(); ++i)
            grid->setColumnWidth(int(i), view.Columns[i].Width * CharWidth(*grid));
        KeepHeaderTitlesWhole(*grid->horizontalHeader());
    };
    setUp(dbgUser, FUserModel, FUserView, false);
    setUp(dbgRight, FRightModel, FRightView, true);
    FUserModel->SetDataSet(&FAdmin->Users().WorkDataset());
    // Where the database field states a size, it replaces the limit of 10 set in BuildCard, so the
    // card takes as many characters as the column holds.
    if (const int size = FAdmin->Users().FieldByName(QStringLiteral("KUERZEL")).Size(); size > 0)
        edtKuerzel->setMaxLength(size);
    FRightModel->SetDataSet(&FAdmin->Rights().WorkDataset());

    // The move happens after a successful save; when the save is refused, the user with the
    // pending changes stays current.
    connect(dbgUser, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (FAdmin->SaveUser())
            FAdmin->Users().FindLfdnr(FUserModel->RowLfdnr(index.row()));
    });
    connect(dbgUser, &QTableView::doubleClicked, this, [this] { actChangeChart->trigger(); });
    connect(dbgRight, &QTableView::clicked, this, [this](const QModelIndex &index) { RightClicked(index); });
    connect(dbgUser->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmUserAdmin::TitleClicked);
    // Marks the current right in the list and shows when it was last changed. A user without
    // rights leaves the status line empty instead of showing the date of the previous one.
    connect(FRightModel, &TZNGridModel::CurrentRowChanged, this, [this](int row) {
        dbgRight->selectRow(row);
        lblStatus->setText(FAdmin->Rights().ExistsDS()
                               ? QStringLiteral("Letzte Änderung: %1")
                                     .arg(FAdmin->Rights().Get_GEAENDERTAM().toString(QStringLiteral("dd.MM.yyyy hh:mm")))
                               : QString());
    });
}

void TfrmUserAdmin::BuildActions()
{
    auto *menu = static_cast<QMenuBar *>(layout()->menuBar());
    auto *tools = findChild<QToolBar *>(QStringLiteral("tbrUser"));
    // Adding the action to the dialog itself makes its key work in the whole window, even if the
    // action stands in no menu or tool bar. An empty key sequence leaves it without a shortcut.
    auto action = [this](const char *name, const QString &caption, const QKeySequence &key, auto slot) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    // The card is brought to the front first, so that the new user's data can be typed at once,
    // beginning with the Kürzel.
    actUserInsert = action("actUserInsert", QStringLiteral("Neu"), QKeySequence(Qt::Key_Insert), [this] {
        pgcUser->setCurrentIndex(0);
        FAdmin->NewUser();
        edtKuerzel->setFocus();
    });
    actUserEdit = action("actUserEdit", QStringLiteral("Änd&ern"), QKeySequence(Qt::Key_F2), [this] { EditCurrent(); });
    actUserPost = action("actUserPost", QStringLiteral("Sp&eichern"), QKeySequence(Qt::Key_F9), [this] { SaveCurrent(); });
    actUserDelete = action("actUserDelete", QStringLiteral("Löschen"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                           [this] { DeleteCurrent(); });
    actSetStartPassword = action("actSetStartPassword", QStringLiteral("Startpasswort ändern"),
                                 QKeySequence(Qt::CTRL | Qt::Key_Less), [this] { ChangePassword(0); });
    actSetFunctionPassword = action("actSetFunctionPassword", QStringLiteral("Funktionspasswort ändern"),
                                    QKeySequence(), [this] { ChangePassword(1); });
    actChangeChart = action("actChangeChart", QStringLiteral("L&iste"), QKeySequence(Qt::Key_F7), [this] {
        pgcUser->setCurrentIndex(pgcUser->currentIndex() == 0 ? 1 : 0);
    });
    actCreateRights_ActualUsr = action("actCreateRights_ActualUsr", QStringLiteral("Aktueller Benutzer"),
                                       QKeySequence(), [this] { FAdmin->CreateRights(1); });
    actCreateRights_All = action("actCreateRights_All", QStringLiteral("Alle Benutzer"), QKeySequence(),
                                 [this] { FAdmin->CreateRights(2); });
    actUserRefresh = action("actUserRefresh", QStringLiteral("Aktualisieren"), QKeySequence(Qt::Key_F5),
                            [this] { FAdmin->RefreshUsers(); });
    // Goes through accept() and so through done(), which does the saving. The result Accepted
    // matters there: a refused row then keeps the window open without a question.
    actClose = action("actClose", QStringLiteral("Speichern und schließen"), QKeySequence(Qt::ALT | Qt::Key_F4),
                      [this] { accept(); });
    actFind = action("actFind", QStringLiteral("Benutzer suchen"), QKeySequence(Qt::CTRL | Qt::Key_F), [this] { Find(); });
    actDialPhone = action("actDialPhone", QStringLiteral("Telefonnummer wählen"), QKeySequence(Qt::CTRL | Qt::Key_W),
                          [this] { DialPhone(); });
    // Without a registered service for dialling, the command disappears from the menu.
    actDialPhone->setVisible(ModuleRegistry().HasService(ServicePhoneDialDlg));

    QMenu *file = menu->addMenu(QStringLiteral("Datei"));
    file->addAction(actUserInsert);
    file->addAction(actClose);
    QMenu *edit = menu->addMenu(QStringLiteral("Bearbeiten"));
    for (QAction *a : {actUserEdit, actUserPost, actUserDelete, actFind, actSetStartPassword, actSetFunctionPassword,
                       actChangeChart, actUserRefresh})
        edit->addAction(a);
    // The caption names the page the command would switch to, not the one in front, and is brought
    // up to date whenever the menu opens.
    connect(edit, &QMenu::aboutToShow, this, [this] {
        actChangeChart->setText(pgcUser->currentIndex() == 0 ? QStringLiteral("L&iste") : QStringLiteral("Kartei"));
    });
    QMenu *actions = menu->addMenu(QStringLiteral("Aktionen"));
    QMenu *create = actions->addMenu(QStringLiteral("Benutzerrechte erzeugen/aktualisieren"));
    create->addAction(actCreateRights_All);
    create->addAction(actCreateRights_ActualUsr);
    actions->addAction(actDialPhone);
    // A pending new user has no stored row yet to which rights could belong, so both commands are
    // barred until it is saved or discarded. The state is read when the menu opens.
    connect(actions, &QMenu::aboutToShow, this, [this, create] {
        const bool enabled = !FAdmin->NewUserPending();
        actCreateRights_All->setEnabled(enabled);
        actCreateRights_ActualUsr->setEnabled(enabled);
        create->setEnabled(enabled);
    });
    // Must stand between the creation of actUserRefresh, which gets its icon there, and the uses
    // of actHelp and the four move actions, which are created there.
    BuildNavigator();
    QMenu *help = menu->addMenu(QStringLiteral("?"));
    help->addAction(actHelp);
    tools->addAction(actUserInsert);
    tools->addAction(actUserDelete);
    btnEditSave = new QToolButton(tools);
    btnEditSave->setObjectName(QStringLiteral("btnEditSave"));
    btnEditSave->setToolButtonStyle(tools->toolButtonStyle());
    // As wide as the wider of its two captions: the buttons beside it stay
    // where they are when it changes.
    btnEditSave->setDefaultAction(actUserPost);
    // The save action is in the button just to be measured and is then exchanged for the edit
    // action. If saving needs 71 pixels and editing 58, the minimum width becomes 71 and neither
    // caption moves the neighbours.
    const int saveWidth = btnEditSave->sizeHint().width();
    btnEditSave->removeAction(actUserPost);
    btnEditSave->setDefaultAction(actUserEdit);
    btnEditSave->setMinimumWidth(qMax(saveWidth, btnEditSave->sizeHint().width()));
    tools->addWidget(btnEditSave);
    tools->addAction(actFind);
    tools->addAction(actClose);
    tools->addSeparator();
    for (QAction *a : {actNavFirst, actNavPrior, actNavNext, actNavLast, actUserRefresh})
        tools->addAction(a);
}

void TfrmUserAdmin::BuildNavigator()
{
    const struct {
        // A reference to the member pointer, so that the loop below sets actNavFirst and the
        // others by assigning through the table.
        QAction *&Action;
        const char *Name;
        TzdNavigateBtn Button;
        QKeySequence Key;
        void (TZNDBObject::*Move)();
    } moves[] = {
        {actNavFirst, "actNavFirst", nbFirst, QKeySequence(Qt::CTRL | Qt::Key_F11), &TZNDBObject::First},
        {actNavPrior, "actNavPrior", nbPrior, QKeySequence(Qt::Key_F11), &TZNDBObject::Prior},
        {actNavNext, "actNavNext", nbNext, QKeySequence(Qt::Key_F12), &TZNDBObject::Next},
        {actNavLast, "actNavLast", nbLast, QKeySequence(Qt::CTRL | Qt::Key_F12), &TZNDBObject::Last},
    };
    // The hints are indexed by the button's enum value, so their order has to match that of
    // TzdNavigateBtn.
    const QStringList captions = NavigatorDefaultHints();
    for (const auto &move : moves) {
        move.Action = new QAction(NavigatorIcon(move.Button), captions[move.Button], this);
        move.Action->setObjectName(QString::fromLatin1(move.Name));
        move.Action->setShortcut(move.Key);
        move.Action->setShortcutContext(Qt::WindowShortcut);
        connect(move.Action, &QAction::triggered, this, [this, to = move.Move] { MoveUser(to); });
        addAction(move.Action);
    }
    actUserRefresh->setIcon(NavigatorIcon(nbRefresh));
    actHelp = new QAction(QStringLiteral("Hilfe"), this);
    actHelp->setObjectName(QStringLiteral("actHelp"));
    actHelp->setShortcut(QKeySequence(Qt::Key_F1));
    actHelp->setShortcutContext(Qt::WindowShortcut);
    connect(actHelp, &QAction::triggered, this, [this] { ShowHelpContext(HelpContext(this)); });
    addAction(actHelp);
}

// Takes over what the card holds, saves, and steps to the other row if the save succeeded. A
// refusal leaves the current user and the typed text where they are.
void TfrmUserAdmin::MoveUser(void (TZNDBObject::*step)())
{
    CardToRow();
    if (FAdmin->SaveUser())
        (FAdmin->Users().*step)();
}

void TfrmUserAdmin::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can receive several show events in its life; opening the data again would lose the
    // current user, and loading the settings again would undo a move or a new size.
    if (FShown)
        return;
    // Also tells the rest of the window that there is data to work with: while it is false,
    // CardToRow writes nothing and done() saves nothing.
    FShown = true;
    FAdmin->Open();
    LoadWindowSettings();
}

// Accept, Escape and the window's X all end up here. Leaving by return, without calling
// QDialog::done, is what keeps the dialog open. After the logged-in user has deleted himself
// nothing is saved, because his row is gone and the program is ending.
void TfrmUserAdmin::done(int result)
{
    if (FShown && !FAdmin->SelfDeleted()) {
        CardToRow();
        if (!FAdmin->Close()) {
            // Refused: the window stays with what was typed. Only the X
            // or Escape may let it go, and only when the user says so.
            if (result == QDialog::Accepted || !MayDropRefused()) {
                // Reached in two ways: "Speichern und schließen" was refused, or Escape was
                // refused and the question answered with No. With Yes the edits are discarded
                // below and the window closes.
                FocusRefusedField();
                return;
            }
            FAdmin->Discard();
        }
        SaveWindowSettings();
    }
    QDialog::done(result);
}

bool TfrmUserAdmin::MayDropRefused()
{
    // Mrs. Yes alone counts as consent; any other answer keeps the window open. The second button,
    // No, is the default, so a hasty Enter loses nothing.
    return MsgBoxKeepingData(this,
                             QStringLiteral("Die Änderungen wurden nicht gespeichert.\r\n\r\nMöchten Sie die "
                                            "Benutzerverwaltung trotzdem schließen? Die Änderungen gehen dann "
                                            "verloren."),
                             MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, mrNo)
           == mrYes;
}

void TfrmUserAdmin::FocusRefusedField()
{
    // Empty when the failure belongs to no single column, as after a database error; the focus
    // then stays where it is.
    if (FAdmin->RefusedField().isEmpty())
        return;
    pgcUser->setCurrentIndex(0);
    // NAME leads to the name field, any other refused column to the Kürzel. A further checked
    // column would need its own case here.
    QLineEdit *field = FAdmin->RefusedField() == QLatin1String("NAME") ? edtName : edtKuerzel;
    field->setFocus();
    field->selectAll();
}

bool TfrmUserAdmin::RightsFocused() const
{
    // Tells editing, saving, deleting and searching which list is meant. Any other focus, the
    // card's included, means the users.
    return dbgRight->hasFocus();
}

void TfrmUserAdmin::Find()
{
    // Read before the dialog opens, because the dialog takes the focus and the answer would then
    // change.
    const bool rights = RightsFocused();
    QTableView *grid = rights ? dbgRight : dbgUser;
    TZNGridModel *model = rights ? FRightModel : FUserModel;
    const auto moveTo = [this, rights, model](int row) {
        // The row number is turned into the LFDNR before saving, since after a save the same
        // number may stand for another row.
        const qint64 lfdnr = model->RowLfdnr(row);
        if (rights) {
            if (FAdmin->SaveRight())
                FAdmin->Rights().FindLfdnr(lfdnr);
        } else if (FAdmin->SaveUser()) {
            FAdmin->Users().FindLfdnr(lfdnr);
        }
    };
    TfrmLocate dialog(*grid, rights ? QStringLiteral("Benutzerrecht suchen") : QStringLiteral("Benutzer suchen"),
                      moveTo, this);
    // The search starts in the column of the current cell; without a current cell the dialog keeps
    // its own choice.
    if (grid->currentIndex().isValid())
        dialog.SetColumn(grid->currentIndex().column());
    dialog.exec();
}

void TfrmUserAdmin::EditCurrent()
{
    // The button need not be switched here: the change of state reaches UpdateEditSave through the
    // edit state links.
    if (RightsFocused())
        FAdmin->Rights().Edit();
    else
        FAdmin->Users().Edit();
}

void TfrmUserAdmin::UpdateEditSave()
{
    const auto editing = [](const TZNDBObject &object) {
        return object.State() == TDataSetState::dsEdit || object.State() == TDataSetState::dsInsert;
    };
    // One row in edit or insert, user or right, is enough for the button to offer saving; it
    // returns to editing when both rows are at rest.
    QAction *action = editing(FAdmin->Users()) || editing(FAdmin->Rights()) ? actUserPost : actUserEdit;
    if (btnEditSave && btnEditSave->defaultAction() != action) {
        // The button carries one action at a time: a tool button holding
        // two would offer them in a drop-down menu.
        btnEditSave->removeAction(btnEditSave->defaultAction());
        btnEditSave->setDefaultAction(action);
    }
}

void TfrmUserAdmin::SaveCurrent()
{
    // The right being edited is saved also when the focus has gone from
    // its list (to the tool bar's "Speichern", say): the button says so.
    const bool rightEdited = FAdmin->Rights().State() == TDataSetState::dsEdit;
    if (RightsFocused() || rightEdited) {
        // Stops if the right was refused, and also if its list has the focus, as the right alone
        // was meant. With the focus elsewhere, the user row is saved after the right, so one press
        // stores both.
        if (!FAdmin->SaveRight() || RightsFocused())
            return;
    }
    CardToRow();
    if (!FAdmin->SaveUser())
        FocusRefusedField();
}

void TfrmUserAdmin::DeleteCurrent()
{
    // Right rows are never deleted here.
    if (RightsFocused())
        return;
    // Asked before deleting, because afterwards another row is current and the answer would be
    // about that one.
    const bool self = FAdmin->IsLoggedUserRow();
    // SelfDeleted is already set at this point, so done() ends the dialog without trying to save.
    if (FAdmin->DeleteUser() && self && FAdmin->SelfDeleted())
        reject();
}

bool TfrmUserAdmin::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+Del in the right list deletes nothing.
    if (watched == dbgRight && event->type() == QEvent::ShortcutOverride) {
        // Accepting a ShortcutOverride tells Qt that the list wants the key for itself. The
        // window-wide shortcut of actUserDelete then does not fire, and the key arrives as an
        // ordinary key press.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ControlModifier)) {
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmUserAdmin::CardToRow()
{
    // While RowToCard fills the fields one by one, the card is a mixture of two users and must not
    // be written; before the first show there is no open row to compare with.
    if (FLoadingCard || !FShown)
        return;
    TBenutzer &users = FAdmin->Users();
    const auto differs = [&users](const char *field, const QString &text) {
        return users.FieldByName(QString::fromLatin1(field)).AsString() != text;
    };
    // The comparison comes before Edit, so that an untouched card leaves the row at rest: stepping
    // through the users with F12 opens no edit and saves nothing. A combo box without a choice
    // (index -1) does not count as a change.
    const bool changed = differs("KUERZEL", edtKuerzel->text()) || differs("VORNAME", edtVorname->text())
                         || differs("NAME", edtName->text()) || differs("ABTEILUNG", edtAbteilung->text())
                         || differs("TELEFON", edtTelefon->text()) || differs("FAX", edtFax->text())
                         || differs("EMAIL", edtEMail->text()) || users.Get_ISADMIN() != chkAdmin->isChecked()
                         || users.Get_PROTOKOLL() != chkProtokoll->isChecked()
                         || (cbxProgramm->currentIndex() >= 0
                             && users.Get_PROGRAMM() != cbxProgramm->currentData().toInt());
    if (!changed)
        return;
    {
        // Going into edit reads the row again, which the window is told:
        // the card keeps what is being typed into it.
        FWritingCard = true;
        // Resets the flag when the block is left, also if Edit throws; otherwise RowToCard would
        // stay blocked and the card would go on showing an old user.
        const auto written = qScopeGuard([this] { FWritingCard = false; });
        users.Edit();
    }
    users.Set_KUERZEL(edtKuerzel->text());
    users.Set_VORNAME(edtVorname->text());
    users.Set_NAME(edtName->text());
    users.Set_ABTEILUNG(edtAbteilung->text());
    users.Set_TELEFON(edtTelefon->text());
    users.Set_FAX(edtFax->text());
    users.Set_EMAIL(edtEMail->text());
    users.Set_ISADMIN(chkAdmin->isChecked());
    users.Set_PROTOKOLL(chkProtokoll->isChecked());
    // With no entry chosen the stored code stays as it is, for instance a code that the list of
    // choices does not contain.
    if (cbxProgramm->currentIndex() >= 0)
        users.Set_PROGRAMM(cbxProgramm->currentData().toInt());
}

void TfrmUserAdmin::RowToCard()
{
    // CardToRow is just putting the row into edit; filling the card now would replace the user's
    // typing with the stored values.
    if (FWritingCard)
        return;
    FLoadingCard = true;
    const auto done = qScopeGuard([this] { FLoadingCard = false; });
    TBenutzer &users = FAdmin->Users();
    // A new user in insert counts as a row although nothing is stored yet. With no row at all the
    // fields are emptied, so nothing of the previous user remains on the card.
    const bool row = users.ExistsDS() || users.State() == TDataSetState::dsInsert;
    edtKuerzel->setText(row ? users.Get_KUERZEL() : QString());
    edtVorname->setText(row ? users.Get_VORNAME() : QString());
    edtName->setText(row ? users.Get_NAME() : QString());
    edtAbteilung->setText(row ? users.Get_ABTEILUNG() : QString());
    edtTelefon->setText(row ? users.Get_TELEFON() : QString());
    edtFax->setText(row ? users.Get_FAX() : QString());
    edtEMail->setText(row ? users.Get_EMAIL() : QString());
    chkAdmin->setChecked(row && users.Get_ISADMIN());
    chkProtokoll->setChecked(row && users.Get_PROTOKOLL());
    // findData gives -1 for a code without an entry, which leaves the box blank rather than
    // showing a wrong program.
    cbxProgramm->setCurrentIndex(row ? cbxProgramm->findData(users.Get_PROGRAMM()) : -1);
    edtPassword->setText(row ? TUserAdmin::PasswordDisplay(users.Get_PASSWORT()) : QString());
    lblLogin->setText(row ? QStringLiteral("Letzter Login:\t%1\nLetzter Logout:\t%2\nLoginversuche:\t%3")
                                .arg(users.Get_LOGIN().toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                                     users.Get_LOGOUT().toString(QStringLiteral("dd.MM.yyyy hh:mm")))
                                .arg(users.Get_LOGINVERSUCHE())
                          : QString());
}

void TfrmUserAdmin::UserChanged()
{
    setWindowTitle(FAdmin->Caption());
    // The numbers are the pages added in BuildControls: 0 the note that rights follow after
    // saving, 1 the list of rights.
    pnlLower->setCurrentIndex(FAdmin->NewUserPending() ? 0 : 1);
    RowToCard();
    // The row to mark is found by its LFDNR, as the position in the list depends on the sorting.
    // Marking it raises no click, so the save tied to a click is not set off.
    const qint64 current = FAdmin->Users().ExistsDS() ? FAdmin->Users().Get_LFDNR() : 0;
    for (int row = 0; row < FUserModel->rowCount(); ++row)
        if (FUserModel->RowLfdnr(row) == current) {
            dbgUser->selectRow(row);
            break;
        }
}

bool TfrmUserAdmin::IsBoldRow(int row) const
{
    // Asks the proxy, which decides on the font; the bold font does not depend on the column, so
    // column 0 is enough.
    return dbgUser->model()->data(dbgUser->model()->index(row, 0), Qt::FontRole).value<QFont>().bold();
}

void TfrmUserAdmin::RightClicked(const QModelIndex &index)
{
    TBenrecht &rights = FAdmin->Rights();
    const qint64 lfdnr = FRightModel->RowLfdnr(index.row());
    // Another right than the current one was clicked: the current is saved first, and a refusal
    // ends the click. A click on the same row keeps its edit, so two clicks on "Sperre" toggle the
    // bar and back before anything is saved.
    if (rights.ExistsDS() && rights.Get_LFDNR() != lfdnr) {
        if (!FAdmin->SaveRight())
            return;
        rights.FindLfdnr(lfdnr);
    }
    // The bar toggles with one click; it is saved with the normal save.
    if (FRightView.Columns[size_t(index.column())].Name == u"SPERRE")
        FAdmin->ToggleBarrier();
    else if (FRightView.Columns[size_t(index.column())].Name == u"ClcPassword")
        ChangePassword(1);
}

void TfrmUserAdmin::TitleClicked(int section)
{
    // The header reports the logical section, which still matches FUserView after columns were
    // dragged. Sorting comes first because the arrow shows its result: ascending after the first
    // click on a column, descending after the second.
    FAdmin->SortUsers(FUserView.Columns[size_t(section)].FieldName);
    dbgUser->horizontalHeader()->setSortIndicatorShown(true);
    dbgUser->horizontalHeader()->setSortIndicator(section, FAdmin->SortDescending() ? Qt::DescendingOrder
                                                                                  : Qt::AscendingOrder);
}

void TfrmUserAdmin::ChangePassword(int tag)
{
    // Tag 0 means the start password of the user, any other value the function password of the
    // current right.
    if (tag == 0) {
        TBenutzer &users = FAdmin->Users();
        // A start password can also be given to a new user who is not stored yet; a function
        // password below needs an existing right.
        if (!users.ExistsDS() && users.State() != TDataSetState::dsInsert)
            return;
        // The dialog learns only whether a password exists.
        QString password = TUserAdmin::HasPassword(users.Get_PASSWORT()) ? S_DUMMYPASS() : QString();
        const QString name = (users.Get_VORNAME() + u' ' + users.Get_NAME()).trimmed();
        // The variable goes in as placeholder or empty and is handed on when the dialog is
        // confirmed. After a cancel, SetStartPassword is not called and the stored password
        // remains.
        if (ChangeUserLoginPWDlg(this, name, UserPasswordMaxLength, password))
            FAdmin->SetStartPassword(password);
        RowToCard();
        edtPassword->setFocus();
        return;
    }
    TBenrecht &rights = FAdmin->Rights();
    if (!rights.ExistsDS())
        return;
    QString password = TUserAdmin::HasPassword(rights.Get_PASSWORT()) ? S_DUMMYPASS() : QString();
    if (ChangeFunctionPWDlg(this, UserPasswordMaxLength, password))
        FAdmin->SetFunctionPassword(password);
}

// ---- stored layout ---------------------------------------------------------------------------

QStringList TfrmUserAdmin::GridLayoutLines(const QTableView &grid, const TGridView &view)
{
    // Writes name, visual position and width in characters for each column. KUERZEL dragged to the
    // third place and 28 pixels wide, at 7 pixels a character, gives "KUERZEL=2;4". The division
    // drops the rest, so 30 pixels also give 4; counting characters lets the layout follow a
    // change of font.
    QStringList lines;
    const QHeaderView *header = grid.horizontalHeader();
    for (size_t i = 0; i < view.Columns.size(); ++i)
        lines << QStringLiteral("%1=%2;%3")
                     .arg(view.Columns[i].Name)
                     .arg(header->visualIndex(int(i)))
                     .arg(header->sectionSize(int(i)) / CharWidth(grid));
    return lines;
}

void TfrmUserAdmin::ApplyGridLayout(QTableView &grid, const TGridView &view, const QStringList &lines)
{
    QHeaderView *header = grid.horizontalHeader();
    for (const QString &line : lines) {
        // A line without an equals sign, or with a column the view does not have, is skipped, so a
        // layout stored with other columns can still be read.
        const int equals = line.indexOf(u'=');
        const int column = equals < 0 ? -1 : view.IndexOf(line.left(equals));
        if (column < 0)
            continue;
        const QStringList parts = line.mid(equals + 1).split(u';');
        bool ok = false;
        // A missing part reads as empty text, which toInt rejects. Position and width are checked
        // separately, so one of them can apply when the other is unusable.
        const int position = parts.value(0).trimmed().toInt(&ok);
        if (ok && position >= 0 && position < header->count())
            header->moveSection(header->visualIndex(column), position);
        // The reverse of GridLayoutLines: "KUERZEL=2;4" at 7 pixels a character makes the column
        // 28 pixels wide.
        const int width = parts.value(1).trimmed().toInt(&ok);
        if (ok && width >= 0)
            header->resizeSection(column, width * CharWidth(grid));
    }
}

void TfrmUserAdmin::LoadWindowSettings()
{
    // Without the stores the window keeps the size and columns it was built with.
    if (!SetupStoresExist())
        return;
    const QRect current = geometry();
    // The rectangle holds width and height in its last two places, although they are called Right
    // and Bottom; SaveWindowSettings writes them the same way, and both must change together.
    const TRect stored = UserSetup().ReadRect(kKeyPrefix + QStringLiteral(".WndRect"),
                                              {current.left(), current.top(), current.width(), current.height()});
    // A negative number counts as not set and is replaced on its own: of -1, 40, 760, 620 the left
    // edge comes from the present window and the rest from the store.
    const auto pick = [](int value, int fallback) { return value < 0 ? fallback : value; };
    setGeometry(pick(stored.Left, current.left()), pick(stored.Top, current.top()), pick(stored.Right, current.width()),
                pick(stored.Bottom, current.height()));
    for (auto [grid, view] : {std::pair{dbgUser, &FUserView}, std::pair{dbgRight, &FRightView}}) {
        TStringList lines;
        UserSetupBin().ReadStringsDef(GridKeyname(view->Name), lines);
        QStringList list;
        for (int i = 0; i < lines.Count(); ++i)
            list << lines[i];
        // When no lines were read, the list is empty and the columns stay as BuildGrids made them.
        ApplyGridLayout(*grid, *view, list);
    }
}

void TfrmUserAdmin::SaveWindowSettings()
{
    if (!SetupStoresExist())
        return;
    // Called from done() while the dialog still exists, so position and size are those the user
    // leaves it with, in the order LoadWindowSettings expects.
    const QRect current = geometry();
    UserSetup().WriteRect(kKeyPrefix + QStringLiteral(".WndRect"),
                          {current.left(), current.top(), current.width(), current.height()});
    for (auto [grid, view] : {std::pair{dbgUser, &FUserView}, std::pair{dbgRight, &FRightView}}) {
        TStringList lines;
        for (const QString &line : GridLayoutLines(*grid, *view))
            lines.Add(line);
        UserSetupBin().WriteStrings(GridKeyname(view->Name), lines);
    }
}

void CallUserAdminWindow(QWidget *owner)
{
    // For a user without administrator rights the call does nothing and shows no message.
    if (!LoggedUser().Get_ISADMIN())
        return;
    // The window lives on the stack: exec() returns once done() has let it end, and the destructor
    // then releases the datasets before the caller goes on.
    TfrmUserAdmin window(owner);
    window.exec();
}

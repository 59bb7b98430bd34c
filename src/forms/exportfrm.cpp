/*
 * Runs the export wizard in three steps: choice of columns, choice of format, and the options of
 * that format. The pages lie in the stack pgcMain, and ShowPage fills the page to be shown,
 * switches to it and sets up the buttons. The pipe holds the columns with their order and flags;
 * the lists on the pages are only views of it, so handlers change the pipe first and then refill
 * them. FFormat links the chosen radio button, the options page and the export object. FUpdating
 * keeps the filling of a page from counting as a change by the user.
 */
#include "forms/exportfrm.h"

#include "controls/zdhelpcontext.h"
#include "forms/exportcolumnchoice.h"
#include "forms/exportfieldlist.h"
#include "forms/progressfrm.h"
#include "forms/znexportado.h"
#include "forms/znexportdbase.h"
#include "forms/znexportexcel.h"
#include "forms/znexportfastexcel.h"
#include "forms/znexporthtml.h"
#include "forms/znexportpipe.h"
#include "forms/znexporttext.h"
#include "forms/znexportword.h"
#include "forms/znexportxml.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// What the wizard knows about a format before its page is opened.
struct TExportFormatPage {
    const char *Name;      // the page's name
    const char *Caption;   // in the format choice
    const char *TitleKind; // "... für den <kind>-Export"
    int HelpContext;
};

// The row number is the format id: BuildFormatPage gives radio button i the caption of row i, and
// the same id picks the page in FormatPages. The rows therefore have to stay in the order of the
// efi constants. A missing row would still compile and leave a button without a caption.
constexpr TExportFormatPage ExportFormatPages[efiCount] = {
    {"tsASCII", "ASCII mit fester oder variabler Satzlänge", "ASCII", 1680},
    {"tsDBase", "dBase", "dBase", 1660},
    {"tsHTML", "HTML", "HTML", 1682},
    {"tsXML", "XML", "XML", 1684},
    {"tsADO", "Access / ADO", "Access / ADO", 1686},
    {"tsExcel", "Excel (direkt eintragen)", "Excel", 1688},
    {"tsFastExcel", "Excel (als Datei)", "Excel", 1688},
    {"tsWord", "Word", "Word", 1690},
};

// Returns the widget with its own type, so that creating, naming and assigning it fit into one
// expression.
template <class T>
T *ExportNamed(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The layout only places the box; the box belongs to the parent given here.
QCheckBox *ExportBox(QWidget *parent, QLayout *layout, const char *name, const QString &caption)
{
    auto *box = ExportNamed(new QCheckBox(caption, parent), name);
    layout->addWidget(box);
    return box;
}

// Editable, so the user may also type a separator that is not listed. The entries in angle
// brackets are stored as this very text; StartCreate uses the same spelling for its record
// separator.
QComboBox *ExportSeparatorBox(QWidget *parent, const char *name)
{
    auto *box = ExportNamed(new QComboBox(parent), name);
    box->setEditable(true);
    box->addItems({QStringLiteral(","), QStringLiteral(":"), QStringLiteral(";"), QStringLiteral("-"),
                   QStringLiteral("+"), QStringLiteral("|"), QStringLiteral("<Tabulator>"),
                   QStringLiteral("<Zeilenumbruch>")});
    return box;
}

QSpinBox *ExportSpin(QWidget *parent, const char *name)
{
    auto *spin = ExportNamed(new QSpinBox(parent), name);
    // The spin box clamps to this range: a value of 25 set from code would arrive as 20.
    spin->setRange(0, 20);
    return spin;
}

} // namespace

// The order matters: the export objects come first, then the stack, which NewPage needs as parent,
// then the pages, and the buttons last, because BuildButtons walks through the finished pages and
// adds its row to the dialog's layout.
TfrmExport::TfrmExport(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("Datenexport"));
    // Replaces the whole set of window flags, so each wanted title bar button has to be named
    // here.
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    SetHelpContext(this, 1660);
    resize(620, 460);
    neASCII = std::make_unique<TZNTextExport>();
    neXML = std::make_unique<TZNXMLExport>();
    neHTML = std::make_unique<TZNHTMLExport>();
    neDBase = std::make_unique<TZNDBaseExport>();
    neWord = std::make_unique<TZNWordExport>();
    neExcel = std::make_unique<TZNExcelExport>();
    neADO = std::make_unique<TZNADOExport>();
    neFastExcel = std::make_unique<TZNFastExcelExport>();
    // FChoice only borrows these three; the unique_ptr members own them, so they must not be
    // replaced without setting the pointers again.
    FChoice.ASCII = neASCII.get();
    FChoice.HTML = neHTML.get();
    FChoice.XML = neXML.get();

    pgcMain = ExportNamed(new QStackedWidget(this), "pgcMain");
    BuildFieldPage();
    BuildFormatPage();
    BuildASCIIPage();
    BuildDBasePage();
    BuildHTMLPage();
    BuildXMLPage();
    BuildADOPage();
    BuildExcelPage();
    BuildFastExcelPage();
    BuildWordPage();
    // BuildButtons casts the dialog's layout to QVBoxLayout, so this type has to stay.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgcMain, 1);
    BuildButtons();
}

// Defined here because a unique_ptr can only delete a complete type, and the includes above make
// the export classes complete.
TfrmExport::~TfrmExport() = default;

// The default branch serves Word and also satisfies the compiler's demand for a return value;
// SetFormat keeps FFormat within the valid ids.
TZNExport &TfrmExport::ExportOf(int format) const
{
    switch (format) {
    case efiASCII: return *neASCII;
    case efiDBase: return *neDBase;
    case efiHTML: return *neHTML;
    case efiXML: return *neXML;
    case efiADO: return *neADO;
    case efiExcel: return *neExcel;
    case efiFastExcel: return *neFastExcel;
    default: return *neWord;
    }
}

// Empty as long as no preview folder has been made.
QString TfrmExport::PreviewFolder() const
{
    return FPreviewDir ? FPreviewDir->path() : QString();
}

// The defaults are written into the export objects, not into the widgets, so they have to be set
// before ChoiceToPages is called.
void TfrmExport::StartCreate()
{
    TfrmZNBaseDialog::StartCreate();
    // The wizard's defaults, where they differ from the exports' own.
    neASCII->ConvertDQuote = true;
    neASCII->MemoFilter = true;
    neASCII->NoCRLF = true;
    neASCII->FeldTrenner = QStringLiteral(";");
    // A name from the list of ExportSeparatorBox, not the line break itself.
    neASCII->DatensatzTrenner = QStringLiteral("<Zeilenumbruch>");
    neASCII->FixedNumLen = 10;
    // The assignments run from right to left, so all three flags become true.
    neHTML->Border = neHTML->RowLine = neHTML->ColLine = true;
    neHTML->BorderSize = neHTML->LineSize = 2;
    neHTML->CellPadding = 0;
    neXML->Levelname = QStringLiteral("Record");
    // The first row of ExportFormatPages, which is ASCII.
    FFormat = 0;
    ChoiceToPages();
}

// Undoes the wizard's own part before the base class does its share. Once the pipe is released,
// the item pointers kept by the two field lists must not be used any more; the fill methods test
// FPipe for this reason.
void TfrmExport::StartDestroy()
{
    EndProgress();
    FPipe.reset();
    TfrmZNBaseDialog::StartDestroy();
}

// ---- building the pages ---------------------------------------------------------------------

QWidget *TfrmExport::NewPage(const QString &name, const QString &title, int helpContext)
{
    // Each page gets a vertical box layout with the title bar on top. The builders rely on this
    // type when they cast page->layout() to QVBoxLayout to add stretches and nested layouts.
    auto *page = new QWidget(pgcMain);
    page->setObjectName(name);
    SetHelpContext(page, helpContext);
    auto *layout = new QVBoxLayout(page);
    auto *bar = new QLabel(title, page);
    bar->setObjectName(name + QStringLiteral("Title"));
    // font() hands out a constant reference, so the bold variant has to be made on a copy.
    QFont bold = bar->font();
    bold.setBold(true);
    bar->setFont(bold);
    // Without automatic filling the label would stay transparent and the background role would not
    // be seen.
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::ToolTipBase);
    bar->setForegroundRole(QPalette::ToolTipText);
    bar->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(bar);
    // The stack shows its first page by itself; later changes go through ShowPage.
    pgcMain->addWidget(page);
    return page;
}

// Builds the file group used by the formats that write a file. The button is named after the
// field, so "edtXMLFile" comes with "edtXMLFileBrowse".
QLineEdit *TfrmExport::NewFileField(QWidget *page, const QString &name)
{
    auto *group = new QGroupBox(QStringLiteral("Ziel des Exports"), page);
    auto *row = new QHBoxLayout(group);
    auto *label = new QLabel(QStringLiteral("&Dateiname"), group);
    row->addWidget(label);
    auto *field = new QLineEdit(group);
    field->setObjectName(name);
    // Alt+D only reaches the field through the buddy, since a label cannot take the focus itself.
    label->setBuddy(field);
    row->addWidget(field, 1);
    auto *browse = new QPushButton(QStringLiteral("..."), group);
    browse->setObjectName(name + QStringLiteral("Browse"));
    row->addWidget(browse);
    // The field is captured by value, so each button serves its own field although all share one
    // handler.
    connect(browse, &QPushButton::clicked, this, [this, field] { BrowseFile(field); });
    page->layout()->addWidget(group);
    return field;
}

// Puts the chosen columns on the left, the others on the right and the buttons between them.
// Buttons, double clicks and drops all end in the same few handlers, so there is one way to change
// the pipe.
void TfrmExport::BuildFieldPage()
{
    tsAuswahl = NewPage(QStringLiteral("tsAuswahl"), QStringLiteral("Bitte wählen Sie die zu exportierenden Felder aus"),
                        1670);
    auto *splitter = new QSplitter(tsAuswahl);
    auto *left = new QGroupBox(QStringLiteral("zu exportierende Felder"), splitter);
    lvSelected = ExportNamed(new TExportFieldList(left), "lvSelected");
    (new QVBoxLayout(left))->addWidget(lvSelected);
    auto *middle = new QWidget(splitter);
    auto *buttons = new QVBoxLayout(middle);
    // Takes the click handler as a member pointer, so each call below keeps the text, hint and
    // action of one button together.
    const auto button = [&](const char *name, const QString &text, const QString &hint, void (TfrmExport::*click)()) {
        auto *made = ExportNamed(new QPushButton(text, middle), name);
        made->setToolTip(hint);
        buttons->addWidget(made);
        connect(made, &QPushButton::clicked, this, click);
        return made;
    };
    buttons->addStretch();
    btnUp = button("btnUp", QStringLiteral("▲"),
                   QStringLiteral("Position der selektierten Felder in der zu exportierenden\r\n"
                                  "Feldliste um eins noch oben rücken"),
                   &TfrmExport::UpClick);
    btnDown = button("btnDown", QStringLiteral("▼"),
                     QStringLiteral("Position der selektierten Felder in der zu exportierenden\r\n"
                                    "Feldliste um eins noch unten rücken"),
                     &TfrmExport::DownClick);
    btnRemove = button("btnRemove", QStringLiteral(">"),
                       QStringLiteral("selektierte Felder aus der zu exportierenden \r\n"
                                      "Feldliste entfernen (werden nicht exportiert)"),
                       &TfrmExport::RemoveClick);
    btnRemoveAll = button("btnRemoveAll", QStringLiteral(">>"), QString(), &TfrmExport::RemoveAllClick);
    btnAdd = button("btnAdd", QStringLiteral("<"),
                    QStringLiteral("selektierte Felder in der zu exportierenden \r\n"
                                   "Feldliste hinzufügen (werden exportiert)"),
                    &TfrmExport::AddClick);
    buttons->addStretch();
    auto *right = new QGroupBox(QStringLiteral("nicht zu exportierende Felder"), splitter);
    lvAvailable = ExportNamed(new TExportFieldList(right), "lvAvailable");
    (new QVBoxLayout(right))->addWidget(lvAvailable);
    // Each list accepts drops only from its partner, so without these two lines dragging would do
    // nothing.
    lvSelected->Partner = lvAvailable;
    lvAvailable->Partner = lvSelected;
    lvSelected->OnDropped = [this](int row) { DropOnSelected(row); };
    // The row is ignored, because the right list is sorted by caption and a dropped column finds
    // its place by name.
    lvAvailable->OnDropped = [this](int) { RemoveClick(); };
    // A double click highlights the row first, so the handler of the button finds the column in
    // Highlighted().
    connect(lvSelected, &QTreeWidget::itemDoubleClicked, this, [this] { RemoveClick(); });
    connect(lvAvailable, &QTreeWidget::itemDoubleClicked, this, [this] { AddClick(); });
    tsAuswahl->layout()->addWidget(splitter);
}

// Builds the second step. The groups for marks and locks are made here in any case; FillFormatPage
// decides on each visit whether the pipe's columns give a reason to show them.
void TfrmExport::BuildFormatPage()
{
    tsFormat = NewPage(QStringLiteral("tsFormat"), QStringLiteral("Bitte wählen Sie die Exportoptionen"), 1675);
    auto *formats = new QGroupBox(QStringLiteral("Exportformat"), tsFormat);
    auto *formatLayout = new QVBoxLayout(formats);
    rgFormat = new QButtonGroup(this);
    rgFormat->setObjectName(QStringLiteral("rgFormat"));
    for (int i = 0; i < efiCount; ++i) {
        auto *radio = new QRadioButton(QString::fromUtf8(ExportFormatPages[i].Caption), formats);
        // The id given here comes back in idClicked and is used as the format number; without it
        // the group would hand out negative ids, which SetFormat rejects.
        rgFormat->addButton(radio, i);
        formatLayout->addWidget(radio);
    }
    // idClicked answers only to the user's clicks, not to setChecked, so SetFormat can tick the
    // button without being called again.
    connect(rgFormat, &QButtonGroup::idClicked, this, [this](int id) { SetFormat(id); });
    tsFormat->layout()->addWidget(formats);
    auto *readable = new QGroupBox(QStringLiteral("Lesbarkeit"), tsFormat);
    cbMachineReadable = ExportBox(readable, new QVBoxLayout(readable), "cbMachineReadable",
                                  QStringLiteral("Maschinenlesbar (keine Tausendertrennzeichen)"));
    tsFormat->layout()->addWidget(readable);
    gbMark = ExportNamed(new QGroupBox(QStringLiteral("Markierung"), tsFormat), "gbMark");
    cbMarkedOnly = ExportBox(gbMark, new QVBoxLayout(gbMark), "cbMarkedOnly",
                             QStringLiteral("Nur markierte exportieren"));
    tsFormat->layout()->addWidget(gbMark);
    gbLocks = ExportNamed(new QGroupBox(QStringLiteral("Kein Export, wenn folgende Sperren aktiv sind:"), tsFormat),
                          "gbLocks");
    clbLocks = ExportNamed(new QListWidget(gbLocks), "clbLocks");
    (new QVBoxLayout(gbLocks))->addWidget(clbLocks);
    // The flag tells the shared handler which column property the ticks stand for: true for locks,
    // false for XML tags.
    connect(clbLocks, &QListWidget::itemChanged, this, [this] { CheckListChanged(clbLocks, true); });
    tsFormat->layout()->addWidget(gbLocks);
}

// Holds the most options that depend on each other; UpdateEnabling greys out those that have no
// effect with the current ticks.
void TfrmExport::BuildASCIIPage()
{
    QWidget *page = FormatPages[efiASCII] = NewPage(
        QStringLiteral("tsASCII"), QStringLiteral("Bitte wählen Sie die gewünschten Einstellungen für den ASCII-Export"),
        1680);
    edtASCIIFile = NewFileField(page, QStringLiteral("edtASCIIFile"));
    QLayout *layout = page->layout();
    cbFixed = ExportBox(page, layout, "cbFixed", QStringLiteral("&Feste Satzlänge verwenden"));
    auto *numLen = new QHBoxLayout;
    lblFixedNumLen = ExportNamed(new QLabel(QStringLiteral("Feldlänge bei n&umerischen Feldern"), page),
                                 "lblFixedNumLen");
    edtFixedNumLen = ExportNamed(new QLineEdit(page), "edtFixedNumLen");
    lblFixedNumLen->setBuddy(edtFixedNumLen);
    numLen->addWidget(lblFixedNumLen);
    numLen->addWidget(edtFixedNumLen);
    // QLayout itself has no addLayout, hence the cast to the type made by NewPage.
    static_cast<QVBoxLayout *>(layout)->addLayout(numLen);
    cbFixedMemo = ExportBox(page, layout, "cbFixedMemo", QStringLiteral("Feste Satzlänge bei &Memofeldern ermitteln "));
    cbWithTitle = ExportBox(page, layout, "cbWithTitle", QStringLiteral("Feld&namen als Tabellentitel ausgeben"));
    cbFixedTitle = ExportBox(page, layout, "cbFixedTitle", QStringLiteral("T&itel an fester Satzlänge anpassen"));
    cbInDQuote = ExportBox(page, layout, "cbInDQuote",
                           QStringLiteral("Feldinhalte in An&führungszeichen einschließen "));
    cbConvertDQuote = ExportBox(page, layout, "cbConvertDQuote",
                                QStringLiteral("Anführungszeichen innerhalb der Daten in &Hochkommata konvertieren "));
    cbMemoFilter = ExportBox(page, layout, "cbMemoFilter", QStringLiteral("Mem&o Felder nicht exportieren"));
    cbNoCRLF = ExportBox(page, layout, "cbNoCRLF", QStringLiteral("Zeilenum&brüche herausfiltern"));
    auto *separators = new QFormLayout;
    // Both boxes offer the same entries, so any listed separator can be used between fields as
    // well as between records.
    cmbFeldTrenner = ExportSeparatorBox(page, "cmbFeldTrenner");
    cmbDatensatzTrenner = ExportSeparatorBox(page, "cmbDatensatzTrenner");
    separators->addRow(QStringLiteral("&Trennzeichen zwischen den Feldern"), cmbFeldTrenner);
    separators->addRow(QStringLiteral("T&rennzeichen zwischen den Datensätzen"), cmbDatensatzTrenner);
    static_cast<QVBoxLayout *>(layout)->addLayout(separators);
    static_cast<QVBoxLayout *>(layout)->addStretch();
}

// This format asks only for its target file; the stretch keeps the group at the top of the page.
void TfrmExport::BuildDBasePage()
{
    QWidget *page = FormatPages[efiDBase] = NewPage(
        QStringLiteral("tsDBase"), QStringLiteral("Bitte wählen Sie die gewünschten Einstellungen für den dBase-Export"),
        1660);
    edtDBaseFile = NewFileField(page, QStringLiteral("edtDBaseFile"));
    static_cast<QVBoxLayout *>(page->layout())->addStretch();
}

// Collects the details for the head of the HTML file and the look of its table. The widths of
// border and lines depend on the ticks above them, see UpdateEnabling.
void TfrmExport::BuildHTMLPage()
{
    QWidget *page = FormatPages[efiHTML] = NewPage(
        QStringLiteral("tsHTML"), QStringLiteral("Bitte wählen Sie die gewünschten Einstellungen für den HTML-Export"),
        1682);
    edtHTMLFile = NewFileField(page, QStringLiteral("edtHTMLFile"));
    auto *head = new QGroupBox(QStringLiteral("HTML-Kopf (nicht sichtbar)"), page);
    auto *headLayout = new QFormLayout(head);
    edtTitle = ExportNamed(new QLineEdit(head), "edtTitle");
    edtAuthor = ExportNamed(new QLineEdit(head), "edtAuthor");
    edtDescription = ExportNamed(new QLineEdit(head), "edtDescription");
    headLayout->addRow(QStringLiteral("&Titel"), edtTitle);
    headLayout->addRow(QStringLiteral("A&utor"), edtAuthor);
    headLayout->addRow(QStringLiteral("&Beschreibung"), edtDescription);
    page->layout()->addWidget(head);
    auto *table = new QGroupBox(QStringLiteral("HTML-Tabelle"), page);
    auto *tableLayout = new QFormLayout(table);
    cbBorder = ExportNamed(new QCheckBox(QStringLiteral("Tabellen&rahmen zeichnen"), table), "cbBorder");
    cbRowLine = ExportNamed(new QCheckBox(QStringLiteral("Linien zwischen den Ze&ilen"), table), "cbRowLine");
    cbColLine = ExportNamed(new QCheckBox(QStringLiteral("Linien zwischen den S&palten"), table), "cbColLine");
    tableLayout->addRow(cbBorder);
    tableLayout->addRow(cbRowLine);
    tableLayout->addRow(cbColLine);
    speBorderSize = ExportSpin(table, "speBorderSize");
    speLineSize = ExportSpin(table, "speLineSize");
    speCellPadding = ExportSpin(table, "speCellPadding");
    // These two labels are kept as members because they are greyed out together with their spin
    // boxes. The label for the cell padding is left to the layout, as that field stays enabled.
    lblBorderSize = ExportNamed(new QLabel(QStringLiteral("Rahmen&dicke"), table), "lblBorderSize");
    lblLineSize = ExportNamed(new QLabel(QStringLiteral("&Liniendicke"), table), "lblLineSize");
    tableLayout->addRow(lblBorderSize, speBorderSize);
    tableLayout->addRow(lblLineSize, speLineSize);
    tableLayout->addRow(QStringLiteral("Zellra&ndabstand"), speCellPadding);
    page->layout()->addWidget(table);
    static_cast<QVBoxLayout *>(page->layout())->addStretch();
}

// The list of tag columns is made empty here and filled by ShowPage, because the columns are known
// only from the pipe.
void TfrmExport::BuildXMLPage()
{
    QWidget *page = FormatPages[efiXML] = NewPage(
        QStringLiteral("tsXML"), QStringLiteral("Bitte wählen Sie die gewünschten Einstellungen für den XML-Export"),
        1684);
    edtXMLFile = NewFileField(page, QStringLiteral("edtXMLFile"));
    auto *dataGroup = new QGroupBox(QStringLiteral("Datenformat"), page);
    auto *dataLayout = new QFormLayout(dataGroup);
    edtTopname = ExportNamed(new QLineEdit(dataGroup), "edtTopname");
    edtLevelname = ExportNamed(new QLineEdit(dataGroup), "edtLevelname");
    dataLayout->addRow(QStringLiteral("&Oberstes Element"), edtTopname);
    dataLayout->addRow(QStringLiteral("Datensatz-Element&name"), edtLevelname);
    dataLayout->addRow(new QLabel(
        QStringLiteral("Tag-Felder (alle markierten Felder werden in das Datensatz-Element Tag eingetragen)"), dataGroup));
    // Ticks in this list go straight into the columns' IsXMLTag flags, not into the export object.
    clbXMLTags = ExportNamed(new QListWidget(dataGroup), "clbXMLTags");
    dataLayout->addRow(clbXMLTags);
    connect(clbXMLTags, &QListWidget::itemChanged, this, [this] { CheckListChanged(clbXMLTags, false); });
    page->layout()->addWidget(dataGroup);
}

// Offers two ways to a database: an Access file or a connection string. The group for the file and
// the text field for the string exclude each other, and UpdateEnabling shows the one that fits the
// radio button.
void TfrmExport::BuildADOPage()
{
    QWidget *page = FormatPages[efiADO] = NewPage(
        QStringLiteral("tsADO"),
        QStringLiteral("Bitte wählen Sie die gewünschten Einstellungen für den Access / ADO-Export"), 1686);
    auto *connection = new QGroupBox(QStringLiteral("Verbindung"), page);
    auto *connectionLayout = new QHBoxLayout(connection);
    // Radio buttons with the same parent exclude each other, so these two need no button group.
    rbAccess = ExportNamed(new QRadioButton(QStringLiteral("Access"), connection), "rbAccess");
    rbADO = ExportNamed(new QRadioButton(QStringLiteral("Direkte ADO-Verbindung"), connection), "rbADO");
    connectionLayout->addWidget(rbAccess);
    connectionLayout->addWidget(rbADO);
    page->layout()->addWidget(connection);
    gbAccess = ExportNamed(new QGroupBox(QStringLiteral("Access"), page), "gbAccess");
    auto *accessLayout = new QFormLayout(gbAccess);
    edtAccessDB = ExportNamed(new QLineEdit(gbAccess), "edtAccessDB");
    auto *accessFile = new QHBoxLayout;
    accessFile->addWidget(edtAccessDB, 1);
    auto *browse = ExportNamed(new QPushButton(QStringLiteral("..."), gbAccess), "edtAccessDBBrowse");
    connect(browse, &QPushButton::clicked, this, [this] { BrowseFile(edtAccessDB); });
    accessFile->addWidget(browse);
    // A row of a layout has no buddy of its own: the label leads to the name's field.
    auto *accessLabel = new QLabel(QStringLiteral("&Dateiname"), gbAccess);
    accessLabel->setBuddy(edtAccessDB);
    accessLayout->addRow(accessLabel, accessFile);
    cbCreateAccessDB = ExportNamed(new QCheckBox(QStringLiteral("Datenbank erzeugen/überschreiben"), gbAccess),
                                   "cbCreateAccessDB");
    cbAccess2000 = ExportNamed(new QCheckBox(QStringLiteral("Access 2000 Format"), gbAccess), "cbAccess2000");
    accessLayout->addRow(cbCreateAccessDB);
    accessLayout->addRow(cbAccess2000);
    page->layout()->addWidget(gbAccess);
    memConnection = ExportNamed(new QPlainTextEdit(page), "memConnection");
    memConnection->setPlaceholderText(QStringLiteral("ADO-Verbindungsstring"));
    page->layout()->addWidget(memConnection);
    auto *table = new QGroupBox(QStringLiteral("Tabelleneinstellungen"), page);
    auto *tableLayout = new QFormLayout(table);
    edtTableName = ExportNamed(new QLineEdit(table), "edtTableName");
    tableLayout->addRow(QStringLiteral("&Tabellenname"), edtTableName);
    cbCreateTable = ExportNamed(new QCheckBox(QStringLiteral("Tabelle Erstellen"), table), "cbCreateTable");
    cbDeleteTable = ExportNamed(new QCheckBox(QStringLiteral("Vor dem Export leeren"), table), "cbDeleteTable");
    tableLayout->addRow(cbCreateTable);
    tableLayout->addRow(cbDeleteTable);
    page->layout()->addWidget(table);
}

// Has no file field, unlike the other Excel page. The sheet name counts only with a new sheet and
// is enabled along with that box.
void TfrmExport::BuildExcelPage()
{
    QWidget *page = FormatPages[efiExcel] = NewPage(
        QStringLiteral("tsExcel"), QStringLiteral("Bitte wählen Sie die gewünschten Einstellungen für den Excel-Export"),
        1688);
    QLayout *layout = page->layout();
    cbNewSheet = ExportBox(page, layout, "cbNewSheet", QStringLiteral("&Neues Arbeitsblatt anlegen"));
    cbExcelWithTitle = ExportBox(page, layout, "cbExcelWithTitle", QStringLiteral("Tabellen&kopf erstellen"));
    auto *sheet = new QFormLayout;
    edtSheetName = ExportNamed(new QLineEdit(page), "edtSheetName");
    // Made by hand rather than by addRow, so that the label can be greyed out with its field.
    lblSheetName = ExportNamed(new QLabel(QStringLiteral("&Blattname"), page), "lblSheetName");
    lblSheetName->setBuddy(edtSheetName);
    sheet->addRow(lblSheetName, edtSheetName);
    static_cast<QVBoxLayout *>(layout)->addLayout(sheet);
    auto *table = new QGroupBox(QStringLiteral("Tabelle"), page);
    auto *tableLayout = new QFormLayout(table);
    edtExcelStartRow = ExportNamed(new QLineEdit(table), "edtExcelStartRow");
    edtExcelStartCol = ExportNamed(new QLineEdit(table), "edtExcelStartCol");
    tableLayout->addRow(QStringLiteral("Start ab Z&eilennummer"), edtExcelStartRow);
    tableLayout->addRow(QStringLiteral("Start ab S&paltennummer"), edtExcelStartCol);
    layout->addWidget(table);
    static_cast<QVBoxLayout *>(layout)->addStretch();
}

// Looks much like the page of the other Excel format but has widgets of its own, as each format
// has its own export object with separate settings.
void TfrmExport::BuildFastExcelPage()
{
    QWidget *page = FormatPages[efiFastExcel] = NewPage(
        QStringLiteral("tsFastExcel"),
        QStringLiteral("Bitte wählen Sie die gewünschten Einstellungen für den Excel-Export"), 1688);
    edtFastExcelFile = NewFileField(page, QStringLiteral("edtFastExcelFile"));
    cbFastExcelWithTitle = ExportBox(page, page->layout(), "cbFastExcelWithTitle",
                                     QStringLiteral("Tabellen&kopf erstellen"));
    auto *table = new QGroupBox(QStringLiteral("Tabelle"), page);
    auto *tableLayout = new QFormLayout(table);
    edtFastExcelStartRow = ExportNamed(new QLineEdit(table), "edtFastExcelStartRow");
    edtFastExcelStartCol = ExportNamed(new QLineEdit(table), "edtFastExcelStartCol");
    tableLayout->addRow(QStringLiteral("Start ab Z&eilennummer"), edtFastExcelStartRow);
    tableLayout->addRow(QStringLiteral("Start ab S&paltennummer"), edtFastExcelStartCol);
    page->layout()->addWidget(table);
    static_cast<QVBoxLayout *>(page->layout())->addStretch();
}

// Like the direct Excel page, this one has no file field.
void TfrmExport::BuildWordPage()
{
    QWidget *page = FormatPages[efiWord] = NewPage(
        QStringLiteral("tsWord"), QStringLiteral("Bitte wählen Sie die gewünschten Einstellungen für den Word-Export"),
        1690);
    QLayout *layout = page->layout();
    cbAsTable = ExportBox(page, layout, "cbAsTable",
                          QStringLiteral("Als &Tabelle einfügen (nicht mehr als 63 Felder möglich)"));
    cbWordWithTitle = ExportBox(page, layout, "cbWordWithTitle",
                                QStringLiteral("&Feldnamen als Tabellentitel ausgeben"));
    cbWordNoCRLF = ExportBox(page, layout, "cbWordNoCRLF", QStringLiteral("Zeilenum&brüche herausfiltern"));
    cbWordTrim = ExportBox(page, layout, "cbWordTrim",
                           QStringLiteral("&Leerzeichen am Anfang und Ende des Feldinhaltes herausfiltern"));
    static_cast<QVBoxLayout *>(layout)->addStretch();
}

// Adds the button row below the stack and connects it. ShowPage later decides which of the buttons
// are visible, so all of them are made once here.
void TfrmExport::BuildButtons()
{
    auto *row = new QHBoxLayout;
    const auto button = [&](const char *name, const QString &text) {
        auto *made = ExportNamed(new QPushButton(text, this), name);
        row->addWidget(made);
        return made;
    };
    btnLoad = button("btnLoad", QStringLiteral("&Einstellungen laden"));
    btnSave = button("btnSave", QStringLiteral("&Einstellungen speichern"));
    btnPreview = button("btnPreview", QStringLiteral("&Vorschau"));
    btnPreview->setToolTip(QStringLiteral("Vorschau mit 20 Datensätze"));
    row->addStretch();
    btnBack = button("btnBack", QStringLiteral("&Zurück"));
    btnNext = button("btnNext", QStringLiteral("&Weiter"));
    // Enter presses this button; ShowPage hands the role to btnExecute on the options pages.
    btnNext->setDefault(true);
    btnExecute = button("btnExecute", QStringLiteral("&Ausführen"));
    btnCancel = button("btnCancel", QStringLiteral("&Abbruch"));
    btnHelp = button("btnHelp", QStringLiteral("&Hilfe"));
    connect(btnLoad, &QPushButton::clicked, this, &TfrmExport::LoadClick);
    connect(btnSave, &QPushButton::clicked, this, &TfrmExport::SaveClick);
    connect(btnPreview, &QPushButton::clicked, this, &TfrmExport::PreviewClick);
    connect(btnBack, &QPushButton::clicked, this, &TfrmExport::BackClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmExport::NextClick);
    connect(btnExecute, &QPushButton::clicked, this, &TfrmExport::ExecuteClick);
    // Goes through the dialog's actions, so the button and the action's other triggers take the
    // same path.
    connect(btnCancel, &QPushButton::clicked, actBtnCancel, &QAction::trigger);
    connect(btnHelp, &QPushButton::clicked, actHelp, &QAction::trigger);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    // Needs all format pages to exist, since a null entry would be dereferenced in WatchChanges.
    // The page with the columns is left out: its handlers call Changed themselves.
    for (QWidget *page : FormatPages)
        WatchChanges(page);
    WatchChanges(tsFormat);
}

// Every option change enables saving and refreshes the page's enabling;
// text fields count when they are left.
void TfrmExport::WatchChanges(QWidget *page)
{
    // clicked comes only from the user, while toggled would also answer to setChecked when a page
    // is filled from code.
    for (auto *box : page->findChildren<QCheckBox *>())
        connect(box, &QCheckBox::clicked, this, &TfrmExport::Changed);
    for (auto *radio : page->findChildren<QRadioButton *>())
        connect(radio, &QRadioButton::clicked, this, &TfrmExport::Changed);
    // The search goes through all levels and so also finds the editors inside spin boxes and
    // editable combo boxes. Changed may then run twice for one entry, which does no harm, as it
    // only sets states.
    for (auto *field : page->findChildren<QLineEdit *>())
        connect(field, &QLineEdit::editingFinished, this, [this, field] {
            // editingFinished can come without a new text, for example when Enter is pressed.
            // isModified is true only after typing, since setText clears it.
            if (field->isModified())
                Changed();
            // Cleared so that leaving the field a second time without typing does not count again.
            field->setModified(false);
        });
    // Unlike clicked, this signal and the two below also answer to values set from code; during
    // ShowPage the flag FUpdating holds them back.
    for (auto *spin : page->findChildren<QSpinBox *>())
        connect(spin, &QSpinBox::valueChanged, this, &TfrmExport::Changed);
    for (auto *combo : page->findChildren<QComboBox *>())
        connect(combo, &QComboBox::currentTextChanged, this, &TfrmExport::Changed);
    for (auto *memo : page->findChildren<QPlainTextEdit *>())
        connect(memo, &QPlainTextEdit::textChanged, this, &TfrmExport::Changed);
}

// The common end of every change by the user. While FUpdating is set it does nothing, so filling a
// page does not enable saving.
void TfrmExport::Changed()
{
    if (FUpdating)
        return;
    btnSave->setEnabled(true);
    UpdateEnabling();
}

// Derives the state of all dependent widgets from the current ticks, without regard to which one
// changed. It can therefore be called at any time and repeatedly, and it covers all format pages
// at once, including hidden ones.
void TfrmExport::UpdateEnabling()
{
    const bool fixed = cbFixed->isChecked();
    lblFixedNumLen->setEnabled(fixed);
    edtFixedNumLen->setEnabled(fixed);
    // The length of memo fields matters only when records have a fixed length and memos are
    // exported at all: with cbFixed and cbMemoFilter both ticked the box is grey.
    cbFixedMemo->setEnabled(fixed && !cbMemoFilter->isChecked());
    cbFixedTitle->setEnabled(fixed && cbWithTitle->isChecked());
    cbConvertDQuote->setEnabled(cbInDQuote->isChecked());
    lblBorderSize->setEnabled(cbBorder->isChecked());
    speBorderSize->setEnabled(cbBorder->isChecked());
    // One thickness serves both kinds of line, so either tick is enough to enable it.
    const bool lines = cbRowLine->isChecked() || cbColLine->isChecked();
    lblLineSize->setEnabled(lines);
    speLineSize->setEnabled(lines);
    lblSheetName->setEnabled(cbNewSheet->isChecked());
    edtSheetName->setEnabled(cbNewSheet->isChecked());
    // Hidden rather than greyed, as only one of the two ways to connect applies.
    gbAccess->setVisible(rbAccess->isChecked());
    memConnection->setVisible(!rbAccess->isChecked());
}

// ---- pages and buttons ------------------------------------------------------------------

void TfrmExport::ShowPage(QWidget *page)
{
    // Has to be set before the first fill below, because the widgets report changes while they are
    // being filled.
    FUpdating = true;
    // Clears the flag on every way out, even by an exception; if it stayed set, Changed would
    // ignore the user from then on.
    const auto updated = qScopeGuard([this] { FUpdating = false; });
    const bool field = page == tsAuswahl;
    const bool format = page == tsFormat;
    // Whatever is neither the first nor the second step is an options page, and therefore the last
    // step.
    const bool formatPage = !field && !format;
    // A preview is offered for the three formats whose export objects are also in FChoice.
    const bool previewable = page == FormatPages[efiASCII] || page == FormatPages[efiHTML] ||
                             page == FormatPages[efiXML];
    if (field)
        FillFieldLists();
    else if (format)
        FillFormatPage();
    else if (page == FormatPages[efiXML])
        FillCheckList(clbXMLTags, false);
    // Switched only after filling, so the page does not appear with old contents.
    pgcMain->setCurrentWidget(page);
    // Help follows the page: the dialog takes over the context that NewPage gave to it.
    SetHelpContext(this, HelpContext(page));
    // Settings are loaded at the start and saved at the end, where the format and its options are
    // set.
    btnLoad->setVisible(field);
    btnSave->setVisible(formatPage);
    btnPreview->setVisible(previewable);
    btnBack->setVisible(!field);
    btnNext->setVisible(!formatPage);
    btnExecute->setVisible(formatPage);
    btnCancel->setText(formatPage ? QStringLiteral("&Schließen") : QStringLiteral("&Abbruch"));
    (formatPage ? btnExecute : btnNext)->setDefault(true);
    // Called directly, because Changed would return at once while FUpdating is set.
    UpdateEnabling();
}

// The third step depends on the format chosen in the second. On an options page nothing happens,
// as there is no further step.
void TfrmExport::NextClick()
{
    if (pgcMain->currentWidget() == tsAuswahl)
        ShowPage(tsFormat);
    else if (pgcMain->currentWidget() == tsFormat)
        ShowPage(FormatPages[FFormat]);
}

// Every options page leads back to the format choice, and that leads to the columns. The button is
// hidden on the first page.
void TfrmExport::BackClick()
{
    ShowPage(pgcMain->currentWidget() == tsFormat ? tsAuswahl : tsFormat);
}

// Used by the radio buttons and open to calls from code, hence the range test and the ticking of
// the button. A number outside 0 to efiCount - 1 leaves the old choice in place. The page is not
// switched here; NextClick reads FFormat later.
void TfrmExport::SetFormat(int format)
{
    if (format < 0 || format >= efiCount)
        return;
    FFormat = format;
    if (QAbstractButton *radio = rgFormat->button(format))
        radio->setChecked(true);
    Changed();
}

// Reads both lists anew from the pipe, so every handler that changes a column's flag or place has
// to call it. Without a pipe the lists stay as they are.
void TfrmExport::FillFieldLists()
{
    if (!FPipe)
        return;
    lvSelected->Fill(ExportSelectedItems(*FPipe));
    lvAvailable->Fill(ExportUnselectedItems(*FPipe));
}

void TfrmExport::FillFormatPage()
{
    if (QAbstractButton *radio = rgFormat->button(FFormat))
        radio->setChecked(true);
    // Must come before the next line, which decides by the number of rows just made.
    FillCheckList(clbLocks, true);
    gbLocks->setVisible(clbLocks->count() > 0);
    bool marked = false;
    // The test of FPipe in the loop condition makes the group stay hidden when there is no pipe.
    // One column with IsMark is enough to show it.
    for (int i = 0; FPipe && i < FPipe->Count(); ++i)
        marked = marked || FPipe->Items(i).IsMark;
    gbMark->setVisible(marked);
}

// The lock list holds the columns whose name contains "SPERRE"; the tag list
// every column; both show and sort by the name the user reads, ticked by the
// column's flag. Each row keeps its column's own name.
void TfrmExport::FillCheckList(QListWidget *list, bool locks)
{
    // Needed for correct ticks, not only for speed: storing the name would report a change while
    // the row has no tick yet, and CheckListChanged would then clear the column's flag before it
    // is read below.
    const QSignalBlocker blocker(list);
    list->clear();
    if (!FPipe)
        return;
    for (TZNExportBaseItem *item : ExportItemsByCaption(*FPipe)) {
        // Upper and lower case are equal here, so a column named "Liefersperre" is listed as well.
        if (locks && !item->Name.contains(QLatin1String("SPERRE"), Qt::CaseInsensitive))
            continue;
        auto *row = new QListWidgetItem(item->ShownCaption(), list);
        // The caption shown may differ from the column's name, so CheckListChanged looks the
        // column up by this stored name.
        row->setData(Qt::UserRole, item->Name);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // Setting a state is what makes the tick box appear; the flag alone would only permit it.
        row->setCheckState((locks ? item->IsLock : item->IsXMLTag) ? Qt::Checked : Qt::Unchecked);
    }
}

// Writes the ticks of all rows back, not just the changed one, which gives the same result and
// needs no knowledge of the row. Columns that are not in the list keep their flags, and a name the
// pipe does not find is passed over.
void TfrmExport::CheckListChanged(QListWidget *list, bool locks)
{
    for (int i = 0; i < list->count(); ++i)
        if (TZNExportBaseItem *item = FPipe->FindItem(list->item(i)->data(Qt::UserRole).toString()))
            (locks ? item->IsLock : item->IsXMLTag) = list->item(i)->checkState() == Qt::Checked;
    Changed();
}

// ---- column choice ----------------------------------------------------------------------

void TfrmExport::UpClick()
{
    // The handlers of this page follow one pattern: change the pipe, refill both lists from it,
    // then report the change. They need a pipe to work on. Listed and Highlighted return copies,
    // so the operation is not disturbed by the refill.
    ExportMoveUp(*FPipe, lvSelected->Listed(), lvSelected->Highlighted());
    FillFieldLists();
    Changed();
}

// The counterpart of UpClick: scattered rows are gathered into one block below the last of them.
void TfrmExport::DownClick()
{
    ExportMoveDown(*FPipe, lvSelected->Listed(), lvSelected->Highlighted());
    FillFieldLists();
    Changed();
}

// Serves the button, a double click on the left and a drop on the right list. The columns stay in
// the pipe and only lose their Selected flag, so they can be added again.
void TfrmExport::RemoveClick()
{
    ExportRemoveItems(lvSelected->Highlighted());
    FillFieldLists();
    Changed();
}

// Needs no highlighted rows, as it clears the flag of every column in the pipe.
void TfrmExport::RemoveAllClick()
{
    ExportRemoveAll(*FPipe);
    FillFieldLists();
    Changed();
}

// The added columns go behind the chosen ones. To put them at a certain place the user drags them,
// which leads to DropOnSelected.
void TfrmExport::AddClick()
{
    ExportAddItems(*FPipe, lvSelected->Listed(), lvAvailable->Highlighted());
    FillFieldLists();
    Changed();
}

// The row is the one under the mouse, and the dropped columns take its place: two columns dropped
// on row 1 end up in rows 1 and 2. A drop below the rows gives -1, which ExportInsertItems turns
// into the end of the list.
void TfrmExport::DropOnSelected(int row)
{
    ExportInsertItems(*FPipe, lvSelected->Listed(), lvAvailable->Highlighted(), row);
    FillFieldLists();
    Changed();
}

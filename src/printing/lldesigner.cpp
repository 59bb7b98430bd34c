/*
 * Lets the user edit one report project in a modal dialog: the object list on the left, the
 * properties in the middle, the defined names and a drawn first page on the right. The constructor
 * loads the project, or makes a new one, into FProject, the model the panels work on. The Show
 * methods copy from the model into the controls and the Apply methods copy back, with FShowing
 * keeping the first from setting off the second. Edits to the model end in Changed(), which marks
 * it modified and redraws the preview. Save() writes the project and its sketch, and reject() asks
 * about unsaved edits.
 */
#include "printing/lldesigner.h"

#include "base/zdcolordialog.h"
#include "base/zdmsgbox.h"
#include "printing/llbarcode.h"
#include "printing/llconsts.h"
#include "printing/lldesignobjects.h"
#include "printing/llprojectfile.h"
#include "printing/llsketch.h"
#include "printing/llworkarea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Handed to LLPageImage for the page on screen. The sketch written by Save() has its own size
// below, so either can change without the other.
constexpr int kDesignerPreviewPixels = 420;
constexpr int kDesignerSketchPixels = 400;

// Gives the caption for the "Typ" column of the name list. A type that matches none of the tests
// is called "Text", so a new value type needs a branch here to be told apart.
QString DesignerTypeName(qint32 type)
{
    // The table-part bits have to go first, since the tests below compare whole values: a numeric
    // header field is 0x08002000 and equals LL_NUMERIC (0x08000000) only without its 0x2000. The
    // suffixes further down test the untouched type.
    const qint32 base = type & ~LL_TABLE_PARTMASK;
    QString name = QStringLiteral("Text");
    // A barcode carries its kind in the low bits, so only the top four bits are compared:
    // LL_BARCODE + 5 is 0x40000005 and still yields 0x40000000.
    if ((base & 0xF0000000) == LL_BARCODE)
        name = QStringLiteral("Barcode");
    else if (base == LL_NUMERIC)
        name = QStringLiteral("Zahl");
    else if (base == LL_BOOLEAN)
        name = QStringLiteral("Ja/Nein");
    else if (base == LL_DRAWING_HBITMAP)
        name = QStringLiteral("Bild");
    else if (base == LL_HTML)
        name = QStringLiteral("HTML");
    if (type & LL_TABLE_HEADERFIELD)
        name += QStringLiteral(" (Kopfzeile)");
    if (type & LL_TABLE_FOOTERFIELD)
        name += QStringLiteral(" (Fußzeile)");
    return name;
}

// The request may name the sketch file itself. Otherwise it lies beside the project with the last
// suffix replaced: "forms/brief.neu.lst" gives "forms/brief.neu.lls", because completeBaseName()
// drops only what follows the last dot.
QString DesignerSketchFile(const TLLDesignRequest &request)
{
    if (!request.SketchFile.isEmpty())
        return request.SketchFile;
    const QFileInfo project(request.ProjectFile);
    return project.path() + u'/' + project.completeBaseName() + QStringLiteral(".lls");
}

} // namespace

// A value set into the box is clamped to minimum..2000 and rounded to one decimal. A caller that
// needs finer steps raises the decimals afterwards, as the line width does.
QDoubleSpinBox *LLDesignerMmBox(QWidget *parent, double minimum)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(minimum, 2000);
    box->setDecimals(1);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

// Hands the two buttons back through the reference parameters and leaves connecting them to the
// caller. They are children of the returned row, so their parentWidget() is the widget to show or
// hide when the row sits in a form layout.
QWidget *LLDesignerButtonRow(QWidget *parent, QPushButton *&first, const QString &firstCaption, QPushButton *&second,
                             const QString &secondCaption)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    first = new QPushButton(firstCaption, row);
    second = new QPushButton(secondCaption, row);
    layout->addWidget(first);
    layout->addWidget(second);
    return row;
}

// Loads the model first, then builds the panels, then fills them. Without values in the request
// FNoValues takes their place, so the name list and the preview need no null check.
TLLDesignerWindow::TLLDesignerWindow(const TLLDesignRequest &request)
    : QDialog(request.Parent), FRequest(request), FValues(request.Values ? *request.Values : FNoValues)
{
    setWindowTitle(request.Title.isEmpty() ? QStringLiteral("Formulardesigner")
                                           : QStringLiteral("Formulardesigner - %1").arg(request.Title));
    // A missing file is no error but the start of a new project. If an existing file fails to
    // load, the window is still built and the code stays in FLoadResult for ShowLLDesigner to
    // test. For a new project the flags are masked off: LL_PROJECT_LABEL | LL_FIXEDNAME (0x0801)
    // gives 1, and a kind without project bits becomes a list.
    if (QFile::exists(request.ProjectFile))
        FLoadResult = LoadLLProject(request.ProjectFile, FProject);
    else
        FProject = LLNewDesignProject((request.Kind & LL_PROJECT_MASK) ? (request.Kind & LL_PROJECT_MASK)
                                                                        : LL_PROJECT_LIST);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(MakeObjectPanel());
    splitter->addWidget(MakePropertyPanel());
    splitter->addWidget(MakeNamePanel());
    btnSpeichern = new QPushButton(QStringLiteral("&Speichern"), this);
    btnSchliessen = new QPushButton(QStringLiteral("S&chließen"), this);
    connect(btnSpeichern, &QPushButton::clicked, this, [this] { Save(); });
    // Closing goes through reject(), the same way as Esc and the title bar's close button, so the
    // question about unsaved changes is asked in each case.
    connect(btnSchliessen, &QPushButton::clicked, this, &TLLDesignerWindow::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSpeichern);
    buttons->addWidget(btnSchliessen);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    LLPlaceInsideWorkArea(this, QSize(1300, 800));

    // Filling has to wait until the panels exist, because FillObjectList calls ShowProperties,
    // which sets controls of the property panel. An empty project selects row -1, for which
    // Current() returns null. The last call is RefreshPreview and not Changed, as opening a
    // project must not mark it modified.
    FillNames();
    FillObjectList(FProject.Objects.empty() ? -1 : 0);
    ShowPage();
    RefreshPreview();
}

// ---- panels ----------------------------------------------------------------------------------------

QWidget *TLLDesignerWindow::MakeObjectPanel()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(QStringLiteral("Objekte"), panel));
    lstObjekte = new QListWidget(panel);
    layout->addWidget(lstObjekte, 1);
    // Answers a selection made in the list. FillObjectList blocks this signal and calls
    // ShowProperties itself.
    connect(lstObjekte, &QListWidget::currentRowChanged, this, [this] { ShowProperties(); });
    // Makes a button, connects it and adds it to the given row. The window is the context object
    // of the connection, so the slot cannot run once the window is gone.
    auto button = [&](const QString &text, QLayout *row, auto slot) {
        auto *b = new QPushButton(text, panel);
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
        return b;
    };
    auto *add = new QGridLayout;
    auto *addRow = new QHBoxLayout, *addRow2 = new QHBoxLayout;
    add->addLayout(addRow, 0, 0);
    add->addLayout(addRow2, 1, 0);
    btnText = button(QStringLiteral("&Text"), addRow, [this] { AddObject(TLLObject::TKind::Text); });
    btnLinie = button(QStringLiteral("&Linie"), addRow, [this] { AddObject(TLLObject::TKind::Line); });
    btnRechteck = button(QStringLiteral("&Rechteck"), addRow, [this] { AddObject(TLLObject::TKind::Rectangle); });
    btnBild = button(QStringLiteral("&Bild"), addRow2, [this] { AddObject(TLLObject::TKind::Picture); });
    btnBarcode = button(QStringLiteral("Bar&code"), addRow2, [this] { AddObject(TLLObject::TKind::Barcode); });
    btnTabelle = button(QStringLiteral("T&abelle"), addRow2, [this] { AddObject(TLLObject::TKind::Table); });
    layout->addLayout(add);
    auto *order = new QHBoxLayout;
    btnLoeschen = button(QStringLiteral("&Löschen"), order, [this] { DeleteCurrent(); });
    btnNachOben = button(QStringLiteral("Nach &oben"), order, [this] { MoveCurrent(-1); });
    btnNachUnten = button(QStringLiteral("Nach &unten"), order, [this] { MoveCurrent(1); });
    layout->addLayout(order);
    return panel;
}

QWidget *TLLDesignerWindow::MakePropertyPanel()
{
    tabSeiten = new QTabWidget(this);
    auto *panel = new QWidget(tabSeiten);
    FProperties = new QFormLayout(panel);
    edtName = new QLineEdit(panel);
    spnLinks = LLDesignerMmBox(panel);
    spnOben = LLDesignerMmBox(panel);
    spnBreite = LLDesignerMmBox(panel);
    // A line runs to the bottom right corner: a negative height draws it upwards.
    spnHoehe = LLDesignerMmBox(panel, -2000);
    comEbene = new QComboBox(panel);
    // The entries must stand in the order of TLLLayer, since ShowProperties and ApplyProperties
    // cast between the index and the enum.
    comEbene->addItems({QStringLiteral("Alle Seiten"), QStringLiteral("Erste Seite"), QStringLiteral("Folgeseiten")});
    edtBedingung = new QLineEdit(panel);
    comSchrift = new QFontComboBox(panel);
    spnGroesse = new QDoubleSpinBox(panel);
    spnGroesse->setRange(4, 96);
    spnGroesse->setDecimals(1);
    spnGroesse->setSuffix(QStringLiteral(" pt"));
    cbxFett = new QCheckBox(QStringLiteral("Fett"), panel);
    cbxKursiv = new QCheckBox(QStringLiteral("Kursiv"), panel);
    comAusrichtung = new QComboBox(panel);
    // Bound to the order of TLLAlign in the same way as the layer box above.
    comAusrichtung->addItems({QStringLiteral("Links"), QStringLiteral("Zentriert"), QStringLiteral("Rechts")});
    memText = new QPlainTextEdit(panel);
    memText->setToolTip(QStringLiteral("Ein Ausdruck je Absatz (Zeile)"));
    cbxLeereAbsaetze = new QCheckBox(QStringLiteral("Leere Absätze auslassen"), panel);
    cbxVerkleinern = new QCheckBox(QStringLiteral("Zu lange Zeilen verkleinern"), panel);
    cbxWachsen = new QCheckBox(QStringLiteral("Höhe wächst mit dem Text"), panel);
    edtAusdruck = new QLineEdit(panel);
    comBarcodeArt = new QComboBox(panel);
    // Entry 0 carries -1 as its data, which ApplyProperties stores as the object's BarcodeKind. It
    // must stay first, because ShowProperties falls back to index 0.
    comBarcodeArt->addItem(QStringLiteral("wie die Variable"), -1);
    for (const TLLBarcodeKindName &kind : LLBarcodeKinds())
        comBarcodeArt->addItem(kind.Name, kind.Kind);
    spnLinienstaerke = LLDesignerMmBox(panel);
    // Line widths need the second decimal: the shared setting would turn 0.12 mm into 0.1.
    spnLinienstaerke->setDecimals(2);
    spnLinienstaerke->setSingleStep(0.1);
    auto colorRow = [&](QLineEdit *&edit, QPushButton *&button) {
        auto *row = new QWidget(panel);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        edit = new QLineEdit(row);
        edit->setPlaceholderText(QStringLiteral("#rrggbb"));
        button = new QPushButton(QStringLiteral("..."), row);
        layout->addWidget(edit, 1);
        layout->addWidget(button);
        // The click comes long after this lambda has returned, so the handler takes its own copy
        // of the pointer instead of a reference to the parameter.
        QLineEdit *target = edit;
        connect(button, &QPushButton::clicked, this, [this, target] { ChooseColor(target); });
        return row;
    };
    QWidget *linienfarbe = colorRow(edtLinienfarbe, btnLinienfarbe);
    QWidget *fuellfarbe = colorRow(edtFuellfarbe, btnFuellfarbe);
    tblSpalten = new QTableWidget(0, 3, panel);
    tblSpalten->setHorizontalHeaderLabels({QStringLiteral("Überschrift"), QStringLiteral("Ausdruck"),
                                           QStringLiteral("Breite (mm)")});
    tblSpalten->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    QWidget *columnRow = LLDesignerButtonRow(panel, btnSpalteNeu, QStringLiteral("Spalte &hinzufügen"), btnSpalteLoeschen,
                                             QStringLiteral("Spalte l&öschen"));

    // The order here is the order on screen. The widget given for a row is also the one
    // setRowVisible() needs later, which for colours and column buttons is the container and not
    // the edit or button inside it.
    const std::pair<const char *, QWidget *> rows[] = {
        {"Name", edtName}, {"Links", spnLinks}, {"Oben", spnOben}, {"Breite", spnBreite}, {"Höhe", spnHoehe},
        {"Erscheint auf", comEbene}, {"Bedingung", edtBedingung}, {"Schrift", comSchrift}, {"Größe", spnGroesse},
        {"", cbxFett}, {"", cbxKursiv}, {"Ausrichtung", comAusrichtung}, {"Text", memText},
        {"", cbxLeereAbsaetze}, {"", cbxVerkleinern}, {"", cbxWachsen}, {"Ausdruck", edtAusdruck},
        {"Barcodeart", comBarcodeArt}, {"Linienstärke", spnLinienstaerke}, {"Linienfarbe", linienfarbe},
        {"Füllfarbe", fuellfarbe}, {"Spalten", tblSpalten}, {"", columnRow},
    };
    // The labels are plain char strings with umlauts in them, hence the conversion from UTF-8.
    for (const auto &[label, field] : rows)
        FProperties->addRow(QString::fromUtf8(label), field);

    // From here on the controls write to the model as they change. Most of these signals also fire
    // when ShowProperties fills the controls, and the Apply methods then return at once because
    // FShowing is set.
    for (QLineEdit *edit : {edtName, edtBedingung, edtAusdruck})
        connect(edit, &QLineEdit::textEdited, this, [this] { ApplyProperties(); });
    // These two use textChanged because ChooseColor enters its result with setText(), for which
    // textEdited stays silent.
    for (QLineEdit *edit : {edtLinienfarbe, edtFuellfarbe})
        connect(edit, &QLineEdit::textChanged, this, [this] { ApplyProperties(); });
    for (QDoubleSpinBox *box : {spnLinks, spnOben, spnBreite, spnHoehe, spnLinienstaerke})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { ApplyProperties(); });
    for (QComboBox *box : {comEbene, comAusrichtung, comBarcodeArt})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { ApplyProperties(); });
    for (QCheckBox *box : {cbxLeereAbsaetze, cbxVerkleinern, cbxWachsen})
        connect(box, &QCheckBox::toggled, this, [this] { ApplyProperties(); });
    connect(memText, &QPlainTextEdit::textChanged, this, [this] { ApplyProperties(); });
    // Only this box passes true. Size, bold and italic leave the family stored in the object
    // alone.
    connect(comSchrift, &QFontComboBox::currentFontChanged, this, [this] { ApplyFont(true); });
    connect(spnGroesse, &QDoubleSpinBox::valueChanged, this, [this] { ApplyFont(false); });
    connect(cbxFett, &QCheckBox::toggled, this, [this] { ApplyFont(false); });
    connect(cbxKursiv, &QCheckBox::toggled, this, [this] { ApplyFont(false); });
    connect(tblSpalten, &QTableWidget::itemChanged, this, [this] { ApplyColumns(); });
    // The new header is a quoted literal because headers are expressions: a table with two columns
    // gets "Spalte 3" in quotation marks, 30 mm wide. The grid is rebuilt before the cell is
    // selected, since the new row does not exist until then. With its expression cell current, a
    // double click on a name goes straight into the new column.
    connect(btnSpalteNeu, &QPushButton::clicked, this, [this] {
        if (TLLObject *table = Current()) {
            LLAddTableColumn(*table, {QStringLiteral("\"Spalte %1\"").arg(LLTableColumnCount(*table) + 1), QString(), 30});
            ShowColumns(*table);
            ShowLines(lstZeilen->currentRow());
            tblSpalten->setCurrentCell(tblSpalten->rowCount() - 1, 1);
            Changed();
        }
    });
    // The grid row is the index of the table column. Without a current row it is -1 and nothing is
    // removed. The kind is not tested, as ShowProperties shows these buttons for tables alone.
    connect(btnSpalteLoeschen, &QPushButton::clicked, this, [this] {
        TLLObject *table = Current();
        if (table && tblSpalten->currentRow() >= 0) {
            LLRemoveTableColumn(*table, tblSpalten->currentRow());
            ShowColumns(*table);
            ShowLines(lstZeilen->currentRow());
            Changed();
        }
    });
    // The order of the tabs counts: ShowProperties enables the table lines by index 1.
    tabSeiten->addTab(panel, QStringLiteral("Objekt"));
    tabSeiten->addTab(MakeLinePanel(), QStringLiteral("Tabellenzeilen"));
    tabSeiten->addTab(MakePagePanel(), QStringLiteral("Seite"));
    return tabSeiten;
}

QWidget *TLLDesignerWindow::MakeNamePanel()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(QStringLiteral("Variablen und Felder"), panel));
    lstNamen = new QTreeWidget(panel);
    lstNamen->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Art"), QStringLiteral("Typ")});
    lstNamen->setRootIsDecorated(false);
    // Inserts the text of column 0, so the name must remain the first column of the tree.
    connect(lstNamen, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { InsertName(item->text(0)); });
    layout->addWidget(lstNamen, 1);
    layout->addWidget(new QLabel(QStringLiteral("Seite 1 mit dem ersten Datensatz"), panel));
    lblVorschau = new QLabel(panel);
    lblVorschau->setAlignment(Qt::AlignCenter);
    auto *scroll = new QScrollArea(panel);
    scroll->setWidget(lblVorschau);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 2);
    lblProblem = new QLabel(panel);
    lblProblem->setWordWrap(true);
    lblProblem->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(lblProblem);
    return panel;
}

void TLLDesignerWindow::FillNames()
{
    // Variables (false) come first, then fields (true). The tree takes ownership of the items.
    for (bool field : {false, true})
        for (const TLLDefinition *definition : FValues.Definitions(field))
            lstNamen->addTopLevelItem(new QTreeWidgetItem(
                {definition->Name, field ? QStringLiteral("Feld") : QStringLiteral("Variable"),
                 DesignerTypeName(definition->Type)}));
    lstNamen->resizeColumnToContents(0);
}

// ---- the selected object ----------------------------------------------------------------------------

TLLObject *TLLDesignerWindow::Current()
{
    // Row and index into FProject.Objects are the same number, a rule kept by rebuilding the list
    // after each add, move or delete. The pointer refers into the container, so fetch it anew
    // after objects have been added or removed.
    const int row = lstObjekte->currentRow();
    return row >= 0 && size_t(row) < FProject.Objects.size() ? &FProject.Objects[size_t(row)] : nullptr;
}

void TLLDesignerWindow::FillObjectList(int select)
{
    {
        // clear() and setCurrentRow() would otherwise call ShowProperties while list and selection
        // are still changing. The one call below replaces those, and also runs when the row number
        // is the same as before but the object is another.
        const QSignalBlocker blocker(lstObjekte);
        lstObjekte->clear();
        for (const TLLObject &object : FProject.Objects)
            lstObjekte->addItem(LLObjectCaption(object));
        lstObjekte->setCurrentRow(select);
    }
    ShowProperties();
}

void TLLDesignerWindow::ShowProperties()
{
    const TLLObject *object = Current();
    // Each setter below can fire a change signal. Without this flag the first one would run
    // ApplyProperties and write the previous object's values, still in the other controls, into
    // the newly selected object. The scope guard clears it on leaving.
    FShowing = true;
    const auto shown = qScopeGuard([this] { FShowing = false; });
    FProperties->parentWidget()->setEnabled(object);
    btnLoeschen->setEnabled(object);
    // With three objects, row 0 cannot go up and row 2 cannot go down, matching the bounds test in
    // MoveCurrent.
    btnNachOben->setEnabled(object && lstObjekte->currentRow() > 0);
    btnNachUnten->setEnabled(object && lstObjekte->currentRow() + 1 < lstObjekte->count());
    // With nothing selected a default object supplies the values, so the disabled panel does not
    // keep showing those of a deleted object.
    const TLLObject none;
    const TLLObject &o = object ? *object : none;
    using K = TLLObject::TKind;
    const bool text = o.Kind == K::Text, table = o.Kind == K::Table;
    const bool drawn = o.Kind == K::Line || o.Kind == K::Rectangle;
    const bool valued = o.Kind == K::Picture || o.Kind == K::Barcode;
    for (QWidget *w : {static_cast<QWidget *>(comSchrift), static_cast<QWidget *>(spnGroesse),
                       static_cast<QWidget *>(cbxFett), static_cast<QWidget *>(cbxKursiv)})
        FProperties->setRowVisible(w, text || table);
    FProperties->setRowVisible(comAusrichtung, text || o.Kind == K::Picture);
    for (QWidget *w : {static_cast<QWidget *>(memText), static_cast<QWidget *>(cbxLeereAbsaetze),
                       static_cast<QWidget *>(cbxVerkleinern), static_cast<QWidget *>(cbxWachsen)})
        FProperties->setRowVisible(w, text);
    FProperties->setRowVisible(edtAusdruck, valued);
    FProperties->setRowVisible(comBarcodeArt, o.Kind == K::Barcode);
    FProperties->setRowVisible(spnLinienstaerke, drawn || o.Kind == K::Barcode);
    // The form row holds the container made by colorRow, so the row is found through the edit's
    // parent.
    FProperties->setRowVisible(edtLinienfarbe->parentWidget(), drawn);
    FProperties->setRowVisible(edtFuellfarbe->parentWidget(), o.Kind == K::Rectangle);
    FProperties->setRowVisible(tblSpalten, table);
    FProperties->setRowVisible(btnSpalteNeu->parentWidget(), table);
    tabSeiten->setTabEnabled(1, table);

    edtName->setText(o.Name);
    spnLinks->setValue(o.RectMm.x());
    spnOben->setValue(o.RectMm.y());
    spnBreite->setValue(o.RectMm.width());
    spnHoehe->setValue(o.RectMm.height());
    comEbene->setCurrentIndex(int(o.Layer));
    edtBedingung->setText(o.Condition);
    comSchrift->setCurrentFont(QFont(o.Font.Family));
    spnGroesse->setValue(o.Font.SizePt);
    cbxFett->setChecked(o.Font.Bold);
    cbxKursiv->setChecked(o.Font.Italic);
    comAusrichtung->setCurrentIndex(int(o.Align));
    QStringList paragraphs;
    for (const TLLParagraph &paragraph : o.Paragraphs)
        paragraphs << paragraph.Expression;
    // One paragraph per line, the reverse of the split in ApplyProperties.
    memText->setPlainText(paragraphs.join(u'\n'));
    cbxLeereAbsaetze->setChecked(o.SkipEmptyParagraphs);
    cbxVerkleinern->setChecked(o.ShrinkToFit);
    cbxWachsen->setChecked(o.GrowHeight);
    edtAusdruck->setText(o.Expression);
    // findData() returns -1 for a kind that is not in the list, and qMax turns that into entry 0.
    comBarcodeArt->setCurrentIndex(qMax(0, comBarcodeArt->findData(o.BarcodeKind)));
    spnLinienstaerke->setValue(o.PenWidthMm);
    // An invalid colour is shown as empty text, since name() would return "#000000" for it, which
    // reads as black.
    edtLinienfarbe->setText(o.PenColor.isValid() ? o.PenColor.name() : QString());
    edtFuellfarbe->setText(o.FillColor.isValid() ? o.FillColor.name() : QString());
    ShowColumns(o);
    ShowLines(0);
}

void TLLDesignerWindow::ShowColumns(const TLLObject &table)
{
    // The button handlers call this while FShowing is false, so it blocks the signals itself.
    // Otherwise setting the header cell of a row would start ApplyColumns, which would read the
    // cells not yet filled as empty and store them in the table.
    const QSignalBlocker blocker(tblSpalten);
    const int count = table.Kind == TLLObject::TKind::Table ? LLTableColumnCount(table) : 0;
    tblSpalten->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        const TLLDesignColumn column = LLTableColumn(table, i);
        tblSpalten->setItem(i, 0, new QTableWidgetItem(column.Header));
        tblSpalten->setItem(i, 1, new QTableWidgetItem(column.Expression));
        // Written with the user's locale, "30,0" on a German system, and read back with the same
        // locale in ApplyColumns.
        tblSpalten->setItem(i, 2, new QTableWidgetItem(QLocale().toString(column.WidthMm, 'f', 1)));
    }
}

void TLLDesignerWindow::ApplyProperties()
{
    // Copies the whole set of controls whichever one changed, so a new property must also be
    // filled in ShowProperties, or the next edit overwrites it with a stale value. The font has
    // its own way through ApplyFont.
    TLLObject *object = Current();
    if (FShowing || !object)
        return;
    object->Name = edtName->text();
    object->RectMm = QRectF(spnLinks->value(), spnOben->value(), spnBreite->value(), spnHoehe->value());
    object->Layer = TLLLayer(comEbene->currentIndex());
    object->Condition = edtBedingung->text();
    object->Align = TLLAlign(comAusrichtung->currentIndex());
    // Limited to text objects because splitting an empty text still gives one empty line, which
    // would put an empty paragraph into the other kinds.
    if (object->Kind == TLLObject::TKind::Text) {
        object->Paragraphs.clear();
        for (const QString &line : memText->toPlainText().split(u'\n'))
            object->Paragraphs.push_back({line});
    }
    object->SkipEmptyParagraphs = cbxLeereAbsaetze->isChecked();
    object->ShrinkToFit = cbxVerkleinern->isChecked();
    object->GrowHeight = cbxWachsen->isChecked();
    object->Expression = edtAusdruck->text();
    object->BarcodeKind = comBarcodeArt->currentData().toInt();
    object->PenWidthMm = spnLinienstaerke->value();
    // A colour is taken once it reads as one; an empty fill fills nothing.
    if (const QColor pen = QColor::fromString(edtLinienfarbe->text()); pen.isValid())
        object->PenColor = pen;
    if (const QColor fill = QColor::fromString(edtFuellfarbe->text()); fill.isValid() || edtFuellfarbe->text().isEmpty())
        object->FillColor = fill;
    // The caption may depend on what was just edited. currentItem() exists here, as Current()
    // found a valid row.
    lstObjekte->currentItem()->setText(LLObjectCaption(*object));
    Changed();
}

void TLLDesignerWindow::ApplyFont(bool family)
{
    TLLObject *object = Current();
    if (FShowing || !object)
        return;
    // The box shows a family the system lacks as another: only a choice in it changes the family.
    TLLFont font = object->Font;
    if (family)
        font.Family = comSchrift->currentFont().family();
    font.SizePt = spnGroesse->value();
    font.Bold = cbxFett->isChecked();
    font.Italic = cbxKursiv->isChecked();
    // A table takes its font through LLSetTableFont, yet ShowProperties reads the object's own
    // Font for a table too.
    if (object->Kind == TLLObject::TKind::Table)
        LLSetTableFont(*object, font);
    else
        object->Font = font;
    Changed();
}

void TLLDesignerWindow::ApplyColumns()
{
    // Writes the whole grid back, row i to table column i, after an edit in a single cell.
    TLLObject *table = Current();
    if (FShowing || !table || table->Kind != TLLObject::TKind::Table)
        return;
    for (int i = 0; i < tblSpalten->rowCount(); ++i) {
        auto text = [&](int column) { return tblSpalten->item(i, column) ? tblSpalten->item(i, column)->text() : QString(); };
        // Starting from the stored column keeps its width when the entry below is refused.
        TLLDesignColumn column = LLTableColumn(*table, i);
        column.Header = text(0);
        column.Expression = text(1);
        bool ok = false;
        const double width = QLocale().toDouble(text(2), &ok);
        // Text that is no number fails at ok and is put back without a message; a number such as 0
        // or -5 reaches WidthAccepted, which tells the user first. Either way the cell shows the
        // stored width again.
        if (ok && WidthAccepted(width)) {
            column.WidthMm = width;
        } else if (QTableWidgetItem *cell = tblSpalten->item(i, 2)) {
            // Putting the old text back would fire itemChanged and enter ApplyColumns again from
            // inside its own loop.
            const QSignalBlocker blocker(tblSpalten);
            cell->setText(QLocale().toString(column.WidthMm, 'f', 1));
        }
        LLSetTableColumn(*table, i, column);
    }
    // The lines tab shows the same table, so it is refreshed with its current row kept.
    ShowLines(lstZeilen->currentRow());
    Changed();
}

bool TLLDesignerWindow::WidthAccepted(double widthMm)
{
    // Tells the user about a refused width itself, so the caller only has to restore the old one.
    if (widthMm > 0)
        return true;
    MsgBox(this, QStringLiteral("Eine Spalte muss breiter als 0 mm sein."), MB_ICONWARNING);
    return false;
}

void TLLDesignerWindow::ChooseColor(QLineEdit *edit)
{
    TzdColorDialog dialog;
    dialog.Color = QColorToColor(QColor::fromString(edit->text()));
    if (dialog.Execute())
        edit->setText(ColorToQColor(dialog.Color).name());
}

// ---- editing the object list ------------------------------------------------------------------------

void TLLDesignerWindow::AddObject(TLLObject::TKind kind)
{
    // The new object goes to the end and is selected there. The model changes before the list is
    // rebuilt from it.
    FProject.Objects.push_back(LLNewDesignObject(FProject, kind));
    FillObjectList(int(FProject.Objects.size()) - 1);
    Changed();
}

void TLLDesignerWindow::MoveCurrent(int step)
{
    // Row 0 with step -1 gives target -1 and nothing happens. After the swap the selection follows
    // the moved object, so repeated clicks carry it further.
    const int row = lstObjekte->currentRow(), target = row + step;
    if (!Current() || target < 0 || size_t(target) >= FProject.Objects.size())
        return;
    std::swap(FProject.Objects[size_t(row)], FProject.Objects[size_t(target)]);
    FillObjectList(target);
    Changed();
}

void TLLDesignerWindow::DeleteCurrent()
{
    const int row = lstObjekte->currentRow();
    if (!Current())
        return;
    FProject.Objects.erase(FProject.Objects.begin() + row);
    // Selects the object that moved up into the gap, or the new last one: of three objects,
    // deleting row 2 selects row 1. Deleting the only object gives -1, no selection.
    FillObjectList(qMin(row, int(FProject.Objects.size()) - 1));
    Changed();
}

void TLLDesignerWindow::InsertName(const QString &name)
{
    // Puts a double-clicked name where the selected object keeps its expression. Lines and
    // rectangles have none and ignore it.
    TLLObject *object = Current();
    if (!object)
        return;
    switch (object->Kind) {
    // Inserted at the cursor; the textChanged signal then brings it into the model.
    case TLLObject::TKind::Text: memText->insertPlainText(name); break;
    case TLLObject::TKind::Picture:
    case TLLObject::TKind::Barcode:
        edtAusdruck->insert(name);
        // Applied outright, because textEdited is meant for the user's own typing.
        ApplyProperties();
        break;
    case TLLObject::TKind::Table: {
        if (tblSpalten->rowCount() == 0)
            return;
        // Without a current row the first column takes the name. The cell exists, as ShowColumns
        // fills each row it makes.
        const int row = qMax(0, tblSpalten->currentRow());
        QTableWidgetItem *cell = tblSpalten->item(row, 1);
        // Appends after a space: "A" and the name "B" give "A B". setText fires itemChanged, so
        // ApplyColumns stores the result.
        cell->setText(cell->text().isEmpty() ? name : cell->text() + u' ' + name);
        break;
    }
    default: break;
    }
}

// ---- preview, saving and closing ---------------------------------------------------------------------

void TLLDesignerWindow::Changed()
{
    // Runs at each keystroke in a text field, so the cost of the preview is felt while typing.
    FModified = true;
    RefreshPreview();
}

void TLLDesignerWindow::RefreshPreview()
{
    // Draws from the model in memory, so unsaved edits show up at once, and an expression that is
    // only half typed can bring up a problem text for the moment.
    FPreview = LLDesignPreview(FProject, FValues);
    lblVorschau->setPixmap(QPixmap::fromImage(LLPageImage(FPreview.Page, kDesignerPreviewPixels)));
    lblProblem->setText(FPreview.Problem);
}

bool TLLDesignerWindow::Save()
{
    // The sketch is written only after the project was saved. If either step fails, FModified
    // stays as it was and closing still asks.
    if (!SaveLLProject(FRequest.ProjectFile, FProject)
        || !SaveLLSketch(DesignerSketchFile(FRequest), FProject, kDesignerSketchPixels)) {
        MsgError(this, QStringLiteral("Das Formular konnte nicht gespeichert werden:\r\n%1").arg(FRequest.ProjectFile));
        return false;
    }
    FModified = false;
    return true;
}

void TLLDesignerWindow::reject()
{
    if (FModified) {
        const int answer = MsgBoxKeepingData(
            this, QStringLiteral("Das Formular wurde geändert.\r\nSollen die Änderungen gespeichert werden?"),
            MB_YESNOCANCEL | MB_ICONQUESTION, mrYes);
        // Answering yes closes the window only if saving worked; after a failed save it stays open
        // with the edits intact. Answering no drops them.
        if (answer == mrCancel || (answer == mrYes && !Save()))
            return;
    }
    QDialog::reject();
}

// Runs the designer until it is closed. A project that cannot be loaded returns its error code
// before the window is shown. Otherwise the result is LL_OK, whether or not the user saved, so it
// does not tell the caller that the file changed.
int ShowLLDesigner(const TLLDesignRequest &request)
{
    TLLDesignerWindow window(request);
    if (window.LoadResult() != LL_OK)
        return window.LoadResult();
    window.exec();
    return LL_OK;
}

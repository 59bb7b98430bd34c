// The designer's pages for the lines of a table and for the page with its
// label grid.

#include "printing/lldesigner.h"

#include "base/zdmsgbox.h"
#include "printing/lldesignobjects.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order of the columns in tblZellen. The header captions in MakeLinePanel, the items ShowLine
// sets and those ApplyCells reads go by it; ccCount stands last because it gives the table its
// number of columns.
enum TCellColumn { ccAusdruck, ccBreite, ccSchrift, ccGroesse, ccFett, ccKursiv, ccAusrichtung, ccVerkleinern, ccCount };

// The place of a name is the number of its TLLAlign value: ShowLine looks the name up by
// int(cell.Align) and ApplyCells casts the index back, so "Zentriert" is TLLAlign(1). Another
// order here would change the alignments of the cells.
const QStringList &AlignNames()
{
    static const QStringList names{QStringLiteral("Links"), QStringLiteral("Zentriert"), QStringLiteral("Rechts")};
    return names;
}

// A sheet size held upright, the width the smaller side; the orientation is kept apart in
// Page.Landscape.
struct TPaper {
    const char *Name;
    double WidthMm, HeightMm;
};
const TPaper kPapers[] = {
    {"A4", 210, 297}, {"A5", 148, 210}, {"A6", 105, 148}, {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6},
};
// Matches no name in kPapers, so choosing it in ApplyPaper leaves the size as it is.
const QString kCustomPaper = QStringLiteral("Benutzerdefiniert");

// Finds the paper by its size, since the project's page holds millimetres. Both sides must be
// within 0.05 mm: 215.9 x 279.4 gives "Letter", while 210 x 296.8 or a turned 297 x 210 counts as
// custom.
QString PaperName(const TLLPageSetup &page)
{
    for (const TPaper &paper : kPapers)
        if (qAbs(paper.WidthMm - page.WidthMm) < 0.05 && qAbs(paper.HeightMm - page.HeightMm) < 0.05)
            return QLatin1String(paper.Name);
    return kCustomPaper;
}

// The flags leave out Qt::ItemIsEditable, so the cell can be ticked but takes no typed text. The
// table owns the item once setItem has it.
QTableWidgetItem *CheckItem(bool checked)
{
    auto *item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// The index counts from 0, the caption from 1: index 0 with the condition A > 0 gives "Zeile 1 (A
// > 0)", and a blank condition adds no brackets. The condition is joined after arg(), so a %1
// inside it stays as typed.
QString LineCaption(const TLLTableLine &line, int index)
{
    const QString caption = QStringLiteral("Zeile %1").arg(index + 1);
    return line.Condition.trimmed().isEmpty() ? caption : caption + QStringLiteral(" (") + line.Condition + u')';
}

} // namespace

// ---- table lines -------------------------------------------------------------------------------------------

QWidget *TLLDesignerWindow::MakeLinePanel()
{
    auto *panel = new QWidget(this);
    auto *form = new QFormLayout(panel);
    comZeilenart = new QComboBox(panel);
    // In the order of TLinePart, because CurrentLines picks the part by the index of this box.
    comZeilenart->addItems({QStringLiteral("Kopfzeilen"), QStringLiteral("Datenzeilen"),
                            QStringLiteral("Zwischensummen"), QStringLiteral("Fußzeilen"),
                            QStringLiteral("Endzeilen")});
    edtGruppierung = new QLineEdit(panel);
    edtGruppierung->setToolTip(QStringLiteral("Die Zwischensummen stehen, wo sich der Wert dieses Ausdrucks ändert, "
                                              "und nach der letzten Zeile."));
    lstZeilen = new QListWidget(panel);
    QWidget *lineButtons = LLDesignerButtonRow(panel, btnZeileNeu, QStringLiteral("Zeile hin&zufügen"), btnZeileLoeschen,
                                               QStringLiteral("Zeile &entfernen"));
    edtZeilenbedingung = new QLineEdit(panel);
    spnZeilenhoehe = LLDesignerMmBox(panel);
    spnZeilenhoehe->setToolTip(QStringLiteral("0: die Höhe ihrer Schrift"));
    tblZellen = new QTableWidget(0, ccCount, panel);
    tblZellen->setHorizontalHeaderLabels({QStringLiteral("Ausdruck"), QStringLiteral("Breite (mm)"),
                                          QStringLiteral("Schrift"), QStringLiteral("Größe"), QStringLiteral("Fett"),
                                          QStringLiteral("Kursiv"), QStringLiteral("Ausrichtung"),
                                          QStringLiteral("Verkleinern")});
    tblZellen->horizontalHeader()->setSectionResizeMode(ccAusdruck, QHeaderView::Stretch);
    QWidget *cellButtons = LLDesignerButtonRow(panel, btnZelleNeu, QStringLiteral("Zelle hinzu&fügen"), btnZelleLoeschen,
                                               QStringLiteral("Zelle ent&fernen"));
    form->addRow(QStringLiteral("Zeilen"), comZeilenart);
    form->addRow(QStringLiteral("Zwischensumme bei Wechsel von"), edtGruppierung);
    form->addRow(QString(), lstZeilen);
    form->addRow(QString(), lineButtons);
    form->addRow(QStringLiteral("Bedingung"), edtZeilenbedingung);
    form->addRow(QStringLiteral("Mindesthöhe"), spnZeilenhoehe);
    form->addRow(QStringLiteral("Zellen"), tblZellen);
    form->addRow(QString(), cellButtons);

    // Connected after the box has its items: the first item added already changes the index, which
    // would run ShowLines before the project and the other pages are there to show.
    connect(comZeilenart, &QComboBox::currentIndexChanged, this, [this] { ShowLines(0); });
    connect(lstZeilen, &QListWidget::currentRowChanged, this, [this] { ShowLine(); });
    // textEdited comes from typing and not from setText, so filling the field in ShowLines does
    // not lead back here. The expression belongs to the whole table, not to the selected line.
    connect(edtGruppierung, &QLineEdit::textEdited, this, [this] {
        if (TLLObject *table = Current(); table && !FShowing) {
            table->Table.GroupBy = edtGruppierung->text();
            Changed();
        }
    });
    connect(edtZeilenbedingung, &QLineEdit::textEdited, this, [this] { ApplyLine(); });
    // Unlike textEdited, valueChanged also comes when ShowLine sets the value; FShowing makes
    // ApplyLine ignore that.
    connect(spnZeilenhoehe, &QDoubleSpinBox::valueChanged, this, [this] { ApplyLine(); });
    connect(tblZellen, &QTableWidget::itemChanged, this, [this] { ApplyCells(); });
    connect(btnZeileNeu, &QPushButton::clicked, this, [this] { AddLine(); });
    connect(btnZeileLoeschen, &QPushButton::clicked, this, [this] { DeleteLine(); });
    connect(btnZelleNeu, &QPushButton::clicked, this, [this] {
        if (TLLTableLine *line = CurrentLine()) {
            TLLTableCell cell;
            // CurrentLine gives a line only while a table is selected, so Current() is not null
            // here. The new cell starts with the table's own font.
            cell.Font = Current()->Font;
            line->Cells.push_back(cell);
            ShowLine();
            Changed();
        }
    });
    connect(btnZelleLoeschen, &QPushButton::clicked, this, [this] {
        TLLTableLine *line = CurrentLine();
        const int row = tblZellen->currentRow();
        // currentRow is -1 when no cell is selected, so the row is checked before it becomes an
        // index.
        if (line && row >= 0 && size_t(row) < line->Cells.size()) {
            line->Cells.erase(line->Cells.begin() + row);
            ShowLine();
            Changed();
        }
    });
    return panel;
}

// The lines of the part chosen in comZeilenart, or null when the selected object is no table. They
// are the table's own lines, not a copy, so a caller edits the form directly and has to call
// Changed itself.
std::vector<TLLTableLine> *TLLDesignerWindow::CurrentLines()
{
    TLLObject *table = Current();
    if (!table || table->Kind != TLLObject::TKind::Table)
        return nullptr;
    switch (comZeilenart->currentIndex()) {
    case Kopfzeilen: return &table->Table.Header;
    case Datenzeilen: return &table->Table.Data;
    case Zwischensummen: return &table->Table.Subtotal;
    case Fusszeilen: return &table->Table.Footer;
    default: return &table->Table.End;
    }
}

// Null without a table or a selected row. The pointer leads into the vector and is lost when a
// line is added or removed, so callers fetch it anew each time instead of keeping it.
TLLTableLine *TLLDesignerWindow::CurrentLine()
{
    std::vector<TLLTableLine> *lines = CurrentLines();
    const int row = lstZeilen->currentRow();
    return lines && row >= 0 && size_t(row) < lines->size() ? &(*lines)[size_t(row)] : nullptr;
}

// Fills the list again and selects the given row, or the last one when there are fewer. An empty
// part gives row -1, for which ShowLine empties and disables the fields.
void TLLDesignerWindow::ShowLines(int select)
{
    {
        // clear, addItem and setCurrentRow would each be able to report a new row and run ShowLine
        // on a half-filled list. Blocked, it runs once, at the end.
        const QSignalBlocker blocker(lstZeilen);
        lstZeilen->clear();
        if (std::vector<TLLTableLine> *lines = CurrentLines())
            for (size_t i = 0; i < lines->size(); ++i)
                lstZeilen->addItem(LineCaption((*lines)[i], int(i)));
        lstZeilen->setCurrentRow(qMin(select, lstZeilen->count() - 1));
    }
    const TLLObject *table = Current();
    const QSignalBlocker blocker(edtGruppierung);
    edtGruppierung->setText(table ? table->Table.GroupBy : QString());
    // The expression is shown with every part but can be edited only where it has an effect, at
    // the subtotals.
    edtGruppierung->setEnabled(comZeilenart->currentIndex() == Zwischensummen);
    ShowLine();
}

// Puts the selected line into the fields, the opposite way to ApplyLine and ApplyCells. Whoever
// changes the cells of a line in the project calls this to bring the table up to date.
void TLLDesignerWindow::ShowLine()
{
    const TLLTableLine *line = CurrentLine();
    // Set before the first field is filled: setValue on the height would otherwise run ApplyLine
    // and mark the form as changed merely because a line was selected. The guard clears it on
    // every way out.
    FShowing = true;
    const auto shown = qScopeGuard([this] { FShowing = false; });
    // Stands in when no line is selected, so the same statements empty the fields.
    const TLLTableLine none;
    const TLLTableLine &l = line ? *line : none;
    for (QWidget *w : {static_cast<QWidget *>(edtZeilenbedingung), static_cast<QWidget *>(spnZeilenhoehe),
                       static_cast<QWidget *>(tblZellen), static_cast<QWidget *>(btnZelleNeu),
                       static_cast<QWidget *>(btnZelleLoeschen), static_cast<QWidget *>(btnZeileLoeschen)})
        w->setEnabled(line);
    // Needs a table but no line, or an empty part could never get its first one.
    btnZeileNeu->setEnabled(CurrentLines());
    edtZeilenbedingung->setText(l.Condition);
    spnZeilenhoehe->setValue(l.HeightMm);
    // Each setItem would report a change while later items of the row are still missing, and
    // ApplyCells reads the items without a check for null.
    const QSignalBlocker blocker(tblZellen);
    tblZellen->setRowCount(int(l.Cells.size()));
    for (int i = 0; i < int(l.Cells.size()); ++i) {
        const TLLTableCell &cell = l.Cells[size_t(i)];
        tblZellen->setItem(i, ccAusdruck, new QTableWidgetItem(cell.Expression));
        // Written in the user's locale with one decimal, as ApplyCells reads it back: 30 stands as
        // "30,0" on a German system.
        tblZellen->setItem(i, ccBreite, new QTableWidgetItem(QLocale().toString(cell.WidthMm, 'f', 1)));
        tblZellen->setItem(i, ccSchrift, new QTableWidgetItem(cell.Font.Family));
        tblZellen->setItem(i, ccGroesse, new QTableWidgetItem(QLocale().toString(cell.Font.SizePt, 'f', 1)));
        tblZellen->setItem(i, ccFett, CheckItem(cell.Font.Bold));
        tblZellen->setItem(i, ccKursiv, CheckItem(cell.Font.Italic));
        tblZellen->setItem(i, ccAusrichtung, new QTableWidgetItem(AlignNames().value(int(cell.Align))));
        tblZellen->setItem(i, ccVerkleinern, CheckItem(cell.ShrinkToFit));
    }
}

// Takes condition and height together, whichever of them changed, and does nothing while ShowLine
// fills the fields.
void TLLDesignerWindow::ApplyLine()
{
    TLLTableLine *line = CurrentLine();
    if (FShowing || !line)
        return;
    line->Condition = edtZeilenbedingung->text();
    line->HeightMm = spnZeilenhoehe->value();
    // The caption holds the condition, so it follows the typing. There is a current item because
    // CurrentLine found a row.
    lstZeilen->currentItem()->setText(LineCaption(*line, lstZeilen->currentRow()));
    Changed();
}

// Takes the cells as the table shows them; a width of 0 mm or less, a size
// that is no number, or an alignment not in the list keeps the cell's value.
void TLLDesignerWindow::ApplyCells()
{
    TLLTableLine *line = CurrentLine();
    if (FShowing || !line)
        return;
    // Setting a refused width back below changes an item too; without the blocker that would call
    // this method again from within its own loop.
    const QSignalBlocker blocker(tblZellen);
    for (int i = 0; i < tblZellen->rowCount() && size_t(i) < line->Cells.size(); ++i) {
        TLLTableCell &cell = line->Cells[size_t(i)];
        auto item = [&](int column) { return tblZellen->item(i, column); };
        cell.Expression = item(ccAusdruck)->text();
        bool ok = false;
        const double width = QLocale().toDouble(item(ccBreite)->text(), &ok);
        // The order matters: text that is no number goes back to the old width silently, while a
        // number such as 0 reaches WidthAccepted, which shows its message before the old width
        // returns.
        if (ok && WidthAccepted(width))
            cell.WidthMm = width;
        else
            item(ccBreite)->setText(QLocale().toString(cell.WidthMm, 'f', 1));
        // A blank name keeps the family the cell had.
        if (!item(ccSchrift)->text().trimmed().isEmpty())
            cell.Font.Family = item(ccSchrift)->text().trimmed();
        const double size = QLocale().toDouble(item(ccGroesse)->text(), &ok);
        if (ok && size >= 1)
            cell.Font.SizePt = size;
        cell.Font.Bold = item(ccFett)->checkState() == Qt::Checked;
        cell.Font.Italic = item(ccKursiv)->checkState() == Qt::Checked;
        // The name must match in full, upper and lower case included: "Rechts" gives 2, "rechts"
        // gives -1 and the alignment stays.
        const int align = AlignNames().indexOf(item(ccAusrichtung)->text().trimmed());
        if (align >= 0)
            cell.Align = TLLAlign(align);
        cell.ShrinkToFit = item(ccVerkleinern)->checkState() == Qt::Checked;
    }
    // The cells of the first header and data lines are also the table's columns on the property
    // page, so these are shown anew.
    if (const TLLObject *table = Current())
        ShowColumns(*table);
    Changed();
}

// Adds the line at the end of the chosen part and selects it. Condition and height keep the
// defaults of TLLTableLine; they are not taken from the line before.
void TLLDesignerWindow::AddLine()
{
    std::vector<TLLTableLine> *lines = CurrentLines();
    if (!lines)
        return;
    // A new line has the cells of the line before, empty, so its columns stand under theirs.
    TLLTableLine line;
    if (!lines->empty())
        for (const TLLTableCell &cell : lines->back().Cells)
            line.Cells.push_back({QString(), cell.WidthMm, cell.Font, cell.Align, cell.ShrinkToFit});
    else
        line.Cells.push_back({QString(), 30, Current()->Font, TLLAlign::Left});
    lines->push_back(line);
    // Also fetches the lines afresh, as push_back may have moved them in memory.
    ShowLines(int(lines->size()) - 1);
    Changed();
}

// Removes the selected line and leaves the selection at the same place, now held by the line that
// followed. After deleting the last of three, ShowLines(2) finds two rows and selects row 1.
void TLLDesignerWindow::DeleteLine()
{
    std::vector<TLLTableLine> *lines = CurrentLines();
    const int row = lstZeilen->currentRow();
    if (!lines || row < 0 || size_t(row) >= lines->size())
        return;
    lines->erase(lines->begin() + row);
    ShowLines(row);
    if (const TLLObject *table = Current())
        ShowColumns(*table);
    Changed();
}

// ---- the page --------------------------------------------------------------------------------------------

QWidget *TLLDesignerWindow::MakePagePanel()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    auto *page = new QFormLayout;
    comPapier = new QComboBox(panel);
    for (const TPaper &paper : kPapers)
        comPapier->addItem(QLatin1String(paper.Name));
    // Comes after the papers of kPapers; ApplyPaper compares the text and not the index, so the
    // order of the entries is free.
    comPapier->addItem(kCustomPaper);
    spnPapierBreite = LLDesignerMmBox(panel, 1);
    spnPapierHoehe = LLDesignerMmBox(panel, 1);
    comLage = new QComboBox(panel);
    comLage->addItems({QStringLiteral("Hochformat"), QStringLiteral("Querformat")});
    // A negative margin can be typed and is refused with a message.
    spnRandLinks = LLDesignerMmBox(panel, -100);
    spnRandOben = LLDesignerMmBox(panel, -100);
    spnRandRechts = LLDesignerMmBox(panel, -100);
    spnRandUnten = LLDesignerMmBox(panel, -100);
    // The captions are UTF-8 bytes, hence fromUtf8 below; QLatin1String would break the umlaut in
    // "Höhe".
    const std::pair<const char *, QWidget *> pageRows[] = {
        {"Papier", comPapier},          {"Breite", spnPapierBreite},     {"Höhe", spnPapierHoehe},
        {"Ausrichtung", comLage},       {"Rand links", spnRandLinks},    {"Rand oben", spnRandOben},
        {"Rand rechts", spnRandRechts}, {"Rand unten", spnRandUnten},
    };
    for (const auto &[label, field] : pageRows)
        page->addRow(QString::fromUtf8(label), field);
    layout->addLayout(page);

    // The grid has a widget of its own so that ShowPage can hide it as a whole for a list.
    grpEtiketten = new QWidget(panel);
    auto *labels = new QFormLayout(grpEtiketten);
    labels->setContentsMargins(0, 0, 0, 0);
    spnSpalten = new QSpinBox(grpEtiketten);
    spnZeilen = new QSpinBox(grpEtiketten);
    // A sheet has at least one column and one row. Likewise a label measures 1 mm or more, while
    // gaps and offsets may be 0.
    for (QSpinBox *box : {spnSpalten, spnZeilen})
        box->setRange(1, 100);
    spnEtikettBreite = LLDesignerMmBox(grpEtiketten, 1);
    spnEtikettHoehe = LLDesignerMmBox(grpEtiketten, 1);
    spnAbstandWaagrecht = LLDesignerMmBox(grpEtiketten);
    spnAbstandSenkrecht = LLDesignerMmBox(grpEtiketten);
    spnVersatzLinks = LLDesignerMmBox(grpEtiketten);
    spnVersatzOben = LLDesignerMmBox(grpEtiketten);
    labels->addRow(new QLabel(QStringLiteral("Etiketten auf dem Bogen"), grpEtiketten));
    const std::pair<const char *, QWidget *> labelRows[] = {
        {"Spalten", spnSpalten},
        {"Zeilen", spnZeilen},
        {"Etikettbreite", spnEtikettBreite},
        {"Etiketthöhe", spnEtikettHoehe},
        {"Abstand waagrecht", spnAbstandWaagrecht},
        {"Abstand senkrecht", spnAbstandSenkrecht},
        {"Rand links", spnVersatzLinks},
        {"Rand oben", spnVersatzOben},
    };
    for (const auto &[label, field] : labelRows)
        labels->addRow(QString::fromUtf8(label), field);
    layout->addWidget(grpEtiketten);
    layout->addStretch();

    // As on the page of the lines, the signals are connected once the boxes have their entries and
    // ranges, so building the panel changes nothing in the project.
    connect(comPapier, &QComboBox::currentIndexChanged, this, [this] { ApplyPaper(); });
    connect(comLage, &QComboBox::currentIndexChanged, this, [this] { ApplyPage(); });
    for (QDoubleSpinBox *box : {spnPapierBreite, spnPapierHoehe, spnRandLinks, spnRandOben, spnRandRechts,
                                spnRandUnten, spnEtikettBreite, spnEtikettHoehe, spnAbstandWaagrecht,
                                spnAbstandSenkrecht, spnVersatzLinks, spnVersatzOben})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { ApplyPage(); });
    for (QSpinBox *box : {spnSpalten, spnZeilen})
        connect(box, &QSpinBox::valueChanged, this, [this] { ApplyPage(); });
    return panel;
}

// Fills the page's fields from the project. FShowing is essential: ApplyPage reads all the fields
// at once, so the first setValue would otherwise write the old contents of the fields not yet
// filled over the values still to be shown.
void TLLDesignerWindow::ShowPage()
{
    FShowing = true;
    const auto shown = qScopeGuard([this] { FShowing = false; });
    const TLLPageSetup &page = FProject.Page;
    comPapier->setCurrentText(PaperName(page));
    spnPapierBreite->setValue(page.WidthMm);
    spnPapierHoehe->setValue(page.HeightMm);
    comLage->setCurrentIndex(page.Landscape ? 1 : 0);
    spnRandLinks->setValue(page.MarginLeftMm);
    spnRandOben->setValue(page.MarginTopMm);
    spnRandRechts->setValue(page.MarginRightMm);
    spnRandUnten->setValue(page.MarginBottomMm);
    const TLLLabelGrid &grid = FProject.Labels;
    // The grid's boxes are filled even while hidden, because ApplyPage writes them back for a list
    // too and must find the project's own values there.
    grpEtiketten->setVisible(!FProject.IsList());
    spnSpalten->setValue(grid.Columns);
    spnZeilen->setValue(grid.Rows);
    spnEtikettBreite->setValue(grid.WidthMm);
    spnEtikettHoehe->setValue(grid.HeightMm);
    spnAbstandWaagrecht->setValue(grid.GapHorizontalMm);
    spnAbstandSenkrecht->setValue(grid.GapVerticalMm);
    spnVersatzLinks->setValue(grid.OffsetLeftMm);
    spnVersatzOben->setValue(grid.OffsetTopMm);
}

// Takes width and height from the chosen paper and leaves orientation and margins alone. With the
// custom entry the size stays, and ShowPage selects the name that fits it again.
void TLLDesignerWindow::ApplyPaper()
{
    if (FShowing)
        return;
    for (const TPaper &paper : kPapers)
        if (comPapier->currentText() == QLatin1String(paper.Name)) {
            FProject.Page.WidthMm = paper.WidthMm;
            FProject.Page.HeightMm = paper.HeightMm;
        }
    // Shows both sides under FShowing, so ApplyPage never sees the new width beside the old
    // height.
    ShowPage();
    Changed();
}

// Runs for a change in any field of the page and takes them all over. Since the others still show
// what the project holds, just the changed one makes a difference.
void TLLDesignerWindow::ApplyPage()
{
    if (FShowing)
        return;
    // Checked before anything is written, so a refusal leaves the project untouched and ShowPage
    // can bring the old margin back: -5 typed over 10 gives the message and then 10 again.
    if (spnRandLinks->value() < 0 || spnRandOben->value() < 0 || spnRandRechts->value() < 0 ||
        spnRandUnten->value() < 0) {
        MsgBox(this, QStringLiteral("Ein Seitenrand darf nicht negativ sein."), MB_ICONWARNING);
        ShowPage();
        return;
    }
    TLLPageSetup &page = FProject.Page;
    page.WidthMm = spnPapierBreite->value();
    page.HeightMm = spnPapierHoehe->value();
    page.Landscape = comLage->currentIndex() == 1;
    page.MarginLeftMm = spnRandLinks->value();
    page.MarginTopMm = spnRandOben->value();
    page.MarginRightMm = spnRandRechts->value();
    page.MarginBottomMm = spnRandUnten->value();
    TLLLabelGrid &grid = FProject.Labels;
    grid.Columns = spnSpalten->value();
    grid.Rows = spnZeilen->value();
    grid.WidthMm = spnEtikettBreite->value();
    grid.HeightMm = spnEtikettHoehe->value();
    grid.GapHorizontalMm = spnAbstandWaagrecht->value();
    grid.GapVerticalMm = spnAbstandSenkrecht->value();
    grid.OffsetLeftMm = spnVersatzLinks->value();
    grid.OffsetTopMm = spnVersatzOben->value();
    {
        // A typed size can change the paper's name, 148 x 210 to "A5" for instance. Unblocked,
        // that would run ApplyPaper and count as a second change.
        const QSignalBlocker blocker(comPapier);
        comPapier->setCurrentText(PaperName(page));
    }
    Changed();
}

// The designer: the names the program defined with their types, the first
// page with the first record's values, the object list and its properties
// (text fit, layer, barcode kind, colours), the lines of a table, the page
// with its margins and label or card grid (a 0 mm column and a negative
// margin refused),
// saving the project with its sketch, closing with and without changes, the
// desktop designer behind the engine's layout call, and a label form made in
// it that prints 24 labels on one sheet.

#include "designerdriver.h"
#include "printtestsupport.h"
#include "common/testsupport.h"

#include "base/zdmsgboxscript.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"
#include "printing/lldesignobjects.h"
#include "printing/llbarcode.h"
#include "printing/llprojectfile.h"
#include "printing/llsketch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <zint.h>

#include <gtest/gtest.h>

namespace {

class DesignerWindow : public ::testing::Test {
protected:
    // The first argument of Define separates variables (false) from fields (true). Together the
    // values cover a text, a number format, a numeric field and a number meant for footer lines.
    void SetUp() override
    {
        Values.Define(false, QStringLiteral("AuftragNr"), TLLValue::FromText(QStringLiteral("RG-1001")), LL_TEXT);
        Values.Define(false, QStringLiteral("ZahlFormatGPreis"), TLLValue::FromText(QStringLiteral("--,---,--&.##")),
                      LL_TEXT);
        Values.Define(true, QStringLiteral("GPREIS"), TLLValue::FromDefinition(QStringLiteral("1234.5"), LL_NUMERIC),
                      LL_NUMERIC);
        Values.Define(false, QStringLiteral("Fuss_Summe"), TLLValue::FromDefinition(QStringLiteral("3"), LL_NUMERIC),
                      LL_NUMERIC | LL_TABLE_FOOTERFIELD);
        Request.Title = QStringLiteral("Rechnung #AUFTRAGNR");
        Request.Kind = LL_PROJECT_LIST | LL_FIXEDNAME;
        // Neither file exists yet, so a window opened on this request starts with an empty
        // project.
        Request.ProjectFile = Dir->filePath(QStringLiteral("form.lld"));
        Request.SketchFile = Dir->filePath(QStringLiteral("form.lls"));
        // The request holds only a pointer; the values are a member of the fixture and so last as
        // long as the windows a test opens.
        Request.Values = &Values;
    }
    static QString PreviewText(const TLLDesignerWindow &window)
    {
        return LLPageTextLines(window.Preview().Page).join(u'\n');
    }
    static void SetColumnExpression(TLLDesignerWindow &window, int row, const QString &expression)
    {
        // Setting the item's text emits the table's change signal, so the edit takes the same path
        // as typing. A row here stands for one column of the printed table.
        window.tblSpalten->item(row, 1)->setText(expression);
    }

    // Created with the fixture, so the directory exists before SetUp builds file names in it. It
    // is removed with its contents when the fixture goes.
    std::unique_ptr<QTemporaryDir> Dir = MakeTestDir();
    TLLJobValues Values;
    TLLDesignRequest Request;
};

} // namespace

TEST_F(DesignerWindow, OffersTheDefinedNamesAndShowsTheFirstRecord)
{
    TLLDesignerWindow window(Request);
    ASSERT_EQ(window.LoadResult(), LL_OK);
    QStringList names;
    for (int i = 0; i < window.lstNamen->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = window.lstNamen->topLevelItem(i);
        names << item->text(0) + u'|' + item->text(1) + u'|' + item->text(2);
    }
    // Variables come first and fields after them, each group sorted by name; GPREIS therefore
    // stands last although it would sort before ZahlFormatGPreis.
    EXPECT_EQ(names, (QStringList{QStringLiteral("AuftragNr|Variable|Text"),
                                  QStringLiteral("Fuss_Summe|Variable|Zahl (Fußzeile)"),
                                  QStringLiteral("ZahlFormatGPreis|Variable|Text"),
                                  QStringLiteral("GPREIS|Feld|Zahl")}));
    EXPECT_EQ(window.lblProblem->text(), QStringLiteral("Das Formular enthält noch kein Objekt."));

    window.btnText->click();
    window.memText->setPlainText(QStringLiteral("\"Rechnung \" & "));
    // Setting the text leaves the cursor at the start, and a name goes in at the cursor. Without
    // this step it would land in front of "Rechnung".
    window.memText->moveCursor(QTextCursor::End);
    window.InsertName(QStringLiteral("AuftragNr"));
    EXPECT_EQ(window.Project().Objects[0].Paragraphs[0].Expression, QStringLiteral("\"Rechnung \" & AuftragNr"));
    EXPECT_TRUE(PreviewText(window).contains(QStringLiteral("Rechnung RG-1001")));
    // The label moves on to the next problem: the form now has an object, but a list also needs a
    // table.
    EXPECT_EQ(window.lblProblem->text(), QStringLiteral("Eine Liste braucht eine Tabelle."));

    // A table column with the price in the program's number format, the first row only.
    window.btnTabelle->click();
    // The current cell decides where the next name goes, here into the expression of the first
    // column and no longer into the text object.
    window.tblSpalten->setCurrentCell(0, 1);
    window.InsertName(QStringLiteral("GPREIS"));
    EXPECT_EQ(window.Project().Objects[1].Table.Data[0].Cells[0].Expression, QStringLiteral("GPREIS"));
    // The format is itself a defined variable: 1234.5 with "--,---,--&.##" comes out as 1.234,50,
    // with the thousands point and two decimals.
    SetColumnExpression(window, 0, QStringLiteral("FStr$(GPREIS, ZahlFormatGPreis)"));
    const QString text = PreviewText(window);
    EXPECT_TRUE(text.contains(QStringLiteral("Spalte 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1.234,50"))) << text.toStdString();
    EXPECT_TRUE(window.lblProblem->text().isEmpty());
    EXPECT_FALSE(window.lblVorschau->pixmap().isNull());

    // A name the program never defined, a broken expression.
    SetColumnExpression(window, 0, QStringLiteral("EPREIS"));
    EXPECT_TRUE(window.lblProblem->text().contains(QStringLiteral("unbekannter Name EPREIS")));
    // The closing bracket is missing on purpose; only the presence of a message is checked, not
    // its wording.
    SetColumnExpression(window, 0, QStringLiteral("FStr$(GPREIS"));
    EXPECT_FALSE(window.lblProblem->text().isEmpty());
}

TEST_F(DesignerWindow, ObjectListAndPropertiesEditTheProject)
{
    TLLDesignerWindow window(Request);
    window.btnText->click();
    window.btnLinie->click();
    window.btnRechteck->click();
    window.btnText->click();
    // Reads the project anew at each call, so the same lambda serves before and after a change.
    auto captions = [&] {
        QStringList list;
        for (const TLLObject &object : window.Project().Objects)
            list << LLObjectCaption(object);
        return list;
    };
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("Text: Text1"), QStringLiteral("Linie: Linie1"),
                                       QStringLiteral("Rechteck: Rechteck1"), QStringLiteral("Text: Text2")}));
    // The new object is selected; moving and deleting keep the list and the project in step.
    EXPECT_EQ(window.lstObjekte->currentRow(), 3);
    // The last object can't move further down, so the button is disabled.
    EXPECT_FALSE(window.btnNachUnten->isEnabled());
    // Two steps up take Text2 from row 3 to row 1, giving Text1, Text2, Linie1, Rechteck1. Row 2
    // is then the line, and that is what gets deleted.
    window.btnNachOben->click();
    window.btnNachOben->click();
    EXPECT_EQ(window.lstObjekte->currentRow(), 1);
    window.lstObjekte->setCurrentRow(2);
    window.btnLoeschen->click();
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("Text: Text1"), QStringLiteral("Text: Text2"),
                                       QStringLiteral("Rechteck: Rechteck1")}));
    // Compares the visible list with the project entry by entry, since moving and deleting have to
    // change both in the same way.
    for (int i = 0; i < window.lstObjekte->count(); ++i)
        EXPECT_EQ(window.lstObjekte->item(i)->text(), captions()[i]);

    // Position and size in millimetres; the panel shows the selected object.
    window.lstObjekte->setCurrentRow(2);
    window.spnLinks->setValue(33);
    window.spnHoehe->setValue(12.5);
    // Only left and height were edited; top 20 and width 60 keep the values the object was created
    // with.
    EXPECT_EQ(window.Project().Objects[2].RectMm, QRectF(33, 20, 60, 12.5));
    window.lstObjekte->setCurrentRow(0);
    // Selecting another object loads its values into the boxes and must not write the former
    // object's 33 into it.
    EXPECT_EQ(window.spnLinks->value(), 20);

    // A table's font goes to every cell; its columns come and go in both lines.
    window.btnTabelle->click();
    window.btnSpalteNeu->click();
    window.cbxFett->setChecked(true);
    // The reference is taken after the last object was added, and from here on only the columns of
    // that object change.
    const TLLObject &table = window.Project().Objects.back();
    ASSERT_EQ(LLTableColumnCount(table), 2);
    EXPECT_EQ(LLTableColumn(table, 1).Header, QStringLiteral("\"Spalte 2\""));
    // One tick reaches header and data cells, including the column added just before.
    EXPECT_TRUE(table.Table.Header[0].Cells[1].Font.Bold && table.Table.Data[0].Cells[0].Font.Bold);
    EXPECT_EQ(table.Table.Data[0].Cells[0].Font.Family, QStringLiteral("Tahoma")); // only a choice changes it
    window.tblSpalten->setCurrentCell(0, 0);
    window.btnSpalteLoeschen->click();
    ASSERT_EQ(LLTableColumnCount(table), 1);
    EXPECT_EQ(table.Table.Header[0].Cells.size(), table.Table.Data[0].Cells.size());
    EXPECT_EQ(window.tblSpalten->rowCount(), 1);
    // The remaining column keeps its heading; columns are not renumbered after a deletion.
    EXPECT_EQ(LLTableColumn(table, 0).Header, QStringLiteral("\"Spalte 2\""));
}

TEST_F(DesignerWindow, SavesProjectAndSketchAndAsksBeforeDroppingChanges)
{
    {
        // Closed without a change: no question, no file.
        TScriptedAnswerer answers;
        TLLDesignerWindow window(Request);
        window.btnSchliessen->click();
        EXPECT_EQ(window.result(), QDialog::Rejected);
    }
    {
        // Changed and closed: "Nein" drops the change, "Abbrechen" stays.
        TLLDesignerWindow window(Request);
        window.btnText->click();
        TScriptedAnswerer answers;
        // Answers are used up in order: the first click meets "Abbrechen", the second "Nein".
        answers.Answer(mrCancel, QStringLiteral("Sollen die Änderungen gespeichert werden?"));
        answers.Answer(mrNo, QStringLiteral("Sollen die Änderungen gespeichert werden?"));
        int closed = 0;
        // Counts the finished signal, because the result code alone can't tell a window that
        // stayed open from one closed with a rejection.
        QObject::connect(&window, &QDialog::finished, [&] { ++closed; });
        window.btnSchliessen->click();
        EXPECT_EQ(closed, 0);
        window.btnSchliessen->click();
        EXPECT_EQ(closed, 1);
        // The question itself names "Ja" as the answer that keeps the data.
        EXPECT_EQ(answers.Asked().front().KeepDataResult, mrYes);
    }
    EXPECT_FALSE(QFile::exists(Request.ProjectFile));
    EXPECT_FALSE(QFile::exists(Request.SketchFile));

    {
        TLLDesignerWindow window(Request);
        window.btnText->click();
        window.btnTabelle->click();
        window.btnSpeichern->click();
        // Saving clears the mark for changes, and closing depends on that mark.
        EXPECT_FALSE(window.Modified());
        TScriptedAnswerer answers; // saved: no question
        window.btnSchliessen->click();
    }
    TLLProject saved;
    ASSERT_EQ(LoadLLProject(Request.ProjectFile, saved), LL_OK);
    ASSERT_EQ(saved.Objects.size(), 2U);
    // The request also carried LL_FIXEDNAME; the file keeps only the kind of project.
    EXPECT_EQ(saved.Kind, LL_PROJECT_LIST);
    EXPECT_EQ(saved.Objects[1].Kind, TLLObject::TKind::Table);
    // The format is given explicitly because the extension .lls does not tell that the sketch is a
    // PNG.
    QImage sketch(Request.SketchFile, "PNG");
    EXPECT_FALSE(sketch.isNull());

    // The saved form opens again with its objects; changes dropped leave its files as they were.
    auto bytes = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray project = bytes(Request.ProjectFile), sketchBytes = bytes(Request.SketchFile);
    {
        TLLDesignerWindow again(Request);
        EXPECT_EQ(again.lstObjekte->count(), 2);
        // The first object is selected on loading, so the delete button works without a click in
        // the list.
        EXPECT_EQ(again.lstObjekte->currentRow(), 0);
        again.btnLoeschen->click();
        TScriptedAnswerer answers;
        answers.Answer(mrNo, QStringLiteral("Sollen die Änderungen gespeichert werden?"));
        again.btnSchliessen->click();
    }
    // Compared byte for byte, which also shows that opening a form does not rewrite it.
    EXPECT_EQ(bytes(Request.ProjectFile), project);
    EXPECT_EQ(bytes(Request.SketchFile), sketchBytes);

    // A damaged form does not open.
    QFile damaged(Request.ProjectFile);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("kein Formular");
    damaged.close();
    // The load error comes back as the return value, and no user input is prepared for a window
    // here.
    EXPECT_EQ(ShowLLDesigner(Request), LL_ERR_BAD_PROJECT);
}

TEST(Designer, TheDesktopDesignerOpensBehindTheLayoutCallOneAtATime)
{
    // The hooks without a designer of their own take the desktop's.
    TPrintTestHooks testHooks;
    // Copied after the test hooks are in place, so printers and previews remain those of the test
    // and only the designer is cleared. The guard is declared later and so ends before the test
    // hooks do.
    TLLEngineHooks hooks = LLEngineHooks();
    hooks.Designer = {};
    TLLEngineHooksGuard guard(hooks);
    auto dir = MakeTestDir();
    const QString base = dir->filePath(QStringLiteral("neu"));
    TLLComponent ll;
    TMemoryDrucken drucken(QStringLiteral("L"), {QStringLiteral("Meier"), QStringLiteral("Schulz")});
    drucken.LLComponent = &ll;
    drucken.Formularname = base;
    drucken.Titel = QStringLiteral("Liste");
    // Declared outside the callback and filled in it, so the results can be checked after the
    // layout call has returned.
    int second = 0;
    QStringList names;
    // Registered before Layout() is called, because the callback works on the window while that
    // call is still running.
    WhenDesignerOpens([&](TLLDesignerWindow &window) {
        // A second component tries to open a designer while the first is open. It gets an error
        // code at once, so the limit holds across components and not per component.
        TLLComponent other;
        second = other.ZNDefineLayout(QStringLiteral("zwei"), LL_PROJECT_LIST, base);
        for (int i = 0; i < window.lstNamen->topLevelItemCount(); ++i)
            names << window.lstNamen->topLevelItem(i)->text(0);
        window.btnTabelle->click();
        // Column 1 of row 0 is the data expression; the new table's first column now prints the
        // field Name.
        window.tblSpalten->item(0, 1)->setText(QStringLiteral("Name"));
        window.btnSpeichern->click();
        // Saved just before, so closing asks nothing and lets Layout() return true.
        window.btnSchliessen->click();
    });
    EXPECT_TRUE(drucken.Layout());
    EXPECT_EQ(second, LL_ERR_TASK_ACTIVE);
    // The list offers the names known from the print object as well as the page and copy numbers.
    for (const char *name : {"Seite", "Exemplar", "Summe", "Nr", "Name"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".lld")));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".lls")));

    // The saved form prints its table with every row.
    drucken.AusgabeArt = 4;
    drucken.Print();
    ASSERT_EQ(testHooks.Previews.size(), 1U);
    // While designing only the first record was available; both names on the page show that
    // printing runs through all rows.
    const QString text = PageTexts(testHooks.Previews[0])[0].join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Meier")) && text.contains(QStringLiteral("Schulz"))) << text.toStdString();
}

TEST_F(DesignerWindow, TextFitBarcodeKindAndColoursEditTheObject)
{
    TLLDesignerWindow window(Request);
    window.btnText->click();
    window.cbxLeereAbsaetze->setChecked(true);
    window.cbxVerkleinern->setChecked(true);
    window.cbxWachsen->setChecked(true);
    // Index 2 of the layer box stands for the following pages.
    window.comEbene->setCurrentIndex(2);
    // This reference is read only before the next object is added to the list.
    const TLLObject &text = window.Project().Objects[0];
    EXPECT_TRUE(text.SkipEmptyParagraphs && text.ShrinkToFit && text.GrowHeight);
    EXPECT_EQ(text.Layer, TLLLayer::Following);

    window.btnBarcode->click();
    // Growing in height makes no sense for a barcode, so the box disappears. The test asks
    // isHidden(), because the window is never shown and isVisible() would be false for every
    // control.
    EXPECT_TRUE(window.cbxWachsen->isHidden());
    const int qr = window.comBarcodeArt->findText(QStringLiteral("zint: QRCODE"));
    // findText() gives -1 for a missing entry; stopping here keeps that value from being used as a
    // selection.
    ASSERT_GE(qr, 0);
    window.comBarcodeArt->setCurrentIndex(qr);
    // Kinds drawn by zint are stored as a base value plus the library's own symbology number,
    // which keeps them apart from built-in kinds such as EAN-13.
    EXPECT_EQ(window.Project().Objects[1].BarcodeKind, LLBarcodeZint + BARCODE_QRCODE);
    window.comBarcodeArt->setCurrentIndex(window.comBarcodeArt->findText(QStringLiteral("EAN-13")));
    EXPECT_EQ(window.Project().Objects[1].BarcodeKind, LLBarcodeEAN13);

    window.btnRechteck->click();
    window.edtLinienfarbe->setText(QStringLiteral("#ff0000"));
    window.edtFuellfarbe->setText(QStringLiteral("#00ff00"));
    const TLLObject &rect = window.Project().Objects[2];
    EXPECT_EQ(rect.PenColor, QColor(Qt::red));
    EXPECT_EQ(rect.FillColor, QColor(Qt::green));
    {
        TScriptedAnswerer answers;
        // Blue sits in the high byte of this order. Read as 0xRRGGBB the same number would be red,
        // so the check below also catches swapped channels.
        answers.AnswerColor(0x00FF0000); // blue as 0x00BBGGRR
        window.btnLinienfarbe->click();
        EXPECT_EQ(answers.Remaining(), 0);
    }
    EXPECT_EQ(rect.PenColor, QColor(Qt::blue));
    // An emptied field means no fill; it is stored as an invalid colour and not as black or white.
    window.edtFuellfarbe->clear();
    EXPECT_FALSE(rect.FillColor.isValid());
}

TEST_F(DesignerWindow, TableLinesTakeConditionHeightCellsAndFontsAndRefuseAColumnOfNoWidth)
{
    TLLDesignerWindow window(Request);
    window.btnTabelle->click();
    // The second tab holds the table's settings and is open to use while a table is selected.
    EXPECT_TRUE(window.tabSeiten->isTabEnabled(1));
    // A new table has no subtotal lines, so the list starts empty and the first line has to be
    // added.
    window.comZeilenart->setCurrentIndex(TLLDesignerWindow::Zwischensummen);
    EXPECT_EQ(window.lstZeilen->count(), 0);
    window.btnZeileNeu->click();
    window.edtGruppierung->setText(QStringLiteral("Lager"));
    // setText() does not emit textEdited, which Qt reserves for typing, so the test sends the
    // signal itself. Without it the project would not learn of the new text.
    Q_EMIT window.edtGruppierung->textEdited(window.edtGruppierung->text());
    window.edtZeilenbedingung->setText(QStringLiteral("not Empty(Lager)"));
    Q_EMIT window.edtZeilenbedingung->textEdited(window.edtZeilenbedingung->text());
    window.spnZeilenhoehe->setValue(6);
    window.btnZelleNeu->click();
    // A new line already brings one cell; the added one is the second and is edited below as row
    // 1.
    ASSERT_EQ(window.tblZellen->rowCount(), 2);
    window.tblZellen->item(1, 0)->setText(QStringLiteral("\"Summe \" & Lager"));
    // The width is written the way the current locale writes it, for example "45,5" with a decimal
    // comma, so the test does not depend on the machine's language.
    const QString breite = QLocale().toString(45.5, 'f', 1);
    window.tblZellen->item(1, 1)->setText(breite);
    window.tblZellen->item(1, 2)->setText(QStringLiteral("DejaVu Sans"));
    window.tblZellen->item(1, 3)->setText(QStringLiteral("8"));
    // Check boxes in the grid are item states: column 4 makes the cell bold, column 7 lets its
    // text shrink to fit.
    window.tblZellen->item(1, 4)->setCheckState(Qt::Checked);
    window.tblZellen->item(1, 6)->setText(QStringLiteral("Rechts"));
    window.tblZellen->item(1, 7)->setCheckState(Qt::Checked);
    {
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Eine Spalte muss breiter als 0 mm sein."));
        // A refused width shows the message and puts the old text back, so the grid and the
        // project both stay at 45.5 mm.
        window.tblZellen->item(1, 1)->setText(QStringLiteral("0"));
        EXPECT_EQ(answers.Remaining(), 0);
    }
    EXPECT_EQ(window.tblZellen->item(1, 1)->text(), breite);
    // Read after all edits, so one pass checks that each grid column reached its own property of
    // the cell.
    const TLLTable &table = window.Project().Objects[0].Table;
    ASSERT_EQ(table.Subtotal.size(), 1u);
    EXPECT_EQ(table.GroupBy, QStringLiteral("Lager"));
    EXPECT_EQ(table.Subtotal[0].Condition, QStringLiteral("not Empty(Lager)"));
    EXPECT_EQ(table.Subtotal[0].HeightMm, 6);
    const TLLTableCell &cell = table.Subtotal[0].Cells[1];
    EXPECT_EQ(cell.Expression, QStringLiteral("\"Summe \" & Lager"));
    EXPECT_EQ(cell.WidthMm, 45.5);
    EXPECT_EQ(cell.Font.Family, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(cell.Font.SizePt, 8);
    EXPECT_TRUE(cell.Font.Bold);
    EXPECT_EQ(cell.Align, TLLAlign::Right);
    EXPECT_TRUE(cell.ShrinkToFit);

    // Several header lines; the column view refuses a column of 0 mm too.
    window.comZeilenart->setCurrentIndex(TLLDesignerWindow::Kopfzeilen);
    window.btnZeileNeu->click();
    // The table starts with one header line; adding and deleting brings it back to one, which the
    // column view below works on.
    EXPECT_EQ(window.Project().Objects[0].Table.Header.size(), 2u);
    window.btnZeileLoeschen->click();
    EXPECT_EQ(window.Project().Objects[0].Table.Header.size(), 1u);
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Eine Spalte muss breiter als 0 mm sein."));
    // A negative width meets the same refusal as zero, and the column keeps the 30 mm it was
    // created with.
    window.tblSpalten->item(0, 2)->setText(QStringLiteral("-3"));
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(window.Project().Objects[0].Table.Header[0].Cells[0].WidthMm, 30);
}

TEST_F(DesignerWindow, PageSizeOrientationAndMarginsANegativeMarginRefused)
{
    TLLDesignerWindow window(Request);
    // The label grid belongs to label and card forms; for a list the whole group is hidden.
    EXPECT_TRUE(window.grpEtiketten->isHidden());
    EXPECT_EQ(window.comPapier->currentText(), QStringLiteral("A4"));
    window.comPapier->setCurrentText(QStringLiteral("A5"));
    window.comLage->setCurrentIndex(1);
    window.spnRandLinks->setValue(10);
    window.spnRandUnten->setValue(12.5);
    const TLLPageSetup &page = window.Project().Page;
    // The paper keeps its upright measures, 148 x 210. Landscape is only a flag, applied when the
    // page is laid out, so the preview is 210 mm wide.
    EXPECT_EQ(page.WidthMm, 148);
    EXPECT_EQ(page.HeightMm, 210);
    EXPECT_TRUE(page.Landscape);
    EXPECT_EQ(page.MarginLeftMm, 10);
    EXPECT_EQ(page.MarginBottomMm, 12.5);
    EXPECT_EQ(window.Preview().Page.WidthMm, 210); // printed across
    // 150 x 210 matches no known paper, so the selection switches by itself to the user-defined
    // entry.
    window.spnPapierBreite->setValue(150);
    EXPECT_EQ(window.comPapier->currentText(), QStringLiteral("Benutzerdefiniert"));

    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Ein Seitenrand darf nicht negativ sein."));
    window.spnRandLinks->setValue(-5);
    EXPECT_EQ(answers.Remaining(), 0);
    // The project never takes the negative value, and the box returns to 10 so that it shows what
    // is stored.
    EXPECT_EQ(page.MarginLeftMm, 10);
    EXPECT_EQ(window.spnRandLinks->value(), 10);
}

// Done when: a label form made in the designer prints 24 labels on one sheet.
TEST_F(DesignerWindow, ANewLabelFormStartsOnA24UpSheetAndPrintsItsLabelsThere)
{
    TPrintTestHooks hooks;
    // Replaces the list kind set up by the fixture. This has to happen before the window is built,
    // since the kind decides the starting page.
    Request.Kind = LL_PROJECT_LABEL | LL_FIXEDNAME;
    // These values only serve the design view. The expression needs both names to be defined; the
    // printed texts come from the print object later.
    Values.Define(false, QStringLiteral("Name"), TLLValue::FromText(QStringLiteral("Meier")), LL_TEXT);
    Values.Define(false, QStringLiteral("Nr"), TLLValue::FromText(QStringLiteral("1")), LL_NUMERIC);
    {
        TLLDesignerWindow window(Request);
        EXPECT_FALSE(window.grpEtiketten->isHidden());
        EXPECT_EQ(window.spnSpalten->value(), 3);
        EXPECT_EQ(window.spnZeilen->value(), 8);
        window.btnText->click();
        EXPECT_EQ(window.Project().Objects[0].RectMm, QRectF(2, 2, 66, 6)); // inside the first label
        window.memText->setPlainText(QStringLiteral("Name & \" \" & Nr"));
        window.btnSpeichern->click();
    }
    TLLProject saved;
    ASSERT_EQ(LoadLLProject(Request.ProjectFile, saved), LL_OK);
    // 3 columns by 8 rows, the starting grid seen above, survive saving and loading.
    EXPECT_EQ(saved.Labels.PerSheet(), 24);

    const QString base = Dir->filePath(QStringLiteral("form"));
    QStringList names;
    // One name more than a sheet holds, so the run also has to begin a second sheet.
    for (int i = 1; i <= 25; ++i)
        names << QStringLiteral("Kunde %1").arg(i);
    TLLComponent ll;
    TMemoryDrucken drucken(QStringLiteral("E"), names);
    drucken.LLComponent = &ll;
    drucken.Formularname = base;
    drucken.AusgabeArt = 3;
    drucken.Print();
    ASSERT_EQ(drucken.LetzterFehler, 0) << drucken.Fehlertexte.toStdString();
    ASSERT_EQ(hooks.Printers->Jobs.size(), 1u);
    const TLLPages &sheets = hooks.Printers->Jobs[0].Pages;
    ASSERT_EQ(sheets.size(), 2u);
    // The form has a single text object, so the number of items on a sheet equals the number of
    // labels.
    ASSERT_EQ(sheets[0].Items.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        const TLLDisplayItem &label = sheets[0].Items[size_t(i)];
        // The names are numbered like the records, so label 0 reads "Kunde 1 1" and label 23
        // "Kunde 24 24"; a skipped or repeated record would show at once.
        EXPECT_EQ(label.Text, QStringLiteral("Kunde %1 %2").arg(i + 1).arg(i + 1));
        // The object was placed relative to the first label; each copy has to land inside its own
        // label. The coordinates are printed to make a misplaced one easy to find.
        EXPECT_TRUE(saved.Labels.LabelMm(i).contains(label.FrameMm))
            << i << " " << label.FrameMm.x() << " " << label.FrameMm.y() << " " << label.FrameMm.width() << " "
            << label.FrameMm.height();
    }
    // The 25th label stands alone on the second sheet.
    EXPECT_EQ(sheets[1].Items.size(), 1u);
}

// A new card form starts on a sheet of 2 x 2 cards; the size, gaps and
// offsets set in the designer place the cards as they print.
TEST_F(DesignerWindow, ACardSheetTakesSizeGapsAndOffsets)
{
    TPrintTestHooks hooks;
    Request.Kind = LL_PROJECT_CARD | LL_FIXEDNAME;
    Values.Define(false, QStringLiteral("Name"), TLLValue::FromText(QStringLiteral("Meier")), LL_TEXT);
    Values.Define(false, QStringLiteral("Nr"), TLLValue::FromText(QStringLiteral("1")), LL_NUMERIC);
    {
        TLLDesignerWindow window(Request);
        EXPECT_EQ(window.spnSpalten->value(), 2);
        EXPECT_EQ(window.spnZeilen->value(), 2);
        // Card size, gaps and offsets are set to six different numbers, so a mix-up of two of them
        // would move the cards and be noticed.
        window.spnEtikettBreite->setValue(90);
        window.spnEtikettHoehe->setValue(130);
        window.spnAbstandWaagrecht->setValue(4);
        window.spnAbstandSenkrecht->setValue(6);
        window.spnVersatzLinks->setValue(8);
        window.spnVersatzOben->setValue(10);
        window.btnText->click();
        window.memText->setPlainText(QStringLiteral("Name"));
        window.btnSpeichern->click();
    }
    TLLProject saved;
    ASSERT_EQ(LoadLLProject(Request.ProjectFile, saved), LL_OK);
    // Counted from 0, card 3 is in the second column and second row: x = 8 + 90 + 4 = 102 and y =
    // 10 + 130 + 6 = 146.
    EXPECT_EQ(saved.Labels.LabelMm(3), QRectF(8 + 90 + 4, 10 + 130 + 6, 90, 130));

    TLLComponent ll;
    // Four names fill the 2 x 2 sheet exactly, so a second, empty sheet would be an error.
    TMemoryDrucken drucken(QStringLiteral("K"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                                  QStringLiteral("D")});
    drucken.LLComponent = &ll;
    drucken.Formularname = Dir->filePath(QStringLiteral("form"));
    drucken.AusgabeArt = 3;
    drucken.Print();
    ASSERT_EQ(drucken.LetzterFehler, 0) << drucken.Fehlertexte.toStdString();
    ASSERT_EQ(hooks.Printers->Jobs.size(), 1u);
    const TLLPages &sheets = hooks.Printers->Jobs[0].Pages;
    ASSERT_EQ(sheets.size(), 1u);
    ASSERT_EQ(sheets[0].Items.size(), 4u);
    // Checks the printed positions against the saved grid, which ties the designer's numbers to
    // the place on paper.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(saved.Labels.LabelMm(i).contains(sheets[0].Items[size_t(i)].FrameMm)) << i;
}

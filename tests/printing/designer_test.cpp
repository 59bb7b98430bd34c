// The designer: the names the program defined with their types, the first
// page with the first record's values, the object list and its properties,
// saving the project with its sketch, closing with and without changes,
// and the desktop designer behind the engine's layout call.

#include "designerdriver.h"
#include "printtestsupport.h"
#include "common/testsupport.h"

#include "base/zdmsgboxscript.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"
#include "printing/lldesignobjects.h"
#include "printing/llprojectfile.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class DesignerWindow : public ::testing::Test {
protected:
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
        Request.ProjectFile = Dir->filePath(QStringLiteral("form.lld"));
        Request.SketchFile = Dir->filePath(QStringLiteral("form.lls"));
        Request.Values = &Values;
    }
    static QString PreviewText(const TLLDesignerWindow &window)
    {
        return LLPageTextLines(window.Preview().Page).join(u'\n');
    }
    static void SetColumnExpression(TLLDesignerWindow &window, int row, const QString &expression)
    {
        window.tblSpalten->item(row, 1)->setText(expression);
    }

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
    EXPECT_EQ(names, (QStringList{QStringLiteral("AuftragNr|Variable|Text"),
                                  QStringLiteral("Fuss_Summe|Variable|Zahl (Fußzeile)"),
                                  QStringLiteral("ZahlFormatGPreis|Variable|Text"),
                                  QStringLiteral("GPREIS|Feld|Zahl")}));
    EXPECT_EQ(window.lblProblem->text(), QStringLiteral("Das Formular enthält noch kein Objekt."));

    window.btnText->click();
    window.memText->setPlainText(QStringLiteral("\"Rechnung \" & "));
    window.memText->moveCursor(QTextCursor::End);
    window.InsertName(QStringLiteral("AuftragNr"));
    EXPECT_EQ(window.Project().Objects[0].Paragraphs[0].Expression, QStringLiteral("\"Rechnung \" & AuftragNr"));
    EXPECT_TRUE(PreviewText(window).contains(QStringLiteral("Rechnung RG-1001")));
    EXPECT_EQ(window.lblProblem->text(), QStringLiteral("Eine Liste braucht eine Tabelle."));

    // A table column with the price in the program's number format, the first row only.
    window.btnTabelle->click();
    window.tblSpalten->setCurrentCell(0, 1);
    window.InsertName(QStringLiteral("GPREIS"));
    EXPECT_EQ(window.Project().Objects[1].Table.Data[0].Cells[0].Expression, QStringLiteral("GPREIS"));
    SetColumnExpression(window, 0, QStringLiteral("FStr$(GPREIS, ZahlFormatGPreis)"));
    const QString text = PreviewText(window);
    EXPECT_TRUE(text.contains(QStringLiteral("Spalte 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1.234,50"))) << text.toStdString();
    EXPECT_TRUE(window.lblProblem->text().isEmpty());
    EXPECT_FALSE(window.lblVorschau->pixmap().isNull());

    // A name the program never defined, a broken expression.
    SetColumnExpression(window, 0, QStringLiteral("EPREIS"));
    EXPECT_TRUE(window.lblProblem->text().contains(QStringLiteral("unbekannter Name EPREIS")));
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
    EXPECT_FALSE(window.btnNachUnten->isEnabled());
    window.btnNachOben->click();
    window.btnNachOben->click();
    EXPECT_EQ(window.lstObjekte->currentRow(), 1);
    window.lstObjekte->setCurrentRow(2);
    window.btnLoeschen->click();
    EXPECT_EQ(captions(), (QStringList{QStringLiteral("Text: Text1"), QStringLiteral("Text: Text2"),
                                       QStringLiteral("Rechteck: Rechteck1")}));
    for (int i = 0; i < window.lstObjekte->count(); ++i)
        EXPECT_EQ(window.lstObjekte->item(i)->text(), captions()[i]);

    // Position and size in millimetres; the panel shows the selected object.
    window.lstObjekte->setCurrentRow(2);
    window.spnLinks->setValue(33);
    window.spnHoehe->setValue(12.5);
    EXPECT_EQ(window.Project().Objects[2].RectMm, QRectF(33, 20, 60, 12.5));
    window.lstObjekte->setCurrentRow(0);
    EXPECT_EQ(window.spnLinks->value(), 20);

    // A table's font goes to every cell; its columns come and go in both lines.
    window.btnTabelle->click();
    window.btnSpalteNeu->click();
    window.cbxFett->setChecked(true);
    const TLLObject &table = window.Project().Objects.back();
    ASSERT_EQ(LLTableColumnCount(table), 2);
    EXPECT_EQ(LLTableColumn(table, 1).Header, QStringLiteral("\"Spalte 2\""));
    EXPECT_TRUE(table.Table.Header[0].Cells[1].Font.Bold && table.Table.Data[0].Cells[0].Font.Bold);
    EXPECT_EQ(table.Table.Data[0].Cells[0].Font.Family, QStringLiteral("Tahoma")); // only a choice changes it
    window.tblSpalten->setCurrentCell(0, 0);
    window.btnSpalteLoeschen->click();
    ASSERT_EQ(LLTableColumnCount(table), 1);
    EXPECT_EQ(table.Table.Header[0].Cells.size(), table.Table.Data[0].Cells.size());
    EXPECT_EQ(window.tblSpalten->rowCount(), 1);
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
        answers.Answer(mrCancel, QStringLiteral("Sollen die Änderungen gespeichert werden?"));
        answers.Answer(mrNo, QStringLiteral("Sollen die Änderungen gespeichert werden?"));
        int closed = 0;
        QObject::connect(&window, &QDialog::finished, [&] { ++closed; });
        window.btnSchliessen->click();
        EXPECT_EQ(closed, 0);
        window.btnSchliessen->click();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(answers.Asked().front().KeepDataResult, mrYes);
    }
    EXPECT_FALSE(QFile::exists(Request.ProjectFile));
    EXPECT_FALSE(QFile::exists(Request.SketchFile));

    {
        TLLDesignerWindow window(Request);
        window.btnText->click();
        window.btnTabelle->click();
        window.btnSpeichern->click();
        EXPECT_FALSE(window.Modified());
        TScriptedAnswerer answers; // saved: no question
        window.btnSchliessen->click();
    }
    TLLProject saved;
    ASSERT_EQ(LoadLLProject(Request.ProjectFile, saved), LL_OK);
    ASSERT_EQ(saved.Objects.size(), 2U);
    EXPECT_EQ(saved.Kind, LL_PROJECT_LIST);
    EXPECT_EQ(saved.Objects[1].Kind, TLLObject::TKind::Table);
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
        EXPECT_EQ(again.lstObjekte->currentRow(), 0);
        again.btnLoeschen->click();
        TScriptedAnswerer answers;
        answers.Answer(mrNo, QStringLiteral("Sollen die Änderungen gespeichert werden?"));
        again.btnSchliessen->click();
    }
    EXPECT_EQ(bytes(Request.ProjectFile), project);
    EXPECT_EQ(bytes(Request.SketchFile), sketchBytes);

    // A damaged form does not open.
    QFile damaged(Request.ProjectFile);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("kein Formular");
    damaged.close();
    EXPECT_EQ(ShowLLDesigner(Request), LL_ERR_BAD_PROJECT);
}

TEST(Designer, TheDesktopDesignerOpensBehindTheLayoutCallOneAtATime)
{
    // The hooks without a designer of their own take the desktop's.
    TPrintTestHooks testHooks;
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
    int second = 0;
    QStringList names;
    WhenDesignerOpens([&](TLLDesignerWindow &window) {
        TLLComponent other;
        second = other.ZNDefineLayout(QStringLiteral("zwei"), LL_PROJECT_LIST, base);
        for (int i = 0; i < window.lstNamen->topLevelItemCount(); ++i)
            names << window.lstNamen->topLevelItem(i)->text(0);
        window.btnTabelle->click();
        window.tblSpalten->item(0, 1)->setText(QStringLiteral("Name"));
        window.btnSpeichern->click();
        window.btnSchliessen->click();
    });
    EXPECT_TRUE(drucken.Layout());
    EXPECT_EQ(second, LL_ERR_TASK_ACTIVE);
    for (const char *name : {"Seite", "Exemplar", "Summe", "Nr", "Name"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".lld")));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".lls")));

    // The saved form prints its table with every row.
    drucken.AusgabeArt = 4;
    drucken.Print();
    ASSERT_EQ(testHooks.Previews.size(), 1U);
    const QString text = PageTexts(testHooks.Previews[0])[0].join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Meier")) && text.contains(QStringLiteral("Schulz"))) << text.toStdString();
}

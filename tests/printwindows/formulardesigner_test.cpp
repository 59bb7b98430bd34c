// A form designed from its properties dialog: closed unsaved it stores
// nothing; a text and a price column added and saved go into the form's
// row, open again from there, and the print dialog prints them.

#include "printwindowsfixture.h"

#include "../common/prgdataguard.h"
#include "../printing/designerdriver.h"
#include "../printing/printtestsupport.h"
#include "base/zdmsgboxscript.h"
#include "db/znpoolobject.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "printwindows/druckenbearbeitenfrm.h"
#include "printwindows/druckenfrm.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// An invoice head with two positions under the names of the documents' print data.
class TDesignerRechnung : public TCustomDrucken {
public:
    TDesignerRechnung() : TCustomDrucken(QStringLiteral("L"))
    {
        Add<TLLConstItem>(true, false, QStringLiteral("AUFTRAGNR"), QStringLiteral("RG-2002"), LL_TEXT);
        // The number format travels as an item of its own, so that a column formula can name it,
        // as FStr$(GPREIS, ZahlFormatGPreis) does below. It turns 1234.5 into "1.234,50".
        Add<TLLConstItem>(true, true, QStringLiteral("ZahlFormatGPreis"), QStringLiteral("--,---,--&.##"), LL_TEXT);
        // The pointer is kept because SetDetail changes the value of this one item for each
        // position.
        FGPreis = Add<TLLNumericItem>(false, true, QStringLiteral("GPREIS"), TBcd(), LL_NUMERIC);
    }
    // The master loop runs once: FMaster goes from 0 to 1, where EOFMaster becomes true. The
    // detail loop is started anew by OpenDetail and ends at index 2, the number of prices.
    void FirstMaster() override { FMaster = 0; }
    void NextMaster() override { ++FMaster; }
    bool EOFMaster() override { return FMaster >= 1; }
    int RecordCountMaster() override { return 1; }
    void OpenDetail() override { SetDetail(0); }
    void NextDetail() override { SetDetail(FDetail + 1); }
    bool EOFDetail() override { return FDetail >= int(std::size(kPreise)); }
    int RecordCountDetail() override { return int(std::size(kPreise)); }

private:
    static constexpr const char *kPreise[] = {"12.5", "1234.5"};
    // FDetail is set first because EOFDetail reads it. Stepping to index 2 therefore leaves the
    // item at 1234.5 and does not read past the end of kPreise.
    void SetDetail(int detail)
    {
        FDetail = detail;
        if (!EOFDetail())
            FGPreis->Value = TBcd::Parse(QLatin1String(kPreise[detail]));
    }
    int FMaster = 0, FDetail = 0;
    TLLNumericItem *FGPreis;
};

class FormularDesigner : public TPrintWindowsFixture {
protected:
    void SetUp() override
    {
        TPrintWindowsFixture::SetUp();
        // The desktop designer, driven through its widgets.
        Hooks.Designer = [](const TLLDesignRequest &request) { return ShowLLDesigner(request); };
        formular = TDruckformular::GetObjHandle();
        drucker = TDruckformularPrinter::GetObjHandle();
        dialog = MakeBaseForm<TfrmDruckenBearbeiten>();
        AddForm(1, QStringLiteral("AtrLRG"), QStringLiteral("L"), QStringLiteral("Rechnung"));
        // The form has to be open before Fill, which is handed the object as it stands.
        EXPECT_TRUE(formular->OpenLfdnr(1));
        dialog->Fill(*formular, *drucker, &drucken, nullptr);
    }
    void TearDown() override
    {
        // The dialog goes first, since Fill was given the two objects behind the handles and the
        // print data.
        dialog.reset();
        formular = {};
        drucker = {};
        TPrintWindowsFixture::TearDown();
    }
    // Counts the forms with neither project nor sketch. With the single form of this fixture, 1
    // means nothing was stored.
    int BlobsNull()
    {
        return Count(QStringLiteral("select count(*) from DRUCKFORMULAR where LLDATA is null and LLSKETCH is null"));
    }

    TZNObjHandle<TDruckformular> formular;
    TZNObjHandle<TDruckformularPrinter> drucker;
    TDesignerRechnung drucken;
    TFormPtr<TfrmDruckenBearbeiten> dialog;
};

} // namespace

TEST_F(FormularDesigner, ANewFormClosedUnsavedStoresNothing)
{
    TScriptedAnswerer answers;
    // The form has no project yet, so opening the designer brings this message. Remaining() being
    // 0 afterwards proves that it was shown.
    answers.Answer(mrOk, QStringLiteral("Formulardatei nicht gefunden."));
    // Has to be set before the click on btnLayout, because the designer opens and closes within
    // that click.
    WhenDesignerOpens([](TLLDesignerWindow &window) { window.btnSchliessen->click(); });
    dialog->btnLayout->click();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(BlobsNull(), 1);
    EXPECT_EQ(dialog->lblFormularInDB->text(), QStringLiteral("nicht vorhanden"));
}

TEST_F(FormularDesigner, ATextAndAPriceColumnRoundTripThroughTheFormToThePdf)
{
    QString preview;
    WhenDesignerOpens([&](TLLDesignerWindow &window) {
        window.btnText->click();
        // Contents are formulas: quoted text joined by & with an item of the print data, here
        // giving "Rechnung RG-2002".
        window.memText->setPlainText(QStringLiteral("\"Rechnung \" & AUFTRAGNR"));
        window.btnTabelle->click();
        // Cell 0 of a column's row is its heading, again a formula and so quoted; cell 1 is its
        // content.
        window.tblSpalten->item(0, 0)->setText(QStringLiteral("\"Gesamtpreis\""));
        window.tblSpalten->item(0, 1)->setText(QStringLiteral("FStr$(GPREIS, ZahlFormatGPreis)"));
        // Taken before saving, so the preview shows the project as it is being edited.
        preview = LLPageTextLines(window.Preview().Page).join(u'\n');
        window.btnSpeichern->click();
        window.btnSchliessen->click();
    });
    dialog->btnLayout->click();
    // The first page shown while designing: the first position only.
    EXPECT_TRUE(preview.contains(QStringLiteral("Rechnung RG-2002"))) << preview.toStdString();
    EXPECT_TRUE(preview.contains(QStringLiteral("12,50")) && !preview.contains(QStringLiteral("1.234,50")))
        << preview.toStdString();
    EXPECT_EQ(dialog->lblFormularInDB->text(), QStringLiteral("vorhanden"));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULAR where LLDATA is not null and LLSKETCH is not "
                                   "null")),
              1);
    // The stored sketch is recognised by the signature at the start of a PNG file.
    EXPECT_TRUE(Value(QStringLiteral("select LLSKETCH from DRUCKFORMULAR")).toByteArray().startsWith("\x89PNG"));

    // Designed again: the stored form opens with its objects, the change is stored.
    int objects = 0;
    WhenDesignerOpens([&](TLLDesignerWindow &window) {
        objects = window.lstObjekte->count();
        // Row 0 is the text, which was added before the table. Selecting it brings its formula
        // into memText.
        window.lstObjekte->setCurrentRow(0);
        window.memText->setPlainText(QStringLiteral("\"Rechnung Nr. \" & AUFTRAGNR"));
        window.btnSpeichern->click();
        window.btnSchliessen->click();
    });
    dialog->btnLayout->click();
    // The text and the table, both read back from the stored form.
    EXPECT_EQ(objects, 2);

    // Only the print needs pdftotext; everything checked above counts even when the rest is
    // skipped.
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    // The window takes ownership of its print data, so it gets a new object and not the fixture's
    // drucken.
    TfrmDrucken *window = ShowDrucken(nullptr, QStringLiteral("AtrLRG"), std::make_unique<TDesignerRechnung>(), false);
    ASSERT_TRUE(window && window->HasForm());
    const QString text = PrintToPdfText(*window);
    // The changed text shows that the second save was stored, the heading that the table survived
    // it. Unlike the preview, the print runs through both positions.
    for (const char *expected : {"Rechnung Nr. RG-2002", "Gesamtpreis", "12,50", "1.234,50"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

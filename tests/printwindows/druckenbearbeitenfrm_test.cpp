// The properties dialog of a form and the designer run on its files.

#include "printwindowsfixture.h"

#include "../common/prgdataguard.h"
#include "../printing/printtestsupport.h"
#include "base/zdmsgboxscript.h"
#include "db/znpoolobject.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "printing/llconsts.h"
#include "printing/llprinterfile.h"
#include "printwindows/druckenbearbeitenfrm.h"
#include "printwindows/druckformulardateien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// Drives the properties dialog of one form and DruckLayout, which runs the designer on the form's
// files. A test inserts rows with AddForm, Fill loads one into the dialog, and the checks then
// read the database to see what was written. The form handle, the printer handle and the print are
// shared by the dialog and DruckLayout. The designer, the message boxes and the rights are
// replaced by hooks and scripts, so the tests run without a user.
class DruckenBearbeiten : public TPrintWindowsFixture {
protected:
    void SetUp() override
    {
        TPrintWindowsFixture::SetUp();
        formular = TDruckformular::GetObjHandle();
        drucker = TDruckformularPrinter::GetObjHandle();
        dialog = MakeBaseForm<TfrmDruckenBearbeiten>();
    }
    // The dialog goes first because Fill handed it references to both handles. The handles are
    // released before the base fixture tears down.
    void TearDown() override
    {
        dialog.reset();
        formular = {};
        drucker = {};
        TPrintWindowsFixture::TearDown();
    }
    // A failed ASSERT leaves only this helper, not the calling test, so a missing row shows up as
    // a failure here followed by checks on an unfilled dialog.
    void Fill(int lfdnr)
    {
        ASSERT_TRUE(formular->OpenLfdnr(lfdnr));
        dialog->Fill(*formular, *drucker, &drucken, nullptr);
    }
    QStringList LinkCaptions() const
    {
        QStringList captions;
        for (int i = 0; i < dialog->comFormularlink->count(); ++i)
            captions << dialog->comFormularlink->itemText(i);
        return captions;
    }

    TZNObjHandle<TDruckformular> formular;
    TZNObjHandle<TDruckformularPrinter> drucker;
    // The dialog gets the address of this print in Fill, so it is a member that outlives the
    // dialog and not a local of the helper.
    TMemoryDrucken drucken{QStringLiteral("L"), {QStringLiteral("Meier")}};
    TFormPtr<TfrmDruckenBearbeiten> dialog;
};

} // namespace

TEST_F(DruckenBearbeiten, FieldsComeFromTheRowAndGoBackOnOk)
{
    // Form 2 shares module and kind with form 1 and may be linked; form 3 differs in its kind, E
    // instead of L, and must not be offered.
    AddForm(1, QStringLiteral("AtrLRG"), QStringLiteral("L"), QStringLiteral("Rechnung"), QStringLiteral("R"));
    AddForm(2, QStringLiteral("AtrLRG"), QStringLiteral("L"), QStringLiteral("Lieferschein"));
    AddForm(3, QStringLiteral("AtrLRG"), QStringLiteral("E"), QStringLiteral("Etikett"));
    Exec(QStringLiteral("update DRUCKFORMULAR set EMAILANLAGETYP='ODT', AUSDRUCKE=2, EMAILTEXT='Hallo' where LFDNR=1"));
    drucken.EMailToVoreinstellung = QStringLiteral("kunde@firma.de");
    Fill(1);
    // The link list: none, then the other forms of module and kind, never the form itself.
    EXPECT_EQ(LinkCaptions(), (QStringList{QStringLiteral("-"), QStringLiteral("Lieferschein")}));
    EXPECT_EQ(dialog->comFormularlink->currentIndex(), 0);
    EXPECT_EQ(dialog->edtBezeichnung->text(), QStringLiteral("Rechnung"));
    // The edit takes its limit from the size of the database column, so a text too long for the
    // row cannot be typed.
    EXPECT_EQ(dialog->edtBezeichnung->maxLength(), formular->FieldByName(QStringLiteral("BEZEICHNUNG")).Size());
    EXPECT_EQ(dialog->spedtAusdrucke->value(), 2);
    EXPECT_EQ(dialog->comEMailAnlageTyp->currentText(), QStringLiteral("PDF Dokument")); // unknown type: the first
    EXPECT_EQ(dialog->memEMailText->toPlainText(), QStringLiteral("Hallo"));
    EXPECT_EQ(dialog->lblFormularInDB->text(), QStringLiteral("nicht vorhanden"));
    // A click on a disabled button does nothing, so this is checked first to keep a failure below
    // from being misread.
    ASSERT_TRUE(dialog->btnVoreinstellung->isEnabled());
    dialog->btnVoreinstellung->click();
    EXPECT_EQ(dialog->edtEMailTo->text(), QStringLiteral("kunde@firma.de"));

    dialog->edtSortierung->setText(QStringLiteral("X"));
    dialog->spedtAusdrucke->setValue(3);
    dialog->comFormularlink->setCurrentIndex(1);
    dialog->comEMailAnlageTyp->setCurrentText(QStringLiteral("Text"));
    dialog->Store();
    // The string is the columns in order: sort key X, 3 copies, link 2 (the LFDNR of
    // "Lieferschein", not its list index 1), type TXT for "Text", then the address. A null in one
    // column would make the whole concatenation null.
    EXPECT_EQ(Value(QStringLiteral("select SORTIERUNG || AUSDRUCKE || FORMULARLINK || EMAILANLAGETYP || EMAILTO from "
                                   "DRUCKFORMULAR where LFDNR=1"))
                  .toString(),
              QStringLiteral("X32TXTkunde@firma.de"));
}

TEST_F(DruckenBearbeiten, WriteProtectionOpensOnlyWithCtrlAltRAndTheRight)
{
    AddForm(1, QStringLiteral("AtrLRG"), QStringLiteral("L"), QStringLiteral("Rechnung"));
    Exec(QStringLiteral("update DRUCKFORMULAR set READONLY='J' where LFDNR=1"));
    Fill(1);
    // Unlocked means all three controls together; one that stays disabled makes this false.
    auto unlocked = [this] {
        return dialog->dbcbxReadonly->isEnabled() && dialog->btnLayout->isEnabled() && dialog->btnImport->isEnabled();
    };
    EXPECT_FALSE(dialog->btnLayout->isEnabled());
    EXPECT_FALSE(dialog->btnImport->isEnabled());
    EXPECT_TRUE(dialog->btnExport->isEnabled());
    // The modifiers must match exactly: an additional Shift makes the key an ordinary one, and
    // false tells the caller it was not handled.
    EXPECT_FALSE(dialog->Entsperren(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
    EXPECT_FALSE(unlocked());
    // With the right refused the key still counts as handled, hence true, but the controls stay
    // locked. The return value therefore does not say whether the form was unlocked.
    Refused = {73729};
    EXPECT_TRUE(dialog->Entsperren(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(unlocked());
    Refused.clear();
    EXPECT_TRUE(dialog->Entsperren(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_TRUE(unlocked());
    // The box writes the row at once, also when the dialog is cancelled.
    dialog->dbcbxReadonly->setChecked(false);
    EXPECT_EQ(Value(QStringLiteral("select READONLY from DRUCKFORMULAR")).toString(), QStringLiteral("N"));

    // The designer refuses a write-protected form.
    Exec(QStringLiteral("update DRUCKFORMULAR set READONLY='J' where LFDNR=1"));
    // The row was changed by SQL behind the object's back, so it is opened again to read the new
    // READONLY.
    ASSERT_TRUE(formular->OpenLfdnr(1));
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Das Formular ist schreibgeschützt,\nund kann daher nicht bearbeitet werden."));
    int designed = 0;
    // The comma operator counts the call and then returns LL_OK, so the count stays 0 only if the
    // designer was not started.
    Hooks.Designer = [&](const TLLDesignRequest &) { return ++designed, LL_OK; };
    DruckLayout(&drucken, *formular, *drucker, nullptr);
    EXPECT_EQ(designed, 0);
    EXPECT_EQ(answers.Remaining(), 0);
}

// The designer works on temporary files, and DruckLayout takes into the database what it finds
// there afterwards. The hooks play the designer by writing those files or by leaving them out.
TEST_F(DruckenBearbeiten, TheDesignerStoresWhatItSaved)
{
    AddForm(1, QStringLiteral("AtrLRG"), QStringLiteral("L"), QStringLiteral("Rechnung"));
    ASSERT_TRUE(formular->OpenLfdnr(1));
    // Closed without saving a new form: nothing stored.
    QString designedFile;
    Hooks.Designer = [&](const TLLDesignRequest &request) {
        designedFile = request.ProjectFile;
        return LL_OK;
    };
    {
        TScriptedAnswerer answers;
        // The hook reports success but writes no project file. The missing file alone decides that
        // there is nothing to store, and the user is told.
        answers.Answer(mrOk, QStringLiteral("Formulardatei nicht gefunden."));
        DruckLayout(&drucken, *formular, *drucker, nullptr);
        EXPECT_EQ(answers.Remaining(), 0);
    }
    EXPECT_TRUE(designedFile.endsWith(QStringLiteral("AtrLRGL.lld")));
    // The table holds a single row, so a count of 1 means that both blobs are still null.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULAR where LLDATA is null and LLSKETCH is null")), 1);

    // Saved with a printer: the blobs and this user's printer row.
    Hooks.Designer = [&](const TLLDesignRequest &request) {
        // Cutting the four characters ".lld" gives the common base, for example "AtrLRGL".
        // Project, sketch and printer settings lie side by side under it and differ only in their
        // extension.
        const QString base = request.ProjectFile.chopped(4);
        WriteFile(base + QStringLiteral(".lld"), ProjectBytes());
        WriteFile(base + QStringLiteral(".lls"), SketchBytes());
        WriteFile(base + QStringLiteral(".llp"), PrinterBytes(QStringLiteral("Lager")));
        return LL_OK;
    };
    DruckLayout(&drucken, *formular, *drucker, nullptr);
    EXPECT_EQ(Value(QStringLiteral("select LLDATA from DRUCKFORMULAR")).toByteArray(), ProjectBytes());
    EXPECT_EQ(Value(QStringLiteral("select LLSKETCH from DRUCKFORMULAR")).toByteArray(), SketchBytes());
    // The driver name is taken out of the printer file and kept in its own column, in the row of
    // user 7.
    EXPECT_EQ(Value(QStringLiteral("select TREIBER from DRUCKFORMULARPRINTER where BENUTZERLFDNR=7")).toString(),
              QStringLiteral("Lager"));
    EXPECT_FALSE(QFile::exists(designedFile)); // the temporary files are gone
    // The dialog's check shows the stored form.
    Fill(1);
    EXPECT_EQ(dialog->lblFormularInDB->text(), QStringLiteral("vorhanden"));

    // The layout right.
    Refused = {73731};
    designedFile.clear();
    DruckLayout(&drucken, *formular, *drucker, nullptr);
    // Rights records the numbers of the rights asked for, so the last entry shows that this call
    // checked the layout right.
    EXPECT_EQ(Rights.last(), 73731);
    EXPECT_TRUE(designedFile.isEmpty());
}

TEST_F(DruckenBearbeiten, ImportAndExportThroughTheFileDialogs)
{
    AddForm(1, QStringLiteral("Kun"), QStringLiteral("L"), QStringLiteral("Liste"));
    Fill(1);
    QTemporaryDir dir;
    const QString folder = dir.path();
    WriteFile(folder + QStringLiteral("/x.lst"), ProjectBytes());
    WriteFile(folder + QStringLiteral("/bild.png"), SketchBytes());
    TScriptedAnswerer answers;
    // The answers are used in the order the dialogs appear. There is no x.lsv beside x.lst, so the
    // import needs a second file dialog for the sketch.
    answers.AnswerFile(folder + QStringLiteral("/x.lst"));
    answers.AnswerFile(folder + QStringLiteral("/bild.png")); // the sketch is asked for
    dialog->btnImport->click();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(dialog->lblFormularInDB->text(), QStringLiteral("vorhanden"));

    answers.AnswerFile(folder + QStringLiteral("/y.lst"));
    dialog->btnExport->click();
    // Only the project file is chosen for the export; the sketch follows under the same base name
    // with the extension lsv.
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/y.lsv")), SketchBytes());

    WriteFile(folder + QStringLiteral("/z.lst"), "fremd");
    // With a matching sketch beside the project no second file dialog opens, so the one file
    // answer and the message are all that is scripted.
    WriteFile(folder + QStringLiteral("/z.lsv"), SketchBytes());
    answers.AnswerFile(folder + QStringLiteral("/z.lst"));
    answers.Answer(mrOk, QStringLiteral("Druckformular hat falsches Format"));
    dialog->btnImport->click();
    EXPECT_EQ(answers.Remaining(), 0);
    // The rejected import must leave the project of the first import in the row.
    EXPECT_EQ(Value(QStringLiteral("select LLDATA from DRUCKFORMULAR")).toByteArray(), ProjectBytes());
}

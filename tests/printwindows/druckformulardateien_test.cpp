// The engine files of a stored form: the temporary copies of one action,
// and import and export with the file names of each form kind.

#include "printwindowsfixture.h"

#include "db/znpoolobject.h"
#include "model/btobj.h"
#include "printwindows/druckformulardateien.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Both handles are fetched after the base SetUp, because the host with its database exists only
// from then on. Each test gets its own fixture object, so the position of a handle and the files
// in folder never carry over into the next test.
class DruckformularDateien : public TPrintWindowsFixture {
protected:
    void SetUp() override
    {
        TPrintWindowsFixture::SetUp();
        formular = TDruckformular::GetObjHandle();
        drucker = TDruckformularPrinter::GetObjHandle();
    }
    void TearDown() override
    {
        // The handles are let go while the host still stands; the base TearDown destroys it.
        formular = {};
        drucker = {};
        TPrintWindowsFixture::TearDown();
    }
    // Leaves formular standing on the given form, and the export test relies on that: it calls
    // ExportDruckformular without opening the form itself. A failed ASSERT here ends only this
    // helper, so the calling test runs on.
    void StoreBlobs(int lfdnr)
    {
        ASSERT_TRUE(formular->OpenLfdnr(lfdnr));
        formular->Edit();
        formular->Set_LLDATA(ProjectBytes());
        formular->Set_LLSKETCH(SketchBytes());
        formular->Post();
    }

    TZNObjHandle<TDruckformular> formular;
    TZNObjHandle<TDruckformularPrinter> drucker;
    // Removed with all its files when the fixture object is destroyed.
    QTemporaryDir folder;
};

} // namespace

TEST_F(DruckformularDateien, TemporaryFilesOfOneActionGoAtItsEnd)
{
    AddForm(1, QStringLiteral("AtrLRG"), QStringLiteral("L"), QStringLiteral("Rechnung"));
    ASSERT_TRUE(formular->OpenLfdnr(1));
    QString base;
    {
        // A form without blobs writes nothing: the designer starts on a new project.
        TDruckformularTempFiles files(*formular);
        ASSERT_FALSE(files.IsEmpty());
        base = files.BaseName();
        // The base name is MODUL followed by TYP: "AtrLRG" and "L" give "AtrLRGL".
        EXPECT_EQ(QFileInfo(base).fileName(), QStringLiteral("AtrLRGL"));
        files.WriteForm(*formular);
        EXPECT_FALSE(files.Exists(QStringLiteral("lld")));
        EXPECT_FALSE(files.Exists(QStringLiteral("lls")));
    }
    // The first object is gone by now, so its name is free again and the next one gets the same
    // base.
    StoreBlobs(1);
    StoreBenutzerDrucker(*drucker, 1, 7, PrinterBytes(QStringLiteral("Buero")), QStringLiteral("Buero"));
    // The action is left by an exception, so both objects are destroyed by unwinding before the
    // handler is entered. The check below therefore covers the failing print, not just the normal
    // end of a scope.
    try {
        TDruckformularTempFiles files(*formular);
        EXPECT_EQ(files.BaseName(), base);
        files.WriteForm(*formular);
        ASSERT_TRUE(OpenBenutzerDrucker(*drucker, 1, 7));
        files.WritePrinter(drucker.get());
        EXPECT_EQ(files.Read(QStringLiteral("lld")), ProjectBytes());
        EXPECT_EQ(files.Read(QStringLiteral("lls")), SketchBytes());
        EXPECT_EQ(files.Read(QStringLiteral("llp")), PrinterBytes(QStringLiteral("Buero")));
        // A second action at the same time takes the next free name.
        TDruckformularTempFiles second(*formular);
        // The first object still lives here and holds "AtrLRGL", so the second one becomes
        // "AtrLRGL1".
        EXPECT_EQ(second.BaseName(), base + u'1');
        throw Exception(QStringLiteral("Fehler im Druck"));
    } catch (const Exception &) {
    }
    for (const char *extension : {".lld", ".lls", ".llp"})
        EXPECT_FALSE(QFileInfo::exists(base + QLatin1String(extension))) << extension;

    // Another user has no printer row: a stale printer file goes.
    TDruckformularTempFiles files(*formular);
    // Written by hand under the name WritePrinter would use, so that only its removal can make the
    // last check pass.
    WriteFile(files.File(QStringLiteral("llp")), "alt");
    EXPECT_FALSE(OpenBenutzerDrucker(*drucker, 1, 8));
    files.WritePrinter(drucker.get());
    EXPECT_FALSE(files.Exists(QStringLiteral("llp")));
}

TEST_F(DruckformularDateien, ImportTakesTheFilesOfTheFormKind)
{
    struct TCase {
        const char *Typ, *Project, *Sketch, *Printer;
    };
    // Type L accepts two sets of extensions, E and K are tried with one each. The upper-case
    // "x.LLD" beside lower-case companions shows that the case of the project's extension does not
    // matter.
    const TCase cases[] = {
        {"L", "x.lst", "x.lsv", "x.lsp"},
        {"L", "x.LLD", "x.lls", "x.llp"},
        {"E", "x.lbl", "x.lbv", "x.lbp"},
        {"K", "x.cdr", "x.crv", "x.crp"},
    };
    int lfdnr = 0;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Project);
        ++lfdnr;
        AddForm(lfdnr, QStringLiteral("Kun"), QLatin1String(c.Typ), QStringLiteral("Liste"));
        // A new folder for each case: the files all share the stem "x", so leftovers of an earlier
        // case could otherwise be picked up.
        QTemporaryDir dir;
        WriteFile(dir.filePath(QLatin1String(c.Project)), ProjectBytes());
        WriteFile(dir.filePath(QLatin1String(c.Sketch)), SketchBytes());
        WriteFile(dir.filePath(QLatin1String(c.Printer)), PrinterBytes(QStringLiteral("Lager")));
        ASSERT_TRUE(formular->OpenLfdnr(lfdnr));
        // Only the project file is named; the import has to find sketch and printer file beside it
        // by the extensions of the form kind. With nullptr there is no callback to ask for a
        // sketch.
        EXPECT_EQ(ImportDruckformular(*formular, *drucker, 7, dir.filePath(QLatin1String(c.Project)), nullptr),
                  TFormularImport::Gespeichert);
        EXPECT_EQ(Value(QStringLiteral("select LLDATA from DRUCKFORMULAR where LFDNR=%1").arg(lfdnr)).toByteArray(),
                  ProjectBytes());
        EXPECT_EQ(Value(QStringLiteral("select LLSKETCH from DRUCKFORMULAR where LFDNR=%1").arg(lfdnr)).toByteArray(),
                  SketchBytes());
        // TREIBER has to hold the printer name that was inside the printer file, in the row of
        // this form and user 7.
        EXPECT_EQ(Value(QStringLiteral("select TREIBER from DRUCKFORMULARPRINTER where DRUCKFORMULARLFDNR=%1 and "
                                       "BENUTZERLFDNR=7")
                            .arg(lfdnr))
                      .toString(),
                  QStringLiteral("Lager"));
    }
}

TEST_F(DruckformularDateien, ImportWithoutItsFilesOrInAForeignFormatStoresNothing)
{
    AddForm(1, QStringLiteral("Kun"), QStringLiteral("L"), QStringLiteral("Liste"));
    ASSERT_TRUE(formular->OpenLfdnr(1));
    const QString project = folder.filePath(QStringLiteral("x.lst"));
    // Nothing has been written to the folder yet, so the project itself is missing.
    EXPECT_EQ(ImportDruckformular(*formular, *drucker, 7, project, nullptr), TFormularImport::NichtGefunden);

    // The sketch is asked for: cancelled, or named but missing.
    WriteFile(project, ProjectBytes());
    // Counts the calls of the callback. Both imports below find the project but no sketch, so each
    // has to ask once, which makes 2.
    int asked = 0;
    // An empty name from the callback means cancelled, which is told apart from a named file that
    // does not exist.
    EXPECT_EQ(ImportDruckformular(*formular, *drucker, 7, project, [&] { ++asked; return QString(); }),
              TFormularImport::Abgebrochen);
    EXPECT_EQ(ImportDruckformular(*formular, *drucker, 7, project,
                                  [&] { ++asked; return folder.filePath(QStringLiteral("fehlt.png")); }),
              TFormularImport::NichtGefunden);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(FormularImportText(TFormularImport::NichtGefunden), QStringLiteral("Formulardateien nicht gefunden."));

    // Files of another program's engine are refused.
    WriteFile(folder.filePath(QStringLiteral("x.lsv")), SketchBytes());
    WriteFile(project, "fremdes Format");
    EXPECT_EQ(ImportDruckformular(*formular, *drucker, 7, project, nullptr), TFormularImport::FalschesFormat);
    // The project is made valid again so that the broken sketch alone causes the second refusal.
    WriteFile(project, ProjectBytes());
    WriteFile(folder.filePath(QStringLiteral("x.lsv")), "kein Bild");
    EXPECT_EQ(ImportDruckformular(*formular, *drucker, 7, project, nullptr), TFormularImport::FalschesFormat);
    EXPECT_EQ(FormularImportText(TFormularImport::FalschesFormat),
              QStringLiteral("Druckformular hat falsches Format, ist defekt oder fehlt."));
    // The one form still has both blobs null after five refused imports; a valid project with a
    // bad sketch must not leave half a form behind.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULAR where LLDATA is null and LLSKETCH is null")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULARPRINTER")), 0);
}

TEST_F(DruckformularDateien, ExportWritesTheSketchAndTheUsersPrinterBesideTheProject)
{
    AddForm(1, QStringLiteral("Kun"), QStringLiteral("K"), QStringLiteral("Karte"));
    StoreBlobs(1);
    const QString card = folder.filePath(QStringLiteral("x.cdr"));
    ASSERT_TRUE(ExportDruckformular(*formular, *drucker, 7, card));
    EXPECT_EQ(ReadFile(card), ProjectBytes());
    EXPECT_EQ(ReadFile(folder.filePath(QStringLiteral("x.crv"))), SketchBytes());
    // User 7 has no printer row yet: the export still succeeds and just leaves out the printer
    // file.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("x.crp"))));

    StoreBenutzerDrucker(*drucker, 1, 7, PrinterBytes(QStringLiteral("Buero")), QStringLiteral("Buero"));
    // Exports over the files of the first run, this time with the printer file.
    ASSERT_TRUE(ExportDruckformular(*formular, *drucker, 7, card));
    EXPECT_EQ(ReadFile(folder.filePath(QStringLiteral("x.crp"))), PrinterBytes(QStringLiteral("Buero")));

    // And back in: the exported files make the same form.
    AddForm(2, QStringLiteral("Kun"), QStringLiteral("K"), QStringLiteral("Kopie"));
    ASSERT_TRUE(formular->OpenLfdnr(2));
    EXPECT_EQ(ImportDruckformular(*formular, *drucker, 7, card, nullptr), TFormularImport::Gespeichert);
    EXPECT_EQ(Value(QStringLiteral("select LLSKETCH from DRUCKFORMULAR where LFDNR=2")).toByteArray(), SketchBytes());
}

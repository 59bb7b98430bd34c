// The document folders of records: their names and base folders, the folder
// an address keeps when its search term changes, the test for documents that
// creates nothing, and imports as copies and as links.

#include "dokumenttestrecords.h"

#include "base/zdmsgboxscript.h"
#include "forms/filedokumenter.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Each test adds rows to a fresh Records object, opens one as an object, hands it to a
// TFileDokumenter and compares the path or the files on disk. The base folder is only named in
// SetUp, not created, so a test can show that a call left the disk untouched by checking that
// Base() still does not exist.
class DokumentFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Base() asks Records for its path, so the object must be assigned before the next line
        // evaluates its argument.
        Records = std::make_unique<TDokumentTestRecords>();
        Records->SetBaseFolders(Base());
    }
    // The objects a test opened are locals of its body and already gone here, so the records
    // outlive everything that was opened from them.
    void TearDown() override { Records.reset(); }

    QString Base() const { return Records->Path(QStringLiteral("Basis")); }
    QString Dokumente() const { return Base() + QStringLiteral("/Dokumente/"); }
    // The folder the record resolves to, below Dokumente; empty when none.
    QString FolderOf(int lfdnr)
    {
        // Every call opens the record again and uses a new dokumenter, so nothing found by an
        // earlier call can hide a change on disk. The object is declared first and therefore
        // outlives the raw pointer that doku holds.
        auto object = Records->Open(lfdnr);
        TFileDokumenter doku;
        doku.ZNDBObject = object.get();
        doku.CalcDokumentPath();
        const QString path = doku.DokumentPath();
        // A path outside Dokumente() comes back whole, so a wrong base folder is visible in the
        // failed comparison.
        return path.startsWith(Dokumente()) ? path.mid(Dokumente().size()) : path;
    }
    static QByteArray Content(const QString &file)
    {
        // A file that cannot be opened gives the marker <fehlt>, which a comparison can tell from
        // an empty file.
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<fehlt>");
    }

    std::unique_ptr<TDokumentTestRecords> Records;
};

TEST_F(DokumentFolders, EachKindHasItsFolderNamedByNumberAndForAddressesBySearchTerm)
{
    // The number is trimmed but the search term is not: " 77 " and " Holz & Co " give "LfrNr 77 -
    // " followed by the term with its own blanks, hence two in a row. An empty term still leaves
    // the separator, as in "MabNr 3 - ". A slash or tab becomes an underscore, while ".." may stay
    // because behind the prefix it is no path component of its own.
    const struct {
        int Art;
        const char *Nummer;
        const char *Suchbegriff;
        const char *Folder;
    } cases[] = {
        {daKunde, "10023", "MUELLER", "Kunden/KdNr 10023 - MUELLER"},
        {daLieferant, " 77 ", " Holz & Co ", "Lieferanten/LfrNr 77 -  Holz & Co "},
        {daMitarbeiter, "3", "", "Mitarbeiter/MabNr 3 - "},
        {daAuftrag, "4711", "", "Aufträge/AtrNr 4711"},
        {daBestellung, "900", "", "Bestellungen/BstNr 900"},
        {daArtikel, "A-100", "", "Artikel/Artikel A-100"},
        {daOPAuftrag, "4711", "", "OPAufträge/OP-AtrNr 4711"},
        {daOPBestellung, "2001", "", "OPBestellungen/OP-BstNr 2001"},
        // Typed names never make a subfolder nor leave the kind's folder.
        {daKunde, "12", "A/B\tC", "Kunden/KdNr 12 - A_B_C"},
        {daKunde, "13", "..", "Kunden/KdNr 13 - .."},
        {daArtikel, "../x", "", "Artikel/Artikel .._x"},
        {daArtikel, "*[?]", "", "Artikel/Artikel *[?]"},
    };
    // Both loops count from 1 in table order, so the record resolved for a case is the one added
    // for it.
    int lfdnr = 0;
    for (const auto &c : cases)
        Records->Add(++lfdnr, c.Art, QString::fromUtf8(c.Nummer), QString::fromUtf8(c.Suchbegriff));
    lfdnr = 0;
    for (const auto &c : cases)
        EXPECT_EQ(FolderOf(++lfdnr), QString::fromUtf8(c.Folder)) << c.Nummer;
    EXPECT_FALSE(QFileInfo::exists(Base())) << "calculating creates nothing";
}

TEST_F(DokumentFolders, ARecordOfNoKindOrNoRowHasNoFolderAndImportsNothing)
{
    Records->Add(1, -1, QStringLiteral("1"));
    // The source file really exists, so a refused import can only come from the record.
    const QString file = Records->WriteFile(QStringLiteral("Scan/a.pdf"));
    auto noKind = Records->Open(1);
    // Number 2 was never added, so this object stands on no row, while number 1 has a row but a
    // kind of -1.
    auto noRow = Records->Open(2);
    // The casts give the braced list one element type, which deduction needs with a nullptr among
    // the pointers.
    for (TZNDBObject *object : {static_cast<TZNDBObject *>(noKind.get()), static_cast<TZNDBObject *>(noRow.get()),
                                static_cast<TZNDBObject *>(nullptr)}) {
        TFileDokumenter doku;
        doku.ZNDBObject = object;
        doku.Files.Add(file);
        EXPECT_FALSE(doku.ExistsDokuments());
        EXPECT_EQ(doku.DokumentPath(), QString());
        EXPECT_FALSE(doku.CreateDokumentPath());
        EXPECT_FALSE(doku.Import(QString(), false));
        EXPECT_FALSE(doku.Import(QString(), true));
    }
    EXPECT_FALSE(QFileInfo::exists(Base()));
}

TEST_F(DokumentFolders, BaseFoldersComeFromTheUsersSettingsBlankMeaningTheDocumentsFolder)
{
    Records->Add(1, daKunde, QStringLiteral("1"), QStringLiteral("A"));
    Records->Add(2, daArtikel, QStringLiteral("B-2"));
    auto kunde = Records->Open(1);
    auto artikel = Records->Open(2);
    TFileDokumenter doku;
    // One dokumenter serves all calls on purpose: the base folders belong to it, and the test is
    // about when it reads them.
    auto pathOf = [&doku](TZNDBObject *object) {
        doku.ZNDBObject = object;
        doku.CalcDokumentPath();
        return doku.DokumentPath();
    };

    // Written after doku was constructed, so the first expectation below must still see the old
    // base folder.
    UserSetupBin().WriteString(QStringLiteral("DokumentePfadKun"), QStringLiteral("   "));
    UserSetupBin().WriteString(QStringLiteral("DokumentePfadArt"), Base() + QStringLiteral("/Art/"));
    EXPECT_EQ(pathOf(kunde.get()), Base() + QStringLiteral("/Dokumente/Kunden/KdNr 1 - A")) << "read once, at creation";
    // Init() reads the settings again. The blank value then leads to "Eigene Dateien", and the
    // trailing slash of the article's setting must not be doubled before "Dokumente".
    doku.Init();
    EXPECT_EQ(pathOf(kunde.get()), Records->Path(QStringLiteral("Eigene Dateien/Dokumente/Kunden/KdNr 1 - A")));
    EXPECT_EQ(pathOf(artikel.get()), Base() + QStringLiteral("/Art/Dokumente/Artikel/Artikel B-2"));
    // The kind's folder belongs to the record calculated last, so this line depends on the article
    // call directly above.
    EXPECT_EQ(doku.DokumentKindPath(), Base() + QStringLiteral("/Art/Dokumente/Artikel"));
}

TEST_F(DokumentFolders, AFolderThatCannotBeMadeIsReportedNotRaised)
{
    Records->Add(1, daKunde, QStringLiteral("1"), QStringLiteral("A"));
    auto kunde = Records->Open(1);
    TFileDokumenter doku;
    doku.ZNDBObject = kunde.get();
    // The answerer lives for one call only. Checking that no answer remains proves the message was
    // shown; a silent false would otherwise pass.
    const auto expectMessage = [&doku](const QString &path) {
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Das Verzeichnis ") + path
                                 + QStringLiteral(" konnte nicht angelegt werden.\nBitte prüfen sie die "
                                                  "Pfadeinstellungen und die Zugriffsrechte."));
        EXPECT_FALSE(doku.CreateDokumentPath());
        EXPECT_EQ(answers.Remaining(), 0);
    };

    // A file where the folder "Dokumente" belongs.
    Records->WriteFile(QStringLiteral("Basis/Dokumente"));
    // Nothing can be created below a regular file, whatever rights the test runs with, so the
    // failure does not depend on permissions.
    expectMessage(Base() + QStringLiteral("/Dokumente/Kunden/KdNr 1 - A"));
    EXPECT_EQ(doku.DokumentPath(), Base() + QStringLiteral("/Dokumente/Kunden/KdNr 1 - A"));

    // A drive path written on another workplace is no folder here, and is
    // never taken relative to the working folder.
    UserSetupBin().WriteString(QStringLiteral("DokumentePfadKun"), QStringLiteral("D:\\Daten\\"));
    doku.Init();
    expectMessage(QStringLiteral("D:\\Daten\\Dokumente/Kunden/KdNr 1 - A"));
    // Unlike the blocked folder above, whose path stays available, an unusable drive path leaves
    // the result empty, although the message still spells it out.
    EXPECT_EQ(doku.DokumentPath(), QString());
    // Where drive letters mean nothing this string is a relative name, so the check looks into the
    // working folder for a directory made by mistake.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("D:\\Daten\\Dokumente")));
    EXPECT_FALSE(doku.ExistsDokuments());
}

TEST_F(DokumentFolders, AnAddressKeepsItsFolderWhenItsSearchTermChanges)
{
    Records->Add(5, daKunde, QStringLiteral("5"), QStringLiteral("NEW"));
    Records->Add(6, daKunde, QStringLiteral("6"), QStringLiteral("NEW"));
    Records->Add(7, daKunde, QStringLiteral("7*"), QStringLiteral("NEW"));
    Records->Add(8, daAuftrag, QStringLiteral("8"));
    const QString kunden = Dokumente() + QStringLiteral("Kunden/");
    // Each folder tempts a loose search: two fit number 5, "KdNr 60 - X" and "KdNr 6x - Y" merely
    // begin like number 6, and "KdNr 7x - Z" would fit "7*" read as a wildcard.
    for (const char *folder : {"KdNr 5 - OLD", "KdNr 5 - ALT", "KdNr 60 - X", "KdNr 6x - Y", "KdNr 7x - Z"})
        QDir().mkpath(kunden + QString::fromLatin1(folder));
    QDir().mkpath(Dokumente() + QStringLiteral("Aufträge/AtrNr 8 - X"));

    // OLD was created before ALT, so the expected ALT shows that the name decides and not the
    // order of creation.
    EXPECT_EQ(FolderOf(5), QStringLiteral("Kunden/KdNr 5 - ALT")) << "first folder by name";
    EXPECT_EQ(FolderOf(6), QStringLiteral("Kunden/KdNr 6 - NEW")) << "never customer 60's folder";
    EXPECT_EQ(FolderOf(7), QStringLiteral("Kunden/KdNr 7* - NEW")) << "the number is no pattern";
    EXPECT_EQ(FolderOf(8), QStringLiteral("Aufträge/AtrNr 8")) << "documents have no search";
    // A folder with the current term wins over the older ones, even though ALT sorts before NEW.
    QDir().mkpath(kunden + QStringLiteral("KdNr 5 - NEW"));
    EXPECT_EQ(FolderOf(5), QStringLiteral("Kunden/KdNr 5 - NEW"));
}

TEST_F(DokumentFolders, DocumentsExistWhenTheFolderHoldsAnyEntryHiddenOnesIncluded)
{
    Records->Add(1, daArtikel, QStringLiteral("A-1"));
    auto artikel = Records->Open(1);
    TFileDokumenter doku;
    doku.ZNDBObject = artikel.get();
    const QString folder = Dokumente() + QStringLiteral("Artikel/Artikel A-1");
    // The same dokumenter is asked again after each change on disk, so its answer must come from
    // the folder's present state: missing, empty, then filled.
    EXPECT_FALSE(doku.ExistsDokuments());
    EXPECT_FALSE(QFileInfo::exists(Dokumente())) << "asking creates nothing";
    QDir().mkpath(folder);
    EXPECT_FALSE(doku.ExistsDokuments());
    Records->WriteFile(QStringLiteral("Basis/Dokumente/Artikel/Artikel A-1/.directory"));
    EXPECT_TRUE(doku.ExistsDokuments());
    // With the hidden file gone, the subfolder is the sole entry and the next answer rests on it
    // alone.
    QFile::remove(folder + QStringLiteral("/.directory"));
    QDir().mkpath(folder + QStringLiteral("/Zeichnungen"));
    EXPECT_TRUE(doku.ExistsDokuments());
}

TEST_F(DokumentFolders, CopiesAskBeforeReplacingAndKeepWhatWasDoneWhenAFileIsMissing)
{
    Records->Add(1, daAuftrag, QStringLiteral("4711"));
    auto auftrag = Records->Open(1);
    const QString a = Records->WriteFile(QStringLiteral("Scan/a.pdf"), "neu a");
    const QString b = Records->WriteFile(QStringLiteral("Scan/b.pdf"), "neu b");
    const QString target = Dokumente() + QStringLiteral("Aufträge/AtrNr 4711/");
    TFileDokumenter doku;
    doku.ZNDBObject = auftrag.get();
    doku.Files.Add(a);
    // The missing file stands between two good ones, so b.pdf arriving in the target proves that
    // copying goes on after a failure, though the import as a whole returns false.
    doku.Files.Add(Records->Path(QStringLiteral("Scan/weg.pdf")));
    doku.Files.Add(b);
    {
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("weg.pdf"));
        EXPECT_FALSE(doku.Import(QString(), false));
        EXPECT_EQ(answers.Remaining(), 0);
    }
    EXPECT_EQ(Content(target + QStringLiteral("a.pdf")), "neu a");
    EXPECT_EQ(Content(target + QStringLiteral("b.pdf")), "neu b");

    // The sources get new contents under the same paths, so the text in the target tells which
    // copies were replaced: "neu" is the first round, "zweites" the second.
    Records->WriteFile(QStringLiteral("Scan/a.pdf"), "zweites a");
    Records->WriteFile(QStringLiteral("Scan/b.pdf"), "zweites b");
    // The missing weg.pdf must leave the list, because this second import is expected to succeed.
    doku.Files.Clear();
    doku.Files.Add(a);
    doku.Files.Add(b);
    {
        TScriptedAnswerer answers;
        // The answers are used in the order of the files: a.pdf is kept, b.pdf replaced. Declining
        // is no failure, so the import still returns true.
        answers.Answer(mrNo, QStringLiteral("a.pdf ist im Ordner")).Answer(mrYes, QStringLiteral("b.pdf"));
        EXPECT_TRUE(doku.Import(QString(), false));
        EXPECT_EQ(answers.Asked().value(0).KeepDataResult, mrNo);
    }
    EXPECT_EQ(Content(target + QStringLiteral("a.pdf")), "neu a");
    EXPECT_EQ(Content(target + QStringLiteral("b.pdf")), "zweites b");
    // Hidden files are listed too, so a leftover with a leading dot would be noticed.
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.pdf", "b.pdf"}))
        << "no temporary file left";

    // A target folder of the caller's (the explorer's subfolder) is made when missing.
    doku.Files.Clear();
    doku.Files.Add(a);
    // a.pdf already lies in the record's own folder, but the new subfolder is empty, so no
    // question is expected and none is scripted.
    EXPECT_TRUE(doku.Import(target + QStringLiteral("Belege"), false));
    EXPECT_EQ(Content(target + QStringLiteral("Belege/a.pdf")), "zweites a");
}

TEST_F(DokumentFolders, LinksAreDesktopEntriesNamedAfterTheFileAndStopAtTheFirstFailure)
{
    Records->Add(1, daAuftrag, QStringLiteral("4711"));
    auto auftrag = Records->Open(1);
    const QString lieferschein = Records->WriteFile(QStringLiteral("Scan/Lieferschein.pdf"));
    const QString rechnung = Records->WriteFile(QStringLiteral("Scan/Rechnung.pdf"));
    const QString target = Dokumente() + QStringLiteral("Aufträge/AtrNr 4711/");
    TFileDokumenter doku;
    doku.ZNDBObject = auftrag.get();
    doku.Files.Add(lieferschein);
    ASSERT_TRUE(doku.Import(QString(), true));
    // The entry keeps the file's full name including ".pdf" and adds its own ending.
    const QString entry = QString::fromUtf8(Content(target + QStringLiteral("Lieferschein.pdf.desktop")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Comment=Von ") + lieferschein)) << entry.toStdString();

    doku.Files.Clear();
    // Here the missing file comes first: linking must stop before Rechnung.pdf, where copying
    // would have carried on.
    doku.Files.Add(Records->Path(QStringLiteral("Scan/weg.pdf")));
    doku.Files.Add(rechnung);
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("weg.pdf kann nicht verknüpft werden: sie ist nicht vorhanden"));
    EXPECT_FALSE(doku.Import(QString(), true));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("Rechnung.pdf.desktop")));
}

TEST_F(DokumentFolders, TheSimpleImportLetsTheUserChooseAndCopiesOrLinksIntoTheRecordsFolder)
{
    Records->Add(1, daKunde, QStringLiteral("10023"), QStringLiteral("MUELLER"));
    auto kunde = Records->Open(1);
    const QString brief = Records->WriteFile(QStringLiteral("Eigene Dateien/Brief.odt"));
    const QString target = Dokumente() + QStringLiteral("Kunden/KdNr 10023 - MUELLER/");
    TScriptedAnswerer answers;
    answers.CancelFile();
    EXPECT_FALSE(FileDokumenterSimpleImport(kunde.get(), false));
    // A cancelled choice must not leave an empty record folder behind.
    EXPECT_FALSE(QFileInfo::exists(target));
    answers.AnswerFile(QStringList{brief});
    EXPECT_TRUE(FileDokumenterSimpleImport(kunde.get(), false));
    answers.AnswerFile(QStringList{brief});
    // The link to the same file has another name than the copy made before, so both end up side by
    // side without a question about replacing.
    EXPECT_TRUE(FileDokumenterSimpleImport(kunde.get(), true));
    EXPECT_EQ(QDir(target).entryList(QDir::Files), (QStringList{"Brief.odt", "Brief.odt.desktop"}));
    // The answerer records over the whole test, so index 1 is the second entry, not the latest.
    EXPECT_EQ(answers.Asked().value(1).Text, QStringLiteral("Alle (*.*)|*.*"));
}

} // namespace

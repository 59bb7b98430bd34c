// The document explorer: opened for a record it makes and shows the record's
// folder and follows the navigator; without a record it offers the folders
// of the kinds; new folders and files never overwrite; pasting links needs
// copied files; its views and sizes survive reopening.

#include "dokumenttestrecords.h"
#include "common/changedfile.h"
#include "common/testsupport.h"

#include "base/zdmsgboxscript.h"
#include "db/sqlsingleds.h"
#include "forms/dokumentansicht.h"
#include "forms/dokumentthumbnails.h"
#include "forms/dokumentxplorerfrm.h"
#include "forms/znbasefrm.h"
#include "forms/znformrights.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A customer list as the list windows of the address module are to be:
// its toolbar action "Dokumente" opens the explorer for the current row.
class TfrmStubKunden : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    // Passes itself as the caller and the object a test has put into ActiveZNDBObj, so the
    // explorer opens for that object's current row.
    void actDokumenteExecute() { ShowDokumentXplorer(this, ActiveZNDBObj); }
};

// Gives a test its own records and base folders. A test puts the window it opens into Explorer;
// otherwise TearDown can't close it before the records go.
class DokumentXplorer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Grants whatever right a form asks for, so that no window stays closed for lack of one.
        SetFormRightCheck([](int) { return true; });
        Records = std::make_unique<TDokumentTestRecords>();
        Records->SetBaseFolders(Base());
    }
    // The order matters: the explorer can hold an object of the test database, so the window goes
    // first, then the records with that database, and the rights check is emptied last.
    void TearDown() override
    {
        CloseExplorer();
        Records.reset();
        SetFormRightCheck({});
    }

    QString Base() const { return Records->Path(QStringLiteral("Basis")); }
    // Ends with a slash so that kind folders can be appended; for comparing this folder itself
    // with RootPath() the slash is chopped off.
    QString Dokumente() const { return Base() + QStringLiteral("/Dokumente/"); }
    // Closing may leave the window waiting for its deferred delete, which isn't carried out while
    // the test runs on without returning to an event loop. Sending those events here destroys it
    // at once, and the QPointer Explorer then reads null.
    void CloseExplorer()
    {
        if (Explorer)
            Explorer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QStringList Entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    static QAction *Entry(QMenu &menu, const QString &text)
    {
        for (QAction *action : menu.actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    std::unique_ptr<TDokumentTestRecords> Records;
    QPointer<TfrmDokumentXplorer> Explorer;
};

TEST_F(DokumentXplorer, ForARecordItMakesTheFolderRootsTheTreeThereAndFollowsTheNavigator)
{
    Records->Add(5, daKunde, QStringLiteral("5"), QStringLiteral("FÜNF"));
    Records->Add(6, daKunde, QStringLiteral("6"), QStringLiteral("SECHS"));
    auto kunden = Records->OpenAll();
    const QString fuenf = Dokumente() + QStringLiteral("Kunden/KdNr 5 - FÜNF");
    const QString sechs = Dokumente() + QStringLiteral("Kunden/KdNr 6 - SECHS");

    Explorer = ShowDokumentXplorer(nullptr, kunden.get());
    ASSERT_TRUE(Explorer);
    EXPECT_EQ(Explorer->windowTitle(), QStringLiteral("Dokumente"));
    EXPECT_TRUE(QFileInfo(fuenf).isDir());
    EXPECT_EQ(Explorer->jsMain->RootPath(), fuenf);
    EXPECT_EQ(Explorer->panSpeicherort->text(), fuenf);
    EXPECT_FALSE(Explorer->npMain->isHidden());
    EXPECT_TRUE(Explorer->panRootauswahl->isHidden());
    ASSERT_NE(Explorer->RecordObject(), kunden.get()) << "the window works on a copy";
    // The record classes name the number column their single-record mode
    // steps by; the stand-in's is named here.
    Explorer->RecordObject()->SingleDS()->SetIDFeld(QStringLiteral("APPLICATION"));

    // Steps the window's own copy from record 5 to 6. The new record's folder is made and shown,
    // while the object given by the test keeps its row.
    Explorer->btnNavNext->click();
    EXPECT_TRUE(QFileInfo(sechs).isDir());
    EXPECT_EQ(Explorer->jsMain->RootPath(), sechs);
    EXPECT_EQ(kunden->Get_LFDNR(), 5) << "the caller's object stays where it was";

    // "Aufwärts": the kind folder with all records' folders, then further up.
    Explorer->btnParentFolder->click();
    // From "KdNr 6 - SECHS" one level up is Kunden, the next is Dokumente, so the tree can leave
    // the record's own folder.
    EXPECT_EQ(Explorer->jsMain->RootPath(), Dokumente() + QStringLiteral("Kunden"));
    Explorer->btnParentFolder->click();
    EXPECT_EQ(Explorer->jsMain->RootPath(), Dokumente().chopped(1));

    // A second call reuses the window.
    kunden->Last();
    // The object now stands on record 6. The same window comes back and its root jumps from
    // Dokumente to that record's folder, so a second call takes over the new record.
    EXPECT_EQ(ShowDokumentXplorer(nullptr, kunden.get()), Explorer.data());
    EXPECT_EQ(Explorer->jsMain->RootPath(), sechs);
}

// Under LANG=C.UTF-8 Qt's file list writes "16 Dec 2026 14:30:00" and
// "1.50 KiB"; the explorer's details show the program's German ones.
TEST_F(DokumentXplorer, TheDetailsShowDatesAndSizesInGermanUnderAnyLocale)
{
    // If the system locale already wrote a decimal comma, the checks below could hold without the
    // explorer formatting anything itself, so the test stops here in that case.
    ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral(".")) << "the suites run under LANG=C.UTF-8";
    Records->Add(5, daKunde, QStringLiteral("5"), QStringLiteral("FÜNF"));
    auto kunden = Records->OpenAll();
    const QString folder = Dokumente() + QStringLiteral("Kunden/KdNr 5 - FÜNF");
    // The folder has to bear the very name the explorer derives from the record's number and
    // search term; RootPath() confirms below that it opened this one.
    ASSERT_TRUE(QDir().mkpath(folder));
    // 1536 bytes are 1.5 * 1024, which gives "1,50 KiB"; the fixed time gives a date text that can
    // be compared.
    WriteAllChanged(folder + QStringLiteral("/Rechnung.pdf"), QByteArray(1536, 'x'),
                    QDateTime(QDate(2026, 12, 16), QTime(14, 30)));
    Explorer = ShowDokumentXplorer(nullptr, kunden.get());
    ASSERT_TRUE(Explorer);
    ASSERT_EQ(Explorer->jsMain->RootPath(), folder);
    // The details view is reached by its object name, built from "jsl", the name of jsMain and
    // "Details". If that naming changes, the next assertion fails.
    auto *details = Explorer->findChild<QTreeView *>(QStringLiteral("jsl") + Explorer->jsMain->objectName()
                                                     + QStringLiteral("Details"));
    ASSERT_TRUE(details);
    QStringList shown;
    // The file list is read in a thread of its own: on a busy machine it can
    // take seconds, so wait on the clock, not on a number of rounds.
    for (QDeadlineTimer deadline(20000); shown.isEmpty() && !deadline.hasExpired();) {
        // Ends once the file's row has been read or after 20 seconds. qWait runs the event loop,
        // without which the results of the reading thread would not reach the model.
        QTest::qWait(20);
        const QAbstractItemModel *model = details->model();
        // Looks for the file by name below the view's root index and puts the first four columns
        // of its row into shown, so 1 is the size and 3 the date.
        for (int row = 0; row < model->rowCount(details->rootIndex()); ++row)
            if (model->index(row, 0, details->rootIndex()).data().toString() == u"Rechnung.pdf")
                for (int column = 0; column < 4; ++column)
                    shown << model->index(row, column, details->rootIndex()).data().toString();
    }
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[1], QStringLiteral("1,50 KiB"));
    EXPECT_EQ(shown[3], QStringLiteral("16.12.2026 14:30"));
}

TEST_F(DokumentXplorer, ImportsGoIntoTheFolderTheListShows)
{
    Records->Add(1, daAuftrag, QStringLiteral("4711"));
    auto auftrag = Records->Open(1);
    const QString scan = Records->WriteFile(QStringLiteral("Scan/Lieferschein.pdf"));
    const QString belege = Dokumente() + QStringLiteral("Aufträge/AtrNr 4711/Belege");
    // Belege lies below the record's folder and exists before opening, so the shown folder can
    // differ from the root and a file imported into the root would be noticed.
    QDir().mkpath(belege);
    Explorer = ShowDokumentXplorer(nullptr, auftrag.get());
    Explorer->jsMain->SetCurrentFolder(belege);
    ASSERT_EQ(Explorer->jsMain->CurrentFolder(), belege);

    TScriptedAnswerer answers;
    // The answer is queued before the action that asks, since the dialog runs inside trigger().
    // Remaining() at 0 proves that both dialogs came.
    answers.AnswerFile(QStringList{scan});
    Explorer->actImportFiles->trigger();
    answers.AnswerFile(QStringList{scan});
    Explorer->actImportFilesLinks->trigger();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Entries(belege), (QStringList{"Lieferschein.pdf", "Lieferschein.pdf.desktop"}));

    // A link whose file vanished says so when opened.
    QFile::remove(scan);
    // The copy in Belege doesn't depend on the scan; the link still names the removed path, and
    // opening it brings the message answered here.
    answers.Answer(mrOk, QStringLiteral("ist nicht mehr vorhanden"));
    Explorer->OpenFile(belege + QStringLiteral("/Lieferschein.pdf.desktop"));
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(DokumentXplorer, WithoutARecordItOffersTheFoldersOfTheEightKinds)
{
    // A blank takes the place of the base folder that SetUp set for articles. Entry 3 below
    // therefore lies under the user's documents, while entry 7 still lies under Base().
    UserSetupBin().WriteString(QStringLiteral("DokumentePfadArt"), QStringLiteral(" "));
    Explorer = ShowDokumentXplorer(nullptr, nullptr);
    ASSERT_TRUE(Explorer);
    EXPECT_FALSE(Explorer->panRootauswahl->isHidden());
    EXPECT_TRUE(Explorer->npMain->isHidden());
    QStringList captions;
    for (int i = 0; i < Explorer->comRootauswahl->count(); ++i)
        captions << Explorer->comRootauswahl->itemText(i);
    EXPECT_EQ(captions, (QStringList{"Kunden", "Lieferanten", "Mitarbeiter", "Artikel", "Aufträge", "OP Aufträge",
                                     "Bestellungen", "OP Bestellungen"}));
    EXPECT_EQ(Explorer->comRootauswahl->itemData(3).toString(),
              Records->Path(QStringLiteral("Eigene Dateien/Dokumente/Artikel")));
    EXPECT_EQ(Explorer->comRootauswahl->itemData(7).toString(), Dokumente() + QStringLiteral("OPBestellungen"));

    QDir().mkpath(Dokumente() + QStringLiteral("Lieferanten"));
    Explorer->comRootauswahl->setCurrentIndex(1);
    EXPECT_EQ(Explorer->jsMain->RootPath(), Dokumente() + QStringLiteral("Lieferanten"));
}

TEST_F(DokumentXplorer, NewFoldersAndFilesAreNumberedAndNeverOverwrite)
{
    Records->Add(1, daArtikel, QStringLiteral("A-1"));
    auto artikel = Records->Open(1);
    Records->WriteFile(QStringLiteral("Vorlagen/Textdokument.txt"), "Vorlage");
    Records->WriteFile(QStringLiteral("Vorlagen/Verweis.lnk"));
    Explorer = ShowDokumentXplorer(nullptr, artikel.get());
    const QString folder = Dokumente() + QStringLiteral("Artikel/Artikel A-1");

    // The first call takes the bare name, the second (2) and the nineteenth (19). The numbering
    // ends there: a further call finds these names taken and leaves the folder as it is.
    for (int i = 0; i < 19; ++i)
        Explorer->NewFolder(*Explorer->jsMain);
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Neuer Ordner")).isDir());
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Neuer Ordner (2)")).isDir());
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Neuer Ordner (19)")).isDir());
    Explorer->NewFolder(*Explorer->jsMain);
    EXPECT_EQ(Entries(folder).size(), 19) << "the twentieth makes nothing";

    QMenu menu;
    Explorer->BuildMenuNeu(menu, *Explorer->jsMain);
    QStringList items;
    for (QAction *action : menu.actions())
        items << action->text();
    // The empty text is the separator before the templates. "Verweis.lnk" lies among the templates
    // too but isn't offered, and "Textdokument.txt" appears without its extension.
    EXPECT_EQ(items, (QStringList{"Neuer Ordner", "Neue Verknüpfung", "", "Textdokument"}));
    const QString vorlage = Records->Path(QStringLiteral("Vorlagen/Textdokument.txt"));
    EXPECT_EQ(Explorer->NewFileFromTemplate(*Explorer->jsMain, vorlage), folder + QStringLiteral("/Neu Textdokument.txt"));
    // Puts other text into the file just made, through its path inside the test folder. The next
    // call must then choose (2), and reading the first file tells whether its content survived.
    Records->WriteFile(QStringLiteral("Basis/Dokumente/Artikel/Artikel A-1/Neu Textdokument.txt"), "mein Text");
    EXPECT_EQ(Explorer->NewFileFromTemplate(*Explorer->jsMain, vorlage),
              folder + QStringLiteral("/Neu Textdokument (2).txt"));
    QFile kept(folder + QStringLiteral("/Neu Textdokument.txt"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mein Text");
}

// "Neue Verknüpfung" links an existing target into the shown folder (a missing
// one is refused), "Eigenschaften" names a file's place and size, and a delete
// answered no (as nobody would answer yes) keeps the file.
TEST_F(DokumentXplorer, NewLinkPropertiesAndADeleteAnsweredNo)
{
    Records->Add(1, daArtikel, QStringLiteral("A-1"));
    auto artikel = Records->Open(1);
    Records->WriteFile(QStringLiteral("Scan/Zeichnung.pdf"), "%PDF");
    const QString target = Records->Path(QStringLiteral("Scan/Zeichnung.pdf"));
    Explorer = ShowDokumentXplorer(nullptr, artikel.get());
    const QString folder = Dokumente() + QStringLiteral("Artikel/Artikel A-1");
    TScriptedAnswerer answers;
    answers.AnswerInput(target, QStringLiteral("Ziel der Verknüpfung"));
    Explorer->NewLink(*Explorer->jsMain);
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("Zeichnung.pdf.desktop")});
    answers.AnswerInput(Records->Path(QStringLiteral("Scan/fehlt.pdf")), QStringLiteral("Ziel der Verknüpfung"))
        .Answer(mrOk, QStringLiteral("ist nicht vorhanden"));
    Explorer->NewLink(*Explorer->jsMain);
    EXPECT_EQ(Entries(folder).size(), 1);

    answers.Answer(mrOk, QStringLiteral("Name: Zeichnung.pdf"));
    Explorer->ShowProperties({target});

    // The link selected in the list, then deleted with "no".
    auto *list = static_cast<QAbstractItemView *>(Explorer->jsMain->ActiveList());
    // The list fills in the background, so the link's row may not be there yet. Selecting index
    // (0, 0) too early would select nothing.
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) == 1; }, 5000));
    list->selectionModel()->select(list->model()->index(0, 0, list->rootIndex()),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->setFocus();
    // Remaining() at 0 shows that this question was really asked. Otherwise the file might be
    // there merely because nothing had been selected.
    answers.Answer(mrNo, QStringLiteral("Papierkorb"));
    Explorer->DeleteSelected(*Explorer->jsMain);
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("Zeichnung.pdf.desktop")});
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(DokumentXplorer, PastingLinksNeedsCopiedFilesAndEmptiesTheClipboard)
{
    Records->Add(1, daKunde, QStringLiteral("1"), QStringLiteral("A"));
    auto kunde = Records->Open(1);
    const QString brief = Records->WriteFile(QStringLiteral("Ablage/Brief.odt"));
    Explorer = ShowDokumentXplorer(nullptr, kunde.get());
    // Imitates a file manager's clipboard: a URL list alone doesn't tell copying from cutting, so
    // the GNOME format carries the mode in its first line and the file's URL in the second. The
    // clipboard takes ownership of data.
    const auto putOnClipboard = [&brief](const char *mode) {
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(brief)});
        data->setData(QStringLiteral("x-special/gnome-copied-files"),
                      QByteArray(mode) + '\n' + QUrl::fromLocalFile(brief).toEncoded());
        QGuiApplication::clipboard()->setMimeData(data);
    };
    // Builds a fresh menu per call, so that the entry's state fits the clipboard of that moment.
    // The menu is a child of Explorer and outlives the lambda; a local one would take the returned
    // action with it.
    const auto pasteLink = [this]() -> QAction * {
        auto *menu = new QMenu(Explorer);
        Explorer->BuildBackgroundMenu(*menu, *Explorer->jsMain);
        return Entry(*menu, QStringLiteral("Verknüpfung einfügen"));
    };

    putOnClipboard("cut");
    ASSERT_TRUE(pasteLink());
    EXPECT_FALSE(pasteLink()->isEnabled());
    putOnClipboard("copy");
    QAction *link = pasteLink();
    EXPECT_TRUE(link->isEnabled());
    link->trigger();
    EXPECT_EQ(Entries(Explorer->jsMain->CurrentFolder()), QStringList{"Brief.odt.desktop"});
    // An emptied clipboard may hand out null or data without URLs; both count as empty here.
    const QMimeData *left = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(!left || !left->hasUrls());
    EXPECT_FALSE(pasteLink()->isEnabled());
}

TEST_F(DokumentXplorer, ViewsSizesAndTheSecondViewSurviveReopening)
{
    const QString extra = Records->Path(QStringLiteral("Ablage"));
    QDir().mkpath(extra);
    Explorer = ShowDokumentXplorer(nullptr, nullptr);
    // View() answers a letter: D at first, later K for btnMainView[1], L for btnExtraView[3] and M
    // for btnMainView[0].
    EXPECT_EQ(Explorer->jsMain->View(), u'D') << "the default view";
    EXPECT_TRUE(Explorer->panExtra->isHidden());
    Explorer->btnMainView[1]->click(); // Kacheln
    Explorer->btnExtraView[3]->click(); // Liste
    Explorer->cbxTeilen->setChecked(true);
    Explorer->jsExtra->SetRoot(extra);
    Explorer->jsMain->SetTreeWidth(210);
    Explorer->jsMain->SortBy(1, true);
    // The window has to be destroyed: ShowDokumentXplorer reuses an open one, and the checks would
    // then read the old widgets instead of the stored settings.
    CloseExplorer();
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("DokumenteShowExtra"), QString()), QStringLiteral("J"));

    Explorer = ShowDokumentXplorer(nullptr, nullptr);
    EXPECT_EQ(Explorer->jsMain->View(), u'K');
    EXPECT_TRUE(Explorer->btnMainView[1]->isChecked());
    EXPECT_EQ(Explorer->jsExtra->View(), u'L');
    EXPECT_TRUE(Explorer->cbxTeilen->isChecked());
    EXPECT_FALSE(Explorer->panExtra->isHidden());
    EXPECT_EQ(Explorer->jsExtra->RootPath(), extra);
    EXPECT_EQ(Explorer->jsMain->TreeWidth(), 210);
    EXPECT_EQ(Explorer->jsMain->SortColumn(), 1);
    EXPECT_TRUE(Explorer->jsMain->SortDescending());

    // Second round in the other direction: a switched-off second view and another view letter must
    // replace the values stored before.
    Explorer->cbxTeilen->setChecked(false);
    Explorer->btnMainView[0]->click(); // Miniaturansicht
    CloseExplorer();
    Explorer = ShowDokumentXplorer(nullptr, nullptr);
    EXPECT_EQ(Explorer->jsMain->View(), u'M');
    EXPECT_TRUE(Explorer->panExtra->isHidden());
}

TEST_F(DokumentXplorer, AListWindowOpensTheExplorerForItsRowWhichImportsAndStepsOn)
{
    Records->Add(5, daKunde, QStringLiteral("5"), QStringLiteral("FÜNF"));
    Records->Add(6, daKunde, QStringLiteral("6"), QStringLiteral("SECHS"));
    auto kunden = Records->OpenAll();
    const QString brief = Records->WriteFile(QStringLiteral("Ablage/Brief.odt"));
    TFormPtr<TfrmStubKunden> list = MakeBaseForm<TfrmStubKunden>();
    list->ActiveZNDBObj = kunden.get();
    TFileDokumenter listDokumente;
    listDokumente.ZNDBObject = kunden.get();
    EXPECT_FALSE(listDokumente.ExistsDokuments());

    list->actDokumenteExecute();
    // The action returns nothing, so the new window is taken from the end of the list of open
    // forms.
    Explorer = qobject_cast<TfrmDokumentXplorer *>(OpenBaseForms().back().data());
    ASSERT_TRUE(Explorer);
    EXPECT_EQ(Explorer->Caller(), list.get());
    Explorer->RecordObject()->SingleDS()->SetIDFeld(QStringLiteral("APPLICATION"));
    TScriptedAnswerer answers;
    answers.AnswerFile(QStringList{brief}).AnswerFile(QStringList{brief});
    Explorer->actImportFiles->trigger();
    Explorer->actImportFilesLinks->trigger();
    // Stepping comes after both imports, so the files land with record 5 while the tree ends at
    // record 6.
    Explorer->btnNavNext->click();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Entries(Dokumente() + QStringLiteral("Kunden/KdNr 5 - FÜNF")),
              (QStringList{"Brief.odt", "Brief.odt.desktop"}));
    EXPECT_EQ(Explorer->jsMain->RootPath(), Dokumente() + QStringLiteral("Kunden/KdNr 6 - SECHS"));
    // The caller's object still stands on record 5, because the navigator moved the explorer's
    // copy, so it now finds that record's files.
    EXPECT_TRUE(listDokumente.ExistsDokuments());
    // Closed here rather than in TearDown, since the explorer knows list as its caller and list is
    // destroyed at the end of this test body.
    CloseExplorer();
}

} // namespace

#include "dokumentxplorerfrm_test.moc"

// Thumbnails: large pictures scaled down to the thumbnail size, small ones
// kept as they are, other files without a picture.
TEST(DokumentThumbnails, PicturesScaledDownOnlyOtherFilesWithout)
{
    const auto dir = MakeTestDir();
    const auto picture = [&dir](const char *name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = dir->filePath(QString::fromLatin1(name));
        image.save(path, "PNG");
        return path;
    };
    // Answers the first size the icon offers and an invalid size for an empty icon, so a missing
    // picture fails the comparison.
    const auto largest = [](const QIcon &icon) {
        const QList<QSize> sizes = icon.availableSizes();
        return sizes.isEmpty() ? QSize() : sizes.first();
    };
    // 400 x 300 shrinks to 96 wide by the factor 0.24, and 300 * 0.24 gives 72: the proportions
    // stay. The 40 x 30 picture is smaller than that and isn't enlarged.
    EXPECT_EQ(largest(TDokumentThumbnails::Thumbnail(picture("gross.png", 400, 300))), QSize(96, 72));
    EXPECT_EQ(largest(TDokumentThumbnails::Thumbnail(picture("klein.png", 40, 30))), QSize(40, 30));
    QFile text(dir->filePath(QStringLiteral("notiz.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("kein Bild");
    text.close();
    EXPECT_TRUE(TDokumentThumbnails::Thumbnail(text.fileName()).isNull());
}

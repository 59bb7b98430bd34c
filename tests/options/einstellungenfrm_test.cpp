// The options dialog's frame: its tree over the registered pages, the rights
// of dialog and pages, the page of the active window, loading each page once
// when first shown, saving the loaded pages in page order at OK (and stopping
// at a value that cannot be stored), the remembered page, and what follows OK.

#include "einsttestsupport.h"

#include "controls/zdhelpcontext.h"
#include "controls/zdhintwindow.h"
#include "db/prgdata.h"
#include "forms/znmainrefs.h"
#include "model/modelcontext.h"
#include "options/einstbelege.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace Options;

namespace {

// Tests the options dialog as a frame around its pages. StandIn() registers pages that note their
// loads and saves in a TSeitenProtokoll, from which a test reads what the frame did and in which
// order. Dialog() gives a dialog to be driven by direct calls, while ShowDialog() blocks and is
// driven by a callback set with WhenOpen() beforehand. The user setting EinstKartei carries the
// last visible page from one dialog to the next, so tests that open several depend on it.
class EinstFrame : public TEinstFixture {
protected:
    // Every page the folder does not build yet, as a stand-in.
    void AllStandIns()
    {
        for (int i = 0; i < EinstSeitenAnzahl; ++i)
            if (!EinstPageFactory(i))
                StandIn(i, Protokoll);
    }

    // A null parent stands for the top level; the tree is needed for that case alone.
    static QStringList Captions(const QTreeWidgetItem *parent, const QTreeWidget *tree)
    {
        QStringList captions;
        const int count = parent ? parent->childCount() : tree->topLevelItemCount();
        for (int i = 0; i < count; ++i)
            captions << (parent ? parent->child(i) : tree->topLevelItem(i))->text(0);
        return captions;
    }
    // Searches all levels for the exact caption. Null means that there is no such entry, which the
    // test of the administrator page relies on.
    static QTreeWidgetItem *Entry(const QTreeWidget *tree, const QString &caption)
    {
        const QList<QTreeWidgetItem *> found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The iterator takes a non-const tree, hence the cast, but nothing is changed. The page number
    // is in the user data of column 0.
    static QList<int> TreePages(const QTreeWidget *tree)
    {
        QList<int> pages;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
            pages << (*it)->data(0, Qt::UserRole).toInt();
        return pages;
    }

    TSeitenProtokoll Protokoll;
};

TEST_F(EinstFrame, AnEntryWhosePageIsNotRegisteredIsLeftOut)
{
    // An empty factory takes the page out of the registry. This has to happen before the dialog
    // builds its tree.
    RegisterEinstPage(tsFirma, {});
    RegisterEinstPage(tsDokumentenverwaltung, {});
    auto dialog = Dialog();
    const QStringList captions = Captions(nullptr, dialog->tvwEinstellungen);
    EXPECT_EQ(captions.value(0), "Allgemein");
    EXPECT_FALSE(captions.contains("Firma"));
    EXPECT_FALSE(captions.contains("Dokumentenverwaltung"));
    // Without "Firma" the first entry, a group, is shown.
    EXPECT_EQ(dialog->VisiblePage(), tsLeer);
}

TEST_F(EinstFrame, TheTreeShowsThePagesInTheirOrderExpandedWithTheGroupPage)
{
    AllStandIns();
    StandIn(tsFirma, Protokoll);
    auto dialog = Dialog();
    const QTreeWidget *tree = dialog->tvwEinstellungen;
    EXPECT_EQ(Captions(nullptr, tree),
              QStringList({"Firma", "Allgemein", "Adressen", "Kunden", "Lieferanten", "Mitarbeiter", "Artikel",
                           "Aufträge", "Bestellungen", "Steuersätze", "Schnittstelle", "Drucken",
                           "Dokumentenverwaltung", "System", "Reparatur", "Schrift"}));
    EXPECT_EQ(Captions(Entry(tree, "Aufträge"), tree),
              QStringList({"Nummernkreise", "Tessaro", "Seriennummern", "Anzeige", "Einstellungen 1/2",
                           "Einstellungen 2/2", "Shopimport Allgemein", "Importdefinitionen", "Export",
                           "Exportdefinitionen"}));
    EXPECT_EQ(Captions(Entry(tree, "Schnittstelle"), tree), QStringList({"Fibu", "Banking", "Telefon", "Webshop"}));
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
        EXPECT_TRUE(!(*it)->childCount() || (*it)->isExpanded()) << (*it)->text(0).toStdString();
    // All pages have a factory here, so these two are missing by the tree's own choice and not for
    // want of registration.
    const QList<int> pages = TreePages(tree);
    EXPECT_FALSE(pages.contains(tsAufgaben));
    EXPECT_FALSE(pages.contains(tsKlickTel));
    EXPECT_EQ(dialog->minimumSize(), QSize(735, 502));

    // "Firma" is shown and loaded at once; a group shows the group page.
    EXPECT_EQ(dialog->VisiblePage(), tsFirma);
    EXPECT_EQ(HelpContext(dialog.get()), 9210);
    EXPECT_EQ(Protokoll.Loads, 1);
    EXPECT_EQ(Protokoll.LoadingDuringLoad, 1);
    EXPECT_EQ(dialog->Loading(), 0);
    dialog->tvwEinstellungen->setCurrentItem(Entry(tree, "Allgemein"));
    EXPECT_EQ(dialog->VisiblePage(), tsLeer);
    EXPECT_EQ(dialog->tsLeer->findChild<QLabel *>()->text(), "Bitte wählen Sie einen Unterpunkt aus");
    EXPECT_EQ(HelpContext(dialog.get()), 9200);
    dialog->ShowSheet(tsSysEinst2);
    EXPECT_EQ(HelpContext(dialog.get()), 9270);
}

TEST_F(EinstFrame, ReparaturIsOnlyForAdministratorsAlsoWhenRemembered)
{
    AllStandIns();
    {
        auto dialog = Dialog();
        ASSERT_TRUE(Entry(dialog->tvwEinstellungen, "Reparatur"));
        dialog->ShowSheet(tsReparatur);
        dialog->btnOkClick();
    }
    EXPECT_EQ(UserSetup().ReadInteger(QStringLiteral("EinstKartei")), int(tsReparatur));
    // The remembered page still names Reparatur, but the tree of this user has no entry for it, so
    // the dialog falls back to Firma.
    LogIn(false);
    auto dialog = Dialog();
    EXPECT_FALSE(Entry(dialog->tvwEinstellungen, "Reparatur"));
    EXPECT_EQ(dialog->VisiblePage(), tsFirma);
}

TEST_F(EinstFrame, TheVisiblePageIsRememberedAtOkAndAtCancelWhichSavesNothing)
{
    StandIn(tsFirma, Protokoll);
    {
        auto dialog = Dialog();
        dialog->ShowSheet(tsSysEinst1);
        dialog->btnCancelClick();
    }
    EXPECT_EQ(Protokoll.Saves, 0);
    EXPECT_EQ(UserSetup().ReadInteger(QStringLiteral("EinstKartei")), int(tsSysEinst1));
    {
        auto dialog = Dialog();
        EXPECT_EQ(dialog->VisiblePage(), tsSysEinst1);
        dialog->ShowSheet(tsFont);
        dialog->btnOkClick();
    }
    // Firma alone reports to this protocol. The one save therefore shows that the second dialog
    // saved Firma although it opened on the remembered page.
    EXPECT_EQ(Protokoll.Saves, 1);
    EXPECT_EQ(UserSetup().ReadInteger(QStringLiteral("EinstKartei")), int(tsFont));
}

TEST_F(EinstFrame, APageWithARightIsShownOnlyWhenTheRightIsGranted)
{
    StandIn(tsFirma, Protokoll);
    TSeitenProtokoll kunden;
    StandIn(tsKunden1, kunden);
    Sperren(0x13006);
    AnswerRefusal();
    auto dialog = Dialog();
    dialog->ShowSheet(tsKunden1);
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(dialog->VisiblePage(), tsFirma);
    // No load was noted, so the right is asked before the page is loaded.
    EXPECT_EQ(kunden.Loads, 0);
}

TEST_F(EinstFrame, WithoutTheRightOfTheOptionsNoDialogOpens)
{
    Sperren(0x24);
    AnswerRefusal();
    // The watch ends with the test: a late shot must not close a later test's dialog.
    QObject watch;
    // If a dialog did open, ShowDialog() would block. The timer still fires in the dialog's event
    // loop, reports the failure and closes it, so the run does not hang.
    QTimer::singleShot(2000, &watch, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "a dialog opened";
            dialog->reject();
        }
    });
    EXPECT_FALSE(TfrmEinstellungen::ShowDialog());
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(EinstFrame, TheActiveWindowChoosesThePageByItsRegisteredClass)
{
    for (int page : {int(tsFirma), int(tsKunden1), int(tsArtikel1), int(tsDruckFormular)})
        StandIn(page, Protokoll);
    // TfrmAuftrag is left unregistered on purpose of its case. TfrmKundenAuswahl is not registered
    // either, but is expected to lead to the customer page through its ancestor.
    ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmKunden>());
    ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmArtikel>());
    const struct {
        const char *Name;
        // A function and not a window, so that each window is created in its own round and is gone
        // before the next.
        std::function<TFormPtr<TfrmZNBase>()> Window;
        bool Druckformular;
        bool Gesperrt;
        int Page;
    } cases[] = {
        {"customers", [] { return TFormPtr<TfrmZNBase>(MakeBaseForm<TfrmKunden>().release()); }, false, false,
         tsKunden1},
        {"descendant", [] { return TFormPtr<TfrmZNBase>(MakeBaseForm<TfrmKundenAuswahl>().release()); }, false,
         false, tsKunden1},
        {"unregistered class", [] { return TFormPtr<TfrmZNBase>(MakeBaseForm<TfrmAuftrag>().release()); }, false,
         false, tsFirma},
        {"print forms", [] { return TFormPtr<TfrmZNBase>(MakeBaseForm<TfrmArtikel>().release()); }, true, false,
         tsDruckFormular},
        {"customers refused", [] { return TFormPtr<TfrmZNBase>(MakeBaseForm<TfrmKunden>().release()); }, false,
         true, tsFirma},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // Cancel remembers the visible page too. Without this reset, the case of the unregistered
        // class would open on tsKunden1, left behind by the case before it, and not on tsFirma.
        UserSetup().WriteInteger(QStringLiteral("EinstKartei"), tsFirma);
        if (c.Gesperrt) {
            Sperren(0x13006);
            AnswerRefusal();
        }
        TFormPtr<TfrmZNBase> window = c.Window();
        window->show();
        window->activateWindow();
        // The page is chosen by the active window, so the dialog may not be opened before the
        // window system has activated this one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Stays at -1 if the callback never runs, which matches no expected page.
        int shown = -1;
        WhenOpen([&](TfrmEinstellungen &dialog) {
            shown = dialog.VisiblePage();
            dialog.btnCancelClick();
        });
        // The flag outranks the window: the article window is registered, yet with the flag set
        // the print forms are expected.
        EXPECT_FALSE(TfrmEinstellungen::ShowDialog(c.Druckformular));
        EXPECT_EQ(shown, c.Page);
        EXPECT_EQ(Answers.Remaining(), 0);
    }
}

TEST_F(EinstFrame, ShowingAPageLoadsWhatItDependsOnFirstAndAFailingLoadLeavesItUnshown)
{
    StandIn(tsFirma, Protokoll);
    TSeitenProtokoll webshops, importdefinitionen;
    StandIn(tsWebshops, webshops);
    StandIn(tsAtrImportDefinitionen, importdefinitionen);
    // The hook runs for loading and for saving; the flag limits the failure to loading.
    StandIn(tsMitarbeiter, Protokoll, [](bool load) {
        if (load)
            throw Exception(QStringLiteral("Seite kaputt"));
    });
    auto dialog = Dialog();
    dialog->ShowSheet(tsAtrImportDefinitionen);
    EXPECT_EQ(dialog->VisiblePage(), tsAtrImportDefinitionen);
    EXPECT_EQ(webshops.Loads, 1);
    EXPECT_TRUE(dialog->PageLoaded(tsWebshops));
    // Webshops was loaded as a requirement of the import definitions, so showing it now must not
    // load it again and the count stays at 1.
    dialog->ShowSheet(tsWebshops);
    EXPECT_EQ(webshops.Loads, 1);

    // The frame turns the exception into a message, keeps the previous page visible and does not
    // count the page as loaded.
    Answers.Answer(mrOk, QStringLiteral("Seite kaputt"));
    dialog->ShowSheet(tsMitarbeiter);
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(dialog->VisiblePage(), tsWebshops);
    EXPECT_FALSE(dialog->PageLoaded(tsMitarbeiter));
}

TEST_F(EinstFrame, OkSavesLoadedPagesInPageOrderAndStopsAtAValueThatCannotBeStored)
{
    StandIn(tsFirma, Protokoll);
    StandIn(tsMitarbeiter, Protokoll);
    StandIn(tsWebshops, Protokoll);
    StandIn(tsAllgemein1, Protokoll);
    auto dialog = Dialog();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->ShowSheet(tsWebshops);
    dialog->ShowSheet(tsAtrAnzeige);
    auto *anzeige = static_cast<TEinstFelderSeite *>(dialog->Page(tsAtrAnzeige));
    dialog->ShowSheet(tsMitarbeiter);
    // Firma at opening, then Webshops and Mitarbeiter. The page tsAtrAnzeige does not report here,
    // and tsAllgemein1 is registered but not shown, so it must not turn up among the saves either.
    EXPECT_EQ(Protokoll.Loads, 3);

    anzeige->Box(QStringLiteral("AtrGedrTypenAnzeigen"))->SetChecked(true);
    const auto type = [&](const char *key, const QString &text) {
        QLineEdit *edit = anzeige->Edit(QLatin1String(key));
        edit->setText(text);
        // setText() clears the modified flag, so it is set by hand to make the text count as
        // typed.
        edit->setModified(true);
        return edit;
    };
    type("AtrFltMaxQuestion", QStringLiteral("150"));
    // The second character is the letter O and not a zero, so the text looks like 30 but is no
    // number.
    QLineEdit *wrong = type("AtrGeaendertAmTage2", QStringLiteral("3O"));
    type("AtrFreifeld1", QStringLiteral("Notiz"));
    dialog->btnOkClick();
    // No error report: the message stands at the field, whose text is selected to be typed over.
    ASSERT_TRUE(SharedBalloonHint());
    EXPECT_TRUE(SharedBalloonHint()->isVisible());
    EXPECT_EQ(SharedBalloonHint()->Message(), QStringLiteral("Der Wert muss numerisch sein!"));
    EXPECT_EQ(SharedBalloonHint()->Control(), wrong);
    EXPECT_EQ(wrong->selectedText(), QStringLiteral("3O"));
    SharedBalloonHint()->CancelHint();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->VisiblePage(), tsAtrAnzeige);
    EXPECT_EQ(dialog->tvwEinstellungen->currentItem()->text(0), "Anzeige");
    EXPECT_EQ(QApplication::focusWidget(), wrong);
    // The pages were shown in another order, Webshops before Mitarbeiter, yet are saved in page
    // order. Saving stops in tsAtrAnzeige, so Webshops is not reached. What came before the wrong
    // field stays stored (J and 150), while AtrFreifeld1 behind it keeps its old text.
    EXPECT_EQ(Protokoll.SaveOrder, QList<int>({tsFirma, tsMitarbeiter}));
    EXPECT_EQ(Setting("AtrGedrTypenAnzeigen"), "J");
    EXPECT_EQ(UserSetting("AtrFltMaxQuestion"), "150");
    EXPECT_EQ(Setting("AtrFreifeld1"), "Vermerk");

    wrong->setText(QStringLiteral("30"));
    wrong->setModified(true);
    dialog->btnOkClick();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The second OK starts again from the first page: two saves from the stopped attempt, then
    // Firma, Mitarbeiter and now Webshops as well.
    EXPECT_EQ(Protokoll.SaveOrder, QList<int>({tsFirma, tsMitarbeiter, tsFirma, tsMitarbeiter, tsWebshops}));
    EXPECT_EQ(UserSetting("AtrGeaendertAmTage2"), "30");
    EXPECT_EQ(Setting("AtrFreifeld1"), "Notiz");
}

TEST_F(EinstFrame, AfterOkTheProgramReloadsItsSettingsAndChecksTheTaxRatesOfALoadedTaxPage)
{
    StandIn(tsFirma, Protokoll);
    StandIn(tsSteuersatz, Protokoll);
    int mainReloads = 0;
    MainWindowRefs().ReloadSettings = [&] { ++mainReloads; };
    // The callback refers to the local counter, so it has to be removed before the counter is
    // gone. Declared after the counter, the guard runs first.
    const auto restore = qScopeGuard([] { MainWindowRefs().ReloadSettings = nullptr; });
    TFormPtr<TfrmZaehler> window = MakeBaseForm<TfrmZaehler>();
    TdmZaehler module;
    // Written past PrgData(), which takes over CHF only when the settings are reloaded after OK.
    SysSetup().WriteString(QStringLiteral("Waehrung"), QStringLiteral("CHF"));

    ASSERT_EQ(window->Reloads, 1); // at its creation
    WhenOpen([](TfrmEinstellungen &dialog) { dialog.btnCancelClick(); });
    EXPECT_FALSE(TfrmEinstellungen::ShowDialog());
    // The sum is the window's 1 from its creation; Cancel must not add a reload anywhere.
    EXPECT_EQ(mainReloads + window->Reloads + module.Reloads, 1);

    // The key is stored with a leading blank. The default rates are opened again so that the
    // program sees the row missing.
    Db.Exec(QStringLiteral("delete from STSATZ where STEUERSATZ = ' 2'"));
    OpenDefaultStSatz();
    WhenOpen([](TfrmEinstellungen &dialog) {
        dialog.ShowSheet(tsSteuersatz);
        dialog.btnOkClick();
    });
    Answers.Answer(mrOk, QStringLiteral("Einer der folgenden drei Steuersätze ist nicht vorhanden: 0, 1, 2"));
    EXPECT_TRUE(TfrmEinstellungen::ShowDialog());
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(mainReloads, 1);
    // One reload from the creation and one from OK.
    EXPECT_EQ(window->Reloads, 2);
    EXPECT_EQ(module.Reloads, 1);
    EXPECT_EQ(PrgData().Waehrung, "CHF");
    // The missing rate was reported and is back in the table afterwards, exactly once.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from STSATZ where STEUERSATZ = ' 2'")), 1);
}

} // namespace

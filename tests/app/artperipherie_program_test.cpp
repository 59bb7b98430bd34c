// In the started program with its own registration a user reaches the
// article window's dialogs: "Preiskalkulation" changes every article of a
// filter on VK1 once over three pages although the new prices leave the
// filter, and its "Ändern" opens the options on the tax rates; "K&opieren"
// makes a complete copy, and "&Abbruch" in a second copy leaves no article;
// the "EAN" field's button opens the EAN codes, whose entry stores a code.
// Each step read back by SQL.

#include "mainwindow/mainwindowfixture.h"

#include "articles/arteanfrm.h"
#include "articles/arteangenfrm.h"
#include "articles/artikelfrm.h"
#include "articles/artikelkopierenfrm.h"
#include "articles/artpreiscalcglobalfrm.h"
#include "base/zdmsgboxscript.h"
#include "db/sqlgenerator.h"
#include "mainwindow/mainprogram.h"
#include "model/artikelobj.h"
#include "model/artnrgenerator.h"
#include "options/einstellungenfrm.h"
#include "schema/boundstatement.h"
#include "shell/dialogdriver.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// A single long test starts the whole main program and works its windows through their own buttons
// and actions, with the answers to message boxes queued before the step that raises them. The
// fixture prepares settings and module registration, the test inserts its articles, and its
// sections then build on one another: the price run, a copy of article "Q", a cancelled copy, and
// an EAN code for the article then on the card. Dialogs are looked up among the open forms after
// each step. Posted deletions are delivered by hand between sections, because the test runs
// outside an event loop that would do it.
void RegisterProgramModules();

namespace {

class ArtPeripherieProgram : public TMainWindowFixture {
protected:
    // The settings entry and the module registration have to be in place before the test body
    // calls Start().
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
        RegisterProgramModules();
    }
    static TZNDBProvider &Provider() { return *PrgData().Provider; }
    static QString Text(const QString &sql) { return SelectValue(Provider(), sql).toString(); }
    // A missing row or empty text comes back as 0, so a check against a non-zero number also fails
    // when nothing was found.
    static int Zahl(const QString &sql) { return Text(sql).toInt(); }
    // Returns the first open form of the type that is visible, or null. A hidden form of the same
    // type is passed over, so callers assert the pointer before they use it.
    template <class T>
    static T *Fenster()
    {
        for (const auto &form : OpenBaseForms())
            if (auto *w = qobject_cast<T *>(form.data()); w && w->isVisible())
                return w;
        return nullptr;
    }
    // Compares the complete text, "&" included, and looks only at the direct entries of the menus
    // in MainMenuItems(). Returns null when no entry matches.
    static QAction *Menuepunkt(TfrmArtikel &w, const QString &text)
    {
        for (QMenu *menu : w.MainMenuItems())
            for (QAction *action : menu->actions())
                if (action->text() == text)
                    return action;
        return nullptr;
    }
};

} // namespace

TEST_F(ArtPeripherieProgram, TheArticleWindowsDialogsFromItsMenuAndCard)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    // The tax-rate page comes with a later part of the options; a stand-in holds its place.
    Options::RegisterEinstPage(Options::tsSteuersatz, [](TfrmEinstellungen &dialog) {
        // The label is a child of the dialog, so the dialog deletes it.
        return Options::TEinstPage{new QLabel(QStringLiteral("Steuersätze"), &dialog), [](bool) {}, {}};
    });
    // Runs on a failed ASSERT too, which leaves the test early. Declared before the program, it
    // drops the pages only after the program has been destroyed.
    const auto reset = qScopeGuard([] { Options::ResetEinstPages(); });
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    // 120 articles below 50 (three pages) and 10 above, the template and a source to copy.
    Provider().ExecDDLSQL(QStringLiteral("execute block as declare i integer = 0; begin while (i < 130) do begin "
                                         "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, STEUERSATZ, VK1, BESTAND) "
                                         "values (gen_id(GEN_LFDNR, 1), 'N' || lpad(:i, 3, '0'), 'Artikel', ' 1', "
                                         "iif(:i < 120, 40 + mod(:i, 10), 60), 0); i = i + 1; end end"));
    // At VK1 5 this article lies below 50 as well, yet the message expected further down counts
    // only the 120 "N" articles.
    ExecBound(Provider(), QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, STEUERSATZ, VK1, BESTAND) "
                                         "values (gen_id(GEN_LFDNR, 1), '0', 'Vorlage', ' 1', 5, 0)"));
    // VK1 70 keeps this article out of the price run, so its copy can be checked against unchanged
    // values. The stock of 3 is there to show that a copy starts at 0.
    ExecBound(Provider(), QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, TEXT, EAN, STEUERSATZ, "
                                         "EKPREIS, VK1, VK1BRUTTO, BESTAND, ERLOESKTO) values (gen_id(GEN_LFDNR, 1), "
                                         "'Q', 'Quelle', 'lang', '4006381333931', ' 1', 10, 70, 83.30, 3, '8400')"));
    const qint64 quelle = Text(QStringLiteral("select LFDNR from ARTIKEL where ARTIKELNR='Q'")).toLongLong();
    ExecBound(Provider(), QStringLiteral("insert into ARTSTLST (LFDNR, OARTIKELLFDNR, ARTIKELLFDNR, MENGE) values "
                                         "(gen_id(GEN_LFDNR, 1), %1, (select LFDNR from ARTIKEL where ARTIKELNR='N000'), 2)")
                              .arg(quelle));
    // The number is set after the generator has been prepared, so 4710 is what the copy starts
    // from: it is expected as 4711.
    ArtnrGenerator()->PrepareGenerator();
    ExecBound(Provider(), QStringLiteral("set generator GEN_ARTNR to 4710"));

    TfrmMain &main = program.Main();
    QToolButton *artikel = nullptr;
    for (QToolButton *item : main.SideBarItems)
        if (item->text() == QLatin1String("Artikel"))
            artikel = item;
    ASSERT_TRUE(artikel);
    artikel->click();
    TfrmArtikel *w = Fenster<TfrmArtikel>();
    ASSERT_TRUE(w);

    // "Preiskalkulation" over the articles filtered on VK1 below 50: VK 1 up by 20 %.
    TFilterItems &filter = w->Artikel()->FilterItems();
    TFilterItem &bedingung = filter.Add();
    bedingung.TableName = w->Artikel()->MainTable();
    bedingung.FieldName = QStringLiteral("VK1");
    bedingung.ValueType = vtNumeric;
    bedingung.Op = foLt;
    bedingung.NValue = TBcd(50);
    filter.SetActive(true);
    QAction *preiskalkulation = Menuepunkt(*w, QStringLiteral("Preiskalkulation"));
    ASSERT_TRUE(preiskalkulation && preiskalkulation->isVisible());
    preiskalkulation->trigger();
    auto *calc = Fenster<TfrmArtpreisCalcGlobal>();
    ASSERT_TRUE(calc);
    calc->edtVKProzent[0]->setText(QStringLiteral("20"));
    // Both answers are queued before the click, since the question and the closing message come up
    // while the click is still being handled.
    answers.Answer(mrYes, QStringLiteral("alle gefilterten Artikelpreise"))
        .Answer(mrOk, QStringLiteral("Es wurden 120 Artikel geändert."));
    calc->btnStarten->click();
    // The ten articles above the filter keep their price. No raised price can be mistaken for
    // theirs: the highest is 49 x 1.2 = 58.80.
    EXPECT_EQ(Zahl(QStringLiteral("select count(*) from ARTIKEL where VK1 = 60")), 10);
    // The old price is worked out again from the number: N057 had 40 + 7 = 47 and must now have
    // 56.40. Numbers ending in 0 or 1 still meet the filter after the rise (48.00 and 49.20), so a
    // second pass over them would show here as 57.60 or 59.04.
    EXPECT_EQ(Zahl(QStringLiteral("select count(*) from ARTIKEL where ARTIKELNR starting with 'N' and VK1 = 1.2 * "
                                  "(40 + mod(cast(substring(ARTIKELNR from 2) as integer), 10)) and "
                                  "cast(substring(ARTIKELNR from 2) as integer) < 120")),
              120);
    EXPECT_EQ(Text(QStringLiteral("select cast(VK1BRUTTO as numeric(9,2)) || '' from ARTIKEL where ARTIKELNR='N001'")),
              u"58.55"); // 49.20 x 1.19 = 58.548
    // "Ändern" on the tax page opens the options there.
    calc->pgcMain->setCurrentWidget(calc->tsSteuer);
    calc->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calc));
    // Stays -1 if the options never open, which fails the comparison below.
    int seite = -1;
    // Set up before the click, because the callback has to read the page and cancel the dialog
    // while it is open.
    OnDialog<TfrmEinstellungen>([&](TfrmEinstellungen *dialog) {
        seite = dialog->VisiblePage();
        dialog->btnCancelClick();
    });
    calc->btnAendern->click();
    EXPECT_EQ(seite, Options::tsSteuersatz);
    // No answer is queued for this second click: after a finished run the button is expected to
    // close the dialog, not to calculate again.
    calc->btnStarten->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Fenster<TfrmArtpreisCalcGlobal>());
    // Article "Q" at 70 does not meet the condition VK1 < 50, so the filter goes before it is
    // opened.
    filter.Clear();

    // "K&opieren" with every part: a complete new article.
    w = Fenster<TfrmArtikel>();
    ASSERT_TRUE(w);
    w->OpenActiveZNDBObj(true, quelle, 0);
    w->pgcMain->setCurrentWidget(w->tsKartei);
    ASSERT_EQ(w->GetArtikelLfdnr(), quelle);
    EXPECT_EQ(w->actTBKopieren->text(), u"K&opieren");
    w->actTBKopieren->trigger();
    auto *kopie = Fenster<TfrmArtikelKopieren>();
    ASSERT_TRUE(kopie);
    // Each box is set explicitly, so the result does not depend on what the dialog preselects.
    for (QCheckBox *box : {kopie->cbxAlle, kopie->cbxStueckliste, kopie->cbxKunPreise, kopie->cbxLfrPreise,
                           kopie->cbxBild, kopie->cbxAufruf})
        box->setChecked(true);
    kopie->btnOk->click();
    // Without such an article the text is empty and the number 0, which the next line catches.
    const qint64 neu = Text(QStringLiteral("select LFDNR from ARTIKEL where trim(ARTIKELNR)='4711'")).toLongLong();
    ASSERT_NE(neu, 0);
    // In SQL a null part makes the whole chain null, so one field left out of the copy fails the
    // comparison. EKMITTEL is expected at the source's EKPREIS of 10.
    EXPECT_EQ(Text(QStringLiteral("select BEZEICHNUNG || '/' || TEXT || '/' || EAN || '/' || cast(VK1 as numeric(9,2)) "
                                  "|| '/' || ERLOESKTO || '/' || cast(BESTAND as integer) || '/' || "
                                  "cast(EKMITTEL as numeric(9,2)) from ARTIKEL where LFDNR=%1")
                       .arg(neu)),
              u"Quelle/lang/4006381333931/70.00/8400/0/10.00");
    EXPECT_EQ(Zahl(QStringLiteral("select count(*) from ARTSTLST where OARTIKELLFDNR=%1").arg(neu)), 1);
    // The window has moved on to the copy, so the second copy below is made from 4711 and not from
    // "Q".
    EXPECT_EQ(w->GetArtikelLfdnr(), neu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A second copy left with "&Abbruch": no article stays.
    const int artikelzahl = Zahl(QStringLiteral("select count(*) from ARTIKEL"));
    w->actTBKopieren->trigger();
    kopie = Fenster<TfrmArtikelKopieren>();
    ASSERT_TRUE(kopie);
    // The new article is already stored while the dialog is open, so "&Abbruch" has to remove it
    // again.
    EXPECT_EQ(Zahl(QStringLiteral("select count(*) from ARTIKEL")), artikelzahl + 1);
    kopie->btnAbbruch->click();
    EXPECT_EQ(Zahl(QStringLiteral("select count(*) from ARTIKEL")), artikelzahl);
    // The article window is enabled again once the dialog is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->isEnabled());

    // The "EAN" field's button on the card: the EAN codes of the article, a code entered.
    w->pgcKartei->setCurrentWidget(w->tsDaten);
    auto *ean = w->findChild<QToolButton *>(QStringLiteral("btnEAN"));
    ASSERT_TRUE(ean);
    ean->click();
    auto *codes = Fenster<TfrmArtEAN>();
    ASSERT_TRUE(codes);
    codes->actTBNew->trigger();
    auto *eingabe = Fenster<TfrmArtEANGen>();
    ASSERT_TRUE(eingabe);
    eingabe->memEAN->setPlainText(QStringLiteral("4012345678901"));
    eingabe->Ok();
    // The entered code is looked for in ARTEAN, apart from the code in the EAN field of ARTIKEL
    // that came with the copy.
    EXPECT_EQ(Text(QStringLiteral("select EAN from ARTEAN where ARTIKELLFDNR=%1").arg(w->GetArtikelLfdnr())),
              u"4012345678901");

    // Nothing left over means that all three queued messages really appeared.
    EXPECT_EQ(answers.Remaining(), 0);
    // A form can be gone by the time its turn comes, so each pointer is tested before closing.
    for (const auto &form : OpenBaseForms())
        if (form)
            form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Set before close(), so that the main window already knows of the session's end when it is
    // asked to close.
    main.SetSessionEnding();
    main.close();
}

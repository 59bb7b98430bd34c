// The options pages of the shops, definitions, order export and interfaces
// in the started program with its own registration: "&Programmoptionen"
// reaches each of them; a shop URL through the scheme question and its
// password, a definition edited with the completion list and export
// definition 2 survive OK and reopening; "HX" hides the accounting rows;
// Cancel drops the editors' texts.

#include "programtest.h"

#include "base/zdmsgboxscript.h"
#include "controls/zdcheckbox.h"
#include "mainwindow/mainprogram.h"
#include "options/einstdefinitionen.h"
#include "options/einstellungenfrm.h"
#include "options/einstfibu.h"
#include "options/einstshopimport.h"
#include "options/einstxmleditor.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/orderexportdefaults.h"
#include "schema/setupstores.h"
#include "shell/dialogdriver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

using namespace Options;

namespace {

// Helpers that drive the options dialog through its tree and not by page index, so a missing or
// wrongly wired entry fails the test. Optionen finds the menu action, Waehle selects an entry, and
// Seite checks which page came up before handing it out with its concrete type.
class SchnittstellenProgram : public TProgramTest {
protected:
    static QAction *Optionen(TMainProgram &program)
    {
        // The ampersand of the shortcut belongs to the action's text and has to be part of the
        // comparison. Hidden actions are passed over, and without a match the caller gets nullptr,
        // which the test asserts against.
        for (QAction *action : program.Main().findChildren<QAction *>())
            if (action->text() == QLatin1String("&Programmoptionen") && action->isVisible())
                return action;
        return nullptr;
    }
    // The tree entry under the group, selected as a user clicks it.
    static void Waehle(TfrmEinstellungen *dialog, const char *group, const char *entry)
    {
        // An entry's caption alone is not unique: "Export" stands under both "Aufträge" and
        // "Bestellungen", so the parent's caption decides. Top-level items have no parent and are
        // skipped before it is read.
        for (QTreeWidgetItemIterator it(dialog->tvwEinstellungen); *it; ++it)
            if ((*it)->text(0) == QString::fromUtf8(entry) && (*it)->parent()
                && (*it)->parent()->text(0) == QString::fromUtf8(group)) {
                dialog->tvwEinstellungen->setCurrentItem(*it);
                return;
            }
        // This failure does not stop the test; the page shown before stays in front, and the
        // caller's own page check then reports it too.
        ADD_FAILURE() << group << " / " << entry;
    }
    // The cast is unchecked, so T must be the class that belongs to the page number. A wrong
    // visible page is only reported, and the requested one is returned all the same.
    template <class T> static T *Seite(TfrmEinstellungen *dialog, int page)
    {
        EXPECT_EQ(dialog->VisiblePage(), page);
        return static_cast<T *>(dialog->Page(page));
    }
};

TEST_F(SchnittstellenProgram, EveryPageIsReachedAndItsSettingsSurviveOk)
{
    TScriptedAnswerer answers;
    // Queued before Start, because the question comes up while the program is starting.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    QAction *optionen = Optionen(program);
    ASSERT_TRUE(optionen);

    // The handler has to be registered before the action is triggered further down; it works on
    // the open dialog and must end by closing it.
    OnDialog<TfrmEinstellungen>([&answers](TfrmEinstellungen *dialog) {
        const struct {
            const char *Group, *Entry;
            int Page;
        } seiten[] = {{"Aufträge", "Shopimport Allgemein", tsAtrXMLImpAllgemein},
                      {"Aufträge", "Importdefinitionen", tsAtrImportDefinitionen},
                      {"Aufträge", "Export", tsAtrExport},
                      {"Aufträge", "Exportdefinitionen", tsAtrExportDefinitionen},
                      {"Bestellungen", "Export", tsBstExport},
                      {"Schnittstelle", "Fibu", tsFibu},
                      {"Schnittstelle", "Banking", tsBanking},
                      {"Schnittstelle", "Telefon", tsTelefon},
                      {"Schnittstelle", "Webshop", tsWebshops}};
        for (const auto &seite : seiten) {
            Waehle(dialog, seite.Group, seite.Entry);
            EXPECT_EQ(dialog->VisiblePage(), seite.Page) << seite.Entry;
        }

        // Shop 1: an address without scheme gets "http://", a password.
        Waehle(dialog, "Schnittstelle", "Webshop");
        auto *shops = Seite<TEinstWebshops>(dialog, tsWebshops);
        QLineEdit *url = shops->Shops[0].edtURL;
        url->setFocus();
        QTest::keyClicks(url, QStringLiteral("shop.example.de/xml_export.php"));
        // The answer must be waiting before the focus moves, since the next line raises the
        // question and the corrected text is read straight after it.
        answers.Answer(mrYes, QStringLiteral("Die URL muss mit http:// oder https:// beginnen."));
        shops->Shops[0].edtName->setFocus(); // leaving the address asks
        EXPECT_EQ(url->text(), "http://shop.example.de/xml_export.php");
        QTest::keyClicks(shops->Shops[0].edtName, QStringLiteral("Outlet"));
        shops->Shops[0].edtPassword->setFocus();
        QTest::keyClicks(shops->Shops[0].edtPassword, QStringLiteral("geheim"));

        // Definition 1 from its shop, a field name taken from the list.
        shops->lblShowAtrImpDefDataClick(0);
        auto *import = Seite<TEinstDefinitionen>(dialog, tsAtrImportDefinitionen);
        // Tab 0 carries the name typed a moment ago, so the caption follows the shop page's field
        // before anything is saved.
        EXPECT_EQ(import->tcDefNr->tabText(0), "1 (Outlet)");
        import->memDefData->setFocus();
        QTest::keyClicks(import->memDefData, QStringLiteral("<NAME>#KUNADRESSE"));
        // The period after the table name opens the completion list with an entry already
        // highlighted.
        QTest::keyClick(import->memDefData, Qt::Key_Period);
        QCompleter *liste = import->memDefData->Completer();
        ASSERT_TRUE(liste->popup()->isVisible());
        // Only the prefix is checked, so the test does not depend on which field comes first in
        // the list.
        const QString erster = liste->popup()->currentIndex().data().toString();
        EXPECT_TRUE(erster.startsWith(QLatin1String("#KUNADRESSE."))) << erster.toStdString();
        // The key goes to the popup, not the editor: Tab accepts the highlighted name, and typing
        // then continues behind it.
        QTest::keyClick(liste->popup(), Qt::Key_Tab);
        QTest::keyClicks(import->memDefData, QStringLiteral("</NAME>"));

        // Export definition 2 shown, a line put in front.
        Waehle(dialog, "Aufträge", "Exportdefinitionen");
        auto *scripts = Seite<TEinstDefinitionen>(dialog, tsAtrExportDefinitionen);
        // Tabs count from 0 and the stored keys from 1, so index 1 is saved as AtrExpDefData2.
        scripts->tcDefNr->setCurrentIndex(1);
        // textCursor() returns a copy; moving it leaves the visible cursor alone, but inserting
        // through it changes the document.
        QTextCursor anfang = scripts->memDefData->textCursor();
        anfang.movePosition(QTextCursor::Start);
        anfang.insertText(QStringLiteral("!Trim\n"));

        // Halvex hides the rows of invoices and purchase orders.
        Waehle(dialog, "Schnittstelle", "Fibu");
        auto *fibu = Seite<TEinstFibu>(dialog, tsFibu);
        fibu->comFibuAktiv->setCurrentIndex(TEinstFibu::fbHalvex);
        // isHidden() tells whether the row itself was hidden, whatever its parents' state. Rows 0
        // and 2 go, row 1 stays.
        EXPECT_TRUE(fibu->Uebergabe[0].chkUebergabe->isHidden());
        EXPECT_TRUE(fibu->Uebergabe[2].edtBuchtext->isHidden());
        EXPECT_FALSE(fibu->Uebergabe[1].chkUebergabe->isHidden());
        dialog->btnOk->click();
    });
    optionen->trigger();
    // Both prepared questions, the one at the start and the one about the URL, were really asked.
    EXPECT_EQ(answers.Remaining(), 0);

    EXPECT_EQ(SysSetupBin().ReadString(QStringLiteral("AtrXMLImpURL1")), "http://shop.example.de/xml_export.php");
    // Read from the table itself to see the stored form: the password is kept with the {ENC}
    // prefix, while the reopened page shows "geheim" again.
    EXPECT_TRUE(Text(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL = 'SYS' and "
                                    "SCHLUESSEL = 'AtrXMLImpURLPassword1'"))
                    .startsWith(QLatin1String("{ENC}")));
    // Import definitions are stored with CRLF after every line, the last one included. The value
    // is kept for comparison after Cancel.
    const QString definition = SysSetupBin().ReadString(QStringLiteral("AtrXMLImpURLDefData1"));
    EXPECT_TRUE(definition.startsWith(QLatin1String("<NAME>#KUNADRESSE."))) << definition.toStdString();
    EXPECT_TRUE(definition.endsWith(QLatin1String("</NAME>\r\n"))) << definition.toStdString();
    const QString script = SysSetupBin().ReadString(QStringLiteral("AtrExpDefData2"));
    // Export definitions are stored with commas between their lines: "!Trim" and a line break in
    // the editor become "!Trim," in front of the default text.
    EXPECT_EQ(script, "!Trim," + FixedColumnOrderDefinition());
    EXPECT_EQ(SysSetup().ReadString(QStringLiteral("FibuAktiv")), "HX");

    // Reopened: everything as saved; edits in both editors, then Cancel.
    OnDialog<TfrmEinstellungen>([&](TfrmEinstellungen *dialog) {
        Waehle(dialog, "Schnittstelle", "Webshop");
        auto *shops = Seite<TEinstWebshops>(dialog, tsWebshops);
        EXPECT_EQ(shops->Shops[0].edtPassword->text(), "geheim");
        Waehle(dialog, "Aufträge", "Importdefinitionen");
        auto *import = Seite<TEinstDefinitionen>(dialog, tsAtrImportDefinitionen);
        // Lines() comes without line ends, so the joined text needs one more CRLF to equal the
        // stored value.
        EXPECT_EQ(import->memDefData->Lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), definition);
        import->memDefData->textCursor().insertText(QStringLiteral("verworfen"));
        Waehle(dialog, "Aufträge", "Exportdefinitionen");
        auto *scripts = Seite<TEinstDefinitionen>(dialog, tsAtrExportDefinitionen);
        scripts->tcDefNr->setCurrentIndex(1);
        EXPECT_EQ(scripts->memDefData->Lines().first(), "!Trim");
        scripts->memDefData->textCursor().insertText(QStringLiteral("verworfen"));
        Waehle(dialog, "Schnittstelle", "Fibu");
        // This time nobody touches the combo box: the rows must be hidden by loading the saved
        // "HX" alone.
        EXPECT_TRUE(Seite<TEinstFibu>(dialog, tsFibu)->Uebergabe[2].chkUebergabe->isHidden());
        dialog->btnCancel->click();
    });
    optionen->trigger();
    // Both stores must still hold the values read after OK, without "verworfen".
    EXPECT_EQ(SysSetupBin().ReadString(QStringLiteral("AtrXMLImpURLDefData1")), definition);
    EXPECT_EQ(SysSetupBin().ReadString(QStringLiteral("AtrExpDefData2")), script);
    program.Main().SetSessionEnding();
    program.Main().close();
}

} // namespace

// The purchase window in the program started through its own start and its
// own module registration: "Bestellungen" from the side bar opens it with
// its grid and saved filters; a position of a purchase order changed by
// keyboard in the positions grid is saved to its row; the order printed as
// goods receipt is posted once into stock, flagged, and printed through the
// standard form "BstLWE" to a PDF file.

#include "mainwindow/mainwindowfixture.h"

#include "app/programmodules.h"
#include "base/zdmsgboxscript.h"
#include "common/dbtestsupport.h"
#include "db/znconnectionset.h"
#include "documents/atrposgrid.h"
#include "forms/zndbedits.h"
#include "documents/bestellunggrid.h"
#include "documents/bestellungfrm.h"
#include "forms/znfiltertree.h"
#include "mainwindow/mainprogram.h"
#include "model/atrbstobj.h"
#include "posting/atrpostree.h"
#include "printing/llenginehooks.h"
#include "printwindows/druckenfrm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class BestellungProgram : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        TZNConnectionSet set;
        OpenDatabaseFile(set, File);
        const auto exec = [&set](const QString &sql) { set.Provider().GetZNDBQuery(sql, false)->ExecSQL(); };
        exec(QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                            "(gen_id(GEN_LFDNR, 1), ' 1', 19, 16, '2007-01-01')"));
        // The firm's sender line, as the firm entered it: its letters go out without asking.
        exec(QStringLiteral("update or insert into SETUP (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) values "
                            "(gen_id(GEN_LFDNR, 1), 'SYS', 'FensterAbsender', 'Holzbau Berg GmbH   Lindenweg 3') "
                            "matching (BENUTZERKUERZEL, SCHLUESSEL)"));
        exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (91001, '70001', 'L', 'Holz AG')"));
        exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, UMSATZFUEHREN, "
                            "BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV, STEUERSATZ) values (91002, 'A1', "
                            "'Brett', 'J', 'J', 0, 0, 0, 'N', ' 1')"));
        exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                            "RESERVIERT, ERLEDIGT, KUNDENLFDNR, KUNDENNR, NAME) values (91003, 'B', 2, '%1', "
                            "'2026-12-12', 'N', 'N', 'N', 'N', 91001, '70001', 'Holz AG')")
                 .arg(QStringLiteral("4711").rightJustified(12)));
        exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, "
                            "BEZEICHNUNG, MENGE, EPREIS, GPREIS, PREISEINHEIT, RABATT, STEUERSATZ, POSITIONBUCHEN, "
                            "ARTGEBUCHT, ARTRESERVIERT, SERIENNRAKTIV, SERIENNRANZ) values (91004, 91003, 1, 'Pos', "
                            "91002, 'A1', 'Brett', 5, 10, 50, 1, 0, ' 1', 'J', 'N', 'N', 'N', 0)"));
    }
    QVariant Wert(const QString &sql) { return QueryValue(*PrgData().Provider, sql); }
};

TfrmBestellung *OffenesFenster()
{
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *fenster = qobject_cast<TfrmBestellung *>(form.data()))
            return fenster;
    return nullptr;
}

TfrmDrucken *OffenerDruck()
{
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *drucken = qobject_cast<TfrmDrucken *>(form.data()))
            return drucken;
    return nullptr;
}

} // namespace

TEST_F(BestellungProgram, TheSideBarOpensThePurchaseWindowWhichEditsPostsAndPrints)
{
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    RegisterProgramModules();
    TScriptedAnswerer answers;
    // The test company was never checked: the start's reminder is declined.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    QToolButton *eintrag = nullptr;
    for (QToolButton *item : program.Main().SideBarItems)
        if (item->text() == u"Bestellungen")
            eintrag = item;
    ASSERT_TRUE(eintrag && eintrag->isEnabled());
    eintrag->click();
    TfrmBestellung *fenster = OffenesFenster();
    ASSERT_TRUE(fenster);
    ASSERT_TRUE(fenster->Grid() && fenster->znftMain);
    EXPECT_TRUE(fenster->znftMain->FindNode(QStringLiteral("alle")));
    EXPECT_TRUE(fenster->znftMain->FindNode(QStringLiteral("neue/geänderte")));
    ASSERT_TRUE(fenster->AtrBst()->FindLfdnr(91003));
    fenster->pgcMain->setCurrentWidget(fenster->tsKartei);

    // The quantity typed into the positions grid's editor, ended by Enter, then saved.
    TAtrposGrid *grid = fenster->vstAtrpos;
    fenster->activateWindow();
    grid->setFocus();
    TAPNode *position = fenster->APRoot()->FirstAPChild();
    ASSERT_TRUE(position);
    grid->FocusCell(position, TAtrposGrid::spMenge);
    QTest::keyClick(grid, Qt::Key_7);
    QTest::keyClick(grid->Editing() ? static_cast<QWidget *>(grid->comAP) : grid, Qt::Key_Return);
    fenster->DoPost();
    EXPECT_EQ(Wert(QStringLiteral("select cast(MENGE as integer) from ATRPOS where LFDNR=91004")).toInt(), 7);

    // Printed as goods receipt: stock posted once, the flag set, the standard form to PDF.
    fenster->actMenDruckeBst[2]->trigger();
    EXPECT_EQ(Wert(QStringLiteral("select count(*) from ARTBUCH where ARTIKELLFDNR=91002")).toInt(), 1);
    EXPECT_EQ(Wert(QStringLiteral("select cast(BESTAND as integer) from ARTIKEL where LFDNR=91002")).toInt(), 7);
    EXPECT_EQ(Wert(QStringLiteral("select ATRTYP3 from AUFTRAG where LFDNR=91003")).toString(), u"J");
    TfrmDrucken *drucken = OffenerDruck();
    ASSERT_TRUE(drucken && drucken->HasForm());
    const auto dir = MakeTestDir();
    const QString pdf = dir->filePath(QStringLiteral("wareneingang.pdf"));
    TLLEngineHooks hooks;
    hooks.OptionsDialog = [&pdf](TLLOptionsRequest &request) {
        request.ExportFile = pdf;
        request.ExportFormat = QStringLiteral("PDF");
        return 0;
    };
    const TLLEngineHooksGuard guard(hooks);
    drucken->rbtDatei->click();
    drucken->btnDrucken->click();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(u"4711"));
    EXPECT_EQ(answers.Remaining(), 0);
    program.Main().SetSessionEnding();
    program.Main().close();
}

// Article entry in the purchase window of the program started through its
// own start and module registration: in a purchase order from the side bar
// articles are entered by number in lower case, by a further EAN code and
// from the list the typed prefix drops down; the positions are sorted by
// article group with titles, one is deleted, and the saved ATRPOS rows
// match the positions tree.

#include "programtest.h"

#include "base/zdmsgboxscript.h"
#include "common/dbtestsupport.h"
#include "db/znconnectionset.h"
#include "documents/atrposgrid.h"
#include "documents/bestellungfrm.h"
#include "forms/zndbedits.h"
#include "mainwindow/mainprogram.h"
#include "model/atrbstobj.h"
#include "posting/atrpostree.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

namespace {

// Fixture that stores one purchase order with a single position and the articles to be entered,
// then renders the saved ATRPOS rows (Zeilen) and the positions tree (Baum) as lines of the same
// form, so that a single list comparison covers kind, number, description and order.
class ArtikeleingabeProgram : public TProgramTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the rows below go into the database file it leaves
        // in File.
        TProgramTest::SetUp();
        // A connection of its own, gone when SetUp returns; the program is started only later, in
        // the test body, and finds the rows already stored.
        TZNConnectionSet set;
        OpenDatabaseFile(set, File);
        const auto exec = [&set](const QString &sql) { set.Provider().GetZNDBQuery(sql, false)->ExecSQL(); };
        // The key ' 1' has a leading blank and is spelled the same way in the articles and in the
        // position below.
        exec(QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                            "(gen_id(GEN_LFDNR, 1), ' 1', 19, 16, '2007-01-01')"));
        exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (92001, '70001', 'L', 'Holz AG')"));
        exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE, BEZEICHNUNG) values (92010, 'HOLZ', 'Holz')"));
        exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE, BEZEICHNUNG) values (92011, 'LEIM', 'Leim')"));
        // All four articles share supplier 92001 and the price 4; only the group differs, so that
        // sorting has two groups to separate: L-1 in LEIM, the others in HOLZ.
        const auto artikel = [&exec](int lfdnr, const char *nr, const char *bez, int gruppe) {
            exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, UMSATZFUEHREN, "
                                "BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV, STEUERSATZ, EKPREIS, LIEFERANTLFDNR, "
                                "GRUPPELFDNR) values (%1, '%2', '%3', 'N', 'J', 0, 0, 0, 'N', ' 1', 4, 92001, %4)")
                     .arg(lfdnr)
                     .arg(QLatin1String(nr), QLatin1String(bez))
                     .arg(gruppe));
        };
        artikel(92002, "L-1", "Leim fein", 92011);
        artikel(92003, "H-1", "Brett", 92010);
        artikel(92004, "H-2", "Balken", 92010);
        artikel(92005, "DUEBEL-8", "Dübel", 92010);
        // This code hangs on H-2 through ARTEAN rather than on the article row, so finding it
        // needs the further codes to be searched.
        exec(QStringLiteral("insert into ARTEAN (LFDNR, ARTIKELLFDNR, EAN) values (92006, 92004, '4000000000024')"));
        // The order number is padded on the left to twelve characters: '4712' gets eight blanks in
        // front.
        exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                            "RESERVIERT, ERLEDIGT, KUNDENLFDNR, KUNDENNR, NAME) values (92007, 'B', 2, '%1', "
                            "'2026-12-12', 'N', 'N', 'N', 'N', 92001, '70001', 'Holz AG')")
                 .arg(QStringLiteral("4712").rightJustified(12)));
        // The order starts with the glue as its only position, which gives the test a row to focus
        // first and to delete at the end.
        exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, "
                            "BEZEICHNUNG, MENGE, EPREIS, GPREIS, PREISEINHEIT, RABATT, STEUERSATZ, POSITIONBUCHEN, "
                            "ARTGEBUCHT, ARTRESERVIERT, SERIENNRAKTIV, SERIENNRANZ) values (92008, 92007, 100, "
                            "'Pos', 92002, 'L-1', 'Leim fein', 1, 4, 4, 1, 0, ' 1', 'J', 'N', 'N', 'N', 0)"));
    }
    QStringList Zeilen()
    {
        // Null columns become empty strings, since one null would turn the whole concatenation
        // into null. A title without a number thus keeps two blanks, as in "Text  Gruppe HOLZ".
        return Spalte(QStringLiteral("select coalesce(ART, 'Pos') || ' ' || coalesce(trim("
                                                            "ARTIKELNR), '') || ' ' || coalesce(trim(BEZEICHNUNG), "
                                                            "'') from ATRPOS where AUFTRAGLFDNR=92007 order by POS"));
    }
    // Empty nodes, such as a new position nobody has filled, are left out of the list.
    static QStringList Baum(TAPRootNode *root)
    {
        // Indexed by NodeKind, so the order must follow that enumeration, and the words must equal
        // those in ATRPOS.ART.
        static const char *const arten[] = {"Pos", "ZS", "ZSB", "AP", "Text", "Bem"};
        QStringList zeilen;
        for (TAPNode *n = root->FirstAPChild(); n; n = n->NextAP())
            if (!n->IsEmpty())
                zeilen << QStringLiteral("%1 %2 %3")
                              .arg(QLatin1String(arten[int(n->NodeKind)]), n->ARTIKELNR.trimmed(),
                                   n->BEZEICHNUNG.trimmed());
        return zeilen;
    }
};

// Typed into the cell of a new article position after the focused one,
// ended with Enter unless the list that drops down while typing is used.
void NeueZeile(TfrmBestellung *w, int spalte, const QString &text, bool enter = true)
{
    // The new position becomes the focused node, so a row must have the focus before the call. A
    // failed ASSERT below leaves only this helper; the test itself goes on.
    w->actApNeuPosExecute(1, 1);
    TAtrposGrid *grid = w->vstAtrpos;
    TAPNode *node = grid->FocusedNode();
    ASSERT_TRUE(node && node->IsEmpty());
    ASSERT_TRUE(grid->APEdit(node, spalte, true, QString()));
    grid->comAP->setEditText(text);
    if (enter)
        QTest::keyClick(grid->comAP, Qt::Key_Return);
}

} // namespace

TEST_F(ArtikeleingabeProgram, ArticlesEnteredSortedAndDeletedInAPurchaseOrderAreSavedAsTheTreeShowsThem)
{
    TScriptedAnswerer answers;
    // Queued before Start, because the question comes up while the program starts.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    QToolButton *eintrag = SideBar(program.Main(), QStringLiteral("Bestellungen"));
    ASSERT_TRUE(eintrag && eintrag->isEnabled());
    eintrag->click();
    TfrmBestellung *w = Fenster<TfrmBestellung>();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->AtrBst()->FindLfdnr(92007));
    w->pgcMain->setCurrentWidget(w->tsKartei);
    TAtrposGrid *grid = w->vstAtrpos;
    // The entries of the article window are offered: it is part of the program.
    EXPECT_TRUE(w->actPosGetArtikel->isVisible() && w->actPosGoto->isVisible());
    // Gives the first NeueZeile a focused position to insert after.
    grid->FocusCell(w->APRoot()->FirstAPChild(), TAtrposGrid::spArtikelnr);

    // Lower case finds H-1, article 92003.
    NeueZeile(w, TAtrposGrid::spArtikelnr, QStringLiteral("h-1"));
    EXPECT_EQ(grid->FocusedNode()->ARTIKELLFDNR, 92003);
    NeueZeile(w, TAtrposGrid::spEAN, QStringLiteral("4000000000024"));
    EXPECT_EQ(grid->FocusedNode()->ARTIKELLFDNR, 92004);
    EXPECT_EQ(grid->FocusedNode()->EAN, u"4000000000024");
    // "DU" drops the list down while it is typed; its entry is picked and taken.
    NeueZeile(w, TAtrposGrid::spArtikelnr, QStringLiteral("DU"), false);
    // Without Enter the cell is still being edited, and only DUEBEL-8 begins with "DU", hence
    // exactly one entry.
    ASSERT_TRUE(grid->Editing());
    ASSERT_EQ(grid->comAP->count(), 1);
    grid->comAP->setCurrentIndex(0);
    QTest::keyClick(grid->comAP, Qt::Key_Return);
    EXPECT_EQ(grid->FocusedNode()->ARTIKELLFDNR, 92005);

    // In the title #Artikelgruppe gives way to the group's GRUPPE, not its BEZEICHNUNG: "Gruppe
    // HOLZ", not "Gruppe Holz".
    w->Sortieren(0, QStringLiteral("Gruppe #Artikelgruppe"), false);
    QStringList baum = Baum(w->APRoot());
    EXPECT_TRUE(baum.contains(QStringLiteral("Text  Gruppe HOLZ"))) << baum.join(u'\n').toStdString();
    // indexOf gives -1 for a missing line; the title was checked above, and a missing H-1 would
    // fail here because -1 is not greater.
    EXPECT_LT(baum.indexOf(QStringLiteral("Text  Gruppe HOLZ")), baum.indexOf(QStringLiteral("Pos H-1 Brett")));

    // The glue goes.
    for (TAPNode *n = w->APRoot()->FirstAPChild(); n; n = n->NextAP())
        if (n->ARTIKELLFDNR == 92002)
            grid->FocusCell(n, TAtrposGrid::spArtikelnr);
    // The answer has to wait in the queue before the deletion asks for it.
    answers.Answer(mrYes, QStringLiteral("Möchten Sie die Bestellposition wirklich löschen?"));
    w->actPosDeleteExecute();
    w->DoPost();
    baum = Baum(w->APRoot());
    EXPECT_FALSE(baum.contains(QStringLiteral("Pos L-1 Leim fein")));
    // Compared after DoPost, so sorted order, titles and the deletion must all have reached the
    // table.
    EXPECT_EQ(Zeilen(), baum);
    EXPECT_EQ(answers.Remaining(), 0);
    program.Main().SetSessionEnding();
    program.Main().close();
}

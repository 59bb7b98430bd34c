// The positions tree: every column there and back, line numbers, a broken
// part-list link repaired, deletion with reversal, the saving of a line
// whose row is gone, and the item model over all of it.

#include "atrposbaum.h"

#include "base/diagnosissink.h"
#include "db/znqueryslave.h"
#include "posting/atrposmodel.h"
#include "posting/belegbuchung.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {

// Every column the tree carries, as one text per row (NULL as "-").
QString Spalten()
{
    // LFDNR, ART and POS have to stay the first three, because a test below compares the beginning
    // of the text. The cast lets numbers and texts join alike, and coalesce is needed since one
    // NULL would turn the whole concatenation into NULL.
    const QStringList spalten{
        "LFDNR", "ART", "POS", "AUFTRAGLFDNR", "POSDRUCK", "WOCHE", "MONAT", "JAHR", "QUARTAL", "ARTIKELLFDNR",
        "ARTIKELNR", "EAN", "BEZEICHNUNG", "TEXT", "LIEFERANTARTIKELNR", "MENGENEINHEIT", "PREISEINHEIT",
        "POSITIONBUCHEN", "POSITIONANZEIGEN", "PREISANZEIGEN", "LAGERLFDNR", "SERIENNRAKTIV", "SERIENNRANZ",
        "HAUPTARTATRPOSLFDNR", "MENGE", "STUECKLISTEMENGE", "EPREIS", "GPREIS", "GPREISNETTO", "STEUERSATZ", "RABATT",
        "RABATTGRUPPE", "PROVISION", "PROVISIONSBETRAG", "EKPREIS", "ERTRAG", "GEWICHTPROSTUECK", "ARTGEBUCHT",
        "ARTRESERVIERT", "ERTRAGSKTO", "SKONTIERBAR"};
    QStringList teile;
    for (const QString &s : spalten)
        teile << QStringLiteral("coalesce(cast(%1 as varchar(80)), '-')").arg(s);
    return teile.join(QStringLiteral("||'|'||"));
}

class Positionsbaum : public TAtrposTest {
protected:
    // Reads the stored rows, unlike TAtrposBaum::Zeilen, which prints the tree in memory.
    QStringList Zeilen(int beleg)
    {
        return Db.Column(
            QStringLiteral("select %1 from ATRPOS where AUFTRAGLFDNR = %2 order by POS").arg(Spalten()).arg(beleg));
    }
};

TEST_F(Positionsbaum, EveryColumnGoesBackAsItCameAndALineWithoutKindIsSavedAsPos)
{
    const int lager = Db.Lager(QStringLiteral("Hauptlager"));
    const int artikel = Db.Artikel(QStringLiteral("A"), QStringLiteral("LAGERLFDNR=%1").arg(lager));
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"));
    // The values differ from column to column wherever possible, so that a column lost or swapped
    // on the way through the tree shows in the comparison.
    const int haupt = Db.Position(beleg, artikel, QStringLiteral("2.5"), QStringLiteral("9.99"),
                                  QStringLiteral("POS=100, POSDRUCK=7, WOCHE=50, MONAT=12, JAHR=2026, QUARTAL=4, "
                                                 "EAN='4001', TEXT='lang', LIEFERANTARTIKELNR='L-1', "
                                                 "MENGENEINHEIT='Stk', PREISEINHEIT=10, POSITIONANZEIGEN='N', "
                                                 "PREISANZEIGEN='N', SERIENNRANZ=3, STUECKLISTEMENGE=1.25, "
                                                 "GPREIS=2.5, GPREISNETTO=2.1, STEUERSATZ=' 2', RABATT=12.5, "
                                                 "RABATTGRUPPE='3 ', PROVISION=4, PROVISIONSBETRAG=0.33, EKPREIS=1.1, "
                                                 "ERTRAG=0.7, GEWICHTPROSTUECK=0.125, ARTRESERVIERT='J', "
                                                 "ERTRAGSKTO='8400', SKONTIERBAR='J'"));
    Db.Position(beleg, artikel, QStringLiteral("1"), QStringLiteral("1"),
                QStringLiteral("POS=200, ART=NULL, HAUPTARTATRPOSLFDNR=%1, POSITIONBUCHEN='N'").arg(haupt));
    const QStringList vorher = Zeilen(beleg);

    TAtrposBaum baum(beleg);
    ASSERT_EQ(baum.Zeilen(), (QStringList{"100 Pos A 2.5", "  200 Pos A 1"}));
    EXPECT_FALSE(baum.Zeile(0)->Changed) << "a loaded line starts unchanged";
    EXPECT_EQ(baum.Zeile(0)->LagerName, QStringLiteral("Hauptlager"));
    // An unchanged line need not be written, and then the comparison would prove nothing. Marking
    // each line forces its columns through the save.
    for (TAPNode *n = baum.Root.FirstAPChild(); n; n = n->NextAP())
        n->Changed = true;
    baum.Root.SaveToDB();

    const QStringList nachher = Zeilen(beleg);
    ASSERT_EQ(nachher.size(), 2);
    EXPECT_EQ(nachher[0], vorher[0]);
    // section() cuts out the LFDNR, so the row must be the same one before and after. A NULL ART
    // shows as '-' first and as 'Pos' after saving; the columns behind POS are not compared for
    // this line.
    EXPECT_TRUE(vorher[1].startsWith(QStringLiteral("%1|-|200|").arg(vorher[1].section(u'|', 0, 0))));
    EXPECT_TRUE(nachher[1].startsWith(QStringLiteral("%1|Pos|200|").arg(vorher[1].section(u'|', 0, 0))));
}

TEST_F(Positionsbaum, ADocumentWithoutLinesLoadsOneEmptyNewLineThatIsNotWrittenUntilItHasContent)
{
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"));
    TAtrposBaum baum(beleg);
    ASSERT_EQ(baum.Root.ChildCount(), 1);
    EXPECT_TRUE(baum.Zeile(0)->New);
    // A missing predecessor counts as 1 and an appended line gets 100 more than the one before it,
    // hence 101.
    EXPECT_EQ(baum.Zeile(0)->POS, 101);
    baum.Root.SaveToDB();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ATRPOS")), 0);

    // A text line with empty texts is not empty.
    baum.Zeile(0)->NodeKind = TAPNodeKind::Text;
    // The kind alone now makes the line worth storing, and it keeps the number it got on loading.
    baum.Root.SaveToDB();
    EXPECT_EQ(Db.Column(QStringLiteral("select ART || ' ' || POS from ATRPOS")), QStringList{"Text 101"});
}

TEST_F(Positionsbaum, NewLinesAreNumberedBetweenTheirNeighboursOrTheWholeDocumentAnew)
{
    const int artikel = Db.Artikel(QStringLiteral("A"));
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"));
    const int a = Db.Position(beleg, artikel, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("POS=100"));
    const int b = Db.Position(beleg, artikel, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("POS=300"));
    Db.Position(beleg, artikel, QStringLiteral("3"), QStringLiteral("1"),
                QStringLiteral("POS=350, HAUPTARTATRPOSLFDNR=%1").arg(b));
    TAtrposBaum baum(beleg);
    Q_UNUSED(a);

    // The last line in pre-order is the child at 350, so appending gives 350 + 100 = 450, although
    // the new line is a child of the root. An insertion takes the middle of its neighbours in
    // whole numbers: (1 + 100) / 2 = 50, then (100 + 300) / 2 = 200.
    EXPECT_EQ(baum.Root.AddAPChild(&baum.Root, true)->POS, 450) << "appended after the last line";
    EXPECT_EQ(baum.Zeile(0)->InsertAPBefore(&baum.Root, true)->POS, 50) << "no predecessor counts as 1";
    EXPECT_EQ(baum.Zeile(1)->InsertAPAfter(&baum.Root, true)->POS, 200);
    // Between 300 and its child 350 there is room; between 50 and 51 there is none.
    baum.Zeile(0)->POS = 50;
    baum.Zeile(1)->POS = 51;
    // No whole number lies between 50 and 51, so the document is numbered anew in steps of 100, in
    // pre-order and across levels: the child becomes 600 between its parent at 500 and the last
    // line at 700.
    baum.Zeile(0)->InsertAPAfter(&baum.Root, true);
    EXPECT_EQ(baum.Zeilen(), (QStringList{"100 Pos  0", "200 Pos  0", "300 Pos A 1", "400 Pos  0", "500 Pos A 2",
                                          "  600 Pos A 3", "700 Pos  0"}));
    // One of the two flags must be set on each line, or its new number would be missing from the
    // next save.
    for (TAPNode *n = baum.Root.FirstAPChild(); n; n = n->NextAP())
        EXPECT_TRUE(n->PosChanged || n->New) << n->POS;
}

TEST_F(Positionsbaum, AChildWhoseMainLineIsMissingGoesBelowTheLastLineOfThatArticleAndItsRowIsCorrected)
{
    QStringList diagnose;
    // The sink is global and holds a reference to the local diagnose, so the previous one is put
    // back as soon as the tree is loaded.
    const TDiagnosisSink alt = SetDiagnosisSink([&](const QString &tag, const QString &text) {
        diagnose << tag + QStringLiteral(": ") + text;
    });
    const int set = Db.Artikel(QStringLiteral("SET"));
    const int anderes = Db.Artikel(QStringLiteral("B"));
    const int fremd = Db.Beleg("A", 4, QStringLiteral("9"));
    const int fremdeHaupt = Db.Position(fremd, set, QStringLiteral("1"), QStringLiteral("1"));
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"));
    const int erste = Db.Position(beleg, set, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("POS=100"));
    Db.Position(beleg, anderes, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("POS=200"));
    // This link leads to a line of another document. That line still tells the article, SET, so
    // the child goes below this document's SET line at 100, and keeps its POS of 300 even though
    // it now comes before 200.
    const int kind = Db.Position(beleg, anderes, QStringLiteral("2"), QStringLiteral("1"),
                                 QStringLiteral("POS=300, HAUPTARTATRPOSLFDNR=%1").arg(fremdeHaupt));
    // No row has this link's number, so the main line's article cannot be found. The line stays at
    // the top level although it is itself a SET: the article of the main line decides, not its
    // own.
    const int waise = Db.Position(beleg, set, QStringLiteral("3"), QStringLiteral("1"),
                                  QStringLiteral("POS=400, HAUPTARTATRPOSLFDNR=%1").arg(Db.NewLfdnr()));

    TAtrposBaum baum(beleg);
    SetDiagnosisSink(alt);
    EXPECT_EQ(baum.Zeilen(), (QStringList{"100 Pos SET 1", "  300 Pos B 2", "200 Pos B 1", "400 Pos SET 3"}));
    EXPECT_EQ(diagnose, (QStringList{"Systemfehler: Auftragsposition: Child falsch",
                                     "Systemfehler: Auftragsposition: Child falsch"}));
    // Count serves here to read a single number, the stored link. It has been corrected by loading
    // alone, without a save.
    EXPECT_EQ(Db.Count(QStringLiteral("select HAUPTARTATRPOSLFDNR from ATRPOS where LFDNR = %1").arg(kind)), erste);
    EXPECT_NE(Db.Count(QStringLiteral("select HAUPTARTATRPOSLFDNR from ATRPOS where LFDNR = %1").arg(waise)), 0)
        << "without a line of that article the link stays";
}

TEST_F(Positionsbaum, DeletingAMainLineDeletesItsChildrenFirstEachReversingItsPostings)
{
    const int lager = Db.Lager(QStringLiteral("Hauptlager"));
    const int set = Db.Artikel(QStringLiteral("SET"), QStringLiteral("BESTANDFUEHREN='N'"));
    const int t1 = Db.Artikel(QStringLiteral("T1"), QStringLiteral("LAGERLFDNR=%1").arg(lager));
    const int t2 = Db.Artikel(QStringLiteral("T2"), QStringLiteral("LAGERLFDNR=%1").arg(lager));
    const int andere = Db.Artikel(QStringLiteral("X"), QStringLiteral("LAGERLFDNR=%1").arg(lager));
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"));
    const int haupt = Db.Position(beleg, set, QStringLiteral("2"), QStringLiteral("10"));
    Db.Position(beleg, t1, QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("HAUPTARTATRPOSLFDNR=%1").arg(haupt));
    Db.Position(beleg, t2, QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("HAUPTARTATRPOSLFDNR=%1").arg(haupt));
    Db.Position(beleg, andere, QStringLiteral("1"), QStringLiteral("5"));
    {
        // The document is posted through an object of its own, released before the tree is built,
        // so the tree loads the rows as the posting left them.
        TZNObjHandle<TAtrBst> objekt = TAtrBst::GetObjHandle();
        objekt->OpenLfdnr(beleg);
        ASSERT_TRUE(BelegBuchen(*objekt, QStringLiteral("B"), false));
    }
    ASSERT_EQ(Db.ArtikelDecimal(t2, QStringLiteral("BESTAND")), Bcd("-6"));

    TAtrposBaum baum(beleg);
    // The children T1 and T2 go with their main line, and the stock they had posted, -4 and -6,
    // returns to 0. Rows and stock are changed at once, with no SaveToDB. X is not below SET and
    // keeps its -1.
    baum.Root.APTDelete(baum.Zeile(0));
    // Deleting does not renumber: the remaining line is still number 4.
    EXPECT_EQ(baum.Zeilen(), QStringList{"4 Pos X 1"});
    EXPECT_EQ(Db.Column(QStringLiteral("select ARTIKELNR from ATRPOS where AUFTRAGLFDNR = %1").arg(beleg)),
              QStringList{"X"});
    EXPECT_EQ(Db.ArtikelDecimal(t1, QStringLiteral("BESTAND")), Bcd("0"));
    EXPECT_EQ(Db.ArtikelDecimal(t2, QStringLiteral("BESTAND")), Bcd("0"));
    EXPECT_EQ(Db.ArtikelDecimal(andere, QStringLiteral("BESTAND")), Bcd("-1"));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

TEST_F(Positionsbaum, AChangedLineWhoseRowIsGoneFailsToSaveAndNoOtherRowIsWritten)
{
    const int artikel = Db.Artikel(QStringLiteral("A"));
    // Gone from the database only, and gone from the rows the object holds too.
    for (bool neuGelesen : {false, true}) {
        const int beleg = Db.Beleg("A", 4, neuGelesen ? QStringLiteral("2") : QStringLiteral("1"));
        const int weg = Db.Position(beleg, artikel, QStringLiteral("1"), QStringLiteral("1"));
        Db.Position(beleg, artikel, QStringLiteral("2"), QStringLiteral("1"));
        const QStringList vorher = Zeilen(beleg);
        TAtrposBaum baum(beleg);
        Db.Exec(QStringLiteral("delete from ATRPOS where LFDNR = %1").arg(weg));
        // In the first pass the object still holds the deleted row and the loss comes to light
        // only on writing; in the second it is already missing from the rows read again. Both must
        // end in the same exception.
        if (neuGelesen)
            baum.Positionen->Open();
        baum.Zeile(0)->BEZEICHNUNG = QStringLiteral("geändert");
        baum.Zeile(0)->Changed = true;
        // The save must neither drop the edit silently nor insert the row again. What remains is
        // the second row alone, exactly as it was.
        EXPECT_THROW(baum.Root.SaveToDB(), EDSChangedException);
        EXPECT_EQ(Zeilen(beleg), vorher.mid(1)) << neuGelesen;
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ATRPOS where BEZEICHNUNG = 'geändert'")), 0);
    }
}

TEST_F(Positionsbaum, TheItemModelFollowsEveryChangeOfTheTree)
{
    const int artikel = Db.Artikel(QStringLiteral("A"));
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"));
    const int haupt = Db.Position(beleg, artikel, QStringLiteral("2"), QStringLiteral("1.5"),
                                  QStringLiteral("POS=100, GPREIS=3, PREISANZEIGEN='J', POSITIONANZEIGEN='J'"));
    Db.Position(beleg, artikel, QStringLiteral("1"), QStringLiteral("1"),
                QStringLiteral("POS=200, GPREIS=1, PREISANZEIGEN='J', POSITIONANZEIGEN='J', HAUPTARTATRPOSLFDNR=%1")
                    .arg(haupt));
    Db.Position(beleg, artikel, QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("POS=300, ART='ZS'"));

    // Declared before the tree, which keeps a pointer to it, so that it is destroyed after the
    // tree. The tester comes last and goes first. It checks the model on each of its signals, and
    // Fatal ends the run at the first inconsistency.
    TAtrposTreeModel model;
    TAtrposBaum baum(beleg, &model);
    model.SetRoot(&baum.Root);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    baum.Laden();
    ASSERT_EQ(model.rowCount(), 2);
    // A plain index is not adjusted when rows move. It may be used again below because only a
    // child is added under it; after the first line is deleted it must not be touched.
    const QModelIndex erste = model.index(0, 0);
    EXPECT_EQ(model.rowCount(erste), 1);
    EXPECT_EQ(model.data(model.index(0, 11)).toString(), QStringLiteral("3,00"));
    // The subtotal adds the child as well: 3 + 1 = 4.
    EXPECT_EQ(model.data(model.index(1, 11)).toString(), QStringLiteral("4,00")) << "the subtotal from the start";
    EXPECT_EQ(model.data(model.index(1, 3)).toString(), QString()) << "a subtotal shows only its total";

    TAPNode *neu = baum.Zeile(0)->AddAPChild(&baum.Root, true);
    neu->NodeKind = TAPNodeKind::Text;
    neu->ARTIKELNR = QStringLiteral("T");
    EXPECT_EQ(model.rowCount(erste), 2);
    EXPECT_EQ(model.data(model.index(1, 3, erste)).toString(), QStringLiteral("T"));
    EXPECT_EQ(model.data(model.index(1, 8, erste)).toString(), QString()) << "a text line shows no quantity";
    baum.Zeile(1)->InsertAPBefore(&baum.Root, true);
    EXPECT_EQ(model.rowCount(), 3);
    // The first line takes both its children along, leaving the inserted line and the subtotal.
    baum.Root.APTDelete(baum.Zeile(0));
    EXPECT_EQ(model.rowCount(), 2);
    baum.Root.Sort(1, QString(), false);
    baum.Root.RebuildVTree();
    EXPECT_EQ(model.rowCount(), 1) << "the subtotal went with the sort";
    baum.Zeile(0)->SetSelected(true);
    EXPECT_EQ(baum.Root.FocusedNode(), baum.Zeile(0));
    // Unbinding empties only the view. The tree keeps its nodes, so the rebuild shows the line
    // again without a load.
    baum.Root.UnboundVTree();
    EXPECT_EQ(model.rowCount(), 0);
    baum.Root.RebuildVTree();
    EXPECT_EQ(model.rowCount(), 1);
    baum.Laden();
    EXPECT_EQ(model.rowCount(), 1);
}

} // namespace

// A node's place is remembered between lookups: inserting, removing and
// moving siblings in front of it must never leave a stale place behind.
TEST(Baumknoten, PlacesAndPreOrderStayRightWhileSiblingsComeAndGo)
{
    TZNTreeNode root;
    // Plain pointers, kept to compare places. After the delete below, knoten[1] and kind point to
    // freed nodes and must not be used again.
    std::vector<TZNTreeNode *> knoten;
    for (int i = 0; i < 4; ++i) {
        knoten.push_back(new TZNTreeNode);
        root.AddChild(knoten.back());
    }
    auto *kind = new TZNTreeNode;
    knoten[1]->AddChild(kind);
    // Next() walks down into children before it goes on to the next sibling, so starting at the
    // first child yields the pre-order without the root itself.
    const auto reihenfolge = [&root] {
        std::vector<TZNTreeNode *> folge;
        for (TZNTreeNode *n = root.FirstChild(); n; n = n->Next())
            folge.push_back(n);
        return folge;
    };
    EXPECT_EQ(reihenfolge(), (std::vector<TZNTreeNode *>{knoten[0], knoten[1], kind, knoten[2], knoten[3]}));

    auto *vorne = new TZNTreeNode;
    knoten[0]->InsertBefore(vorne); // every remembered place moves one on
    // Asking for the place here also makes the node remember 4, which the delete that follows has
    // to bring back to 3.
    EXPECT_EQ(knoten[3]->Index(), 4);
    EXPECT_EQ(knoten[2]->PrevSibling(), knoten[1]);
    delete knoten[1]; // and back again, the child with it
    EXPECT_EQ(knoten[3]->Index(), 3);
    EXPECT_EQ(reihenfolge(), (std::vector<TZNTreeNode *>{vorne, knoten[0], knoten[2], knoten[3]}));
    // Both sides of the move are checked: the node is the first child of its new parent, and
    // knoten[2] is now the last sibling. In pre-order the moved node comes before knoten[2],
    // because it lies below knoten[0].
    knoten[3]->SetParentNode(knoten[0]); // moved below another parent
    EXPECT_EQ(knoten[3]->Index(), 0);
    EXPECT_EQ(knoten[2]->NextSibling(), nullptr);
    EXPECT_EQ(reihenfolge(), (std::vector<TZNTreeNode *>{vorne, knoten[0], knoten[3], knoten[2]}));
}

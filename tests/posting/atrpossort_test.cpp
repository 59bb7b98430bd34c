// Sorting the lines of a document, by article group with a heading and a
// block subtotal per group, and by article number.

#include "atrposbaum.h"

#include "model/modelcontext.h"

#include <gtest/gtest.h>

namespace {

class Positionssortierung : public TAtrposTest {
protected:
    int Gruppe(const QString &gruppe, const QString &bezeichnung)
    {
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE, BEZEICHNUNG) values (%1, '%2', '%3')")
                    .arg(lfdnr)
                    .arg(gruppe, bezeichnung));
        return lfdnr;
    }
    // Both show flags are on so that the line's quantity of 1 counts in the block subtotals.
    void Zeile(int beleg, int artikel, const QString &extra)
    {
        Db.Position(beleg, artikel, QStringLiteral("1"), QStringLiteral("1"),
                    QStringLiteral("PREISANZEIGEN='J', POSITIONANZEIGEN='J', ") + extra);
    }
};

TEST_F(Positionssortierung, ByGroupOtherKindsComeFirstThenLinesWithoutGroupThenEachGroupHeadedAndClosed)
{
    const int audio = Gruppe(QStringLiteral("A"), QStringLiteral("Audio"));
    const int buch = Gruppe(QStringLiteral("B"), QStringLiteral("Bücher"));
    ReloadCompanyObjects();
    const int a1 = Db.Artikel(QStringLiteral("A1"), QStringLiteral("GRUPPELFDNR=%1").arg(audio));
    const int b1 = Db.Artikel(QStringLiteral("B1"), QStringLiteral("GRUPPELFDNR=%1").arg(buch));
    const int b2 = Db.Artikel(QStringLiteral("B2"), QStringLiteral("GRUPPELFDNR=%1").arg(buch));
    const int x = Db.Artikel(QStringLiteral("X"));
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"));
    Zeile(beleg, b2, QStringLiteral("POS=1"));
    Zeile(beleg, a1, QStringLiteral("POS=2"));
    Zeile(beleg, x, QStringLiteral("POS=3, ART='ZS', ARTIKELLFDNR=NULL, ARTIKELNR=''"));
    Zeile(beleg, x, QStringLiteral("POS=4, ART='Text', ARTIKELLFDNR=NULL, ARTIKELNR='', BEZEICHNUNG=''"));
    Zeile(beleg, b1, QStringLiteral("POS=5"));
    Zeile(beleg, x, QStringLiteral("POS=6"));
    Zeile(beleg, x, QStringLiteral("POS=7, ART='AP', ARTIKELNR='Y'"));
    Zeile(beleg, x, QStringLiteral("POS=8, ARTIKELLFDNR=NULL, ARTIKELNR='', BEZEICHNUNG='frei'"));
    TAtrposBaum baum(beleg);
    // Placeholders match regardless of case. The first is also the beginning of the second, so the
    // two must be told apart: the heading reads 'A - Audio', not 'A - Anbezeichnung'.
    const QString vorlage = QStringLiteral("#artikelgruppe - #Artikelgruppenbezeichnung");
    // The first subtotal reaches back to the start, as no block precedes it: the empty text line,
    // frei, X and A1 give 4, while the AP line does not count. The second begins after it and gets
    // 2.
    const QStringList erwartet{"100 Text  1", "200 AP Y 1",   "300 Pos frei 1",     "400 Pos X 1",
                               "500 Text A - Audio 0", "600 Pos A1 1", "700 ZSB  4", "800 Text B - Bücher 0",
                               "900 Pos B1 1", "1000 Pos B2 1", "1100 ZSB  2"};
    // The second run sorts a document that already holds headings and subtotals, saved and read
    // again; they must be replaced, not doubled.
    for (int lauf = 0; lauf < 2; ++lauf) {
        baum.Root.Sort(0, vorlage, true);
        baum.Root.Renumber();
        baum.Root.SummenCalc(true);
        EXPECT_EQ(baum.Zeilen(), erwartet) << "run " << lauf;
        EXPECT_EQ(baum.Zeile(4)->TEXT, QStringLiteral("A - Audio"));
        baum.Speichern();
        baum.Laden();
    }
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ATRPOS where ART = 'ZS'")), 0);

    // By number: subtotals and the headings of this template go, other text lines stay.
    baum.Root.Sort(1, vorlage, false);
    baum.Root.Renumber();
    // The text line at the front survives because its empty text does not match the template, by
    // which the sort recognises its own headings. The free line, also without a number, comes
    // ahead of A1.
    EXPECT_EQ(baum.Zeilen(), (QStringList{"100 Text  1", "200 Pos frei 1", "300 Pos A1 1", "400 Pos B1 1",
                                          "500 Pos B2 1", "600 Pos X 1", "700 AP Y 1"}));
}

} // namespace

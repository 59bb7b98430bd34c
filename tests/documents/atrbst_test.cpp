// The document editor TfrmAtrBst on a real company: the edit lock and its
// texts, the kind label, number and date change, saving with the address
// write-back, opening documents by record number, marks and the totals line.

#include "atrbstsupport.h"

#include "base/zdappexception.h"
#include "base/znbcd.h"
#include "controls/zndbdateedit.h"
#include "db/fbdatabase.h"
#include "db/fbstatement.h"
#include "forms/moduleregistry.h"
#include "documents/atrbstadresse.h"
#include "documents/atrposgrid.h"
#include "model/adressenobj.h"
#include "model/atrbstobj.h"
#include "posting/atrpostree.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "schema/markobj.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "forms/zndbedits.h"

namespace {

// The hint and the box carry the same words with different line breaks. The hint is compared as a
// whole with SperrText() and the tooltips, so a moved break fails the test.
const QString kErledigtHint = QStringLiteral(
    "Dieser Auftrag ist erledigt und darf deshalb nicht mehr geändert werden!\r\n(Diese Sperre kann in den "
    "Einstellungen im Menü Einstellungen/Programmoptionen deaktiviert werden.)");
const QString kErledigtBox = QStringLiteral(
    "Dieser Auftrag ist erledigt und darf deshalb\r\nnicht mehr geändert werden!\r\n(Diese Sperre kann in den "
    "Einstellungen im Menü\r\nEinstellungen/Programmoptionen deaktiviert werden.)");
const QString kGebuchtText = QStringLiteral(
    "Dieser Auftrag ist gebucht und darf deshalb\r\nnicht mehr geändert werden!\r\nWenn Sie den Datensatz ändern "
    "möchten, müssen\r\nSie ihn erst stornieren (Menü Aktionen).");

// Adds a two-rate invoice and a reader for the document's totals to the common fixture. The tests
// below need both to check tax amounts per rate.
class AtrBst : public AtrBstTest {
protected:
    // An invoice with a free line of 1 x 10.00 at " 1" and one of 2 x 5.00 at " 2".
    int RechnungMitZweiZeilen()
    {
        // The three numbers of a line are quantity, unit price and line total, so both lines start
        // at 10.00.
        const int beleg = Db.Beleg("A", 4, QStringLiteral("1"));
        Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("Eins"), "1", "10", "10");
        // The tax key ' 2' puts this line under the second rate. Without it both lines would be
        // taxed alike and STEUER2 could not be checked on its own.
        Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("Zwei"), "2", "5", "10", QStringLiteral("STEUERSATZ=' 2'"));
        return beleg;
    }
    // The column name is spliced into the SQL text, so it must be a plain column or expression of
    // AUFTRAG. The result is a decimal, so the totals are compared exactly and not as floating
    // point.
    TBcd Belegsumme(int beleg, const char *spalte)
    {
        return Db.Decimal(QStringLiteral("select %1 from AUFTRAG where LFDNR=%2").arg(QLatin1String(spalte)).arg(beleg));
    }
};

// Types into a bound header edit and leaves it, as the user does.
void Tippe(TZNwwDBEdit *edit, const QString &text)
{
    // Selecting everything first makes the typed keys replace the old text instead of adding to
    // it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // The signal is emitted by hand because nothing here moves the focus, so the edit would not
    // finish by itself after the keys.
    Q_EMIT edit->editingFinished();
}

} // namespace

// Finished, posted and both, under the two settings: the header's lock, its
// hint (posted wins) and whether "erledigt" may be unticked (the posted
// state does not count for the box).
TEST_F(AtrBst, TheLockFollowsFinishedAndPostedStateAndTheSettings)
{
    // The settings lift the two locks separately. A posted and finished document opens up only
    // when both are 'J'; with the finished setting alone it stays locked, now by the posting.
    const struct {
        const char *Name;
        const char *Erledigt, *Gebucht, *ErledigteAenderbar, *GebuchteAenderbar;
        bool Gesperrt;
        QString Hint;
        // Depends on Erledigt and ErledigteAenderbar alone, which is why the fifth row is locked
        // and still lets the box be unticked. It is read only for rows with Erledigt 'J'.
        bool Aufhebbar;
    } cases[] = {
        {"open", "N", "N", "N", "N", false, QString(), true},
        {"finished", "J", "N", "N", "N", true, kErledigtHint, false},
        {"finished, editable", "J", "N", "J", "N", false, QString(), true},
        {"posted and finished", "J", "J", "N", "N", true, kGebuchtText, false},
        {"posted, finished editable", "J", "J", "J", "N", true, kGebuchtText, true},
        {"posted, both editable", "J", "J", "J", "J", false, QString(), true},
    };
    // Counted up before each use, so the rows get 4711 to 4716. The documents of earlier rows stay
    // in the database, and each needs a number of its own.
    int nummer = 4710;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // Both settings and the document are in place before the window opens, so the lock checked
        // below is the one the window shows right after loading.
        UserSetting(QStringLiteral("AtrErledigteAenderbar"), QLatin1String(c.ErledigteAenderbar));
        UserSetting(QStringLiteral("AtrGebuchteAenderbar"), QLatin1String(c.GebuchteAenderbar));
        const int beleg = Db.Beleg("A", 4, QString::number(++nummer),
                                   QStringLiteral("ERLEDIGT='%1', GEBUCHT='%2'").arg(c.Erledigt, c.Gebucht));
        TfrmTestAuftrag *w = OeffneAuftrag(beleg);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->EditSperre(), c.Gesperrt);
        EXPECT_EQ(w->SperrText(), c.Hint);
        // The list takes an address field, the number field and a free field as samples of the
        // header. The cast below holds only for line edits, so a control of another type must not
        // be added here.
        for (QWidget *control : QList<QWidget *>{w->dbedtStrasse, w->edtAuftragnr, w->dbedtAtrFreifeld[5]}) {
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_EQ(static_cast<QLineEdit *>(control)->isReadOnly(), c.Gesperrt);
            EXPECT_EQ(control->toolTip(), c.Hint);
        }
        EXPECT_EQ(w->dtpDatum->isReadOnly(), c.Gesperrt);
        // isVisibleTo asks whether the button would show if the window were shown, so the check
        // does not depend on the window being on screen.
        EXPECT_EQ(w->btnKundennr->isVisibleTo(w), !c.Gesperrt);
        // The label follows the posted state alone: in the last row the setting lifts the lock,
        // and "gebucht" still stands there.
        EXPECT_EQ(w->lblGebRes->text(), QLatin1String(c.Gebucht) == u"J" ? QStringLiteral("gebucht") : QString());

        if (QLatin1String(c.Erledigt) == u"J") {
            // A refused click brings up a message, so its answer has to be queued before the
            // click. In the posted and finished row the tooltip names the posting, but this box
            // still gives the finished text.
            if (!c.Aufhebbar)
                Answers.Answer(mrOk, kErledigtBox);
            w->cbxErledigt->click();
            // A refused click must leave both the box and the data field ticked; an allowed one
            // must clear both.
            EXPECT_EQ(w->cbxErledigt->isChecked(), !c.Aufhebbar);
            EXPECT_EQ(w->AtrBst()->Get_ERLEDIGT(), !c.Aufhebbar);
            // Drops the change made by the click, so that close() does not meet an unsaved
            // document.
            w->AtrBst()->Cancel();
        }
        w->close();
    }
}

TEST_F(AtrBst, TheKindLabelNamesTheKindOfEitherSide)
{
    const struct {
        const char *Art;
        int Auftragart;
        const char *Extra;
        const char *Name;
    } cases[] = {
        {"A", 4, "SAMMELRECHNUNG='N'", "Rechnung"}, {"A", 4, "SAMMELRECHNUNG='J'", "Sammelrg."},
        {"A", 1, "", "Angebot"},                    {"A", 7, "", "???"},
        {"B", 2, "", "Bestellung"},                 {"B", 6, "", "???"},
    };
    int nummer = 100;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const int beleg = Db.Beleg(c.Art, c.Auftragart, QString::number(++nummer), QLatin1String(c.Extra));
        // The two open methods return different window types. Casting one to the common base gives
        // the conditional a single type, to which the other converts.
        TfrmAtrBst *w = *c.Art == 'A' ? static_cast<TfrmAtrBst *>(OeffneAuftrag(beleg)) : OeffneBestellung(beleg);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->lblAtrBstArt->text(), QString::fromUtf8(c.Name));
        w->close();
    }
}

// Digits line up right in the column's width, letters are only trimmed;
// empty lines do not count as positions.
TEST_F(AtrBst, ANewNumberIsStoredAsNumbersAreAndOnlyWithoutRealPositions)
{
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"));
    // This line has the type of a real position but no text, quantity or price, so it counts as
    // empty and must not block the change.
    Zeile(beleg, QStringLiteral("Pos"), QString(), "0", "0", "0");
    TfrmTestAuftrag *w = OeffneAuftrag(beleg);
    ASSERT_TRUE(w);
    // "  42" is trimmed to "42" for the question and stored with ten blanks in front, twelve
    // characters in all. "0815" keeps its leading zero and gets eight blanks, while "R-7 " just
    // loses its trailing blank.
    const struct {
        const char *Getippt, *Gefragt, *Gespeichert;
    } cases[] = {{"  42", "42", "          42"}, {"R-7 ", "R-7", "R-7"}, {"0815", "0815", "        0815"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Getippt);
        Answers.Answer(mrYes, QStringLiteral("Auftragnr. wirklich auf %1 ändern?").arg(QLatin1String(c.Gefragt)));
        w->edtAuftragnr->setText(QLatin1String(c.Getippt));
        // setText clears the modified flag of a line edit, whereas typing sets it. It is set by
        // hand here so that the exit handler sees an edit made by the user.
        w->edtAuftragnr->setModified(true);
        w->edtAuftragnrExit();
        // Read straight from the table with no DoPost() in between: the confirmed number is stored
        // by leaving the field.
        EXPECT_EQ(Text(QStringLiteral("select AUFTRAGNR from AUFTRAG where LFDNR=%1").arg(beleg)),
                  QLatin1String(c.Gespeichert));
        EXPECT_EQ(w->edtAuftragnr->text(), QLatin1String(c.Gefragt));
    }

    // No: nothing changes.
    Answers.Answer(mrNo, QStringLiteral("Auftragnr. wirklich auf 9 ändern?"));
    w->edtAuftragnr->setText(QStringLiteral("9"));
    w->edtAuftragnr->setModified(true);
    w->edtAuftragnrExit();
    // "0815" is the number from the last row of the loop, so the refused 9 has left the table as
    // it was.
    EXPECT_EQ(Text(QStringLiteral("select AUFTRAGNR from AUFTRAG where LFDNR=%1").arg(beleg)).trimmed(), u"0815");
}

TEST_F(AtrBst, ARealPositionOrATakenNumberKeepsTheOldNumber)
{
    // Numbers are unique within a side: 2 is taken by another sales document, while 3 belongs to a
    // purchase document and is free here.
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"));
    Db.Beleg("A", 4, QStringLiteral("2"));
    Db.Beleg("B", 2, QStringLiteral("3"));
    TfrmTestAuftrag *w = OeffneAuftrag(beleg);
    ASSERT_TRUE(w);

    // A number of the other side is free on this one.
    Answers.Answer(mrYes, QStringLiteral("auf 3 ändern?"));
    w->edtAuftragnr->setText(QStringLiteral("3"));
    w->edtAuftragnr->setModified(true);
    w->edtAuftragnrExit();
    EXPECT_EQ(Text(QStringLiteral("select AUFTRAGNR from AUFTRAG where LFDNR=%1").arg(beleg)).trimmed(), u"3");

    // The answers are used in this order: the change is confirmed first, and only then is the
    // number found to be taken.
    Answers.Answer(mrYes, QStringLiteral("auf 2 ändern?"))
        .Answer(mrOk, QStringLiteral("Die Auftragnr 2 gibt es schon."));
    w->edtAuftragnr->setText(QStringLiteral("2"));
    w->edtAuftragnr->setModified(true);
    w->edtAuftragnrExit();
    // The refusal leaves the document in edit mode with its old number. The DoPost() below shows
    // that saving from this state does not bring the refused number in after all.
    EXPECT_EQ(w->AtrBst()->State(), TDataSetState::dsEdit);
    EXPECT_EQ(w->AtrBst()->Get_AUFTRAGNR().trimmed(), u"3");
    w->DoPost();
    EXPECT_EQ(Text(QStringLiteral("select AUFTRAGNR from AUFTRAG where LFDNR=%1").arg(beleg)).trimmed(), u"3");

    // A text line has neither quantity nor price, but its text is enough to make it a real
    // position, unlike the blank line in the test before.
    Zeile(beleg, QStringLiteral("Text"), QStringLiteral("Vorbemerkung"), "0", "0", "0");
    // The line went into the table while the window was open, so the window is made to show its
    // positions again before the number is tried.
    w->DoPrintDetailData();
    Answers.Answer(mrYes, QStringLiteral("auf 5 ändern?"))
        .Answer(mrOk, QStringLiteral("Wenn bereits Positionen angelegt sind, kann die Nummer nicht mehr geändert "
                                     "werden!"));
    w->edtAuftragnr->setText(QStringLiteral("5"));
    w->edtAuftragnr->setModified(true);
    w->edtAuftragnrExit();
    EXPECT_EQ(Text(QStringLiteral("select AUFTRAGNR from AUFTRAG where LFDNR=%1").arg(beleg)).trimmed(), u"3");
    // After the refusal the field must show the stored number again, not the 5 that was entered.
    EXPECT_EQ(w->edtAuftragnr->text(), u"3");
}

// An inclusive " 1" line of 116.00 dated 2007 (19 %) moved to the last day
// of 2006 (16 %): the periods of document and line follow the date, the
// line's net amount and the document's tax follow the rate.
TEST_F(AtrBst, ANewDateMovesThePeriodsAndRepricesAtTheRateOfTheDate)
{
    // The price includes tax, so the end amount stays at 116 and only its split moves. At 16 % the
    // net is 116 / 1.16 = 100 and the tax 16; at 19 % the net would be about 97.48.
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"), QStringLiteral("DATUM='2007-01-02', STEUERINKL='J'"));
    const int zeile = Zeile(beleg, QStringLiteral("Pos"), QStringLiteral("Ware"), "1", "116", "116");
    TfrmTestAuftrag *w = OeffneAuftrag(beleg);
    ASSERT_TRUE(w);
    w->dtpDatum->setDate(QDate(2006, 12, 31));
    w->dtpDatumExit();
    w->DoPost();

    // 31 December 2006 is a Sunday and closes week 52. The old date lay in month 1, week 1 and
    // quarter 1 of 2007, so all four parts have to change.
    EXPECT_EQ(Text(QStringLiteral("select JAHR || '/' || MONAT || '/' || WOCHE || '/' || QUARTAL from ATRPOS "
                                  "where LFDNR=%1")
                       .arg(zeile)),
              u"2006/12/52/4");
    EXPECT_EQ(Text(QStringLiteral("select JAHR || '/' || MONAT || '/' || WOCHE || '/' || QUARTAL from AUFTRAG "
                                  "where LFDNR=%1")
                       .arg(beleg)),
              u"2006/12/52/4");
    EXPECT_EQ(Db.Decimal(QStringLiteral("select GPREISNETTO from ATRPOS where LFDNR=%1").arg(zeile)), Bcd("100"));
    EXPECT_EQ(Belegsumme(beleg, "STEUER1"), Bcd("16"));
    EXPECT_EQ(Belegsumme(beleg, "ENDBETRAG"), Bcd("116"));
    EXPECT_EQ(w->lblMwSt->text(), MyPrintGPreis(Bcd("16")).trimmed());
}

// Changed quantities, prices and discounts of the tree are what the saved
// rows and the document's totals say.
TEST_F(AtrBst, SavingWritesTheTreeAndItsTotals)
{
    const int beleg = RechnungMitZweiZeilen();
    TfrmTestAuftrag *w = OeffneAuftrag(beleg);
    ASSERT_TRUE(w);
    TAPRootNode &root = *w->APRoot();
    ASSERT_EQ(root.ChildCount(), 2);
    // The document goes into edit mode before any line is touched. The children are fetched from
    // the root by index at each use, so no pointer to a line is kept across this call.
    w->AtrBst()->Edit();
    root.APChild(0)->MengeChangeValue(Bcd("3"));
    root.APChild(1)->EPreisChangeValue(Bcd("7.50"));
    root.APChild(1)->RabattChangeValue(Bcd("10"));
    // Comes after the last change, so that the totals saved by DoPost() rest on the new amounts.
    root.SummenCalc(true);
    w->DoPost();

    // Only the number of rows is used from this query. The values are compared as decimals below,
    // which does not depend on how the database prints them.
    const QStringList zeilen = Db.Column(QStringLiteral(
        "select BEZEICHNUNG || ' ' || MENGE || ' ' || EPREIS || ' ' || RABATT || ' ' || GPREIS from ATRPOS "
        "where AUFTRAGLFDNR=%1 order by POS").arg(beleg));
    ASSERT_EQ(zeilen.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const TAPNode &n = *root.APChild(i);
        // Rows are found by the record number of their node, so a value saved to the wrong line
        // would show up.
        EXPECT_EQ(Db.Decimal(QStringLiteral("select MENGE from ATRPOS where LFDNR=%1").arg(n.LFDNR)), n.MENGE);
        EXPECT_EQ(Db.Decimal(QStringLiteral("select EPREIS from ATRPOS where LFDNR=%1").arg(n.LFDNR)), n.EPREIS);
        EXPECT_EQ(Db.Decimal(QStringLiteral("select RABATT from ATRPOS where LFDNR=%1").arg(n.LFDNR)), n.RABATT);
        EXPECT_EQ(Db.Decimal(QStringLiteral("select GPREIS from ATRPOS where LFDNR=%1").arg(n.LFDNR)), n.GPREIS);
    }
    // The loop only proves that tree and table agree, so the amounts are also checked as fixed
    // numbers: 3 x 10 = 30, and 2 x 7.50 = 15 less 10 % = 13.50.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select GPREIS from ATRPOS where LFDNR=%1").arg(root.APChild(0)->LFDNR)),
              Bcd("30"));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select GPREIS from ATRPOS where LFDNR=%1").arg(root.APChild(1)->LFDNR)),
              Bcd("13.5"));
    // 30 at 19 % and 13.50 at 7 %, to the company's four decimals of totals.
    EXPECT_EQ(Belegsumme(beleg, "STEUER1"), Bcd("5.7"));
    // 13.50 at 7 % is 0.945, which rounding to cents would lose. The end amount is 30 + 13.50 +
    // 5.70 + 0.945 = 50.145.
    EXPECT_EQ(Belegsumme(beleg, "STEUER2"), Bcd("0.945"));
    EXPECT_EQ(Belegsumme(beleg, "ENDBETRAG"), Bcd("50.145"));
}

// The editor as the user works it: quantity, price and discount of a seeded
// invoice typed into the positions grid, each ended by Enter or Tab, then
// saved; the rows and the document's totals are the typed ones.
TEST_F(AtrBst, KeyboardEditsInThePositionsGridAreSavedToTheRows)
{
    const int beleg = RechnungMitZweiZeilen();
    TfrmTestAuftrag *w = OeffneAuftrag(beleg);
    ASSERT_TRUE(w);
    w->show();
    // The grid lies on a page within a page. Both must be in front and the window active, or the
    // grid cannot take the keyboard focus.
    w->pgcMain->setCurrentWidget(w->tsKartei);
    w->pgcPos->setCurrentWidget(w->tsPositionen);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    TAtrposGrid *grid = w->vstAtrpos;
    grid->setFocus();
    // The first key starts the edit in the focused cell, the rest goes to
    // the in-place box, the key ends it.
    const auto tippe = [grid](const QString &text, Qt::Key ende) {
        // For "12,50" the grid gets the "1" and the box gets "2,50". For a single digit the rest
        // is empty and nothing more is typed.
        QTest::keyClick(grid, text.at(0).toLatin1());
        QTest::keyClicks(grid->comAP, text.mid(1));
        // The closing key goes to whichever widget has the input: the box while an edit is
        // running, otherwise the grid itself.
        QTest::keyClick(grid->Editing() ? static_cast<QWidget *>(grid->comAP) : grid, ende);
    };
    // Starting the first edit reads the tree anew: nodes are fetched by row.
    const auto fokus = [grid] {
        // Returns row and column, with -1 as the row when no node has the focus. A row number can
        // still be compared after the tree has been rebuilt; a node pointer could not.
        return std::make_pair(grid->FocusedNode() ? grid->FocusedNode()->Index() : -1, grid->FocusedColumn());
    };

    grid->FocusCell(w->APRoot()->APChild(0), TAtrposGrid::spMenge);
    // Tab and Enter both end the edit and move one cell to the right, from quantity to price and
    // from price to discount, so the next value can be typed without setting the focus again.
    tippe(QStringLiteral("3"), Qt::Key_Tab);
    EXPECT_EQ(fokus(), std::make_pair(0, int(TAtrposGrid::spEPreis)));
    // The decimal comma is typed as a German user would; the row must hold 12.5.
    tippe(QStringLiteral("12,50"), Qt::Key_Return);
    EXPECT_EQ(fokus(), std::make_pair(0, int(TAtrposGrid::spRabatt)));
    tippe(QStringLiteral("20"), Qt::Key_Return);
    grid->FocusCell(w->APRoot()->APChild(1), TAtrposGrid::spMenge);
    tippe(QStringLiteral("4"), Qt::Key_Return);
    // The test never calls Edit(): typing in the grid has to put the document into edit mode.
    EXPECT_EQ(w->AtrBst()->State(), TDataSetState::dsEdit);
    w->DoPost();

    // Line one is 3 x 12.50 = 37.50 less 20 % = 30.00, line two is 4 x 5.00 = 20.00. The text
    // comparison also relies on the six decimals of these columns.
    EXPECT_EQ(Db.Column(QStringLiteral("select BEZEICHNUNG || ' ' || MENGE || ' ' || EPREIS || ' ' || RABATT || ' ' "
                                       "|| GPREIS from ATRPOS where AUFTRAGLFDNR=%1 order by POS")
                            .arg(beleg)),
              QStringList({"Eins 3.000000 12.500000 20.000000 30.000000", "Zwei 4.000000 5.000000 0.000000 20.000000"}));
    // 30.00 at 19 % and 20.00 at 7 %.
    EXPECT_EQ(Belegsumme(beleg, "STEUER1"), Bcd("5.7"));
    EXPECT_EQ(Belegsumme(beleg, "STEUER2"), Bcd("1.4"));
    // 50.00 net plus 5.70 and 1.40 tax gives 57.10.
    EXPECT_EQ(Belegsumme(beleg, "ENDBETRAG"), Bcd("57.1"));
    EXPECT_EQ(w->lblEndbetrag->text(), MyPrintGPreis(Bcd("57.1")).trimmed());
}

// Each side keeps its positions' column widths under its own key.
TEST_F(AtrBst, AResizedPositionColumnIsStoredUnderTheSidesKey)
{
    const int auftrag = Db.Beleg("A", 4, QStringLiteral("1"));
    const int bestellung = Db.Beleg("B", 2, QStringLiteral("2"));
    const struct {
        TfrmAtrBst *Fenster;
        const char *Schluessel;
    } cases[] = {{OeffneAuftrag(auftrag), "AtrPTreeRab %"}, {OeffneBestellung(bestellung), "BstPTreeRab %"}};
    // Both windows are already open when the loop starts, since the table's initializer opens
    // them. Each one is checked for null only when its turn comes.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Schluessel);
        ASSERT_TRUE(c.Fenster);
        // Resizing the section is all that happens here, so the width must be stored at once and
        // not when the window closes.
        c.Fenster->vstAtrpos->header()->resizeSection(TAtrposGrid::spRabatt, 57);
        // The default of 0 makes a missing key fail instead of passing unnoticed.
        EXPECT_EQ(UserSetup().ReadIntegerDef(QLatin1String(c.Schluessel), 0), 57);
    }
}

// "MwSt." is both taxes; the net amount is what remains of the end amount,
// and the subclass is handed it.
TEST_F(AtrBst, TheTotalsLineAddsBothTaxes)
{
    // The amounts are set on the document itself and there are no positions: 10 + 2.5 = 12.5 tax,
    // and 112.5 - 12.5 = 100 net.
    const int beleg = Db.Beleg("A", 4, QStringLiteral("1"),
                               QStringLiteral("ENDBETRAG=112.5, STEUER1=10, STEUER2=2.5"));
    TfrmTestAuftrag *w = OeffneAuftrag(beleg);
    ASSERT_TRUE(w);
    w->PrintSumme();
    EXPECT_EQ(w->lblEndbetrag->text(), MyPrintGPreis(Bcd("112.5")).trimmed());
    EXPECT_EQ(w->lblMwSt->text(), MyPrintGPreis(Bcd("12.5")).trimmed());
    EXPECT_EQ(w->lblNettobetrag->text(), MyPrintGPreis(Bcd("100")).trimmed());
    EXPECT_EQ(w->GezeigtNetto, Bcd("100"));
}

// ---- the address write-back ----------------------------------------------------------------------

class AtrBstRueckschreiben : public AtrBstTest {
protected:
    void SetUp() override
    {
        AtrBstTest::SetUp();
        Kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
        // Address and document start with the same name and street, so a later difference comes
        // from the edit or its write-back. The last contact is emptied so that a date found there
        // was set by a save.
        Db.Exec(QStringLiteral("update ADRESSEN set NAME='Alt', STRASSE='Altweg 1', LETZTERKONTAKT=null "
                               "where LFDNR=%1")
                    .arg(Kunde));
        Beleg = Db.Beleg("A", 4, QStringLiteral("1"),
                         QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='10001', NAME='Alt', STRASSE='Altweg 1'").arg(Kunde));
    }
    // Opens the document and edits its street and name in the header.
    TfrmTestAuftrag *Bearbeite()
    {
        // Nothing is saved here: the document is handed back in edit mode, and the caller sets up
        // its answers and then calls DoPost().
        TfrmTestAuftrag *w = OeffneAuftrag(Beleg);
        Tippe(w->dbedtStrasse, QStringLiteral("Neuweg 2"));
        Tippe(w->dbedtName, QStringLiteral("Neu"));
        return w;
    }
    // The argument goes into the select list as it is, so it can be an expression, such as the
    // cast that cuts the time off the last contact.
    QString Adresse(const QString &spalte)
    {
        return Text(QStringLiteral("select %1 from ADRESSEN where LFDNR=%2").arg(spalte).arg(Kunde));
    }
    QString Dokument(const QString &spalte)
    {
        return Text(QStringLiteral("select %1 from AUFTRAG where LFDNR=%2").arg(spalte).arg(Beleg));
    }

    // Record numbers, not the printed numbers '10001' and '1'; the queries and the link from
    // document to address use these.
    int Kunde = 0, Beleg = 0;
};

TEST_F(AtrBstRueckschreiben, TheSettingChoosesTheLinesWrittenBack)
{
    // Setting 0 writes back neither line, 1 the street alone, 2 the street and the name.
    const struct {
        const char *Einstellung;
        const char *Strasse, *Name;
    } cases[] = {{"0", "Altweg 1", "Alt"}, {"1", "Neuweg 2", "Alt"}, {"2", "Neuweg 2", "Neu"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Einstellung);
        // Only the address is put back for the next row. The document keeps "Neuweg 2" and "Neu"
        // from the first one, so later rows type what it already holds.
        Db.Exec(QStringLiteral("update ADRESSEN set NAME='Alt', STRASSE='Altweg 1' where LFDNR=%1").arg(Kunde));
        UserSetting(QStringLiteral("AtrKunDSEintragen"), QLatin1String(c.Einstellung));
        TfrmTestAuftrag *w = Bearbeite();
        w->DoPost();
        EXPECT_EQ(Dokument(QStringLiteral("STRASSE")), u"Neuweg 2");
        EXPECT_EQ(Adresse(QStringLiteral("STRASSE")), QLatin1String(c.Strasse));
        EXPECT_EQ(Adresse(QStringLiteral("NAME")), QLatin1String(c.Name));
        // AtrKunKontaktAktual is on by default.
        EXPECT_EQ(Adresse(QStringLiteral("cast(LETZTERKONTAKT as date)")), u"2026-03-15");
        w->close();
    }
}

// Another user holds the address: Yes keeps the document in edit with
// nothing written, No saves it without the write-back.
TEST_F(AtrBstRueckschreiben, ALockedAddressAsksWhetherToKeepEditing)
{
    UserSetting(QStringLiteral("AtrKunDSEintragen"), QStringLiteral("1"));
    // A second connection changes the address and leaves its transaction open. Until that ends,
    // Firebird lets no other transaction change the row, which is what makes the write-back fail.
    TFBDatabase other;
    other.SetDatabaseName(Db.File());
    other.SetUserName(QStringLiteral("SYSDBA"));
    other.Connect();
    other.StartTransaction();
    TFBStatement sperre(&other);
    sperre.Prepare(QStringLiteral("update ADRESSEN set ORT='gesperrt' where LFDNR=%1").arg(Kunde));
    sperre.Execute({});

    TfrmTestAuftrag *w = Bearbeite();
    const QString frage = QStringLiteral("Die Adressdaten konnten nicht in den Stammsatz zurückgeschrieben werden.\r\n"
                                         "Soll der Editiermodus beibehalten werden?");
    Answers.Answer(mrYes, frage);
    // Keeping the edit mode has to abort the save, and DoPost() signals that by throwing. The
    // checks below show that the document's own row was not written either.
    EXPECT_ANY_THROW(w->DoPost());
    EXPECT_EQ(w->AtrBst()->State(), TDataSetState::dsEdit);
    EXPECT_EQ(Dokument(QStringLiteral("STRASSE")), u"Altweg 1");

    // The lock is still held, so the second save meets the same question; this time the document
    // goes through without its address.
    Answers.Answer(mrNo, frage);
    w->DoPost();
    EXPECT_EQ(w->AtrBst()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Dokument(QStringLiteral("STRASSE")), u"Neuweg 2");
    // The rollback must wait until both saves are done, since it releases the row. It also undoes
    // the other user's change.
    other.Rollback();
    other.Disconnect();
    EXPECT_EQ(Adresse(QStringLiteral("STRASSE")), u"Altweg 1");
}

// A document whose customer key finds no address: the user is told and
// nothing is written. The schema nulls the key of a document when its
// address is deleted, so the key is set here on the edited document.
TEST_F(AtrBstRueckschreiben, AnAddressThatIsGoneIsReported)
{
    TfrmTestAuftrag *w = Bearbeite();
    // The fixture creates a single address, so this key is far from any existing one. The key is
    // set on the open document only and never saved.
    w->AtrBst()->Set_KUNDENLFDNR(Kunde + 1000);
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    TAdressRueckschreiben rueck{2, true, true, true};
    Answers.Answer(mrOk, QStringLiteral("Die Adresse ist nicht mehr in den Stammdaten enthalten."));
    // Called directly and not through DoPost(), so the missing address is met without the document
    // being saved first.
    AtrKunDSEintragen(w, *w->AtrBst(), *adressen, rueck);
    EXPECT_FALSE(rueck.AdresseGeaendert || rueck.NameGeaendert);
    EXPECT_EQ(Adresse(QStringLiteral("STRASSE")), u"Altweg 1");
}

// Any other failure of the write-back reaches the application's error
// handler in German; the document is saved.
TEST_F(AtrBstRueckschreiben, AnotherWriteBackErrorIsShownAndTheDocumentStaysSaved)
{
    UserSetting(QStringLiteral("AtrKunDSEintragen"), QStringLiteral("1"));
    Db.Exec(QStringLiteral("create exception E_ADRESSE_ZU 'Adresse gesperrt durch Test'"));
    // The trigger makes every update of an address fail with an error that is not a lock conflict.
    // It can only be created after SetUp() has done its own update, and after the exception it
    // names.
    Db.Exec(QStringLiteral("create trigger ADRESSEN_ZU for ADRESSEN before update as begin exception "
                           "E_ADRESSE_ZU; end"));
    QStringList gemeldet;
    const TApplicationExceptionHandler vorher =
        SetApplicationExceptionHandler([&gemeldet](const std::exception_ptr &error) {
            try {
                // The handler is given an exception pointer, so the error has to be thrown again
                // to reach its text.
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                gemeldet << QString::fromUtf8(e.what());
            }
        });
    // The handler refers to a local list. The guard puts the old one back on every way out, also
    // when an ASSERT returns early, and runs before that list is destroyed.
    const auto zurueck = qScopeGuard([&vorher] { SetApplicationExceptionHandler(vorher); });
    TfrmTestAuftrag *w = Bearbeite();
    // No answer is queued and no throw expected: unlike a locked address, this failure asks
    // nothing and does not stop the save.
    w->DoPost();
    ASSERT_EQ(gemeldet.size(), 1);
    EXPECT_TRUE(gemeldet[0].startsWith(
        QStringLiteral("Die Adressdaten konnten nicht in den Stammsatz zurückgeschrieben werden.")));
    EXPECT_TRUE(gemeldet[0].contains(QStringLiteral("Adresse gesperrt durch Test")));
    EXPECT_EQ(w->AtrBst()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Dokument(QStringLiteral("STRASSE")), u"Neuweg 2");
    EXPECT_EQ(Adresse(QStringLiteral("STRASSE")), u"Altweg 1");
}

// ---- opening by record number, marks ------------------------------------------------------------------

TEST_F(AtrBst, ADocumentOfTheOtherSideOpensInTheOtherSidesWindow)
{
    TFormClass bestellungen = TFormClass::Of<TfrmTestBestellung>();
    // The test window is registered under the name of the real purchase window, so opening by that
    // name creates the test class, which the qobject_cast below depends on.
    bestellungen.Name = QStringLiteral("TfrmBestellung");
    ModuleRegistry().RegisterWindowClass(bestellungen);
    const int auftrag = Db.Beleg("A", 4, QStringLiteral("1"));
    const int zweiter = Db.Beleg("A", 1, QStringLiteral("2"));
    const int bestellung = Db.Beleg("B", 2, QStringLiteral("7"));
    TfrmTestAuftrag *w = OeffneAuftrag(auftrag);
    ASSERT_TRUE(w);
    const qsizetype offen = OpenBaseForms().size();

    // Record number 0 stands for no document and must open nothing.
    w->OpenAtrBstByLfdnr(0);
    EXPECT_EQ(OpenBaseForms().size(), offen);

    // A document of the same side is shown in the window already open, so the number of windows
    // stays the same.
    w->OpenAtrBstByLfdnr(zweiter);
    EXPECT_EQ(OpenBaseForms().size(), offen);
    EXPECT_EQ(w->AtrBst()->Get_LFDNR(), zweiter);

    w->OpenAtrBstByLfdnr(bestellung);
    // An ASSERT, because the next line takes the last entry of the list for the newly opened
    // window.
    ASSERT_EQ(OpenBaseForms().size(), offen + 1);
    auto *einkauf = qobject_cast<TfrmTestBestellung *>(OpenBaseForms().back().data());
    ASSERT_TRUE(einkauf);
    EXPECT_EQ(einkauf->AtrBst()->Get_LFDNR(), bestellung);
    EXPECT_EQ(einkauf->lblAtrBstArt->text(), u"Bestellung");
}

TEST_F(AtrBst, MarkingAllAsksBySideAndMarksTheList)
{
    for (int i = 1; i <= 3; ++i)
        Db.Beleg("A", 4, QString::number(i));
    // One purchase document among three sales documents: were the sides mixed up, the count below
    // would be 4 and not 3.
    Db.Beleg("B", 2, QStringLiteral("9"));
    TfrmTestAuftrag *w = OeffneAuftrag(0);
    ASSERT_TRUE(w);
    const QString marken = QStringLiteral("select count(*) from MARK where BENUTZERKUERZEL='TST' and "
                                          "MATRBSTLFDNR is not null");

    // After No there is no closing message, so a single answer is queued.
    Answers.Answer(mrNo, QStringLiteral("Sollen jetzt bei allen aufgelisteten Aufträgen die Markierungen gesetzt "
                                        "werden?"));
    w->actMenMarkAllExecute();
    EXPECT_EQ(Db.Count(marken), 0);

    Answers.Answer(mrYes, QStringLiteral("Sollen jetzt bei allen aufgelisteten Aufträgen die Markierungen gesetzt "
                                         "werden?"))
        .Answer(mrOk, QStringLiteral("3 neue Markierungen wurden gesetzt."));
    w->actMenMarkAllExecute();
    EXPECT_EQ(Db.Count(marken), 3);
    EXPECT_TRUE(w->cbxMark->isChecked());

    TfrmTestBestellung *b = OeffneBestellung(0);
    ASSERT_TRUE(b);
    // The purchase list has no marks of its own, so 0 are removed, and the three marks on the
    // sales documents must survive.
    Answers.Answer(mrYes, QStringLiteral("Sollen jetzt bei allen aufgelisteten Bestellungen die Markierungen "
                                         "entfernt werden?"))
        .Answer(mrOk, QStringLiteral("Es wurden 0 Markierungen entfernt."));
    b->actMenUnmarkAllExecute();
    EXPECT_EQ(Db.Count(marken), 3);
}

// Going into edit mode reads the document and its positions anew, which
// makes a fresh empty line: the new line the user starts typing into is that
// one, and the caller's node follows it into the new tree.
TEST_F(AtrBst, TheNewLineIsEditedAfterTheDocumentIsReadAnew)
{
    // The invoice has no positions, so the tree holds nothing but the empty line made for new
    // input.
    const int beleg = Db.Beleg("A", 4, QStringLiteral("2"));
    TfrmTestAuftrag *w = OeffneAuftrag(beleg);
    ASSERT_TRUE(w);
    TAPNode *zeile = w->APRoot()->FirstAPChild();
    ASSERT_TRUE(zeile && zeile->New && zeile->IsEmpty());
    ASSERT_TRUE(w->vstAtrpos->APTCanEdit(zeile, TAtrposGrid::spArtikelnr));
    EXPECT_EQ(zeile, w->APRoot()->FirstAPChild());
    // The count of one shows that the old empty line is not left beside the fresh one.
    EXPECT_EQ(w->APRoot()->ChildCount(), 1);
    // Starts the edit with the node that APTCanEdit has updated; the pointer from before that call
    // would belong to the old tree.
    EXPECT_TRUE(w->vstAtrpos->APEdit(zeile, TAtrposGrid::spArtikelnr, true, QStringLiteral("X")));
}

// The positions grid of the document editor on a seeded invoice: keys
// typed into the cells, the edit rule with its messages, the next cell
// after an edit, the value handlers and what reaches the ATRPOS rows and
// the document's totals when the tree is saved.

#include "posting/atrposbaum.h"

#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "documents/atrposgrid.h"
#include "documents/atrposgridhost.h"
#include "forms/zndbedits.h"
#include "posting/atrposmodel.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace {

// The editor as the grid sees it, over one loaded document.
class TTestHost : public IAtrposGridHost {
public:
    TTestHost(TAtrposBaum &baum, QString seite) : Baum(baum), SeiteText(std::move(seite)) {}

    QString Seite() const override { return SeiteText; }
    bool HatBeleg() const override { return Baum.Beleg->ExistsDS(); }
    bool CanEdit() override { return true; }
    void BelegEdit() override { Baum.Beleg->BeginEdit(); }
    bool Gebucht() const override { return Baum.Beleg->Get_GEBUCHT(); }
    bool Reserviert() const override { return Baum.Beleg->Get_RESERVIERT(); }
    bool GebuchteAenderbar() const override { return GebuchteAenderbarWert; }
    bool SernrEing() const override { return true; }
    void SummenAnzeigen() override { ++Summenanzeigen; }
    void PositionenSpeichern() override
    {
        ++Gespeichert;
        Baum.Root.SaveToDB();
    }
    bool SernrAuswahl(TSernrAuswahl &auswahl) override
    {
        Dialoge << auswahl;
        return false;
    }
    void PositionFokussiert(TAPNode *node) override { Fokussiert = node; }

    TAtrposBaum &Baum;
    QString SeiteText;
    bool GebuchteAenderbarWert = false;
    int Summenanzeigen = 0, Gespeichert = 0;
    TAPNode *Fokussiert = nullptr;
    QList<TSernrAuswahl> Dialoge;
};

class AtrposGrid : public TAtrposTest {
protected:
    void SetUp() override
    {
        TAtrposTest::SetUp();
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        Db.Lager(QStringLiteral("Aussenlager"));
        PrgData().Waehrung = QStringLiteral("EUR");
    }
    void TearDown() override
    {
        Grid.reset();
        Host.reset();
        Baum.reset();
        TAtrposTest::TearDown();
    }

    int Artikel(const QString &nr, const QString &extra = QString())
    {
        return Db.Artikel(nr, QStringLiteral("LAGERLFDNR=%1, VK1=10, EKPREIS=8, BESTANDFUEHREN='N'").arg(Lager)
                                  + (extra.isEmpty() ? QString() : QStringLiteral(", ") + extra));
    }
    // Printed with prices, bought at 8.00.
    const QString Gezeigt = QStringLiteral("PREISANZEIGEN='J', POSITIONANZEIGEN='J', EKPREIS=8, GPREIS=MENGE*EPREIS");
    // An invoice with a line of 2 x 10.00 of A1 and 1 x 20.00 of A2.
    int Rechnung(const QString &extra = QString())
    {
        const int beleg = Db.Beleg("A", 4, QString::number(1000 + ++FNummer), extra);
        if (FA1 == 0) {
            FA1 = Artikel(QStringLiteral("A1"));
            FA2 = Artikel(QStringLiteral("A2"));
        }
        Db.Position(beleg, FA1, QStringLiteral("2"), QStringLiteral("10"), Gezeigt);
        Db.Position(beleg, FA2, QStringLiteral("1"), QStringLiteral("20"), Gezeigt);
        return beleg;
    }
    // A line of another kind at the end of the document.
    void Zeile(int beleg, const char *art, const QString &bezeichnung)
    {
        Db.Exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, BEZEICHNUNG, MENGE, EPREIS, "
                               "GPREIS, STEUERSATZ) values (gen_id(GEN_LFDNR, 1), %1, 900 + %2, '%3', '%4', 0, 0, "
                               "0, ' 1')")
                    .arg(beleg)
                    .arg(Db.Count(QStringLiteral("select count(*) from ATRPOS where AUFTRAGLFDNR = %1").arg(beleg)))
                    .arg(QLatin1String(art), bezeichnung));
    }
    void Oeffnen(int beleg, const QString &seite = QStringLiteral("Atr"))
    {
        Baum = std::make_unique<TAtrposBaum>(beleg);
        Baum->Root.PreisAbfrage = false;
        Host = std::make_unique<TTestHost>(*Baum, seite);
        Grid = std::make_unique<TAtrposGrid>(*Host);
        Grid->SetRoot(&Baum->Root);
        Baum->Laden();
        Grid->resize(1100, 400);
        Grid->show();
        Grid->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Grid.get()));
        Grid->setFocus();
    }
    // Types the text into the focused cell (the first key starts the
    // edit) and ends the edit with the key.
    void Tippe(const QString &text, Qt::Key ende)
    {
        if (!text.isEmpty()) {
            QTest::keyClick(Grid.get(), text.at(0).toLatin1());
            QTest::keyClicks(Grid->comAP, text.mid(1));
        }
        QTest::keyClick(Grid->Editing() ? static_cast<QWidget *>(Grid->comAP) : Grid.get(), ende);
    }
    void Zelle(int zeile, int spalte) { Grid->FocusCell(Baum->Zeile(zeile), spalte); }
    std::pair<int, int> Fokus() const
    {
        return {Grid->FocusedNode() ? Grid->FocusedNode()->Index() : -1, Grid->FocusedColumn()};
    }
    QStringList Zeilen(int beleg)
    {
        return Db.Column(QStringLiteral("select trim(ARTIKELNR)||' '||MENGE||' '||EPREIS||' '||RABATT||' '||GPREIS "
                                        "from ATRPOS where AUFTRAGLFDNR = %1 order by POS")
                             .arg(beleg));
    }

    int Lager = 0, FNummer = 0, FA1 = 0, FA2 = 0;
    std::unique_ptr<TAtrposBaum> Baum;
    std::unique_ptr<TTestHost> Host;
    std::unique_ptr<TAtrposGrid> Grid;
};

} // namespace

// Quantity, price and discount typed by keyboard, each ended by Enter or
// Tab, move the focus by the rule, recalculate the totals, and after
// saving the rows and the document's totals are what the grid showed.
TEST_F(AtrposGrid, KeyboardEditsReachTheRowsAndTheTotals)
{
    TScriptedAnswerer answers;
    const int beleg = Rechnung();
    Oeffnen(beleg);

    Zelle(0, TAtrposGrid::spMenge);
    Tippe(QStringLiteral("5"), Qt::Key_Return);
    EXPECT_EQ(Baum->Zeile(0)->MENGE, Bcd("5"));
    EXPECT_EQ(Fokus(), std::make_pair(1, int(TAtrposGrid::spArtikelnr)));
    EXPECT_GT(Host->Summenanzeigen, 0);

    Zelle(1, TAtrposGrid::spMenge);
    Tippe(QStringLiteral("3"), Qt::Key_Tab);
    EXPECT_EQ(Fokus(), std::make_pair(1, int(TAtrposGrid::spEPreis)));
    Tippe(QStringLiteral("12,50"), Qt::Key_Return);
    EXPECT_EQ(Fokus(), std::make_pair(1, int(TAtrposGrid::spRabatt)));
    Tippe(QStringLiteral("10"), Qt::Key_Return);
    EXPECT_EQ(Fokus(), std::make_pair(1, int(TAtrposGrid::spSteuer)));
    EXPECT_EQ(Grid->Model().data(Grid->Model().IndexOf(Baum->Zeile(1), TAtrposGrid::spGPreis)).toString(), u"33,75");

    // Enter after the quantity of the last position appends one.
    Zelle(1, TAtrposGrid::spMenge);
    Tippe(QStringLiteral("4"), Qt::Key_Return);
    ASSERT_EQ(Baum->Root.ChildCount(), 3);
    EXPECT_TRUE(Baum->Zeile(2)->IsEmpty());
    EXPECT_EQ(Fokus(), std::make_pair(2, int(TAtrposGrid::spArtikelnr)));

    Baum->Speichern();
    EXPECT_EQ(Zeilen(beleg), QStringList({"A1 5.000000 10.000000 0.000000 50.000000",
                                          "A2 4.000000 12.500000 10.000000 45.000000"}));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select ENDBETRAG1NETTO from AUFTRAG where LFDNR = %1").arg(beleg)),
              Bcd("95"));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select ENDBETRAG from AUFTRAG where LFDNR = %1").arg(beleg)),
              Bcd("113.05"));
    EXPECT_EQ(answers.Remaining(), 0);
}

// Where the focus goes after an edit, when no explicit column is set.
TEST_F(AtrposGrid, NextColumnFollowsTheCodeAndTheArticle)
{
    TAPNode frei, artikel, stueckliste;
    artikel.ARTIKELLFDNR = stueckliste.ARTIKELLFDNR = 7;
    stueckliste.AddChild(new TAPNode);
    struct Fall {
        const TAPNode *Node;
        int Code;
        bool Enter;
        int Spalte;
    } faelle[] = {
        {&frei, 3, false, 5},     {&frei, 4, true, 5},       {&artikel, 3, true, 8},   {&artikel, 4, false, 8},
        {&stueckliste, 3, true, 3}, {&stueckliste, 4, true, 4}, {&frei, 5, true, 7},    {&frei, 8, true, 10},
        {&artikel, 8, true, 3},   {&artikel, 8, false, 10},  {&frei, 10, true, 12},    {&frei, 13, false, 3},
        {&frei, 6, true, 7},      {&frei, 7, false, 8},      {&frei, 12, true, 13},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "code " << f.Code << " enter " << f.Enter);
        EXPECT_EQ(TAtrposGrid::NaechsteSpalte(f.Node, f.Code, f.Enter), f.Spalte);
    }
}

// "Mark" and "Art" refuse the focus from the mouse and the keyboard; Down
// appends a position after a filled last one and not after an empty one.
TEST_F(AtrposGrid, FocusSkipsMarkAndArtAndDownAppendsOnlyAfterAFilledLastPosition)
{
    Oeffnen(Rechnung());
    Zelle(0, TAtrposGrid::spArtikelnr);
    QTest::keyClick(Grid.get(), Qt::Key_Left);
    EXPECT_EQ(Fokus(), std::make_pair(0, int(TAtrposGrid::spArtikelnr)));
    const QRect mark = Grid->visualRect(Grid->Model().IndexOf(Baum->Zeile(1), TAtrposGrid::spMark));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, mark.center());
    EXPECT_EQ(Fokus(), std::make_pair(1, int(TAtrposGrid::spArtikelnr)));
    EXPECT_EQ(Host->Fokussiert, Baum->Zeile(1)); // the editor loads its memo
    EXPECT_EQ(Baum->Root.FocusedNode(), Baum->Zeile(1));
    Grid->setCurrentIndex(Grid->Model().IndexOf(Baum->Zeile(0), TAtrposGrid::spArt));
    EXPECT_EQ(Fokus(), std::make_pair(0, int(TAtrposGrid::spArtikelnr)));

    Zelle(1, TAtrposGrid::spMenge);
    QTest::keyClick(Grid.get(), Qt::Key_Down);
    ASSERT_EQ(Baum->Root.ChildCount(), 3);
    EXPECT_EQ(Fokus(), std::make_pair(2, int(TAtrposGrid::spMenge)));
    QTest::keyClick(Grid.get(), Qt::Key_Down);
    EXPECT_EQ(Baum->Root.ChildCount(), 3);
}

// Esc puts the old value back; a store picked from the list is taken at
// once, key and name.
TEST_F(AtrposGrid, EscRestoresTheValueAndAPickedStoreCommitsAtOnce)
{
    Oeffnen(Rechnung());
    Zelle(0, TAtrposGrid::spMenge);
    // Enter edits the cell's text, all selected, in the box over the cell.
    QTest::keyClick(Grid.get(), Qt::Key_Return);
    ASSERT_TRUE(Grid->Editing());
    EXPECT_EQ(Grid->comAP->currentText(), u"2,00");
    EXPECT_EQ(Grid->comAP->lineEdit()->selectedText(), u"2,00");
    const QRect zelle = Grid->visualRect(Grid->Model().IndexOf(Baum->Zeile(0), TAtrposGrid::spMenge));
    EXPECT_EQ(Grid->comAP->geometry(), zelle.adjusted(0, 0, -1, 0));
    EXPECT_FALSE(Grid->grab().isNull());
    QTest::keyClicks(Grid->comAP, QStringLiteral("7"));
    QTest::keyClick(Grid->comAP, Qt::Key_Escape);
    EXPECT_EQ(Baum->Zeile(0)->MENGE, Bcd("2"));
    EXPECT_FALSE(Baum->Zeile(0)->Changed);
    EXPECT_FALSE(Grid->comAP->isVisible());

    Zelle(0, TAtrposGrid::spLager);
    QTest::keyClick(Grid.get(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(Grid->Editing());
    const int aussen = Grid->comAP->findText(QStringLiteral("Aussenlager"));
    ASSERT_GE(aussen, 0);
    Grid->comAP->setCurrentIndex(aussen);
    Q_EMIT Grid->comAP->activated(aussen);
    EXPECT_FALSE(Grid->Editing());
    EXPECT_EQ(Baum->Zeile(0)->LagerName, u"Aussenlager");
    EXPECT_EQ(Baum->Zeile(0)->LAGERLFDNR,
              Db.Value(QStringLiteral("select LFDNR from LAGER where LAGER = 'Aussenlager'")).toLongLong());
    EXPECT_TRUE(Baum->Zeile(0)->Changed);
}

// The edit rule in its order: component, subtotal, text position, posted,
// reserved, each with its message; with posted documents editable the
// same edits pass.
TEST_F(AtrposGrid, TheEditRuleRefusesWithItsMessages)
{
    const int beleg = Rechnung(QStringLiteral("GEBUCHT='J'"));
    Zeile(beleg, "ZS", QStringLiteral("Summe"));
    Zeile(beleg, "Text", QStringLiteral("Hinweis"));
    Oeffnen(beleg);
    TAPNode *artikel = Baum->Zeile(0), *summe = Baum->Zeile(2), *text = Baum->Zeile(3);
    TAPNode *komponente = artikel->AddAPChild(&Baum->Root, true);

    const QString gebucht = QStringLiteral("Ein gebuchter Auftrag kann nicht mehr geändert werden.\r\nWenn Sie "
                                           "Änderungen vornehmen möchten, müssen Sie den Auftrag erst stornieren.");
    struct Fall {
        TAPNode *Node;
        int Code;
        QString Meldung; // empty: refused silently
    } faelle[] = {
        {artikel, TAtrposGrid::spGPreis, {}},
        {artikel, TAtrposGrid::spSernr, {}},
        {komponente, TAtrposGrid::spArtikelnr, QStringLiteral("In einer Stückliste können keine Artikel gewechselt werden.")},
        {summe, TAtrposGrid::spMenge, QStringLiteral("Eine Zwischensumme kann nicht editiert werden.")},
        {text, TAtrposGrid::spMenge,
         QStringLiteral("In einer Textposition kann nur die Artikelnr und die Bezeichnung editiert werden.")},
        {text, TAtrposGrid::spBezeichnung, gebucht},
        {artikel, TAtrposGrid::spMenge, gebucht},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Meldung.toStdString() + " " + std::to_string(f.Code));
        TScriptedAnswerer answers;
        if (!f.Meldung.isEmpty())
            answers.Answer(mrOk, f.Meldung);
        TAPNode *node = f.Node;
        EXPECT_FALSE(Grid->APTCanEdit(node, f.Code));
        EXPECT_EQ(answers.Remaining(), 0);
        ASSERT_EQ(answers.Asked().size(), f.Meldung.isEmpty() ? 0 : 1);
        if (!f.Meldung.isEmpty()) {
            EXPECT_EQ(answers.Asked().at(0).Text, f.Meldung);
        }
    }

    Db.Exec(QStringLiteral("update AUFTRAG set GEBUCHT = 'N', RESERVIERT = 'J' where LFDNR = %1").arg(beleg));
    Baum->Beleg->Cancel();
    Baum->Laden();
    artikel = Baum->Zeile(0);
    text = Baum->Zeile(3);
    {
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Ein reservierter Auftrag kann nicht mehr geändert werden."));
        EXPECT_FALSE(Grid->APTCanEdit(artikel, TAtrposGrid::spEPreis));
    }
    Host->GebuchteAenderbarWert = true;
    {
        TScriptedAnswerer keine;
        EXPECT_TRUE(Grid->APTCanEdit(artikel, TAtrposGrid::spMenge));
        EXPECT_TRUE(Grid->APTCanEdit(text, TAtrposGrid::spBezeichnung));
    }

    // The purchase side names the order.
    const int bestellung = Db.Beleg("B", 2, QStringLiteral("B1"), QStringLiteral("GEBUCHT='J'"));
    Db.Position(bestellung, FA1, QStringLiteral("1"), QStringLiteral("8"), Gezeigt);
    Grid.reset();
    Oeffnen(bestellung, QStringLiteral("Bst"));
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Eine gebuchter Bestellung kann nicht mehr geändert werden.\r\nWenn Sie "
                                        "Änderungen vornehmen möchten, müssen Sie die Bestellung erst stornieren."));
    TAPNode *zeile = Baum->Zeile(0);
    EXPECT_FALSE(Grid->APTCanEdit(zeile, TAtrposGrid::spMenge));
    EXPECT_EQ(answers.Remaining(), 0);
}

// What a row shows: its kind in "Art", besides that subtotals only their
// sum, text positions only number, article number and description; changed
// rows bold, a total below the purchase price red with its hint, missing
// serial numbers as hint.
TEST_F(AtrposGrid, CellsShowTextsFontsColoursAndHintsByKind)
{
    const int beleg = Rechnung();
    Zeile(beleg, "ZS", QStringLiteral("Summe"));
    Zeile(beleg, "Text", QStringLiteral("Hinweis"));
    Oeffnen(beleg);
    const TAtrposTreeModel &m = Grid->Model();
    auto zelle = [&](int zeile, int spalte, int role = Qt::DisplayRole) {
        return m.data(m.IndexOf(Baum->Zeile(zeile), spalte), role);
    };
    Baum->Zeile(3)->ARTIKELNR = QStringLiteral("T1");
    for (int c = 0; c < TAtrposGrid::SpaltenAnzahl; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(zelle(2, c).toString().isEmpty(), c != TAtrposGrid::spArt && c != TAtrposGrid::spGPreis);
        EXPECT_EQ(zelle(3, c).toString().isEmpty(), c != 1 && c != TAtrposGrid::spArt && c != 3 && c != 5);
    }
    EXPECT_EQ(zelle(2, TAtrposGrid::spArt).toString(), u"ZS");
    EXPECT_EQ(zelle(3, TAtrposGrid::spArt).toString(), u"Text");
    EXPECT_EQ(zelle(2, TAtrposGrid::spGPreis).toString(), u"40,00");
    EXPECT_EQ(m.headerData(TAtrposGrid::spRabatt, Qt::Horizontal, Qt::DisplayRole).toString(), u"Rab %");

    EXPECT_TRUE(zelle(2, TAtrposGrid::spGPreis, Qt::FontRole).value<QFont>().underline());
    Baum->Zeile(1)->PREISANZEIGEN = false;
    EXPECT_EQ(zelle(1, TAtrposGrid::spEPreis, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
    EXPECT_FALSE(zelle(1, TAtrposGrid::spBezeichnung, Qt::ForegroundRole).isValid());
    Baum->Zeile(1)->PREISANZEIGEN = true;

    EXPECT_FALSE(zelle(0, TAtrposGrid::spMenge, Qt::FontRole).value<QFont>().bold());
    Baum->Zeile(0)->Changed = true;
    EXPECT_TRUE(zelle(0, TAtrposGrid::spMenge, Qt::FontRole).value<QFont>().bold());

    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("EK-Preis wird um 1,00 EUR unterschritten!"));
    Grid->Werte().EPreisChangeValue(Baum->Zeile(0), QStringLiteral("7"));
    EXPECT_EQ(Baum->Zeile(0)->EPREIS, Bcd("7"));
    EXPECT_EQ(zelle(0, TAtrposGrid::spGPreis, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_FALSE(zelle(1, TAtrposGrid::spGPreis, Qt::ForegroundRole).isValid());
    EXPECT_EQ(zelle(0, TAtrposGrid::spGPreis, Qt::ToolTipRole).toString(),
              u"Der EK-Preis von 8,00 EUR wurde unterschritten.\r\nDer Nettopreis liegt bei 7,00 EUR");

    Baum->Zeile(1)->SERIENNRAKTIV = true;
    Baum->Zeile(1)->MENGE = Bcd("1500");
    Baum->Zeile(1)->SERIENNRANZ = 2;
    EXPECT_EQ(zelle(1, TAtrposGrid::spSernr, Qt::ToolTipRole).toString(), u"Es fehlen noch 1.498 Seriennummern");
    EXPECT_EQ(zelle(1, TAtrposGrid::spSernr, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(answers.Remaining(), 0);
}

// A resized column writes its width under the side's key and caption.
TEST_F(AtrposGrid, AResizedColumnWritesItsWidthUnderTheSidesKey)
{
    for (const QString &seite : {QStringLiteral("Atr"), QStringLiteral("Bst")}) {
        SCOPED_TRACE(seite.toStdString());
        Grid.reset();
        Oeffnen(Rechnung(), seite);
        Grid->header()->resizeSection(TAtrposGrid::spRabatt, 57);
        EXPECT_EQ(UserSetup().ReadIntegerDef(seite + QStringLiteral("PTreeRab %"), 0), 57);
        Grid->header()->resizeSection(TAtrposGrid::spRabatt, 40);
        Grid->LoadSetupData();
        EXPECT_EQ(Grid->columnWidth(TAtrposGrid::spRabatt), 40);
    }
}

// The value handlers: letters keep the quantity (the totals are still
// recalculated), rows without prices refuse numbers, the discount lock
// asks the article as it is now, the tax code is completed or refused,
// and a typed unit is cut at its column's size.
TEST_F(AtrposGrid, ValueHandlersKeepRefuseAndCompleteValues)
{
    const int beleg = Rechnung();
    Zeile(beleg, "ZS", QStringLiteral("Summe"));
    Zeile(beleg, "Text", QStringLiteral("Hinweis"));
    Zeile(beleg, "Bem", QStringLiteral("Notiz"));
    Oeffnen(beleg);
    TAtrposWerte &werte = Grid->Werte();
    TAPNode *a1 = Baum->Zeile(0), *a2 = Baum->Zeile(1);
    TScriptedAnswerer answers;

    const int vorher = Host->Summenanzeigen;
    werte.MengeChangeValue(a1, QStringLiteral("abc"));
    EXPECT_EQ(a1->MENGE, Bcd("2"));
    EXPECT_EQ(Host->Summenanzeigen, vorher + 1);
    werte.MengeChangeValue(a1, QStringLiteral("1.234,567"));
    EXPECT_EQ(a1->MENGE, Bcd("1234.57"));

    for (int zeile : {2, 3, 4}) {
        const TBcd menge = Baum->Zeile(zeile)->MENGE;
        answers.Answer(mrOk, QStringLiteral("Eingabe ist unzulässig!"));
        werte.MengeChangeValue(Baum->Zeile(zeile), QStringLiteral("7"));
        EXPECT_EQ(Baum->Zeile(zeile)->MENGE, menge);
    }

    // The article's group now, not the position's, decides.
    Db.Exec(QStringLiteral("update ARTIKEL set RABATTGRUPPE = '0' where ARTIKELNR = 'A1'"));
    a1->RABATTGRUPPE = QStringLiteral("5");
    answers.Answer(mrOk, QStringLiteral("nicht rabattfähig"));
    werte.RabattChangeValue(a1, QStringLiteral("10"));
    EXPECT_TRUE(a1->RABATT.IsZero());
    EXPECT_EQ(answers.Asked().constLast().Caption, u"Rabatt ändern");
    TAPNode *frei = Baum->Root.AddAPChild(&Baum->Root, true);
    frei->BEZEICHNUNG = QStringLiteral("Frei");
    frei->RABATTGRUPPE = QStringLiteral("0 ");
    EXPECT_TRUE(TAtrposWerte::isRabattsperre(frei, true));
    frei->RABATTGRUPPE.clear();
    EXPECT_FALSE(TAtrposWerte::isRabattsperre(frei, true));
    EXPECT_FALSE(TAtrposWerte::isRabattsperre(a2, true));

    werte.RabattChangeValue(a2, QStringLiteral("15"));
    EXPECT_EQ(a2->RABATT, Bcd("15"));
    werte.RabattChangeValue(a2, QStringLiteral("x"));
    EXPECT_EQ(a2->RABATT, Bcd("15"));

    werte.SteuersatzChangeValue(a2, QStringLiteral("1"));
    EXPECT_EQ(a2->STEUERSATZ, u" 1");
    werte.SteuersatzChangeValue(a2, QStringLiteral("2"));
    EXPECT_EQ(a2->STEUERSATZ, u" 2");
    answers.Answer(mrOk, QStringLiteral("Das Steuerkürzel  9 ist nicht vorhanden!"));
    werte.SteuersatzChangeValue(a2, QStringLiteral("9"));
    EXPECT_EQ(a2->STEUERSATZ, u" 2");

    const int einheit = Grid->MaxLength(TAtrposGrid::spEinheit);
    ASSERT_GT(einheit, 0);
    Zelle(1, TAtrposGrid::spEinheit);
    Tippe(QString(einheit + 5, u'k'), Qt::Key_Return);
    EXPECT_EQ(a2->MENGENEINHEIT, QString(einheit, u'k'));
    EXPECT_EQ(answers.Remaining(), 0);
}

// A quantity that no longer matches the assigned serial numbers saves the
// positions and opens the assignment for the position; an unchanged one
// opens nothing.
TEST_F(AtrposGrid, AQuantityBeyondTheAssignedSerialNumbersOpensTheAssignment)
{
    const int beleg = Db.Beleg("A", 4, QStringLiteral("2001"));
    const int artikel = Artikel(QStringLiteral("S1"), QStringLiteral("SERIENNRAKTIV='J'"));
    const int position = Db.Position(beleg, artikel, QStringLiteral("2"), QStringLiteral("10"),
                                     Gezeigt + QStringLiteral(", SERIENNRANZ=2"));
    Oeffnen(beleg);
    TScriptedAnswerer answers;

    Grid->Werte().MengeChangeValue(Baum->Zeile(0), QStringLiteral("2"));
    EXPECT_TRUE(Host->Dialoge.isEmpty());
    EXPECT_EQ(Host->Gespeichert, 0);

    Zelle(0, TAtrposGrid::spMenge);
    Tippe(QStringLiteral("3"), Qt::Key_Return);
    ASSERT_EQ(Host->Dialoge.size(), 1);
    EXPECT_EQ(Host->Gespeichert, 1);
    const TSernrAuswahl &auswahl = Host->Dialoge.at(0);
    EXPECT_EQ(auswahl.AtrposLfdnr, position);
    EXPECT_EQ(auswahl.ArtikelLfdnr, artikel);
    EXPECT_EQ(auswahl.Menge, Bcd("3"));
    EXPECT_EQ(auswahl.Anzahl, 2);
    EXPECT_FALSE(auswahl.MengeAenderbar);
    // Saved before the dialog: it works on the stored quantity.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select MENGE from ATRPOS where LFDNR = %1").arg(position)), Bcd("3"));
    EXPECT_EQ(Grid->vstAtrposGetHint(Baum->Zeile(0), TAtrposGrid::spSernr), u"Es fehlen noch 1 Seriennummern");
}

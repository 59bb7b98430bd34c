// The open-item windows offscreen: the filter panel and its saved keys, the
// fixed saved filters, the card's label, sections and field rules, a new
// item entered by hand, payments of the current and the marked items
// through the engine, deletion, the sums, ShowOPByAdr, the payments window
// and the payment-list dialog.

#include "opsupport.h"
#include "atrbstsupport.h"

#include "base/stringlist.h"
#include "base/znbcd.h"
#include "db/prgdata.h"
#include "documents/druckenzahlungen.h"
#include "documents/opatrbstzahldruckfrm.h"
#include "documents/opatrfrm.h"
#include "documents/opbstfrm.h"
#include "documents/opfilter.h"
#include "documents/opkarte.h"
#include "documents/opmodul.h"
#include "documents/opzahlfrm.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/zndbedits.h"
#include "forms/znfiltertree.h"
#include "forms/znfiltertreenode.h"
#include "model/btobj.h"
#include "posting/opsummen.h"
#include "posting/postingservices.h"
#include "schema/btsetupobj.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Adds small helpers for typing, price texts and list contents to the shared open-item fixture.
// The customer, the supplier, the database and the scripted answers used in the tests come from
// the base classes.
class OPFenster : public OPTest {
protected:
    // Types the text over the edit's and leaves it.
    static void Tippe(QLineEdit *edit, const QString &text)
    {
        // Selecting first makes the typed keys replace the old content; otherwise they would be
        // inserted at the cursor.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Emitted by hand because the key clicks contain neither Return nor a change of focus, and
        // the rules under test hang on this signal.
        Q_EMIT edit->editingFinished();
    }
    // Expected amounts run through the program's own formatter, so the tests do not fix its
    // separators or decimals. Trimming drops any padding.
    static QString Preis(const char *wert) { return MyPrintGPreis(Bcd(wert)).trimmed(); }
    // Returns the item keys in list order by walking the window's own data set. The walk leaves
    // that set at its end, so read the current item before calling this.
    QStringList Listennummern(TfrmOPAtrBst &fenster)
    {
        QStringList lfdnrs;
        // A reference to the live data set, not a copy: moving here moves the window's current
        // record.
        TCustomOffpos &op = *fenster.Offpos();
        for (op.First(); !op.Eof(); op.Next())
            lfdnrs << QString::number(op.Get_LFDNR());
        return lfdnrs;
    }
};

} // namespace

// Leaving an amount field fills the range; a day count that is no whole
// number is emptied; digits are right-aligned to the column.
TEST_F(OPFenster, TheFilterFieldsAreCompletedWhenLeft)
{
    // Unten tells which field is left: true runs the rule of the lower field, false that of the
    // upper one. The Erw texts are plain decimals, turned into the display format by Preis.
    struct Fall {
        bool Unten;
        const char *Von, *Bis, *ErwVon, *ErwBis;
    } faelle[] = {
        {true, "100", "", "100", "100"},   {true, "100", "x", "100", "100"},  {true, "100", "50", "100", "100"},
        {true, "", "50", "0", "50"},       {true, "abc", "7", "0", "7"},      {false, "", "100", "100", "100"},
        {false, "20", "10", "20", "20"},   {false, "5", "", "5", "5"},        {true, "1.234,5", "", "1234.5", "1234.5"},
    };
    // When both fields hold numbers in the wrong order, the lower one wins on either side: 100 and
    // 50 become 100 to 100, 20 and 10 become 20 to 20. An empty lower field differs by side:
    // leaving it gives 0 to 50, leaving the upper field copies 100 down. Input is read the German
    // way, so 1.234,5 is 1234.5.
    for (const Fall &f : faelle) {
        const TOPBetragBereich b = f.Unten ? OPBetragVonVerlassen(QString::fromUtf8(f.Von), QString::fromUtf8(f.Bis))
                                           : OPBetragBisVerlassen(QString::fromUtf8(f.Von), QString::fromUtf8(f.Bis));
        // The streamed pair names the row that failed, since all rows share these two checks.
        EXPECT_EQ(b.Von, Preis(f.ErwVon)) << f.Von << "|" << f.Bis;
        EXPECT_EQ(b.Bis, Preis(f.ErwBis)) << f.Von << "|" << f.Bis;
    }
    // A number, but not a whole one, so the day count is emptied just like plain text.
    EXPECT_EQ(OPFaelligSeitVerlassen(QStringLiteral("1,5")), QString());
    EXPECT_EQ(OPFaelligSeitVerlassen(QStringLiteral("abc")), QString());
    // Surrounding blanks do not make the count invalid; they are stripped.
    EXPECT_EQ(OPFaelligSeitVerlassen(QStringLiteral(" 14")), QStringLiteral("14"));
    // Two digits in a column of five get three leading blanks.
    EXPECT_EQ(OPRechtsbuendig(QStringLiteral("12"), 5), QStringLiteral("   12"));
    // Shorter than the column as well, but not made of digits alone, so it comes back unpadded.
    EXPECT_EQ(OPRechtsbuendig(QStringLiteral("R-12"), 5), QStringLiteral("R-12"));

    // In the window: "100" and nothing become 100 to 100 on leaving the lower field.
    TfrmOPAtr *fenster = OeffneOPAtr();
    // Stops the test here if no window came, before the pointer is used below.
    ASSERT_TRUE(fenster);
    // setText does not emit editingFinished, so the signal that runs the completion follows by
    // hand.
    fenster->edtFltBetragVon->setText(QStringLiteral("100"));
    Q_EMIT fenster->edtFltBetragVon->editingFinished();
    EXPECT_EQ(fenster->edtFltBetragBis->text(), Preis("100"));
    fenster->edtFltFaelligSeit->setText(QStringLiteral("zwei"));
    Q_EMIT fenster->edtFltFaelligSeit->editingFinished();
    EXPECT_EQ(fenster->edtFltFaelligSeit->text(), QString());
}

// The panel filters the list: the amount range, levels or-ed, "Fällig seit"
// by whole days; a day count that does not parse counts as 0.
TEST_F(OPFenster, ThePanelFiltersTheList)
{
    // Today is 15.03.2026 for these tests, so the three items are 14 days overdue, 1 day overdue
    // and not yet due. The third keeps dunning level 0 from the helper's defaults.
    const int a = Posten(Kunde, QStringLiteral("OFFENERBETRAG=50, MAHNSTUFE=1, ZAHLBARBIS='2026-03-01'"));
    const int b = Posten(Kunde, QStringLiteral("OFFENERBETRAG=150, MAHNSTUFE=2, ZAHLBARBIS='2026-03-14'"));
    const int c = Posten(Kunde, QStringLiteral("OFFENERBETRAG=250, ZAHLBARBIS='2026-03-20'"));
    // A purchase item that must stay out of the sales list in each case below.
    Posten(Lieferant, QString(), "B");
    TfrmOPAtr *fenster = OeffneOPAtr();
    ASSERT_TRUE(fenster);
    // One panel setting with the items it has to leave in the list; the keys are compared without
    // regard to order.
    struct Fall {
        TOPFilter Filter;
        QList<int> Erwartet;
    };
    TOPFilter bereich;
    bereich.OffenerBetragVon = QStringLiteral("100");
    bereich.OffenerBetragBis = QStringLiteral("200");
    // With the upper bound empty the range does not restrict at all: the item over 50 is expected
    // too, although it lies below 100. The panel is set directly here, so the completion on
    // leaving a field does not step in.
    TOPFilter nurVon = bereich;
    nurVon.OffenerBetragBis.clear();
    TOPFilter stufen;
    // Index is the level. Levels 0 and 2 together must give the items at level 2 and level 0 and
    // drop the one at level 1.
    stufen.Mahnstufe[0] = stufen.Mahnstufe[2] = true;
    TOPFilter faellig;
    // Ten days before 15.03. is 05.03.; of the three dates only 01.03. is that old.
    faellig.FaelligSeit = QStringLiteral("10");
    TOPFilter faelligKeineZahl;
    // Read as 0 days, this means due by today, which keeps 01.03. and 14.03. and drops 20.03.
    faelligKeineZahl.FaelligSeit = QStringLiteral("x");
    const Fall faelle[] = {{bereich, {b}}, {nurVon, {a, b, c}}, {stufen, {b, c}}, {faellig, {a}},
                           {faelligKeineZahl, {a, b}}};
    // The same window serves all cases, so each panel must fully replace the one before. If the
    // levels 0 and 2 stayed set, the overdue case would lose its item, which is at level 1.
    for (const Fall &f : faelle) {
        fenster->SetFilterPanel(f.Filter);
        fenster->actOPSuche->trigger();
        QStringList erwartet;
        for (int lfdnr : f.Erwartet)
            erwartet << QString::number(lfdnr);
        QStringList gefunden = Listennummern(*fenster);
        // Both sides are sorted as text, which is enough for comparing them as sets.
        gefunden.sort();
        erwartet.sort();
        EXPECT_EQ(gefunden, erwartet);
    }
}

// The filter list keeps every key and reads it back; closed and opened
// again, the window shows the same panel.
TEST_F(OPFenster, TheSavedFilterKeysRoundTrip)
{
    // The fields are filled with values that differ from an empty panel, so a key lost on the way
    // shows up in the text comparison.
    TOPFilter f;
    f.Filterart = 2;
    f.Auftragnr = QStringLiteral("R1");
    f.Kundennr = QStringLiteral("10001");
    f.Name = QStringLiteral("Meier");
    f.Vorname = QStringLiteral("Eva");
    f.Name2 = QStringLiteral("GmbH");
    f.Suchbegriff = QStringLiteral("MEI");
    f.Freifeld1 = QStringLiteral("F1");
    f.OffenerBetragVon = QStringLiteral("1");
    f.OffenerBetragBis = QStringLiteral("2");
    f.Mahnstufe[3] = true;
    f.FaelligSeit = QStringLiteral("7");
    TStringList liste;
    f.Write(liste);
    // Checked directly because a round trip alone would also pass with another coding: a ticked
    // level is stored as J, an unticked one as N.
    EXPECT_EQ(liste.Values(QStringLiteral("Mahnstufe3")), QStringLiteral("J"));
    EXPECT_EQ(liste.Values(QStringLiteral("Mahnstufe0")), QStringLiteral("N"));
    // Starts from a fresh filter, so what the second text contains can have come from the list
    // alone.
    TOPFilter gelesen;
    gelesen.Read(liste);
    TStringList wieder;
    gelesen.Write(wieder);
    EXPECT_EQ(wieder.Text(), liste.Text());

    TfrmOPAtr *fenster = OeffneOPAtr();
    ASSERT_TRUE(fenster);
    // No search is started after this, so closing the window has to be enough to keep the panel.
    fenster->SetFilterPanel(f);
    // The old window is really deleted here, so the next call cannot hand it back with its fields
    // still filled.
    Schliesse(fenster);
    fenster = OeffneOPAtr();
    TStringList gezeigt;
    fenster->Filter().Write(gezeigt);
    EXPECT_EQ(gezeigt.Text(), liste.Text());
}

// The folder "Vorgaben" of the saved-filter tree with its fixed entries.
TEST_F(OPFenster, TheSavedFilterTreeHasTheFixedFolder)
{
    TfrmOPAtr *fenster = OeffneOPAtr();
    ASSERT_TRUE(fenster);
    // The folder is found by its caption; the assertion below guards the walk over its children.
    TZNFilterTreeNode *ordner = fenster->ncftMain->FindNode(QStringLiteral("Vorgaben"));
    ASSERT_TRUE(ordner);
    QStringList eintraege;
    // Each entry becomes caption, panel keys and condition text in one string, so a single
    // comparison covers order, names and both kinds of filter data.
    for (TZNFilterTreeNode *node : fenster->ncftMain->Children(ordner))
        eintraege << node->Caption + QLatin1Char('|') + node->FilterData + QLatin1Char('|') + node->ZNFilterData;
    // Entries for a dunning level work through panel keys alone and end with an empty condition
    // part. The others carry a condition list: Count gives the number of conditions, and the key
    // names end in an index from 0. The texts are compared exactly, including the CRLF between
    // lines.
    EXPECT_EQ(eintraege,
              (QStringList{
                  "alle|Filterart=1|",
                  "markierte|Filterart=1|Count=1\r\nActive=J\r\nFieldname0=MARK\r\nTablename0=MARK\r\nValueType0=2\r\n"
                  "BValue0=1",
                  "faellige|Filterart=1|Count=1\r\nActive=J\r\nAsSQL0=1\r\nSQLText0=OFFPOS.ZAHLBARBIS<=current_date",
                  "1. Mahnstufe|Mahnstufe1=J|", "2. Mahnstufe|Mahnstufe2=J|", "3. Mahnstufe|Mahnstufe3=J|",
                  "4. Mahnstufe|Mahnstufe4=J|", "5. Mahnstufe|Mahnstufe5=J|",
                  "uneinbringlich|Filterart=1|Count=1\r\nActive=J\r\nFieldname0=UNEINBRINGLICH\r\nTablename0=OFFPOS\r\n"
                  "ValueType0=2\r\nBValue0=1"}));
}

// The kind label by side, cash invoice and credit note; opened on a
// document's key the window stands on its item.
TEST_F(OPFenster, TheCardNamesTheKindOfItem)
{
    const int rechnung = Rechnungsposten(QStringLiteral("R-1"));
    // The cash flag is a column of the item itself, so it goes in through the extra assignments
    // and not through the document.
    const int bar = Rechnungsposten(QStringLiteral("R-2"), QStringLiteral("BARRECHNUNG='J'"));
    // The credit note differs from the invoices by the document's kind, 6 instead of 4; the item
    // row is linked to it through AUFTRAGLFDNR.
    const int gsBeleg = Db.Beleg("A", 6, QStringLiteral("G-1"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
    const int gutschrift = Posten(Kunde, QStringLiteral("AUFTRAGLFDNR=%1").arg(gsBeleg));
    const struct {
        int Posten;
        const char *Text;
    } faelle[] = {{rechnung, "Rechnung"}, {bar, "Barrechnung"}, {gutschrift, "Gutschrift"}};
    for (const auto &f : faelle) {
        TfrmOPAtr *fenster = OeffneOPAtr(f.Posten);
        ASSERT_TRUE(fenster);
        EXPECT_EQ(fenster->Offpos()->Get_LFDNR(), f.Posten);
        EXPECT_EQ(fenster->lblArt->text(), QString::fromUtf8(f.Text));
        Schliesse(fenster);
    }
    // The key passed now is the document's, not the item's, and the window has to find the item
    // that belongs to it.
    TfrmOPAtr *aufBeleg = OeffneOPAtr(gsBeleg);
    EXPECT_EQ(aufBeleg->Offpos()->Get_LFDNR(), gutschrift);
    EXPECT_EQ(aufBeleg->lblAuftragnr->text().trimmed(), QStringLiteral("G-1"));
    Schliesse(aufBeleg);
    // A purchase item with no document: the label still names the side, and the number shows a
    // fixed text for none.
    const int bestellung = Posten(Lieferant, QString(), "B");
    TfrmOPBst *einkauf = OeffneOPBst(bestellung);
    EXPECT_EQ(einkauf->lblArt->text(), QStringLiteral("Bestellung"));
    EXPECT_EQ(einkauf->lblAuftragnr->text(), QStringLiteral("< keine >"));
}

// Unticking "Skonto" asks and recomputes the open amount; unticking
// "Mahngebühr" clears the fee and leaves the open amount.
TEST_F(OPFenster, UntickingASectionClearsIt)
{
    // The amounts fit together: 102 less 2 discount leaves 100 open. The fee of 5 is not part of
    // the open amount.
    const int op = Posten(Kunde, QStringLiteral("AUFTRAGSWERT=102, SKONTO=2, SKONTOBETRAG=2, OFFENERBETRAG=100, "
                                                "MAHNGEBUEHR=5"));
    TfrmOPAtr *fenster = OeffneOPAtr(op);
    ASSERT_TRUE(fenster);
    EXPECT_TRUE(fenster->cbxSkonto->isChecked());
    EXPECT_TRUE(fenster->cbxMahngebuehr->isChecked());
    EXPECT_FALSE(fenster->cbxGutschrift->isChecked());

    // The click has already unticked the box when the question comes, so after No the window must
    // tick it again. Answers are queued before each click, as the question is asked within it.
    Answers.Answer(mrNo, QStringLiteral("Wollen Sie Skonto wirklich löschen?"));
    fenster->cbxSkonto->click();
    EXPECT_TRUE(fenster->cbxSkonto->isChecked());
    Answers.Answer(mrYes, QStringLiteral("Wollen Sie Skonto wirklich löschen?"));
    fenster->cbxSkonto->click();
    Answers.Answer(mrYes, QStringLiteral("Wollen Sie die Mahngebühr wirklich löschen?"));
    fenster->cbxMahngebuehr->click();
    // Posts the card's changes so that the query below, which reads the table, can see them.
    fenster->DoPost();
    // The casts drop the decimals and make four values comparable as one string. Without the
    // discount the open amount is back at 102, and clearing the fee has not changed it.
    EXPECT_EQ(Wert(QStringLiteral("select cast(SKONTO as integer) || ' ' || cast(SKONTOBETRAG as integer) || ' ' || "
                                  "cast(OFFENERBETRAG as integer) || ' ' || cast(MAHNGEBUEHR as integer) from OFFPOS "
                                  "where LFDNR=%1")
                       .arg(op)),
              QStringLiteral("0 0 102 0"));
    EXPECT_FALSE(fenster->cbxSkonto->isChecked());
}

// The card's field rules: discount amount and percentage each give the
// other (the percentage from the discountable end amount with
// AtrSkontoArtikel), the interest amount follows rate and days, a third
// dunning date sets the level due now.
TEST_F(OPFenster, TheCardFieldsComputeEachOther)
{
    // Set before the window opens. The invoice has an end amount of 100, of which 80 can be
    // discounted, so the two bases give different results.
    Setting(QStringLiteral("AtrSkontoArtikel"), QStringLiteral("J"));
    const int op = Rechnungsposten(QStringLiteral("R-1"), QStringLiteral("MAHNDATUM1='2026-01-10', "
                                                                         "MAHNDATUM2='2026-01-20'"));
    TfrmOPAtr *fenster = OeffneOPAtr(op);
    ASSERT_TRUE(fenster);
    // Ticking a section shows its fields.
    fenster->cbxSkonto->click();
    fenster->cbxMahnzinsen->click();
    EXPECT_TRUE(fenster->cbxSkonto->isChecked());
    EXPECT_EQ(fenster->pgcMain->currentWidget(), fenster->tsKartei);
    // isVisibleTo asks whether the field would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_TRUE(fenster->dbedtSkontobetrag->isVisibleTo(fenster));
    const struct {
        QLineEdit *Feld;
        const char *Text;
    } eingaben[] = {{fenster->dbedtSkontobetrag, "3"}, {fenster->dbedtMahnzinsen, "10"},
                    {fenster->dbedtMahnzinstage, "73"}};
    // The order matters for the numbers: the discount goes in first, so the open amount is already
    // 97 when rate and days arrive.
    for (const auto &e : eingaben)
        Tippe(e.Feld, QString::fromUtf8(e.Text));
    TCustomOffpos &o = *fenster->Offpos();
    // An amount of 3 gives 3 percent, which is its share of the full 100.
    EXPECT_EQ(o.Get_BCD_SKONTO(), Bcd("3"));
    EXPECT_EQ(o.Get_BCD_OFFENERBETRAG(), Bcd("97"));
    // 97 × 10 % / 365 × 73.
    EXPECT_EQ(o.Get_BCD_MAHNZINSBETRAG(), Bcd("1.94"));
    Tippe(fenster->dbedtSkonto, QStringLiteral("5"));
    // From the percentage the base is the discountable 80: 5 percent of it is 4, where the full
    // amount would give 5.
    EXPECT_EQ(o.Get_BCD_SKONTOBETRAG(), Bcd("4"));
    // A number that does not parse leaves the value.
    Tippe(fenster->dbedtSkonto, QStringLiteral("fuenf"));
    EXPECT_EQ(o.Get_BCD_SKONTO(), Bcd("5"));
    // Index 2 is the third date. It lies 42 days before today, longer than the intervals of 14
    // days set for the customer, so the level comes out as 4, one above the number of dates
    // entered.
    Tippe(fenster->dbedtMahndatum[2], QStringLiteral("01.02.2026"));
    fenster->DoPost();
    EXPECT_EQ(Wert(QStringLiteral("select MAHNSTUFE from OFFPOS where LFDNR=%1").arg(op)), QStringLiteral("4"));
}

// "Neu" opens the customer list for a choice; the chosen customer gets a
// hand-entered sales item dated today.
TEST_F(OPFenster, NewWithAPickedCustomerMakesASalesItem)
{
    // The window class is registered under the name TfrmKunden, so asking for the customer list by
    // that name opens this one. It has to happen before the action is triggered.
    TFormClass kunden = TFormClass::Of<TfrmStandInKunden>();
    kunden.Name = QStringLiteral("TfrmKunden");
    ModuleRegistry().RegisterWindowClass(kunden);
    TfrmOPAtr *fenster = OeffneOPAtr();
    ASSERT_TRUE(fenster);
    // This opens the list for a choice; the item comes into being when the choice is handed back.
    fenster->actTBNew->trigger();
    auto *liste = Fenster<TfrmStandInKunden>();
    ASSERT_TRUE(liste);
    // Puts the list on the customer, because ChooseSelection below hands over the selected record.
    ASSERT_TRUE(liste->ActiveZNDBObj->FindLfdnr(Kunde));
    liste->ChooseSelection();
    // Has no where clause and relies on the new item being the one row in the table. The last
    // column joins level 0 and the two flags N and N. The row is there although the test posts
    // nothing itself.
    EXPECT_EQ(Wert(QStringLiteral("select ART || ' ' || KUNDENLFDNR || ' ' || cast(DATUM as date) || ' ' || "
                                  "cast(RGDATUM as date) || ' ' || MAHNSTUFE || UNEINBRINGLICH || LASTSCHRIFTRETOUR "
                                  "from OFFPOS")),
              QStringLiteral("A %1 2026-03-15 2026-03-15 0NN").arg(Kunde));
    EXPECT_EQ(fenster->pgcMain->currentWidget(), fenster->tsKartei);
    EXPECT_EQ(fenster->lblAuftragnr->text(), QStringLiteral("< keine >"));
}

// A full payment of the current item deletes it and the list stands on
// its neighbour; the marked items are paid at once, none marked is said.
TEST_F(OPFenster, PaymentsRunThroughTheEngine)
{
    const int erst = Rechnungsposten(QStringLiteral("R-1"));
    const int zweit = Rechnungsposten(QStringLiteral("R-2"));
    const int dritt = Rechnungsposten(QStringLiteral("R-3"));
    // Takes the place of the payment dialog: it fills in what a user would enter and returns true
    // for OK. An amount of 100 settles an item in full. TearDown removes it again.
    PostingServices().OPZahlE = [](TOPZahlE &d) {
        d.Zahlbetrag = Bcd("100");
        d.Datum = QDateTime(QDate(2026, 3, 15), QTime(0, 0));
        return true;
    };
    // Opened on the middle item, so that a neighbour exists on both sides when it goes.
    TfrmOPAtr *fenster = OeffneOPAtr(zweit);
    ASSERT_TRUE(fenster);
    fenster->ZahlungAktuell();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS where LFDNR=%1").arg(zweit)), 0);
    // The inner query has no condition and works because just one payment exists at this point;
    // after the payment of the marked items there would be two. Paying in full also marks the
    // document as done.
    EXPECT_EQ(Wert(QStringLiteral("select ERLEDIGT from AUFTRAG where LFDNR=(select AUFTRAGLFDNR from UMSATZ)")),
              QStringLiteral("J"));
    ASSERT_TRUE(fenster->HatPosten());
    // Of the two neighbours, the following one becomes current.
    EXPECT_EQ(fenster->Offpos()->Get_LFDNR(), dritt);

    Answers.Answer(mrOk, QStringLiteral("Es sind keine offenen Posten markiert!"));
    fenster->ZahlungMarkierte();
    EXPECT_EQ(fenster->Offpos()->Get_LFDNR(), dritt);
    // Marks an item other than the current one, which shows that the marks decide what is paid and
    // that the current item is left alone.
    fenster->Mark()->SetMark(true, erst);
    fenster->ZahlungMarkierte();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 1);
    EXPECT_EQ(fenster->Offpos()->Get_LFDNR(), dritt);
}

// A payment that fails leaves nothing written and the list on the item.
TEST_F(OPFenster, AFailedPaymentIsRolledBack)
{
    const int op = Rechnungsposten(QStringLiteral("R-1"));
    // From here on each update of an item raises an exception. The trigger is created after the
    // item, so that the seeding cannot run into it.
    Db.Exec(QStringLiteral("create exception E_GESPERRT 'gesperrt';"
                           "create trigger TRG_GESPERRT for OFFPOS before update as begin "
                           "exception E_GESPERRT; end"));
    PostingServices().OPZahlE = [](TOPZahlE &d) {
        // A part payment on purpose: 40 of 100 leaves a remainder, so the item must be updated and
        // meets the trigger. Paid in full it would be deleted.
        d.Zahlbetrag = Bcd("40");
        d.Datum = QDateTime(QDate(2026, 3, 15), QTime(0, 0));
        return true;
    };
    TfrmOPAtr *fenster = OeffneOPAtr(op);
    ASSERT_TRUE(fenster);
    EXPECT_ANY_THROW(fenster->ZahlungAktuell());
    // The payment row must be gone as well, not just the change to the item, so both belong to one
    // transaction.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from UMSATZ")), 0);
    EXPECT_EQ(Wert(QStringLiteral("select cast(GEZAHLT as integer) from OFFPOS")), QStringLiteral("0"));
    // The window must still have a current item after the exception, and the same one as before.
    ASSERT_TRUE(fenster->HatPosten());
    EXPECT_EQ(fenster->Offpos()->Get_LFDNR(), op);
}

// Deleting runs the engine's delete dialog; cancelled, the item stays.
TEST_F(OPFenster, DeletingGoesThroughTheDeleteDialog)
{
    const int erst = Rechnungsposten(QStringLiteral("R-1"));
    const int zweit = Rechnungsposten(QStringLiteral("R-2"));
    bool bestaetigen = false;
    // Captures the flag by reference, so one function plays both the cancelled and the confirmed
    // dialog. DelOP is set in both runs, which shows that a false return value alone stops the
    // deletion.
    PostingServices().OPLoesch = [&bestaetigen](TOPLoesch &d) {
        d.DelOP = true;
        return bestaetigen;
    };
    TfrmOPAtr *fenster = OeffneOPAtr(erst);
    ASSERT_TRUE(fenster);
    fenster->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 2);
    bestaetigen = true;
    fenster->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS where LFDNR=%1").arg(erst)), 0);
    ASSERT_TRUE(fenster->HatPosten());
    EXPECT_EQ(fenster->Offpos()->Get_LFDNR(), zweit);
}

// "Summe" shows the sums of all items of the side, whatever the list filter.
TEST_F(OPFenster, TheSumsMessageCoversAllItemsOfTheSide)
{
    // The dunning date and the stored level disagree on purpose: the item counts under level 3,
    // from its third date, and not under level 1.
    Posten(Kunde, QStringLiteral("OFFENERBETRAG=10.5, MAHNDATUM3='2026-02-01', MAHNSTUFE=1"));
    Posten(Kunde, QStringLiteral("OFFENERBETRAG=20, UNEINBRINGLICH='J'"));
    // Its 100 open must not enter the total, which is 10.50 + 20 = 30.50.
    Posten(Lieferant, QString(), "B");
    TfrmOPAtr *fenster = OeffneOPAtr();
    ASSERT_TRUE(fenster);
    // A name nobody has, so the search leaves the sales list without the two items while the sums
    // must still include them.
    fenster->edtFltName->setText(QStringLiteral("niemand"));
    Answers.Answer(mrNo, QStringLiteral("Sie haben als Suchart \"Exakt\" eingestellt."));
    fenster->actOPSuche->trigger();
    // Just a part of the message; its remaining lines are checked below from the recorded
    // question.
    Answers.Answer(mrOk, QStringLiteral("Anzahl vorhandener Posten : 2 "));
    fenster->actTBSumme->trigger();
    ASSERT_FALSE(Answers.Asked().isEmpty());
    // Two questions were asked, first about the search and then with the sums, so the last one is
    // needed.
    const TAskedQuestion frage = Answers.Asked().back();
    EXPECT_EQ(frage.Caption, QStringLiteral("Summe"));
    EXPECT_TRUE(frage.Text.contains(QStringLiteral("Summe der offenen Posten :           30,50 ")));
    EXPECT_TRUE(frage.Text.contains(QStringLiteral("              1 OP in Mahnstufe 3 :           10,50 ")));
    EXPECT_TRUE(frage.Text.contains(QStringLiteral("              1 OP als uneinbringlich markiert:           20,00 ")));
}

// ShowOPByAdr: nothing for staff; a customer without items is told so;
// with items the window of the side shows them, searched by the number.
TEST_F(OPFenster, ShowOPByAdrOpensTheWindowOfTheSide)
{
    // Registers the service and the windows, which the call through the registry below depends on.
    RegisterOPFenster(ModuleRegistry());
    const int mitarbeiter = Db.Adresse(QStringLiteral("5"), QStringLiteral("M"));
    const int ohne = Db.Adresse(QStringLiteral("10002"), QStringLiteral("K"));
    const int fremd = Db.Adresse(QStringLiteral("10003"), QStringLiteral("K"));
    // The staff address has an open item too, so the refusal below comes from the kind of address
    // and not from an empty result.
    Posten(mitarbeiter);
    const int a = Posten(Kunde);
    const int b = Posten(Kunde);
    // An item of another customer, to show that the window is filtered by the customer number and
    // does not list the whole side.
    Posten(fremd);
    const int bestellung = Posten(Lieferant, QString(), "B");

    EXPECT_FALSE(ShowOPByAdr(nullptr, mitarbeiter));
    EXPECT_TRUE(Answers.Asked().isEmpty());
    Answers.Answer(mrOk, QStringLiteral("Zu diesem Kunden sind keine offenen Posten vorhanden"));
    // The same function reached by its service name, as other modules call it; the result comes
    // back as a QVariant.
    EXPECT_FALSE(ModuleRegistry()
                     .CallService(ServiceShowOPByAdr, {{ArgAdressenLfdnr, ohne}})
                     .toBool());
    // Asks for the common base class, which covers the sales and the purchase window at once.
    EXPECT_FALSE(Fenster<TfrmOPAtrBst>());

    EXPECT_TRUE(ShowOPByAdr(nullptr, Kunde));
    auto *verkauf = Fenster<TfrmOPAtr>();
    ASSERT_TRUE(verkauf);
    EXPECT_EQ(verkauf->edtFltKundennr->text(), QStringLiteral("10001"));
    QStringList erwartet{QString::number(a), QString::number(b)};
    QStringList gefunden = Listennummern(*verkauf);
    gefunden.sort();
    erwartet.sort();
    EXPECT_EQ(gefunden, erwartet);

    // The supplier's address kind alone leads to the purchase window; the call is otherwise the
    // same.
    EXPECT_TRUE(ShowOPByAdr(nullptr, Lieferant));
    auto *einkauf = Fenster<TfrmOPBst>();
    ASSERT_TRUE(einkauf);
    EXPECT_EQ(Listennummern(*einkauf), QStringList{QString::number(bestellung)});
}

// The payments of a hand-entered item are the address's payments without
// a document; the caption names the document number.
TEST_F(OPFenster, DetailsListThePaymentsOfTheItem)
{
    const int op = Rechnungsposten(QStringLiteral("R-7"), QStringLiteral("GEZAHLT=30, OFFENERBETRAG=70"));
    const int hand = Posten(Kunde, QStringLiteral("GEZAHLT=5, OFFENERBETRAG=95"));
    const QString beleg = Wert(QStringLiteral("select AUFTRAGLFDNR from OFFPOS where LFDNR=%1").arg(op));
    int nr = 0;
    // Payments 1 and 4 belong to the invoice, 2 and 3 have no document. The key is kept as text so
    // that the word null can go into the same place of the statement.
    for (const QString &auftrag : {beleg, QStringLiteral("null"), QStringLiteral("null"), beleg})
        Db.Exec(QStringLiteral("insert into UMSATZ (LFDNR, KUNDENLFDNR, AUFTRAGLFDNR, ZAHLNR, ZAHLBETRAG, ZAHLDATUM) "
                               "values (%1, %2, %3, %4, 10, '2026-03-01')")
                    .arg(Db.NewLfdnr())
                    .arg(Kunde)
                    .arg(auftrag)
                    .arg(++nr));
    // Opened on the hand-entered item, so payments 2 and 3 are expected although all four belong
    // to the same customer.
    TfrmOPAtr *fenster = OeffneOPAtr(hand);
    ASSERT_TRUE(fenster);
    EXPECT_TRUE(fenster->btnDetails->isVisibleTo(fenster));
    fenster->actDetails->trigger();
    auto *zahlungen = Fenster<TfrmOPZahl>();
    ASSERT_TRUE(zahlungen);
    // Without a document the number part is empty and the title ends with the blank.
    EXPECT_EQ(zahlungen->windowTitle(), QStringLiteral("Zahlungen zu Rg.Nr. "));
    QStringList nummern;
    for (zahlungen->ActiveZNDBObj->First(); !zahlungen->ActiveZNDBObj->Eof(); zahlungen->ActiveZNDBObj->Next())
        nummern << zahlungen->ActiveZNDBObj->FieldByName(QStringLiteral("ZAHLNR")).AsString();
    nummern.sort();
    EXPECT_EQ(nummern, (QStringList{"2", "3"}));
    // The open window is switched to another item; trailing blanks of the number do not reach the
    // title.
    zahlungen->ShowUmsatz(true, QStringLiteral("R-7  "), beleg.toLongLong(), Kunde);
    EXPECT_EQ(zahlungen->windowTitle(), QStringLiteral("Zahlungen zu Rg.Nr. R-7"));
    // False selects the purchase side, which changes the wording of the title.
    zahlungen->ShowUmsatz(false, QStringLiteral("B-1"), 0, Kunde);
    EXPECT_EQ(zahlungen->windowTitle(), QStringLiteral("Zahlungen zu Bestellung B-1"));
}

// The payment list: each sort from its entry, the module of the side, the
// period from the start of "vom" to the end of "bis".
TEST_F(OPFenster, ThePaymentListPrintsThePeriodOfTheSide)
{
    // The time of day given is dropped, so payments made earlier on the first day are included.
    EXPECT_EQ(TfrmOPAtrBstZahlDruck::Von(QDateTime(QDate(2026, 3, 1), QTime(17, 5))),
              QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    // The last millisecond of the day, so payments with a time on the last day still fall within
    // the period.
    EXPECT_EQ(TfrmOPAtrBstZahlDruck::Bis(QDateTime(QDate(2026, 3, 31), QTime(8, 0))),
              QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59, 999)));
    const struct {
        bool Verkauf;
        int Sort;
        const char *Modul;
    } faelle[] = {{true, 1, "Zahlungseingang"}, {true, 4, "Zahlungseingang"}, {false, 2, "Zahlungsausgang"}};
    for (const auto &f : faelle) {
        // The cast gives both branches the common base type, which the conditional expression
        // needs.
        TfrmOPAtrBst *fenster = f.Verkauf ? static_cast<TfrmOPAtrBst *>(OeffneOPAtr()) : OeffneOPBst();
        ASSERT_TRUE(fenster);
        // Sorts count from 1 and the array from 0, so sort 4 is the entry at index 3.
        fenster->actZahlungsliste[std::size_t(f.Sort - 1)]->trigger();
        auto *dialog = Fenster<TfrmOPAtrBstZahlDruck>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->Sort(), f.Sort);
        EXPECT_EQ(dialog->Verkauf(), f.Verkauf);
        dialog->Drucken();
        // The print window opens once the dialog is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
        auto *drucken = Fenster<TfrmDrucken>();
        ASSERT_TRUE(drucken);
        EXPECT_TRUE(dynamic_cast<TDruckenZahlungen *>(drucken->DruckenObj()));
        EXPECT_EQ(drucken->Formulare().Get_FltModul(), QLatin1String(f.Modul));
        // Closes the windows of this case, because the lookup returns the first window of a type
        // and could otherwise find an old one.
        FensterSchliessen();
    }
}


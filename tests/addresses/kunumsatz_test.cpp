// The turnover overview of an address on a real company: a customer with
// invoices of every kind and state, open items and payments; a supplier
// with purchase documents of every kind; twenty invoices to scroll through
// with the window's timer driven by hand. The goto meets stand-ins of the
// document and open-item windows registered under their class names; the
// payment is booked by the posting itself and taken back from the window.

#include "druckensupport/druckensupport.h"

#include "addresses/addressesmodule.h"
#include "addresses/kunumsatzfrm.h"
#include "base/zdmsgboxscript.h"
#include "controls/zdhelpcontext.h"
#include "db/prgdata.h"
#include "forms/moduleregistry.h"
#include "forms/zngridbasefra.h"
#include "forms/zngridmodel.h"
#include "model/btobj.h"
#include "posting/zahlungruecknahme.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

// The document and open-item windows of other parts, under their class names.
class TfrmUmsatzStandin : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    // The pair tells the goto test which record was opened and whether a position was asked for; 0
    // means that it was not.
    qint64 Geoeffnet = 0, Position = 0;
    void OpenMDIForm(qint64 lfdnr) override
    {
        TfrmZNBaseMDI::OpenMDIForm(lfdnr);
        Geoeffnet = lfdnr;
    }
    // Callable by name through the meta-object system, so the window under test needs to know only
    // the method's name and parameter.
    Q_INVOKABLE void FindAtrpos(qint64 lfdnr) { Position = lfdnr; }
};

namespace {

// Fixture with one customer and one article. Documents, open items and payments differ from test
// to test and are created there through the helpers below.
class KunUmsatz : public TDruckenTest {
protected:
    void SetUp() override
    {
        TDruckenTest::SetUp();
        RegisterAddressesModule();
        Kunde = Db.Adresse(QStringLiteral("1"), QStringLiteral("K"));
        Artikel = Db.Artikel(QStringLiteral("A1"));
    }
    void TearDown() override
    {
        FensterSchliessen();
        EXPECT_EQ(Answers.Remaining(), 0);
        TDruckenTest::TearDown();
    }
    // Creates a document, by default posted, of 5 May 2025 and over 119. The year column is
    // derived from the same date text, for example 2026 from '2026-01-01', so a filter by year and
    // one by date cannot disagree.
    int Beleg(const char *art, int kind, const QString &nr, int adresse, const char *gebucht = "J",
              const char *datum = "2025-05-05", const char *betrag = "119")
    {
        return Db.Beleg(art, kind, nr,
                        QStringLiteral("KUNDENLFDNR=%1, GEBUCHT='%2', DATUM='%3', JAHR=extract(year from timestamp '%3'), "
                                       "ENDBETRAG=%4")
                            .arg(adresse)
                            .arg(QLatin1String(gebucht), QLatin1String(datum), QLatin1String(betrag)));
    }
    // Creates an entirely unpaid open item of the customer: the same amount goes in as document
    // value and as open amount. The number is fetched beforehand so that it can be returned.
    int Offen(int beleg, const char *offen, const char *datum = "2025-05-05")
    {
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR, DATUM, AUFTRAGSWERT, "
                               "OFFENERBETRAG, GEZAHLT, GUTSCHRIFT, SKONTOBETRAG) values (%1, 'A', %2, %3, '%4', %5, %5, "
                               "0, 0, 0)")
                    .arg(lfdnr)
                    .arg(beleg)
                    .arg(Kunde)
                    .arg(QLatin1String(datum), QLatin1String(offen)));
        return lfdnr;
    }
    static void Standin(const char *klasse) { AlsFenster(TFormClass::Of<TfrmUmsatzStandin>(), klasse); }
    // Collects a column over all rows and leaves the cursor behind the last one. Checks on the
    // current row must therefore come before it.
    static QStringList Nummern(TZNDBObject &liste, const char *spalte = "AUFTRAGNR")
    {
        QStringList werte;
        for (liste.First(); !liste.Eof(); liste.Next())
            werte << liste.FieldByName(QLatin1String(spalte)).AsString().trimmed();
        return werte;
    }
    // Calls the timer's handler directly, so a test counts exact ticks and does not depend on real
    // time.
    static void Ticks(TfrmKunUmsatz &w, int n)
    {
        for (int i = 0; i < n; ++i)
            w.TimerTick();
    }

    TScriptedAnswerer Answers;
    int Kunde = 0, Artikel = 0;
};

} // namespace

TEST_F(KunUmsatz, ACustomersPostedInvoicesOpenItemsAndPaymentsOnTheirLastRows)
{
    // Only 101, 103 and 106 fit the preset: 102 is not posted, 104 and 105 are an offer and a
    // delivery note, and 201 belongs to someone else.
    const int rg = Beleg("A", 4, u"101"_s, Kunde);
    Beleg("A", 4, u"102"_s, Kunde, "N");
    Beleg("A", 5, u"103"_s, Kunde, "J", "2026-01-01");
    Beleg("A", 1, u"104"_s, Kunde);
    Beleg("A", 3, u"105"_s, Kunde);
    const int gs = Beleg("A", 6, u"106"_s, Kunde, "J", "2026-02-02");
    Beleg("A", 4, u"201"_s, Db.Adresse(QStringLiteral("2"), QStringLiteral("K")));
    Offen(rg, "119");
    // A credit note is an open item with a negative amount; it counts as an item like the invoice.
    Offen(gs, "-20", "2026-02-02");
    Db.Exec(QStringLiteral("insert into UMSATZ (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR, ZAHLNR, ZAHLBETRAG, ZAHLDATUM) "
                           "values (gen_id(GEN_LFDNR, 1), 'A', %1, %2, 1, 50, '2025-06-01')")
                .arg(rg)
                .arg(Kunde));

    auto *w = GetMDIForm<TfrmKunUmsatz>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"Kunden-Umsatzübersicht");
    EXPECT_EQ(HelpContext(w), 1200);
    EXPECT_EQ(w->lblRechnungen->text(), u"Rechnungen:");
    EXPECT_EQ(w->fraRG->Model().headerData(2, Qt::Horizontal).toString(), u"Betrag in "_s + PrgData().Waehrung);
    // "gebuchte" preset: posted invoices, cash invoices and credit notes; no offer, delivery note or other customer.
    EXPECT_EQ(w->cbxStatus->currentText(), u"gebuchte");
    // Each list on its last row.
    EXPECT_EQ(w->Belege()->Get_AUFTRAGNR().trimmed(), u"106");
    EXPECT_EQ(w->OffenePosten()->Get_ATRAUFTRAGNR().trimmed(), u"106");
    EXPECT_EQ(Nummern(*w->Belege()), (QStringList{u"101"_s, u"103"_s, u"106"_s}));
    EXPECT_EQ(w->lblRGAnzahl->text(), u"3");
    EXPECT_EQ(w->lblOPAnzahl->text(), u"2");
    EXPECT_EQ(w->lblZAnzahl->text(), u"1");

    // Entry 0 sets no condition on the state, so the unposted 102 joins. The handler is called
    // directly after the index is set.
    w->cbxStatus->setCurrentIndex(0);
    w->StatusGewechselt();
    EXPECT_EQ(Nummern(*w->Belege()), (QStringList{u"101"_s, u"102"_s, u"103"_s, u"106"_s}));
    EXPECT_EQ(w->lblRGAnzahl->text(), u"4");
    // The leading percent sign is SQL's wildcard and lets padded numbers match. Do not add an arg
    // call to this text, as Qt would take %10 for a place marker.
    Db.Exec(QStringLiteral("update AUFTRAG set RESERVIERT='J' where AUFTRAGNR like '%103'"));
    // Entry 2 shows the reserved documents, which after the update is 103 alone.
    w->cbxStatus->setCurrentIndex(2);
    w->StatusGewechselt();
    EXPECT_EQ(Nummern(*w->Belege()), QStringList{u"103"_s});

    // The year: 2025 filters all three lists; 1899 is cleared and means every year; 2500 stays.
    w->cbxStatus->setCurrentIndex(0);
    // 101 and 102 date from 2025, while 103 and 106 drop out. The open item and the payment of 101
    // remain in their lists.
    w->edtJahr->setText(QStringLiteral("2025"));
    w->actTBSuche->trigger();
    EXPECT_EQ(Nummern(*w->Belege()), (QStringList{u"101"_s, u"102"_s}));
    EXPECT_EQ(Nummern(*w->OffenePosten(), "ATRAUFTRAGNR"), QStringList{u"101"_s});
    EXPECT_EQ(Nummern(*w->Zahlungen(), "ATRAUFTRAGNR"), QStringList{u"101"_s});
    EXPECT_EQ(w->lblRGAnzahl->text(), u"1") << "the search keeps the counts of the last status change";
    w->edtJahr->setText(QStringLiteral("1899"));
    // Leaving the field is what checks the year; a year that is too early is removed from the
    // field itself.
    w->JahrVerlassen();
    EXPECT_EQ(w->edtJahr->text(), u"");
    w->edtJahr->setText(QStringLiteral("2500"));
    w->JahrVerlassen();
    EXPECT_EQ(w->edtJahr->text(), u"2500");
    w->edtJahr->setText(QStringLiteral("1899"));
    // The search must cope with the early year as well, without the field being left first: all
    // four documents come back.
    w->actTBSuche->trigger();
    EXPECT_EQ(Nummern(*w->Belege()).size(), 4);

    // The year text is kept per user.
    w->edtJahr->setText(QStringLiteral("2026"));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing the window has stored the text, even though no search was made with it.
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("KunumsatzFltJahr"), QString()), u"2026");
}

TEST_F(KunUmsatz, ASuppliersOverviewShowsPurchaseOrdersAndCancellationsOnly)
{
    const int lieferant = Db.Adresse(QStringLiteral("3"), QStringLiteral("L"));
    // Creates 301 to 305, one for each kind, all posted. Kinds 2 and 4 are expected below, so 302
    // and 304.
    for (int kind = 1; kind <= 5; ++kind)
        Beleg("B", kind, QString::number(300 + kind), lieferant);
    auto *w = GetMDIForm<TfrmKunUmsatz>(nullptr, 0, lieferant, false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u"Lieferanten-Umsatzübersicht");
    EXPECT_EQ(HelpContext(w), 1330);
    EXPECT_EQ(w->lblRechnungen->text(), u"Bestellungen:");
    EXPECT_EQ(w->lblPositionen->text(), u"Positionen");
    EXPECT_EQ(Nummern(*w->Belege()), (QStringList{u"302"_s, u"304"_s}));

    // A number that finds no address leaves everything empty.
    auto *leer = GetMDIForm<TfrmKunUmsatz>(nullptr, 0, 999999, false);
    // With these arguments the call returns the window that is already open and moves it to the
    // new number. Hence the checks below go on using w, whose supplier's rows must have
    // disappeared.
    ASSERT_EQ(leer, w);
    EXPECT_TRUE(Nummern(*w->Belege()).isEmpty());
    EXPECT_TRUE(Nummern(*w->OffenePosten(), "ATRAUFTRAGNR").isEmpty());
    // The count is renewed along with the change of address and does not keep the supplier's
    // figure.
    EXPECT_EQ(w->lblRGAnzahl->text(), u"0");
}

TEST_F(KunUmsatz, MovingQuicklyThroughTwentyInvoicesReadsThePositionsOnceForTheLast)
{
    QList<int> belege;
    for (int i = 0; i < 20; ++i) {
        belege << Beleg("A", 4, QString::number(500 + i), Kunde);
        // The quantity is the running number plus one, so it identifies the invoice: 500 has 1 and
        // 519 has 20.
        Db.Position(belege.last(), Artikel, QString::number(i + 1), QStringLiteral("10"));
    }
    auto *w = GetMDIForm<TfrmKunUmsatz>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    // The positions are read on the fifth tick after a move. This first reading, for the row the
    // window starts on, is the base of the counts below.
    Ticks(*w, 5);
    ASSERT_EQ(w->PositionenGelesen(), 1);
    w->Belege()->First();
    // Nineteen moves with two ticks before each. Every move starts the wait anew, so five ticks in
    // a row are not reached and nothing is read on the way from 500 to 519.
    for (int i = 1; i < 20; ++i) {
        Ticks(*w, 2);
        // While waiting, the old positions are closed, so rows of another invoice cannot be
        // mistaken for those of the current one.
        EXPECT_FALSE(w->Positionen()->Get_Active());
        EXPECT_TRUE(w->lblPosBeleg->text().endsWith(u" (bitte warten)")) << w->lblPosBeleg->text().toStdString();
        w->Belege()->Next();
    }
    EXPECT_EQ(w->lblPosBeleg->text(), u"519 (bitte warten)");
    // Four ticks are one short of the reading; the single tick after them triggers it. This pins
    // the wait to exactly five.
    Ticks(*w, 4);
    EXPECT_EQ(w->PositionenGelesen(), 1);
    Ticks(*w, 1);
    EXPECT_EQ(w->PositionenGelesen(), 2);
    EXPECT_EQ(w->lblPosBeleg->text(), u"519");
    ASSERT_TRUE(w->Positionen()->Get_Active());
    // Quantity 20 belongs to 519, which proves that the row read is the last one reached and not
    // one passed by.
    EXPECT_EQ(Nummern(*w->Positionen(), "MENGE"), QStringList{u"20"_s});
    // Once read, further ticks leave the positions alone until the cursor moves again.
    Ticks(*w, 10);
    EXPECT_EQ(w->PositionenGelesen(), 2);
}

TEST_F(KunUmsatz, GotoFollowsTheFocusedGrid)
{
    Standin("TfrmAuftrag");
    Standin("TfrmOPAtr");
    const int rg = Beleg("A", 4, u"101"_s, Kunde);
    const int position = Db.Position(rg, Artikel, QStringLiteral("1"), QStringLiteral("10"));
    Offen(rg, "119");
    auto *w = GetMDIForm<TfrmKunUmsatz>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    // The positions are read only after the wait, and the goto from their grid needs a current
    // row.
    Ticks(*w, 5);
    // Sets the focused grid, triggers the goto and returns the opened record with the requested
    // position, or a pair of zeros if no window came up. The window is closed and deleted, so that
    // the next call finds its own.
    const auto gehe = [&](TfraGridBase *grid) -> std::pair<qint64, qint64> {
        w->FokusGrid = grid;
        w->actTBGoto->trigger();
        TfrmUmsatzStandin *offen = Fenster<TfrmUmsatzStandin>();
        if (!offen)
            return {0, 0};
        const std::pair<qint64, qint64> was{offen->Geoeffnet, offen->Position};
        offen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return was;
    };
    // Without a focused grid the goto acts as it does from the list of documents.
    EXPECT_EQ(gehe(nullptr), std::make_pair(qint64(rg), qint64(0)));
    EXPECT_EQ(gehe(w->fraRG), std::make_pair(qint64(rg), qint64(0)));
    // The open item's window is opened with the number of the document, not with that of the item.
    EXPECT_EQ(gehe(w->fraOP), std::make_pair(qint64(rg), qint64(0)));
    // From a position the document opens first and is then asked to show that very position.
    EXPECT_EQ(gehe(w->fraPos), std::make_pair(qint64(rg), qint64(position)));
    // There is no payment in this test, so the list is empty and the goto opens nothing.
    EXPECT_EQ(gehe(w->fraZ), std::make_pair(qint64(0), qint64(0)));
}

TEST_F(KunUmsatz, DeletingAPaymentAsksAndTakesItBackOrRefusesASettledOne)
{
    const int rg = Beleg("A", 4, u"101"_s, Kunde);
    const int op = Offen(rg, "119");
    // A consistent state after a part payment: of 119, 50 are paid and 69 open, and the customer's
    // turnover holds the same 50. The payment row must fit these figures, as taking it back
    // reverses them.
    Db.Exec(QStringLiteral("update OFFPOS set GEZAHLT=50, OFFENERBETRAG=69 where LFDNR=%1; "
                           "update ADRESSEN set UMSATZ=50 where LFDNR=%2; "
                           "insert into UMSATZ (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR, ZAHLNR, ZAHLBETRAG, ZAHLDATUM) "
                           "values (gen_id(GEN_LFDNR, 1), 'A', %3, %2, 1, 50, '2025-06-01')")
                .arg(op)
                .arg(Kunde)
                .arg(rg));
    auto *w = GetMDIForm<TfrmKunUmsatz>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    // Answering no must leave the payment in place; the count below checks this before the real
    // deletion.
    Answers.Answer(mrNo, QStringLiteral("Zahlung wirklich löschen?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from UMSATZ")), 1);

    Answers.Answer(mrYes, QStringLiteral("Zahlung wirklich löschen?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from UMSATZ")), 0);
    EXPECT_EQ(Db.Decimal(QStringLiteral("select GEZAHLT from OFFPOS where LFDNR=%1").arg(op)), Bcd("0"));
    // The 50 return to the open amount: 69 + 50 = 119. The paid amount and the customer's turnover
    // go back to 0 at the same time.
    EXPECT_EQ(Db.Decimal(QStringLiteral("select OFFENERBETRAG from OFFPOS where LFDNR=%1").arg(op)), Bcd("119"));
    EXPECT_EQ(Db.Decimal(QStringLiteral("select UMSATZ from ADRESSEN where LFDNR=%1").arg(Kunde)), Bcd("0"));
    EXPECT_EQ(w->lblZAnzahl->text(), u"0");

    // The item settled and gone: the payment stays, with the reason.
    Db.Exec(QStringLiteral("delete from OFFPOS; insert into UMSATZ (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR, ZAHLNR, "
                           "ZAHLBETRAG, ZAHLDATUM) values (gen_id(GEN_LFDNR, 1), 'A', %1, %2, 1, 119, '2025-06-01')")
                .arg(rg)
                .arg(Kunde));
    // The row was inserted past the window, so the lists are read again to put the cursor on it.
    w->actTBSuche->trigger();
    // Two answers in the order asked: first the confirmation, then the message with the reason,
    // compared with the constant of the posting itself.
    Answers.Answer(mrYes, QStringLiteral("Zahlung wirklich löschen?"));
    Answers.Answer(mrOk, QString::fromUtf8(kZahlungOhneOffenenPosten));
    w->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from UMSATZ")), 1);
}

#include "kunumsatz_test.moc"

// The small windows of one address on a real company: a customer's
// delivery addresses (chosen from the customer window in selection mode,
// linked by "Neu" through a second customer window, deleted as links only,
// the goto to the further address) and a representative's customers and
// commission (opened from the staff window's buttons, only customers
// pointing to him, detaching one leaves his documents alone, the paid/unpaid
// boxes with their settings). Rows are written and checked by SQL, questions
// scripted.

#include "druckensupport/druckensupport.h"

#include "addresses/addressesmodule.h"
#include "addresses/adrsernrfrm.h"
#include "addresses/kundenfrm.h"
#include "addresses/kunlieffrm.h"
#include "addresses/lieferprogrammfrm.h"
#include "addresses/mabkunfrm.h"
#include "addresses/mitarbeiterfrm.h"
#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "forms/btpoolmod.h"
#include "forms/zngridbasefra.h"
#include "model/adressen.h"
#include "model/artikelobj.h"
#include "model/artikelpreiseobj.h"
#include "model/btobj.h"
#include "model/kunliefobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// Base fixture for the small windows. Lieferadressen and Vertreter extend it with their own rows;
// the tests for a supplier's articles and for serial numbers use it directly and write their rows
// themselves.
class TNebenfensterTest : public TDruckenTest {
protected:
    void SetUp() override
    {
        TDruckenTest::SetUp();
        RegisterAddressesModule();
    }
    void TearDown() override
    {
        // close() can destroy a window, and others with it, so each entry is a QPointer and is
        // tested before use.
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (form)
                form->close();
        // A window deleted by deleteLater() goes only when its DeferredDelete event is delivered.
        // The tests run no event loop, so the event is sent by hand, before the pool and the
        // database are taken down below it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreeBTPool();
        // Fails the test when a scripted question was never asked, so an answer queued in a test
        // also proves that its question came up.
        EXPECT_EQ(Answers.Remaining(), 0);
        TDruckenTest::TearDown();
    }
    // Finds the first open window of type T, or nullptr. The tests use it both to get hold of a
    // window that an action opened and to prove that none was opened.
    template <class T>
    static T *Fenster()
    {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *found = qobject_cast<T *>(form.data()))
                return found;
        return nullptr;
    }
    // The record numbers of a list (column), none while it is closed.
    static QList<qint64> Zeilen(TZNDBObject &liste, const QString &spalte = QStringLiteral("LFDNR"))
    {
        QList<qint64> zeilen;
        // A closed list and an open one without rows both give an empty result. The walk leaves
        // the list at its end, so a test that needs a certain current row calls First() or
        // FindLfdnr() afterwards.
        if (liste.Get_Active())
            for (liste.First(); !liste.Eof(); liste.Next())
                zeilen << liste.FieldByName(spalte).AsLargeInt();
        return zeilen;
    }

    TScriptedAnswerer Answers;
};

// Three customers without any link at the start; each test adds the links it needs with
// Verknuepfe().
class Lieferadressen : public TNebenfensterTest {
protected:
    void SetUp() override
    {
        TNebenfensterTest::SetUp();
        Kunde = Db.Adresse(QStringLiteral("1"), QStringLiteral("K"));
        Lager = Db.Adresse(QStringLiteral("2"), QStringLiteral("K"));
        Filiale = Db.Adresse(QStringLiteral("3"), QStringLiteral("K"));
        // Both values are read back later: the name in the customer window's delivery address
        // label, the remark in the memo of the link window.
        Db.Exec(QStringLiteral("update ADRESSEN set NAME='Nord', BEMERKUNG='Rampe "
                               "4' where LFDNR=%1")
                    .arg(Lager));
    }
    // Writes a link straight into the table, without any window. The direction matters: the first
    // number is the customer who owns the list, the second the address that appears in it.
    void Verknuepfe(int kunde, int weitere)
    {
        Db.Exec(QStringLiteral("insert into KUNLIEF (LFDNR, KUNDENLFDNR, "
                               "LFDNRZWEITADRESSE) values (gen_id(GEN_LFDNR, 1), "
                               "%1, %2)")
                    .arg(kunde)
                    .arg(weitere));
    }
    // Counts only the links the customer owns; rows in which he is the further address of somebody
    // else are left out.
    int Links(int kunde)
    {
        return Db.Value(QStringLiteral("select count(*) from KUNLIEF where KUNDENLFDNR=%1").arg(kunde)).toInt();
    }
    // Gives the linked addresses, not the numbers of the link rows, so results compare directly
    // with Lager and Filiale. This overload hides the one of the base class, which therefore has
    // to be called with its class name.
    static QList<qint64> Zeilen(TfrmKunlief &w)
    {
        return TNebenfensterTest::Zeilen(*w.Lieferadressen(), QStringLiteral("LFDNRZWEITADRESSE"));
    }

    int Kunde = 0, Lager = 0, Filiale = 0;
};

// One representative with one customer and three documents, surrounded by rows that look similar
// and must stay out of his lists.
class Vertreter : public TNebenfensterTest {
protected:
    void SetUp() override
    {
        TNebenfensterTest::SetUp();
        Mab = Db.Adresse(QStringLiteral("7"), QStringLiteral("M"));
        Kunde = Db.Adresse(QStringLiteral("1"), QStringLiteral("K"));
        const int andererKunde = Db.Adresse(QStringLiteral("2"), QStringLiteral("K"));
        const int lieferant = Db.Adresse(QStringLiteral("3"), QStringLiteral("L"));
        // Only the customer points to him; another customer's representative
        // is a customer, a supplier's is he.
        Db.Exec(QStringLiteral("update ADRESSEN set VERTRETERLFDNR=%1 where LFDNR in (%2, %3)")
                    .arg(Mab)
                    .arg(Kunde)
                    .arg(lieferant));
        // Here the customer himself stands in the representative's column, so the second customer
        // must not turn up in the list of Mab.
        Db.Exec(QStringLiteral("update ADRESSEN set VERTRETERLFDNR=%1 where LFDNR=%2").arg(Kunde).arg(andererKunde));
        // Gives documents 100 to 102 with the amounts 10, 20 and 30; two are paid (J) and one is
        // unpaid (N). The expected row counts of the commission test rest on this.
        const char *bezahlt[] = {"J", "N", "J"};
        for (int i = 0; i < 3; ++i)
            Belege << Db.Beleg("A", 4, QString::number(100 + i),
                               QStringLiteral("KUNDENLFDNR=%1, VERTRETERLFDNR=%2, PROVISIONBEZAHLT='%3', "
                                              "PROVISIONSBETRAG=%4")
                                   .arg(Kunde)
                                   .arg(Mab)
                                   .arg(QLatin1String(bezahlt[i]))
                                   .arg(10 * (i + 1)));
        // A fourth document that names the customer as representative. It must not count for Mab,
        // whose total stays 3.
        Db.Beleg("A", 4, QStringLiteral("200"), QStringLiteral("VERTRETERLFDNR=%1").arg(Kunde));
    }
    int Mab = 0, Kunde = 0;
    QList<qint64> Belege;
};

} // namespace

// Follows the whole way of a choice: customer window, link window in selection mode, back to the
// customer with the chosen address stored and shown.
TEST_F(Lieferadressen, ChosenFromTheCustomerWindowTheLinkBecomesItsDeliveryAddress)
{
    Verknuepfe(Kunde, Lager);
    Verknuepfe(Kunde, Filiale);
    auto *k = GetMDIForm<TfrmKunden>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->actLieferadresseWaehlen->isVisible());
    k->actLieferadresseWaehlen->trigger();
    // Opening must have asked for this right; the same number is refused at the end of the test.
    EXPECT_TRUE(Rights.contains(4109));
    auto *w = Fenster<TfrmKunlief>();
    ASSERT_TRUE(w);
    // The link window has to know who opened it, because the choice goes back to that customer
    // window.
    EXPECT_EQ(w->SelectionCaller(), k);
    EXPECT_EQ(Zeilen(*w), (QList<qint64>{Lager, Filiale}));
    EXPECT_TRUE(w->lblAdresse->text().startsWith(u"1"));
    // Reading the rows above moved the list to its end. First() returns it to Lager, whose remark
    // the memo then shows and whose address the selection takes.
    w->Lieferadressen()->First();
    EXPECT_EQ(w->memBemerkung->toPlainText(), u"Rampe 4");
    // A disabled QAction ignores trigger(), so the actions are updated first.
    w->UpdateActions();
    w->actTBAuswahl->trigger();
    // Removes the link window that closed after the choice; otherwise the search at the end of the
    // test could still find it and the refused case would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Db.Value(QStringLiteral("select LFDNRZWEITADRESSE from ADRESSEN where LFDNR=%1").arg(Kunde)).toInt(),
              Lager);
    EXPECT_TRUE(k->lblLieferadresse->text().contains(u"Nord"));

    // Without the right nothing opens.
    Refused << 4109;
    k->actLieferadresseWaehlen->trigger();
    EXPECT_FALSE(Fenster<TfrmKunlief>());
}

// Runs "Neu" twice with the same address: the first round adds the link, the second is turned down
// with a message, and the count is 1 after both.
TEST_F(Lieferadressen, NewLinksACustomerOnceAndOneAddressMayServeSeveralCustomers)
{
    // Lager already serves another customer. That must neither block the new link nor be changed
    // by it.
    Verknuepfe(Filiale, Lager);
    auto *w = GetMDIForm<TfrmKunlief>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    EXPECT_TRUE(Zeilen(*w).isEmpty());
    for (int runde = 0; runde < 2; ++runde) {
        w->actTBNew->trigger();
        auto *kunden = Fenster<TfrmKunden>();
        ASSERT_TRUE(kunden);
        EXPECT_EQ(kunden->SelectionCaller(), w);
        // Moves the customer window to Lager, the address that the selection then hands back.
        kunden->OpenActiveZNDBObj(false, 0, Lager);
        // Scripted for the second round only; in the first no message may come, and an answer left
        // over would fail in TearDown().
        if (runde == 1)
            Answers.Answer(mrOk, QStringLiteral("Dieser Kunde ist schon eingetragen."));
        kunden->UpdateActions();
        kunden->actTBAuswahl->trigger();
        // The customer window of this round must be gone before the next round looks for one, or
        // the old window could be found instead of the new.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Links(Kunde), 1);
        EXPECT_EQ(Zeilen(*w), QList<qint64>{Lager});
    }
    EXPECT_EQ(Links(Filiale), 1);
}

TEST_F(Lieferadressen, DeletingRemovesTheLinkOnlyAndGotoOpensTheAddress)
{
    Verknuepfe(Kunde, Lager);
    // Lager is made the chosen delivery address as well as a linked one, so the test can show that
    // deleting the link leaves this choice alone.
    Db.Exec(QStringLiteral("update ADRESSEN set LFDNRZWEITADRESSE=%1 where LFDNR=%2").arg(Lager).arg(Kunde));
    auto *w = GetMDIForm<TfrmKunlief>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    w->actTBGoto->trigger();
    auto *k = Fenster<TfrmKunden>();
    ASSERT_TRUE(k);
    // Goto leads to the linked address, not to the customer who owns the list.
    EXPECT_EQ(k->GetAdressenLfdnr(), Lager);

    // The same question is answered twice: No keeps the link, Yes removes it.
    Answers.Answer(mrNo, QStringLiteral("Diese Lieferadresse aus der Liste löschen?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Links(Kunde), 1);
    Answers.Answer(mrYes, QStringLiteral("Diese Lieferadresse aus der Liste löschen?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Links(Kunde), 0);
    // Both the address row and the customer's reference to it outlive the link.
    EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from ADRESSEN where LFDNR=%1").arg(Lager)).toInt(), 1);
    EXPECT_EQ(Db.Value(QStringLiteral("select LFDNRZWEITADRESSE from ADRESSEN where LFDNR=%1").arg(Kunde)).toInt(),
              Lager);

    // Deleting an address removes its links both ways.
    Verknuepfe(Kunde, Lager);
    // Lager is now the further address in one link and the owner in the other, so both directions
    // are covered.
    Verknuepfe(Lager, Filiale);
    // The customer still names Lager from the steps above; this is cleared so that only the links
    // refer to it.
    Db.Exec(QStringLiteral("update ADRESSEN set LFDNRZWEITADRESSE=null where LFDNR=%1").arg(Kunde));
    // Plain SQL, with no window involved: the links have to disappear through the database itself.
    Db.Exec(QStringLiteral("delete from ADRESSEN where LFDNR=%1").arg(Lager));
    EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from KUNLIEF")).toInt(), 0);
}

// The window stays open for a number without an address, but with no owner for a link "Neu" must
// not open the customer selection.
TEST_F(Lieferadressen, AnUnknownCustomerLeavesTheWindowEmpty)
{
    auto *w = GetMDIForm<TfrmKunlief>(nullptr, 0, 987654, false);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->lblAdresse->text().isEmpty());
    EXPECT_TRUE(Zeilen(*w).isEmpty());
    w->actTBNew->trigger();
    EXPECT_FALSE(Fenster<TfrmKunden>());
}

TEST_F(Vertreter, HisCustomersAreListedAndOneIsDetachedKeepingHisDocuments)
{
    auto *m = GetMDIForm<TfrmMitarbeiter>(nullptr, 0, Mab, false);
    ASSERT_TRUE(m);
    // The button is looked up by its object name. isVisibleTo() tells whether it would show once
    // the staff window is shown, so the check doesn't depend on that window being on screen.
    auto *button = m->findChild<QWidget *>(QStringLiteral("btnactTBKunden"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisibleTo(m));
    m->actTBKunden->trigger();
    auto *w = Fenster<TfrmMabKun>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->lblAdresse->text().startsWith(u"7"));
    // The supplier points to Mab too but is no customer, and the second customer has another
    // representative; neither may be listed.
    EXPECT_EQ(Zeilen(*w->Liste()), QList<qint64>{Kunde});

    // No leaves the customer with Mab. Yes empties the column in the address only, and the three
    // documents still carry his number.
    Answers.Answer(mrNo, QStringLiteral("nicht mehr diesem Vertreter"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Db.Value(QStringLiteral("select VERTRETERLFDNR from ADRESSEN where LFDNR=%1").arg(Kunde)).toInt(), Mab);
    Answers.Answer(mrYes, QStringLiteral("nicht mehr diesem Vertreter"));
    w->actTBDelete->trigger();
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select VERTRETERLFDNR from ADRESSEN where LFDNR=%1").arg(Kunde)));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where VERTRETERLFDNR=%1").arg(Mab)), 3);
    EXPECT_TRUE(Zeilen(*w->Liste()).isEmpty());
}

TEST_F(Vertreter, TheCommissionBoxesFilterPaidAndUnpaidAndAreKept)
{
    // With neither box checked the list is the same as with both: all 3 documents. One box alone
    // gives the 2 paid or the 1 unpaid.
    const struct {
        bool Bezahlt, Unbezahlt;
        int Zeilen;
    } faelle[] = {{false, false, 3}, {true, true, 3}, {true, false, 2}, {false, true, 1}};
    for (const auto &f : faelle) {
        // The settings are written before the window is opened, because it takes the state of its
        // boxes from them.
        UserSetup().WriteBool(QStringLiteral("MabProvFltBezahlt"), f.Bezahlt);
        UserSetup().WriteBool(QStringLiteral("MabProvFltUnbezahlt"), f.Unbezahlt);
        auto *w = GetMDIForm<TfrmMabProvision>(nullptr, 0, Mab, false);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->chkBezahlt->isChecked(), f.Bezahlt);
        // The two flags are added to the failure message to show which case broke.
        EXPECT_EQ(Zeilen(*w->Liste()).size(), f.Zeilen) << f.Bezahlt << f.Unbezahlt;
        // A click reloads; the boxes are stored when the window closes.
        w->chkUnbezahlt->click();
        // The click flips the unpaid box only. From {true, false} both boxes are then checked and
        // from {false, true} none is, so 3 rows are expected; {true, true} becomes paid only with
        // 2 rows, {false, false} unpaid only with 1.
        EXPECT_EQ(Zeilen(*w->Liste()).size(), f.Bezahlt == !f.Unbezahlt ? 3 : f.Bezahlt ? 2 : 1);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The old value is the default here, so a setting that is missing also fails the
        // comparison instead of passing by chance.
        EXPECT_EQ(UserSetup().ReadBoolDef(QStringLiteral("MabProvFltUnbezahlt"), f.Unbezahlt), !f.Unbezahlt);
    }
}

TEST_F(Vertreter, TheCommissionWindowPrintsNothingAndGoesToTheCustomer)
{
    auto *w = GetMDIForm<TfrmMabProvision>(nullptr, 0, Mab, false);
    ASSERT_TRUE(w);
    // Printing ends in a message that is merely confirmed.
    Answers.Answer(mrOk, QStringLiteral("Provisionsabrechnung"));
    w->actTBDrucken->trigger();
    // Any row would do: all three documents of Mab belong to the same customer, who is the one
    // goto must open.
    w->Liste()->First();
    w->actTBGoto->trigger();
    auto *k = Fenster<TfrmKunden>();
    ASSERT_TRUE(k);
    EXPECT_EQ(k->GetAdressenLfdnr(), Kunde);
}

// Separates the two pages of the window: articles whose main supplier he is, and articles for
// which he has a price row.
TEST_F(TNebenfensterTest, ASuppliersProgrammeListsHisArticlesAndPrices)
{
    const int lfr = Db.Adresse(QStringLiteral("5"), QStringLiteral("L"));
    const int anderer = Db.Adresse(QStringLiteral("6"), QStringLiteral("L"));
    // The supplier's own article number is set so that its clearing can be checked when the
    // article is taken off his list.
    const int eigener
        = Db.Artikel(QStringLiteral("A1"), QStringLiteral("LIEFERANTLFDNR=%1, LIEFERANTARTIKELNR='X-1'").arg(lfr));
    // Another main supplier but a special price of his: only on "Artikelpreise".
    const int fremder = Db.Artikel(QStringLiteral("A2"), QStringLiteral("LIEFERANTLFDNR=%1").arg(anderer));
    // Row 970 is the price of the other supplier's article, 971 that of his own.
    Db.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS) values "
                           "(970, %1, %2, 0, 4.5);"
                           "insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS) values "
                           "(971, %1, %3, 0, 7)")
                .arg(lfr)
                .arg(fremder)
                .arg(eigener));
    auto *w = GetMDIForm<TfrmLieferprogramm>(nullptr, 0, lfr, false);
    ASSERT_TRUE(w);
    EXPECT_EQ(Zeilen(*w->Artikel()), QList<qint64>{eigener});
    // His own article comes first although its price row has the higher number, so this list isn't
    // ordered by LFDNR.
    EXPECT_EQ(Zeilen(*w->Preise(), QStringLiteral("ARTIKELLFDNR")), (QList<qint64>{eigener, fremder}));

    // Deleting a price row; taking an article off his list keeps it and its prices.
    w->pgcListen->setCurrentWidget(w->tsPreise);
    // The delete action works on the page that is showing. The first price row is 971, so 970 is
    // the one that remains.
    w->Preise()->First();
    Answers.Answer(mrYes, QStringLiteral("Diesen Artikelpreis wirklich aus der Liste des Lieferanten entfernen?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKELPREISE where KUNLFRLFDNR=%1").arg(lfr)), 1);
    w->pgcListen->setCurrentWidget(w->tsArtikel);
    Answers.Answer(mrYes, QStringLiteral("Diesen Artikel wirklich aus der Artikelliste des Lieferanten entfernen?"));
    w->actTBDelete->trigger();
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select LIEFERANTLFDNR from ARTIKEL where LFDNR=%1").arg(eigener)));
    // An empty string and a null both count as cleared here.
    EXPECT_TRUE(Db.Value(QStringLiteral("select LIEFERANTARTIKELNR from ARTIKEL where LFDNR=%1").arg(eigener))
                    .toString()
                    .isEmpty());
    EXPECT_TRUE(Zeilen(*w->Artikel()).isEmpty());
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKELPREISE where KUNLFRLFDNR=%1").arg(lfr)), 1);

    // A supplier that does not exist closes the window.
    QPointer<TfrmLieferprogramm> leer = GetMDIForm<TfrmLieferprogramm>(nullptr, 0, 987654, false);
    // Lets a close that was posted run first; the deferred delete it may leave behind is then
    // delivered separately, as processEvents() alone doesn't do that here.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!leer || !leer->isVisible());
}

// A number sold to a customer and bought from a supplier shows in both
// windows; the search matches any part; only free numbers can be deleted;
// the list prints under the kind's module; an unknown address closes.
TEST_F(TNebenfensterTest, TheSerialNumbersOfACustomerAndOfASupplier)
{
    const int kunde = Db.Adresse(QStringLiteral("1"), QStringLiteral("K"));
    const int lieferant = Db.Adresse(QStringLiteral("2"), QStringLiteral("L"));
    const int artikel = Db.Artikel(QStringLiteral("S-1"));
    const int rechnung = Db.Beleg("A", 4, QStringLiteral("R-1"));
    const int position = Db.Position(rechnung, artikel, QStringLiteral("1"), QStringLiteral("10"));
    // 981 has the customer, the supplier and the invoice position, 982 only the customer and 983
    // only the supplier. So 981 belongs in both windows and is the only number tied to a document.
    Db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, SERIENNR, ARTIKELLFDNR, KUNDENLFDNR, LIEFERANTENLFDNR, "
                           "ATRPOSLFDNR) values (981, 'AB-100', %1, %2, %3, %4);"
                           "insert into ARTSERNR (LFDNR, SERIENNR, ARTIKELLFDNR, KUNDENLFDNR) values (982, 'XY-200', "
                           "%1, %2);"
                           "insert into ARTSERNR (LFDNR, SERIENNR, ARTIKELLFDNR, LIEFERANTENLFDNR) values (983, "
                           "'AB-300', %1, %3)")
                .arg(artikel)
                .arg(kunde)
                .arg(lieferant)
                .arg(position));

    // One window class serves both kinds of address; title and rows follow from the kind of the
    // address it is opened with.
    auto *k = GetMDIForm<TfrmAdrSernr>(nullptr, 0, kunde, false);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->windowTitle(), u"Seriennummern eines Kunden");
    EXPECT_EQ(Zeilen(*k->Seriennummern()), (QList<qint64>{981, 982}));
    // Matches the middle of XY-200 in spite of the small letter, so the search ignores case;
    // AB-100 doesn't contain it.
    k->edtSeriennr->setText(QStringLiteral("y-2"));
    k->Suche();
    EXPECT_EQ(Zeilen(*k->Seriennummern()), QList<qint64>{982});
    // An empty search text brings the full list back.
    k->edtSeriennr->clear();
    k->Suche();
    EXPECT_EQ(Zeilen(*k->Seriennummern()), (QList<qint64>{981, 982}));

    // The one on the invoice stays; the free one goes after the yes.
    ASSERT_TRUE(k->Seriennummern()->FindLfdnr(981));
    // For a number on a document there is no choice, only a message to confirm.
    Answers.Answer(mrOk, QStringLiteral("Die Seriennummer ist einem Auftrag zugeordnet"));
    k->actTBDelete->trigger();
    ASSERT_TRUE(k->Seriennummern()->FindLfdnr(982));
    Answers.Answer(mrNo, QStringLiteral("Soll diese Seriennummer wirklich gelöscht werden?"));
    k->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR where LFDNR=982")), 1);
    Answers.Answer(mrYes, QStringLiteral("Soll diese Seriennummer wirklich gelöscht werden?"));
    k->actTBDelete->trigger();
    // Of the two numbers 981 must be the one left, since 982 was confirmed for deletion.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSERNR where LFDNR in (981, 982)")), 1);

    // The form is entered under the same module and type that the print is expected to report.
    Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (990, 'KunSernr', "
                           "'L', 'Liste')"));
    k->actTBDrucken->trigger();
    EXPECT_EQ(Gedruckt(QStringLiteral("NR")).first, u"KunSernr/L");

    auto *l = GetMDIForm<TfrmAdrSernr>(nullptr, 0, lieferant, false);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), u"Seriennummern eines Lieferanten");
    // Seen from the supplier, 981 appears again and 983 takes the place of 982.
    EXPECT_EQ(Zeilen(*l->Seriennummern()), (QList<qint64>{981, 983}));

    QPointer<TfrmAdrSernr> leer = GetMDIForm<TfrmAdrSernr>(nullptr, 0, 987654, false);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!leer || !leer->isVisible());
}

// "Artikel markieren" marks each listed article once for the user, from
// either page; No marks nothing; the list returns to its row.
TEST_F(TNebenfensterTest, MarkingTheProgrammesArticles)
{
    const int lfr = Db.Adresse(QStringLiteral("5"), QStringLiteral("L"));
    const int a1 = Db.Artikel(QStringLiteral("A1"), QStringLiteral("LIEFERANTLFDNR=%1").arg(lfr));
    const int a2 = Db.Artikel(QStringLiteral("A2"), QStringLiteral("LIEFERANTLFDNR=%1").arg(lfr));
    // Has no main supplier, so it is reachable only through the price rows and must stay unmarked
    // while the article page is showing.
    const int a3 = Db.Artikel(QStringLiteral("A3"));
    // Two price rows of one article (one deleted on the way): it is marked once.
    Db.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS) values "
                           "(970, %1, %2, 0, 4.5);"
                           "insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS) values "
                           "(971, %1, %2, 10, 4)")
                .arg(lfr)
                .arg(a3));
    // The placeholder stays in this text; arg() returns a new string, so the query can be filled
    // in for one article after another.
    const QString marken = QStringLiteral("select count(*) from MARK where MARTIKELLFDNR = %1");
    auto *w = GetMDIForm<TfrmLieferprogramm>(nullptr, 0, lfr, false);
    ASSERT_TRUE(w);
    auto *markieren = w->findChild<QAction *>(QStringLiteral("actArtikelMarkieren"));
    ASSERT_TRUE(markieren && markieren->isVisible());
    // A price row deleted before: its delete's transaction is over when marking starts.
    w->pgcListen->setCurrentWidget(w->tsPreise);
    // Removes the second price row of a3 and leaves 970, so the article is still on the price page
    // when that is marked.
    ASSERT_TRUE(w->Preise()->FindLfdnr(971));
    Answers.Answer(mrYes, QStringLiteral("Diesen Artikelpreis wirklich aus der Liste des Lieferanten entfernen?"));
    w->actTBDelete->trigger();
    w->pgcListen->setCurrentWidget(w->tsArtikel);
    // Stands on the second article on purpose: if marking left the list on its first row, the
    // check of the current number below would notice.
    ASSERT_TRUE(w->Artikel()->FindLfdnr(a2));
    Answers.Answer(mrNo, QStringLiteral("Sollen jetzt alle angezeigten Artikel markiert werden?"));
    markieren->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from MARK where MARTIKELLFDNR is not null")), 0);
    Answers.Answer(mrYes, QStringLiteral("Sollen jetzt alle angezeigten Artikel markiert werden?"));
    markieren->trigger();
    EXPECT_EQ(Db.Count(marken.arg(a1)), 1);
    EXPECT_EQ(Db.Count(marken.arg(a2)), 1);
    // The article page marks only what it lists, so a3 has no mark yet.
    EXPECT_EQ(Db.Count(marken.arg(a3)), 0);
    EXPECT_EQ(w->Artikel()->Get_LFDNR(), a2);

    w->pgcListen->setCurrentWidget(w->tsPreise);
    Answers.Answer(mrYes, QStringLiteral("Sollen jetzt alle angezeigten Artikel markiert werden?"));
    markieren->trigger();
    EXPECT_EQ(Db.Count(marken.arg(a3)), 1);
    // One mark each for a1, a2 and a3: marking from the price page adds to the earlier marks and
    // doesn't replace or repeat them.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from MARK where MARTIKELLFDNR is not null")), 3);
}

// The delivery addresses of a customer on a real company: chosen from the
// customer window in selection mode, linked by "Neu" through a second
// customer window, deleted as links only, and the goto to the further
// address. Rows are written and checked by SQL, questions scripted.

#include "druckensupport/druckensupport.h"

#include "addresses/addressesmodule.h"
#include "addresses/kundenfrm.h"
#include "addresses/kunlieffrm.h"
#include "base/zdmsgboxscript.h"
#include "forms/btpoolmod.h"
#include "forms/zngridbasefra.h"
#include "model/adressen.h"
#include "model/kunliefobj.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

namespace {

// Fixture with three customers: Kunde owns the list under test, Lager and Filiale serve as further
// addresses. Links are not created here, because each test needs its own.
class Lieferadressen : public TDruckenTest {
protected:
    void SetUp() override
    {
        TDruckenTest::SetUp();
        RegisterAddressesModule();
        Kunde = Db.Adresse(QStringLiteral("1"), QStringLiteral("K"));
        Lager = Db.Adresse(QStringLiteral("2"), QStringLiteral("K"));
        Filiale = Db.Adresse(QStringLiteral("3"), QStringLiteral("K"));
        // Name and remark make Lager recognisable in the windows: the remark is expected in the
        // list window, the name in the customer window's label.
        Db.Exec(QStringLiteral("update ADRESSEN set NAME='Nord', BEMERKUNG='Rampe 4' where LFDNR=%1").arg(Lager));
    }
    void TearDown() override
    {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (form)
                form->close();
        // The closed windows are really deleted before the pool behind them is freed and before
        // the base takes down the rest.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FreeBTPool();
        EXPECT_EQ(Answers.Remaining(), 0);
        TDruckenTest::TearDown();
    }
    // Writes a link directly, past the window. The direction matters: the first number owns the
    // list, the second is the address that appears in it.
    void Verknuepfe(int kunde, int weitere)
    {
        Db.Exec(QStringLiteral("insert into KUNLIEF (LFDNR, KUNDENLFDNR, LFDNRZWEITADRESSE) values (gen_id(GEN_LFDNR, 1), "
                               "%1, %2)")
                    .arg(kunde)
                    .arg(weitere));
    }
    int Links(int kunde)
    {
        return Db.Value(QStringLiteral("select count(*) from KUNLIEF where KUNDENLFDNR=%1").arg(kunde)).toInt();
    }
    // Returns the first open window of the type, leaving out the one given, or null. As it cannot
    // tell an old window from a new one, closed windows have to be deleted before the next search.
    template <class T>
    static T *Fenster(const QObject *ausser = nullptr)
    {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *found = qobject_cast<T *>(form.data()); found && found != ausser)
                return found;
        return nullptr;
    }
    // The rows of the window by the further address's record number.
    static QList<qint64> Zeilen(TfrmKunlief &w)
    {
        // Moves the window's cursor and leaves it behind the last row; call First before using the
        // current row again.
        QList<qint64> zeilen;
        TCustomKunlief &l = *w.Lieferadressen();
        for (l.First(); !l.Eof(); l.Next())
            zeilen << l.Get_LFDNRZWEITADRESSE();
        return zeilen;
    }

    TScriptedAnswerer Answers;
    int Kunde = 0, Lager = 0, Filiale = 0;
};

} // namespace

TEST_F(Lieferadressen, ChosenFromTheCustomerWindowTheLinkBecomesItsDeliveryAddress)
{
    Verknuepfe(Kunde, Lager);
    Verknuepfe(Kunde, Filiale);
    auto *k = GetMDIForm<TfrmKunden>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->actLieferadresseWaehlen->isVisible());
    k->actLieferadresseWaehlen->trigger();
    // The command asks for right 4109 before opening; the same number is refused at the end of
    // this test.
    EXPECT_TRUE(Rights.contains(4109));
    auto *w = Fenster<TfrmKunlief>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->SelectionCaller(), k);
    EXPECT_EQ(Zeilen(*w), (QList<qint64>{Lager, Filiale}));
    EXPECT_TRUE(w->lblKunde->text().startsWith(u"1"));
    // Zeilen has left the cursor at the end, so it is put back on Lager before the remark is read
    // and the choice made.
    w->Lieferadressen()->First();
    EXPECT_EQ(w->memBemerkung->toPlainText(), u"Rampe 4");
    // Brings the state of the commands up to date by hand before the choice is triggered.
    w->UpdateActions();
    w->actTBAuswahl->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The choice is stored in the customer's own record as the number of the further address; the
    // link row merely offers it.
    EXPECT_EQ(Db.Value(QStringLiteral("select LFDNRZWEITADRESSE from ADRESSEN where LFDNR=%1").arg(Kunde)).toInt(), Lager);
    EXPECT_TRUE(k->lblLieferadresse->text().contains(u"Nord"));

    // Without the right nothing opens.
    Refused << 4109;
    k->actLieferadresseWaehlen->trigger();
    EXPECT_FALSE(Fenster<TfrmKunlief>());
}

TEST_F(Lieferadressen, NewLinksACustomerOnceAndOneAddressMayServeSeveralCustomers)
{
    // Lager already serves another customer. The later check for duplicates must therefore look at
    // the pair of customer and address and not at the address alone.
    Verknuepfe(Filiale, Lager);
    auto *w = GetMDIForm<TfrmKunlief>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    EXPECT_TRUE(Zeilen(*w).isEmpty());
    for (int runde = 0; runde < 2; ++runde) {
        w->actTBNew->trigger();
        auto *kunden = Fenster<TfrmKunden>();
        ASSERT_TRUE(kunden);
        EXPECT_EQ(kunden->SelectionCaller(), w);
        // Moves the customer window to the address that is to be chosen, as a user would by
        // searching.
        kunden->OpenActiveZNDBObj(false, 0, Lager);
        // Only the second round meets the existing link. Queuing the answer in the first round too
        // would leave one unused and fail the TearDown.
        if (runde == 1)
            Answers.Answer(mrOk, QStringLiteral("Dieser Kunde ist schon eingetragen."));
        kunden->UpdateActions();
        kunden->actTBAuswahl->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Links(Kunde), 1);
        EXPECT_EQ(Zeilen(*w), QList<qint64>{Lager});
    }
    EXPECT_EQ(Links(Filiale), 1);
}

TEST_F(Lieferadressen, DeletingRemovesTheLinkOnlyAndGotoOpensTheAddress)
{
    Verknuepfe(Kunde, Lager);
    // Lager is also the current delivery address, so the test can show that deleting the link
    // leaves this choice untouched.
    Db.Exec(QStringLiteral("update ADRESSEN set LFDNRZWEITADRESSE=%1 where LFDNR=%2").arg(Lager).arg(Kunde));
    auto *w = GetMDIForm<TfrmKunlief>(nullptr, 0, Kunde, false);
    ASSERT_TRUE(w);
    w->actTBGoto->trigger();
    auto *k = Fenster<TfrmKunden>();
    ASSERT_TRUE(k);
    // The goto opens the further address of the row, not the customer who owns the list.
    EXPECT_EQ(k->GetAdressenLfdnr(), Lager);

    Answers.Answer(mrNo, QStringLiteral("Diese Lieferadresse aus der Liste löschen?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Links(Kunde), 1);
    Answers.Answer(mrYes, QStringLiteral("Diese Lieferadresse aus der Liste löschen?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Links(Kunde), 0);
    EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from ADRESSEN where LFDNR=%1").arg(Lager)).toInt(), 1);
    EXPECT_EQ(Db.Value(QStringLiteral("select LFDNRZWEITADRESSE from ADRESSEN where LFDNR=%1").arg(Kunde)).toInt(), Lager);

    // Deleting an address removes its links both ways.
    Verknuepfe(Kunde, Lager);
    // Lager now stands on both sides, once as further address and once as owner. Deleting it by
    // SQL must remove both rows without any window taking part.
    Verknuepfe(Lager, Filiale);
    // Clears the customer's direct reference first, which leaves the two link rows pointing at
    // Lager.
    Db.Exec(QStringLiteral("update ADRESSEN set LFDNRZWEITADRESSE=null where LFDNR=%1").arg(Kunde));
    Db.Exec(QStringLiteral("delete from ADRESSEN where LFDNR=%1").arg(Lager));
    EXPECT_EQ(Db.Value(QStringLiteral("select count(*) from KUNLIEF")).toInt(), 0);
}

TEST_F(Lieferadressen, AnUnknownCustomerLeavesTheWindowEmpty)
{
    auto *w = GetMDIForm<TfrmKunlief>(nullptr, 0, 987654, false);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->lblKunde->text().isEmpty());
    EXPECT_TRUE(Zeilen(*w).isEmpty());
    // Without a customer there is nothing to link to, so "Neu" does not even open the customer
    // window.
    w->actTBNew->trigger();
    EXPECT_FALSE(Fenster<TfrmKunden>());
}

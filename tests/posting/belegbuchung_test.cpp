// The posting entry: the serial-number check before, one transaction for
// the whole posting, rolled back on any error, and a lock held by another
// user reported by the article's name with nothing written; the same for a
// cancellation.

#include "postingsupport/postingdb.h"

#include "base/assertion.h"
#include "base/zdmsgboxscript.h"
#include "db/znprovider.h"
#include "model/btobj.h"
#include "posting/atrstorno.h"
#include "posting/belegbuchung.h"
#include "posting/postingerrors.h"
#include "posting/postingservices.h"
#include "posting/sernrcheck.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Each test starts with an unposted invoice 4000 of A (2) and B (3), open in Objekt. Most tests
// try to post this one document several times: a failed attempt has to leave it so that the next
// can succeed, which is checked by NichtsGebucht in between.
class Belegbuchung : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lager = Db.Lager(QStringLiteral("Hauptlager"));
        A = Db.Artikel(QStringLiteral("A"), QStringLiteral("LAGERLFDNR=%1").arg(Lager));
        B = Db.Artikel(QStringLiteral("B"), QStringLiteral("LAGERLFDNR=%1").arg(Lager));
        Rechnung = Db.Beleg("A", 4, QStringLiteral("4000"));
        Db.Position(Rechnung, A, QStringLiteral("2"), QStringLiteral("10"));
        Db.Position(Rechnung, B, QStringLiteral("3"), QStringLiteral("10"));
        Objekt = TAtrBst::GetObjHandle();
        Objekt->OpenLfdnr(Rechnung);
    }
    // The services are global. A callback set by a test captures that test's local variables by
    // reference, so it must be gone before the next test runs.
    void TearDown() override { PostingServices() = {}; }

    // Nothing of the posting is in the database, and the object says so too.
    void NichtsGebucht()
    {
        // Neither the articles nor the invoice create rows in these two tables, so a single row
        // would be left over from the posting.
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTBUCH")), 0);
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAGERBESTAND")), 0);
        EXPECT_EQ(Db.ArtikelDecimal(A, QStringLiteral("BESTAND")), Bcd("0"));
        // The lines carry marks of their own, ARTGEBUCHT and MONAT, which have to go back together
        // with the document's GEBUCHT.
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ATRPOS where ARTGEBUCHT = 'J' or MONAT is not null")),
                  0);
        EXPECT_EQ(Db.Value(QStringLiteral("select GEBUCHT from AUFTRAG where LFDNR = %1").arg(Rechnung)).toString(),
                  QStringLiteral("N"));
        // A rollback restores the table but not by itself the values in memory, so the object is
        // checked separately.
        EXPECT_FALSE(Objekt->Get_GEBUCHT());
        EXPECT_FALSE(Db.Provider().Get_InTransaction());
    }

    TPostingDatabase Db;
    int Lager = 0, A = 0, B = 0, Rechnung = 0;
    TZNObjHandle<TAtrBst> Objekt;
};

TEST_F(Belegbuchung, AnErrorAnywhereLeavesNothingOfThePosting)
{
    // The second line's article cannot be written.
    Db.Exec(QStringLiteral("create exception E_TEST 'Testfehler';"
                           "create trigger TRG_TEST_ARTIKEL for ARTIKEL before update as begin "
                           "if (new.LFDNR = %1 and new.BESTAND <> old.BESTAND) then exception E_TEST; end")
                .arg(B));
    // The trigger fires for B alone. The change to A is allowed, so a stock of 0 for A afterwards
    // shows a rollback and not merely a refused write.
    EXPECT_ANY_THROW(BelegBuchen(*Objekt, QStringLiteral("B"), false));
    NichtsGebucht();
    // Without the trigger the next failure can come only from the callback.
    Db.Exec(QStringLiteral("drop trigger TRG_TEST_ARTIKEL"));

    // What the caller adds to the posting fails: the stock goes back with it.
    EXPECT_THROW(BelegBuchen(*Objekt, QStringLiteral("B"), false, [] { throw Exception(QStringLiteral("OP")); }),
                 Exception);
    NichtsGebucht();

    // The third attempt on the same document goes through, so the two failures left no flag or row
    // that stands in its way.
    EXPECT_TRUE(BelegBuchen(*Objekt, QStringLiteral("B"), false));
    EXPECT_TRUE(Objekt->Get_GEBUCHT());
    // B starts at 0 and the line sells 3.
    EXPECT_EQ(Db.ArtikelDecimal(B, QStringLiteral("BESTAND")), Bcd("-3"));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

TEST_F(Belegbuchung, ALockHeldByAnotherUserIsNamedAndNothingIsWritten)
{
    // The other user's update sets the column to itself: the row is held until the commit, while
    // its contents stay the same and cannot disturb the later checks.
    TAndererBenutzer andere(Db, QStringLiteral("update ARTIKEL set BEZEICHNUNG = BEZEICHNUNG where LFDNR = %1").arg(B));
    try {
        BelegBuchen(*Objekt, QStringLiteral("B"), false);
        // Reached only if the posting did not throw. An exception of another type is not caught
        // and fails the test as well.
        ADD_FAILURE() << "no error";
    } catch (const ELagerSperre &e) {
        EXPECT_EQ(e.ArtikelLfdnr(), B);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Der Artikel B (Artikel B)"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("anderen Benutzer"))) << e.Message().toStdString();
    }
    // Runs while the other user still holds the row, so giving up must not depend on the lock
    // being released.
    NichtsGebucht();
    // Frees B, since otherwise the next case would meet two held rows and could name the wrong
    // one.
    andere.Commit();
    {
        // The document row itself: no article to name.
        TAndererBenutzer zeile(Db, QStringLiteral("update AUFTRAG set NAME = NAME where LFDNR = %1").arg(Rechnung));
        try {
            BelegBuchen(*Objekt, QStringLiteral("B"), false);
            ADD_FAILURE() << "no error";
        } catch (const ELagerSperre &e) {
            // 0 stands for "no article"; the message names the document by its number instead.
            EXPECT_EQ(e.ArtikelLfdnr(), 0);
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Der Beleg 4000 wird gerade"))) << e.Message().toStdString();
        }
        NichtsGebucht();
    }
    // The second user's object has left its scope, so neither row is held any more and the posting
    // succeeds.
    EXPECT_TRUE(BelegBuchen(*Objekt, QStringLiteral("B"), false));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

// A posted invoice of the articles A (2) and B (3), on the access layer named.
class Stornosperre : public ::testing::Test {
protected:
    // The access layer is needed when Db is constructed, so the setup is in the constructor and a
    // derived fixture can choose another layer.
    explicit Stornosperre(const QString &schicht = QStringLiteral("IBObjects")) : Db(QString(), schicht)
    {
        const int lager = Db.Lager(QStringLiteral("Hauptlager"));
        A = Db.Artikel(QStringLiteral("A"), QStringLiteral("LAGERLFDNR=%1").arg(lager));
        B = Db.Artikel(QStringLiteral("B"), QStringLiteral("LAGERLFDNR=%1").arg(lager));
        Rechnung = Db.Beleg("A", 4, QStringLiteral("4000"));
        Db.Position(Rechnung, A, QStringLiteral("2"), QStringLiteral("10"));
        Db.Position(Rechnung, B, QStringLiteral("3"), QStringLiteral("10"));
        Objekt->OpenLfdnr(Rechnung);
        // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(BelegBuchen(*Objekt, QStringLiteral("B"), false));
    }

    TPostingDatabase Db;
    int A = 0, B = 0, Rechnung = 0;
    // Initialised after Db, as the members are declared in that order, so the handle is fetched
    // when the database is there.
    TZNObjHandle<TAtrBst> Objekt = TAtrBst::GetObjHandle();
};

// The native layer meets a held row at once: tried again, then named.
TEST_F(Stornosperre, AHeldRowIsTriedAgainThenNamedAndNothingIsCancelled)
{
    // Three places where the cancellation can meet a held row: the article, its stock row and the
    // document. A held stock row is reported under its article's name; the document gives article
    // number 0.
    const struct {
        QString Update, Gehalten;
        qint64 Artikel;
    } faelle[] = {
        {QStringLiteral("update ARTIKEL set BEZEICHNUNG = BEZEICHNUNG where LFDNR = %1").arg(B),
         QStringLiteral("Der Artikel B (Artikel B)"), B},
        {QStringLiteral("update LAGERBESTAND set BESTAND = BESTAND where ARTIKELLFDNR = %1").arg(A),
         QStringLiteral("Der Artikel A (Artikel A)"), A},
        {QStringLiteral("update AUFTRAG set NAME = NAME where LFDNR = %1").arg(Rechnung),
         QStringLiteral("Der Beleg 4000"), 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Update.toStdString());
        // Lives for one pass of the loop, so each case holds just its own row.
        TAndererBenutzer andere(Db, f.Update);
        try {
            BelegStornieren(*Objekt);
            ADD_FAILURE() << "cancelled";
        } catch (const ELagerSperre &e) {
            EXPECT_EQ(e.ArtikelLfdnr(), f.Artikel);
            // The whole text is compared, because it must speak of the cancellation and not of the
            // posting.
            EXPECT_EQ(e.Message(), f.Gehalten + QStringLiteral(" wird gerade von einem anderen Benutzer bearbeitet.\r\n"
                                                               "Die Stornierung wurde nicht ausgeführt; bitte "
                                                               "versuchen Sie es in einem Moment noch einmal."));
        }
        // Still posted, with both stocks as the posting left them: -2 and -3. A cancellation that
        // had returned A before it met B would show 0 for A.
        EXPECT_TRUE(Objekt->Get_GEBUCHT());
        EXPECT_EQ(Db.ArtikelDecimal(A, QStringLiteral("BESTAND")), Bcd("-2"));
        EXPECT_EQ(Db.ArtikelDecimal(B, QStringLiteral("BESTAND")), Bcd("-3"));
        EXPECT_FALSE(Db.Provider().Get_InTransaction());
    }
    // With no row held, the same object can be cancelled after three failed attempts; B goes from
    // -3 back to 0.
    BelegStornieren(*Objekt);
    EXPECT_FALSE(Objekt->Get_GEBUCHT());
    EXPECT_EQ(Db.ArtikelDecimal(B, QStringLiteral("BESTAND")), Bcd("0"));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

// Qt's driver waits for the row; once the other user commits, the engine
// reports the update conflict, and the cancellation runs again and goes through.
class StornosperreQt : public Stornosperre {
protected:
    // Only the layer differs; the posted invoice is built by the base constructor.
    StornosperreQt() : Stornosperre(QStringLiteral("DBExpress")) {}
};

TEST_F(StornosperreQt, AConflictAfterWaitingIsTriedAgain)
{
    // Tells the main thread that the row is held. Without it the cancellation could be finished
    // before the other user begins, and no conflict would arise.
    std::atomic<bool> gehalten = false;
    std::thread andere([this, &gehalten] {
        TAndererBenutzer benutzer(Db, QStringLiteral("update ARTIKEL set BEZEICHNUNG = BEZEICHNUNG where LFDNR = %1")
                                          .arg(B));
        gehalten = true;
        // Gives the main thread time to run into the held row before the commit releases it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        benutzer.Commit();
    });
    while (!gehalten)
        std::this_thread::yield();
    // The macro catches an exception, so join is still reached. A std::thread destroyed while
    // joinable would end the whole test program.
    EXPECT_NO_THROW(BelegStornieren(*Objekt));
    andere.join();
    EXPECT_FALSE(Objekt->Get_GEBUCHT());
    EXPECT_EQ(Db.ArtikelDecimal(B, QStringLiteral("BESTAND")), Bcd("0"));
    EXPECT_EQ(Db.Invariants(), QStringList());
}

TEST_F(Belegbuchung, APostingRunsInATransactionOfItsOwn)
{
    // With a transaction already open the posting refuses to start: it could not roll back its own
    // part without taking the caller's work along.
    Db.Provider().StartTransaction();
    EXPECT_THROW(BelegBuchen(*Objekt, QStringLiteral("B"), false), EAssertionFailed);
    // The test opened this transaction, so it closes it as well.
    Db.Provider().Rollback();
}

// Turns on serial numbers for both lines. A has 2 for a quantity of 2 and matches; B has 0 for
// -3.5, where 3 are needed, so exactly one line deviates.
class SernrPruefung : public Belegbuchung {
protected:
    void SetUp() override
    {
        // The base setup has to run first, as the update needs its positions.
        Belegbuchung::SetUp();
        Db.Exec(QStringLiteral("update ATRPOS set SERIENNRAKTIV = 'J', SERIENNRANZ = 2 where ARTIKELLFDNR = %1;"
                               "update ATRPOS set SERIENNRAKTIV = 'J', SERIENNRANZ = 0, MENGE = -3.5 where "
                               "ARTIKELLFDNR = %2")
                    .arg(A)
                    .arg(B));
    }
};

TEST_F(SernrPruefung, TheWholePartOfTheQuantityWithoutSignCounts)
{
    const struct {
        // Sign and fraction are dropped before comparing: -2 needs 2, 2.5 needs 2 and 0.4 needs
        // none. The result counts deviating lines, not missing numbers, so 3 for 2.5 gives 1.
        const char *Menge;
        int Anzahl;
        int Abweichungen;
    } faelle[] = {{"-2", 2, 0}, {"2.5", 2, 0}, {"2.5", 3, 1}, {"-2", 1, 1}, {"0.4", 0, 0}};
    // Takes A out of the check, so the result depends on B alone.
    Db.Exec(QStringLiteral("update ATRPOS set SERIENNRAKTIV = 'N' where ARTIKELLFDNR = %1").arg(A));
    for (const auto &f : faelle) {
        Db.Exec(QStringLiteral("update ATRPOS set MENGE = %1, SERIENNRANZ = %2 where ARTIKELLFDNR = %3")
                    .arg(QLatin1String(f.Menge))
                    .arg(f.Anzahl)
                    .arg(B));
        // Objekt is not reopened between the cases, so the count has to come from the rows as they
        // are now.
        EXPECT_EQ(SernrAbweichungen(*Objekt), f.Abweichungen) << f.Menge << " / " << f.Anzahl;
    }
}

TEST_F(SernrPruefung, MatchingCountsAskNothing)
{
    // 3 fits -3.5. Both lines now match, and the posting goes through with the check switched on
    // and no answer scripted.
    Db.Exec(QStringLiteral("update ATRPOS set SERIENNRANZ = 3 where ARTIKELLFDNR = %1").arg(B));
    EXPECT_TRUE(BelegBuchen(*Objekt, QStringLiteral("B"), true));
    EXPECT_TRUE(Objekt->Get_GEBUCHT());
}

TEST_F(SernrPruefung, CancelWritesNothingNoPostsAsItIs)
{
    // The 1 in the text is line B, since A matches.
    const QString frage = QStringLiteral("1 Artikel haben zu viele oder zu wenige Seriennummern zugeordnet.\r\nWollen "
                                         "Sie die Seriennummern jetzt zuordnen?");
    {
        // A scope of its own, so that the answers for the second attempt start from an empty list.
        TScriptedAnswerer answers;
        answers.Answer(mrCancel, frage);
        EXPECT_FALSE(BelegBuchen(*Objekt, QStringLiteral("B"), true));
        ASSERT_EQ(answers.Asked().size(), 1);
        EXPECT_EQ(answers.Asked()[0].KeepDataResult, mrCancel) << "a run without a person cancels";
    }
    NichtsGebucht();
    TScriptedAnswerer answers;
    answers.Answer(mrNo, frage);
    // No means posting in spite of the deviation, unlike Cancel, which returns false and writes
    // nothing.
    EXPECT_TRUE(BelegBuchen(*Objekt, QStringLiteral("B"), true));
    EXPECT_TRUE(Objekt->Get_GEBUCHT());
}

TEST_F(SernrPruefung, YesOpensTheDialogForEachLineOutsideTheTransactionAndStoresItsCount)
{
    QList<TSernrAuswahl> gezeigt;
    // Stands in for the dialog. It must run before the transaction begins, as a person may take
    // any length of time and would hold rows meanwhile.
    PostingServices().SernrAuswahl = [&](TSernrAuswahl &auswahl) {
        EXPECT_FALSE(Db.Provider().Get_InTransaction());
        // Copied before the fields are changed, so the checks below see what the posting handed
        // over and not the answer.
        gezeigt << auswahl;
        auswahl.Anzahl = 3;
        auswahl.Menge = TBcd(-3);
        return true;
    };
    TScriptedAnswerer answers;
    answers.Answer(mrYes, QStringLiteral("Seriennummern zugeordnet"));
    EXPECT_TRUE(BelegBuchen(*Objekt, QStringLiteral("B"), true));
    // Line A matches and is not shown. The size is asserted first because the checks below index
    // into the list.
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_EQ(gezeigt[0].Menge, Bcd("-3.5"));
    EXPECT_EQ(gezeigt[0].Anzahl, 0);
    EXPECT_EQ(gezeigt[0].ArtikelLfdnr, B);
    EXPECT_EQ(gezeigt[0].AuftragLfdnr, Rechnung);
    EXPECT_EQ(gezeigt[0].LagerLfdnr, Lager);
    // The callback's count of 3 is stored in the position, in place of 0.
    EXPECT_EQ(Db.Value(QStringLiteral("select SERIENNRANZ from ATRPOS where ARTIKELLFDNR = %1").arg(B)).toInt(), 3);
    EXPECT_TRUE(Objekt->Get_GEBUCHT());
}

} // namespace

namespace {

// Needs no posting, so it uses a database of its own in place of the fixture; the modes come from
// the settings that database is created with.
TEST(BelegBuchungsModus, TheKindsSettingsDecideModeAndSerialCheck)
{
    TPostingDatabase db;
    // Each row gives side, kind, expected mode and whether serial numbers are checked. The same
    // kind number can differ by side: kind 2 is "N" for A but "R" for B, and kind 3 checks serial
    // numbers for B alone.
    const struct {
        const char *Art;
        int Auftragart;
        const char *Modus;
        bool Sernr;
    } cases[] = {
        {"A", 2, "N", false}, {"A", 3, "B", false}, {"A", 4, "B", true}, {"A", 9, "B", true}, // collective: invoice
        {"A", 6, "B", false}, {"B", 2, "R", true},  {"B", 3, "B", true},
    };
    TZNObjHandle<TAtrBst> beleg = TAtrBst::GetObjHandle();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Art) + std::to_string(c.Auftragart));
        // Asserted, because a handle that failed to open would make the checks below speak of the
        // wrong document.
        ASSERT_TRUE(beleg->OpenLfdnr(db.Beleg(c.Art, c.Auftragart, QString::number(db.NewLfdnr()))));
        EXPECT_EQ(BelegBuchungsModus(*beleg), QLatin1String(c.Modus));
        EXPECT_EQ(BelegSernrPruefung(*beleg), c.Sernr);
    }
}

} // namespace

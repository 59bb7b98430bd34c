// The letter salutations on the page "Adressen" / "Einstellungen 1/2": an
// empty table gets the built-in salutations when the page shows, the
// salutation for every other word cannot be deleted in any spelling, and
// the bulk update rewrites, page by page under its progress window, exactly
// the addresses whose letter salutation differs: each once, also with
// numbers repeated across customers and suppliers, none after a cancel or
// an error, and the dialog usable again afterwards.

#include "einsttestsupport.h"

#include "db/znleakpool.h"
#include "forms/znprogressform.h"
#include "controls/zdbuttons.h"
#include "options/briefanredenlauf.h"
#include "options/einstbranreden.h"
#include "schema/btglobalsmod.h"

#include <QProgressBar>
#include <QPushButton>

using namespace Options;

namespace {

constexpr int kAdressen = 120;
const char *const kGeaendert = "2020-01-01 00:00:00";

class BrAnreden : public TEinstFixture {
protected:
    // 120 addresses "Herr Name<i>", customers and suppliers by turns with
    // the numbers repeated across both; the even ones hold their letter
    // salutation already, the odd ones an old one.
    void Adressen()
    {
        Db.Exec(QStringLiteral("delete from BRANREDE;"
                               "insert into BRANREDE (LFDNR, ANREDE, BRIEFANREDE) values (1, 'Herr', "
                               "'Sehr geehrter Herr');"
                               "insert into BRANREDE (LFDNR, ANREDE, BRIEFANREDE) values (2, 'sonst', "
                               "'Sehr geehrte Damen und Herren')"));
        BTGBrAnrede().MustReload();
        for (int i = 0; i < kAdressen; ++i) {
            const int lfdnr = Db.Adresse(QString::number(i / 2), i % 2 ? QStringLiteral("L") : QStringLiteral("K"));
            Lfdnr << lfdnr;
            Db.Exec(QStringLiteral("update ADRESSEN set ANREDE = 'Herr', NAME = 'Name%1', BRIEFANREDE = '%2', "
                                   "GEAENDERTAM = '%3' where LFDNR = %4")
                        .arg(i)
                        .arg(i % 2 ? QStringLiteral("Lieber Name%1").arg(i) : Soll(i), QLatin1String(kGeaendert))
                        .arg(lfdnr));
        }
    }
    static QString Soll(int i) { return QStringLiteral("Sehr geehrter Herr Name%1").arg(i); }
    // The addresses (by their index) whose letter salutation is the built one.
    QList<int> Richtig()
    {
        QList<int> richtig;
        for (int i = 0; i < kAdressen; ++i)
            if (Db.Value(QStringLiteral("select BRIEFANREDE from ADRESSEN where LFDNR = %1").arg(Lfdnr[i])).toString()
                == Soll(i))
                richtig << i;
        return richtig;
    }
    static QList<int> Bis(int ungeradeBis)
    {
        QList<int> richtig;
        for (int i = 0; i < kAdressen; ++i)
            if (i % 2 == 0 || i < ungeradeBis)
                richtig << i;
        return richtig;
    }
    TEinstBrAnreden *Anreden() { return Open<TEinstAdressen1>(tsAdressen1)->fraBrAnreden; }

    QList<int> Lfdnr;
};

TEST_F(BrAnreden, AnEmptyTableGetsTheBuiltInSalutationsAndTheDefaultOneStays)
{
    Db.Exec(QStringLiteral("delete from BRANREDE"));
    TEinstBrAnreden *anreden = Anreden();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from BRANREDE")), 7);
    Db.Exec(QStringLiteral("update BRANREDE set ANREDE = 'SONST' where ANREDE = 'sonst'"));
    anreden = Anreden();
    for (const char *anrede : {"SONST", "Herr"}) {
        ASSERT_TRUE(anreden->BrAnrede()->FindAnrede(QLatin1String(anrede)));
        if (anrede == std::string_view("SONST"))
            Answers.Answer(mrOk, QStringLiteral("Dieser Vorgabewert kann nicht gelöscht werden."));
        else
            Answers.Answer(mrYes, QStringLiteral("Wollen Sie die Briefanrede wirklich löschen?"));
        anreden->btnBrAnredeDelete->click();
    }
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Db.Column(QStringLiteral("select ANREDE from BRANREDE where ANREDE in ('SONST', 'Herr')")),
              QStringList{"SONST"});
}

TEST_F(BrAnreden, TheRunRewritesEachDifferingAddressOnceOnThreePages)
{
    Adressen();
    int seiten = 0, schritte = 0;
    const int geschrieben =
        BriefanredenAktualisieren([&seiten](int n) { seiten = n; }, [&schritte] { return ++schritte > 0; });
    EXPECT_EQ(seiten, 3);
    EXPECT_EQ(schritte, 3);
    EXPECT_EQ(geschrieben, kAdressen / 2);
    EXPECT_EQ(Richtig(), Bis(kAdressen));
    // The ones that held it already were not written.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ADRESSEN where GEAENDERTAM = '%1' and NAME starting "
                                      "with 'Name'")
                           .arg(QLatin1String(kGeaendert))),
              kAdressen / 2);
}

TEST_F(BrAnreden, TheButtonAsksShowsItsProgressAndACancelLeavesTheLaterPages)
{
    Adressen();
    TEinstBrAnreden *anreden = Anreden();
    Answers.Answer(mrNo, QStringLiteral("Möchten Sie wirklich die Briefanrede aller Adressen aktualisieren?"));
    anreden->btnAllBrAnrede->click();
    EXPECT_EQ(Richtig(), Bis(0));

    const int lebend = LiveObjectCount();
    bool gesehen = false;
    QTimer::singleShot(0, [this, &gesehen] {
        TZNProgressForm *fortschritt = SharedProgressForm();
        ASSERT_TRUE(fortschritt);
        gesehen = true;
        EXPECT_EQ(fortschritt->Window()->windowTitle(), "Briefanreden werden aktualisiert");
        EXPECT_EQ(fortschritt->ProgressBar()->maximum(), 3);
        EXPECT_FALSE(FDialog->isEnabled());
        // Clicked while the first page's step runs: the second step stops.
        QTimer::singleShot(0, [] { SharedProgressForm()->CancelButton()->click(); });
    });
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie wirklich die Briefanrede aller Adressen aktualisieren?"));
    anreden->btnAllBrAnrede->click();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(Richtig(), Bis(50));
    EXPECT_TRUE(FDialog->isEnabled());
    EXPECT_EQ(SharedProgressForm(), nullptr);
    EXPECT_EQ(LiveObjectCount(), lebend);
}

TEST_F(BrAnreden, AnErrorEndsTheRunKeepingWhatWasWrittenAndTheDialogUsable)
{
    Adressen();
    Db.Exec(QStringLiteral("alter table ADRESSEN add constraint CHK_BRIEF_TEST check (BRIEFANREDE <> "
                           "'Sehr geehrter Herr Name101')"));
    TEinstBrAnreden *anreden = Anreden();
    const int lebend = LiveObjectCount();
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie wirklich die Briefanrede aller Adressen aktualisieren?"))
        .Answer(mrOk, QStringLiteral("CHK_BRIEF_TEST"));
    anreden->btnAllBrAnrede->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Richtig(), Bis(101));
    EXPECT_TRUE(FDialog->isEnabled());
    EXPECT_EQ(SharedProgressForm(), nullptr);
    EXPECT_EQ(LiveObjectCount(), lebend);
}

} // namespace

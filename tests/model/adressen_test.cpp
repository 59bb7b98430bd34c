// The free address functions: digits and match code of telephone numbers,
// the reverse search, an address's groups set from a text, and the group
// texts of the members rewritten when a group changes or is deleted.

#include "addresstestdb.h"

#include "base/exceptions.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "base/zdshellapi.h"
#include "db/znleakpool.h"
#include "model/adressen.h"
#include "model/btobj.h"

#include <QScopeGuard>
#include <utility>

TEST(AdressenText, DigitsMatchCodeAndPlaceLine)
{
    EXPECT_EQ(TelefonNumbersonly(QStringLiteral("+49 (0)30 / 123-45 ab")), QStringLiteral("4903012345"));
    EXPECT_EQ(TelefonNumbersonly(QString()), QString());
    EXPECT_EQ(GetTelefonMatchcode(QString(), QString(), QString(), QString()), QStringLiteral(";;;;;"));
    EXPECT_EQ(GetTelefonMatchcode(QStringLiteral("030 12/3-4"), QString(), QString(), QString()),
              QStringLiteral(";0301234;;;;"));
    EXPECT_EQ(LandPlzOrt(QStringLiteral("D"), QStringLiteral("12345"), QStringLiteral("Berlin")),
              QStringLiteral("D-12345 Berlin"));
    EXPECT_EQ(LandPlzOrt(QString(), QString(), QStringLiteral("Berlin")), QStringLiteral("Berlin"));
    EXPECT_EQ(LandPlzOrt(QStringLiteral("CH"), QString(), QString()), QStringLiteral("CH-"));
    EXPECT_EQ(VornameName(QString(), QStringLiteral("Berg")), QStringLiteral("Berg"));
}

TEST(AdressenText, ReverseSearchOpensTheServiceWithTheDigitsOnly)
{
    QStringList opened;
    const auto noProgram = [](const QString &, const QStringList &, const QString &) { return false; };
    SetShellLauncher({[&](const QUrl &url) {
                          opened << url.toString();
                          return true;
                      },
                      noProgram});
    const auto restore = qScopeGuard([] { SetShellLauncher({}); });
    TelInversSuche(QStringLiteral("030 1234"), tidSuchmaschine);
    TelInversSuche(QStringLiteral("keine"), tidTelefonbuch); // no digit: nothing
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("=0301234"))) << opened[0].toStdString();
    EXPECT_THROW(TelInversSucheURL(QStringLiteral("1"), 3), ERangeError);

    // A browser that does not start is reported, not raised.
    SetShellLauncher({[](const QUrl &) { return false; }, noProgram});
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Beim Starten des Browsers ist ein Fehler aufgetreten"));
    TelInversSuche(QStringLiteral("1"), tidDasOertliche);
    EXPECT_EQ(answers.Remaining(), 0);
}

namespace {

class AdressGruppen : public AddressTest {
protected:
    void SetUp() override
    {
        AddressTest::SetUp();
        AddAdresse(1, QStringLiteral("K"), QStringLiteral("1"));
        AddGruppe(10, QStringLiteral("A"));
        AddGruppe(11, QStringLiteral("B"));
        AddGruppe(12, QStringLiteral("C"));
        Assign(20, 1, 11);
        Assign(21, 1, 12);
    }
    QStringList Gruppen() { return GruppenOf(1); }
};

} // namespace

TEST_F(AdressGruppen, ExistingGroupsFollowTheText)
{
    TScriptedAnswerer answers;
    SetExistsAdressGruppen(QStringLiteral("a; B"), 1);
    EXPECT_EQ(Gruppen(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // B kept its assignment.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from GRZUORD where LFDNR = 20")).toInt(), 1);

    SetExistsAdressGruppen(QString(), 1); // nothing changes
    EXPECT_EQ(Gruppen().size(), 2);

    answers.Answer(mrOk, QStringLiteral("Die folgenden Gruppen existieren nicht:\r\n\r\nX\r\nY"));
    SetExistsAdressGruppen(QStringLiteral("X;A;Y"), 1);
    EXPECT_EQ(Gruppen(), QStringList{QStringLiteral("A")});
    EXPECT_EQ(answers.Remaining(), 0);

    SetExistsAdressGruppen(QStringLiteral(";"), 1);
    EXPECT_TRUE(Gruppen().isEmpty());
}

TEST_F(AdressGruppen, MissingGroupsAreCreatedOrAskedFor)
{
    TScriptedAnswerer answers;
    SetAdressGruppen(QStringLiteral("B;Neu"), false, 1);
    EXPECT_EQ(Gruppen(), (QStringList{QStringLiteral("B"), QStringLiteral("Neu")}));

    answers.Answer(mrNo, QStringLiteral("Die Gruppe \"Nein\" existiert nicht."));
    answers.Answer(mrYes, QStringLiteral("Die Gruppe \"Ja\" existiert nicht."));
    SetAdressGruppen(QStringLiteral("Nein;;Ja"), true, 1);
    EXPECT_EQ(Gruppen(), QStringList{QStringLiteral("Ja")});
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from GRUPPEN where KURZBEZ in ('Nein', '')")).toInt(), 0);
}

// The group text (ADRESSEN.GRUPPE) of every member rewritten when a group
// changes or is deleted: from the stored procedure, without touching the
// change stamps, each address on its own.
namespace {

const QString kGruppenStamp = QStringLiteral("2020-01-02 03:04:05");

class GruppenTexte : public AddressTest {
protected:
    void SetUp() override
    {
        AddressTest::SetUp();
        // Groups K (5), GH (6) and X (7); address 1 in K and GH, 2 in GH, 3 in X.
        AddGruppe(5, QStringLiteral("K"));
        AddGruppe(6, QStringLiteral("GH"));
        AddGruppe(7, QStringLiteral("X"));
        for (int adresse = 1; adresse <= 3; ++adresse)
            AddAdresse(adresse, QStringLiteral("K"), QString::number(adresse));
        Assign(11, 1, 5);
        Assign(12, 1, 6);
        Assign(13, 2, 6);
        Assign(14, 3, 7);
        Exec(QStringLiteral("update ADRESSEN set GRUPPE='alt', GEAENDERTAM='%1', GEAENDERTVON='XY'").arg(kGruppenStamp));
        FPreviousProvider = std::exchange(PrgData().Provider, &Data->Provider());
    }
    void TearDown() override
    {
        PrgData().Provider = FPreviousProvider;
        AddressTest::TearDown();
    }
    QString Gruppe(int adresse)
    {
        return Value(QStringLiteral("select GRUPPE from ADRESSEN where LFDNR=%1").arg(adresse)).toString();
    }
    // Addresses whose change stamp is still the one of the fixture.
    int Unstamped()
    {
        return Value(QStringLiteral("select count(*) from ADRESSEN where GEAENDERTAM='%1' and GEAENDERTVON='XY'")
                         .arg(kGruppenStamp))
            .toInt();
    }

private:
    TZNDBProvider *FPreviousProvider = nullptr;
};

} // namespace

TEST_F(GruppenTexte, AChangedGroupRewritesTheTextOfItsMembersOnly)
{
    Exec(QStringLiteral("update GRUPPEN set KURZBEZ='HAN' where LFDNR=6"));
    UpdateAdrGruppe(6);
    EXPECT_EQ(Gruppe(1), "K;HAN");
    EXPECT_EQ(Gruppe(2), "HAN");
    EXPECT_EQ(Gruppe(3), "alt");
    EXPECT_EQ(Unstamped(), 3); // no change stamp
    UpdateAdrGruppe(99); // a group without members
    EXPECT_EQ(LiveObjectCount(), 0);
}

TEST_F(GruppenTexte, ADeletedGroupLeavesTheTextsOfItsFormerMembers)
{
    {
        TZNObjHandle<TGruppen> gruppen = TGruppen::GetObjHandle();
        ASSERT_TRUE(gruppen->OpenLfdnr(6));
        DeleteAdrGruppe(*gruppen);
    }
    EXPECT_EQ(Value(QStringLiteral("select count(*) from GRUPPEN where LFDNR=6")).toInt(), 0);
    EXPECT_EQ(GruppenOf(1), QStringList({"K"}));
    EXPECT_EQ(Gruppe(1), "K");
    EXPECT_EQ(Gruppe(2), ""); // no group left
    EXPECT_EQ(Gruppe(3), "alt");
    EXPECT_EQ(Unstamped(), 3);
    EXPECT_EQ(LiveObjectCount(), 0);
}

// A text too long for the column stops the run with the database's error;
// the addresses written before stay written, the objects go back.
TEST_F(GruppenTexte, AFailureStopsTheRunAndKeepsWhatWasWritten)
{
    for (int i = 0; i < 4; ++i) {
        AddGruppe(20 + i, QStringLiteral("%1").arg(i, 25, 10, QLatin1Char('L')));
        Assign(30 + i, 3, 20 + i); // 4 × 25 characters: more than the 80 of GRUPPE
    }
    Assign(40, 3, 5);
    Exec(QStringLiteral("update GRUPPEN set KURZBEZ='KUNDE' where LFDNR=5"));
    EXPECT_ANY_THROW(UpdateAdrGruppe(5));
    EXPECT_EQ(Gruppe(1), "KUNDE;GH");
    EXPECT_EQ(Gruppe(3), "alt");
    EXPECT_EQ(LiveObjectCount(), 0);
}

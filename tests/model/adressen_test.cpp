// The free address functions: digits and match code of telephone numbers,
// the reverse search, and an address's groups set from a text.

#include "addresstestdb.h"

#include "base/exceptions.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "base/zdshellapi.h"
#include "model/adressen.h"

#include <QScopeGuard>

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

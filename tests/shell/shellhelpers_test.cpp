// The small shared helpers: the question the user may silence, the field
// placeholders of text templates, the accounting library's result texts
// and the creation of a new company.

#include "shelltestcompany.h"

#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"
#include "schema/btobj_system.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/createmandant.h"
#include "schema/fieldreplacer.h"
#include "shell/loggeduser.h"
#include "schema/msgnotagain.h"
#include "shell/self32error.h"

#include "common/testsupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Every call uses the same key, so it meets the entry an earlier call may have stored. The last
// argument is what comes back once the question is silenced.
int AskClose()
{
    return MsgNotAgain(nullptr, QString(), QStringLiteral("Wirklich beenden?"), MB_YESNO | MB_ICONQUESTION,
                       QStringLiteral(".QryTest"), mrYes);
}

} // namespace

TEST(MsgNotAgain, ATickedBoxSilencesTheQuestionForThatUserOnly)
{
    TShellCompany company;
    company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
    company.AddUser(QStringLiteral("CD"), QStringLiteral("Carl"), QStringLiteral("Dorn"));
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("beenden")); // before the login: a plain box
    EXPECT_EQ(MsgNotAgain(nullptr, QString(), QStringLiteral("Wirklich beenden?"), MB_OK, QStringLiteral(".QryTest"),
                          mrYes),
              mrOk);
    EXPECT_FALSE(answers.Asked().last().Flags & 0xF0000000);

    company.LogIn(QStringLiteral("AB"));
    // The stores are created for the initials of the logged user, so this has to follow LogIn.
    company.CreateStores();
    // An answer without the tick is not remembered, so the next call asks again.
    answers.Answer(mrNo, QStringLiteral("beenden"));
    EXPECT_EQ(AskClose(), mrNo);
    answers.AnswerTicked(mrNo, QStringLiteral("beenden"));
    EXPECT_EQ(AskClose(), mrNo); // the ticked answer, positive
    // The entry's name is "Msg" followed by the key ".QryTest", and N stands for the answer given
    // with the tick.
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("Msg.QryTest"), QString()), "N");
    // The stored N does not decide the result: the caller's default comes back although the user
    // had ticked no.
    EXPECT_EQ(AskClose(), mrYes); // silenced: the default, nothing shown

    // Only the setup user changes, not the logged one, and the question returns: the silence
    // belongs to the user's setup.
    SetSetupUser(QStringLiteral("CD"));
    answers.Answer(mrNo, QStringLiteral("beenden"));
    EXPECT_EQ(AskClose(), mrNo);
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST(FieldReplacer, LongerNamesFirstDuplicatesNumberedAndValuesNotSearched)
{
    TShellCompany company;
    // The first name is itself the text of a placeholder, which would show up if inserted values
    // were searched again.
    company.AddUser(QStringLiteral("AB"), QStringLiteral("#ARTIKEL.NAME2"), QStringLiteral("Berg"));
    // The replacers get pointers to fields of this table, so it is opened first, stays on AB's
    // record and outlives them.
    TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
    users->Open();
    ASSERT_TRUE(users->FindKuerzel(QStringLiteral("AB")));

    TFieldReplacer replacer;
    replacer.AddField(QStringLiteral("artikel.name"), users->FindField(QStringLiteral("VORNAME")));
    replacer.AddField(QStringLiteral("ARTIKEL.NAME2"), users->FindField(QStringLiteral("NAME")));
    // A name without a field is allowed and gives empty text.
    replacer.AddField(QStringLiteral("Leer"), nullptr);
    // Names are compared without regard to case. The first keeps its plain name, the second
    // becomes _1 and the third _2.
    replacer.AddField(QStringLiteral("KUNADRESSE.NAME"), nullptr);
    replacer.AddField(QStringLiteral("kunadresse.name"), nullptr);
    replacer.AddField(QStringLiteral("KUNADRESSE.NAME"), nullptr);
    EXPECT_TRUE(replacer.Names().contains(QStringLiteral("KUNADRESSE.NAME_1")));
    EXPECT_TRUE(replacer.Names().contains(QStringLiteral("KUNADRESSE.NAME_2")));

    // NAME2 before NAME; the value "#ARTIKEL.NAME2" put in is not replaced again.
    EXPECT_EQ(replacer.ReplaceFields(QStringLiteral("#artikel.name2/#ARTIKEL.NAME/[#leer]")),
              "Berg/#ARTIKEL.NAME2/[]");
    int calls = 0;
    replacer.OnReplace = [&calls](TFieldReplacer &, const QString &name, TField *, QString &value) {
        ++calls;
        // Names reach the callback in upper case, although this one was added as "Leer".
        if (name == QLatin1String("LEER"))
            value = QStringLiteral(" x ");
    };
    replacer.Brackets = true;
    // With Brackets set, "[#Leer]" is replaced together with its brackets and by the trimmed value
    // "x"; the bare "#leer" receives " x " unchanged. Without the setting the brackets stayed in
    // the text.
    EXPECT_EQ(replacer.ReplaceFields(QStringLiteral("<[#Leer]|#leer>")), "<x| x >");
    EXPECT_EQ(replacer.ReplaceFields(QStringLiteral("ohne Platzhalter")), "ohne Platzhalter");
    // One call for a name that stands in the text twice, and none for the text without
    // placeholders.
    EXPECT_EQ(calls, 1);

    // A value put in for a longer name is not searched for a shorter one that
    // also stands in the text.
    TFieldReplacer shorter;
    // The value for NAMELANG is "#ARTIKEL.NAME2". If it were searched for ARTIKEL.NAME, the result
    // would begin with "Berg2".
    shorter.AddField(QStringLiteral("ARTIKEL.NAMELANG"), users->FindField(QStringLiteral("VORNAME")));
    shorter.AddField(QStringLiteral("ARTIKEL.NAME"), users->FindField(QStringLiteral("NAME")));
    EXPECT_EQ(shorter.ReplaceFields(QStringLiteral("#artikel.namelang/#artikel.name")), "#ARTIKEL.NAME2/Berg");
}

TEST(Self32Error, KnownCodesGiveTheirLinesOthersUnbekannt)
{
    EXPECT_EQ(GetSelf32Error(0), "Verarbeitung ohne Fehler beendet.");
    EXPECT_EQ(GetSelf32Error(62), GetSelf32Error(52));
    // One line break, so the text for this code has two lines.
    EXPECT_EQ(GetSelf32Error(7).count(QStringLiteral("\r\n")), 1);
    // An unknown code is named in the text and does not come back as an empty string.
    EXPECT_EQ(GetSelf32Error(99), "Unbekannt: 99");
}

TEST(CreateMandant, RefusesInTheOrderOfItsTestsAndCreatesACurrentCompany)
{
    auto dir = MakeTestDir();
    const QString root = dir->path() + u'/';
    QDir().mkpath(root + QStringLiteral("prog"));
    QDir().mkpath(root + QStringLiteral("db"));
    // Data built on earlier folders is dropped first; the reference taken below stays valid until
    // FreePrgData at the end.
    FreePrgData();
    SetPrgFolders({root + QStringLiteral("prog/"), {}, {}, {}, {}, root + QStringLiteral("config/")});
    TPrgData &prg = PrgData();
    prg.ProgrammPfad = root + QStringLiteral("prog/");
    prg.Mandant = QStringLiteral("Alt");
    prg.DBName = root + QStringLiteral("db/Alt.fdb");
    TScriptedAnswerer answers;
    // Each row passes the tests of the rows before it and fails at the next one, so swapping two
    // tests in CreateMandant would show another message. In the second name only Ł and ź are
    // reported; the ó can be stored.
    const struct {
        const char *Name;
        const char *Folder; // PfadzurServerDB
        const char *Message;
    } refusals[] = {
        {"a/b", "db", "Der Mandantname enthält ungültige Sonderzeichen!"},
        {"Łódź Handel", "db",
         "Der Mandantname enthält Zeichen, die die Mandantenliste nicht speichern kann: \"Ł\", \"ź\"\r\n"},
        {"Neu", "", "Es ist kein Eintrag \"PfadzurServerDB\" in der Tessaro.ini vorhanden."},
        {"Neu", "fehlt", "Es ist ein falscher Eintrag \"PfadzurServerDB\" in der Tessaro.ini vorhanden."},
        {"Neu", "db", "Die Datei leer.fdb im Programmpfad ist nicht vorhanden."},
    };
    for (const auto &refusal : refusals) {
        SCOPED_TRACE(refusal.Message);
        // An empty folder has to stay an empty path. Joined with the root it would name an
        // existing folder and skip the refusal for the absent entry.
        prg.PfadzurServerDB = *refusal.Folder ? root + QLatin1String(refusal.Folder) + u'/' : QString();
        answers.Answer(mrOk, QString::fromUtf8(refusal.Message));
        EXPECT_FALSE(CreateMandant(QString::fromUtf8(refusal.Name)));
    }
    // The template in the folder of the database files serves too.
    WriteAll(root + QStringLiteral("db/leer.fdb"), "leer");
    WriteAll(root + QStringLiteral("db/Da.fdb"), "da");
    answers.Answer(mrOk, QStringLiteral("Es existiert schon eine Mandant-Datenbank mit diesem Namen."));
    EXPECT_FALSE(CreateMandant(QStringLiteral("Da")));
    // A refusal leaves the existing database and the current company as they were.
    EXPECT_EQ(ReadAll(root + QStringLiteral("db/Da.fdb")), "da");
    EXPECT_EQ(prg.Mandant, "Alt");
    // A company listed already (its file elsewhere) would lose its entry.
    prg.Mandanten.Add(QStringLiteral("Nord"));
    answers.Answer(mrOk, QStringLiteral("Es existiert schon eine Mandant-Datenbank mit diesem Namen."));
    // The list is compared without regard to case, so NORD collides with Nord even though no such
    // file lies in the folder.
    EXPECT_FALSE(CreateMandant(QStringLiteral("NORD")));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("db/NORD.fdb")));

    // Without Data.ini the user's is made in the config folder; the
    // company's file is its owner's alone.
    ASSERT_TRUE(CreateMandant(QStringLiteral("Neu")));
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(ReadAll(root + QStringLiteral("db/Neu.fdb")), "leer");
    // The masked bits are Qt's rights of the current user, which repeat those of the owner when he
    // runs the test. What remains must be read and write for the owner, nothing for group or
    // others.
    EXPECT_EQ(QFile::permissions(root + QStringLiteral("db/Neu.fdb")) & ~QFileDevice::Permissions(0x0F00),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A successful creation also makes the new company the current one, with its database path.
    EXPECT_EQ(prg.Mandant, "Neu");
    EXPECT_EQ(prg.DBName, root + QStringLiteral("db/Neu.fdb"));
    // The section is "MD-" followed by the company's name.
    EXPECT_EQ(IniReadString(root + QStringLiteral("config/Data.ini"), QStringLiteral("MD-Neu"),
                            QStringLiteral("DBName"), QString()),
              prg.DBName);
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("db/Data.ini")));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("prog/Data.ini")));
    // Both settings are process-wide and would otherwise keep pointing later tests into this
    // test's folder.
    SetPrgFolders({});
    FreePrgData();
}

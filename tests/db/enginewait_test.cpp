// A connection the engine does not give back: another program on the lock
// folder holds the engine's start-up lock (as one that hangs holds it), and
// the last detach of a database waits on it. Once the engine's limit has
// passed, the program says what it waited for and ends (exit code 1)
// instead of waiting for ever; each test runs that end in a copy of itself.

#include "dbxtestdb.h"
#include "fbtestdatabase.h"

#include "base/zdmsgboxscript.h"
#include "db/enginewait.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const char *const kSaid = "wartet das Programm auf das Schlie.*en der Datenbank";

// The engine of this process is held up from now on; the limit is a second.
void EngineHangs()
{
    const int init = ::open((qgetenv("FIREBIRD_LOCK") + "/fb_init").constData(), O_RDWR | O_CREAT, 0660);
    if (init < 0 || ::flock(init, LOCK_EX) != 0)
        ::_exit(3);
    SetEngineWaitSeconds(1);
}

} // namespace

TEST(EngineWait, AnEngineThatDoesNotLetANativeConnectionGoEndsTheProgramSayingSo)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TFBTestDatabase t;
    EXPECT_EXIT(
        {
            TScriptedAnswerer answers;
            answers.Answer(mrOk, QStringLiteral("Das Programm wird beendet."));
            EngineHangs();
            t.Db.Disconnect();
        },
        ::testing::ExitedWithCode(1), kSaid);
}

TEST_F(DbxTest, AnEngineThatDoesNotLetTheDriversConnectionGoEndsTheProgramSayingSo)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TScriptedAnswerer answers;
            answers.Answer(mrOk, QStringLiteral("Das Programm wird beendet."));
            EngineHangs();
            Connection->Close();
        },
        ::testing::ExitedWithCode(1), kSaid);
}

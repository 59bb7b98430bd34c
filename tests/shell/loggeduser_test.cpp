// The logged-in user: notifications only for real changes, the default
// administrator, and the program data's user kept in step.

#include "db/prgdata.h"
#include "shell/loggeduser.h"

#include <gtest/gtest.h>

namespace {

// The kind of change has to be read during the call: once the assignment is over, LastChange() is
// back at udcNone, as the first test checks.
struct TCountingListener : IUserDataChanged {
    void OnUserDataChanged(TLoggedUser &sender) override
    {
        ++Calls;
        Kinds.append(sender.LastChange());
    }
    int Calls = 0;
    QList<TUserDataChange> Kinds;
};

// Builds a new object with equal values on each call, so assigning Anna() twice compares contents
// and not the identity of one object.
TUserData Anna()
{
    TUserData data;
    data.ID = 7;
    data.Initial = QStringLiteral("AB");
    data.Vorname = QStringLiteral("Anna");
    data.Name = QStringLiteral("Berg");
    return data;
}

// The logged-in user and the program data outlive a single test. SetUp drops a user left by an
// earlier test, and TearDown also frees the program data, because assigning a user writes the
// short code and number there.
class LoggedUserTest : public ::testing::Test {
protected:
    void SetUp() override { FreeLoggedUser(); }
    void TearDown() override
    {
        FreeLoggedUser();
        FreePrgData();
    }
};

} // namespace

TEST_F(LoggedUserTest, TheSameDataTwiceNotifiesOnceAChangedProtocolFlagAgain)
{
    TCountingListener listener;
    LoggedUser().AddOnChangeObj(&listener);
    LoggedUser().AddOnChangeObj(&listener); // once only
    AssignLoggedUser(Anna());
    AssignLoggedUser(Anna());
    EXPECT_EQ(listener.Calls, 1);

    TUserData changed = Anna();
    changed.Protokoll = true;
    AssignLoggedUser(changed);
    changed.Vorname = QStringLiteral("anna"); // texts compare exactly
    AssignLoggedUser(changed);
    TUserData other = changed;
    other.ID = 8;
    AssignLoggedUser(other);
    // The record number decides between the two kinds: no user to 7 is udcUser, the protocol flag
    // and then "anna" at the same number are udcData, and 7 to 8 is udcUser again. The repeated
    // Anna() leaves no entry.
    EXPECT_EQ(listener.Kinds, (QList<TUserDataChange>{udcUser, udcData, udcData, udcUser}));
    EXPECT_EQ(LoggedUser().LastChange(), udcNone);

    LoggedUser().RemoveOnChangeObj(&listener);
    // Going from 8 back to 7 is a real change, so the count staying at 4 is due to the removal
    // alone.
    AssignLoggedUser(Anna());
    EXPECT_EQ(listener.Calls, 4);
}

TEST_F(LoggedUserTest, StartsWithoutUserAndKeepsTheProgramDataInStep)
{
    EXPECT_FALSE(LoggedUserAssigned());
    EXPECT_EQ(LoggedUser().Get_ID(), 0);
    EXPECT_TRUE(LoggedUser().Data().Privat);
    AssignLoggedUser(Anna());
    EXPECT_EQ(PrgData().BenutzerKuerzel, "AB");
    EXPECT_EQ(PrgData().BenutzerID, 7);
    // Clearing has to reach the program data as well, or "AB" and 7 would stay there after the
    // user is gone.
    LoggedUser().DoInternalClear();
    EXPECT_EQ(PrgData().BenutzerKuerzel, "");
    EXPECT_EQ(PrgData().BenutzerID, 0);
}

TEST_F(LoggedUserTest, TheDefaultUserIsTheAdministratorWithoutRecordNumber)
{
    // Starting from filled data shows that old values are overwritten: 7 must become 0 and the
    // first name "Anna" must become empty.
    TUserData data = Anna();
    GetDefaultUser(data);
    EXPECT_EQ(data.Initial, "ADM");
    EXPECT_EQ(data.Name, "Administrator");
    EXPECT_TRUE(data.IsAdmin);
    EXPECT_TRUE(data.Privat);
    EXPECT_FALSE(data.Protokoll);
    EXPECT_EQ(data.ID, 0);
    EXPECT_EQ(data.Vorname, "");
}

// Both listeners take themselves off the list inside the notification. A loop that lost its place
// when the first one left would skip the second, and second.Calls would be 0.
TEST_F(LoggedUserTest, AListenerMayLeaveWhileItIsTold)
{
    struct TLeaving : IUserDataChanged {
        void OnUserDataChanged(TLoggedUser &sender) override
        {
            ++Calls;
            sender.RemoveOnChangeObj(this);
        }
        int Calls = 0;
    } first, second;
    LoggedUser().AddOnChangeObj(&first);
    LoggedUser().AddOnChangeObj(&second);
    AssignLoggedUser(Anna());
    // An empty user differs from Anna, so this is a second change; both counts stay at 1 because
    // nobody is listening by then.
    AssignLoggedUser(TUserData());
    EXPECT_EQ(first.Calls, 1);
    EXPECT_EQ(second.Calls, 1);
}

// Which database names the client library opens in-process: only those may
// go without the password, every name that can mean a server keeps it.

#include "db/fbinprocess.h"

#include <gtest/gtest.h>

TEST(FBInProcess, OnlyAPlainPathOrAliasAttachesWithoutAServer)
{
    const struct {
        const char *Name;
        bool InProcess;
    } cases[] = {
        {"/var/lib/tessaro/firma.fdb", true},
        {"firma.fdb", true},
        {"FIRMA", true}, // an alias of the local configuration
        {"server:/var/lib/tessaro/firma.fdb", false},
        {"server/3051:/var/lib/tessaro/firma.fdb", false},
        {"localhost:FIRMA", false},
        {"inet://server/firma.fdb", false},
        {"C:\\Daten\\FIRMA.FDB", false}, // could as well be a host named C
        {"\\\\server\\daten\\firma.fdb", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AttachesInProcess(QString::fromLatin1(c.Name)), c.InProcess) << c.Name;
}

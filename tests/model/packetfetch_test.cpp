// Table objects fetching in packets on a company database, through both
// access layers: the rows a cursor has not delivered yet when a transaction
// ends in the middle of reading are neither lost nor read from a closed
// cursor - whoever ends the transaction.

#include "schemasupport/moduletestdb.h"

#include "db/clientdataset.h"
#include "db/prgdata.h"
#include "model/btobj_addresses.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The rows come from RDB$TYPES, which serves only as a row source and must hold at least this
// many. With packets of 20, 130 rows need seven fetches, so plenty is still undelivered when a
// case interrupts after 25 rows.
constexpr int kPacketFetchRows = 130;
constexpr int kPacketFetchPacket = 20;

// Runs each test once per access layer: the parameter names the layer and reaches the database
// object in SetUp.
class PacketFetch : public ::testing::TestWithParam<const char *> {
protected:
    // The user abbreviation is process-wide state, so it is saved before being replaced and put
    // back in TearDown. Row N gets LFDNR 5000 + N, so row 4 reads as 5004, "Müller 4" and a limit
    // of 5.
    void SetUp() override
    {
        Data = std::make_unique<TModuleTestDatabase>(QString::fromLatin1(GetParam()), ModuleCompanyDatabaseFile());
        Data->Module().OpenDatabaseByPrgData();
        Data->Module().CheckExistsTables();
        FPreviousUser = PrgData().BenutzerKuerzel;
        PrgData().BenutzerKuerzel = QStringLiteral("TST");
        // Names, decimals and time stamps that differ from row to row.
        Data->Exec(QStringLiteral(
                       "insert into ADRESSEN (LFDNR, ART, NR, NAME, KREDITLIMIT, GEAENDERTAM) "
                       "select 5000 + N, 'K', cast(5000 + N as varchar(10)), 'Müller ' || N, N * 1.25, "
                       "timestamp '2026-01-05 10:00:00' + N / 7.0 from (select row_number() over () as N "
                       "from RDB$TYPES rows %1)")
                       .arg(kPacketFetchRows));
    }
    void TearDown() override
    {
        Data.reset();
        PrgData().BenutzerKuerzel = FPreviousUser;
    }

    static void Filter(TAdressen &adressen) { adressen.InitFilter(); }

    // Every row of the object from where it stands, as text.
    static QStringList ReadOn(TAdressen &adressen, int maxRows = -1)
    {
        QStringList rows;
        // Eof is asked first, so a short result ends the loop whatever the limit. A limit of -1
        // never equals a size and reads to the end. After 25 rows Next has already run, so the
        // cursor stands on the 26th row, index 25.
        for (; !adressen.Eof() && rows.size() != maxRows; adressen.Next())
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(adressen.Get_LFDNR())
                        .arg(adressen.FieldByName(QStringLiteral("NAME")).AsString(),
                             adressen.FieldByName(QStringLiteral("KREDITLIMIT")).AsString(),
                             adressen.FieldByName(QStringLiteral("GEAENDERTAM")).AsString());
        return rows;
    }

    std::unique_ptr<TModuleTestDatabase> Data;

private:
    QString FPreviousUser;
};

} // namespace

TEST_P(PacketFetch, RowsNotYetDeliveredSurviveTheEndOfATransaction)
{
    TZNObjHandle<TAdressen> all = TAdressen::GetObjHandle();
    Filter(*all);
    all->Open();
    // The reference list is read without packets, under the same filter as the cases, so the two
    // can be compared row by row.
    const QStringList expected = ReadOn(*all);
    ASSERT_GE(expected.size(), kPacketFetchRows);

    TZNDBProvider &provider = Data->Provider();
    TZNObjHandle<TAdressen> other = TAdressen::GetObjHandle();
    struct TCase {
        const char *Name;
        // Runs before Open, so that the cursor is opened inside the transaction which Midway later
        // ends.
        std::function<void(TAdressen &)> BeforeOpen;
        std::function<void(TAdressen &)> Midway;
    };
    const auto none = [](TAdressen &) {};
    // Changes NAME2, a column ReadOn does not put into its text. AutoTransaction makes the post
    // bring its own transaction when none is running.
    const auto editOneRow = [](TAdressen &a) {
        a.AutoTransaction = true;
        a.Edit();
        a.FieldByName(QStringLiteral("NAME2")).SetAsString(QStringLiteral("geändert"));
        a.Post();
    };
    const std::vector<TCase> cases = {
        {"own commit", [](TAdressen &a) { a.StartTransaction(); }, [](TAdressen &a) { a.Commit(); }},
        {"own rollback", [](TAdressen &a) { a.StartTransaction(); }, [](TAdressen &a) { a.Rollback(); }},
        {"connection commit", [&](TAdressen &) { provider.StartTransaction(); }, [&](TAdressen &) { provider.Commit(); }},
        {"connection rollback", [&](TAdressen &) { provider.StartTransaction(); },
         [&](TAdressen &) { provider.Rollback(); }},
        {"second object's commit", [&](TAdressen &) { other->StartTransaction(); },
         [&](TAdressen &) { other->Commit(); }},
        {"automatic transaction of a post", none, editOneRow},
        {"post inside another object's transaction, then its commit", [&](TAdressen &) { other->StartTransaction(); },
         [&](TAdressen &a) {
             editOneRow(a);
             other->Commit();
         }},
        {"row refresh", none, [](TAdressen &a) { EXPECT_TRUE(a.RefreshRow()); }},
        {"row refresh inside a transaction, then its commit", [](TAdressen &a) { a.StartTransaction(); },
         [](TAdressen &a) {
             EXPECT_TRUE(a.RefreshRow());
             a.Commit();
         }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
        adressen->EnableFetchDynamic(kPacketFetchPacket);
        Filter(*adressen);
        c.BeforeOpen(*adressen);
        adressen->Open();
        // Guards the premise: had Open loaded all the rows, nothing would be left to lose midway
        // and the cases would prove nothing.
        ASSERT_EQ(adressen->WorkDataset().RecordCount(), kPacketFetchPacket);
        QStringList rows = ReadOn(*adressen, 25); // into the second packet
        c.Midway(*adressen);
        rows += ReadOn(*adressen);
        // The row current midway may have been edited or re-read; every other
        // row must come as it was.
        QStringList others = expected;
        // A lost or repeated row shows here first, and the check also makes index 25 valid for the
        // removals below.
        ASSERT_EQ(rows.size(), others.size());
        rows.removeAt(25);
        others.removeAt(25);
        EXPECT_EQ(rows, others);
        // A transaction left open would leak into the next case, which may start one of its own on
        // the same provider.
        EXPECT_FALSE(provider.Get_InTransaction());
    }
}

TEST_P(PacketFetch, ASecondOpenOnTheSameTransactionReadsFromItsStart)
{
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->EnableFetchDynamic(kPacketFetchPacket);
    Filter(*adressen);
    // Both opens share this transaction. Thirty rows are one and a half packets, so the first
    // cursor is abandoned in mid-packet. The commit then comes before anything is read from the
    // second one, whose list must still begin with the same thirty rows rather than with the 31st.
    adressen->StartTransaction();
    adressen->Open();
    const QStringList firstRows = ReadOn(*adressen, 30);
    // Reopened while the first cursor still had rows left.
    adressen->Open();
    adressen->Commit();
    const QStringList rows = ReadOn(*adressen);
    ASSERT_GE(rows.size(), kPacketFetchRows);
    EXPECT_EQ(rows.mid(0, 30), firstRows);
}

INSTANTIATE_TEST_SUITE_P(BothLayers, PacketFetch, ::testing::Values("IBObjects", "DBExpress"));

// The database road: a fresh embedded database in a temporary folder, opened
// through the program's own Firebird root, answers a query in ISO8859_1.

#include "common/testsupport.h"

#include <QByteArray>
#include <QFileInfo>
#include <ibase.h>
#include <gtest/gtest.h>

namespace {

// Each fb_interpret call writes one message and moves the pointer on, until it returns 0 at the
// end of the vector. The local copy p leaves the caller's pointer alone.
std::string StatusText(const ISC_STATUS *status)
{
    std::string text;
    char buffer[512];
    const ISC_STATUS *p = status;
    while (fb_interpret(buffer, sizeof buffer, &p))
        text += std::string(buffer) + "\n";
    return text;
}

} // namespace

TEST(FirebirdSmoke, EmbeddedDatabaseAnswersAQuery)
{
    const auto dir = MakeTestDir();
    const QByteArray path = QFile::encodeName(dir->filePath(QStringLiteral("smoke.fdb")));
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;

    const QByteArray create = "CREATE DATABASE '" + path + "' USER 'SYSDBA' DEFAULT CHARACTER SET ISO8859_1";
    // Both handles are still 0: CREATE DATABASE needs no connection and fills in db itself. Length
    // 0 means the text ends at its null byte, 3 is the SQL dialect.
    ASSERT_EQ(isc_dsql_execute_immediate(status, &db, &tr, 0, create.constData(), 3, nullptr), 0)
        << StatusText(status);
    ASSERT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(path)));

    ASSERT_EQ(isc_start_transaction(status, &tr, 1, &db, 0, nullptr), 0) << StatusText(status);
    isc_stmt_handle stmt = 0;
    ASSERT_EQ(isc_dsql_allocate_statement(status, &db, &stmt), 0) << StatusText(status);

    XSQLDA *out = static_cast<XSQLDA *>(malloc(XSQLDA_LENGTH(1)));
    // Version and room for one column must be set before prepare, which then describes the column
    // in this area.
    out->version = SQLDA_VERSION1;
    out->sqln = 1;
    // The literal is split because a hex escape would otherwise swallow the "e" as another digit.
    const char *sql = "select cast('Stra\xdf" "e' as varchar(10) character set ISO8859_1) from rdb$database";
    ASSERT_EQ(isc_dsql_prepare(status, &tr, &stmt, 0, sql, 3, out), 0) << StatusText(status);
    char value[64] = {};
    short nullFlag = 0;
    // Set after prepare, which writes the column descriptions. 64 bytes hold the two-byte length
    // and up to 10 characters.
    out->sqlvar[0].sqldata = value;
    out->sqlvar[0].sqlind = &nullFlag;
    ASSERT_EQ(isc_dsql_execute(status, &tr, &stmt, 3, nullptr), 0) << StatusText(status);
    ASSERT_EQ(isc_dsql_fetch(status, &stmt, 3, out), 0) << StatusText(status);
    // A VARCHAR arrives as length, then text: here 6 and six bytes, where UTF-8 would need seven.
    const short length = *reinterpret_cast<short *>(value);
    EXPECT_EQ(QByteArray(value + 2, length), QByteArray("Stra\xdf" "e"));
    free(out);

    isc_dsql_free_statement(status, &stmt, DSQL_drop);
    // The transaction must end first, as Firebird refuses to detach while one is open.
    ASSERT_EQ(isc_commit_transaction(status, &tr), 0) << StatusText(status);
    ASSERT_EQ(isc_detach_database(status, &db), 0) << StatusText(status);
}

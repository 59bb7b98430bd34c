// rights_bench: what a rights check costs next to reading the right's row.
//
// A fresh embedded company gets one user with all his right rows; he logs
// in and the rights checker is made. Then two lines, each side taking turns
// over the rounds:
//   - cached: N checks PasswordOK(4099) ("Markierte Adressen löschen": no
//     password, two ancestors 4098 and 3, protocol off), the checker holding
//     the user's rows, against N raw keyed selects of that user's BENRECHT
//     row of 4099 through the bare client library (one prepared statement,
//     executed, fetched and closed each time, in one read-only transaction);
//     goal: at most 1x;
//   - uncached: N/20 checks, each after RefreshURC (the checker reads the
//     user's rows and his user row again), against the bare client library
//     reading the same: all BENRECHT rows of the user into a table by right,
//     and his BENUTZER row.
// The result of a side is how many checks passed.
//
//   rights_bench [checks [IBObjects|DBExpress [rounds]]]   checks default 10000, rounds 5

#include "benchcompany.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "shell/loggeduser.h"
#include "shell/usrrightchecker.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <ibase.h>
#include <stdexcept>

namespace {

constexpr int kRight = 4099;

// The keyed select of one right row through the bare client library.
class TRawRightSelect {
public:
    TRawRightSelect(const QString &path, ISC_LONG user) : FUser(user)
    {
        const QByteArray file = QFile::encodeName(path);
        const char dpb[] = {isc_dpb_version1, isc_dpb_user_name, 6, 'S', 'Y', 'S', 'D', 'B', 'A'};
        isc_attach_database(FStatus, short(file.size()), file.constData(), &FDb, short(sizeof dpb), dpb);
        CheckIsc(FStatus, "attach");
        const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                            isc_tpb_nowait};
        isc_start_transaction(FStatus, &FTr, 1, &FDb, short(sizeof tpb), tpb);
        CheckIsc(FStatus, "start");
        isc_dsql_allocate_statement(FStatus, &FDb, &FStmt);
        CheckIsc(FStatus, "allocate");
        FOut->version = SQLDA_VERSION1;
        FOut->sqln = 2;
        isc_dsql_prepare(FStatus, &FTr, &FStmt, 0,
                         "select SPERRE, PASSWORT from BENRECHT where BENUTZERLFDNR = ? and IDENT = ?",
                         SQL_DIALECT_V6, FOut);
        CheckIsc(FStatus, "prepare");
        for (int i = 0; i < 2; ++i) {
            FOut->sqlvar[i].sqldata = FBuffers[i];
            FOut->sqlvar[i].sqlind = &FNulls[i];
        }
        FIn->version = SQLDA_VERSION1;
        FIn->sqln = 2;
        FIn->sqld = 2;
        XSQLVAR *v = FIn->sqlvar;
        v[0].sqltype = SQL_LONG, v[0].sqllen = 4, v[0].sqldata = reinterpret_cast<char *>(&FUser);
        v[1].sqltype = SQL_LONG, v[1].sqllen = 4, v[1].sqldata = reinterpret_cast<char *>(&FIdent);
        FUserIn->version = SQLDA_VERSION1;
        FUserIn->sqln = FUserIn->sqld = 1;
        FUserIn->sqlvar[0] = v[0];
        Prepare(FAllStmt, "select IDENT, SPERRE, PASSWORT from BENRECHT where BENUTZERLFDNR = ?", FAllOut, 3,
                FAllBuffers);
        Prepare(FUserStmt, "select * from BENUTZER where LFDNR = ?", FUserOut, kUserColumns, FUserBuffers);
    }
    ~TRawRightSelect()
    {
        isc_dsql_free_statement(FStatus, &FStmt, DSQL_drop);
        isc_dsql_free_statement(FStatus, &FAllStmt, DSQL_drop);
        isc_dsql_free_statement(FStatus, &FUserStmt, DSQL_drop);
        isc_commit_transaction(FStatus, &FTr);
        isc_detach_database(FStatus, &FDb);
    }

    // All rows of the user by right, and his user row; true when the right
    // exists and is not barred.
    bool ReadAll(ISC_LONG ident)
    {
        FAll.clear();
        isc_dsql_execute(FStatus, &FTr, &FAllStmt, SQL_DIALECT_V6, FUserIn);
        CheckIsc(FStatus, "execute");
        while (isc_dsql_fetch(FStatus, &FAllStmt, SQL_DIALECT_V6, FAllOut) == 0) {
            ISC_LONG right = 0;
            std::memcpy(&right, FAllBuffers[0], sizeof right);
            FAll.insert(right, std::memcmp(FAllBuffers[1] + 2, "N", 1) == 0);
        }
        isc_dsql_free_statement(FStatus, &FAllStmt, DSQL_close);
        isc_dsql_execute(FStatus, &FTr, &FUserStmt, SQL_DIALECT_V6, FUserIn);
        CheckIsc(FStatus, "execute");
        const bool user = isc_dsql_fetch(FStatus, &FUserStmt, SQL_DIALECT_V6, FUserOut) == 0;
        isc_dsql_free_statement(FStatus, &FUserStmt, DSQL_close);
        return user && FAll.value(ident, false);
    }

    // True when the row exists and is not barred.
    bool Read(ISC_LONG ident)
    {
        FIdent = ident;
        isc_dsql_execute(FStatus, &FTr, &FStmt, SQL_DIALECT_V6, FIn);
        CheckIsc(FStatus, "execute");
        const bool found = isc_dsql_fetch(FStatus, &FStmt, SQL_DIALECT_V6, FOut) == 0;
        isc_dsql_free_statement(FStatus, &FStmt, DSQL_close);
        return found && std::memcmp(FBuffers[0] + 2, "N", 1) == 0;
    }

private:
    static constexpr int kUserColumns = 64;

    void Prepare(isc_stmt_handle &stmt, const char *sql, XSQLDA *out, int columns, char (*buffers)[512])
    {
        isc_dsql_allocate_statement(FStatus, &FDb, &stmt);
        CheckIsc(FStatus, "allocate");
        out->version = SQLDA_VERSION1;
        out->sqln = short(columns);
        isc_dsql_prepare(FStatus, &FTr, &stmt, 0, sql, SQL_DIALECT_V6, out);
        CheckIsc(FStatus, "prepare");
        if (out->sqld > columns)
            throw std::runtime_error("more columns than room");
        for (int i = 0; i < out->sqld; ++i) {
            out->sqlvar[i].sqldata = buffers[i];
            out->sqlvar[i].sqlind = &FAllNulls[i];
        }
    }

    ISC_STATUS_ARRAY FStatus{};
    isc_db_handle FDb = 0;
    isc_tr_handle FTr = 0;
    isc_stmt_handle FStmt = 0;
    isc_stmt_handle FAllStmt = 0;
    isc_stmt_handle FUserStmt = 0;
    alignas(XSQLDA) char FUserInArea[XSQLDA_LENGTH(1)]{};
    alignas(XSQLDA) char FAllOutArea[XSQLDA_LENGTH(3)]{};
    alignas(XSQLDA) char FUserOutArea[XSQLDA_LENGTH(kUserColumns)]{};
    XSQLDA *FUserIn = reinterpret_cast<XSQLDA *>(FUserInArea);
    XSQLDA *FAllOut = reinterpret_cast<XSQLDA *>(FAllOutArea);
    XSQLDA *FUserOut = reinterpret_cast<XSQLDA *>(FUserOutArea);
    char FAllBuffers[3][512]{};
    char FUserBuffers[kUserColumns][512]{};
    short FAllNulls[kUserColumns]{};
    QHash<ISC_LONG, bool> FAll;
    alignas(XSQLDA) char FInArea[XSQLDA_LENGTH(2)]{};
    alignas(XSQLDA) char FOutArea[XSQLDA_LENGTH(2)]{};
    XSQLDA *FIn = reinterpret_cast<XSQLDA *>(FInArea);
    XSQLDA *FOut = reinterpret_cast<XSQLDA *>(FOutArea);
    char FBuffers[2][128]{};
    short FNulls[2]{};
    ISC_LONG FUser;
    ISC_LONG FIdent = 0;
};

// A user with every right row, logged in, and the checker.
qint64 LogInBenchUser()
{
    TUserData data;
    data.Initial = QStringLiteral("BEN");
    data.Name = QStringLiteral("Bench");
    TUserData created;
    if (!NewUser(data, created))
        throw std::runtime_error("the user could not be created");
    AssignLoggedUser(created);
    return created.ID;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv); // the checker may ask, through the program's boxes
    SetUpBenchApplication("rights_bench");
    TCompanyBenchArgs args;
    if (!ReadCompanyBenchArgs(argc, argv, "rights_bench", "checks", 10000, args))
        return 2;
    const int checks = args.Count;
    const int uncachedChecks = std::max(1, checks / 20);
    return RunBench("rights_bench", [&] {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, args.Layer);
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TScriptedAnswerer strict; // no question may come up while the clock runs
        const qint64 user = LogInBenchUser();
        TRawRightSelect raw(file, ISC_LONG(user));
        TBench bench(IntArgument(argc, argv, 3, 5));
        std::printf("rights_bench: right %d (two ancestors, no password) through %s\n", kRight,
                    qPrintable(args.Layer));

        const auto passed = [](TBenchRun &run, int count) {
            if (run.Digest)
                run.Digest->AddNumber(count);
        };
        bench.Compare(QStringLiteral("%1 checks, the checker's rows read before:").arg(checks).toStdString(),
                      {{"raw keyed select of its row",
                        [&](TBenchRun &run) {
                            int found = 0;
                            for (int i = 0; i < checks; ++i)
                                found += raw.Read(kRight);
                            passed(run, found);
                        }},
                       {"PasswordOK",
                        [&](TBenchRun &run) {
                            int allowed = 0;
                            for (int i = 0; i < checks; ++i)
                                allowed += PasswordOK(kRight);
                            passed(run, allowed);
                        },
                        {},
                        1.0}});
        bench.Compare(QStringLiteral("%1 checks, each reading the user's rows anew:").arg(uncachedChecks).toStdString(),
                      {{"raw select of the user's rows and user row",
                        [&](TBenchRun &run) {
                            int found = 0;
                            for (int i = 0; i < uncachedChecks; ++i)
                                found += raw.ReadAll(kRight);
                            passed(run, found);
                        }},
                       {"RefreshURC and PasswordOK", [&](TBenchRun &run) {
                            int allowed = 0;
                            for (int i = 0; i < uncachedChecks; ++i) {
                                RefreshURC();
                                allowed += PasswordOK(kRight);
                            }
                            passed(run, allowed);
                        }}});
        DestroyURC();
        FreeLoggedUser();
        module.reset();
        FreePrgData();
        return bench.ExitCode();
    });
}

// rights_bench: what a rights check costs next to reading the right's row.
//
// A fresh embedded company gets one user with all his right rows; he logs
// in and the rights checker is made. Then, side by side and after a
// warm-up of each:
//   - N checks PasswordOK(4099) ("Markierte Adressen löschen": no password,
//     two ancestors 4098 and 3, protocol off);
//   - N raw keyed selects of that user's BENRECHT row of 4099 through the
//     bare client library: one prepared statement, executed, fetched and
//     closed each time, in one read-only transaction.
// The ratio is the check's time over the selects'; the goal is at most 1.
//
//   rights_bench [checks [IBObjects|DBExpress]]   checks default 10000

#include "benchcompany.h"
#include "benchsupport.h"

#include "shell/loggeduser.h"
#include "shell/usrrightchecker.h"

#include <QApplication>
#include <QFile>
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
    }
    ~TRawRightSelect()
    {
        isc_dsql_free_statement(FStatus, &FStmt, DSQL_drop);
        isc_commit_transaction(FStatus, &FTr);
        isc_detach_database(FStatus, &FDb);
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
    ISC_STATUS_ARRAY FStatus{};
    isc_db_handle FDb = 0;
    isc_tr_handle FTr = 0;
    isc_stmt_handle FStmt = 0;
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
    QApplication app(argc, argv); // the checker may ask, through the program's boxes
    SetUpBenchApplication("rights_bench");
    TCompanyBenchArgs args;
    if (!ReadCompanyBenchArgs(argc, argv, "rights_bench", "checks", 10000, args))
        return 2;
    const int checks = args.Count;
    const QString &layer = args.Layer;
    try {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, layer);
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        TScriptedAnswerer strict; // no question may come up while the clock runs
        const qint64 user = LogInBenchUser();
        TRawRightSelect raw(file, ISC_LONG(user));

        int allowed = 0;
        auto runChecks = [&] {
            for (int i = 0; i < checks; ++i)
                allowed += PasswordOK(kRight);
        };
        int found = 0;
        auto runSelects = [&] {
            for (int i = 0; i < checks; ++i)
                found += raw.Read(kRight);
        };
        runChecks(); // warm-up: the rows are read once
        runSelects();
        allowed = found = 0;
        const double checked = Milliseconds(runChecks);
        const double selected = Milliseconds(runSelects);
        if (allowed != checks || found != checks)
            throw std::runtime_error("a check or a select did not find the right");

        std::printf("%d checks of right %d (two ancestors, no password) through %s:\n", checks, kRight,
                    qPrintable(layer));
        std::printf("  %-34s %9.1f ms  %6.2f us each\n", "raw keyed select of its row", selected,
                    1000 * selected / checks);
        std::printf("  %-34s %9.1f ms  %6.2f us each  %.2fx (goal: at most 1x)\n", "PasswordOK", checked,
                    1000 * checked / checks, checked / selected);
        DestroyURC();
        FreeLoggedUser();
        module.reset();
        FreePrgData();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "rights_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}

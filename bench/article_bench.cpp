// article_bench: the first page of the article list next to the bare select.
//
// A company database is built through the open sequence and filled with N
// articles ("A1" ... "AN"; every fourth one a "Holzschraube", the others
// "Dübel", each with texts). Then, per filter, the article object opens the
// first page (50 rows) and reads every field of every row, and the bare
// client library runs the very statement the object ran (its parameters
// bound as text) and fetches every column of every row, memo and blob
// contents included. Each round prepares anew on both sides, as a new
// search in the list window does. The median of the rounds is printed with
// the ratio, and the plan of each statement.
//
//   article_bench [articles [rounds]]   articles default 100000, rounds 15
//
// Goal: every filter within 2x of the bare select; the number filter uses
// SUCHARTIKELNR_IDX.

#include "benchcompany.h"
#include "benchsupport.h"

#include "base/codepage.h"
#include "base/zdmsgboxscript.h"
#include "db/fbdatabase.h"
#include "db/prgdata.h"
#include "model/btobj_articles.h"
#include "schema/dmbtkv.h"
#include "schema/opendatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ibase.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int PageSize = 50;

// ---- the company ----------------------------------------------------------------------

void FillArticles(TZNDBProvider &provider, int count)
{
    provider.ExecDDLSQL(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= %1) do begin "
        "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, TEXT, BEMERKUNG, EKPREIS, VK1, VK1BRUTTO, STEUERSATZ, "
        "BESTAND, BESTANDFUEHREN, MENGENEINHEIT) values (gen_id(GEN_LFDNR, 1), 'A' || :i, "
        "iif(mod(:i, 4) = 0, 'Holzschraube ', 'Dübel ') || :i, 'Langtext des Artikels ' || :i, 'Bemerkung', "
        "mod(:i, 97) + 0.25, mod(:i, 97) + 1.5, mod(:i, 97) * 1.19 + 1.79, ' 1', mod(:i, 13), 'J', 'Stk'); "
        "i = i + 1; end end")
                                .arg(count));
}

// ---- the bare client library ------------------------------------------------------------

// The object's statement with "?" for its named parameters, and their names in order.
QString Positional(const QString &sql, QStringList &names)
{
    static const QRegularExpression parameter(QStringLiteral(":([A-Za-z_][A-Za-z0-9_$]*)"));
    QString result;
    qsizetype last = 0;
    for (const QRegularExpressionMatch &match : parameter.globalMatch(sql)) {
        result += sql.mid(last, match.capturedStart() - last) + u'?';
        names << match.captured(1);
        last = match.capturedEnd();
    }
    return result + sql.mid(last);
}

class TRawSelect {
public:
    explicit TRawSelect(const QString &file)
    {
        const QByteArray path = QFile::encodeName(file);
        const char dpb[] = {isc_dpb_version1, isc_dpb_user_name, 6, 'S', 'Y', 'S', 'D', 'B', 'A',
                            isc_dpb_lc_ctype, 9, 'I', 'S', 'O', '8', '8', '5', '9', '_', '1'};
        isc_attach_database(FStatus, short(path.size()), path.constData(), &FDb, short(sizeof dpb), dpb);
        CheckIsc(FStatus, "attach");
    }
    ~TRawSelect() { isc_detach_database(FStatus, &FDb); }

    // Prepares, binds the values as text, fetches every row, reads every
    // column (memos and blobs to their end); the number of rows.
    int Run(const QByteArray &sql, const std::vector<QByteArray> &values, QByteArray *plan = nullptr)
    {
        isc_tr_handle tr = 0;
        const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                            isc_tpb_nowait};
        isc_start_transaction(FStatus, &tr, 1, &FDb, short(sizeof tpb), tpb);
        CheckIsc(FStatus, "start");
        isc_stmt_handle stmt = 0;
        isc_dsql_allocate_statement(FStatus, &FDb, &stmt);
        TRawDa out(1);
        isc_dsql_prepare(FStatus, &tr, &stmt, 0, sql.constData(), SQL_DIALECT_V6, out.Area);
        CheckIsc(FStatus, "prepare");
        if (plan)
            *plan = Plan(stmt);
        TRawDa columns(out.Area->sqld);
        isc_dsql_describe(FStatus, &stmt, SQL_DIALECT_V6, columns.Area);
        TRawDa in(std::max<int>(1, int(values.size())));
        isc_dsql_describe_bind(FStatus, &stmt, SQL_DIALECT_V6, in.Area);
        CheckIsc(FStatus, "describe");
        for (size_t i = 0; i < values.size(); ++i) {
            XSQLVAR &v = in.Area->sqlvar[i];
            v.sqltype = SQL_TEXT;
            v.sqllen = short(values[i].size());
            v.sqldata = const_cast<char *>(values[i].constData());
        }
        std::vector<std::vector<char>> buffers(size_t(columns.Area->sqld));
        std::vector<short> nulls(buffers.size());
        for (size_t i = 0; i < buffers.size(); ++i) {
            XSQLVAR &v = columns.Area->sqlvar[i];
            buffers[i].resize(size_t(v.sqllen) + 2);
            v.sqldata = buffers[i].data();
            v.sqlind = &nulls[i];
        }
        isc_dsql_execute(FStatus, &tr, &stmt, SQL_DIALECT_V6, values.empty() ? nullptr : in.Area);
        CheckIsc(FStatus, "execute");
        int rows = 0;
        while (isc_dsql_fetch(FStatus, &stmt, SQL_DIALECT_V6, columns.Area) == 0) {
            ++rows;
            for (size_t i = 0; i < buffers.size(); ++i)
                if (nulls[i] == 0 && (columns.Area->sqlvar[i].sqltype & ~1) == SQL_BLOB)
                    ReadBlob(tr, *reinterpret_cast<ISC_QUAD *>(buffers[i].data()));
                else if (nulls[i] == 0)
                    FTouched += buffers[i][0];
        }
        isc_dsql_free_statement(FStatus, &stmt, DSQL_drop);
        isc_commit_transaction(FStatus, &tr);
        CheckIsc(FStatus, "commit");
        return rows;
    }

private:
    void ReadBlob(isc_tr_handle &tr, ISC_QUAD id)
    {
        isc_blob_handle blob = 0;
        isc_open_blob2(FStatus, &FDb, &tr, &blob, &id, 0, nullptr);
        CheckIsc(FStatus, "open blob");
        char segment[4096];
        unsigned short length = 0;
        for (;;) {
            const ISC_STATUS result = isc_get_segment(FStatus, &blob, &length, sizeof segment, segment);
            if (result != 0 && result != isc_segment)
                break;
            FTouched += length;
        }
        isc_close_blob(FStatus, &blob);
    }

    QByteArray Plan(isc_stmt_handle &stmt)
    {
        const char items[] = {isc_info_sql_get_plan};
        char answer[4096] = {};
        isc_dsql_sql_info(FStatus, &stmt, sizeof items, items, sizeof answer, answer);
        CheckIsc(FStatus, "plan");
        if (answer[0] != isc_info_sql_get_plan)
            return {};
        const int length = isc_vax_integer(answer + 1, 2);
        return QByteArray(answer + 3, length).trimmed();
    }

    ISC_STATUS_ARRAY FStatus{};
    isc_db_handle FDb = 0;
    qint64 FTouched = 0;
};

// ---- the article object -----------------------------------------------------------------

struct TFilterCase {
    const char *Name;
    int Filterart;
    std::function<void(TArtikel &)> Set;
};

// What the reads add up to, so that no read is left out as unused.
qint64 Touched = 0;

int ReadPage(TArtikel &artikel, const TFilterCase &filter)
{
    artikel.InitFilter();
    artikel.Set_Filterart(filter.Filterart);
    filter.Set(artikel);
    artikel.Set_FltMaxRows(PageSize);
    artikel.Open();
    int rows = 0;
    for (; !artikel.Eof(); artikel.Next()) {
        ++rows;
        for (const auto &field : artikel.WorkDataset().Fields())
            Touched += field->AsVariant().isValid() ? 1 : 0;
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    NameBenchApplication("article_bench");
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;
    if (count <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: article_bench [articles [rounds]]\n");
        return 2;
    }
    try {
        const TBenchFolder dir;
        const QString file = PrepareCompanyFile(dir, QStringLiteral("IBObjects"));
        std::unique_ptr<TdmBTKV> module = BuildCompany();
        const double fill = Milliseconds([&] { FillArticles(module->ndpMain, count); });
        std::printf("%d articles written in %.0f ms; first page of %d rows, median of %d rounds:\n", count, fill,
                    PageSize, rounds);

        const std::vector<TFilterCase> cases = {
            {"number \"  a12 \", equal", 0, [](TArtikel &a) { a.Set_FltArtikelnr(QStringLiteral("  a12 ")); }},
            {"number \"  a12 \", starting with", 1,
             [](TArtikel &a) { a.Set_FltArtikelnr(QStringLiteral("  a12 ")); }},
            {"description \"holz\", starting with", 1,
             [](TArtikel &a) { a.Set_FltBezeichnung(QStringLiteral("holz")); }},
        };
        TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
        TRawSelect raw(file);
        bool withinGoal = true;
        for (const TFilterCase &filter : cases) {
            const int objectRows = ReadPage(*artikel, filter); // warm-up, and the statement it ran
            QStringList names;
            const QByteArray sql = ToAnsi(Positional(artikel->ZNDBQuery().Get_Commandtext(), names));
            std::vector<QByteArray> values;
            for (const QString &name : names)
                values.push_back(ToAnsi(artikel->ZNDBQuery().Params().ParamByName(name).AsString()));
            QByteArray plan;
            const int rawRows = raw.Run(sql, values, &plan);
            if (rawRows != objectRows)
                throw std::runtime_error("the object and the bare select read different rows");

            std::vector<double> object, bare;
            for (int i = 0; i < rounds; ++i) {
                object.push_back(Milliseconds([&] { ReadPage(*artikel, filter); }));
                bare.push_back(Milliseconds([&] { raw.Run(sql, values); }));
            }
            const double ratio = Median(object) / Median(bare);
            withinGoal = withinGoal && ratio <= 2.0;
            std::printf("  %-36s %3d rows  object %8.2f ms  bare %8.2f ms  %.2fx\n", filter.Name, objectRows,
                        Median(object), Median(bare), ratio);
            std::printf("    plan: %s\n", plan.constData());
        }
        std::printf("goal (every filter within 2x of the bare select): %s\n", withinGoal ? "met" : "missed");
        artikel.reset();
        module.reset();
        FreePrgData();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "article_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}

// pdxtable_bench: a Paradox table of the old products read in key order
// through the import tool's reader (TPdxTable: every row decoded into
// values, sorted by the primary key) next to the bare pxlib loop over the
// same file that decodes the same columns and sorts the rows by key itself.
// Both give the rows they read in key order (benchrounds.h: medians, load,
// the results compared).
//
//   pdxtable_bench [rows [rounds]]   rows default 50000, rounds 5

#include "benchrounds.h"
#include "benchsupport.h"

#include "base/bcd.h"
#include "base/codepage.h"
#include "base/pdxtable.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>

extern "C" {
#include <paradox.h>
}

namespace {

// Kunden.db with the key Art + Nr written in a shuffled order.
void WriteTable(const QString &file, int rows)
{
    // Records are 59 bytes long: Art at 0, Nr at 1, Name at 11 and Umsatz at 51, as the field
    // lengths 1, 10, 40 and 8 add up. The pxlib side in main reads with the same offsets, so a
    // changed length has to reach both places.
    pxdoc_t *doc = PX_new();
    // The array and the names come from the document's own allocator because pxlib keeps them and
    // releases them with the document.
    auto *fields = static_cast<pxfield_t *>(doc->malloc(doc, sizeof(pxfield_t) * 4, "bench fields"));
    const char *names[] = {"Art", "Nr", "Name", "Umsatz"};
    const char types[] = {pxfAlpha, pxfAlpha, pxfAlpha, pxfNumber};
    const int lens[] = {1, 10, 40, 8};
    for (int i = 0; i < 4; ++i) {
        fields[i].px_fname = PX_strdup(doc, names[i]);
        fields[i].px_ftype = types[i];
        fields[i].px_flen = lens[i];
        fields[i].px_fdc = 0;
    }
    if (PX_create_file(doc, fields, 4, QFile::encodeName(file).constData(), pxfFileTypIndexDB) < 0)
        throw std::runtime_error("pxlib could not create the table");
    // Makes the first two fields, Art and Nr, the primary key, which is the order both sides have
    // to deliver.
    PX_set_value(doc, "numprimkeys", 2);
    PX_set_value(doc, "codepage", 1252);
    std::vector<int> order(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i)
        order[size_t(i)] = i + 1;
    // The fixed seed gives the same stored order on each run with the same standard library, so
    // runs stay comparable.
    std::shuffle(order.begin(), order.end(), std::mt19937(4711));
    std::vector<char> record(size_t(PX_get_recordsize(doc)));
    for (const int n : order) {
        // The buffer is reused, so zeroing it keeps the rest of a longer earlier text out of the
        // record.
        std::fill(record.begin(), record.end(), 0);
        QByteArray art = n % 3 ? "K" : "L";
        // Padding on the left makes text order equal number order: with it 9 sorts before 10,
        // while the bare text "9" would sort after "10".
        QByteArray nr = QByteArray::number(n).rightJustified(8, ' ');
        QByteArray name = ToAnsi(QStringLiteral("Kunde Müller %1").arg(n));
        PX_put_data_alpha(doc, record.data(), 1, art.data());
        PX_put_data_alpha(doc, record.data() + 1, 10, nr.data());
        PX_put_data_alpha(doc, record.data() + 11, 40, name.data());
        // Multiples of 1.25 are exact in a double at these sizes, so rounding cannot make the two
        // sides differ.
        PX_put_data_double(doc, record.data() + 51, 8, n * 1.25);
        PX_put_record(doc, record.data());
    }
    PX_close(doc);
    PX_delete(doc);
}

// Text stays in its ANSI bytes here; the conversion to QString waits until a digest is wanted.
struct TRawRow {
    QByteArray Art, Nr, Name;
    double Umsatz = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rows = IntArgument(argc, argv, 1, 50000);
    if (rows < 1) {
        std::fprintf(stderr, "usage: pdxtable_bench [rows [rounds]]\n");
        return 2;
    }
    return RunBench("pdxtable_bench", [&] {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Kunden.db"));
        WriteTable(file, rows);
        TBench bench(IntArgument(argc, argv, 2, 5));
        std::printf("pdxtable_bench: %d rows, key Art + Nr, stored shuffled\n", rows);
        bench.Compare("open, every row in key order:",
                      {{"pxlib",
                        [&](TBenchRun &run) {
                            pxdoc_t *doc = PX_new();
                            if (PX_open_file(doc, QFile::encodeName(file).constData()) < 0)
                                throw std::runtime_error("pxlib could not open the table");
                            const int count = PX_get_num_records(doc);
                            std::vector<TRawRow> read;
                            read.reserve(size_t(count));
                            std::vector<char> record(size_t(PX_get_recordsize(doc)));
                            // pxlib returns the text in a buffer from the document's allocator, so
                            // it is copied and handed back at once. An empty field or a failed
                            // read gives an empty QByteArray.
                            const auto text = [doc](char *data, int len) {
                                char *value = nullptr;
                                QByteArray bytes;
                                if (PX_get_data_alpha(doc, data, len, &value) > 0 && value) {
                                    bytes = value;
                                    doc->free(doc, value);
                                }
                                return bytes;
                            };
                            for (int r = 0; r < count; ++r) {
                                if (!PX_get_record(doc, r, record.data()))
                                    throw std::runtime_error("pxlib could not read a row");
                                TRawRow row{text(record.data(), 1), text(record.data() + 1, 10),
                                            text(record.data() + 11, 40), 0};
                                PX_get_data_double(doc, record.data() + 51, 8, &row.Umsatz);
                                read.push_back(std::move(row));
                            }
                            // Compares Art first, then Nr. Numbers divisible by 3 have Art L and
                            // the others K, so ten rows come out as 1, 2, 4, 5, 7, 8, 10 and then
                            // 3, 6, 9. No key occurs twice, so it does not matter that std::sort
                            // is not stable.
                            std::sort(read.begin(), read.end(), [](const TRawRow &a, const TRawRow &b) {
                                return a.Art != b.Art ? a.Art < b.Art : a.Nr < b.Nr;
                            });
                            // The rows own copies of their bytes, so the document can go before
                            // they are digested.
                            PX_close(doc);
                            PX_delete(doc);
                            if (run.Digest)
                                for (const TRawRow &row : read) {
                                    run.Digest->Add(FromAnsi(row.Art));
                                    run.Digest->Add(FromAnsi(row.Nr));
                                    run.Digest->Add(FromAnsi(row.Name));
                                    // Goes in as a TBcd, not as a double, because the digest has
                                    // to match the one made from the values of TPdxTable.
                                    run.Digest->Add(QVariant::fromValue(TBcd::FromDouble(row.Umsatz, 15)));
                                    run.Digest->EndRow();
                                }
                        }},
                       {"TPdxTable",
                        [&](TBenchRun &run) {
                            TPdxTable table;
                            // The table was written as Kunden.db, so on a case-sensitive file
                            // system Open has to find it whatever the case of the name.
                            table.Open(dir.path(), QStringLiteral("KUNDEN.DB"));
                            for (table.First(); !table.Eof(); table.Next()) {
                                for (int i = 0; i < table.FieldCount(); ++i) {
                                    // Fetched even when there is no digest, so that this side
                                    // hands out all columns in each round, as the pxlib loop
                                    // decodes them all.
                                    const QVariant value = table.Value(i);
                                    if (run.Digest)
                                        run.Digest->Add(value);
                                }
                                if (run.Digest)
                                    run.Digest->EndRow();
                            }
                        }}});
        return bench.ExitCode();
    });
}

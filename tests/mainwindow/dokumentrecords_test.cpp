// The document-folder kinds of the program's table objects, read from real
// rows: addresses by kind, documents by side, articles, open items by their
// document's side; no kind, no folder.

#include "schemasupport/tableclasstestdb.h"

#include "addresses/addressesmodule.h"
#include "articles/articlesmodule.h"
#include "documents/documentsmodule.h"
#include "forms/moduleregistry.h"
#include "model/btobj_addresses.h"
#include "model/btobj_articles.h"
#include "model/btobj_documents.h"
#include "model/btobj_openitems.h"
#include "schema/btobj.h"

#include <gtest/gtest.h>

namespace {

// Puts single rows into a test database, opens the matching table object on them and checks which
// kind and number the module registry reads from the current row. Each case pairs the letter
// stored in ART with the kind it must give, and std::nullopt means that the row must give no
// record. The three modules are registered before the first question to the registry, and all
// blocks share one database, so rows of an earlier block are still there in a later one.
struct TDokumentRecordCase {
    const char *Art;
    std::optional<TDokumentArt> Expected;
};

// Opens the table object of class T and moves to its first row, so the caller's table must hold
// just the row it wants judged. Each call opens the object again and so reads what was inserted
// just before.
template <class T>
std::optional<TDokumentRecord> FirstRowRecord()
{
    TZNObjHandle<T> object = T::GetObjHandle();
    object->Open();
    object->First();
    return ModuleRegistry().DokumentRecordOf(*object);
}

} // namespace

TEST(DokumentRecords, KindsAndNumbersOfTheProgramsTableObjects)
{
    TTableClassDatabase data;
    RegisterAddressesModule();
    RegisterArticlesModule();
    RegisterDocumentsModule();
    const TDokumentRecordCase addresses[] = {
        {"K", daKunde}, {"L", daLieferant}, {"M", daMitarbeiter}, {"X", std::nullopt}};
    for (const auto &c : addresses) {
        SCOPED_TRACE(c.Art);
        // Each case uses LFDNR 1 again, so the row of the case before has to go first. NR is
        // stored with a leading blank, which is why the number is trimmed before it is compared.
        data.Db.Exec(QStringLiteral("delete from ADRESSEN;\n"
                                    "insert into ADRESSEN (LFDNR, ART, NR, SUCHBEGRIFF) values (1, '%1', ' 10023', 'MUELLER');\n")
                         .arg(QString::fromLatin1(c.Art)));
        const auto record = FirstRowRecord<TAdressen>();
        // Both sides must agree on whether there is a record. Past this line a record implies an
        // expected kind, so *c.Expected below is never read from an empty optional; for "X" both
        // are empty and the block is skipped.
        ASSERT_EQ(record.has_value(), c.Expected.has_value());
        if (record) {
            EXPECT_EQ(record->Art, *c.Expected);
            EXPECT_EQ(record->Nummer.trimmed(), QStringLiteral("10023"));
            EXPECT_EQ(record->Suchbegriff, QStringLiteral("MUELLER"));
        }
    }

    const TDokumentRecordCase documents[] = {{"A", daAuftrag}, {"B", daBestellung}, {"X", std::nullopt}};
    for (const auto &c : documents) {
        SCOPED_TRACE(c.Art);
        data.Db.Exec(QStringLiteral("delete from AUFTRAG;\n"
                                    "insert into AUFTRAG (LFDNR, ART, AUFTRAGNR) values (1, '%1', '4711');\n")
                         .arg(QString::fromLatin1(c.Art)));
        const auto record = FirstRowRecord<TAtrBst>();
        ASSERT_EQ(record.has_value(), c.Expected.has_value());
        if (record) {
            EXPECT_EQ(record->Art, *c.Expected);
            EXPECT_EQ(record->Nummer, QStringLiteral("4711"));
        }
    }

    data.Db.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR) values (1, 'A-100');\n"));
    const auto article = FirstRowRecord<TArtikel>();
    ASSERT_TRUE(article);
    EXPECT_EQ(article->Art, daArtikel);
    EXPECT_EQ(article->Nummer, QStringLiteral("A-100"));

    // Open items: a sales document's, and any other side's (side and number
    // are their document's).
    const TDokumentRecordCase items[] = {{"A", daOPAuftrag}, {"B", daOPBestellung}, {"", daOPBestellung}};
    for (const auto &c : items) {
        SCOPED_TRACE(c.Art);
        // The item reaches its document through AUFTRAGLFDNR 1. The documents loop left its "X"
        // row in AUFTRAG with that same LFDNR, so both tables are emptied, items before the
        // documents they point to.
        data.Db.Exec(QStringLiteral("delete from OFFPOS;\n"
                                    "delete from AUFTRAG;\n"
                                    "insert into AUFTRAG (LFDNR, ART, AUFTRAGNR) values (1, '%1', '2001');\n"
                                    "insert into OFFPOS (LFDNR, AUFTRAGLFDNR) values (1, 1);\n")
                         .arg(QString::fromLatin1(c.Art)));
        const auto record = FirstRowRecord<TOffpos>();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->Art, *c.Expected);
        EXPECT_EQ(record->Nummer, QStringLiteral("2001"));
    }

    // A table object of none of the kinds.
    data.Db.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME) values (1, 'ADM', 'Verwalter');\n"));
    // The row is there, so an empty result comes from the table object's kind and not from an
    // empty table.
    EXPECT_FALSE(FirstRowRecord<TBenutzer>());
}

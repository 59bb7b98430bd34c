// What the user can get wrong: a name or code that exists already, a store
// still in use, filters copied between objects of different kinds. Each is
// a typed error with a German message, and the row stays in edit. Beside
// them the check-digit status of EAN codes and the find of article groups.

#include "articledb.h"

#include "model/articleerrors.h"
#include "model/btobj.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Drives real table objects through their edit cycle (open, insert or find, set fields, post or
// delete) against the database held in Db, and checks what a refused call leaves behind. Rows a
// refusal needs are created first, by SQL helpers of Db or through the object itself. The call
// must then throw its typed error with the exact German text, and the object must keep its state
// and its current row. The row counts rely on a database that starts without stores of its own.
class Eingaben : public ::testing::Test {
protected:
    TArticleDatabase Db;
};

// Inserts a row through the object and posts it; the second call must be refused.
struct TDuplicateCase {
    const char *Name;
    // A function rather than a ready object, so that each object is fetched only when its case
    // runs.
    std::function<TZNDBObject *()> Take;
    // Called twice per case, so it must set the same values both times; that repetition is what
    // makes the second row a duplicate.
    std::function<void(TZNDBObject &)> Fill;
    const char *Message;
};

} // namespace

TEST_F(Eingaben, DuplicatesAreRefusedWithAClearMessage)
{
    // The lambdas below hold these two by reference, so they must live as long as the list of
    // cases. The store is called "Nord" so that the first insert of "Süd" is no duplicate yet.
    const int artikel = Db.Artikel(QStringLiteral("A"));
    const int lager = Db.Lager(QStringLiteral("Nord"));
    // Each Fill casts to the class its Take returns; a mismatched pair ends in std::bad_cast, not
    // in a wrong field being set.
    const std::vector<TDuplicateCase> cases = {
        {"Lager", [] { return TLager::GetObj(); },
         [](TZNDBObject &o) { dynamic_cast<TLager &>(o).Set_LAGER(QStringLiteral("Süd")); },
         "Ein Lager mit dem Namen \"Süd\" ist bereits vorhanden. Bitte wählen Sie einen anderen Namen."},
        {"Lagerbestand", [] { return TLagerBestand::GetObj(); },
         [&](TZNDBObject &o) {
             auto &b = dynamic_cast<TLagerBestand &>(o);
             b.Set_ARTIKELLFDNR(artikel);
             b.Set_LAGERLFDNR(lager);
         },
         "Für diesen Artikel gibt es in diesem Lager bereits einen Lagerbestand."},
        {"Inventur", [] { return TInventur::GetObj(); },
         [&](TZNDBObject &o) {
             auto &i = dynamic_cast<TInventur &>(o);
             // The message shows the date alone, 31.12.2025, without the midnight time set here.
             i.Set_STICHTAG(QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
             i.Set_ARTIKELLFDNR(artikel);
             i.Set_LAGERLFDNR(lager);
         },
         "Für den Stichtag 31.12.2025 gibt es in diesem Lager bereits eine Inventurzeile dieses Artikels."},
        {"EAN", [] { return TArtEAN::GetObj(); },
         [&](TZNDBObject &o) {
             auto &e = dynamic_cast<TArtEAN &>(o);
             e.Set_ARTIKELLFDNR(artikel);
             e.Set_EAN(QStringLiteral("4006381333931"));
         },
         "Der EAN-Code \"4006381333931\" ist bereits vergeben."},
        {"Artikelgruppe", [] { return TArtgrup::GetObj(); },
         [](TZNDBObject &o) { dynamic_cast<TArtgrup &>(o).Set_GRUPPE(QStringLiteral("Werkzeug")); },
         "Eine Artikelgruppe mit dem Namen \"Werkzeug\" ist bereits vorhanden. Bitte wählen Sie einen anderen Namen."},
    };
    for (const TDuplicateCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TZNObjHandle<TZNDBObject> object = PoolHandle(c.Take());
        object->OpenEmpty();
        object->Insert();
        c.Fill(*object);
        object->Post();
        // The same object takes the same values again, so only the row posted just before can be
        // in the way.
        object->Insert();
        c.Fill(*object);
        try {
            object->Post();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const EDuplicateValue &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
            // Firebird reports a violated unique constraint and a duplicate in a plain unique
            // index under different codes; either one counts.
            EXPECT_TRUE(e.HasCode(iscUniqueKeyViolation) || e.HasCode(iscNoDup));
        }
        // The refused row is still being inserted, so the user could correct the value and post
        // again.
        EXPECT_EQ(object->State(), TDataSetState::dsInsert);
        object->Cancel();
    }
}

TEST_F(Eingaben, AStoreStillInUseIsNotDeleted)
{
    const int artikel = Db.Artikel(QStringLiteral("A"));
    const int lager = Db.Lager(QStringLiteral("Voll"));
    Db.Lager(QStringLiteral("Leer"));
    // This one stock row is the only reference to "Voll"; "Leer" has none and can go at the end.
    Db.Exec(QStringLiteral("insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND) values (%1, %2, %3, 1)")
                .arg(Db.NewLfdnr())
                .arg(artikel)
                .arg(lager));
    TZNObjHandle<TLager> lagerObjekt = TLager::GetObjHandle();
    lagerObjekt->Open();
    // Delete works on the current row, so the test must stop here if the object does not stand on
    // "Voll".
    ASSERT_TRUE(lagerObjekt->FindLager(QStringLiteral("Voll")));
    try {
        lagerObjekt->Delete();
        FAIL() << "no error";
    } catch (const EStillReferenced &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Das Lager \"Voll\" kann nicht gelöscht werden, weil es noch verwendet "
                                              "wird (Lagerbestände, Lagerbuchungen oder Artikel)."));
    }
    // The refusal moves nothing: the object still stands on "Voll" and both stores exist.
    EXPECT_EQ(lagerObjekt->Get_LAGER(), QStringLiteral("Voll"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAGER")), 2);
    // The same object stays usable after the error and deletes the unused store, leaving one of
    // two.
    ASSERT_TRUE(lagerObjekt->FindLager(QStringLiteral("Leer")));
    lagerObjekt->Delete();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from LAGER")), 1);
}

TEST_F(Eingaben, FiltersAreCopiedOnlyBetweenObjectsOfOneKind)
{
    TZNObjHandle<TLager> lager = TLager::GetObjHandle();
    lager->Set_FltInLagerBestand(true);
    TZNObjHandle<TLager> kopie = TLager::GetObjHandle();
    kopie->CopyFilter(*lager);
    kopie->Open();
    EXPECT_EQ(kopie->GetCount(), 0);

    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    TZNObjHandle<TQArtikel> qartikel = TQArtikel::GetObjHandle();
    TZNObjHandle<TInventur> inventur = TInventur::GetObjHandle();
    TZNObjHandle<TArtsernr> serien = TArtsernr::GetObjHandle();
    TZNObjHandle<TLagerBestand> bestand = TLagerBestand::GetObjHandle();
    // The argument is the source and the object called is the target. Related classes are no
    // exception: TArtikel and TQArtikel refuse each other in both directions.
    EXPECT_THROW(artikel->CopyFilter(*lager), EFilterCopyMismatch);
    EXPECT_THROW(artikel->CopyFilter(*qartikel), EFilterCopyMismatch);
    EXPECT_THROW(qartikel->CopyFilter(*artikel), EFilterCopyMismatch);
    EXPECT_THROW(lager->CopyFilter(*bestand), EFilterCopyMismatch);
    EXPECT_THROW(bestand->CopyFilter(*inventur), EFilterCopyMismatch);
    EXPECT_THROW(inventur->CopyFilter(*serien), EFilterCopyMismatch);
    EXPECT_THROW(serien->CopyFilter(*artikel), EFilterCopyMismatch);
    // EXPECT_THROW does not hand out the exception, so the call is repeated to read its text,
    // which names the source class first and the target second.
    try {
        artikel->CopyFilter(*lager);
    } catch (const EFilterCopyMismatch &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("CopyFilter: Die Filter eines TLager lassen sich nicht in ein TArtikel "
                                              "übernehmen."));
    }
}

TEST_F(Eingaben, EANStatusAndArticleGroups)
{
    const int artikel = Db.Artikel(QStringLiteral("A"));
    TZNObjHandle<TArtEAN> ean = TArtEAN::GetObjHandle();
    ean->Set_FltArtikelLfdnr(artikel);
    ean->Open();
    // The first twelve digits, weighted 1 and 3 in turn, add up to 89, so the check digit is 90 -
    // 89 = 1: the code ending in 1 is right, the one ending in 2 wrong. Both wrong codes are still
    // posted; the status reports and does not block.
    for (const auto &[code, status] : {std::pair{"4006381333931", "OK"}, {"4006381333932", "Fehler"},
                                       {"abc", "Fehler"}}) {
        ean->Insert();
        ean->Set_ARTIKELLFDNR(artikel);
        ean->Set_EAN(QLatin1String(code));
        ean->Post();
        EXPECT_EQ(ean->Get_clcSTATUS(), QLatin1String(status)) << code;
    }
    // With 0 the filter must not restrict the rows to an article, or the row found below would be
    // missing.
    ean->Set_FltArtikelLfdnr(0);
    // The code was entered as "abc" and must be found by "ABC", alone among the three rows.
    ean->Set_FltEAN(QStringLiteral("ABC"));
    ean->Open();
    ASSERT_EQ(ean->GetCount(), 1);
    EXPECT_EQ(ean->Get_ARTARTIKELNR(), QStringLiteral("A"));

    TZNObjHandle<TArtgrup> gruppen = TArtgrup::GetObjHandle();
    gruppen->OpenEmpty();
    gruppen->Insert();
    // No parent reads as 0 in the object but is stored as NULL, as the query after Post shows.
    EXPECT_EQ(gruppen->Get_VATERLFDNR(), 0);
    gruppen->Set_GRUPPE(QStringLiteral("Schrauben"));
    gruppen->Post();
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select VATERLFDNR from ARTGRUP where GRUPPE = 'Schrauben'")));
    Db.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE) values (%1, 'Dübel')").arg(Db.NewLfdnr()));
    // "Dübel" was inserted by SQL behind the object's back, so the object is opened again before
    // searching.
    gruppen->Open();
    // Case is ignored, umlauts included, while a leading blank or a mere beginning of the name
    // finds nothing.
    ASSERT_TRUE(gruppen->FindGruppe(QStringLiteral("DÜBEL")));
    EXPECT_EQ(gruppen->Get_GRUPPE(), QStringLiteral("Dübel"));
    EXPECT_FALSE(gruppen->FindGruppe(QStringLiteral(" Schrauben")));
    EXPECT_FALSE(gruppen->FindGruppe(QStringLiteral("Schr")));
    // A search without a hit leaves the object on the row it had before.
    EXPECT_EQ(gruppen->Get_GRUPPE(), QStringLiteral("Dübel"));
}

// The parked states of the six big list windows on a company database: each
// in its own slot with its kind of table object, prepared for editing and
// bound to a document folder; taken back as parked; the articles' state with
// the user's marks; nothing left over when the pool is freed.

#include "schemasupport/tableclasstestdb.h"

#include "db/prgdata.h"
#include "db/znleakpool.h"
#include "addresses/formularpooladressen.h"
#include "articles/formularpoolartikel.h"
#include "documents/formularpoolbelege.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

template <class TState, class TExpected>
void ExpectParkedListState(int slot)
{
    SCOPED_TRACE(slot);
    TState *state = GetFPO<TState>();
    EXPECT_EQ(state->FormularPoolID(), slot);
    TZNDBObject *object = state->ZNDBObject;
    ASSERT_TRUE(dynamic_cast<TExpected *>(object));
    EXPECT_TRUE(object->AutoTransaction && object->AutoLock && object->AutoRefresh);
    EXPECT_EQ(state->Dokumenter.ZNDBObject, object);
    TFormularPoolObject *parked = state;
    DropFPO(parked);
    ASSERT_EQ(ParkedFPO(slot), state);
    // The next window takes the same state back, object and all.
    state = GetFPO<TState>();
    EXPECT_EQ(state->ZNDBObject, object);
    EXPECT_EQ(ParkedFPO(slot), nullptr);
    parked = state;
    DropFPO(parked);
}

} // namespace

TEST(FormularPoolKlassen, EachListStateHasItsSlotItsKindOfObjectAndItsDocumentFolder)
{
    TTableClassDatabase data;
    TPrgData &prg = PrgData();
    const auto restore = qScopeGuard([&prg, provider = prg.Provider, kuerzel = prg.BenutzerKuerzel] {
        FreeBTPool();
        prg.Provider = provider;
        prg.BenutzerKuerzel = kuerzel;
    });
    prg.Provider = &data.Provider();
    prg.BenutzerKuerzel = QStringLiteral("TST");

    ExpectParkedListState<TFPOArtikel, TArtikel>(1);
    ExpectParkedListState<TFPOKunden, TKunde>(2);
    ExpectParkedListState<TFPOLieferanten, TLieferant>(3);
    ExpectParkedListState<TFPOMitarbeiter, TMitarbeiter>(4);
    ExpectParkedListState<TFPOAuftrag, TAuftrag>(5);
    ExpectParkedListState<TFPOBestellung, TBestellung>(6);

    // The articles' marks are the user's marks of articles.
    data.Db.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR) values (1, 'A-100')"));
    auto *artikel = static_cast<TFPOArtikel *>(ParkedFPO(1));
    EXPECT_EQ(artikel->Marks->BoundObject, artikel->ZNDBObject);
    artikel->Marks->Open();
    EXPECT_TRUE(artikel->Marks->SetMark(true, 1));
    EXPECT_EQ(data.Db.Value(QStringLiteral("select count(*) from MARK where BENUTZERKUERZEL='TST' and MARTIKELLFDNR=1"))
                  .toInt(),
              1);

    EXPECT_EQ(LeakPoolObjects().size(), 6u);
    FreeBTPool();
    EXPECT_TRUE(LeakPoolObjects().empty());
}

// The letter-salutation dialog of the options on the company's BRANREDE:
// the row for every other salutation keeps its word, an empty salutation is
// refused, a salutation that exists already is refused with the unique-key
// message and the dialog stays open; a good row is saved.

#include "einsttestsupport.h"

#include "forms/zndbedits.h"
#include "model/btobj_addresses.h"
#include "options/branredeeditfrm.h"

#include <QAction>

namespace {

using BrAnredeEdit = TEinstFixture;

} // namespace

TEST_F(BrAnredeEdit, SonstKeepsItsWordAndEmptyOrDoubleSalutationsAreRefused)
{
    Db.Exec(QStringLiteral("delete from BRANREDE;"
                           "insert into BRANREDE (LFDNR, ANREDE, BRIEFANREDE) values (1, 'sonst', 'Guten Tag');"
                           "insert into BRANREDE (LFDNR, ANREDE, BRIEFANREDE) values (2, 'Herr', 'Sehr geehrter Herr "
                           "#NAME')"));
    TZNObjHandle<TBrAnrede> anreden = TBrAnrede::GetObjHandle();
    anreden->AutoTransaction = anreden->AutoLock = anreden->AutoRefresh = true;
    anreden->Open();
    for (const auto &[lfdnr, gesperrt] : {std::pair{1, true}, {2, false}}) {
        ASSERT_TRUE(anreden->FindLfdnr(lfdnr));
        TFormPtr<TfrmBrAnredeEdit> dialog = CreateBaseForm<TfrmBrAnredeEdit>();
        ASSERT_TRUE(dialog);
        dialog->SetZNDBObject(anreden.get());
        EXPECT_EQ(dialog->dbedtAnrede->isEnabled(), !gesperrt) << lfdnr;
    }

    anreden->Insert();
    TFormPtr<TfrmBrAnredeEdit> dialog = CreateBaseForm<TfrmBrAnredeEdit>();
    ASSERT_TRUE(dialog);
    dialog->SetZNDBObject(anreden.get());
    Answers.Answer(mrOk, QStringLiteral("Bitte geben Sie eine Anrede ein."));
    dialog->actBtnOk->trigger();
    EXPECT_EQ(anreden->State(), TDataSetState::dsInsert);

    Tippe(dialog->dbedtAnrede, QStringLiteral("Herr"));
    Answers.Answer(mrOk, QStringLiteral("Es ist schon ein solcher Datensatz vorhanden!"));
    dialog->actBtnOk->trigger();
    EXPECT_EQ(anreden->State(), TDataSetState::dsInsert);

    Tippe(dialog->dbedtAnrede, QStringLiteral("Frau"));
    Tippe(dialog->dbedtBriefanrede, QStringLiteral("Sehr geehrte Frau #NAME"));
    dialog->actBtnOk->trigger();
    EXPECT_EQ(anreden->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Db.Value(QStringLiteral("select BRIEFANREDE from BRANREDE where ANREDE='Frau'")).toString(),
              u"Sehr geehrte Frau #NAME");
    EXPECT_EQ(Answers.Remaining(), 0);
}

// The accounting account proposed for an address by the settings of its
// side (from the number, one collective account, a counter), and the stored
// account: kept when set, else the proposal written into the address.

#include "documentfixture.h"

#include "base/zndb.h"
#include "model/btobj.h"
#include "model/debikredinr.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace {

class AccountProposal : public TDocumentFixture {
protected:
    void SetUp() override
    {
        TDocumentFixture::SetUp();
        CreateSetupStores(Data->Provider(), QStringLiteral("TST"));
    }
    void TearDown() override
    {
        FreeSetupStores();
        TDocumentFixture::TearDown();
    }

    // The proposal for each address, by record number.
    QStringList Proposals(TAdressen &adressen)
    {
        QStringList proposals;
        adressen.Open();
        for (adressen.First(); !adressen.Eof(); adressen.Next())
            proposals << GetNewDebiKrediNr(adressen);
        return proposals;
    }
};

} // namespace

TEST_F(AccountProposal, ProposalBySettings)
{
    AddAdresse(1, "K", QStringLiteral("4711"));
    AddAdresse(2, "K", QStringLiteral("10000"));
    AddAdresse(3, "K", QStringLiteral("K4711"));
    AddAdresse(4, "L", QStringLiteral("70001"));
    AddAdresse(5, "M", QStringLiteral("1"));
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->OrderBy({adressen->FindField(QStringLiteral("LFDNR"))}, false);
    EXPECT_EQ(Proposals(*adressen), (QStringList{QStringLiteral("14711"), QStringLiteral("10000"),
                                                 QStringLiteral("K4711"), QStringLiteral("70001"), QString()}));

    SysSetup().WriteString(QStringLiteral("KunFibuKtoVorgArt"), QStringLiteral("S"));
    EXPECT_EQ(Proposals(*adressen).mid(0, 3), QStringList(3, QStringLiteral("10000")));

    // Each proposal of a counter advances it, stored or not.
    SysSetup().WriteString(QStringLiteral("KunFibuKtoVorgArt"), QStringLiteral("A"));
    EXPECT_EQ(Proposals(*adressen).mid(0, 3),
              (QStringList{QStringLiteral("10001"), QStringLiteral("10002"), QStringLiteral("10003")}));
}

TEST_F(AccountProposal, StoredAccount)
{
    AddAdresse(1, "K", QStringLiteral("4711"), QStringLiteral("NRKTO"), QStringLiteral("'1200'"));
    AddAdresse(2, "K", QStringLiteral("4712"));
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->OrderBy({adressen->FindField(QStringLiteral("LFDNR"))}, false);
    adressen->Open();
    EXPECT_EQ(GetDebiKrediNr(*adressen), QStringLiteral("1200"));
    adressen->Next();
    EXPECT_EQ(GetDebiKrediNr(*adressen), QStringLiteral("14712"));
    EXPECT_EQ(Column(QStringLiteral("select NRKTO from ADRESSEN order by LFDNR")),
              (QStringList{QStringLiteral("1200"), QStringLiteral("14712")}));

    // Switched off, nothing is proposed or stored.
    SysSetup().WriteBool(QStringLiteral("FibuDebitKreditKtoAutom"), false);
    Exec(QStringLiteral("update ADRESSEN set NRKTO=NULL where LFDNR=2"));
    adressen->Open();
    adressen->Last();
    EXPECT_TRUE(GetDebiKrediNr(*adressen).isEmpty());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from ADRESSEN where NRKTO is null")), 1);
}

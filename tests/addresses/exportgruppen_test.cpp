// The group column of address exports reads the address's groups through the
// database procedure once the addresses module is registered; without it it
// stays empty.

#include "schemasupport/tableclasstestdb.h"

#include "common/prgdataguard.h"
#include "addresses/addressesmodule.h"
#include "forms/znexportitem.h"
#include "model/btobj_addresses.h"

#include <gtest/gtest.h>

// Builds one export item on an open address object and reads its text as the cursor moves, so the
// group list is worked out for the current record each time and not fixed when the item is made.
TEST(ExportAdrGruppen, TheGroupColumnShowsTheAddressGroups)
{
    TTableClassDatabase data;
    // Declared after the database, so the previous provider is back in place before the database
    // goes away.
    const auto provider = TemporaryValue(PrgData().Provider, &data.Provider());
    data.Db.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR) values (1, 'K', '1');\n"
                                "insert into ADRESSEN (LFDNR, ART, NR) values (2, 'K', '2');\n"
                                "insert into GRUPPEN (LFDNR, KURZBEZ) values (1, 'Handel');\n"
                                "insert into GRUPPEN (LFDNR, KURZBEZ) values (2, 'Export');\n"
                                "insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (1, 1, 1);\n"
                                "insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (2, 1, 2);\n"));
    TZNObjHandle<TAdressen> adressen = TAdressen::GetObjHandle();
    adressen->Open();
    ASSERT_TRUE(adressen->FindLfdnr(1));
    {
        // Has to run before RegisterAddressesModule, because the test never takes the registration
        // back.
        TZNExportAdrGruppeItem without(QStringLiteral("GRUPPE"), adressen.get());
        EXPECT_EQ(without.Get_DisplayText(), QString());
    }
    RegisterAddressesModule();
    TZNExportAdrGruppeItem gruppe(QStringLiteral("GRUPPE"), adressen.get());
    EXPECT_EQ(gruppe.Get_DisplayText(), QStringLiteral("Handel;Export"));
    // The same item is kept; only the cursor moves, to an address without a GRZUORD row.
    ASSERT_TRUE(adressen->FindLfdnr(2));
    EXPECT_EQ(gruppe.Get_DisplayText(), QString()); // no groups
}

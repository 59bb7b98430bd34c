// The company's standard forms kept up with the catalogue the program
// brings: a new company takes all of it once; after an update of the
// catalogue a company gets the forms of the modules it has none of, never
// a second form for a module it keeps its own for; a module whose forms the
// user deleted stays without while the catalogue is the one it took; and a
// second workstation opening the company at the same moment inserts nothing
// twice.

#include "printwindowsfixture.h"

#include "../common/dbtestsupport.h"
#include "db/znconnectionset.h"
#include "printwindows/druckenwebdownload.h"
#include "printwindows/standardformularstand.h"


namespace {

class StandardformularStand : public TPrintWindowsFixture {
protected:
    int Formulare() { return Count(QStringLiteral("select count(*) from DRUCKFORMULAR")); }
    int Katalog()
    {
        QList<TDruckformularKatalogEintrag> eintraege;
        QString fehler;
        EXPECT_TRUE(ParseDruckformularKatalog(Quelle.Get(QStringLiteral("_formulare.xml")), eintraege, fehler));
        return int(eintraege.size());
    }
    QString Stand()
    {
        return Value(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL = 'SYS' and "
                                    "SCHLUESSEL = 'StandardformulareStand'"))
            .toString();
    }

    TDruckformularKatalogOrdner Quelle{DruckformularKatalogOrdner()};
};

} // namespace

TEST_F(StandardformularStand, ANewCompanyTakesTheWholeCatalogueOnce)
{
    ASSERT_EQ(Formulare(), 0);
    EXPECT_EQ(StandardformulareErgaenzen(Quelle), Katalog());
    EXPECT_EQ(Formulare(), Katalog());
    EXPECT_FALSE(Stand().isEmpty());
    // The next start finds the catalogue taken.
    EXPECT_EQ(StandardformulareErgaenzen(Quelle), 0);
    EXPECT_EQ(Formulare(), Katalog());
}

TEST_F(StandardformularStand, AnUpdateBringsOnlyWhatTheCompanyLacks)
{
    StandardformulareErgaenzen(Quelle);
    // The user renamed the invoice and deleted the customer list; while the
    // catalogue stays the one taken, nothing comes back.
    Exec(QStringLiteral("update DRUCKFORMULAR set BEZEICHNUNG = 'Rechnung Meier' where MODUL = 'AtrLRG'"));
    Exec(QStringLiteral("delete from DRUCKFORMULAR where MODUL = 'Kun' and TYP = 'L'"));
    EXPECT_EQ(StandardformulareErgaenzen(Quelle), 0);

    // An update whose catalogue differs: the customer list is back, the
    // renamed invoice keeps its place alone, the customer label is not doubled.
    Exec(QStringLiteral("update SETUP set WERT = 'alt' where BENUTZERKUERZEL = 'SYS' and "
                        "SCHLUESSEL = 'StandardformulareStand'"));
    EXPECT_EQ(StandardformulareErgaenzen(Quelle), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULAR where MODUL = 'Kun' and TYP = 'L'")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULAR where MODUL = 'Kun' and TYP = 'E'")), 1);
    EXPECT_EQ(Value(QStringLiteral("select list(BEZEICHNUNG) from DRUCKFORMULAR where MODUL = 'AtrLRG'")).toString(),
              QStringLiteral("Rechnung Meier"));
    EXPECT_NE(Stand(), QStringLiteral("alt"));
}

// The other workstation has just written the stand and not yet committed:
// this one inserts nothing, and once the other commits, the forms are there
// once.
TEST_F(StandardformularStand, ASecondWorkstationAtTheSameMomentInsertsNothingTwice)
{
    TZNConnectionSet andere;
    OpenDatabaseFile(andere, Host->Data->Db.Dir->filePath(QStringLiteral("firma.fdb")));
    TZNDBProvider &provider = andere.Provider();
    provider.StartTransaction();
    provider.GetZNDBQuery(QStringLiteral("insert into SETUP (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) values "
                                         "(gen_id(GEN_LFDNR, 1), 'SYS', 'StandardformulareStand', 'andere')"),
                          false)
        ->ExecSQL();
    EXPECT_THROW(StandardformulareErgaenzen(Quelle), std::exception);
    EXPECT_EQ(Formulare(), 0);
    provider.Rollback();
    // The program's own start logs the conflict and goes on.
    provider.StartTransaction();
    provider.GetZNDBQuery(QStringLiteral("insert into SETUP (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) values "
                                         "(gen_id(GEN_LFDNR, 1), 'SYS', 'StandardformulareStand', 'andere')"),
                          false)
        ->ExecSQL();
    EXPECT_EQ(StandardformulareErgaenzen(), 0);
    EXPECT_EQ(Formulare(), 0);
    provider.Commit();
    // Its stand is not this program's catalogue: the next start of this one takes it.
    EXPECT_EQ(StandardformulareErgaenzen(Quelle), Katalog());
}

// After the program's own registration of its modules every one of the 58
// print modules makes an object of its class with each print type, opens
// empty on the fresh company (InitLayout, the designer's way) and offers the
// designer the names its forms use.

#include "mainwindow/mainwindowfixture.h"

#include "app/programmodules.h"
#include "printing/btdrucken.h"
#include "printing/druckmodule.h"

using DruckModuleProgram = TMainWindowFixture;

// Walks the program's register of print modules in two passes over objects that are built through
// each entry's DruckenClass. The first pass takes every registered module with three print types
// and only asks that construction and InitLayout get through. The second takes a hand-kept table
// of modules, one print type each, and looks up field names in the laid-out object. The main
// window has to start and RegisterProgramModules has to run before either pass, since both read
// the shared register behind DruckModule().
TEST_F(DruckModuleProgram, EveryModuleMakesItsClassAndOffersItsNames)
{
    // Written to the ini before the window is built, so the setting is already there when Start
    // runs.
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    RegisterProgramModules();

    // An exact count: registering a further module or dropping one ends the test here until the
    // number is changed with it.
    ASSERT_EQ(DruckModule().count(), 58);
    for (int i = 0; i < DruckModule().count(); ++i) {
        const TDruckModulItem &item = DruckModule().Get_Items(i);
        SCOPED_TRACE(item.Modul.toStdString());
        ASSERT_TRUE(item.DruckenClass);
        // Every module has to accept all three letters, also those its callers do not use; the
        // table further down uses only "L" and "E".
        for (const char *typ : {"L", "E", "K"}) {
            try {
                const std::unique_ptr<TCustomBTDrucken> drucken = item.DruckenClass(QLatin1String(typ));
                ASSERT_TRUE(drucken);
                EXPECT_EQ(drucken->DruckTyp, QLatin1String(typ));
                drucken->InitLayout();
            } catch (const std::exception &e) {
                // An exception from one combination is recorded with its letter and the loops go
                // on, so a single run lists every module that throws. A null class or a null
                // object, in contrast, ends the test at once.
                ADD_FAILURE() << typ << ": " << e.what();
            }
        }
    }

    // A few names of each kind, as the forms and the designer know them:
    // the print type the module's callers use.
    struct TFall {
        // Modul is the key handed to FindModul, and Typ goes to the constructor as it stands.
        const char *Modul, *Typ;
        std::vector<const char *> Namen;
    } faelle[] = {
        {"Kun", "E", {"KdNr", "Gruppe", "Land-Name", "Land_Name", "Seit", "Mark", "NAME"}},
        {"AnsprechK", "L", {"Gruppe", "Freifeld01", "Mark"}},
        {"Art", "L", {"SummeInventur", "Lieferant_Gruppe", "Lieferant_Land-Name", "HTML-Text", "VK1BruttoEuro"}},
        {"KunPreis", "L", {"VK", "VKabMen", "Gruppe"}},
        {"ArtPreis-K", "L", {"VK", "VKabMen", "Mark"}},
        {"ArtKun", "L", {"Auftrag_Land-Name", "Auftrag_Gruppe", "Kunde_Gruppe", "Auftragnr", "DatumVon"}},
        {"ArtLfr", "L", {"Bestellung_Land_Name", "Lieferant_Gruppe", "Bestellungnr", "DatumBis"}},
        {"ArtSernr", "L", {"Kunde_Gruppe", "Lieferant_Land-Name", "Mark"}},
        {"Artstlst", "L", {"EKGesamtPreis", "VKGesamtPreis", "SummeErtrag", "SummeMenge", "SummeEK", "SummeVK"}},
        {"AtrEAdr", "E", {"KdNr", "Kunde_Gruppe", "LieferAdr_Gruppe", "Land-Name", "Mark"}},
        {"AtrEArt", "E", {"Artikel_ARTIKELNR", "Kunde_NAME"}},
        {"AtrESon", "E", {"Euro", "EndbetragEuro", "KdNr"}},
        {"AtrLAL", "L", {"SummeAuftragswert", "SummeAuftragswertNetto", "Auftragart", "Anzahl", "Vertreter_Gruppe"}},
        {"AtrLPL", "L", {"SummeProvision", "SummeBezProvision", "SummeBezAuftragswertNetto"}},
        // The company has no calendar tables: the tasks offer what they have.
        {"Aufgaben-K", "L", {"Prioritaet", "Gruppe"}},
        {"Aufgaben", "L", {"Prioritaet"}},
        {"BstEAdr", "E", {"KdNr", "Lieferant_Gruppe"}},
        {"BstEArt", "E", {"Artikel_ARTIKELNR", "Lieferant_NAME"}},
        {"BstLBL", "L", {"Lieferant_Gruppe", "Lieferant_Land-Name", "Mark"}},
        {"Inventur", "L", {"InventurVom"}},
        {"KontakteK", "L", {"SummeDauer", "Durchschnitt", "Gruppe", "Mark"}},
        {"Kontaktliste", "L", {"SummeDauer", "Durchschnitt", "Mark"}},
        {"KunArt", "L", {"DatumVon", "DatumBis", "Gruppe"}},
        {"KunSernr", "L", {"Gruppe", "Lieferant_Gruppe", "Artikel_Mark"}},
        {"LfrSernr", "L", {"Gruppe", "Kunde_Gruppe", "Artikel_Mark"}},
        {"LagerBestandArt", "L", {"ARTIKELNR", "BESTAND"}},
        {"LfrArt", "L", {"Gewinnspanne", "Mark", "Gruppe"}},
        {"LfrArtPos", "L", {"DatumVon", "Gruppe"}},
        {"MabKun", "L", {"Gruppe", "Land-Name"}},
        {"OpoLAtr", "L", {"SummeOffenerBetrag", "SummeAuftragswert", "SummeZahlbetrag", "Kunde_Gruppe",
                          "Auftrag_Land-Name", "Mark"}},
    };
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.Modul);
        // FindModul gives a pointer, tested before use, so a key in the table that is not
        // registered ends the test instead of crashing it.
        const TDruckModulItem *item = DruckModule().FindModul(QLatin1String(fall.Modul));
        ASSERT_TRUE(item && item->DruckenClass);
        const std::unique_ptr<TCustomBTDrucken> drucken = item->DruckenClass(QLatin1String(fall.Typ));
        // The names are looked up only after InitLayout, as the designer would meet them. Each
        // missing name is then reported by itself, because the check in the loop does not stop at
        // the first one.
        drucken->InitLayout();
        for (const char *name : fall.Namen)
            EXPECT_NE(drucken->FindItem(true, true, QString::fromUtf8(name)), nullptr) << name;
    }
}

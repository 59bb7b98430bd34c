// The module registry: readers asked in the order the modules registered
// them, the first that knows an object answers; form-pool slots unique among
// all modules; side-bar and menu entries in their order; services by name;
// and a registry that forgets everything when reset (as after every test).

#include "schemasupport/tableclasstestdb.h"

#include "base/assertion.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "printing/btdrucken.h"
#include "printing/druckmodule.h"
#include "schema/btobj_system.h"

#include <gtest/gtest.h>

namespace {

// The cast on a pointer gives null for other classes instead of throwing. Their answer is the
// empty kind, which the registry takes as "not known here" and passes on to the next reader.
TNavigatorKind BenutzerKind(const TZNDBObject &object)
{
    return dynamic_cast<const TBenutzer *>(&object) ? TNavigatorKind{nkAdresse, QStringLiteral("TfrmBenutzer")}
                                                    : TNavigatorKind{};
}

// Here "not known" is an empty optional, since a record has no value of its own for it.
std::optional<TDokumentRecord> VersionRecord(const TZNDBObject &object)
{
    if (!dynamic_cast<const TTableVersions *>(&object))
        return std::nullopt;
    return TDokumentRecord{daArtikel, QStringLiteral("V1"), QString()};
}

// Joins submenu and caption with a slash, so an entry directly in the menu shows as "/Kunden" and
// one in a submenu as "Neu/Artikel". One list comparison then checks order and submenu together.
QStringList Captions(const QList<TMenuEntry> &entries)
{
    QStringList captions;
    for (const TMenuEntry &entry : entries)
        captions << entry.SubMenu + u'/' + entry.Caption;
    return captions;
}

} // namespace

TEST(ModuleRegistry, ReadersAnswerForTheObjectsTheyKnowInTheirOrder)
{
    TTableClassDatabase data;
    TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
    TZNObjHandle<TTableVersions> versions = TTableVersions::GetObjHandle();
    TModuleRegistry &registry = ModuleRegistry();
    EXPECT_EQ(registry.NavigatorKindOf(*users).Art, nkNone); // nobody registered yet

    registry.AddNavigatorKindReader([](const TZNDBObject &) { return TNavigatorKind{}; }); // knows nothing
    registry.AddNavigatorKindReader(BenutzerKind);
    // Accepts every object and is therefore registered last. Were it asked before BenutzerKind,
    // the users would come back as nkArtikel and the next check would fail.
    registry.AddNavigatorKindReader([](const TZNDBObject &) { return TNavigatorKind{nkArtikel, QString()}; });
    EXPECT_EQ(registry.NavigatorKindOf(*users).WindowClass, "TfrmBenutzer");
    EXPECT_EQ(registry.NavigatorKindOf(*versions).Art, nkArtikel); // the last reader knows everything

    registry.AddDokumentRecordReader(VersionRecord);
    EXPECT_FALSE(registry.DokumentRecordOf(*users));
    // Must stop the test on failure, because the following line dereferences the optional.
    ASSERT_TRUE(registry.DokumentRecordOf(*versions));
    EXPECT_EQ(registry.DokumentRecordOf(*versions)->Nummer, "V1");
}

TEST(ModuleRegistry, EachFormPoolSlotBelongsToOneClass)
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterFormPoolClass(QStringLiteral("TFPOKunden"), 2);
    registry.RegisterFormPoolClass(QStringLiteral("TFPOKunden"), 2); // the same again: no harm
    EXPECT_EQ(registry.FormPoolSlot(QStringLiteral("TFPOKunden")), 2);
    // Slot 0 is the answer for a class without a slot, which is why it cannot be registered
    // itself.
    EXPECT_EQ(registry.FormPoolSlot(QStringLiteral("TFPOArtikel")), 0);
    // Two separate conflicts: first another class wants the taken slot 2, then the class that
    // already has slot 2 asks for slot 3.
    EXPECT_THROW(registry.RegisterFormPoolClass(QStringLiteral("TFPOArtikel"), 2), EAssertionFailed);
    EXPECT_THROW(registry.RegisterFormPoolClass(QStringLiteral("TFPOKunden"), 3), EAssertionFailed);
    // Both values lie just outside the usable slots: 0 means "none", and SlotCount is already one
    // too many.
    for (int slot : {0, TFormularPoolObject::SlotCount})
        EXPECT_THROW(registry.RegisterFormPoolClass(QStringLiteral("TFPOArtikel"), slot), EAssertionFailed) << slot;
    // The refused attempts must not have left a partial registration behind.
    EXPECT_EQ(registry.FormPoolSlot(QStringLiteral("TFPOArtikel")), 0);
}

TEST(ModuleRegistry, EntriesComeInTheirOrderTheFirstRegisteredFirstOnATie)
{
    TModuleRegistry &registry = ModuleRegistry();
    // Registered with 30 before 10, so the expected list can only come from sorting by the order
    // number.
    registry.AddMenuWindows(mmStammdaten, {{"Lieferanten", "TfrmLieferanten", 30}, {"Kunden", "TfrmKunden", 10}});
    registry.AddMenuWindows(mmAuftraege, {{"Aufträge", "TfrmAuftrag", 10}});
    TMenuEntry neu;
    neu.Menu = mmStammdaten;
    neu.SubMenu = QStringLiteral("Neu");
    neu.Caption = QStringLiteral("Artikel");
    // Ties with "Kunden", which also has 10. It was registered later and so comes second, ahead of
    // "Lieferanten" with 30.
    neu.Order = 10;
    registry.AddMenuEntry(neu);
    EXPECT_EQ(Captions(registry.MenuEntries(mmStammdaten)), QStringList({"/Kunden", "Neu/Artikel", "/Lieferanten"}));
    EXPECT_EQ(Captions(registry.MenuEntries(mmAuftraege)), QStringList({"/Aufträge"}));
    EXPECT_TRUE(registry.MenuEntries(mmExtras).isEmpty());

    registry.AddSideBarWindows({{"Artikel", "TfrmArtikel", 40}, {"Kunden", "TfrmKunden", 10}});
    ASSERT_EQ(registry.SideBarEntries().size(), 2);
    EXPECT_EQ(registry.SideBarEntries().first().WindowClass, "TfrmKunden");
}

TEST(ModuleRegistry, ServicesAnswerByNameAndResetForgetsEverything)
{
    TModuleRegistry &registry = ModuleRegistry();
    // Calling an unknown service is no error: it gives an invalid QVariant.
    EXPECT_FALSE(registry.CallService(QStringLiteral("Doppelt")).isValid());
    registry.RegisterService(QStringLiteral("Doppelt"), [](const QVariantMap &arguments) -> QVariant {
        return 2 * arguments.value(QStringLiteral("Zahl")).toInt();
    });
    EXPECT_TRUE(registry.HasService(QStringLiteral("Doppelt")));
    EXPECT_EQ(registry.CallService(QStringLiteral("Doppelt"), {{QStringLiteral("Zahl"), 21}}).toInt(), 42);

    // From here on the test registers several kinds of entry, so that the checks after Reset have
    // something that could have survived.
    TFormClass window;
    window.Name = QStringLiteral("TfrmStandIn");
    registry.RegisterWindowClass(window);
    registry.RegisterRemoteHandler(4, [](const TRemoteCall &) { return qint64(0); });
    registry.AddSideBarWindows({{"Kunden", "TfrmKunden", 10}});
    registry.RegisterFormPoolClass(QStringLiteral("TFPOKunden"), 2);
    // The factory returns a null pointer. It is not called in this test; what counts is whether
    // the print module has a factory at all.
    registry.RegisterDruckenClass(QStringLiteral("TDruckenAuftrag"),
                                  [](const QString &) { return std::unique_ptr<TCustomBTDrucken>(); });
    // Registering the class also reaches the print module table, which lives outside the registry.
    // Reset has to clear the entry there too, as the last check shows.
    ASSERT_TRUE(DruckModule().FindModul(QStringLiteral("AtrLRG"))->DruckenClass);

    registry.Reset();
    EXPECT_FALSE(registry.HasService(QStringLiteral("Doppelt")));
    EXPECT_EQ(registry.FindWindowClass(QStringLiteral("TfrmStandIn")), nullptr);
    EXPECT_TRUE(registry.RemoteHandlers().isEmpty());
    EXPECT_TRUE(registry.SideBarEntries().isEmpty());
    EXPECT_EQ(registry.FormPoolSlot(QStringLiteral("TFPOKunden")), 0);
    EXPECT_FALSE(DruckModule().FindModul(QStringLiteral("AtrLRG"))->DruckenClass);
}

// The test programs reset the registry after every test: what the first test
// registers is gone for the second (GoogleTest runs a suite's tests in the
// order they are written).
TEST(ModuleRegistryBetweenTests, AFirstTestRegisters)
{
    ModuleRegistry().RegisterService(QStringLiteral("Übrig"), [](const QVariantMap &) { return QVariant(1); });
    EXPECT_TRUE(ModuleRegistry().HasService(QStringLiteral("Übrig")));
}

TEST(ModuleRegistryBetweenTests, TheNextFindsNothingOfIt)
{
    // Proves something only if the test above ran earlier in the same process.
    EXPECT_FALSE(ModuleRegistry().HasService(QStringLiteral("Übrig")));
}

// The program data: the three stores and their precedence, the program INI
// with its writable copy, Data.ini with its companies, the derived values.

#include "prgfixture.h"

#include "base/exceptions.h"
#include "base/zdinifiles.h"
#include "base/zdmsgboxscript.h"
#include "base/zdstr.h"

#include <latch>
#include <thread>

namespace {

// A test first fills the stores it needs, in the registry, in Prog (the program folder) or in
// Config (the user's writable folder), and then reads them through a TPrgData. A second object in
// a test shows what really reached the files, as opposed to what the first one still holds in
// memory.
class PrgData_ : public TPrgFolderTest {
protected:
    // The computer's own section of the program INI.
    static QString S() { return QStringLiteral("[") + PrgComputerName() + u']'; }

    // The key must be the one that UseBT85 leads to, path plus version 8.5, or ReadData would not
    // find the values. A failed ASSERT leaves only this helper; the calling test runs on.
    void WriteRegistry(const QList<QPair<QString, QString>> &values)
    {
        TzdRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(registry.OpenKey(QStringLiteral("Software\\Brelvik\\Tessaro\\8.5"), true));
        for (const auto &[name, value] : values)
            registry.WriteString(name, value);
    }

    // The product is chosen before anything is read, because it decides the registry key, the name
    // of the program INI and the default login.
    std::unique_ptr<TPrgData> Made()
    {
        auto prg = std::make_unique<TPrgData>();
        prg->UseBT85();
        return prg;
    }
};

} // namespace

// No product is chosen here: product 0 has the name for unknown products, and there is no database
// user until a product switch sets one.
TEST_F(PrgData_, StartsWithTheDocumentedValues)
{
    TPrgData prg;
    EXPECT_EQ(prg.ProgrammPfad, Prog);
    EXPECT_EQ(prg.Produkt, 0);
    EXPECT_EQ(prg.Get_Produktname(), "Unbekannt");
    EXPECT_EQ(prg.Get_Versionsnr(), "1.0");
    EXPECT_EQ(prg.Waehrung, "EUR");
    EXPECT_EQ(prg.FormatBetrag, ",0.00");
    EXPECT_EQ(prg.FormatDatumZeit, "dd.MM.yyyy hh:mm:ss");
    EXPECT_EQ(prg.PacketRecords, -1);
    EXPECT_TRUE(prg.CanDropFields && prg.CanDropKeys && prg.CanDropIndizes && prg.CheckSameVersion);
    EXPECT_FALSE(prg.AskDropFields || prg.MetaCheckDisable || prg.NoChangeFields);
    EXPECT_TRUE(prg.Mandanten.Sorted());
    EXPECT_TRUE(prg.DBUser.isEmpty());
}

TEST_F(PrgData_, ProductSwitchesSetVersionKeyAndDefaultLogin)
{
    TPrgData prg;
    prg.UseBT85();
    prg.VersionMinor = 7; // a second call must not reset anything
    prg.UseBT85();
    EXPECT_EQ(prg.VersionMinor, 7);
    // Back to 5, so that the key and the name checked below end in 8.5.
    prg.VersionMinor = 5;
    EXPECT_EQ(prg.RegistryPfad + prg.Get_RegistryVersionsnr(), "Software\\Brelvik\\Tessaro\\8.5");
    EXPECT_EQ(prg.PrgIniName, "Tessaro.ini");
    EXPECT_EQ(prg.Get_CompleteName(), "Brelvik Tessaro 8.5");
    EXPECT_EQ(prg.DBUser, "SYSDBA");
    EXPECT_EQ(prg.DBPassword, "masterkey");
    EXPECT_EQ(prg.DBRole, "ADMINISTRATOR");

    TPrgData kv;
    kv.UseKV3();
    EXPECT_EQ(kv.RegistryPfad + kv.Get_RegistryVersionsnr(), "Software\\Brelvik\\Kuvara\\3.0");
    EXPECT_EQ(kv.PrgIniName, "Kuvara.ini");
    EXPECT_EQ(kv.Get_Produktname(), "Brelvik Kuvara");
    TPrgData bt8;
    bt8.UseBT8();
    EXPECT_EQ(bt8.Get_Versionsnr(), "8.0");
    EXPECT_EQ(ProduktName(3), "Brelvik Sondrix");
    // A number without a product gives the same name as product 0.
    EXPECT_EQ(ProduktName(9), "Unbekannt");
}

// VNGE asks whether the program is at least the given version, and the major number decides first:
// 8.5 passes for 7.9 although 5 is less than 9, and 9.0 passes for 8.5 although 0 is less than 5.
// VNE wants both numbers equal.
TEST_F(PrgData_, VersionTests)
{
    TPrgData prg;
    prg.UseBT85();
    EXPECT_TRUE(prg.VNGE(8, 5));
    EXPECT_TRUE(prg.VNGE(8, 4));
    EXPECT_TRUE(prg.VNGE(7, 9));
    EXPECT_FALSE(prg.VNGE(8, 6));
    EXPECT_FALSE(prg.VNGE(9, 0));
    prg.VersionMajor = 9;
    prg.VersionMinor = 0;
    EXPECT_TRUE(prg.VNGE(8, 5));
    EXPECT_TRUE(prg.VNE(9, 0));
    EXPECT_FALSE(prg.VNE(8, 5));
    // PVNGE also compares the product: at 9.0 product 1 passes for 8.5, while product 2 fails even
    // for 1.0.
    EXPECT_TRUE(prg.PVNGE(1, 8, 5));
    EXPECT_FALSE(prg.PVNGE(2, 1, 0));
}

TEST_F(PrgData_, DecimalSettersKeepFormatsAndTheProcessCountsInStep)
{
    TPrgData prg;
    prg.Set_DezStMenge(0);
    prg.Set_DezStPreis(3);
    prg.Set_DezStGPreis(4);
    // The format gets one zero per decimal place, so 3 gives ",0.000". With 0 places the point
    // stays.
    EXPECT_EQ(prg.FormatMenge(), ",0.");
    EXPECT_EQ(prg.FormatPreis(), ",0.000");
    EXPECT_EQ(prg.FormatGPreis(), ",0.0000");
    // DecimalPlaces() is shared by the process, and the setters of this one object have to reach
    // it too.
    EXPECT_EQ(DecimalPlaces().DezStMenge, 0);
    EXPECT_EQ(DecimalPlaces().DezStPreis, 3);
    prg.Set_DezStMenge(-2); // a broken setting must not give a broken format
    EXPECT_EQ(prg.DezStMenge(), 0);
    EXPECT_EQ(prg.FormatMenge(), ",0.");
}

TEST_F(PrgData_, ConnectionString)
{
    TPrgData prg;
    prg.DBName = QStringLiteral("C:\\data\\x.fdb");
    EXPECT_EQ(prg.Get_DBConnectionString(), "C:\\data\\x.fdb");
    prg.DBServer = QStringLiteral("srv");
    // The server is put in front with a colon; the colon of the drive letter stays part of the
    // path.
    EXPECT_EQ(prg.Get_DBConnectionString(), "srv:C:\\data\\x.fdb");
    prg.DBServer.clear();
    prg.DBName = QStringLiteral("/var/lib/tessaro/firma.fdb"); // embedded: the path alone
    EXPECT_EQ(prg.Get_DBConnectionString(), "/var/lib/tessaro/firma.fdb");
}

// The registry holds five values, and each INI file replaces some of them. DBUser comes from the
// program INI and DBName and DBPassword from Data.ini, all three over the registry; DBServer is
// only in the registry and survives both. User and password are stored encrypted and come back as
// plain text.
TEST_F(PrgData_, LaterStoresOverrideOnlyWhatTheyHold)
{
    WriteRegistry({{"Pfad", "/opt/tessaro"},
                   {"DBServer", " regsrv "},
                   {"DBName", "reg.fdb"},
                   {"DBUser", Encrypt("reguser")},
                   {"DBPassword", Encrypt("regpw")}});
    WriteText(Prog + "Tessaro.ini", "[DB]\nDBUser=" + Encrypt("iniuser") + "\nDBRole=ADMIN\n");
    WriteText(Prog + "Data.ini", "[Net]\nDBName=net.fdb\nDBPassword=" + Encrypt("datapw") + "\n");
    auto prg = Made();
    prg->ReadData();
    // Folder paths get a closing slash when read, so file names can be appended directly.
    EXPECT_EQ(prg->InstallPfad, "/opt/tessaro/");
    EXPECT_EQ(prg->DBServer, "regsrv"); // trimmed
    // DBServerIni keeps the server as the store names it, even when DBServer is later replaced by
    // an IP address.
    EXPECT_EQ(prg->DBServerIni, "regsrv");
    EXPECT_EQ(prg->DBName, "net.fdb");
    EXPECT_EQ(prg->DBUser, "iniuser");
    EXPECT_EQ(prg->DBPassword, "datapw");
    EXPECT_EQ(prg->DBRole, "ADMIN");
    EXPECT_TRUE(prg->DBAdminPassword.isEmpty());
}

TEST_F(PrgData_, WithoutAnyStoreTheDefaultsStay)
{
    auto prg = Made();
    prg->ReadData();
    EXPECT_TRUE(prg->DBServer.isEmpty());
    EXPECT_TRUE(prg->DBName.isEmpty());
    EXPECT_EQ(prg->DBUser, "SYSDBA");
    EXPECT_EQ(prg->DBPassword, "masterkey");
    EXPECT_TRUE(prg->FoundDataini.isEmpty());
    // The list names the places looked at, found or not, in search order and separated by CRLF.
    // FoundDataini is the one that stays empty.
    EXPECT_EQ(prg->SearchedDataIni, Prog + "Data.ini\r\n" + Config + "Data.ini");
}

TEST_F(PrgData_, ProgramIniComputerSectionAndSwitches)
{
    // The values cover the ways of writing a switch: 5 and 0x1 both count as true, 0 as false.
    // Mandant carries the prefix MD- in the file and loses it in memory.
    WriteText(Prog + "Tessaro.ini", S() + "\nMandant=MD-Firma\nLastUser=AB\nPfadzurServerDB=/srv/db\nPacketRecords=50\n"
                                          "NoSplash=1\nSchnittstelleBT=8.5\nDBInterface=IBObjects\n"
                                          "[MetaCheck]\nDisable=1\nCanDropKeys=0\nAskDropFields=0x1\n"
                                          "[DB]\nUseIBObjects=1\nEmbeddedFirebird=5\nUseDBServerIP=0\n");
    auto prg = Made();
    prg->ReadPrgIni();
    EXPECT_EQ(prg->Mandant, "Firma");
    EXPECT_EQ(prg->LastUser, "AB");
    EXPECT_EQ(prg->PfadzurServerDB, "/srv/db/");
    EXPECT_EQ(prg->PacketRecords, 50);
    EXPECT_TRUE(prg->NoSplash);
    EXPECT_EQ(prg->SchnittstelleBT, "8.5");
    EXPECT_EQ(prg->DBInterface, "IBObjects");
    EXPECT_TRUE(prg->MetaCheckDisable);
    EXPECT_FALSE(prg->CanDropKeys);
    EXPECT_TRUE(prg->CanDropFields);
    EXPECT_TRUE(prg->AskDropFields);
    EXPECT_TRUE(prg->UseIBObjects);
    EXPECT_TRUE(prg->EmbeddedFirebird);

    // Without the key the company chosen before stays; a value written by
    // hand without the prefix is taken whole.
    WriteText(Prog + "Tessaro.ini", S() + "\nLastUser=CD\n");
    // Reading again into the same object treats the keys in two ways. Switches go back to their
    // defaults first, so NoSplash turns false and CanDropKeys true, while Mandant and
    // PacketRecords keep what the object held. A fresh object would have no company here.
    prg->ReadPrgIni();
    EXPECT_EQ(prg->Mandant, "Firma");
    EXPECT_FALSE(prg->NoSplash); // reset before reading
    EXPECT_TRUE(prg->CanDropKeys);
    EXPECT_EQ(prg->PacketRecords, 50); // keeps its value as the default
    WriteText(Prog + "Tessaro.ini", S() + "\nMandant=Nordhaus\n");
    prg->ReadPrgIni();
    EXPECT_EQ(prg->Mandant, "Nordhaus");
}

TEST_F(PrgData_, ErsterStartCountsOnceAndLeavesTheInstallationsCopyAsItIs)
{
    // The user's own copy loses the key as it is read.
    WriteText(Config + "Tessaro.ini", S() + "\nErsterStart=JA\nLastUser=AB\n");
    // JA and ja both count as a first start; the case does not matter.
    auto prg = Made();
    prg->ReadPrgIni();
    EXPECT_TRUE(prg->ErsterStart);
    EXPECT_FALSE(ReadText(Config + "Tessaro.ini").contains("ErsterStart"));
    EXPECT_TRUE(ReadText(Config + "Tessaro.ini").contains("LastUser=AB"));
    // The key is gone from the file by now, so the same object reports no first start the second
    // time.
    prg->ReadPrgIni();
    EXPECT_FALSE(prg->ErsterStart);

    // The installation's copy, writable or not, is never written: the
    // user's copy records the first start.
    QFile::remove(Config + "Tessaro.ini");
    WriteText(Prog + "Tessaro.ini", S() + "\nErsterStart=ja\n");
    auto installed = Made();
    installed->ReadPrgIni();
    EXPECT_TRUE(installed->ErsterStart);
    EXPECT_TRUE(ReadText(Prog + "Tessaro.ini").contains("ErsterStart=ja"));
    EXPECT_TRUE(ReadText(Config + "Tessaro.ini").contains("ErsterStart=Nein"));
    // A fresh object, so the answer must come from the files: Nein in the user's copy beats the ja
    // still standing in the installation's.
    auto next = Made();
    next->ReadPrgIni();
    EXPECT_FALSE(next->ErsterStart);
}

TEST_F(PrgData_, WritesGoToTheUsersCopyWhoseKeysWinAndNeverIntoTheProgramFolder)
{
    WriteText(Prog + "Tessaro.ini", S() + "\nLastUser=AB\nNoSplash=1\n[DB]\nUseInterbase=1\n");
    // Kept as raw bytes, so even a changed line end or a reordered key in the installation's file
    // would be noticed.
    const QByteArray installed = ReadAll(Prog + "Tessaro.ini");
    auto prg = Made();
    EXPECT_EQ(prg->WritablePrgIniPfad(), Config);
    prg->ReadPrgIni();
    // WritePrgIni stores this as LastUser, which is why the next object reads XY and not AB.
    prg->BenutzerKuerzel = QStringLiteral("XY");
    prg->Mandant = QStringLiteral("Firma");
    // The false has to be written out as a key of its own; left out, the installation's NoSplash=1
    // would show through at the next read.
    prg->NoSplash = false;
    prg->WritePrgIni();
    EXPECT_TRUE(ReadText(Config + "Tessaro.ini").contains("Mandant=MD-Firma"));
    EXPECT_EQ(ReadAll(Prog + "Tessaro.ini"), installed);
    // The order is the reading order: the user's copy comes last, and so its keys win.
    EXPECT_EQ(prg->PrgIniFiles(), (QStringList{Prog + "Tessaro.ini", Config + "Tessaro.ini"}));

    auto next = Made();
    next->ReadPrgIni();
    EXPECT_EQ(next->LastUser, "XY");
    EXPECT_EQ(next->Mandant, "Firma");
    EXPECT_FALSE(next->NoSplash);
    EXPECT_TRUE(next->UseInterbase); // what only the installation's file holds stays
}

TEST_F(PrgData_, AConfigFolderThatCannotBeWrittenGetsNothingAndCountsNoFirstStart)
{
    WriteText(Prog + "Tessaro.ini", S() + "\nErsterStart=ja\n");
    // Listing Config here is what makes PrgIniWritable() answer false below.
    ReadOnly << Config;
    auto prg = Made();
    EXPECT_FALSE(prg->PrgIniWritable());
    prg->ReadPrgIni();
    EXPECT_FALSE(prg->ErsterStart); // nowhere to record it: not at every start
    prg->PfadzurServerDB = QStringLiteral("/srv/db/");
    prg->WritePrgIni(); // nothing, and no error
    EXPECT_FALSE(QFile::exists(Config + "Tessaro.ini"));
}

TEST_F(PrgData_, FirstInstallationMakesTheUsersFilesOnce)
{
    auto prg = Made();
    prg->ReadData();
    // The arguments are the folder of the database, the company and the database file. Both INI
    // files go to the user's folder, none to the program folder.
    ASSERT_TRUE(prg->MakeFirstInstallation(Data + "Firma", "Firma", Data + "Firma/tessaro.fdb"));
    EXPECT_FALSE(QFile::exists(Prog + "Tessaro.ini"));
    EXPECT_FALSE(QFile::exists(Prog + "Data.ini"));
    const QString ini = ReadText(Config + "Tessaro.ini");
    // Each entry is looked for as a piece of text, so neither its place in the file nor its
    // section is checked here.
    for (const char *line : {"Mandant=MD-Firma", "PfadzurServerDB=", "PacketRecords=-1", "NoSplash=0", "ErsterStart=ja",
                             "ChooseMandant=0", "NewImport=1", "[MetaCheck]", "CanDropFields=1", "CheckSameVersion=1",
                             "AskDropFields=0", "[DB]", "UseIBObjects=0", "EmbeddedFirebird=0"})
        EXPECT_TRUE(ini.contains(QString::fromLatin1(line))) << line;
    EXPECT_TRUE(ini.contains("PfadzurServerDB=" + Data + "Firma/"));

    // Reads the new files back as the next program start would: the company leads to its section
    // in Data.ini, and that to the database.
    auto next = Made();
    next->ReadData();
    EXPECT_TRUE(next->ErsterStart);
    EXPECT_EQ(next->Mandant, "Firma");
    EXPECT_EQ(next->DBName, Data + "Firma/tessaro.fdb");
    EXPECT_TRUE(next->DBServer.isEmpty());
    EXPECT_EQ(next->UsedDataIniPfad, Config);
    EXPECT_EQ(next->Mandanten.ToQStringList(), QStringList{"Firma"});
    // The user's program INI exists now, so a repeat is refused.
    EXPECT_FALSE(next->MakeFirstInstallation(Data + "Firma", "Firma", Data + "Firma/tessaro.fdb"));

    // An installation's program INI or Data.ini is what counts: no first installation
    // where it has one, no own company where it lists the companies.
    QFile::remove(Config + "Tessaro.ini");
    QFile::remove(Config + "Data.ini");
    WriteText(Prog + "Data.ini", "[MD-Nord]\nDBServer=srv\nDBName=/db/nord.fdb\n");
    auto installed = Made();
    installed->ReadData();
    // The program INI is still made, since neither folder has one. Only the user's Data.ini is
    // left out, because the installation's already lists Nord.
    ASSERT_TRUE(installed->MakeFirstInstallation(Data + "Firma", "Firma", Data + "Firma/tessaro.fdb"));
    EXPECT_FALSE(QFile::exists(Config + "Data.ini"));
    // No company is preset: the prefix stands alone, and the line end in the expected text proves
    // that nothing follows it.
    EXPECT_TRUE(ReadText(Config + "Tessaro.ini").contains("Mandant=MD-\r\n"));
    WriteText(Prog + "Tessaro.ini", S() + "\nLastUser=IN\n");
    // Removed so that the refusal below can only come from the installation's program INI.
    QFile::remove(Config + "Tessaro.ini");
    EXPECT_FALSE(Made()->MakeFirstInstallation(Data + "Firma", "Firma", Data + "Firma/tessaro.fdb"));
    EXPECT_FALSE(QFile::exists(Config + "Tessaro.ini"));
}

TEST_F(PrgData_, DataIniIsWrittenBesideTheOneInUseButNeverIntoTheProgramFolder)
{
    const QString server = MakeFolder("server/");
    WriteText(server + "Data.ini", "[MD-Nord]\nDBName=/db/nord.fdb\n");
    WriteText(Config + "Tessaro.ini", S() + "\nPfadzurServerDB=" + server + "\n");
    auto prg = Made();
    prg->ReadData();
    EXPECT_EQ(prg->WritableDataIniPfad(), server); // the shared one of the server folder

    // With the shared file gone, the same object must move on to the one in the program folder.
    QFile::remove(server + "Data.ini");
    WriteText(Prog + "Data.ini", "[MD-Nord]\nDBName=/db/nord.fdb\n");
    const QByteArray installed = ReadAll(Prog + "Data.ini");
    prg->ReadData();
    EXPECT_EQ(prg->UsedDataIniPfad, Prog);
    // More than a getter: asking for the writable folder also moves UsedDataIniPfad from Prog to
    // Config. It has to come before WriteDataini, which creates no file in a folder that has none.
    EXPECT_EQ(prg->WritableDataIniPfad(), Config);
    EXPECT_EQ(prg->UsedDataIniPfad, Config);
    prg->Mandant = QStringLiteral("Sued");
    prg->DBName = QStringLiteral("/db/sued.fdb");
    prg->WriteDataini(prg->WritableDataIniPfad());
    EXPECT_EQ(ReadAll(Prog + "Data.ini"), installed);
    prg->ReadData();
    // The companies are listed from the last file found, so Nord is here only because the user's
    // copy holds it as well; a file with Sued alone would have hidden it.
    EXPECT_EQ(prg->Mandanten.ToQStringList(), (QStringList{"Nord", "Sued"})); // the copy keeps the installation's
    EXPECT_EQ(prg->FoundDataini, Prog + "Data.ini\r\n" + Config + "Data.ini");
}

TEST_F(PrgData_, BrelvikDataFallsBackToThePersonalFolder)
{
    // A plain file under this name makes it impossible to create the folder, whatever rights the
    // test runs with.
    WriteText(Root + "blocked", "a file where the folder would have to be");
    SetPrgFolders({Prog, Data, Root + "blocked", Personal, {}, Config});
    TPrgData prg;
    EXPECT_EQ(prg.BrelvikDataPfad(), Personal);
}

TEST_F(PrgData_, IniFromTheInstallFolderWhenTheProgramFolderHasNone)
{
    const QString install = MakeFolder("install/");
    // The registry is the only hint to this folder, so ReadData has to take Pfad from it before it
    // looks for the program INI.
    WriteRegistry({{"Pfad", install}});
    WriteText(install + "Tessaro.ini", S() + "\nLastUser=IN\n");
    auto prg = Made();
    prg->ReadData();
    EXPECT_EQ(prg->LastUser, "IN");
}

TEST_F(PrgData_, DataIniInBothFoldersProgramFolderWins)
{
    const QString server = MakeFolder("server/");
    WriteText(Prog + "Tessaro.ini", S() + "\nPfadzurServerDB=" + server + "\nMandant=MD-Firma\n");
    // The server folder's file is read first and the program folder's second. Only the first has a
    // section for the current company, and each file lists companies the other lacks.
    WriteText(server + "Data.ini", "[Net]\nDBServer=srv1\nDBName=/db/net1.fdb\n[MD-Firma]\nDBName=/db/firma1.fdb\n"
                                   "[MD-Alt]\n");
    WriteText(Prog + "Data.ini", "[Net]\nDBServer=srv2\n[MD-Zeta]\nDBName=z\n[md-Alpha]\nDBName=a\n[Sonst]\nX=1\n");
    auto prg = Made();
    prg->ReadData();
    // Both files name a server under [Net]; the later srv2 replaces srv1.
    EXPECT_EQ(prg->DBServer, "srv2");
    // Within the first file the company's section beats [Net], giving firma1 instead of net1. The
    // second file names no database for either, so firma1 stays.
    EXPECT_EQ(prg->DBName, "/db/firma1.fdb"); // only the server folder's file holds it
    EXPECT_EQ(prg->FoundDataini, server + "Data.ini\r\n" + Prog + "Data.ini");
    EXPECT_EQ(prg->SearchedDataIni, prg->FoundDataini + "\r\n" + Config + "Data.ini");
    EXPECT_EQ(prg->UsedDataIniPfad, Prog);
    // Only the companies of the last file are listed, sorted: Firma and Alt from the server folder
    // are missing. The prefix is matched without regard to case (md-Alpha), and [Sonst] is no
    // company.
    EXPECT_EQ(prg->Mandanten.ToQStringList(), (QStringList{"Alpha", "Zeta"}));
}

TEST_F(PrgData_, WithoutCompanyOnlyNetIsReadAndWritten)
{
    // The section [MD-] is what an empty company name would lead to. It must be neither read nor
    // written, so its own path has to survive the whole test.
    WriteText(Prog + "Data.ini", "[Net]\nDBName=/db/net.fdb\n[MD-]\nDBName=/db/leer.fdb\n");
    auto prg = Made();
    prg->ReadData();
    EXPECT_EQ(prg->DBName, "/db/net.fdb");
    prg->DBName = QStringLiteral("/db/neu.fdb");
    prg->DBServerIni = QStringLiteral("srv");
    prg->WriteDataini(Prog);
    prg->DBServer = QStringLiteral("10.0.0.1");
    // WriteDataini wrote srv from DBServerIni; this call replaces it with DBServer, so the order
    // of the two decides what the file ends up with.
    prg->WriteDBServerToDataini(Prog);
    TzdIniFile ini(Prog + "Data.ini");
    EXPECT_EQ(ini.ReadString("Net", "DBName"), "/db/neu.fdb");
    EXPECT_EQ(ini.ReadString("Net", "DBServer"), "10.0.0.1");
    EXPECT_EQ(ini.ReadString("MD-", "DBName"), "/db/leer.fdb");

    const QString other = MakeFolder("other/");
    prg->WriteDataini(other); // no Data.ini there: nothing is created
    // An empty path is accepted and does nothing.
    prg->WriteDataini(QString());
    EXPECT_FALSE(QFile::exists(other + "Data.ini"));
}

TEST_F(PrgData_, CompanySectionIsWrittenForTheCurrentCompany)
{
    WriteText(Prog + "Data.ini", "[Net]\nDBName=/db/net.fdb\n");
    auto prg = Made();
    prg->Mandant = QStringLiteral("Firma");
    // DBServerIni and DBServer differ on purpose: the file must get the name as configured, not
    // the address the program works with.
    prg->DBServerIni = QStringLiteral("LocalHost");
    prg->DBServer = QStringLiteral("10.1.1.1");
    prg->DBName = QStringLiteral("/db/firma.fdb");
    prg->WriteDataini(Prog);
    TzdIniFile ini(Prog + "Data.ini");
    EXPECT_EQ(ini.ReadString("MD-Firma", "DBServer"), "LocalHost");
    EXPECT_EQ(ini.ReadString("MD-Firma", "DBName"), "/db/firma.fdb");
    // With a company set, [Net] is left as it was; it applies to all companies.
    EXPECT_EQ(ini.ReadString("Net", "DBName"), "/db/net.fdb");
}

TEST_F(PrgData_, LocalServerIsReplacedByTheIPAddressOnRequest)
{
    WriteText(Prog + "Tessaro.ini", "[DB]\nUseDBServerIP=1\n");
    WriteText(Prog + "Data.ini", "[Net]\nDBServer=LocalHost\nDBName=/db/x.fdb\n");
    auto prg = Made();
    prg->ReadData();
    const QString address = LocalIPAddress();
    // A machine without a network may have no address; then the configured name stays.
    EXPECT_EQ(prg->DBServer, address.isEmpty() ? QStringLiteral("LocalHost") : address);
    EXPECT_EQ(prg->DBServerIni, "LocalHost");
    // DBServer may hold an address by now, but the file gets the name from DBServerIni back.
    // Otherwise an address that changes later would be fixed in it.
    prg->WriteDataini(Prog);
    EXPECT_EQ(TzdIniFile(Prog + "Data.ini").ReadString("Net", "DBServer"), "LocalHost");

    WriteText(Prog + "Data.ini", "[Net]\nDBServer=fremd\nDBName=/db/x.fdb\n");
    prg->ReadData();
    EXPECT_EQ(prg->DBServer, "fremd"); // not local: stays

    // The computer's own name counts as local in any case, and so does the loopback address.
    prg->DBServer = PrgComputerName().toUpper();
    EXPECT_TRUE(prg->Get_DBServerIsLokal());
    prg->DBServer = QStringLiteral("127.0.0.1");
    EXPECT_TRUE(prg->Get_DBServerIsLokal());
}

TEST_F(PrgData_, MissingDatabaseNameIsReportedAndMayEndTheProgram)
{
    TScriptedAnswerer answers;
    auto prg = Made();
    prg->PfadzurServerDB = QStringLiteral("/srv/db/");
    prg->ReadAllDataini();
    // The answer is queued before the call that shows the message. This text is for the case that
    // no Data.ini exists at all.
    answers.Answer(mrOk, "Es wurde keine Data.ini gefunden. Folgende Verzeichnisse wurden untersucht:\r\n/srv/db/\r\n" + Prog);
    // With false the missing name is only reported and the program goes on.
    EXPECT_FALSE(prg->CheckNoEmptyDBName(false));
    EXPECT_EQ(TerminateRequests, 0);

    WriteText(Prog + "Data.ini", "[Net]\nDBServer=srv\n");
    prg->ReadData();
    // Now a Data.ini exists but names no database, which gives a different message that lists the
    // files read.
    answers.Answer(mrOk, "Es wurde kein DBName in der Data.ini gefunden.\r\nEs wurden folgende Data.ini durchsucht:\r\n"
                             + Prog + "Data.ini");
    // With true the end of the program is requested and EAbort leaves the caller at once.
    EXPECT_THROW(prg->CheckNoEmptyDBName(true), EAbort);
    EXPECT_EQ(TerminateRequests, 1);
    // Nothing left in the queue: both messages were really shown.
    EXPECT_EQ(answers.Remaining(), 0);

    prg->DBName = QStringLiteral("x.fdb");
    // With a name there is no message and no request to end, even with true.
    EXPECT_TRUE(prg->CheckNoEmptyDBName(true));
    EXPECT_EQ(TerminateRequests, 1);
}

TEST_F(PrgData_, BrokenStoresGiveDefaultsNotCrashes)
{
    // A broken header, lines without "=", a number that is none, a scrambled
    // value that cannot be unscrambled, a key in no section.
    WriteText(Prog + "Tessaro.ini", "NoSection=1\n" + S() + "\nPacketRecords=viele\nunsinn\n[DB\nUseIBObjects=1\n"
                                    "[DB]\nDBPassword=99999999999999999999\n");
    WriteText(Prog + "Data.ini", "\xff\xfe[Net]]\nDBName\n=leer\n[MD-Firma\n");
    WriteRegistry({{"DBUser", "99999999999999999999"}});
    auto prg = Made();
    prg->ReadData();
    // A text that is no number counts like a missing key, so the starting value of -1 stays.
    EXPECT_EQ(prg->PacketRecords, -1);
    // The switch stands under "[DB" without its closing bracket, and that line opens no section
    // [DB].
    EXPECT_FALSE(prg->UseIBObjects);
    // A stored value that cannot be decrypted leaves the product's default in place, here for the
    // INI file and in the next check for the registry.
    EXPECT_EQ(prg->DBPassword, "masterkey");
    EXPECT_EQ(prg->DBUser, "SYSDBA");
    EXPECT_TRUE(prg->DBName.isEmpty());

    QDir().mkpath(Prog + "sub/Data.ini"); // a folder of that name is no Data.ini
    prg->ReadDataini(Prog + "sub");
    // Still the folder from ReadData: the damaged Data.ini there counted as found, the folder
    // named Data.ini did not.
    EXPECT_EQ(prg->UsedDataIniPfad, Prog);
}

TEST_F(PrgData_, AccessorBuildsOneInstanceUntilFreed)
{
    TPrgData &first = PrgData();
    // Serves as a mark. A new object may land at the old address, so only the empty company shows
    // that it is new. The reference "first" is dead after FreePrgData.
    first.Mandant = QStringLiteral("X");
    EXPECT_EQ(&PrgData(), &first);
    FreePrgData();
    EXPECT_TRUE(PrgData().Mandant.isEmpty());
}

// Worker threads may be the first to ask for the program data or the log:
// whichever comes first makes the one instance every thread gets.
TEST_F(PrgData_, OneInstanceWhicheverThreadComesFirst)
{
    // A race shows only now and then, hence the rounds. Both instances are freed at the start of
    // each, so the threads compete to create them again.
    for (int round = 0; round < 20; ++round) {
        FreeDGS();
        FreePrgData();
        // Holds the threads until all eight have arrived, so their first calls fall as close
        // together as possible.
        std::latch start(8);
        std::vector<std::pair<const TPrgData *, const TVavoraror *>> seen(8);
        std::vector<std::thread> threads;
        for (size_t i = 0; i < seen.size(); ++i)
            threads.emplace_back([&start, &seen, i] {
                start.arrive_and_wait();
                // Each thread writes only its own element and the vector keeps its size, so no
                // lock is needed.
                seen[i] = {&PrgData(), &DGS()};
            });
        for (std::thread &thread : threads)
            thread.join();
        // Taken after the joins, when the threads have already made the instances. A second
        // instance made in the race would show up as a differing pointer in one of the pairs.
        const std::pair<const TPrgData *, const TVavoraror *> made{&PrgData(), &DGS()};
        for (const auto &instances : seen)
            ASSERT_EQ(instances, made);
    }
}

#pragma once
// The program's start-up data: which product and version runs, where the
// program and its files lie, which database to open with which login, the
// per-computer switches of the program INI, the switches of the schema check
// and the database layer, the logged-in user and the decimal places and
// display formats. Reached everywhere through PrgData().
//
// Three stores are read, each later one overriding only what it holds:
//   1. the registry stand-in, local machine, "Software\Brelvik\Tessaro\8.5"
//   2. the program INI "Tessaro.ini": a section per computer (its host name)
//      and the sections "MetaCheck" and "DB"
//   3. "Data.ini" in the server folder (PfadzurServerDB), then in the program
//      folder: section "Net" and one section "MD-<company>" per company.
//
// The program INI is read from the program folder (else from the
// installation folder named in the registry), as the installation left it,
// then from the user's own copy in the config folder (prgfolders.h), whose
// keys win. The program writes only to the user's copy, never into the
// program folder; the same holds for a Data.ini that the program folder
// holds (WritableDataIniPfad). When the config folder cannot be written the
// program runs with what it read and writes nothing.
//
// The database login has defaults (Firebird's usual "SYSDBA" with the
// password "masterkey", the program's role "ADMINISTRATOR") that are
// settings, not secrets of the program: section "DB" of the program INI overrides them with "DBUser",
// "DBRole" and the scrambled (Encrypt) "DBPassword" and "DBAdminPassword",
// as the registry and Data.ini do with their scrambled values. Passwords are
// held unscrambled in memory only and never written to a log. The database
// users the program makes sure of on a server (CreateBrelvikUser) are a
// setting of the same section as well: "DBUserNames" (comma-separated) and
// "DBUserFirstName".
//
// Folders carry a trailing "/" (a trailing "\" from a Windows setting counts
// as well) unless they are empty.

#include "base/productversion.h"
#include "base/stringlist.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class TZNDBProvider;
class TzdCustomIniFile;

// The default database login that the product switches set.
inline constexpr const char *kDefaultDBUser = "SYSDBA";
inline constexpr const char *kDefaultDBPassword = "masterkey";
// The role that holds the program's rights on every table, procedure and
// generator (zdgrantcreator.h). Firebird 3 applies a role only when the
// connection names it; one that does not exist yet, or that the user was not
// granted, is ignored by the server (no error), so naming it never stops a
// login.
inline constexpr const char *kDefaultDBRole = "ADMINISTRATOR";
// The program's database users on a server and the first name they get.
inline constexpr const char *kDefaultDBUserNames = "BRELVIK03,DORUVAVAZOZOV,BRELVIK04";
inline constexpr const char *kDefaultDBUserFirstName = "Brelvik User";

class TPrgData : public TProductVersion {
public:
    TPrgData();
    virtual ~TPrgData();
    TPrgData(const TPrgData &) = delete;
    TPrgData &operator=(const TPrgData &) = delete;

    QString DBServerIni;          // the server as the stores gave it, before the IP replacement
    bool UseDBServerIP = false;
    QString ProgrammDatei;        // name of the executable, without folder
    QString ProgrammPfad;
    QDateTime ProgrammDateiDatum;
    int DateiMajor = 0, DateiMinor = 0, DateiRelease = 0, DateiBuild = 0;
    QString RegistryPfad;         // below the local machine, with trailing "\"
    QString PrgIniName;
    QString InstallPfad;
    QString PfadzurServerDB;
    QString UsedDataIniPfad;      // folder of the last Data.ini read
    QString FoundDataini;         // every Data.ini read, CR LF between them
    QString SearchedDataIni;      // every Data.ini looked for, CR LF between them
    QDateTime ReleaseDatum;       // set by the main window
    bool NoSplash = false;
    QString LastUser;
    QString Mandant;              // without the "MD-" prefix
    TStringList Mandanten;        // companies of the last Data.ini read, sorted
    QString DBServer;             // empty: the database file is opened in-process
    QString DBName;
    QString DBUser, DBPassword, DBAdminPassword, DBRole;
    QStringList DBUserNames;      // the program's database users on a server, in order
    QString DBUserFirstName;
    QString DBInterface;
    TZNDBProvider *Provider = nullptr; // set by the main window, not owned
    QString BenutzerKuerzel;
    qint64 BenutzerID = 0;
    QString Waehrung;
    int DezStMenge() const { return FDezStMenge; }
    int DezStPreis() const { return FDezStPreis; }
    int DezStGPreis() const { return FDezStGPreis; }
    const QString &FormatMenge() const { return FFormatMenge; }
    const QString &FormatPreis() const { return FFormatPreis; }
    const QString &FormatGPreis() const { return FFormatGPreis; }
    QString FormatBetrag;
    QString FormatDatumZeit;
    QString FormatDatum;
    QString FormatZeit;
    int PacketRecords = -1;
    bool UseIBObjects = false;
    bool UseFloatField = false;   // read and noted only: decimal fields stay exact
    bool UseDateTimeField = false;
    bool UseInterbase = false;
    bool MetaCheckDisable = false;
    bool CanDropFields = true, CanDropKeys = true, CanDropIndizes = true;
    bool AskDropFields = false, AskDropKeys = false, AskDropIndizes = false;
    bool NoChangeFields = false;
    bool CheckSameVersion = true;
    QString DBXLibraryName, DBXGetDriverFunc;
    bool EmbeddedFirebird = false;
    bool ErsterStart = false;
    bool DebugMode = false;       // a debugger was attached when the object was made
    QString SchnittstelleBT, SchnittstelleKV;

    // Product switches; each does nothing when its product is already set.
    void UseBT85();
    void UseBT8();
    void UseKV3();

    // The registry, the program INI and Data.ini: the current company and
    // its database as they name them.
    void ReadData();
    // The same with that company as the current one, whatever the program
    // INI names: one chosen in this run, which an INI that cannot be
    // written would forget.
    void ReadData(const QString &mandant);
    virtual void ReadRegistry();
    void ReadPrgIni();
    void WritePrgIni();
    virtual void ReadAllDataini();
    virtual void ReadDataini(const QString &folder);
    void WriteDataini(const QString &folder);
    void WriteDBServerToDataini(const QString &folder);
    // True when DBName is set. Otherwise records in the diagnosis what it
    // searched (SetMissingDBNameLog), says where it looked and, with
    // terminate, tells the application to end and raises EAbort.
    bool CheckNoEmptyDBName(bool terminate);
    // True when DBName is a path a file system takes (base/pathlimits.h).
    // Otherwise says so in German, naming the company, why, and the path
    // cut to what a screen shows.
    bool CheckDBNameTaken() const;

    QString BrelvikDataPfad() const;
    // The user's config folder (prgfolders.h).
    QString WritablePrgIniPfad() const;
    // The program INI files there are, in the order they are read.
    QStringList PrgIniFiles() const;
    // Whether the user's copy of the program INI can be written.
    bool PrgIniWritable() const;
    // Where Data.ini is written: the folder of the one in use, unless that
    // is the program folder or none was found; then the config folder,
    // whose Data.ini is made first (a copy of the one in use, else empty)
    // and is the one in use from then on. Raises when it cannot be made.
    QString WritableDataIniPfad();
    // A first start without any program INI: the user's copy is made with
    // every key of the program INI at its default and "ErsterStart=ja", as
    // an installation sets it, and "PfadzurServerDB" := pfadzurServerDB;
    // without any Data.ini the config folder's one lists the company
    // mandant (no server, database dbName) and it becomes the current one.
    // Read the stores (ReadData) first; read them again afterwards. False,
    // without writing, when a program INI exists. Raises when a file
    // cannot be written.
    bool MakeFirstInstallation(const QString &pfadzurServerDB, const QString &mandant, const QString &dbName);

    QString Get_ProgrammDateiVersion() const;
    QString Get_Versionsnr() const;
    QString Get_RegistryVersionsnr() const;
    QString Get_DBConnectionString() const;
    QString Get_CompleteName() const;
    bool Get_DBServerIsLokal() const;
    QString Get_Produktname() const;

    // Store the count (a negative one counts as 0), set the display format
    // ",0." with as many zeros, and the process-wide DecimalPlaces().
    void Set_DezStMenge(int count);
    void Set_DezStPreis(int count);
    void Set_DezStGPreis(int count);

private:
    void SetProduct(quint8 product, int major, int minor, const QString &registryPfad, const QString &iniName);
    void ReadPrgIniFile(const QString &fileName);
    void ReadErsterStart(TzdCustomIniFile &ini, const QString &section);
    void ReadLogin(TzdCustomIniFile &ini, const QString &section);
    void ReadDBUserNames(TzdCustomIniFile &ini, const QString &section);
    void ReadDataSection(TzdCustomIniFile &ini, const QString &section);
    QString DataIniSection() const;

    int FDezStMenge = 2, FDezStPreis = 2, FDezStGPreis = 4;
    QString FFormatMenge, FFormatPreis, FFormatGPreis;
};

// The product names by Produkt.
QString ProduktName(quint8 produkt);

// The process-wide instance, created at the first call (from any thread).
TPrgData &PrgData();
// Ends the instance; a later PrgData() builds a new one. Nobody may be using
// the instance meanwhile.
void FreePrgData();

// What CheckNoEmptyDBName calls before its message, so that the diagnosis
// log records where the program looked. The log sits above the program data
// and installs itself here when it starts (vavoraror.h); until then, or with
// an empty function, nothing is recorded. Returns the function installed before.
using TMissingDBNameLog = std::function<void()>;
TMissingDBNameLog SetMissingDBNameLog(TMissingDBNameLog log);

// This computer's name, as the sections of the program INI are named.
QString PrgComputerName();
// The first IPv4 address of a running network interface other than the
// loopback; empty when there is none.
QString LocalIPAddress();

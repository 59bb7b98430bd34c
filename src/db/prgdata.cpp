/*
 * Gathers the program's start settings in one object for the whole process and writes some of them
 * back. A product has to be chosen first, because it sets the registry path and the INI name the
 * readers use. ReadData then lays the stores over each other: the registry, the program's INI
 * files, and the Data.ini files of up to three folders. The company named by the INI or by the
 * caller decides which Data.ini section counts. The folder of the last Data.ini found is
 * remembered, and the later checks and the choice of a folder to write to build on it.
 */
#include "db/prgdata.h"

#include "base/decimalplaces.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/formatsettings.h"
#include "base/hook.h"
#include "base/pathlimits.h"
#include "base/processinstance.h"
#include "base/screentext.h"
#include "base/verove.h"
#include "base/zdfilectrl.h"
#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "base/zdregistry.h"
#include "base/zdstr.h"
#include "base/zdsysutils.h"
#include "base/znsystem.h"
#include "db/appterminate.h"
#include "db/prgfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <algorithm>

namespace {

const QString kDataIni = QStringLiteral("Data.ini");
const QString kMandantPrefix = QStringLiteral("MD-");

void AppendLine(QString &list, const QString &line)
{
    if (!list.isEmpty())
        list += QStringLiteral("\r\n");
    list += line;
}

// A scrambled value of a store; one that cannot be unscrambled leaves the
// field as it was (a broken entry must not stop the program from starting).
void ReadScrambled(TzdCustomIniFile &ini, const QString &section, const QString &key, QString &field)
{
    // A missing key keeps what an earlier store supplied, and no absent text reaches Decrypt.
    if (!ini.ValueExists(section, key))
        return;
    try {
        field = Decrypt(ini.ReadString(section, key));
    } catch (const Exception &) {
    }
}

// "MD-Firma" is the company "Firma". A value written by hand without the
// prefix is taken as it stands instead of losing its first three letters.
QString StripMandantPrefix(const QString &stored)
{
    return stored.startsWith(kMandantPrefix, Qt::CaseInsensitive) ? stored.mid(kMandantPrefix.size()) : stored;
}

// A count of 2 gives ",0.00" and a count of 0 gives ",0.".
QString DecimalFormat(int count)
{
    return QStringLiteral(",0.") + QString(count, u'0');
}

// Paths are made absolute and cleaned before they are compared, so "/x/" and "/x" are the same and
// folders can be compared too. Symbolic links are not resolved.
bool SameFile(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// The hook of the diagnosis log (SetMissingDBNameLog).
THook<void()> &MissingDBNameLog()
{
    static THook<void()> hook;
    return hook;
}

// Linux reports a tracing debugger in the process status.
bool DebuggerAttached()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // The number behind the label is the process id of the tracer, 0 when nobody traces. Where the
    // status cannot be read, the answer is no.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("TracerPid:"))
            return line.mid(10).trimmed().toLongLong() != 0;
    return false;
}

} // namespace

QString ProduktName(quint8 produkt)
{
    switch (produkt) {
    case 1: return QStringLiteral("Brelvik Tessaro");
    case 2: return QStringLiteral("Brelvik Kuvara");
    case 3: return QStringLiteral("Brelvik Sondrix");
    default: return QStringLiteral("Unbekannt");
    }
}

QString PrgComputerName()
{
    return GetComputerName(true);
}

QString LocalIPAddress()
{
    // The first IPv4 address of a running interface wins, so with several networks the order in
    // which the system lists them decides. An empty result means there is none, and ReadData then
    // keeps the server's name.
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        if (flags.testFlag(QNetworkInterface::IsLoopBack) || !flags.testFlag(QNetworkInterface::IsUp)
            || !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address.toString();
        }
    }
    return QString();
}

// ---- creation and product -----------------------------------------------

TPrgData::TPrgData()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    ProgrammDatei = exe.fileName();
    ProgrammPfad = PrgProgrammPfad();
    ProgrammDateiDatum = FileAge(exe.absoluteFilePath());
    GetBuildInfo(exe.absoluteFilePath(), DateiMajor, DateiMinor, DateiRelease, DateiBuild);

    Mandanten.SetSorted(true);
    Waehrung = QStringLiteral("EUR");
    // The setters also fill the format texts and the shared DecimalPlaces(); setting the counts
    // alone would leave those behind.
    Set_DezStMenge(2);
    Set_DezStPreis(2);
    Set_DezStGPreis(4);
    FormatBetrag = QStringLiteral(",0.00");
    FormatDatum = FormatSettings().ShortDateFormat;
    FormatZeit = FormatSettings().LongTimeFormat;
    // Built from the two formats above, so it has to come after them. All three are copies: a
    // later change of the format settings does not reach them.
    FormatDatumZeit = FormatDatum + u' ' + FormatZeit;
    DBUserNames = QString::fromLatin1(kDefaultDBUserNames).split(u',');
    DBUserFirstName = QString::fromLatin1(kDefaultDBUserFirstName);

    // The web update cannot carry build numbers from 255 on.
    if (DateiBuild >= 255 && !SameText(ProgrammDatei, QStringLiteral("doru32.exe")))
        MsgBox(Format(QStringLiteral("Achtung: Versionsnummer für Webupdate zu hoch (%s)"), Get_ProgrammDateiVersion()));
    DebugMode = DebuggerAttached();
}

TPrgData::~TPrgData() = default;

// Puts the database login back to its defaults, so it belongs before ReadData; called afterwards
// it would discard the login found in the stores.
void TPrgData::SetProduct(quint8 product, int major, int minor, const QString &registryPfad, const QString &iniName)
{
    VersionMajor = major;
    VersionMinor = minor;
    RegistryPfad = registryPfad;
    PrgIniName = iniName;
    Produkt = product;
    UseIBObjects = false;
    DBUser = QString::fromLatin1(kDefaultDBUser);
    DBPassword = QString::fromLatin1(kDefaultDBPassword);
    DBRole = QString::fromLatin1(kDefaultDBRole);
}

// Does nothing when product 1 is already chosen, so a login read in the meantime survives. UseBT8
// sets the same product: whichever of the two comes first fixes the version.
void TPrgData::UseBT85()
{
    if (Produkt != 1)
        SetProduct(1, 8, 5, QStringLiteral("Software\\Brelvik\\Tessaro\\"), QStringLiteral("Tessaro.ini"));
}

void TPrgData::UseBT8()
{
    if (Produkt != 1)
        SetProduct(1, 8, 0, QStringLiteral("Software\\Brelvik\\Tessaro\\"), QStringLiteral("Tessaro.ini"));
}

void TPrgData::UseKV3()
{
    if (Produkt != 2)
        SetProduct(2, 3, 0, QStringLiteral("Software\\Brelvik\\Kuvara\\"), QStringLiteral("Kuvara.ini"));
}

// ---- reading the stores ---------------------------------------------------

void TPrgData::ReadData()
{
    ReadData(QString());
}

void TPrgData::ReadData(const QString &mandant)
{
    // Emptied first, so that server and name of an earlier read do not survive when the stores no
    // longer give them. The login is not emptied and keeps its defaults where no store has one.
    DBServer.clear();
    DBName.clear();
    ReadRegistry();
    ReadPrgIni();
    // The caller's company overrides the one in the program's INI, so it is set after that was
    // read, and before the Data.ini files, whose section depends on it.
    if (!mandant.isEmpty())
        Mandant = mandant;
    ReadAllDataini();
    DBServer = Trim(DBServer);
    // The server as the stores name it is kept before an address may take its place. WriteDataini
    // writes this one back, so a Data.ini with "localhost" still says so afterwards.
    DBServerIni = DBServer;
    if (UseDBServerIP && Get_DBServerIsLokal()) {
        const QString address = LocalIPAddress();
        if (!address.isEmpty())
            DBServer = address;
    }
}

void TPrgData::ReadRegistry()
{
    // No product has been chosen yet, so there is no key to look under.
    if (RegistryPfad.isEmpty())
        return;
    TzdRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKeyReadOnly(RegistryPfad + Get_RegistryVersionsnr()))
        return;
    // A value of the wrong kind reads as missing.
    const auto read = [&registry](const QString &name, QString &field, bool scrambled) {
        // A missing plain value empties the field, but a missing scrambled one leaves it, so the
        // default login from SetProduct holds. An exception while reading or unscrambling also
        // leaves the field as it was.
        try {
            if (registry.ValueExists(name))
                field = scrambled ? Decrypt(registry.ReadString(name)) : registry.ReadString(name);
            else if (!scrambled)
                field.clear();
        } catch (const Exception &) {
        }
    };
    QString pfad;
    read(QStringLiteral("Pfad"), pfad, false);
    InstallPfad = WithBackSlash(pfad);
    read(QStringLiteral("DBServer"), DBServer, false);
    read(QStringLiteral("DBName"), DBName, false);
    read(QStringLiteral("DBUser"), DBUser, true);
    read(QStringLiteral("DBPassword"), DBPassword, true);
    read(QStringLiteral("DBAdminPassword"), DBAdminPassword, true);
}

void TPrgData::ReadPrgIni()
{
    // The defaults are set anew here because ReadPrgIniFile takes the present value of a field as
    // its default; without this a second read would carry on the answers of the first. LastUser,
    // PacketRecords, PfadzurServerDB and UseIBObjects are not reset and keep their values where no
    // file names them.
    NoSplash = false;
    ErsterStart = false;
    SchnittstelleBT.clear();
    SchnittstelleKV.clear();
    DBInterface.clear();
    DBXLibraryName.clear();
    DBXGetDriverFunc.clear();
    MetaCheckDisable = false;
    CanDropFields = CanDropKeys = CanDropIndizes = true;
    AskDropFields = AskDropKeys = AskDropIndizes = false;
    NoChangeFields = false;
    CheckSameVersion = true;
    UseFloatField = UseDateTimeField = UseInterbase = UseDBServerIP = EmbeddedFirebird = false;
    // The order matters: the user's file comes last, and its entries replace those of the
    // installation.
    for (const QString &file : PrgIniFiles())
        ReadPrgIniFile(file);
}

QStringList TPrgData::PrgIniFiles() const
{
    QStringList files;
    if (PrgIniName.isEmpty())
        return files;
    // The program's own folder goes first, and InstallPfad is the fallback. That path comes from
    // the registry, so ReadRegistry has to run before this.
    const QString folder = QFileInfo(ProgrammPfad + PrgIniName).isFile() ? ProgrammPfad : InstallPfad;
    const QString installed = folder + PrgIniName;
    if (!folder.isEmpty() && QFileInfo(installed).isFile())
        files << installed;
    // What the user changed, over what the installation set.
    const QString own = WritablePrgIniPfad() + PrgIniName;
    // When the program's folder is also the user's folder, both paths name one file, which is then
    // listed once.
    if (!WritablePrgIniPfad().isEmpty() && QFileInfo(own).isFile() && !(files.size() == 1 && SameFile(own, installed)))
        files << own;
    return files;
}

void TPrgData::ReadPrgIniFile(const QString &fileName)
{
    TzdIniFile ini(fileName);
    ini.ErrorMode = TzdCustomIniFile::emIgnore; // an unreadable file leaves the defaults
    // The section carries the computer's name, so one file can hold the settings of several
    // computers side by side.
    const QString s = PrgComputerName();
    if (ini.ValueExists(s, QStringLiteral("Mandant")))
        Mandant = StripMandantPrefix(ini.ReadString(s, QStringLiteral("Mandant")));
    // Each field is passed as the default of its own entry: a key missing in this file keeps what
    // the file before it or the default has set.
    LastUser = ini.ReadString(s, QStringLiteral("LastUser"), LastUser);
    PfadzurServerDB = WithBackSlash(ini.ReadString(s, QStringLiteral("PfadzurServerDB"), PfadzurServerDB));
    PacketRecords = ini.ReadInteger(s, QStringLiteral("PacketRecords"), PacketRecords);
    NoSplash = ini.ReadBool(s, QStringLiteral("NoSplash"), NoSplash);
    ReadErsterStart(ini, s);
    SchnittstelleBT = ini.ReadString(s, QStringLiteral("SchnittstelleBT"), SchnittstelleBT);
    SchnittstelleKV = ini.ReadString(s, QStringLiteral("SchnittstelleKV"), SchnittstelleKV);
    DBInterface = ini.ReadString(s, QStringLiteral("DBInterface"), DBInterface);
    DBXLibraryName = ini.ReadString(s, QStringLiteral("DBXLibraryName"), DBXLibraryName);
    DBXGetDriverFunc = ini.ReadString(s, QStringLiteral("DBXGetDriverFunc"), DBXGetDriverFunc);

    const QString meta = QStringLiteral("MetaCheck");
    MetaCheckDisable = ini.ReadBool(meta, QStringLiteral("Disable"), MetaCheckDisable);
    CanDropFields = ini.ReadBool(meta, QStringLiteral("CanDropFields"), CanDropFields);
    CanDropKeys = ini.ReadBool(meta, QStringLiteral("CanDropKeys"), CanDropKeys);
    CanDropIndizes = ini.ReadBool(meta, QStringLiteral("CanDropIndizes"), CanDropIndizes);
    AskDropFields = ini.ReadBool(meta, QStringLiteral("AskDropFields"), AskDropFields);
    AskDropKeys = ini.ReadBool(meta, QStringLiteral("AskDropKeys"), AskDropKeys);
    AskDropIndizes = ini.ReadBool(meta, QStringLiteral("AskDropIndizes"), AskDropIndizes);
    NoChangeFields = ini.ReadBool(meta, QStringLiteral("NoChangeFields"), NoChangeFields);
    CheckSameVersion = ini.ReadBool(meta, QStringLiteral("CheckSameVersion"), CheckSameVersion);

    const QString db = QStringLiteral("DB");
    UseIBObjects = ini.ReadBool(db, QStringLiteral("UseIBObjects"), UseIBObjects);
    UseFloatField = ini.ReadBool(db, QStringLiteral("UseFloatField"), UseFloatField);
    UseDateTimeField = ini.ReadBool(db, QStringLiteral("UseDateTimeField"), UseDateTimeField);
    UseInterbase = ini.ReadBool(db, QStringLiteral("UseInterbase"), UseInterbase);
    UseDBServerIP = ini.ReadBool(db, QStringLiteral("UseDBServerIP"), UseDBServerIP);
    EmbeddedFirebird = ini.ReadBool(db, QStringLiteral("EmbeddedFirebird"), EmbeddedFirebird);
    ReadLogin(ini, db);
    DBRole = ini.ReadString(db, QStringLiteral("DBRole"), DBRole);
    ReadDBUserNames(ini, db);
}

// An empty entry means: the program makes sure of no users.
void TPrgData::ReadDBUserNames(TzdCustomIniFile &ini, const QString &section)
{
    // An entry "A, ,B" gives the two names A and B: blanks are trimmed and empty parts dropped.
    // Without the key the names set earlier stay.
    if (ini.ValueExists(section, QStringLiteral("DBUserNames"))) {
        DBUserNames.clear();
        for (const QString &name : ini.ReadString(section, QStringLiteral("DBUserNames")).split(u','))
            if (!Trim(name).isEmpty())
                DBUserNames << Trim(name);
    }
    DBUserFirstName = ini.ReadString(section, QStringLiteral("DBUserFirstName"), DBUserFirstName);
}

// "ErsterStart=Ja" marks the first start on this computer: it counts once and
// the key is removed from the user's copy. The installation's copy is left
// as it is: the user's copy records "Nein" instead, is read after it and its
// "Nein" stands for the removed key from then on.
void TPrgData::ReadErsterStart(TzdCustomIniFile &ini, const QString &section)
{
    const QString key = QStringLiteral("ErsterStart");
    // Once a file has reported the first start, the next one is not asked again. The comparison
    // ignores case, so "Ja" and "ja" both count.
    if (ErsterStart || !SameText(ini.ReadString(section, key, QStringLiteral("Nein")), QStringLiteral("ja")))
        return;
    if (!PrgIniWritable())
        return; // nowhere to record it: better no first start than one at every start
    const QString copy = WritablePrgIniPfad() + PrgIniName;
    if (SameFile(copy, ini.FileName())) {
        ini.DeleteKey(section, key);
        ErsterStart = true;
        return;
    }
    TzdIniFile own(copy);
    own.ErrorMode = TzdCustomIniFile::emIgnore;
    if (own.ValueExists(section, key))
        return; // had already; its value is read with the copy
    own.WriteString(section, key, QStringLiteral("Nein"));
    ErsterStart = true;
}

void TPrgData::ReadLogin(TzdCustomIniFile &ini, const QString &section)
{
    ReadScrambled(ini, section, QStringLiteral("DBUser"), DBUser);
    ReadScrambled(ini, section, QStringLiteral("DBPassword"), DBPassword);
    ReadScrambled(ini, section, QStringLiteral("DBAdminPassword"), DBAdminPassword);
}

void TPrgData::WritePrgIni()
{
    // A config folder that cannot be written was reported at the start.
    if (!PrgIniWritable())
        return;
    TzdIniFile ini(WritablePrgIniPfad() + PrgIniName);
    const QString s = PrgComputerName();
    // Only the settings of this computer's section are written; the switches of the sections
    // MetaCheck and DB are read from the file but not written back here.
    ini.WriteString(s, QStringLiteral("PfadzurServerDB"), PfadzurServerDB);
    // StripMandantPrefix takes the prefix off again on reading: "Firma" is stored as "MD-Firma"
    // and comes back as "Firma". With no company the entry is the bare prefix, which reads back as
    // empty.
    ini.WriteString(s, QStringLiteral("Mandant"), kMandantPrefix + Mandant);
    // Before anybody logged in (a company chosen at the start) the last user
    // stays: the log-in offers him, and he tells that someone worked here.
    ini.WriteString(s, QStringLiteral("LastUser"), BenutzerKuerzel.isEmpty() ? LastUser : BenutzerKuerzel);
    ini.WriteInteger(s, QStringLiteral("PacketRecords"), PacketRecords);
    ini.WriteBool(s, QStringLiteral("NoSplash"), NoSplash);
}

void TPrgData::ReadAllDataini()
{
    // Collected afresh on each read. The two lists go into messages, and the path also decides
    // where changes may be written.
    UsedDataIniPfad.clear();
    FoundDataini.clear();
    SearchedDataIni.clear();
    // Each folder once: the server's, the installation's, the user's own.
    QStringList folders;
    // Later folders override earlier ones entry by entry, so the user's own Data.ini has the last
    // word.
    for (const QString &folder : {PfadzurServerDB, ProgrammPfad, PrgConfigPfad()}) {
        // A server path that points at the program's folder would otherwise be read twice and be
        // named twice in the messages.
        const bool seen = std::any_of(folders.cbegin(), folders.cend(),
                                      [&folder](const QString &earlier) { return SameFile(earlier, folder); });
        if (folder.isEmpty() || seen)
            continue;
        folders << folder;
        ReadDataini(folder);
    }
}

void TPrgData::ReadDataini(const QString &folder)
{
    if (folder.isEmpty())
        return;
    const QString path = WithBackSlash(folder);
    const QString fileName = path + kDataIni;
    // Noted before the file is looked for: this list holds each place tried, FoundDataini only
    // those that had a file.
    AppendLine(SearchedDataIni, fileName);
    if (!QFileInfo(fileName).isFile())
        return;
    UsedDataIniPfad = path;
    AppendLine(FoundDataini, fileName);

    TzdIniFile ini(fileName);
    ini.ErrorMode = TzdCustomIniFile::emIgnore;
    // The values for all companies come first and those of the chosen company go over them. With
    // DBServer only under "Net" and DBName only under "MD-Firma", the company gets the common
    // server and its own name.
    ReadDataSection(ini, QStringLiteral("Net"));
    if (!Mandant.isEmpty())
        ReadDataSection(ini, kMandantPrefix + Mandant);

    TStringList sections;
    ini.ReadSections(sections);
    // The list is replaced, not extended: after several files it holds the companies of the last
    // one found, the same file UsedDataIniPfad points at.
    Mandanten.Clear();
    for (int i = 0; i < sections.Count(); ++i)
        if (sections[i].startsWith(kMandantPrefix, Qt::CaseInsensitive))
            Mandanten.Add(sections[i].mid(kMandantPrefix.size()));
}

void TPrgData::ReadDataSection(TzdCustomIniFile &ini, const QString &section)
{
    DBServer = ini.ReadString(section, QStringLiteral("DBServer"), DBServer);
    DBName = ini.ReadString(section, QStringLiteral("DBName"), DBName);
    ReadLogin(ini, section);
}

QString TPrgData::DataIniSection() const
{
    // Reading takes two sections, writing just one: a company's change goes into its own section
    // and leaves the common values alone.
    return Mandant.isEmpty() ? QStringLiteral("Net") : kMandantPrefix + Mandant;
}

void TPrgData::WriteDataini(const QString &folder)
{
    // Only an existing file is changed; a folder without a Data.ini does not get one here.
    if (folder.isEmpty() || !QFileInfo(WithBackSlash(folder) + kDataIni).isFile())
        return;
    TzdIniFile ini(WithBackSlash(folder) + kDataIni);
    ini.WriteString(DataIniSection(), QStringLiteral("DBServer"), DBServerIni);
    ini.WriteString(DataIniSection(), QStringLiteral("DBName"), DBName);
}

void TPrgData::WriteDBServerToDataini(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(WithBackSlash(folder) + kDataIni).isFile())
        return;
    TzdIniFile ini(WithBackSlash(folder) + kDataIni);
    // This writes the server in use, which ReadData may have replaced by an address, while
    // WriteDataini writes the entry as it was read.
    ini.WriteString(DataIniSection(), QStringLiteral("DBServer"), DBServer);
}

bool TPrgData::CheckNoEmptyDBName(bool terminate)
{
    if (!DBName.isEmpty())
        return true;
    // Called ahead of the message box, so the log has its entry while the message still waits for
    // the user.
    MissingDBNameLog()();
    // The path is empty only when no folder had a Data.ini; otherwise at least one was read but
    // none gave a name. Each case lists the places the user has to look at.
    if (UsedDataIniPfad.isEmpty())
        MsgBox(Format(QStringLiteral("Es wurde keine Data.ini gefunden. Folgende Verzeichnisse wurden untersucht:\r\n%s\r\n%s"),
                      PfadzurServerDB, ProgrammPfad));
    else
        MsgBox(Format(QStringLiteral("Es wurde kein DBName in der Data.ini gefunden.\r\nEs wurden folgende Data.ini durchsucht:\r\n%s"),
                      FoundDataini));
    // With terminate set the function does not return for an empty name: the exception also ends
    // the steps of the caller, which would otherwise go on without a database.
    if (terminate) {
        TerminateApplication();
        throw EAbort(QString());
    }
    return false;
}

bool TPrgData::CheckDBNameTaken() const
{
    const QString problem = PathLengthProblem(DBName);
    if (problem.isEmpty())
        return true;
    MsgBox(Format(QStringLiteral("Den Pfad der Firmendatenbank des Mandanten \"%s\" in der Data.ini nimmt kein "
                                 "Dateisystem an: %s\r\n\r\n%s"),
                  {ScreenName(Mandant, 60), problem, ScreenPath(DBName)}),
           MB_OK | MB_ICONERROR);
    return false;
}

// ---- folders ------------------------------------------------------------------

QString TPrgData::BrelvikDataPfad() const
{
    const QString common = PrgCommonDocumentsPfad();
    if (!common.isEmpty()) {
        // Asking for the path creates the folder when it is missing. If that fails, the personal
        // folder is returned instead.
        const QString folder = common + QStringLiteral("Brelvik-Data/");
        if (ZNForceDirectories(folder))
            return folder;
    }
    return PrgPersonalPfad();
}

QString TPrgData::WritablePrgIniPfad() const
{
    return PrgConfigPfad();
}

bool TPrgData::PrgIniWritable() const
{
    const QString folder = WritablePrgIniPfad();
    // The order counts: an empty folder or name is ruled out before a path is built from them, and
    // the folder is created before writing in it is tried. A true result therefore means that the
    // folder exists.
    return !folder.isEmpty() && !PrgIniName.isEmpty() && ZNForceDirectories(folder)
           && PrgCanWrite(folder + PrgIniName);
}

QString TPrgData::WritableDataIniPfad()
{
    // A Data.ini outside the program's folder, such as the server's, is changed in place.
    if (!UsedDataIniPfad.isEmpty() && !SameFile(UsedDataIniPfad, ProgrammPfad))
        return UsedDataIniPfad;
    // The installation's Data.ini stays as it is: the user's copy takes the changes.
    const QString config = PrgConfigPfad();
    const QString own = config + kDataIni;
    // An existing copy is used as it stands. A missing one starts with the contents of the file
    // used so far, so the companies in it are not lost, or empty when no file was found.
    if (!QFileInfo(own).isFile()) {
        QByteArray content;
        if (!UsedDataIniPfad.isEmpty()) {
            QFile used(UsedDataIniPfad + kDataIni);
            if (used.open(QIODevice::ReadOnly))
                content = used.readAll();
        }
        QFile made(own);
        // The folder has to exist before the file can be opened in it. Writing fewer bytes than
        // were read counts as a failure too, since the copy would lack companies.
        if (config.isEmpty() || !ZNForceDirectories(config) || !made.open(QIODevice::WriteOnly)
            || made.write(content) != content.size())
            throw EFCreateError(Format(QStringLiteral("Die Datei %s konnte nicht angelegt werden."), own));
    }
    // From here on the copy is the Data.ini in use, for later writes as well as for the check of
    // the database name.
    UsedDataIniPfad = config;
    return config;
}

bool TPrgData::MakeFirstInstallation(const QString &pfadzurServerDB, const QString &mandant, const QString &dbName)
{
    // Any INI found means the program is already set up, and nothing is touched. ReadData should
    // have run before: InstallPfad, UsedDataIniPfad and DBName, all tested here, come from it.
    if (!PrgIniFiles().isEmpty())
        return false;
    // The company first, so that an INI that exists always names a company that does.
    if (UsedDataIniPfad.isEmpty() && DBName.isEmpty()) {
        TzdIniFile data(WritableDataIniPfad() + kDataIni);
        // An empty server makes the connection string the database name alone, without a colon in
        // front.
        data.WriteString(kMandantPrefix + mandant, QStringLiteral("DBServer"), QString());
        data.WriteString(kMandantPrefix + mandant, QStringLiteral("DBName"), dbName);
        Mandant = mandant;
    }
    // A server path already read from a store wins over the one passed in.
    if (PfadzurServerDB.isEmpty())
        PfadzurServerDB = WithBackSlash(pfadzurServerDB);
    TzdIniFile ini(WritablePrgIniPfad() + PrgIniName);
    const QString s = PrgComputerName();
    // The field is written, not the parameter: where a Data.ini or a database name was already
    // there, the company known from the stores stays.
    ini.WriteString(s, QStringLiteral("Mandant"), kMandantPrefix + Mandant);
    ini.WriteString(s, QStringLiteral("LastUser"), QString());
    ini.WriteString(s, QStringLiteral("PfadzurServerDB"), PfadzurServerDB);
    ini.WriteInteger(s, QStringLiteral("PacketRecords"), -1);
    ini.WriteBool(s, QStringLiteral("NoSplash"), false);
    // This lets ReadErsterStart report the first start when the file is next read on this
    // computer.
    ini.WriteString(s, QStringLiteral("ErsterStart"), QStringLiteral("ja"));
    for (const char *key : {"SchnittstelleBT", "SchnittstelleKV", "DBInterface", "DBXLibraryName", "DBXGetDriverFunc"})
        ini.WriteString(s, QLatin1String(key), QString());
    ini.WriteBool(s, QStringLiteral("ChooseMandant"), false);
    ini.WriteBool(s, QStringLiteral("NewImport"), true);
    const QString meta = QStringLiteral("MetaCheck");
    // The switches here and in the two loops below get the values that ReadPrgIni and SetProduct
    // start from, so writing them out does not change how the program behaves. Whoever changes a
    // default there has to change it here too.
    for (const char *key : {"Disable", "AskDropFields", "AskDropKeys", "AskDropIndizes", "NoChangeFields"})
        ini.WriteBool(meta, QLatin1String(key), false);
    for (const char *key : {"CanDropFields", "CanDropKeys", "CanDropIndizes", "CheckSameVersion"})
        ini.WriteBool(meta, QLatin1String(key), true);
    for (const char *key :
         {"UseIBObjects", "UseFloatField", "UseDateTimeField", "UseInterbase", "UseDBServerIP", "EmbeddedFirebird"})
        ini.WriteBool(QStringLiteral("DB"), QLatin1String(key), false);
    return true;
}

// ---- getters and setters ---------------------------------------------------

QString TPrgData::Get_ProgrammDateiVersion() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(DateiMajor).arg(DateiMinor).arg(DateiRelease).arg(DateiBuild);
}

QString TPrgData::Get_Versionsnr() const
{
    return QStringLiteral("%1.%2").arg(VersionMajor).arg(VersionMinor);
}

QString TPrgData::Get_RegistryVersionsnr() const
{
    return Get_Versionsnr();
}

QString TPrgData::Get_DBConnectionString() const
{
    // Server "srv" and name "firma.fdb" give "srv:firma.fdb".
    return DBServer.isEmpty() ? DBName : DBServer + u':' + DBName;
}

QString TPrgData::Get_CompleteName() const
{
    return Get_Produktname() + u' ' + Get_Versionsnr();
}

bool TPrgData::Get_DBServerIsLokal() const
{
    // Only names and the loopback address are compared, not the addresses of the interfaces. The
    // test looks at DBServer as it is now, so ReadData asks before it puts an address there.
    return SameText(DBServer, QStringLiteral("localhost")) || SameText(DBServer, QStringLiteral("127.0.0.1"))
        || SameText(DBServer, PrgComputerName());
}

QString TPrgData::Get_Produktname() const
{
    return ProduktName(Produkt);
}

void TPrgData::Set_DezStMenge(int count)
{
    // A negative count becomes 0 before anything is built from it. The field, the format text and
    // the shared DecimalPlaces() are then set from the same number, so they agree.
    FDezStMenge = std::max(0, count);
    FFormatMenge = DecimalFormat(FDezStMenge);
    DecimalPlaces().DezStMenge = FDezStMenge;
}

void TPrgData::Set_DezStPreis(int count)
{
    FDezStPreis = std::max(0, count);
    FFormatPreis = DecimalFormat(FDezStPreis);
    DecimalPlaces().DezStPreis = FDezStPreis;
}

void TPrgData::Set_DezStGPreis(int count)
{
    // With the initial count of 4 the format becomes ",0.0000".
    FDezStGPreis = std::max(0, count);
    FFormatGPreis = DecimalFormat(FDezStGPreis);
    DecimalPlaces().DezStGPreis = FDezStGPreis;
}

// ---- the instance --------------------------------------------------------------

namespace {

// The instance must be gone while the application and the libraries it uses
// still exist, so FreePrgData ends it, not static destruction.
TProcessInstance<TPrgData> &PrgDataInstance()
{
    // The holder itself is never destroyed: the accessor works to the end of
    // the process, also in the destructors of other statics.
    static auto *instance = new TProcessInstance<TPrgData>();
    return *instance;
}

} // namespace

TPrgData &PrgData()
{
    return PrgDataInstance().Get();
}

void FreePrgData()
{
    // Take hands the object out of the holder and the reset destroys it on this line, so its
    // destructor runs at a moment the caller chooses.
    PrgDataInstance().Take().reset();
}

TMissingDBNameLog SetMissingDBNameLog(TMissingDBNameLog log)
{
    return MissingDBNameLog().Set(std::move(log));
}

/*
 * Brings the program from its settings to an open company database and lets the user change
 * companies. The functions share the global PrgData(): PrepareUserSettings sets up a first
 * installation, OpenCompany reads the settings and opens or creates the database they name, and
 * MakeMandantCurrent stores another choice there and in the INI files. The program's own company,
 * at the default database path, is a special case throughout: it alone may be created when its
 * file is missing, and it can be offered without being listed in Data.ini.
 */
#include "mainwindow/companystart.h"

#include "base/exceptions.h"
#include "base/format.h"
#include "base/pathlimits.h"
#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"
#include "schema/companydatabase.h"
#include "schema/dmbtkv.h"
#include "schema/opendatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

void PrepareUserSettings()
{
    TPrgData &prg = PrgData();
    prg.UseBT85();
    if (!prg.PrgIniWritable()) {
        MsgBox(Format(QStringLiteral("Der Ordner für die Einstellungen %s lässt sich nicht beschreiben. Tessaro startet "
                                     "mit den Standardeinstellungen und kann Änderungen daran nicht speichern."),
                      {QDir::toNativeSeparators(prg.WritablePrgIniPfad())}),
               MB_OK | MB_ICONWARNING);
        return;
    }
    // Not the first start: the INI is read by the start itself (reading it
    // here would use up its first-start mark).
    if (!prg.PrgIniFiles().isEmpty())
        return;
    try {
        // Runs only when no program INI exists yet. A failure in either call ends in a warning,
        // not in an aborted start.
        prg.ReadData();
        prg.MakeFirstInstallation(OwnCompanyFolder(), QString::fromLatin1(OwnMandantName), DefaultCompanyDatabase());
    } catch (const Exception &e) {
        // Without its files the program still starts, with its defaults.
        MsgBox(e.Message(), MB_OK | MB_ICONWARNING);
    }
}

// Writes the first-start mark into this computer's section, so that a later read of the INI finds
// it again. Without a writable INI nothing happens.
void KeepFirstStart()
{
    const TPrgData &prg = PrgData();
    if (!prg.PrgIniWritable())
        return;
    TzdIniFile own(prg.WritablePrgIniPfad() + prg.PrgIniName);
    own.ErrorMode = TzdCustomIniFile::emIgnore;
    own.WriteString(PrgComputerName(), QStringLiteral("ErsterStart"), QStringLiteral("ja"));
}

bool OwnCompanyToOpen()
{
    TPrgData &prg = PrgData();
    // More than a query: an empty database name is replaced by the own company's path and the
    // server is cleared, so callers can rely on DBName afterwards.
    if (prg.DBName.isEmpty()) {
        prg.DBServer.clear();
        prg.DBName = DefaultCompanyDatabase();
    }
    // A server name rules the own company out. The paths are made absolute and cleaned first, so
    // that data/../firma.db and firma.db count as the same file.
    return prg.DBServer.isEmpty()
           && QDir::cleanPath(QFileInfo(prg.DBName).absoluteFilePath())
                  == QDir::cleanPath(QFileInfo(DefaultCompanyDatabase()).absoluteFilePath());
}

bool MayBuildMissingOwnCompany()
{
    const TPrgData &prg = PrgData();
    // The last user is written at every log-in: someone worked with the company.
    if (prg.LastUser.isEmpty())
        return true;
    // Asks because an empty database in place of a lost one could pass for the user's data. No is
    // the default button, and only an explicit Yes returns true.
    return MsgBoxKeepingData(nullptr,
                             Format(QStringLiteral("Die Firmendatenbank\r\n%s\r\nwurde nicht gefunden.\r\n\r\n"
                                                   "Soll eine neue, leere Firmendatenbank angelegt werden? Sie "
                                                   "enthält keine Ihrer bisherigen Daten."),
                                    {QDir::toNativeSeparators(QFileInfo(prg.DBName).absoluteFilePath())}),
                             MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, mrNo)
           == mrYes;
}

bool OpenCompany(TdmBTKV &module, QTextStream &out)
{
    TPrgData &prg = PrgData();
    prg.UseBT85();
    prg.ReadData();
    // The main window's switches: imported orders and the call log belong to this program.
    module.WithImpAuftrag = true;
    module.WithSXPProtokoll = true;
    // Stores the address of a member, so module must live as long as the provider is used.
    prg.Provider = &module.ndpMain;

    TOpenDatabaseView view;
    view.SelectStep = [&out](int step, const QString &caption) {
        // Steps count from 0 and are printed from 1: step 0 appears as "1.". Flushing after each
        // line shows it before the step's work is finished.
        out << "  " << step + 1 << ". " << caption << "\n";
        out.flush();
    };
    view.Log = [&out](const QString &text) {
        out << "     " << text << "\n";
        out.flush();
    };
    // OwnCompanyToOpen has to come first, as it may fill in the DBName that the existence test
    // reads. A missing file of another company is not created here; it goes on to
    // OpenDatabaseWithCheck.
    if (OwnCompanyToOpen() && !QFileInfo::exists(prg.DBName)) {
        if (!MayBuildMissingOwnCompany())
            return false;
        out << "Neue Firmendatenbank: " << prg.DBName << "\n";
        out.flush();
        if (!CreateCompanyDatabase(module, prg.DBName, view))
            return false;
    }
    out << "Firmendatenbank:  " << prg.Get_DBConnectionString() << "\n";
    out.flush();
    return OpenDatabaseWithCheck(module, view) == TOpenDatabaseResult::Opened;
}

namespace {

bool SameFile(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// An entry the program could try to open.
bool NamesADatabase(const TMandantEntry &entry)
{
    return !entry.File.isEmpty() && PathLengthProblem(entry.File).isEmpty();
}

bool IsOwnCompany(const QString &server, const QString &file)
{
    return server.isEmpty() && !file.isEmpty() && SameFile(file, DefaultCompanyDatabase());
}

// The program's own company, as the list offers it where Data.ini does not name it.
TMandantEntry OwnMandantEntry()
{
    // The final true marks the entry as the own company, which makes MakeMandantCurrent enter it
    // in Data.ini.
    return {QString::fromLatin1(OwnMandantName), QString(), DefaultCompanyDatabase(), true};
}

// The name the own company is entered under.
QString FreeOwnMandantName(const QList<TMandantEntry> &listed)
{
    const QString own = QString::fromLatin1(OwnMandantName);
    // Tries the plain name, then the name with 2, 3 and so on: if the plain name and number 2 are
    // taken, the result ends in 3. An entry without a usable file does not block its name, so that
    // name is used again.
    for (int number = 1;; ++number) {
        const QString name = number == 1 ? own : QStringLiteral("%1 %2").arg(own).arg(number);
        const bool taken = std::any_of(listed.cbegin(), listed.cend(), [&name](const TMandantEntry &entry) {
            return entry.Name.compare(name, Qt::CaseInsensitive) == 0 && NamesADatabase(entry);
        });
        if (!taken)
            return name;
    }
}

} // namespace

QList<TMandantEntry> ListedMandanten()
{
    const TPrgData &prg = PrgData();
    QList<TMandantEntry> entries;
    if (prg.UsedDataIniPfad.isEmpty())
        return entries;
    // The path and file name are joined as they are, so the path has to end with a separator.
    TzdIniFile dataIni(prg.UsedDataIniPfad + QStringLiteral("Data.ini"));
    dataIni.ErrorMode = TzdCustomIniFile::emIgnore;
    for (int i = 0; i < prg.Mandanten.Count(); ++i) {
        const QString section = QStringLiteral("MD-") + prg.Mandanten[i];
        entries << TMandantEntry{prg.Mandanten[i], dataIni.ReadString(section, QStringLiteral("DBServer")),
                                 dataIni.ReadString(section, QStringLiteral("DBName"))};
    }
    return entries;
}

QList<TMandantEntry> MandantenToOffer()
{
    const TPrgData &prg = PrgData();
    QList<TMandantEntry> offered;
    bool others = false;
    for (const TMandantEntry &entry : ListedMandanten()) {
        if (!NamesADatabase(entry))
            continue;
        offered << entry;
        others = others || entry.Name.compare(prg.Mandant, Qt::CaseInsensitive) != 0;
    }
    // A choice exists as soon as one usable entry is not the current company. If there is none,
    // the list is empty when the own company is current; otherwise the own company is added. With
    // only A listed and current, A and the own company are offered.
    if (others)
        return offered;
    if (IsOwnCompany(prg.DBServer, prg.DBName))
        return {};
    return offered << OwnMandantEntry();
}

bool MakeMandantCurrent(const TMandantEntry &entry)
{
    TPrgData &prg = PrgData();
    if (entry.Own) {
        try {
            // Fetched before any setting changes, so an exception here leaves the current company
            // as it was.
            const QString folder = prg.WritableDataIniPfad();
            prg.Mandant = FreeOwnMandantName(ListedMandanten());
            prg.DBServer.clear();
            prg.DBServerIni.clear();
            prg.DBName = entry.File;
            prg.WriteDataini(folder);
            prg.ReadData(prg.Mandant);
        } catch (const Exception &e) {
            MsgBox(e.Message(), MB_OK | MB_ICONERROR);
            // Returns before WritePrgIni, so a failed entry is not stored as the current company
            // in the program INI.
            return false;
        }
    } else if (entry.Name.compare(prg.Mandant, Qt::CaseInsensitive) != 0) {
        // Only the name changes here; the entry's server and file are not copied into the
        // settings.
        prg.Mandant = entry.Name;
    }
    prg.WritePrgIni();
    return true;
}

#include "mainwindow/companystart.h"

#include "base/exceptions.h"
#include "base/format.h"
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
        prg.ReadData();
        prg.MakeFirstInstallation(OwnCompanyFolder(), QString::fromLatin1(OwnMandantName), DefaultCompanyDatabase());
    } catch (const Exception &e) {
        // Without its files the program still starts, with its defaults.
        MsgBox(e.Message(), MB_OK | MB_ICONWARNING);
    }
}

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
    if (prg.DBName.isEmpty()) {
        prg.DBServer.clear();
        prg.DBName = DefaultCompanyDatabase();
    }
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
    prg.Provider = &module.ndpMain;

    TOpenDatabaseView view;
    view.SelectStep = [&out](int step, const QString &caption) {
        out << "  " << step + 1 << ". " << caption << "\n";
        out.flush();
    };
    view.Log = [&out](const QString &text) {
        out << "     " << text << "\n";
        out.flush();
    };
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

#include "shell/createmandant.h"

#include "base/exceptions.h"
#include "base/format.h"
#include "base/onerror.h"
#include "base/zdfilectrl.h"
#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "db/prgfolders.h"
#include "db/storabletext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

const char *const kMandantTemplate = "leer.fdb";
const char *const kMandantDataIni = "Data.ini";

bool MandantRefused(const QString &text)
{
    MsgBox(nullptr, text, MB_OK | MB_ICONERROR);
    return false;
}

QString FolderFile(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

// The template, looked for in the program folder first.
QString MandantTemplateFile(const TPrgData &prg)
{
    for (const QString &folder : {prg.ProgrammPfad, prg.PfadzurServerDB}) {
        const QString file = FolderFile(folder, QString::fromLatin1(kMandantTemplate));
        if (!folder.isEmpty() && QFileInfo(file).isFile())
            return file;
    }
    return QString();
}

// The file name the server sees: the folder of the current one, with the
// separator it is written with (a Windows server's "\" or "/").
QString MandantServerFileName(const QString &currentDBName, const QString &name)
{
    const qsizetype cut = std::max(currentDBName.lastIndexOf(u'\\'), currentDBName.lastIndexOf(u'/'));
    const QChar separator = cut >= 0 ? currentDBName.at(cut) : QChar(u'/');
    const QString folder = cut >= 0 ? currentDBName.left(cut) : QString();
    return folder + separator + name + QStringLiteral(".fdb");
}

// The letters of the name that the company list cannot hold: those beyond
// Windows-1252, in which Data.ini and the program INI are kept, and "]",
// which would end the name of the company's section in Data.ini.
QStringList LettersTheListCannotHold(const QString &name)
{
    QStringList letters = UnstorableCharacters(name);
    if (name.contains(u']'))
        letters << QStringLiteral("]");
    return letters;
}

bool SamePath(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// The user's own companies (the data folder holding the first one's
// folder, an embedded database): each in a folder of its own beside the
// others. Empty where the program INI names a folder of the database files
// of its own (an installation's, a server's): the companies lie there side by side.
QString OwnMandantFolder(const TPrgData &prg, const QString &name)
{
    if (!prg.DBServer.isEmpty() || !SamePath(prg.PfadzurServerDB, OwnCompanyFolder()))
        return QString();
    return PrgDatenPfad() + name + u'/';
}

} // namespace

bool IsValidMandantFileName(const QString &name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (c.unicode() < 32 || forbidden.contains(c))
            return false;
    return true;
}

bool CreateMandant(const QString &name, bool *nameRefused)
{
    TPrgData &prg = PrgData();
    const QString iniName = QStringLiteral("Tessaro.ini");
    const auto refuseName = [nameRefused](const QString &text) {
        if (nameRefused)
            *nameRefused = true;
        return MandantRefused(text);
    };
    if (nameRefused)
        *nameRefused = false;
    if (!IsValidMandantFileName(name))
        return refuseName(QStringLiteral("Der Mandantname enthält ungültige Sonderzeichen!"));
    // A letter beyond Windows-1252 would come back as "?", an entry of a
    // company that is nowhere; a "]" would leave an entry nobody can read.
    if (const QStringList outside = LettersTheListCannotHold(name); !outside.isEmpty())
        return refuseName(Format(QStringLiteral("Der Mandantname enthält Zeichen, die die Mandantenliste nicht "
                                                "speichern kann: %s\r\n\r\nBitte ändern Sie den Namen. Es wurde "
                                                "nichts angelegt."),
                                 {u'"' + outside.join(QStringLiteral("\", \"")) + u'"'}));
    if (prg.PfadzurServerDB.isEmpty())
        return MandantRefused(
            Format(QStringLiteral("Es ist kein Eintrag \"PfadzurServerDB\" in der %s vorhanden."), {iniName}));
    if (!QFileInfo(prg.PfadzurServerDB).isDir())
        return MandantRefused(
            Format(QStringLiteral("Es ist ein falscher Eintrag \"PfadzurServerDB\" in der %s vorhanden."), {iniName}));
    const QString source = MandantTemplateFile(prg);
    if (source.isEmpty())
        return MandantRefused(QStringLiteral("Die Datei leer.fdb im Programmpfad ist nicht vorhanden."));
    const QString ownFolder = OwnMandantFolder(prg, name);
    const QString folder = ownFolder.isEmpty() ? prg.PfadzurServerDB : ownFolder;
    const QString target = FolderFile(folder, name + QStringLiteral(".fdb"));
    // A second company of the same name would take the first one's entry in Data.ini.
    if (QFileInfo::exists(target) || prg.Mandanten.ToQStringList().contains(name, Qt::CaseInsensitive))
        return refuseName(QStringLiteral("Es existiert schon eine Mandant-Datenbank mit diesem Namen."));

    const bool madeFolder = !ownFolder.isEmpty() && !QFileInfo::exists(ownFolder);
    if ((madeFolder && !ForcePrivateDir(ownFolder)) || !QFile::copy(source, target)) {
        if (madeFolder)
            QDir().rmdir(ownFolder);
        return MandantRefused(Format(QStringLiteral("Die Datei %s konnte nicht angelegt werden."), {target}));
    }
    const QString ownDataIni = FolderFile(PrgConfigPfad(), QString::fromLatin1(kMandantDataIni));
    const bool hadOwnDataIni = QFileInfo::exists(ownDataIni);
    const QString formerMandant = prg.Mandant, formerDBName = prg.DBName, formerUsed = prg.UsedDataIniPfad;
    TOnError undo([&] {
        QFile::remove(target);
        if (madeFolder)
            QDir().rmdir(ownFolder);
        if (!hadOwnDataIni)
            QFile::remove(ownDataIni);
        prg.Mandant = formerMandant;
        prg.DBName = formerDBName;
        prg.UsedDataIniPfad = formerUsed;
    });
    // The company's data is its owner's alone, whatever the template allowed.
    if (!QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw Exception(Format(QStringLiteral("Die Datei %s konnte nicht angelegt werden."), {target}));
    const QString dataIniFolder = prg.WritableDataIniPfad();
    const QString dataIni = FolderFile(dataIniFolder, QString::fromLatin1(kMandantDataIni));
    prg.Mandant = name;
    prg.DBName = ownFolder.isEmpty() ? MandantServerFileName(formerDBName.isEmpty() ? target : formerDBName, name)
                                     : target;
    prg.WriteDataini(dataIniFolder);
    if (!TzdIniFile(dataIni).SectionExists(QStringLiteral("MD-") + name))
        throw Exception(Format(QStringLiteral("Die Datei %s konnte nicht geschrieben werden."), {dataIni}));
    if (prg.Mandanten.IndexOf(name) < 0)
        prg.Mandanten.Add(name);
    return true;
}

bool NameOwnMandant(const QString &firmaName)
{
    TPrgData &prg = PrgData();
    const QString name = firmaName.trimmed();
    if (prg.Mandant != QLatin1String(OwnMandantName) || !prg.DBServer.isEmpty()
        || !SamePath(prg.DBName, DefaultCompanyDatabase()) || !IsValidMandantFileName(name)
        || !LettersTheListCannotHold(name).isEmpty()
        || prg.Mandanten.ToQStringList().contains(name, Qt::CaseInsensitive) || prg.UsedDataIniPfad.isEmpty())
        return false;
    const QString dataIni = FolderFile(prg.WritableDataIniPfad(), QString::fromLatin1(kMandantDataIni));
    if (!QFileInfo(dataIni).isFile())
        return false;
    TzdIniFile ini(dataIni);
    ini.ErrorMode = TzdCustomIniFile::emIgnore;
    const QString former = QStringLiteral("MD-") + prg.Mandant;
    TStringList values;
    ini.ReadSectionValues(former, values);
    for (int i = 0; i < values.Count(); ++i)
        ini.WriteString(QStringLiteral("MD-") + name, values.Names(i), values.ValueFromIndex(i));
    if (!ini.SectionExists(QStringLiteral("MD-") + name))
        return false;
    ini.EraseSection(former);
    const int at = prg.Mandanten.IndexOf(prg.Mandant);
    if (at >= 0)
        prg.Mandanten.Delete(at);
    prg.Mandanten.Add(name);
    prg.Mandant = name;
    prg.WritePrgIni();
    return true;
}

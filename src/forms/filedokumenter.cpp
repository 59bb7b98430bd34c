/*
 * Turns a record into a folder on disk and brings chosen files into it. CalcDokumentPath derives
 * the path anew from the current row and leaves either a usable or an unusable path behind, which
 * CreateDokumentPath and ExistsDokuments then read. Importing takes two steps:
 * ImportFilesFromDialog fills Files, then Import settles the target folder and passes it to the
 * link or the copy branch. Failures there are shown in message boxes and come back as false.
 */
#include "forms/filedokumenter.h"

#include "base/verove.h"
#include "base/zdexception.h"
#include "base/zdfiledialogs.h"
#include "base/zdfilectrl.h"
#include "base/zdmsgbox.h"
#include "controls/zdopenpicturedialog.h"
#include "base/zdstr.h"
#include "db/zndbobject.h"
#include "forms/dokumentnamen.h"
#include "forms/dokumentshellfolders.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString DokumenteFolder = QStringLiteral("Dokumente");

void ShowFolderNotMade(const QString &path)
{
    MsgBoxFmt(nullptr,
              QStringLiteral("Das Verzeichnis %s konnte nicht angelegt werden.\n"
                             "Bitte prüfen sie die Pfadeinstellungen und die Zugriffsrechte."),
              {path}, MB_OK);
}

// A missing folder gives an empty list and so counts as having no entries. Without NoDotAndDotDot
// the entries "." and ".." would make an empty folder look filled.
bool DokumentFolderHasEntries(const QString &folder)
{
    return !QDir(folder)
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                .isEmpty();
}

// exists() follows a symbolic link and answers false when its target is gone; isSymLink() still
// catches that name as taken.
bool DokumentFileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

bool MakeDokumentFolder(const QString &folder)
{
    if (ZNForceDirectories(folder))
        return true;
    ShowFolderNotMade(folder);
    return false;
}

TFileDokumenter::TFileDokumenter()
{
    Init();
}

void TFileDokumenter::Init()
{
    for (int art = 0; art < DokumentArtCount; ++art) {
        const char *key = DokumentArtInfo(TDokumentArt(art)).SettingKey;
        FBaseFolders[art] =
            SetupStoresExist() ? UserSetupBin().ReadStringDef(QString::fromLatin1(key), QString()) : QString();
    }
}

// A setting of nothing but spaces counts as blank, though Trim serves the test only and a filled
// setting is used as stored. CalcDokumentPath appends "Dokumente" directly, so the result has to
// end in a separator.
QString TFileDokumenter::BaseFolder(TDokumentArt art) const
{
    const QString &stored = FBaseFolders[art];
    return WithBackSlash(Trim(stored).isEmpty() ? DokumentPersonalFolder() : stored);
}

// Three outcomes are possible: no record leaves both paths empty, a refused location fills only
// FUnusablePath, and success fills only FDokumentPath. CreateDokumentPath relies on this to stay
// silent in the first case and show a message in the second.
void TFileDokumenter::CalcDokumentPath()
{
    FDokumentPath.clear();
    FUnusablePath.clear();
    const std::optional<TDokumentRecord> record = ReadDokumentRecord(ZNDBObject);
    if (!record)
        return;
    const QString base = BaseFolder(record->Art);
    const QString kindFolder = DokumentArtInfo(record->Art).KindFolder;
    FDokumentKindPath = base + DokumenteFolder + u'/' + kindFolder;
    QString name = DokumentRecordFolderName(*record);
    // A base folder written on another system ("D:\Daten") must not end up
    // below whatever the working folder is; no name may leave its folder.
    if (!QDir::isAbsolutePath(base) || !IsPlainDokumentSubPath(DokumenteFolder + u'/' + kindFolder + u'/' + name)) {
        FUnusablePath = FDokumentKindPath + u'/' + name;
        return;
    }
    const QString prefix = DokumentRenamePrefix(*record);
    // The exact name wins if its folder exists; the prefix search is only the fallback. When that
    // finds nothing either, the name stays as derived and CreateDokumentPath can make the folder.
    if (!QFileInfo(FDokumentKindPath + u'/' + name).isDir() && !prefix.isEmpty()) {
        const QString renamed = FindDokumentFolderByPrefix(FDokumentKindPath, prefix);
        if (!renamed.isEmpty())
            name = renamed;
    }
    FDokumentPath = FDokumentKindPath + u'/' + name;
}

bool TFileDokumenter::CreateDokumentPath()
{
    CalcDokumentPath();
    if (FDokumentPath.isEmpty() && FUnusablePath.isEmpty())
        return false; // no record
    if (!FDokumentPath.isEmpty() && ZNForceDirectories(FDokumentPath))
        return true;
    ShowFolderNotMade(FDokumentPath.isEmpty() ? FUnusablePath : FDokumentPath);
    return false;
}

bool TFileDokumenter::ExistsDokuments()
{
    CalcDokumentPath();
    return !FDokumentPath.isEmpty() && DokumentFolderHasEntries(FDokumentPath);
}

bool TFileDokumenter::ImportFilesFromDialog(bool pictures)
{
    std::unique_ptr<TzdOpenDialog> dialog;
    if (pictures) {
        dialog = std::make_unique<TzdOpenPictureDialog>();
        dialog->Filter = TzdOpenPictureDialog::GraphicFilter();
    } else {
        dialog = std::make_unique<TzdOpenDialog>();
        dialog->Filter = QStringLiteral("Alle (*.*)|*.*");
    }
    dialog->SetInitialDir(DokumentPersonalFolder());
    dialog->Options = ofDefaultOptions | ofAllowMultiSelect | ofPathMustExist | ofFileMustExist;
    if (!dialog->Execute())
        return false;
    Files.Clear();
    for (const QString &file : dialog->Files())
        Files.Add(file);
    return true;
}

bool TFileDokumenter::Import(const QString &targetFolder, bool asLinks, bool move)
{
    // Testing the trimmed text also turns away a list that holds only blank lines.
    if (Trim(Files.Text()).isEmpty())
        return false;
    QString target = targetFolder;
    if (target.isEmpty()) {
        if (!CreateDokumentPath())
            return false;
        target = FDokumentPath;
    } else if (!MakeDokumentFolder(target)) {
        return false;
    }
    // move matters for copies only; linking leaves the sources where they are.
    return asLinks ? ImportAsLinks(target) : ImportAsCopies(target, move);
}

bool TFileDokumenter::ImportAsLinks(const QString &target)
{
    for (int i = 0; i < Files.Count(); ++i) {
        // The absolute path keeps the link independent of the current working folder.
        const QString source = QFileInfo(Files[i]).absoluteFilePath();
        if (!QFileInfo::exists(source)) {
            MsgError(QStringLiteral("Die Datei %1 kann nicht verknüpft werden: sie ist nicht vorhanden.").arg(source));
            return false;
        }
        // The full file name stays in front of the suffix: "a.pdf" becomes "a.pdf.lnk", so "a.pdf"
        // and "a.doc" get separate links.
        const QString link = WithBackSlash(target) + QFileInfo(source).fileName() + QStringLiteral(".lnk");
        if (!CreateFileLink(source, link, QStringLiteral("Von ") + source, QString())) {
            MsgError(QStringLiteral("Die Verknüpfung %1 konnte nicht angelegt werden: "
                                    "das Verzeichnis ist nicht beschreibbar.")
                         .arg(FileLinkName(link)));
            return false;
        }
    }
    return true;
}

bool TFileDokumenter::ImportAsCopies(const QString &target, bool move)
{
    bool allDone = true;
    // CopyOne stands left of && so that it runs for every file. If the second of three fails, the
    // third is still copied and the result is false; with the operands swapped, the third would be
    // skipped.
    for (int i = 0; i < Files.Count(); ++i)
        allDone = CopyOne(QFileInfo(Files[i]).absoluteFilePath(), target, move) && allDone;
    return allDone;
}

bool TFileDokumenter::CopyOne(const QString &source, const QString &target, bool move)
{
    const QString targetFile = WithBackSlash(target) + QFileInfo(source).fileName();
    const QFileInfo targetInfo(targetFile);
    if (targetInfo.isDir()) {
        MsgError(QStringLiteral("Die Datei %1 kann nicht nach %2 kopiert werden: dort ist ein Ordner dieses Namens.")
                     .arg(source, target));
        return false;
    }
    if (DokumentFileExists(targetFile)) {
        // Canonical paths resolve links and ".." parts, so one file reached by two routes is
        // recognised. Returning here also keeps a move from deleting the file as its own source.
        if (QFileInfo(source).canonicalFilePath() == targetInfo.canonicalFilePath())
            return true; // already in its place
        const int answer = MsgBoxKeepingData(
            nullptr,
            QStringLiteral("Die Datei %1 ist im Ordner %2 bereits vorhanden.\nSoll sie ersetzt werden?")
                .arg(QFileInfo(source).fileName(), target),
            MB_YESNO | MB_ICONQUESTION, mrNo);
        // Declining counts as done, not as an error, and with move set the source stays too.
        if (answer != mrYes)
            return true; // the user keeps the old file
    }
    try {
        FileCopy(source, targetFile, true);
    } catch (const EzdFileCopyException &e) {
        MsgError(e.Message());
        return false;
    }
    // The source is removed only after the copy has succeeded. If removal fails, both files exist
    // and the result is false.
    if (move && !QFile::remove(source)) {
        MsgError(QStringLiteral("Die Datei %1 wurde kopiert, konnte aber nicht entfernt werden.").arg(source));
        return false;
    }
    return true;
}

// The empty target selects the record's folder, and move keeps its default of false, so the
// originals stay. Cancelling the dialog skips the import.
bool FileDokumenterSimpleImport(TZNDBObject *object, bool asLinks)
{
    TFileDokumenter dokumenter;
    dokumenter.ZNDBObject = object;
    return dokumenter.ImportFilesFromDialog(false) && dokumenter.Import(QString(), asLinks);
}

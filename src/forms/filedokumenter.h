#pragma once
// TFileDokumenter: the document folder of one record. Addresses, sales and
// purchase documents, articles and open items may keep files on disk in a
// folder of their own; the program never stores these files in the
// database, it only derives the folder from the record (dokumentnamen.h)
// and copies or links files into it.
//
// The owner binds a table object (ZNDBObject, not owned, changed freely);
// every call works on its current row. The base folder of each kind is a
// per-user setting ("DokumentePfadKun" ...); blank means the user's
// documents folder. Folders are made only when files are imported or the
// explorer shows a record: ExistsDokuments creates nothing.
//
// An address whose search term changed keeps the folder it has: when
// "KdNr 5 - NEW" does not exist, the first folder beginning with "KdNr 5 - "
// is taken. Records of none of the kinds have no folder.
//
//   TFileDokumenter doku;
//   doku.ZNDBObject = kunden;
//   btnDokumente->setDown(doku.ExistsDokuments());

#include "base/stringlist.h"
#include "forms/dokumentrecord.h"

#include <QString>
#include <array>

class TZNDBObject;

// Makes the folder with the folders above it; when that fails, says so
// ("Das Verzeichnis ... konnte nicht angelegt werden.") and answers false.
bool MakeDokumentFolder(const QString &folder);

class TFileDokumenter {
public:
    TFileDokumenter();

    // Reads the base folders of the eight kinds from the per-user settings
    // (empty while no settings stores exist); again on form message 1.
    void Init();

    // After a calculation: base folder + "Dokumente/" + kind folder, and the
    // record's folder (empty without a record of a known kind, or when the
    // base folder is no absolute path here).
    const QString &DokumentKindPath() const { return FDokumentKindPath; }
    const QString &DokumentPath() const { return FDokumentPath; }

    void CalcDokumentPath();
    // Calculates and makes the record's folder with its parents; when that
    // fails it says so in a message box (nothing is raised) and answers false.
    // Without a record nothing happens (false).
    bool CreateDokumentPath();
    // The record's folder exists and holds at least one entry (hidden ones
    // count). Creates nothing.
    bool ExistsDokuments();

    // Lets the user choose files (pictures with a preview); true when he
    // did, Files then holds their full paths. Cancelled: Files unchanged.
    bool ImportFilesFromDialog(bool pictures);
    // Copies (or moves) Files into targetFolder, or with an empty target
    // into the record's folder (made first), or links them there. A file
    // that exists there is replaced only when the user agrees; a copy
    // replaces it only once complete. Errors are shown with the file and
    // their cause; files done stay. Links stop at the first failure. True
    // when every file was done as asked.
    bool Import(const QString &targetFolder, bool asLinks, bool move = false);

    TStringList Files;
    TZNDBObject *ZNDBObject = nullptr;

private:
    QString BaseFolder(TDokumentArt art) const;
    bool ImportAsLinks(const QString &target);
    bool ImportAsCopies(const QString &target, bool move);
    bool CopyOne(const QString &source, const QString &target, bool move);

    QString FDokumentKindPath;
    QString FDokumentPath;
    // The folder that could not be used, for the message.
    QString FUnusablePath;
    std::array<QString, DokumentArtCount> FBaseFolders;
};

// The whole import of a list window in one call: the user chooses files,
// which are copied (or linked) into the record's folder of the object's
// current row. True when files were imported.
bool FileDokumenterSimpleImport(TZNDBObject *object, bool asLinks);

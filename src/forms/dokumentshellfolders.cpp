/*
 * Resolves the documents and templates folders afresh on each call: a path set through
 * SetDokumentShellFolders wins, and an empty one falls back, field by field, to QStandardPaths.
 */
#include "forms/dokumentshellfolders.h"

#include <QStandardPaths>
#include <utility>

namespace {

TDokumentShellFolders &DokumentShellFolderOverride()
{
    static TDokumentShellFolders folders;
    return folders;
}

QString DokumentShellFolderOr(const QString &set, QStandardPaths::StandardLocation location)
{
    return set.isEmpty() ? QStandardPaths::writableLocation(location) : set;
}

} // namespace

QString DokumentPersonalFolder()
{
    return DokumentShellFolderOr(DokumentShellFolderOverride().Documents, QStandardPaths::DocumentsLocation);
}

QString DokumentTemplatesFolder()
{
    return DokumentShellFolderOr(DokumentShellFolderOverride().Templates, QStandardPaths::TemplatesLocation);
}

TDokumentShellFolders SetDokumentShellFolders(const TDokumentShellFolders &folders)
{
    TDokumentShellFolders previous = folders;
    // The swap installs the new setting and leaves the old one in previous, ready to be handed
    // back later.
    std::swap(DokumentShellFolderOverride(), previous);
    return previous;
}

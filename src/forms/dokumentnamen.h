#pragma once
// The names of the document folders. A record's folder is
//
//   base folder / "Dokumente" / kind folder / record folder
//
// with the record folder made of the kind's prefix and the trimmed number,
// for addresses followed by " - " and the search term as stored ("KdNr 10023
// - MUELLER", "AtrNr 4711", "Artikel A-100").
//
// Numbers and search terms are typed by users: a "/" or a control
// character in them becomes "_", so no name makes a subfolder; all other
// characters are kept, so folders shared with other workplaces keep their
// names.

#include "forms/dokumentrecord.h"

#include <QString>

// The text with "/" and control characters replaced by "_".
QString DokumentNameStep(const QString &text);
// The record's folder name.
QString DokumentRecordFolderName(const TDokumentRecord &record);
// The part of an address folder's name that stays when the search term
// changes ("KdNr 5 - "); empty for the kinds without search term.
QString DokumentRenamePrefix(const TDokumentRecord &record);
// The first folder in kindFolder (by name) whose name begins with prefix,
// compared literally; empty when there is none.
QString FindDokumentFolderByPrefix(const QString &kindFolder, const QString &prefix);
// False when a step of the relative path is empty, "." or "..".
bool IsPlainDokumentSubPath(const QString &relativePath);
// The unique name "<base><ext>", "<base> (2)<ext>" ... "<base> (19)<ext>" in
// folder that does not exist yet; empty when all are taken.
QString UniqueDokumentName(const QString &folder, const QString &base, const QString &ext);

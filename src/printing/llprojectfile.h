#pragma once
// The project file of a print form (".lld", the blob LLDATA): a magic line
// with the format version, then the project as JSON (UTF-8).
//
//   TESSARO-LLD 1
//   {"kind": 2, "page": {...}, "objects": [...]}
//
// Reading never trusts the file: a missing file answers LL_ERR_NOTFOUND; a
// file of another magic, a newer version, a truncated or damaged body, or
// values of the wrong type or outside their range answer LL_ERR_BAD_PROJECT.

#include "printing/llproject.h"

#include <QByteArray>
#include <QString>

inline constexpr int LLProjectFormatVersion = 1;

// LL_OK, LL_ERR_NOTFOUND or LL_ERR_BAD_PROJECT.
int LoadLLProject(const QString &fileName, TLLProject &project);
int ParseLLProject(const QByteArray &bytes, TLLProject &project);

QByteArray LLProjectBytes(const TLLProject &project);
// Written to a temporary name and renamed when complete; false when it
// could not be written.
bool SaveLLProject(const QString &fileName, const TLLProject &project);

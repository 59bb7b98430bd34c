#pragma once
// What a file system takes as a path: at most 4095 bytes (Linux's PATH_MAX
// with the final zero) and at most 255 bytes a name in it (NAME_MAX),
// counted in the bytes the file system gets, which are the characters of a
// plain ASCII path. A longer value (a path of a damaged Data.ini) names no
// file anywhere; it is refused before any file or database is asked for it.
//
//   if (const QString problem = PathLengthProblem(dbName); !problem.isEmpty()) ...

#include <QString>

inline constexpr int kPathMaxBytes = 4095;
inline constexpr int kPathNameMaxBytes = 255;

// Why no file system takes the path, in German ("Er ist 5.280.016 Zeichen
// lang, ein Dateisystem nimmt höchstens 4.095 an."); empty when one does.
// Names are separated by "/" or "\" (a Windows server's path).
QString PathLengthProblem(const QString &path);

#pragma once
// The per-user history of the definition files of one import kind: one row
// of SETUPBIN per user and kind (key "Kundenimport" ...) whose BIN holds up
// to five full file names, the most recent first, one per line (CR LF).
// Reading keeps only files that exist; every value is bound.
//
//   TImpDefHistory history(provider, "AB", iaKunden);
//   QStringList files = history.Get();          // GetImpDefs
//   history.Add(file);                           // to the top, at most five, stored (SaveImpDefs)

#include "tools/impart.h"

#include <QStringList>

class TZNDBProvider;

class TImpDefHistory {
public:
    static constexpr int MaxEntries = 5;

    TImpDefHistory(TZNDBProvider &provider, const QString &userKuerzel, TImpArt art);
    // The stored names of existing files, most recent first.
    QStringList Get() const;
    // Puts the file at the top (moving it there when present) and stores the first five.
    void Add(const QString &datei);
    void Save(const QStringList &files) const;

private:
    TZNDBProvider &FProvider;
    QString FKuerzel;
    QString FKey;
};

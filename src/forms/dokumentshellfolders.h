#pragma once
// The desktop's folders the document folders start from: the user's
// documents folder (the base of every kind whose setting is blank) and the
// templates folder whose files the explorer offers as new items. Tests
// point them at folders of their own.

#include <QString>

struct TDokumentShellFolders {
    QString Documents;
    QString Templates;
};

// The folders as the desktop names them (XDG user folders), unless set.
QString DokumentPersonalFolder();
QString DokumentTemplatesFolder();
// Replaces the desktop's folders (empty texts: the desktop's again);
// returns the previous setting.
TDokumentShellFolders SetDokumentShellFolders(const TDokumentShellFolders &folders);

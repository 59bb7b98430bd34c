#pragma once
// The import tool's settings file and the source discovery and checks of its
// second page, free of windows so that the run and the tests use them alike.
//
// Settings: "import-von-rz7.ini" in the config folder. Section "Main" keys
// DebugKvImport, Debug, UseCache (only UseCache is written); sections
// DataPath, MailDataPath, UserPath, FormPath, DBServer, DBName hold each
// combo box's history under "00" to "0E", newest first. A file that cannot
// be read gives the defaults.

#include <QMap>
#include <QString>
#include <QStringList>

inline constexpr int kMaxHistory = 15;

struct TImportSettings {
    bool DebugKvImport = false;
    bool Debug = false;
    bool UseCache = true;
    QMap<QString, QStringList> Histories; // by section name
};

QString ImportSettingsFile();
TImportSettings LoadImportSettings(const QString &fileName);
// Puts each current text at the top of its history (fields: section name ->
// text) and writes the histories and UseCache.
void SaveImportSettings(const QString &fileName, TImportSettings &settings, const QMap<QString, QString> &fields);
// The text at the top of the list (moved there when present); at most
// kMaxHistory entries.
void PushHistory(QStringList &history, const QString &text);

// ---- sources --------------------------------------------------------------

struct TImportPaths {
    QString Data, MailData, User, Form;
};

// The paths the old products' registry keys and INI files name for the mode
// (1: "Software\Brelvik\Rizmont\7.0" and Rizmo.ini; 16, 17:
// "Software\Brelvik\Kuvara\2.0" and Kuvara.ini); what is missing stays empty.
TImportPaths DiscoverPaths(int mode);

enum class TCheckField { None, Data, MailData, Form, DBName };

struct TCheckResult {
    TCheckField Field = TCheckField::None; // where the focus goes
    QString Message;                       // empty: passed
    bool Passed() const { return Field == TCheckField::None; }
};

// The checks of "&Weiter" on the second page, in order; paths are trimmed
// and lose a trailing separator, the database name loses a "server:" prefix
// equal to the server field.
TCheckResult CheckSources(int mode, TImportPaths &paths, const QString &server, QString &dbName);

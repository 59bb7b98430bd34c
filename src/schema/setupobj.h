#pragma once
// TSetup: the key/value settings of one abbreviation in table SETUP: the
// company-wide settings ("SYS") or those of one user. The store loads every
// key of its abbreviation at once into a cache, answers reads from it, writes
// through to the table at once, reloads when the cache is older than a
// minute and, when a required read misses a key, first writes all defaults
// of its scope (DefineDefaults), in one transaction unless the caller's is
// open.
//
//   TBTSetup setup(provider);              // abbreviation "SYS"
//   if (setup.ReadBool("KunUmsatzAnzeigen")) ...
//   setup.WriteInteger("AtrXMLImpURLNr", 3);
//
// Values are text (column WERT, 100 characters); the typed reads and writes
// use the forms of setupvalues.h, passwords are kept scrambled
// (setupsecrets.h). Keys are matched without regard to letter case.
//
// Reads that miss a key: the required ones (ReadString, ReadInteger, ...)
// run the defaults and, when the key is still missing, show "Setupdaten:
// Schlüssel <key> nicht gefunden!" and answer the empty value; the *Def
// reads answer their default silently. Keys outside the defaults (window
// positions, remembered answers) are read with the *Def reads.
//
// Every operation holds the store's re-entrant lock for its whole run (reads
// run the defaults, the defaults write). Everything runs on the main thread.

#include "base/bcd.h"
#include "base/exceptions.h"
#include "base/types.h"
#include "schema/setupdefaults.h"

#include <QDateTime>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class TZNDBProvider;
class TZNDBQuery;
class TzdHashedStringList;

TESSARO_EXCEPTION(ESetupError, Exception)

class TSetup : public ISetupDefaults {
public:
    // Width of the value column WERT.
    static constexpr int kMaxValueLength = 100;
    // A cache older than this is loaded again on the next access.
    static constexpr qint64 kRefreshIntervalMs = 60 * 1000;

    // Keyed "SYS"; nothing is loaded yet. The provider must be open and
    // outlive the store.
    explicit TSetup(TZNDBProvider &provider);
    ~TSetup() override;
    TSetup(const TSetup &) = delete;
    TSetup &operator=(const TSetup &) = delete;

    // The class name written in diagnosis entries.
    virtual QString ClassName() const { return QStringLiteral("TSetup"); }

    // ---- core ----------------------------------------------------------------------------
    const QString &Benutzerkuerzel() const { return FBenutzerkuerzel; }
    // Keys the statements to the abbreviation; the cache of the previous
    // one is dropped, so the next access loads the new one's keys.
    void Set_Benutzerkuerzel(const QString &kuerzel);
    // Loads the cache; raises ESetupError "Setup: kein Benutzername
    // angegeben" without an abbreviation (the cache then stays as it was).
    void Open();
    // Loads when the cache is empty or older than the refresh interval.
    void RefreshOpen();
    // After the refresh rule: true when lastSeen is earlier than the last
    // load (or null); lastSeen becomes the time of the last load.
    bool CheckRefreshed(QDateTime &lastSeen);
    // The key's line in the cache, or -1. Required: a missing key first runs
    // the defaults, then shows the not-found message when still missing.
    int FindSchluessel(const QString &key, bool required);
    // Writes the value (clear text) to the row and the cache: an index below
    // 0 inserts (an update when another connection inserted the key first),
    // else updates the row of that cache line (an insert when another
    // connection deleted it meanwhile).
    void WriteSchluessel(int index, const QString &key, const QString &value);
    // Deletes row and cache line; false when the key was not there.
    bool DeleteKey(const QString &key);
    // Writes the missing keys of the store's scope with their defaults.
    virtual void DefineDefaults() {}
    // The time of the last load; null before the first.
    const QDateTime &LastLoad() const { return FLastLoad; }

    // The clock of the refresh rule; tests put their own in its place.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
    // The pause before GetCounterID tries again after a lock conflict: at
    // random, growing with the attempts (retrypause.h).
    std::function<void(int attempt)> CounterRetryPause;
    // The store's lock, for a caller whose several reads and writes must run
    // as one (the dialog controls and window positions of the forms).
    QRecursiveMutex &Lock() { return FLock; }

    // ---- typed reads ---------------------------------------------------------------------
    QString ReadString(const QString &key);
    // A stored text that is no integer is logged and reads as 0.
    int ReadInteger(const QString &key);
    qint64 ReadInt64(const QString &key);
    // True only for "J".
    bool ReadBool(const QString &key);
    // Null for a missing key and for an unreadable text.
    QDateTime ReadDateTime(const QString &key);
    // A stored text that is no decimal is logged and reads as 0.
    TBcd ReadBcd(const QString &key);
    QString ReadStringDef(const QString &key, const QString &defaultValue);
    int ReadIntegerDef(const QString &key, int defaultValue);
    bool ReadBoolDef(const QString &key, bool defaultValue);
    // The default for a missing key only; an unreadable text reads as null.
    QDateTime ReadDateTimeDef(const QString &key, const QDateTime &defaultValue);
    TBcd ReadBcdDef(const QString &key, const TBcd &defaultValue);
    // Up to four ";"-separated numbers, each missing or unreadable part -1;
    // the default for a missing key or when no part is readable.
    TRect ReadRect(const QString &key, const TRect &defaultValue);

    // ---- typed writes --------------------------------------------------------------------
    void WriteString(const QString &key, const QString &value);
    // Writes only when the key is missing or its text differs (letter case
    // counts); a password still stored in clear is written scrambled.
    void WriteStringChg(const QString &key, const QString &value);
    void WriteInteger(const QString &key, int value);
    void WriteIntegerChg(const QString &key, int value);
    void WriteInt64(const QString &key, qint64 value);
    void WriteBool(const QString &key, bool value);
    void WriteDateTime(const QString &key, const QDateTime &value);
    void WriteBcd(const QString &key, const TBcd &value);
    void WriteRect(const QString &key, const TRect &value);

    // ---- defaults: each writes its key only when it is missing -----------------------------
    void ws(const QString &key, const QString &value) override;
    void wi(const QString &key, int value) override;
    void wb(const QString &key, bool value) override;
    void wd(const QString &key, const QDateTime &value) override;
    void wf(const QString &key, const TBcd &value) override;

    // ---- selection lists -----------------------------------------------------------------
    // The index of the stored value (letter case ignored), else the default.
    int LGIndex(const QString &key, const QStringList &values, int defaultIndex);
    // Stores the value at the index; an index outside the values stores nothing.
    void SGIndex(const QString &key, const QStringList &values, int index);

    // ---- counters ------------------------------------------------------------------------
    // Answers the integer stored under the key and stores the next one. One
    // number is never handed out twice, also not to several workstations.
    int GetCounterID(const QString &key);

private:
    void PrepareStatements();
    TZNDBQuery &SelectOneStatement();
    TZNDBQuery &CounterStatement();
    int ExecWrite(TZNDBQuery &statement, const QString &key, const QString &storedValue);
    void InsertOrUpdate(const QString &key, const QString &storedValue);
    std::optional<QString> SelectStoredValue(const QString &key);
    bool CacheIsStale() const;
    void DefineMissingDefaults();

    // The stored form of a value for the key, and back.
    QString StoredForm(const QString &key, const QString &value) const;
    QString ValueAt(int index) const;
    bool StoredInClear(int index) const;
    void WriteDefault(const QString &key, const QString &value);

    bool TryInteger(int index, const QString &key, const QString &operation, qint64 &value, int bits);
    void LogUnreadable(const QString &key, const QString &operation, int index);
    bool TryDrawCounter(const QString &key, int &value);

    TZNDBProvider &FProvider;
    QRecursiveMutex FLock;
    std::unique_ptr<TzdHashedStringList> FCache;
    std::unique_ptr<TZNDBQuery> FSelect, FInsert, FUpdate, FDelete;
    std::unique_ptr<TZNDBQuery> FSelectOne, FCounterUpdate; // made on first use
    QString FBenutzerkuerzel = QStringLiteral("SYS");
    QDateTime FLastLoad;
};

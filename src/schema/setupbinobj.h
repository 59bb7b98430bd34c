#pragma once
// TSetupBin: the store of long settings in table SETUPBIN, one blob per key
// and user abbreviation ("SYS" for the company-wide values): header and
// footer texts, import and export definitions, list filters, grid layouts.
//
//   TSetupBin store(provider);               // the record-number generator
//   store.Set_Benutzerkuerzel("ABC");        // of the data module draws LFDNR
//   store.WriteStrings("KunFilter", list);   // written through at once
//   store.ReadStrings("KunFilter", list);    // loaded on first use
//
// Unlike the SETUP store it loads one key at a time, when it is first asked
// for, and forgets everything it loaded once a minute, so that a change made
// by another workstation shows within a minute. A key that has no row is
// never remembered: the next look-up asks the table again.
//
// A required read of a missing key first writes every default of the store's
// scope (the virtual DefineDefaults); a key that is still missing then shows
// "Setupdaten: Schlüssel <key> nicht gefunden!" and reads as an empty text.
//
// Values are texts; their bytes are stored in Windows-1252. A string list is
// stored as its comma text. Keys are matched without regard to case in the
// cache. All operations run under one re-entrant lock per store: a read calls
// the look-up, the look-up the defaults, the defaults write.

#include "schema/setupdefaults.h"

#include <QDateTime>
#include <QHash>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class TSQLGenerator;
class TStringList;
class TZNDBProvider;
class TZNDBQuery;

// One remembered key: its text and the LFDNR of its row.
class TSetupBinData {
public:
    TSetupBinData() = default;
    TSetupBinData(const QString &text, qint64 lfdnr) : Text(text), Lfdnr(lfdnr) {}

    QString Text;
    qint64 Lfdnr = 0;
};

class TSetupBin : public ISetupBinDefaults {
public:
    // Keyed "SYS" until Set_Benutzerkuerzel. Without a generator of its own
    // the store draws new record numbers from DefaultLfdnrGenerator(), looked
    // up when a number is needed.
    explicit TSetupBin(TZNDBProvider &provider, TSQLGenerator *generator = nullptr);
    ~TSetupBin() override;
    TSetupBin(const TSetupBin &) = delete;
    TSetupBin &operator=(const TSetupBin &) = delete;

    QString Benutzerkuerzel() const;
    // Re-keys the store and forgets everything loaded for the previous
    // abbreviation.
    void Set_Benutzerkuerzel(const QString &kuerzel);
    // Forgets everything loaded; keys are read again on their next use.
    void Open();

    // The LFDNR of the key's row, 0 when it has none (see the header comment
    // for a required look-up).
    qint64 FindSchluessel(const QString &key, bool required);
    // Stores the text under the key: lfdnr 0 inserts a new row, any other
    // number updates that row. A row that another workstation created or
    // deleted meanwhile is taken into account, so the text is never lost.
    void WriteSchluessel(const QString &key, const QString &text, qint64 lfdnr);

    // Required: missing gives the defaults, else the message and "".
    QString ReadString(const QString &key);
    // Not required: missing gives the default, silently.
    QString ReadStringDef(const QString &key, const QString &defaultText);
    // The list's comma text set to the stored text (required read).
    void ReadStrings(const QString &key, TStringList &list);
    // Not required: a missing key gives an empty list.
    void ReadStringsDef(const QString &key, TStringList &list);
    void WriteString(const QString &key, const QString &text);
    // Stores the list's comma text.
    void WriteStrings(const QString &key, const TStringList &list);

    // Loads the list from the key (load) or saves it into the key.
    void LSSL(bool load, const QString &key, TStringList &list);

    // Default definition: writes the text only when the key has no row; an
    // existing row keeps its value, even an empty one.
    void ws(const QString &key, const QString &value) override;
    // Writes the missing keys of this store's scope; nothing here.
    virtual void DefineDefaults();

    // The clock of the cache lifetime; tests turn it forward.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
    static constexpr qint64 CacheLifetimeMSecs = 60 * 1000;

protected:
    // Keys whose values are secrets (access tokens, passwords): stored
    // scrambled, read back in clear. None in the plain store.
    virtual bool IsSecretKey(const QString &key) const;

private:
    TSetupBinData *Find(const QString &key, bool required);
    void DefineMissingDefaults();
    QSet<QString> PresentKeys();
    TSetupBinData *LookUp(const QString &key);
    TSetupBinData *Load(const QString &key);
    void Remember(const QString &key, qint64 lfdnr, const QString &text);
    void Forget(const QString &key);
    void ClearCache();
    void ApplyCacheLifetime();
    void PrepareStatements();
    bool Insert(qint64 lfdnr, const QString &key, const QByteArray &bin);
    bool Update(qint64 lfdnr, const QByteArray &bin);
    qint64 NewLfdnr();
    QByteArray StoredForm(const QString &key, const QString &text) const;
    QString TextOf(const QString &key, const QByteArray &bin) const;

    mutable QRecursiveMutex FLock;
    TZNDBProvider &FProvider;
    TSQLGenerator *FGenerator;
    QString FBenutzerkuerzel;
    // Folded key -> entry; entries stay where they are until the cache is cleared.
    QHash<QString, std::shared_ptr<TSetupBinData>> FCache;
    QDateTime FCleared;
    std::unique_ptr<TZNDBQuery> FSelect;
    std::unique_ptr<TZNDBQuery> FInsert;
    std::unique_ptr<TZNDBQuery> FUpdate;
    // While the defaults are written: the folded keys the table holds.
    std::optional<QSet<QString>> FPresentKeys;
};

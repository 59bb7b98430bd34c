#include "schema/setupobj.h"

#include "base/onerror.h"
#include "base/retrypause.h"
#include "base/verove.h"
#include "base/zdclasses.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "base/zndb.h"
#include "db/vavoraror.h"
#include "db/znprovider.h"
#include "db/znprovidertransaction.h"
#include "schema/setupsecrets.h"
#include "schema/setupvalues.h"

#include <QMutexLocker>
#include <QThread>
#include <algorithm>
#include <climits>

namespace {

using TLock = QMutexLocker<QRecursiveMutex>;

const QString kMaskedValue = QStringLiteral("***");

// Lock conflicts and concurrent draws a counter rides out before it gives up:
// with pauses that grow to a quarter of a second, some seconds of other
// workstations drawing without a break.
constexpr int kCounterAttempts = 25;
constexpr int kCounterLostRaces = 500;

// One line "key=value" per row; keys found through a hash, letter case ignored.
std::unique_ptr<TzdHashedStringList> NewCache()
{
    auto cache = std::make_unique<TzdHashedStringList>();
    cache->SetCaseSensitive(false);
    cache->SetDuplicates(TDuplicates::dupAccept);
    return cache;
}

} // namespace

// ---- creation and statements ---------------------------------------------------------------

TSetup::TSetup(TZNDBProvider &provider)
    : CounterRetryPause([](int attempt) { QThread::usleep(RetryPauseUs(attempt, 10000, 250000)); }),
      FProvider(provider),
      FCache(NewCache())
{
    PrepareStatements();
}

TSetup::~TSetup() = default;

void TSetup::PrepareStatements()
{
    // The abbreviation is part of the text as a literal (quotes doubled);
    // keys and values always travel as parameters.
    const QString kuerzel = QuotedStr(FBenutzerkuerzel, u'\'');
    auto prepare = [this](const QString &sql) {
        std::unique_ptr<TZNDBQuery> query = FProvider.GetZNDBQuery(sql, false);
        query->Set_Prepared(true);
        return query;
    };
    FSelect = prepare(QStringLiteral("select LFDNR,SCHLUESSEL,WERT from SETUP where BENUTZERKUERZEL=") + kuerzel);
    FInsert = prepare(QStringLiteral("insert into SETUP(LFDNR,BENUTZERKUERZEL,SCHLUESSEL,WERT) values "
                                     "(gen_id(GEN_LFDNR,1),")
                      + kuerzel + QStringLiteral(",:SCHLUESSEL,:WERT)"));
    FUpdate = prepare(QStringLiteral("update SETUP set WERT=:WERT where BENUTZERKUERZEL=") + kuerzel
                      + QStringLiteral(" and SCHLUESSEL=:SCHLUESSEL"));
    FDelete = prepare(QStringLiteral("delete from SETUP where BENUTZERKUERZEL=") + kuerzel
                      + QStringLiteral(" and SCHLUESSEL=:SCHLUESSEL"));
    FSelectOne.reset();
    FCounterUpdate.reset();
}

TZNDBQuery &TSetup::SelectOneStatement()
{
    if (!FSelectOne) {
        FSelectOne = FProvider.GetZNDBQuery(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL=")
                                                + QuotedStr(FBenutzerkuerzel, u'\'')
                                                + QStringLiteral(" and SCHLUESSEL=:SCHLUESSEL"),
                                            false);
        FSelectOne->Set_Prepared(true);
    }
    return *FSelectOne;
}

// Writes the next counter value only over the value the draw started from:
// the statement is the atomic step, the condition makes a value that another
// connection drew meanwhile fail it instead of handing a number out twice.
TZNDBQuery &TSetup::CounterStatement()
{
    if (!FCounterUpdate) {
        FCounterUpdate = FProvider.GetZNDBQuery(QStringLiteral("update SETUP set WERT=:WERT where BENUTZERKUERZEL=")
                                                    + QuotedStr(FBenutzerkuerzel, u'\'')
                                                    + QStringLiteral(" and SCHLUESSEL=:SCHLUESSEL "
                                                                     "and coalesce(WERT,'')=:ALT"),
                                                false);
        FCounterUpdate->Set_Prepared(true);
    }
    return *FCounterUpdate;
}

int TSetup::ExecWrite(TZNDBQuery &statement, const QString &key, const QString &storedValue)
{
    statement.Params().ParamByName(QStringLiteral("SCHLUESSEL")).SetAsString(key);
    statement.Params().ParamByName(QStringLiteral("WERT")).SetAsString(storedValue);
    return statement.ExecSQL();
}

void TSetup::InsertOrUpdate(const QString &key, const QString &storedValue)
{
    try {
        ExecWrite(*FInsert, key, storedValue);
    } catch (const std::exception &e) {
        // Another connection created the key meanwhile: this write wins.
        if (!IsUniqueException(e))
            throw;
        ExecWrite(*FUpdate, key, storedValue);
    }
}

// The value in the table now; nothing when the row does not exist.
std::optional<QString> TSetup::SelectStoredValue(const QString &key)
{
    TZNDBQuery &query = SelectOneStatement();
    query.Params().ParamByName(QStringLiteral("SCHLUESSEL")).SetAsString(key);
    TDataSet &data = query.Dataset();
    data.Open();
    std::optional<QString> value;
    if (!data.IsEmpty())
        value = data.Fields()[0].AsString();
    data.Close();
    return value;
}

// ---- core ----------------------------------------------------------------------------------

void TSetup::Set_Benutzerkuerzel(const QString &kuerzel)
{
    TLock lock(&FLock);
    FBenutzerkuerzel = kuerzel;
    PrepareStatements();
    // Lines of the previous abbreviation must never answer for the new one.
    FCache->Clear();
    FLastLoad = QDateTime();
}

void TSetup::Open()
{
    TLock lock(&FLock);
    if (FBenutzerkuerzel.isEmpty())
        throw ESetupError(QStringLiteral("Setup: kein Benutzername angegeben"));
    auto lines = NewCache();
    TDataSet &data = FSelect->Dataset();
    data.Open();
    {
        TOnError close([&data] { data.Close(); });
        for (data.First(); !data.Eof(); data.Next())
            lines->Add(data.Fields()[1].AsString() + u'=' + data.Fields()[2].AsString());
    }
    data.Close();
    FCache = std::move(lines);
    FLastLoad = Now();
}

bool TSetup::CacheIsStale() const
{
    if (FCache->IsEmpty() || !FLastLoad.isValid())
        return true;
    // A clock set back counts as well: the cache could otherwise stay for hours.
    const qint64 age = FLastLoad.msecsTo(Now());
    return age >= kRefreshIntervalMs || age < 0;
}

void TSetup::RefreshOpen()
{
    TLock lock(&FLock);
    if (CacheIsStale())
        Open();
}

bool TSetup::CheckRefreshed(QDateTime &lastSeen)
{
    TLock lock(&FLock);
    RefreshOpen();
    const bool changed = !lastSeen.isValid() || lastSeen < FLastLoad;
    lastSeen = FLastLoad;
    return changed;
}

int TSetup::FindSchluessel(const QString &key, bool required)
{
    RefreshOpen();
    TLock lock(&FLock);
    int index = FCache->IndexOfName(key);
    if (index >= 0 || !required)
        return index;
    DefineMissingDefaults();
    index = FCache->IndexOfName(key);
    if (index < 0)
        ShowMessage(QStringLiteral("Setupdaten: Schlüssel ") + key + QStringLiteral(" nicht gefunden!"));
    return index;
}

// A new user or company lacks all the defaults of the scope at once: they
// are written in one transaction (unless the caller's is open), not a
// commit per key while the window that asked waits.
void TSetup::DefineMissingDefaults()
{
    TLock lock(&FLock);
    TZNProviderTransaction transaction(FProvider);
    TOnError forget([this] {
        // The lines it added for rows rolled back: read again next time.
        FCache->Clear();
        FLastLoad = QDateTime();
    });
    DefineDefaults();
    transaction.Commit();
}

void TSetup::WriteSchluessel(int index, const QString &key, const QString &value)
{
    TLock lock(&FLock);
    const QString stored = StoredForm(key, value);
    if (index < 0) {
        InsertOrUpdate(key, stored);
        FCache->Add(key + u'=' + stored);
        return;
    }
    // The row is named as the table spells the key, which a caller's letter
    // case need not match.
    const QString rowKey = FCache->Names(index);
    if (ExecWrite(*FUpdate, rowKey, stored) == 0)
        InsertOrUpdate(rowKey, stored); // another connection deleted the row: the value is not lost
    FCache->Put(index, rowKey + u'=' + stored);
}

bool TSetup::DeleteKey(const QString &key)
{
    TLock lock(&FLock);
    const int index = FindSchluessel(key, false);
    if (index < 0)
        return false;
    FDelete->Params().ParamByName(QStringLiteral("SCHLUESSEL")).SetAsString(FCache->Names(index));
    FDelete->ExecSQL();
    FCache->Delete(index);
    return true;
}

// ---- stored forms ----------------------------------------------------------------------------

QString TSetup::StoredForm(const QString &key, const QString &value) const
{
    return IsSetupSecretKey(key) ? ScrambleSetupSecret(key, value, kMaxValueLength) : value;
}

QString TSetup::ValueAt(int index) const
{
    const QString stored = FCache->ValueFromIndex(index);
    return IsSetupSecretKey(FCache->Names(index)) ? UnscrambleSetupSecret(stored) : stored;
}

// A password from before scrambling, due to be stored scrambled.
bool TSetup::StoredInClear(int index) const
{
    if (!IsSetupSecretKey(FCache->Names(index)))
        return false;
    const QString stored = FCache->ValueFromIndex(index);
    return !stored.isEmpty() && !IsScrambledSetupSecret(stored);
}

// ---- typed reads -----------------------------------------------------------------------------

void TSetup::LogUnreadable(const QString &key, const QString &operation, int index)
{
    // A password never reaches the log, not even a damaged one.
    const QString text = IsSetupSecretKey(key) ? kMaskedValue : FCache->ValueFromIndex(index);
    DGS().LogXML(ClassName() + operation, QStringLiteral("Key=\"") + XMLEncode(key) + u'"',
                 XMLLogText(QStringLiteral("Fehler: liefert ") + text));
}

bool TSetup::TryInteger(int index, const QString &key, const QString &operation, qint64 &value, int bits)
{
    const QString text = ValueAt(index);
    try {
        value = bits == 64 ? StrToInt64(text) : StrToInt(text);
        return true;
    } catch (const Exception &) {
        LogUnreadable(key, operation, index);
        return false;
    }
}

QString TSetup::ReadString(const QString &key)
{
    TLock lock(&FLock);
    const int index = FindSchluessel(key, true);
    return index < 0 ? QString() : ValueAt(index);
}

int TSetup::ReadInteger(const QString &key)
{
    TLock lock(&FLock);
    const int index = FindSchluessel(key, true);
    qint64 value = 0;
    if (index < 0 || !TryInteger(index, key, QStringLiteral(".ReadInteger"), value, 32))
        return 0;
    return int(value);
}

qint64 TSetup::ReadInt64(const QString &key)
{
    TLock lock(&FLock);
    const int index = FindSchluessel(key, true);
    qint64 value = 0;
    if (index < 0 || !TryInteger(index, key, QStringLiteral(".ReadInt64"), value, 64))
        return 0;
    return value;
}

bool TSetup::ReadBool(const QString &key)
{
    TLock lock(&FLock);
    const int index = FindSchluessel(key, true);
    return index >= 0 && SetupStrToBool(ValueAt(index));
}

QDateTime TSetup::ReadDateTime(const QString &key)
{
    TLock lock(&FLock);
    const int index = FindSchluessel(key, true);
    return index < 0 ? QDateTime() : SetupStrToDateTime(ValueAt(index));
}

TBcd TSetup::ReadBcd(const QString &key)
{
    TLock lock(&FLock);
    const int index = FindSchluessel(key, true);
    TBcd value;
    if (index >= 0 && !TrySetupStrToBcd(ValueAt(index), value)) {
        LogUnreadable(key, QStringLiteral(".ReadBcd"), index);
        return TBcd();
    }
    return value;
}

QString TSetup::ReadStringDef(const QString &key, const QString &defaultValue)
{
    TLock lock(&FLock);
    const int index = FindSchluessel(key, false);
    return index < 0 ? defaultValue : ValueAt(index);
}

int TSetup::ReadIntegerDef(const QString &key, int defaultValue)
{
    TLock lock(&FLock);
    const int index = FindSchluessel(key, false);
    qint64 value = 0;
    if (index < 0 || !TryInteger(index, key, QStringLiteral(".ReadIntegerDef"), value, 32))
        return defaultValue;
    return int(value);
}

bool TSetup::ReadBoolDef(const QString &key, bool defaultValue)
{
    TLock lock(&FLock);
    const int index = FindSchluessel(key, false);
    return index < 0 ? defaultValue : SetupStrToBool(ValueAt(index));
}

QDateTime TSetup::ReadDateTimeDef(const QString &key, const QDateTime &defaultValue)
{
    TLock lock(&FLock);
    const int index = FindSchluessel(key, false);
    return index < 0 ? defaultValue : SetupStrToDateTime(ValueAt(index));
}

TBcd TSetup::ReadBcdDef(const QString &key, const TBcd &defaultValue)
{
    TLock lock(&FLock);
    const int index = FindSchluessel(key, false);
    TBcd value;
    if (index < 0)
        return defaultValue;
    if (!TrySetupStrToBcd(ValueAt(index), value)) {
        LogUnreadable(key, QStringLiteral(".ReadBcdDef"), index);
        return defaultValue;
    }
    return value;
}

TRect TSetup::ReadRect(const QString &key, const TRect &defaultValue)
{
    TLock lock(&FLock);
    const QStringList parts = ReadStringDef(key, QString()).split(u';');
    int numbers[4];
    bool anyReadable = false;
    for (int i = 0; i < 4; ++i) {
        numbers[i] = i < parts.size() ? StrToIntDef(parts[i], -1) : -1;
        anyReadable = anyReadable || numbers[i] != -1;
    }
    if (!anyReadable)
        return defaultValue;
    return TRect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// ---- typed writes ----------------------------------------------------------------------------

void TSetup::WriteString(const QString &key, const QString &value)
{
    TLock lock(&FLock);
    WriteSchluessel(FindSchluessel(key, false), key, value);
}

void TSetup::WriteStringChg(const QString &key, const QString &value)
{
    TLock lock(&FLock);
    const int index = FindSchluessel(key, false);
    if (index >= 0 && ValueAt(index) == value && !StoredInClear(index))
        return;
    WriteSchluessel(index, key, value);
}

void TSetup::WriteInteger(const QString &key, int value)
{
    WriteString(key, QString::number(value));
}

void TSetup::WriteIntegerChg(const QString &key, int value)
{
    WriteStringChg(key, QString::number(value));
}

void TSetup::WriteInt64(const QString &key, qint64 value)
{
    WriteString(key, QString::number(value));
}

void TSetup::WriteBool(const QString &key, bool value)
{
    WriteString(key, SetupBoolToStr(value));
}

void TSetup::WriteDateTime(const QString &key, const QDateTime &value)
{
    WriteString(key, SetupDateTimeToStr(value));
}

void TSetup::WriteBcd(const QString &key, const TBcd &value)
{
    WriteString(key, SetupBcdToStr(value));
}

void TSetup::WriteRect(const QString &key, const TRect &value)
{
    WriteString(key, RectToStr(value));
}

// ---- defaults --------------------------------------------------------------------------------

void TSetup::WriteDefault(const QString &key, const QString &value)
{
    TLock lock(&FLock);
    if (FindSchluessel(key, false) >= 0)
        return;
    const QString stored = StoredForm(key, value);
    try {
        ExecWrite(*FInsert, key, stored);
        FCache->Add(key + u'=' + stored);
    } catch (const std::exception &e) {
        if (!IsUniqueException(e))
            throw;
        // Another connection created the key meanwhile: a default never
        // overwrites a value, so its value stands.
        FCache->Add(key + u'=' + SelectStoredValue(key).value_or(stored));
    }
}

void TSetup::ws(const QString &key, const QString &value)
{
    WriteDefault(key, value);
}

void TSetup::wi(const QString &key, int value)
{
    WriteDefault(key, QString::number(value));
}

void TSetup::wb(const QString &key, bool value)
{
    WriteDefault(key, SetupBoolToStr(value));
}

void TSetup::wd(const QString &key, const QDateTime &value)
{
    WriteDefault(key, SetupDateTimeToStr(value));
}

void TSetup::wf(const QString &key, const TBcd &value)
{
    WriteDefault(key, SetupBcdToStr(value));
}

// ---- selection lists -------------------------------------------------------------------------

int TSetup::LGIndex(const QString &key, const QStringList &values, int defaultIndex)
{
    TLock lock(&FLock);
    const QString stored = ReadString(key);
    for (int i = 0; i < values.size(); ++i) {
        if (SameText(values[i], stored))
            return i;
    }
    return defaultIndex;
}

void TSetup::SGIndex(const QString &key, const QStringList &values, int index)
{
    // A group without a selection (index -1) leaves the setting as it is.
    if (index < 0 || index >= values.size())
        return;
    WriteString(key, values[index]);
}

// ---- counters --------------------------------------------------------------------------------

int TSetup::GetCounterID(const QString &key)
{
    TLock lock(&FLock);
    int lockConflicts = 0;
    int lostRaces = 0;
    for (;;) {
        try {
            int value = 0;
            if (TryDrawCounter(key, value))
                return value;
        } catch (const std::exception &e) {
            // The native layer does not wait for a row another transaction
            // holds: wait here a little and try again.
            if (!IsLockException(e) || ++lockConflicts >= kCounterAttempts)
                throw;
            CounterRetryPause(lockConflicts);
            continue;
        }
        // Another workstation drew first. The first miss only means a stale
        // cache; after that, a random pause keeps two workstations drawing in
        // lockstep from starving one of them.
        if (++lostRaces >= kCounterLostRaces)
            throw ESetupError(QStringLiteral("Setupdaten: Der Zähler %1 konnte nicht weitergezählt werden, "
                                             "weil andere Arbeitsplätze ihn gleichzeitig ändern. Bitte "
                                             "versuchen Sie es noch einmal.")
                                  .arg(key));
        if (lostRaces > 1)
            QThread::usleep(RetryPauseUs(lostRaces - 1, 500, 10000));
    }
}

// One draw; false when another connection drew or removed the value first
// (the cache then holds the table's value for the next try).
bool TSetup::TryDrawCounter(const QString &key, int &value)
{
    int index = FindSchluessel(key, true);
    if (index < 0) {
        // A key outside the defaults (the message was shown): counted from 0.
        WriteDefault(key, QStringLiteral("0"));
        index = FindSchluessel(key, false);
    }
    const QString rowKey = FCache->Names(index);
    const QString current = FCache->ValueFromIndex(index);
    qint64 number = 0;
    if (!TryInteger(index, key, QStringLiteral(".ReadInteger"), number, 32))
        number = 0;
    if (number == INT_MAX)
        throw ESetupError(QStringLiteral("Setupdaten: Der Zähler %1 hat seinen Höchstwert erreicht.").arg(key));
    const QString next = QString::number(number + 1);

    TZNDBQuery &update = CounterStatement();
    update.Params().ParamByName(QStringLiteral("ALT")).SetAsString(current);
    if (ExecWrite(update, rowKey, next) == 1) {
        FCache->Put(index, rowKey + u'=' + next);
        value = int(number);
        return true;
    }
    const std::optional<QString> stored = SelectStoredValue(rowKey);
    if (stored)
        FCache->Put(index, rowKey + u'=' + *stored);
    else
        FCache->Delete(index);
    return false;
}

/*
 * Keeps named values in a tree of keys, with one INI file behind each supported root key. A path
 * is resolved against the open key, the root key's file is looked up, and the shared store for
 * that file either answers from refreshed contents or runs a change through Modify. The typed
 * readers and writers go through GetData and PutData, which handle plain bytes with a kind. An
 * object remembers the path and rights of its open key but no link to the store, so values need a
 * successful OpenKey first. File access runs under the process-wide RegistryMutex.
 */
#include "base/zdregistry.h"

#include "base/codepage.h"
#include "base/format.h"
#include "base/stringlist.h"
#include "base/zdregistrystore.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QSysInfo>
#include <QtEndian>
#include <atomic>
#include <cmath>
#include <cstring>

namespace {

// GetData raises this text for a required value that is missing; a stored value of the wrong kind
// or size gets kOpenForReadError through ReadError instead.
const char16_t *const kReadDataError = u"Fehler beim Holen der Daten für '%s'";
const char16_t *const kWriteDataError = u"Fehler beim Setzen der Daten für '%s'";
const char16_t *const kOpenForReadError =
    u"Der Schlüssel \"%s\" der Registrierungsdatenbank kann nicht zum Lesen geöffnet werden.";
const char16_t *const kCreateKeyError = u"Erzeugung von Schlüssel %s misslungen";

[[noreturn]] void Raise(const char16_t *text, const QString &name)
{
    throw EzdRegistryError(Format(QString::fromUtf16(text), name));
}

// Being a local static, the table is built on first use, so SetRegistryFile also works from
// start-up code that runs before main.
QHash<HKEY, QString> &CustomFiles()
{
    static QHash<HKEY, QString> files;
    return files;
}

// Ends in a slash so that callers only append a file name. The names are asked for on each call,
// so setting the organisation name later leads to another folder.
QString FirmFolder(QStandardPaths::StandardLocation location)
{
    QString firm = QCoreApplication::organizationName();
    if (firm.isEmpty())
        firm = QCoreApplication::applicationName();
    return QStandardPaths::writableLocation(location) + u'/' + firm + u'/';
}

QString DefaultFile(HKEY rootKey)
{
    switch (rootKey) {
    case HKEY_CURRENT_USER:
        return FirmFolder(QStandardPaths::GenericConfigLocation) + QStringLiteral("registry.ini");
    case HKEY_LOCAL_MACHINE:
        return FirmFolder(QStandardPaths::GenericDataLocation) + QStringLiteral("registry.ini");
    case HKEY_CLASSES_ROOT:
        return FirmFolder(QStandardPaths::GenericDataLocation) + QStringLiteral("classes.ini");
    // The empty name means "no file"; the key methods test for it before they ask for a store.
    default:
        return QString();
    }
}

// The handle only tells open from closed and is never used to find a key. Counting starts at 1
// because 0 stands for "no key open".
HKEY NewKeyHandle()
{
    static std::atomic<quintptr> next{1};
    return next++;
}

// Key paths are key names joined by backslashes; an empty name between two
// backslashes names no key.
bool IsValidPath(const QString &path)
{
    // The empty path is the root itself and must be tested first: splitting it gives one empty
    // name, which would refuse it.
    return path.isEmpty() || !path.split(u'\\').contains(QString());
}

QString JoinPath(const QString &base, const QString &sub)
{
    if (base.isEmpty())
        return sub;
    return sub.isEmpty() ? base : base + u'\\' + sub;
}

// The added backslash keeps neighbours apart: "A\BC" starts with "A\B" but does not lie inside it.
bool IsInsideOrEqual(const QString &path, const QString &tree)
{
    return path.compare(tree, Qt::CaseInsensitive) == 0
        || path.startsWith(tree + u'\\', Qt::CaseInsensitive);
}

// The stored form of date-times: days since 30 December 1899 with the time
// of day as fraction, as the 8-byte values of the registry have always held
// them. Before that day the fraction still counts forward from midnight.
qint64 EpochJulianDay()
{
    return QDate(1899, 12, 30).toJulianDay();
}

// 1 January 2000 at 12:00 gives 36526.5. Before the epoch the fraction is subtracted: 29 December
// 1899 at 06:00 is day -1 and gives -1.25. An invalid date gives 0, an invalid time counts as
// midnight.
double ToDays(const QDate &date, const QTime &time)
{
    if (!date.isValid())
        return 0.0;
    const qint64 days = date.toJulianDay() - EpochJulianDay();
    const double fraction = time.isValid() ? time.msecsSinceStartOfDay() / 86400000.0 : 0.0;
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

// The sign belongs to the day, so the fraction is taken without it: -1.25 gives 0.25 and thus
// 06:00.
QTime TimeOfDays(double value)
{
    double whole = 0.0;
    const double fraction = std::fabs(std::modf(value, &whole));
    // Rounding can reach a full day, as 0.9999999999 gives 86400000 ms, which is no time of day;
    // the limit keeps it at 23:59:59.999.
    const int ms = qMin(int(std::llround(fraction * 86400000.0)), 86399999);
    return QTime::fromMSecsSinceStartOfDay(ms);
}

// modf cuts towards zero, which matches ToDays: -1.25 gives day -1, 29 December 1899. Rounding
// down would give the day before.
QDate DateOfDays(double value)
{
    double whole = 0.0;
    std::modf(value, &whole);
    return QDate::fromJulianDay(EpochJulianDay() + qint64(whole));
}

template <typename T>
QByteArray LittleEndianBytes(T value)
{
    const T stored = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&stored), sizeof(T));
}

// Copies sizeof(T) bytes without a check, so the caller must have tested the length first, as
// ReadInteger does for 4 and ReadEightBytes for 8.
template <typename T>
T FromLittleEndianBytes(const QByteArray &bytes)
{
    T value{};
    memcpy(&value, bytes.constData(), sizeof(T));
    return qFromLittleEndian(value);
}

} // namespace

void SetRegistryFile(HKEY rootKey, const QString &fileName)
{
    QMutexLocker locker(&RegistryMutex());
    if (fileName.isEmpty())
        CustomFiles().remove(rootKey);
    else
        CustomFiles().insert(rootKey, fileName);
}

QString RegistryFile(HKEY rootKey)
{
    // Most callers already hold this mutex when they come here through StoreFile, which works
    // because it is recursive.
    QMutexLocker locker(&RegistryMutex());
    return CustomFiles().value(rootKey, DefaultFile(rootKey));
}

TzdRegistry::TzdRegistry() = default;

TzdRegistry::TzdRegistry(quint32 access) : FAccess(access) {}

TzdRegistry::~TzdRegistry()
{
    CloseKey();
}

// An open path has its meaning only in the old root's file, so a change of root closes the key.
// Setting the same root again leaves it open.
void TzdRegistry::SetRootKey(HKEY rootKey)
{
    if (rootKey == FRootKey)
        return;
    FCloseRootKey = false;
    FRootKey = rootKey;
    CloseKey();
}

void TzdRegistry::CloseKey()
{
    if (!FCurrentKey)
        return;
    FCurrentKey = 0;
    FCurrentPath.clear();
    FKeyAccess = 0;
}

// Asked anew at each access, so after SetRegistryFile even a key that is already open is looked up
// in the new file.
QString TzdRegistry::StoreFile() const
{
    return RegistryFile(FRootKey);
}

// With "Software" open, "Tools\" becomes "Software\Tools" and "\Tools" becomes "Tools". An empty
// name means the open key, or the root when none is open; a lone backslash means the root in both
// cases.
bool TzdRegistry::ResolvePath(const QString &key, QString &path) const
{
    const bool relative = !key.startsWith(u'\\');
    QString sub = relative ? key : key.mid(1);
    while (sub.endsWith(u'\\'))
        sub.chop(1);
    path = relative && FCurrentKey ? JoinPath(FCurrentPath, sub) : sub;
    return IsValidPath(path);
}

// The object's state changes only after everything has succeeded, so a failed call leaves the key
// that was open before still open with its rights.
bool TzdRegistry::OpenWithAccess(const QString &key, bool canCreate, quint32 access)
{
    QMutexLocker locker(&RegistryMutex());
    const QString file = StoreFile();
    QString path;
    if (file.isEmpty() || !ResolvePath(key, path))
        return false;
    TzdRegistryStore &store = RegistryStoreFor(file);
    if (!store.Refresh())
        return false;
    if (!store.KeyExists(path)) {
        // An empty name asks for a key that should already be there, so it is never a reason to
        // create one.
        const bool mayCreate = canCreate && !key.isEmpty();
        if (!mayCreate || !store.Modify([&](TzdRegistryStore &s) { s.CreateKey(path); return true; }))
            return false;
    }
    // The path was resolved against the old open key above, so that key may be closed only now.
    CloseKey();
    FCurrentKey = NewKeyHandle();
    FCurrentPath = path;
    FKeyAccess = access;
    return true;
}

bool TzdRegistry::OpenKey(const QString &key, bool canCreate)
{
    return OpenWithAccess(key, canCreate, FAccess);
}

bool TzdRegistry::OpenKeyReadOnly(const QString &key)
{
    // The weaker levels matter where a reader may not see everything; the
    // first level that opens becomes the object's access.
    const quint32 levels[] = {KEY_READ, READ_CONTROL | KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE, KEY_QUERY_VALUE};
    for (const quint32 level : levels) {
        if (OpenWithAccess(key, false, level)) {
            // This also governs later OpenKey calls on the same object: keys opened that way
            // refuse writes until SetAccess gives more rights and the key is opened again.
            FAccess = level;
            return true;
        }
    }
    return false;
}

// Creates the missing levels above the key as well, keeps the values of a key that exists already,
// and does not open it.
bool TzdRegistry::CreateKey(const QString &key)
{
    QMutexLocker locker(&RegistryMutex());
    const QString file = StoreFile();
    QString path;
    if (file.isEmpty() || !ResolvePath(key, path)
        || !RegistryStoreFor(file).Modify([&](TzdRegistryStore &s) { s.CreateKey(path); return true; }))
        Raise(kCreateKeyError, key);
    return true;
}

bool TzdRegistry::DeleteKey(const QString &key)
{
    QMutexLocker locker(&RegistryMutex());
    const QString file = StoreFile();
    QString path;
    // An empty path would be the root, which cannot be deleted this way.
    if (file.isEmpty() || !ResolvePath(key, path) || path.isEmpty())
        return false;
    return RegistryStoreFor(file).Modify([&](TzdRegistryStore &s) {
        // Answering false makes Modify skip the save, so a missing key causes no write to the
        // file.
        if (!s.KeyExists(path))
            return false;
        s.DeleteTree(path);
        return true;
    });
}

// Resolves the name like OpenKey but leaves the open key alone. A file that cannot be read counts
// as "no such key".
bool TzdRegistry::KeyExists(const QString &key)
{
    QMutexLocker locker(&RegistryMutex());
    const QString file = StoreFile();
    QString path;
    if (file.isEmpty() || !ResolvePath(key, path))
        return false;
    TzdRegistryStore &store = RegistryStoreFor(file);
    return store.Refresh() && store.KeyExists(path);
}

bool TzdRegistry::HasSubKeys()
{
    QMutexLocker locker(&RegistryMutex());
    if (!FCurrentKey)
        return false;
    TzdRegistryStore &store = RegistryStoreFor(StoreFile());
    return store.Refresh() && !store.SubKeyNames(FCurrentPath).isEmpty();
}

// The result is reset first, so a failed call leaves zeros. Name lengths count characters and
// MaxDataLen counts bytes: sub keys "Bar" and "Printer" give NumSubKeys 2 and MaxSubKeyLen 7.
bool TzdRegistry::GetKeyInfo(TRegKeyInfo &info)
{
    QMutexLocker locker(&RegistryMutex());
    info = TRegKeyInfo();
    if (!FCurrentKey)
        return false;
    TzdRegistryStore &store = RegistryStoreFor(StoreFile());
    if (!store.Refresh() || !store.KeyExists(FCurrentPath))
        return false;
    const QStringList subKeys = store.SubKeyNames(FCurrentPath);
    info.NumSubKeys = int(subKeys.size());
    for (const QString &name : subKeys)
        info.MaxSubKeyLen = qMax(info.MaxSubKeyLen, int(name.size()));
    if (const TzdRegKeyData *key = store.Key(FCurrentPath)) {
        info.NumValues = int(key->Values.size());
        for (const TzdRegValue &value : key->Values) {
            info.MaxValueLen = qMax(info.MaxValueLen, int(value.Name.size()));
            info.MaxDataLen = qMax(info.MaxDataLen, int(value.Data.size()));
        }
    }
    info.FileTime = store.LastWriteTime();
    return true;
}

// The list is emptied before the tests, so the caller never sees old entries when no key is open
// or the file cannot be read.
void TzdRegistry::GetKeyNames(TStringList &list)
{
    QMutexLocker locker(&RegistryMutex());
    list.Clear();
    if (!FCurrentKey)
        return;
    TzdRegistryStore &store = RegistryStoreFor(StoreFile());
    if (store.Refresh())
        for (const QString &name : store.SubKeyNames(FCurrentPath))
            list.Add(name);
}

// The names come in stored order, not sorted; the key's unnamed default value appears as an empty
// string.
void TzdRegistry::GetValueNames(TStringList &list)
{
    QMutexLocker locker(&RegistryMutex());
    list.Clear();
    if (!FCurrentKey)
        return;
    TzdRegistryStore &store = RegistryStoreFor(StoreFile());
    if (!store.Refresh())
        return;
    if (const TzdRegKeyData *key = store.Key(FCurrentPath))
        for (const TzdRegValue &value : key->Values)
            list.Add(value.Name);
}

// Accepts the network form too, as leading backslashes are removed before the comparison. No state
// changes, so the answer is the whole effect.
bool TzdRegistry::RegistryConnect(const QString &computerName)
{
    QString name = computerName.trimmed();
    while (name.startsWith(u'\\'))
        name.remove(0, 1);
    // There is no remote registry: only this computer answers.
    return name.isEmpty() || name == u"." || name.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

// Tree gives paths relative to the saved key, which itself gets the empty path. The file therefore
// names no origin, and RestoreKey can put it under a different key.
bool TzdRegistry::SaveKey(const QString &key, const QString &fileName)
{
    QMutexLocker locker(&RegistryMutex());
    const QString file = StoreFile();
    QString path;
    if (file.isEmpty() || !ResolvePath(key, path))
        return false;
    TzdRegistryStore &store = RegistryStoreFor(file);
    if (!store.Refresh() || !store.KeyExists(path))
        return false;
    return TzdRegistryStore::WriteOwnerOnly(fileName, TzdRegistryStore::Serialize(store.Tree(path)));
}

bool TzdRegistry::RestoreKey(const QString &key, const QString &fileName)
{
    QMutexLocker locker(&RegistryMutex());
    const QString file = StoreFile();
    QString path;
    QFile source(fileName);
    if (file.isEmpty() || !ResolvePath(key, path) || !source.open(QIODevice::ReadOnly))
        return false;
    // Read completely before the change starts, so the file lock is not held while the source is
    // read.
    const QList<TzdRegKeyData> tree = TzdRegistryStore::Parse(source.readAll());
    return RegistryStoreFor(file).Modify([&](TzdRegistryStore &s) {
        if (!s.KeyExists(path))
            return false;
        s.DeleteTree(path);
        // Created apart from the loop so that the key still exists when the source holds no
        // section for it.
        s.CreateKey(path);
        for (const TzdRegKeyData &relative : tree)
            s.CreateKey(JoinPath(path, relative.Path)).Values = relative.Values;
        return true;
    });
}

bool TzdRegistry::LoadKey(const QString &, const QString &)
{
    return false;
}

bool TzdRegistry::UnLoadKey(const QString &)
{
    return false;
}

bool TzdRegistry::ReplaceKey(const QString &, const QString &, const QString &)
{
    return false;
}

// Both names are resolved against the open key unless they begin with a backslash. The open key
// itself does not follow the move.
void TzdRegistry::MoveKey(const QString &oldName, const QString &newName, bool deleteOld)
{
    QMutexLocker locker(&RegistryMutex());
    const QString file = StoreFile();
    QString oldPath;
    QString newPath;
    if (file.isEmpty() || !ResolvePath(oldName, oldPath) || !ResolvePath(newName, newPath) || oldPath.isEmpty())
        return;
    // Copying a key into itself would take the copy with it when the old key
    // is deleted: such a move is refused like a move onto an existing key.
    if (IsInsideOrEqual(newPath, oldPath))
        return;
    TzdRegistryStore &store = RegistryStoreFor(file);
    if (!store.Refresh() || !store.KeyExists(oldPath) || store.KeyExists(newPath))
        return;
    const bool written = store.Modify([&](TzdRegistryStore &s) {
        // Tested again because another program may have changed the file between the first look
        // and the lock.
        if (!s.KeyExists(oldPath) || s.KeyExists(newPath))
            return false;
        for (const TzdRegKeyData &relative : s.Tree(oldPath))
            s.CreateKey(JoinPath(newPath, relative.Path)).Values = relative.Values;
        // Deleting inside the same change means that copy and removal reach the file in one save.
        if (deleteOld)
            s.DeleteTree(oldPath);
        return true;
    });
    // If the old key has gone or the new one has appeared meanwhile, the move ends quietly like
    // the first tests do; what remains is a failed write, and that raises.
    if (!written && store.KeyExists(oldPath) && !store.KeyExists(newPath))
        Raise(kWriteDataError, newName);
}

// Expects the caller to hold RegistryMutex. The pointer leads into the store's own data and is not
// a copy; null stands for no open key, an unreadable file, or a missing key or value.
const TzdRegValue *TzdRegistry::FindValue(const QString &name)
{
    if (!FCurrentKey)
        return nullptr;
    TzdRegistryStore &store = RegistryStoreFor(StoreFile());
    if (!store.Refresh())
        return nullptr;
    const TzdRegKeyData *key = store.Key(FCurrentPath);
    if (!key)
        return nullptr;
    const int index = key->IndexOfValue(name);
    return index >= 0 ? &key->Values[index] : nullptr;
}

// Needs the right the key was opened with, not the present Access(). A missing right and a missing
// value both answer false, without raising.
bool TzdRegistry::DeleteValue(const QString &name)
{
    QMutexLocker locker(&RegistryMutex());
    if (!FCurrentKey || !(FKeyAccess & KEY_SET_VALUE))
        return false;
    return RegistryStoreFor(StoreFile()).Modify([&](TzdRegistryStore &s) {
        TzdRegKeyData *key = s.Key(FCurrentPath);
        const int index = key ? key->IndexOfValue(name) : -1;
        if (index < 0)
            return false;
        key->Values.removeAt(index);
        return true;
    });
}

bool TzdRegistry::GetDataInfo(const QString &name, TRegDataInfo &info)
{
    QMutexLocker locker(&RegistryMutex());
    info = TRegDataInfo();
    const TzdRegValue *value = FindValue(name);
    if (!value)
        return false;
    info.RegData = TRegDataType(value->Kind);
    info.DataSize = int(value->Data.size());
    return true;
}

bool TzdRegistry::ValueExists(const QString &name)
{
    TRegDataInfo info;
    return GetDataInfo(name, info);
}

// -1 means missing, while 0 is a value that exists without data.
int TzdRegistry::GetDataSize(const QString &name)
{
    TRegDataInfo info;
    return GetDataInfo(name, info) ? info.DataSize : -1;
}

// A stored value of kind 0 also answers rdUnknown; ValueExists tells it from a missing one.
TRegDataType TzdRegistry::GetDataType(const QString &name)
{
    TRegDataInfo info;
    return GetDataInfo(name, info) ? info.RegData : rdUnknown;
}

void TzdRegistry::RenameValue(const QString &oldName, const QString &newName)
{
    QMutexLocker locker(&RegistryMutex());
    const TzdRegValue *old = FindValue(oldName);
    if (!old || FindValue(newName) || old->Data.isEmpty())
        return;
    const TzdRegValue renamed{newName, old->Kind, old->Data};
    const bool written = (FKeyAccess & KEY_SET_VALUE) && RegistryStoreFor(StoreFile()).Modify([&](TzdRegistryStore &s) {
        TzdRegKeyData *key = s.Key(FCurrentPath);
        const int index = key ? key->IndexOfValue(oldName) : -1;
        if (index < 0 || key->IndexOfValue(newName) >= 0)
            return false;
        // Removing and appending puts the renamed value at the end of the key's order, which
        // GetValueNames shows.
        key->Values.removeAt(index);
        key->Values.append(renamed);
        return true;
    });
    if (!written)
        Raise(kWriteDataError, newName);
}

// When the value is missing, data and dataType stay as the caller set them, which is why the
// readers start with rdUnknown.
int TzdRegistry::GetData(const QString &name, QByteArray &data, bool raiseOnError, TRegDataType &dataType)
{
    QMutexLocker locker(&RegistryMutex());
    const TzdRegValue *value = FindValue(name);
    if (!value) {
        if (raiseOnError)
            Raise(kReadDataError, name);
        return -1;
    }
    data = value->Data;
    dataType = TRegDataType(value->Kind);
    return int(data.size());
}

// Replaces data and kind together, so a value may change its kind. An existing value keeps its
// place in the key, a new one goes to the end.
void TzdRegistry::PutData(const QString &name, const QByteArray &data, TRegDataType dataType)
{
    QMutexLocker locker(&RegistryMutex());
    const bool written = FCurrentKey && (FKeyAccess & KEY_SET_VALUE)
        && RegistryStoreFor(StoreFile()).Modify([&](TzdRegistryStore &s) {
               TzdRegKeyData *key = s.Key(FCurrentPath);
               if (!key && !FCurrentPath.isEmpty())
                   return false; // the key was deleted meanwhile
               // Only the root gets here: it can be open without an entry in the store, and the
               // first value written makes one.
               if (!key)
                   key = &s.CreateKey(FCurrentPath);
               const TzdRegValue value{name, int(dataType), data};
               const int index = key->IndexOfValue(name);
               if (index >= 0)
                   key->Values[index] = value;
               else
                   key->Values.append(value);
               return true;
           });
    if (!written)
        Raise(kWriteDataError, name);
}

void TzdRegistry::ReadError(const QString &name) const
{
    Raise(kOpenForReadError, name);
}

// A missing value and one of zero bytes both give the default, even when the kind is wrong. A
// stored empty text still has its closing zero byte, so it counts as one byte and returns as empty
// text, not as the default.
QString TzdRegistry::ReadString(const QString &name, const QString &defaultValue)
{
    QByteArray data;
    TRegDataType kind = rdUnknown;
    if (GetData(name, data, false, kind) <= 0)
        return defaultValue;
    if (kind != rdString && kind != rdExpandString)
        ReadError(name);
    // Cuts at the first zero byte, the terminator that WriteString adds; data without one is used
    // whole.
    const qsizetype end = data.indexOf('\0');
    return FromAnsi(end >= 0 ? data.left(end) : data);
}

void TzdRegistry::WriteString(const QString &name, const QString &value)
{
    PutData(name, ToAnsi(value) + '\0', rdString);
}

void TzdRegistry::WriteExpandString(const QString &name, const QString &value)
{
    PutData(name, ToAnsi(value) + '\0', rdExpandString);
}

// Without a default, a missing value raises in GetData, so the tests below see only stored data.
qint32 TzdRegistry::ReadInteger(const QString &name)
{
    QByteArray data;
    TRegDataType kind = rdUnknown;
    GetData(name, data, true, kind);
    if (kind != rdInteger || data.size() != 4)
        ReadError(name);
    return FromLittleEndianBytes<qint32>(data);
}

// The default covers only a missing value. One of another kind or size raises, and so does an
// integer of zero bytes, since GetData then answers 0 and not -1.
qint32 TzdRegistry::ReadInteger(const QString &name, qint32 defaultValue)
{
    QByteArray data;
    TRegDataType kind = rdUnknown;
    if (GetData(name, data, false, kind) < 0)
        return defaultValue;
    if (kind != rdInteger || data.size() != 4)
        ReadError(name);
    return FromLittleEndianBytes<qint32>(data);
}

void TzdRegistry::WriteInteger(const QString &name, qint32 value)
{
    PutData(name, LittleEndianBytes(value), rdInteger);
}

// A missing value reads as false, and a number other than 0 counts as true; a value that is no
// integer raises.
bool TzdRegistry::ReadBool(const QString &name)
{
    return ReadInteger(name, 0) != 0;
}

void TzdRegistry::WriteBool(const QString &name, bool value)
{
    WriteInteger(name, value ? 1 : 0);
}

// Shared by the float, currency and date readers, whose values have the same kind and length. The
// stored bytes do not tell which of them was written, so the caller must read with the matching
// method.
QByteArray TzdRegistry::ReadEightBytes(const QString &name)
{
    QByteArray data;
    TRegDataType kind = rdUnknown;
    GetData(name, data, true, kind);
    if (kind != rdBinary || data.size() != 8)
        ReadError(name);
    return data;
}

double TzdRegistry::ReadFloat(const QString &name)
{
    return FromLittleEndianBytes<double>(ReadEightBytes(name));
}

void TzdRegistry::WriteFloat(const QString &name, double value)
{
    PutData(name, LittleEndianBytes(value), rdBinary);
}

// The eight bytes are an integer in ten-thousandths: 125000 reads as 12.5.
TBcd TzdRegistry::ReadCurrency(const QString &name)
{
    return TBcd::FromScaled(FromLittleEndianBytes<qint64>(ReadEightBytes(name)), 4);
}

void TzdRegistry::WriteCurrency(const QString &name, const TBcd &value)
{
    // Rounding comes first so that the product is a whole number: 12.5 becomes 125000.
    const qint64 scaled = (value.Round(4) * TBcd(10000)).ToInt64();
    PutData(name, LittleEndianBytes(scaled), rdBinary);
}

// Takes date and time from the same number: 36526.5 gives 1 January 2000 at 12:00.
QDateTime TzdRegistry::ReadDateTime(const QString &name)
{
    const double days = ReadFloat(name);
    if (days == 0.0)
        return QDateTime(); // date 0 is "no date"
    return QDateTime(DateOfDays(days), TimeOfDays(days));
}

void TzdRegistry::WriteDateTime(const QString &name, const QDateTime &value)
{
    WriteFloat(name, value.isValid() ? ToDays(value.date(), value.time()) : 0.0);
}

QDate TzdRegistry::ReadDate(const QString &name)
{
    const double days = ReadFloat(name);
    return days == 0.0 ? QDate() : DateOfDays(days);
}

// The invalid time adds no fraction, so the stored number is whole; an invalid date becomes 0,
// which ReadDate returns as no date.
void TzdRegistry::WriteDate(const QString &name, const QDate &value)
{
    WriteFloat(name, ToDays(value, QTime()));
}

// Ignores the day part, so it also gives the time of a value that WriteDateTime stored.
QTime TzdRegistry::ReadTime(const QString &name)
{
    return TimeOfDays(ReadFloat(name));
}

// Stores only the fraction of a day, 06:00 as 0.25. An invalid time is stored as 0 and so reads
// back as midnight.
void TzdRegistry::WriteTime(const QString &name, const QTime &value)
{
    WriteFloat(name, value.isValid() ? value.msecsSinceStartOfDay() / 86400000.0 : 0.0);
}

// Returns the number of bytes copied; 0 stands for a missing value as well as an empty one.
int TzdRegistry::ReadBinaryData(const QString &name, void *buffer, int bufferSize)
{
    QByteArray data;
    TRegDataType kind = rdUnknown;
    if (GetData(name, data, false, kind) < 0)
        return 0;
    // Data larger than the buffer raises and is not cut short, so the buffer is either filled with
    // the whole value or left untouched.
    if ((kind != rdBinary && kind != rdUnknown) || data.size() > bufferSize)
        ReadError(name);
    if (!data.isEmpty())
        memcpy(buffer, data.constData(), size_t(data.size()));
    return int(data.size());
}

void TzdRegistry::WriteBinaryData(const QString &name, const void *buffer, int bufferSize)
{
    // A negative size must not reach QByteArray, which would then look for a closing zero byte and
    // take its length from that.
    if (bufferSize < 0 || (bufferSize > 0 && !buffer))
        throw ERangeError(QStringLiteral("Fehler bei Bereichsprüfung"));
    PutData(name, QByteArray(static_cast<const char *>(buffer), bufferSize), rdBinary);
}

// With no key open in the new object, the path counts from the root with or without a leading
// backslash. A value that is not text still raises, as in ReadString.
QString RegReadString(HKEY rootKey, const QString &key, const QString &name, const QString &defaultValue)
{
    TzdRegistry registry(KEY_READ);
    registry.SetRootKey(rootKey);
    if (!registry.OpenKey(key, false))
        return defaultValue;
    const QString result = registry.ReadString(name, defaultValue);
    registry.CloseKey();
    return result;
}

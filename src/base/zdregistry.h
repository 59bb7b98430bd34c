#pragma once
// TzdRegistry: the library's access object for the registry.
//
// Linux has no registry; each root key is an INI-format file of our own (see
// zdregistrystore.h for the format):
//   HKEY_CURRENT_USER   <user's config folder>/<firm>/registry.ini
//   HKEY_LOCAL_MACHINE  <data folder>/<firm>/registry.ini
//   HKEY_CLASSES_ROOT   <data folder>/<firm>/classes.ini
// with the folders from QStandardPaths and <firm> the organisation name of the
// application, so both programs of the firm see the same keys, as they did in
// the one Windows registry. SetRegistryFile points a root key elsewhere (tests
// use temporary folders). Other root keys have no file: nothing opens there.
//
// Every change is written to the file at once and atomically (the file never
// holds half a change), under a lock file so two programs do not lose each
// other's changes; LazyWrite is kept for the callers but changes nothing.
//
// Key paths use backslashes as in "Software\Brelvik\Tessaro\8.5"; a path that
// begins with a backslash is absolute, any other is relative to the open key.
// Key and value names compare without regard to case.

#include "base/bcd.h"
#include "base/zdexception.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <memory>

class TStringList;

using HKEY = quintptr;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr HKEY HKEY_USERS = 0x80000003u;
inline constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005u;

// Access rights of an opened key; a key opened without KEY_SET_VALUE refuses
// to write values.
inline constexpr quint32 KEY_QUERY_VALUE = 0x0001;
inline constexpr quint32 KEY_SET_VALUE = 0x0002;
inline constexpr quint32 KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr quint32 KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr quint32 KEY_NOTIFY = 0x0010;
inline constexpr quint32 KEY_CREATE_LINK = 0x0020;
inline constexpr quint32 READ_CONTROL = 0x00020000;
inline constexpr quint32 KEY_READ = READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;
inline constexpr quint32 KEY_WRITE = READ_CONTROL | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
inline constexpr quint32 KEY_ALL_ACCESS = 0x000F003F;

enum TRegDataType { rdUnknown = 0, rdString = 1, rdExpandString = 2, rdInteger = 3, rdBinary = 4 };

struct TRegKeyInfo {
    int NumSubKeys = 0;
    int MaxSubKeyLen = 0;
    int NumValues = 0;
    int MaxValueLen = 0;
    int MaxDataLen = 0;
    QDateTime FileTime; // the last change of the root key's file
};

struct TRegDataInfo {
    TRegDataType RegData = rdUnknown;
    int DataSize = 0;
};

// The file of a root key; an empty name restores the default. Empty answer
// for a root key without a file.
void SetRegistryFile(HKEY rootKey, const QString &fileName);
QString RegistryFile(HKEY rootKey);

class TzdRegistry {
public:
    TzdRegistry();
    explicit TzdRegistry(quint32 access);
    ~TzdRegistry();
    TzdRegistry(const TzdRegistry &) = delete;
    TzdRegistry &operator=(const TzdRegistry &) = delete;

    quint32 Access() const { return FAccess; }
    void SetAccess(quint32 access) { FAccess = access; }
    // 0 while no key is open, else a handle of the open key.
    HKEY CurrentKey() const { return FCurrentKey; }
    const QString &CurrentPath() const { return FCurrentPath; }
    bool LazyWrite() const { return FLazyWrite; }
    void SetLazyWrite(bool lazyWrite) { FLazyWrite = lazyWrite; }
    HKEY RootKey() const { return FRootKey; }
    void SetRootKey(HKEY rootKey);

    // keys
    void CloseKey();
    bool OpenKey(const QString &key, bool canCreate);
    bool OpenKeyReadOnly(const QString &key);
    bool CreateKey(const QString &key); // raises EzdRegistryError on failure
    bool DeleteKey(const QString &key);
    bool KeyExists(const QString &key);
    bool HasSubKeys();
    bool GetKeyInfo(TRegKeyInfo &info);
    void GetKeyNames(TStringList &list);
    void GetValueNames(TStringList &list);
    // Only this computer can be reached: its own name, "." or an empty name.
    bool RegistryConnect(const QString &computerName);
    // Writes the key with everything below it to a file / replaces the key's
    // content with such a file.
    bool SaveKey(const QString &key, const QString &fileName);
    bool RestoreKey(const QString &key, const QString &fileName);
    // Mounting foreign hive files has no meaning here: always false.
    bool LoadKey(const QString &key, const QString &fileName);
    bool UnLoadKey(const QString &key);
    bool ReplaceKey(const QString &key, const QString &fileName, const QString &backupFileName);
    // Copies a key tree; nothing happens when the old key is missing, the new
    // one exists or the new one lies inside the old one.
    void MoveKey(const QString &oldName, const QString &newName, bool deleteOld);

    // values of the open key
    bool DeleteValue(const QString &name);
    bool ValueExists(const QString &name);
    bool GetDataInfo(const QString &name, TRegDataInfo &info);
    int GetDataSize(const QString &name);
    TRegDataType GetDataType(const QString &name);
    void RenameValue(const QString &oldName, const QString &newName);

    QString ReadString(const QString &name, const QString &defaultValue = QString());
    void WriteString(const QString &name, const QString &value);
    void WriteExpandString(const QString &name, const QString &value);
    qint32 ReadInteger(const QString &name);
    qint32 ReadInteger(const QString &name, qint32 defaultValue);
    void WriteInteger(const QString &name, qint32 value);
    bool ReadBool(const QString &name);
    void WriteBool(const QString &name, bool value);
    double ReadFloat(const QString &name);
    void WriteFloat(const QString &name, double value);
    // Currency: fixed point with four decimals, exact.
    TBcd ReadCurrency(const QString &name);
    void WriteCurrency(const QString &name, const TBcd &value);
    QDateTime ReadDateTime(const QString &name);
    void WriteDateTime(const QString &name, const QDateTime &value);
    QDate ReadDate(const QString &name);
    void WriteDate(const QString &name, const QDate &value);
    QTime ReadTime(const QString &name);
    void WriteTime(const QString &name, const QTime &value);
    int ReadBinaryData(const QString &name, void *buffer, int bufferSize);
    void WriteBinaryData(const QString &name, const void *buffer, int bufferSize);

    // The raw value: byte count (kind in dataType), or -1 for a missing value
    // when !raiseOnError.
    int GetData(const QString &name, QByteArray &data, bool raiseOnError, TRegDataType &dataType);
    void PutData(const QString &name, const QByteArray &data, TRegDataType dataType);

private:
    bool ResolvePath(const QString &key, QString &path) const;
    bool OpenWithAccess(const QString &key, bool canCreate, quint32 access);
    QString StoreFile() const;
    [[noreturn]] void ReadError(const QString &name) const;
    QByteArray ReadEightBytes(const QString &name);
    const struct TzdRegValue *FindValue(const QString &name);

    HKEY FCurrentKey = 0;
    HKEY FRootKey = HKEY_CURRENT_USER;
    bool FLazyWrite = true;
    QString FCurrentPath;
    bool FCloseRootKey = false;
    quint32 FAccess = KEY_ALL_ACCESS;
    quint32 FKeyAccess = 0; // the rights the open key was opened with
};

using IzdRegistry = std::shared_ptr<TzdRegistry>;

// One value read in one call: the default when the key or value is missing.
QString RegReadString(HKEY rootKey, const QString &key, const QString &name, const QString &defaultValue);

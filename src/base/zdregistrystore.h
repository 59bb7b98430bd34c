#pragma once
// The file behind one root key of the registry stand-in.
//
// Keys are sections named by their path ("Software\Brelvik\Tessaro\8.5"),
// values are lines "name=kind:data" below them:
//
//   [Software\Brelvik\Tessaro\8.5]
//   @=sz:text of the unnamed default value
//   InstallDir=sz:/opt/tessaro
//   Count=dword:5
//   Window=binary:0AFF0000
//   Path=expand:%HOME%/tessaro
//   Odd=hex(1):4142
//
// "sz" and "expand" hold the text without its terminating zero byte, with
// "%", control bytes and zero bytes written as %XX; "binary" holds raw bytes
// as hexadecimal; "hex(kind)" holds any value that none of the readable forms
// can carry (a string without terminating zero, an integer that is not four
// bytes long). A line without a kind prefix reads as a string, so a key can be
// edited by hand. Names escape "=" and a leading "@", "[" or ";" the same way.
// Lines that fit no form (a section header without "]", a value before any
// section) are skipped. The file is Windows-1252 with CR LF.
//
// Key paths compare without regard to case, as the Windows registry does.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QRecursiveMutex>
#include <functional>

struct TzdRegValue {
    QString Name;       // empty for the key's default value
    int Kind = 0;       // 0 none, 1 string, 2 expandable string, 3 integer, 4 raw bytes
    QByteArray Data;
};

struct TzdRegKeyData {
    QString Path;       // as first written, without leading or trailing backslash
    QList<TzdRegValue> Values;

    int IndexOfValue(const QString &name) const;
};

class TzdRegistryStore {
public:
    explicit TzdRegistryStore(const QString &fileName) : FFileName(fileName) {}

    const QString &FileName() const { return FFileName; }
    // Takes the file's content when it changed since the last read; false when
    // it exists but cannot be read.
    bool Refresh();
    // Writes all keys to the file atomically; false on any failure, in which
    // case the file keeps its previous content.
    bool Save();
    QDateTime LastWriteTime() const { return FStamp; }
    // Runs change on the freshest content and writes the result, all under the
    // file's lock, so two programs never overwrite each other's keys. False
    // when the file cannot be locked, read or written (the keys then stay as
    // the file has them) or when change itself answers false (nothing written).
    bool Modify(const std::function<bool(TzdRegistryStore &)> &change);

    static QString PathKey(const QString &path) { return path.toLower(); }
    bool KeyExists(const QString &path) const { return path.isEmpty() || FKeys.contains(PathKey(path)); }
    TzdRegKeyData *Key(const QString &path);
    // Creates the key and every missing key above it.
    TzdRegKeyData &CreateKey(const QString &path);
    // Removes the key with everything below it.
    void DeleteTree(const QString &path);
    // Names of the keys directly below, sorted without regard to case.
    QStringList SubKeyNames(const QString &path) const;
    // Every key below path (path itself included) as path relative to it ->
    // key data, for copying a tree.
    QList<TzdRegKeyData> Tree(const QString &path) const;

    // Replaces the file with the text atomically, readable and writable by
    // its owner only from the moment it is created; false on any failure, in
    // which case the file keeps its previous content.
    static bool WriteOwnerOnly(const QString &fileName, const QByteArray &text);
    // File text of keys (paths relative to a base, empty base for all).
    static QByteArray Serialize(const QList<TzdRegKeyData> &keys);
    static QList<TzdRegKeyData> Parse(const QByteArray &text);

private:
    QString FFileName;
    QMap<QString, TzdRegKeyData> FKeys; // lower-cased path -> key
    QByteArray FText; // the file as last read or written
    QDateTime FStamp;
    bool FLoaded = false;
};

// The store of one file, shared by every registry object of the process.
TzdRegistryStore &RegistryStoreFor(const QString &fileName);
// Held by every registry operation: the stores are shared between threads.
QRecursiveMutex &RegistryMutex();

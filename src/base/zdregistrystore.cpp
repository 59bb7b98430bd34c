/*
 * Holds one registry file in memory as keys with their values, and converts between that form and
 * the INI text. Refresh reads the file and parses it again when its text has changed; Modify takes
 * the lock file, refreshes, applies the caller's change and saves the whole file. The tree methods
 * work on the entries in memory and reach the file only through Modify. The code here does not
 * take RegistryMutex itself: zdregistry.cpp holds it while it uses a store.
 */
#include "base/zdregistrystore.h"

#include "base/codepage.h"

#include <QDir>
#include <QtEndian>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Callers hold RegistryMutex during this wait, so a lock held by another program can delay the
// registry calls of all threads for five seconds before Modify gives up.
constexpr int kLockTimeoutMs = 5000;

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool Contains(const char *set, char c)
{
    // strchr also finds the closing zero of the set, so without the first test a zero byte would
    // belong to every set.
    return c != '\0' && strchr(set, c) != nullptr;
}

void AppendEscaped(QByteArray &out, char c)
{
    out += '%';
    out += QByteArray(1, c).toHex().toUpper();
}

// Escapes "%" and control bytes everywhere, the bytes of `special` everywhere
// and the bytes of `leading` at the start; blanks at either end are escaped
// when the reader would trim them.
QByteArray Escape(const QByteArray &in, const char *special, const char *leading, bool edgeBlanks)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        const bool atEdge = i == 0 || i == in.size() - 1;
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // count as control bytes.
        if (c == '%' || uchar(c) < 0x20 || Contains(special, c) || (i == 0 && Contains(leading, c))
            || (edgeBlanks && atEdge && c == ' '))
            AppendEscaped(out, c);
        else
            out += c;
    }
    return out;
}

// "%XX" becomes its byte; a "%" without two hexadecimal digits stays as it is,
// so a hand-written "50%" survives.
QByteArray Unescape(const QByteArray &in)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        // Both digits must lie inside the text: in "%4" the index i + 2 is already past the end,
        // so the sign is copied as it is.
        if (in[i] == '%' && i + 2 < in.size() && IsHexDigit(in[i + 1]) && IsHexDigit(in[i + 2])) {
            out += QByteArray::fromHex(in.mid(i + 1, 2));
            i += 2;
        } else {
            out += in[i];
        }
    }
    return out;
}

QByteArray LeftTrimmed(const QByteArray &text)
{
    qsizetype first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    return text.mid(first);
}

QString NormalizedPath(const QString &path)
{
    qsizetype first = 0;
    qsizetype last = path.size();
    while (first < last && path[first] == u'\\')
        ++first;
    while (last > first && path[last - 1] == u'\\')
        --last;
    return path.mid(first, last - first);
}

// Uses the readable forms only where reading gives the same bytes back. Text without its closing
// zero byte goes out as hex: kind 1 with the bytes "AB" becomes "hex(1):4142", and an integer that
// is not 4 bytes long becomes "hex(3):".
QByteArray ValueText(const TzdRegValue &value)
{
    const bool isText = value.Kind == 1 || value.Kind == 2;
    // The closing zero is dropped here and added again by ParseValue. Blanks need no escape,
    // because the prefix guards the front and Parse does not trim the end of a value.
    if (isText && value.Data.endsWith('\0'))
        return (value.Kind == 1 ? "sz:" : "expand:") + Escape(value.Data.chopped(1), "", "", false);
    if (value.Kind == 3 && value.Data.size() == 4) {
        qint32 number = 0;
        memcpy(&number, value.Data.constData(), 4);
        return "dword:" + QByteArray::number(qFromLittleEndian(number));
    }
    if (value.Kind == 4)
        return "binary:" + value.Data.toHex().toUpper();
    return "hex(" + QByteArray::number(value.Kind) + "):" + value.Data.toHex().toUpper();
}

bool ParseHex(const QByteArray &text, QByteArray &bytes)
{
    const QByteArray digits = text.trimmed();
    if (digits.size() % 2 != 0)
        return false;
    // fromHex skips characters that are no digits, so a damaged line would give shortened data
    // without this test.
    for (const char c : digits)
        if (!IsHexDigit(c))
            return false;
    bytes = QByteArray::fromHex(digits);
    return true;
}

// The value of one "name=kind:data" line; false for a line that fits no form.
bool ParseValue(const QByteArray &text, TzdRegValue &value)
{
    if (text.startsWith("sz:") || text.startsWith("expand:")) {
        value.Kind = text.startsWith("sz:") ? 1 : 2;
        value.Data = Unescape(text.mid(text.indexOf(':') + 1)) + '\0';
        return true;
    }
    if (text.startsWith("dword:")) {
        bool ok = false;
        const QByteArray digits = text.mid(6).trimmed();
        qint64 number = digits.startsWith("0x") || digits.startsWith("0X") ? digits.mid(2).toLongLong(&ok, 16)
                                                                            : digits.toLongLong(&ok, 10);
        // Both signed and unsigned spellings are accepted: 4294967295 and 0xFFFFFFFF are stored as
        // the same four bytes as -1.
        if (!ok || number < -2147483648LL || number > 4294967295LL)
            return false;
        const qint32 stored = qToLittleEndian(qint32(quint32(number)));
        value.Kind = 3;
        value.Data = QByteArray(reinterpret_cast<const char *>(&stored), 4);
        return true;
    }
    if (text.startsWith("binary:")) {
        value.Kind = 4;
        return ParseHex(text.mid(7), value.Data);
    }
    if (text.startsWith("hex(")) {
        const qsizetype close = text.indexOf("):");
        bool ok = false;
        const int kind = close > 4 ? text.mid(4, close - 4).toInt(&ok) : -1;
        if (!ok)
            return false;
        // Kinds this registry does not know read as "none", as foreign types do.
        value.Kind = kind >= 0 && kind <= 4 ? kind : 0;
        return ParseHex(text.mid(close + 2), value.Data);
    }
    value.Kind = 1; // a plain line written by hand
    value.Data = Unescape(text) + '\0';
    return true;
}

} // namespace

int TzdRegKeyData::IndexOfValue(const QString &name) const
{
    for (int i = 0; i < Values.size(); ++i)
        if (Values[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QByteArray TzdRegistryStore::Serialize(const QList<TzdRegKeyData> &keys)
{
    QByteArray out;
    for (const TzdRegKeyData &key : keys) {
        if (!out.isEmpty())
            out += "\r\n";
        out += '[' + Escape(ToAnsi(key.Path), "]", "", true) + "]\r\n";
        for (const TzdRegValue &value : key.Values) {
            // A name that starts with "[" or ";" would read as a header or a comment, and "@"
            // stands for the default value, so a value really named "@" is written as "%40".
            const QByteArray name = value.Name.isEmpty() ? QByteArray("@") : Escape(ToAnsi(value.Name), "=", "@[;", true);
            out += name + '=' + ValueText(value) + "\r\n";
        }
    }
    return out;
}

QList<TzdRegKeyData> TzdRegistryStore::Parse(const QByteArray &text)
{
    QList<TzdRegKeyData> keys;
    TzdRegKeyData *current = nullptr;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QByteArray line = rawLine.endsWith('\r') ? rawLine.chopped(1) : rawLine;
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';'))
            continue;
        if (trimmed.startsWith('[')) {
            // Cleared before the header is checked, so that lines after a broken header are not
            // added to the previous key.
            current = nullptr;
            if (!trimmed.endsWith(']'))
                continue; // a broken header: its values belong nowhere
            const QString path = NormalizedPath(FromAnsi(Unescape(trimmed.mid(1, trimmed.size() - 2))));
            // A section that appears twice continues the first one, so its values are merged.
            for (TzdRegKeyData &key : keys)
                if (key.Path.compare(path, Qt::CaseInsensitive) == 0)
                    current = &key;
            if (!current) {
                // Appending may move the list's elements, so the pointer is taken afresh from the
                // new last one.
                keys.append(TzdRegKeyData{path, {}});
                current = &keys.last();
            }
            continue;
        }
        // The first "=" separates name and value, since Serialize escapes it in names; values may
        // contain it freely.
        const qsizetype equals = line.indexOf('=');
        if (!current || equals < 0)
            continue;
        TzdRegValue value;
        const QByteArray name = line.left(equals).trimmed();
        // Compared before unescaping, so that "%40" stays a name and does not become the default
        // value.
        value.Name = name == "@" ? QString() : FromAnsi(Unescape(name));
        if (!ParseValue(LeftTrimmed(line.mid(equals + 1)), value))
            continue;
        const int index = current->IndexOfValue(value.Name);
        if (index >= 0)
            current->Values[index] = value; // the later line wins
        else
            current->Values.append(value);
    }
    return keys;
}

bool TzdRegistryStore::Refresh()
{
    // The whole file is read every time: time stamps are too coarse to see
    // two writes of the same length within a few milliseconds, and a
    // registry file is small.
    QFile file(FFileName);
    QByteArray text;
    // A file that does not exist is an empty registry and no error; one that exists but cannot be
    // opened fails and leaves the keys in memory as they were.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return false;
        text = file.readAll();
    }
    // FLoaded is needed besides the text: Modify clears it to force a new parse although the file
    // still has the text last read.
    if (FLoaded && text == FText)
        return true;
    FKeys.clear();
    for (const TzdRegKeyData &key : Parse(text))
        FKeys.insert(PathKey(key.Path), key);
    FText = text;
    FStamp = QFileInfo(FFileName).lastModified();
    FLoaded = true;
    return true;
}

bool TzdRegistryStore::WriteOwnerOnly(const QString &fileName, const QByteArray &text)
{
    // Scrambled login passwords are kept in registry files: the rights are
    // the owner's alone before the first byte is written, whatever rights an
    // older file had (the new file replaces it with the rights it gets here).
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failure in an
    // earlier step of this chain leaves the old file as it was.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
           && file.write(text) == text.size() && file.commit();
}

bool TzdRegistryStore::Save()
{
    const QFileInfo info(FFileName);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    const QByteArray text = Serialize(FKeys.values());
    if (!WriteOwnerOnly(FFileName, text))
        return false;
    // Remembers the written text so that the next Refresh finds no difference and keeps the keys
    // without parsing.
    FText = text;
    FStamp = QFileInfo(FFileName).lastModified();
    return true;
}

// The change must make its tests before it alters anything: when it answers false nothing is
// saved, but the keys in memory are not restored either. False is also the answer when the lock,
// the reading or the saving fails.
bool TzdRegistryStore::Modify(const std::function<bool(TzdRegistryStore &)> &change)
{
    // The folder must exist before the lock, because the lock file is created in it.
    const QFileInfo info(FFileName);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // A separate file is locked because saving replaces the registry file itself. The lock ends
    // with this object, on every way out.
    QLockFile lock(FFileName + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockTimeoutMs))
        return false;
    // Read under the lock, so the change builds on what other programs have saved and does not
    // overwrite it.
    if (!Refresh())
        return false;
    if (!change(*this))
        return false;
    if (Save())
        return true;
    FLoaded = false;
    Refresh(); // forget the change the file did not take
    return false;
}

TzdRegKeyData *TzdRegistryStore::Key(const QString &path)
{
    const auto it = FKeys.find(PathKey(path));
    return it != FKeys.end() ? &it.value() : nullptr;
}

// Enters each missing level: "Software\Tools\Paint" gives entries for "Software", "Software\Tools"
// and the full path. SubKeyNames lists only stored entries and so finds every level created here.
// Existing entries keep their values.
TzdRegKeyData &TzdRegistryStore::CreateKey(const QString &path)
{
    const QStringList parts = path.split(u'\\');
    QString partial;
    for (const QString &part : parts) {
        partial = partial.isEmpty() ? part : partial + u'\\' + part;
        if (!FKeys.contains(PathKey(partial)))
            FKeys.insert(PathKey(partial), TzdRegKeyData{partial, {}});
    }
    return FKeys[PathKey(path)];
}

void TzdRegistryStore::DeleteTree(const QString &path)
{
    const QString key = PathKey(path);
    // With the backslash, deleting "A\B" takes "A\B\C" along but spares "A\BC".
    const QString prefix = key + u'\\';
    for (auto it = FKeys.begin(); it != FKeys.end();) {
        if (it.key() == key || it.key().startsWith(prefix))
            it = FKeys.erase(it);
        else
            ++it;
    }
}

QStringList TzdRegistryStore::SubKeyNames(const QString &path) const
{
    const QString prefix = path.isEmpty() ? QString() : PathKey(path) + u'\\';
    QStringList names;
    for (auto it = FKeys.begin(); it != FKeys.end(); ++it) {
        if (it.key().isEmpty() || !it.key().startsWith(prefix))
            continue;
        const QString rest = it.value().Path.mid(prefix.size());
        // Only direct children count: below "Software" the entry "Software\Tools" gives "Tools",
        // while "Software\Tools\Paint" leaves a backslash in the rest and is passed over.
        if (!rest.contains(u'\\'))
            names.append(rest);
    }
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

// Returns copies with paths relative to the given key: for "Software\Tools" the key itself becomes
// "" and "Software\Tools\Paint" becomes "Paint". An empty path gives the whole file, an unknown
// one an empty list.
QList<TzdRegKeyData> TzdRegistryStore::Tree(const QString &path) const
{
    const QString key = PathKey(path);
    const QString prefix = key.isEmpty() ? QString() : key + u'\\';
    QList<TzdRegKeyData> tree;
    for (auto it = FKeys.begin(); it != FKeys.end(); ++it) {
        if (it.key() != key && !it.key().startsWith(prefix))
            continue;
        TzdRegKeyData relative = it.value();
        relative.Path = it.key() == key ? QString() : relative.Path.mid(prefix.size());
        tree.append(relative);
    }
    return tree;
}

TzdRegistryStore &RegistryStoreFor(const QString &fileName)
{
    static QHash<QString, std::shared_ptr<TzdRegistryStore>> stores;
    // The absolute path makes different spellings relative to the working folder lead to one
    // store, so they share the same keys in memory.
    const QString key = QFileInfo(fileName).absoluteFilePath();
    // The table holds pointers, so a store stays at its address when the table grows, and
    // references handed out earlier remain good. Stores are not removed again.
    auto &store = stores[key];
    if (!store)
        store = std::make_shared<TzdRegistryStore>(key);
    return *store;
}

// Recursive because the registry methods call each other while holding it, as GetDataSize does not
// but OpenWithAccess does through StoreFile.
QRecursiveMutex &RegistryMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

#pragma once
// Small chained hash tables that map a number or a text to one value, and a
// string list that finds its lines and names through such tables.
//
// The tables are filled, queried and cleared as a whole; single entries are
// never removed. The bucket count is fixed at creation: chains simply grow.
// A key may be added several times; the entry added last is found first.

#include "base/stringlist.h"
#include "base/zdstr.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

// One entry of a bucket chain.
template <typename TKey, typename TValue>
struct TzdHashItem {
    TzdHashItem *Next = nullptr;
    TKey Key{};
    TValue Value{};
};
using TzdHashStringItem = TzdHashItem<QString, qint32>;

// The hash each table uses for its keys.
inline quint32 ZdHashKey(qint32 key) { return HashOfInt(key); }
inline quint32 ZdHashKey(qint64 key) { return HashOfInt64(key); }
inline quint32 ZdHashKey(const QString &key) { return HashOf(key); }

template <typename TKey, typename TValue>
class TzdHashTable {
public:
    using Item = TzdHashItem<TKey, TValue>;

    // A bucket count below 1 is taken as 1, so a key always has a bucket.
    explicit TzdHashTable(int bucketCount) : FBuckets(size_t(bucketCount > 0 ? bucketCount : 1), nullptr) {}
    ~TzdHashTable() { Clear(); }
    TzdHashTable(const TzdHashTable &) = delete;
    TzdHashTable &operator=(const TzdHashTable &) = delete;

    int BucketCount() const { return int(FBuckets.size()); }

    // Puts a new entry in front of the key's chain, also when the key is
    // already present, so that the newest value wins.
    Item *Add(const TKey &key, const TValue &value)
    {
        Item *&bucket = FBuckets[BucketOf(key)];
        bucket = new Item{bucket, key, value};
        return bucket;
    }

    // The link (bucket slot or a predecessor's Next) that points at the first
    // entry with the key, or at the nullptr ending the chain.
    Item **Find(const TKey &key)
    {
        Item **link = &FBuckets[BucketOf(key)];
        while (*link != nullptr && !((*link)->Key == key))
            link = &(*link)->Next;
        return link;
    }

    // The value added last for the key, or -1.
    TValue ValueOf(const TKey &key)
    {
        const Item *item = *Find(key);
        return item != nullptr ? item->Value : TValue(-1);
    }

    void Clear()
    {
        for (Item *&bucket : FBuckets) {
            while (bucket != nullptr) {
                Item *next = bucket->Next;
                delete bucket;
                bucket = next;
            }
        }
    }

private:
    size_t BucketOf(const TKey &key) const { return size_t(ZdHashKey(key) % quint32(FBuckets.size())); }

    std::vector<Item *> FBuckets;
};

class TzdIntegerHash : public TzdHashTable<qint32, qint32> {
public:
    using TzdHashTable::TzdHashTable;
};

class TzdInt64Hash : public TzdHashTable<qint64, qint64> {
public:
    using TzdHashTable::TzdHashTable;
};

class TzdStringHash : public TzdHashTable<QString, qint32> {
public:
    using TzdHashTable::TzdHashTable;
};

// A string list whose IndexOf and IndexOfName go through hash tables, rebuilt
// on the first lookup after a change. Unlike the plain list, an unsorted
// hashed list also honours its duplicates mode: with the default dupIgnore,
// adding a line that is already present returns its index and adds nothing.
class TzdHashedStringList : public TStringList {
public:
    // A non-empty text is loaded as the list's lines (CR, LF or CR LF).
    explicit TzdHashedStringList(const QString &text = QString());
    TzdHashedStringList(const TzdHashedStringList &other);
    TzdHashedStringList &operator=(const TzdHashedStringList &other);
    ~TzdHashedStringList() override;

    int AddObject(const QString &text, const QVariant &object) override;
    // The last of equal lines, or -1.
    int IndexOf(const QString &text) const override;
    // The line whose text before the first separator equals name, or -1.
    int IndexOfName(const QString &name) const override;
    // Sorted lists: the bisection search; otherwise IndexOf, with index set
    // to Count when the line is missing.
    bool Find(const QString &text, int &index) const override;

protected:
    void Changed() override;

private:
    // The lookup form of a key: upper-cased unless the list is case-sensitive.
    QString HashKey(const QString &text) const;
    bool NameOfLine(const QString &line, QString &name) const;
    bool ValueHashUsable() const;
    bool NameHashUsable() const;
    void RebuildValueHash() const;
    void RebuildNameHash() const;
    void AddToHashes(int index, bool valueHashWasUsable, bool nameHashWasUsable);

    // Built lazily by the const lookups, hence mutable.
    mutable std::unique_ptr<TzdStringHash> FValueHash;
    mutable std::unique_ptr<TzdStringHash> FNameHash;
    mutable bool FValueHashValid = false;
    mutable bool FNameHashValid = false;
    // The settings a hash was built under: changing the case rule or the
    // separator does not pass through Changed, yet alters every key.
    mutable bool FValueHashCaseSensitive = false;
    mutable bool FNameHashCaseSensitive = false;
    mutable QChar FNameHashSeparator;
    quint64 FChangeCount = 0;
};

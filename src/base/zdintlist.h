#pragma once
// Lists of 32-bit and 64-bit integers, mainly sets of record numbers: the
// selected rows of a grid, the records to load or lock, the ids of an SQL
// "in" list, the numeric arguments of an SQL script. They keep insertion order
// or stay sorted, may refuse duplicates, find values sequentially, by
// bisection or through a hash table, and convert to and from text, streams,
// files and argument lists for Format.
//
// Several owners share one list through IzdIntegerList / IzdInt64List.

#include "base/zdclasses.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <type_traits>
#include <vector>

class QIODevice;

// The common design of both lists. T is the value type; counts and indexes
// use the same type (int for the 32-bit list, qint64 for the 64-bit list).
template <typename T>
class TzdNumberList {
public:
    using TIndex = T;
    using THash = std::conditional_t<std::is_same_v<T, qint32>, TzdIntegerHash, TzdInt64Hash>;

    TzdNumberList() = default;
    virtual ~TzdNumberList();
    TzdNumberList(const TzdNumberList &) = delete;
    TzdNumberList &operator=(const TzdNumberList &) = delete;

    TIndex GetCount() const { return TIndex(FItems.size()); }
    const std::vector<T> &Items() const { return FItems; }
    // The index must lie in 0..GetCount()-1, else ERangeError.
    T GetItem(TIndex index) const;
    T operator[](TIndex index) const { return GetItem(index); }
    // No duplicate check. A sorted list re-sorts at once, or at the end of an
    // open BeginUpdate.
    void SetItem(TIndex index, T value);

    QString GetDelim() const { return FDelimiter; }
    void SetDelim(const QString &delimiter) { FDelimiter = delimiter; }
    bool GetSorted() const { return FSorted; }
    // Switching on sorts the values; switching off only clears the flag.
    void SetSorted(bool sorted);
    bool GetAcceptDupes() const { return FAcceptDupes; }
    // A change in either direction removes the duplicates present.
    void SetAcceptDupes(bool acceptDupes);
    bool GetUseHash() const { return FUseHash; }
    void SetUseHash(bool useHash) { FUseHash = useHash; }

    // Sorted: any one of equal values; hashed: the last; otherwise the first.
    TIndex IndexOf(T value) const;
    // Appends, or inserts in order when sorted; nothing when the value is
    // present and duplicates are refused.
    void Add(T value);
    // An index beyond the end appends, one below 0 inserts at 0; sorted lists
    // ignore the index.
    void Insert(TIndex index, T value);
    // False for an index outside 0..GetCount()-1.
    bool Delete(TIndex index);
    void Clear();
    void Sort();
    // Keeps the first occurrence of every value.
    void EraseDuplicates();
    // Copies switches (not use hash), delimiter and values as they are.
    void Assign(const TzdNumberList &other);
    // Replaces the values by the array as it is, unsorted and unchecked.
    void Assign(const std::vector<T> &values);

    // True when every value is exactly one less than the one before (9, 8, 7);
    // empty lists and single values count as true.
    bool GetIsStrictIncremented() const;

    // One value per line, CR LF between lines, none after the last.
    QString GetText() const;
    QString GetDelimText() const;
    // Clears, then adds every integer token of the text. A token is a run of
    // "$+-0123456789ABCDEFabcdefXx"; all other characters separate. Tokens
    // that are no integer of the list's range ("x", "12-3", too large
    // numbers) are skipped without error. "0x" and "$" read hexadecimal.
    void SetText(const QString &text);

    // The text form from / at the device's position (Windows-1252 bytes).
    // EReadError / EWriteError when the device cannot be read / written.
    void LoadFromStream(QIODevice &stream);
    void SaveToStream(QIODevice &stream) const;
    // EFOpenError / EFCreateError when the file cannot be opened / created;
    // the saved file replaces the old one only once complete (SaveStrToFile).
    void LoadFromFile(const QString &fileName);
    void SaveToFile(const QString &fileName) const;

    void BeginUpdate();
    void EndUpdate();

    // The values as variants of the list's integer type.
    QVariantList AsVarArray() const;
    // The values as Format arguments.
    QVariantList AsConstArray() const;

    // Clears, then adds from, from+step, ... while the value is at most to.
    // A to of the type's smallest value adds from alone. A step below 1 raises
    // ERangeError; a value that would pass the type's largest value before
    // exceeding to raises EIntOverflow.
    virtual void FillRanged(T from, T to, T step);

protected:
    virtual TIndex QuickFind(T value) const;
    virtual TIndex SequFind(T value) const;
    virtual TIndex HashFind(T value) const;
    virtual void InsertSorted(T value);

private:
    bool Contains(T value) const;
    void Append(T value);
    void InsertAt(TIndex index, T value);
    void CheckIndex(TIndex index) const;
    void ValuesChanged() { FHashValid = false; }

    std::vector<T> FItems; // no spare capacity needed; std::vector grows as it likes
    QString FDelimiter = QStringLiteral(",");
    bool FSorted = false;
    bool FAcceptDupes = true;
    mutable std::unique_ptr<THash> FHash; // value -> index, built on first use
    bool FUseHash = false;
    mutable bool FHashValid = false;
    int FUpdateCount = 0;
    bool FSortPending = false;
};

extern template class TzdNumberList<qint32>;
extern template class TzdNumberList<qint64>;

class TzdIntegerList;
class TzdInt64List;
using IzdIntegerList = std::shared_ptr<TzdIntegerList>;
using IzdInt64List = std::shared_ptr<TzdInt64List>;

class TzdIntegerList : public TzdNumberList<qint32> {
public:
    static IzdIntegerList Create();
    static IzdIntegerList CreateRanged(qint32 from, qint32 to, qint32 step);

    // "7" for [7], "1,2,3" for [1, 2, 3], "" for [].
    static QString IntDelimText(const std::vector<qint32> &values, const QString &delimiter);
    // The integers of a text (read as SetText reads) as Format arguments.
    static QVariantList ConstArrayOf(const QString &text);
};

// Holds, counts and indexes with 64-bit numbers. Its AsConstArray gives
// 64-bit entries, so no value is cut to its low 32 bits.
class TzdInt64List : public TzdNumberList<qint64> {
public:
    static IzdInt64List Create();
    static IzdInt64List CreateRanged(qint64 from, qint64 to, qint64 step);
};

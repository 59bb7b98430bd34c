/*
 * Implements both integer lists as one template over the value type, with thin factory classes on
 * top. The values live in one vector; a hash from value to index sits beside it, is marked stale
 * by changes and is rebuilt by the next lookup that needs it. Bisection relies on the vector being
 * in order, so Add and Insert hand over to InsertSorted while sorting is on. Text, streams and
 * files share one path: loading ends in SetText, saving starts from GetText.
 */
#include "base/zdintlist.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/zdstr.h"

#include <QFile>
#include <QIODevice>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <unordered_set>

namespace {

constexpr int IntListHashBuckets = 256;

bool IsNumberTokenChar(char16_t c)
{
    // The letters A to F and x belong to hexadecimal numbers, so pieces of ordinary words also
    // form tokens; ParseNumberToken decides whether a token is a number.
    return c == u'$' || c == u'+' || c == u'-' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')
           || (c >= u'a' && c <= u'f') || c == u'X' || c == u'x';
}

template <typename T>
bool ParseNumberToken(const QString &token, T &value)
{
    // Chosen at compile time: the 32-bit list tests against the 32-bit range, so a larger number
    // is refused here instead of being cut. On false, value is left untouched.
    if constexpr (std::is_same_v<T, qint32>) {
        if (!IsInteger(token))
            return false;
        value = StrToInt(token);
    } else {
        if (!IsInt64(token))
            return false;
        value = StrToInt64(token);
    }
    return true;
}

template <typename T>
QString JoinNumbers(const std::vector<T> &values, const QString &separator)
{
    QStringList texts;
    texts.reserve(qsizetype(values.size()));
    for (const T v : values)
        texts << QString::number(v);
    return texts.join(separator);
}

} // namespace

template <typename T>
TzdNumberList<T>::~TzdNumberList() = default;

template <typename T>
void TzdNumberList<T>::CheckIndex(TIndex index) const
{
    if (index < 0 || index >= GetCount())
        throw ERangeError(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index));
}

template <typename T>
T TzdNumberList<T>::GetItem(TIndex index) const
{
    CheckIndex(index);
    return FItems[size_t(index)];
}

template <typename T>
void TzdNumberList<T>::SetItem(TIndex index, T value)
{
    CheckIndex(index);
    FItems[size_t(index)] = value;
    // The hash still maps the old value to this index, so it must be marked stale even when no
    // sort follows.
    ValuesChanged();
    if (!FSorted)
        return;
    // Inside BeginUpdate a series of changes costs one sort, done by the outermost EndUpdate,
    // instead of one per call.
    if (FUpdateCount > 0)
        FSortPending = true;
    else
        Sort();
}

template <typename T>
void TzdNumberList<T>::SetSorted(bool sorted)
{
    if (FSorted == sorted)
        return;
    FSorted = sorted;
    if (sorted)
        Sort();
}

template <typename T>
void TzdNumberList<T>::SetAcceptDupes(bool acceptDupes)
{
    if (FAcceptDupes == acceptDupes)
        return;
    FAcceptDupes = acceptDupes;
    EraseDuplicates();
}

// ---- finding ------------------------------------------------------------------

template <typename T>
typename TzdNumberList<T>::TIndex TzdNumberList<T>::IndexOf(T value) const
{
    if (FItems.empty())
        return -1;
    // Sorting wins over the hash: with both switched on, the list is bisected and the hash is not
    // consulted.
    if (FSorted)
        return QuickFind(value);
    if (FUseHash)
        return HashFind(value);
    return SequFind(value);
}

template <typename T>
typename TzdNumberList<T>::TIndex TzdNumberList<T>::QuickFind(T value) const
{
    TIndex lo = 0;
    TIndex hi = GetCount() - 1;
    while (lo <= hi) {
        // Written this way because lo + hi could overflow the index type in a very long list. In
        // [2, 4, 7, 9], looking for 7 tries mid 1 (4, too small), then lo = 2, hi = 3 and mid 2,
        // which matches.
        const TIndex mid = lo + (hi - lo) / 2;
        if (FItems[size_t(mid)] < value) {
            lo = mid + 1;
        } else {
            if (FItems[size_t(mid)] == value)
                return mid;
            hi = mid - 1;
        }
    }
    return -1;
}

template <typename T>
typename TzdNumberList<T>::TIndex TzdNumberList<T>::SequFind(T value) const
{
    const auto it = std::find(FItems.begin(), FItems.end(), value);
    return it == FItems.end() ? -1 : TIndex(it - FItems.begin());
}

template <typename T>
typename TzdNumberList<T>::TIndex TzdNumberList<T>::HashFind(T value) const
{
    // Runs in a const method, which is why the hash and its valid flag are mutable. Two threads
    // reading the same list can therefore both write here and need a lock of their own.
    if (!FHashValid) {
        if (FHash)
            FHash->Clear();
        else
            FHash = std::make_unique<THash>(IntListHashBuckets);
        // In index order, so that of equal values the last one is found.
        for (size_t i = 0; i < FItems.size(); ++i)
            FHash->Add(FItems[i], TIndex(i));
        FHashValid = true;
    }
    return FHash->ValueOf(value);
}

template <typename T>
bool TzdNumberList<T>::Contains(T value) const
{
    // Only presence matters here, so an unsorted list may always ask the hash:
    // refusing duplicates then costs no walk through the whole list per value.
    if (FItems.empty())
        return false;
    // The hash is asked whatever FUseHash says; that switch affects IndexOf alone.
    return FSorted ? QuickFind(value) >= 0 : HashFind(value) >= 0;
}

// ---- changing -------------------------------------------------------------------

template <typename T>
void TzdNumberList<T>::Append(T value)
{
    FItems.push_back(value);
    // An appended value becomes the last of its equals: the hash stays right.
    if (FHashValid)
        FHash->Add(value, GetCount() - 1);
}

template <typename T>
void TzdNumberList<T>::InsertAt(TIndex index, T value)
{
    // Every value behind the new one moves up by one index, so the hash cannot be patched as in
    // Append and is marked stale. The index must lie in 0..GetCount(); the callers see to that.
    FItems.insert(FItems.begin() + index, value);
    ValuesChanged();
}

template <typename T>
void TzdNumberList<T>::Add(T value)
{
    if (FSorted)
        InsertSorted(value); // checks duplicates itself
    else if (FAcceptDupes || !Contains(value))
        Append(value);
}

template <typename T>
void TzdNumberList<T>::InsertSorted(T value)
{
    if (!FAcceptDupes && Contains(value))
        return;
    // Bisects for the insertion place. For 4 in [1, 3, 5], mid 1 holds 3 and lo becomes 2, mid 2
    // holds 5 and hi becomes 1; the loop ends and 4 goes in at lo = 2, before the 5. An empty list
    // skips the loop and inserts at 0.
    TIndex lo = 0;
    TIndex hi = GetCount() - 1;
    while (lo <= hi) {
        const TIndex mid = lo + (hi - lo) / 2;
        if (FItems[size_t(mid)] < value) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (FItems[size_t(mid)] == value) {
                lo = mid; // in front of the equal value met
                break;
            }
        }
    }
    InsertAt(lo, value);
}

template <typename T>
void TzdNumberList<T>::Insert(TIndex index, T value)
{
    if (FSorted)
        InsertSorted(value);
    else if (!FAcceptDupes && Contains(value))
        return;
    else if (index >= GetCount())
        Append(value);
    else
        InsertAt(std::max<TIndex>(index, 0), value);
}

template <typename T>
bool TzdNumberList<T>::Delete(TIndex index)
{
    if (index < 0 || index >= GetCount())
        return false;
    // Later values move down by one index, so the hash is marked stale; the order of a sorted list
    // is not disturbed.
    FItems.erase(FItems.begin() + index);
    ValuesChanged();
    return true;
}

template <typename T>
void TzdNumberList<T>::Clear()
{
    FItems.clear();
    ValuesChanged();
}

template <typename T>
void TzdNumberList<T>::Sort()
{
    // Clears the pending flag as well, so a Sort called inside BeginUpdate spares EndUpdate a
    // second one unless another SetItem follows.
    std::sort(FItems.begin(), FItems.end());
    FSortPending = false;
    ValuesChanged();
}

template <typename T>
void TzdNumberList<T>::EraseDuplicates()
{
    std::vector<T> old;
    // The swap empties FItems, which is then refilled from old. insert().second is true for a
    // value's first appearance only, so [3, 1, 3, 2] becomes [3, 1, 2], and [1, 2, 3] when sorted.
    old.swap(FItems);
    std::unordered_set<T> seen;
    seen.reserve(old.size());
    for (const T v : old)
        if (seen.insert(v).second)
            FItems.push_back(v);
    // Re-adding into a sorted list orders the values even while a sort is
    // pending; the same holds here.
    if (FSorted)
        std::sort(FItems.begin(), FItems.end());
    ValuesChanged();
}

template <typename T>
void TzdNumberList<T>::Assign(const TzdNumberList &other)
{
    // Copying onto itself would change nothing but discard a valid hash.
    if (&other == this)
        return;
    FAcceptDupes = other.FAcceptDupes;
    FSorted = other.FSorted;
    FDelimiter = other.FDelimiter;
    FItems = other.FItems;
    ValuesChanged();
}

template <typename T>
void TzdNumberList<T>::Assign(const std::vector<T> &values)
{
    FItems = values;
    ValuesChanged();
}

template <typename T>
void TzdNumberList<T>::FillRanged(T from, T to, T step)
{
    // Cleared before the step is checked, so the list is empty when ERangeError is raised.
    Clear();
    if (to == std::numeric_limits<T>::min()) {
        Add(from);
        return;
    }
    // A step of 0 or below would never reach to.
    if (step < 1)
        throw ERangeError(QStringLiteral("Ungültige Schrittweite %1 für einen Zahlenbereich").arg(step));
    // From 1 to 10 in steps of 4 adds 1, 5 and 9; 13 ends the loop. A from above to adds nothing.
    // Since values pass through Add, sorting and duplicate refusal apply.
    for (T v = from; v <= to; v += step) {
        Add(v);
        // Tested before v += step, as signed overflow is undefined in C++. The test does not look
        // at to: a 32-bit range ending at 2147483647 adds that value and then raises. Values added
        // so far stay in the list.
        if (v > std::numeric_limits<T>::max() - step)
            throw EIntOverflow(QStringLiteral("Integer-Überlauf"));
    }
}

template <typename T>
void TzdNumberList<T>::BeginUpdate()
{
    if (FUpdateCount < 0)
        FUpdateCount = 0;
    ++FUpdateCount;
}

template <typename T>
void TzdNumberList<T>::EndUpdate()
{
    if (FUpdateCount > 0)
        --FUpdateCount;
    // With nested updates only the call that brings the count back to 0 sorts. A surplus EndUpdate
    // leaves the count at 0.
    if (FUpdateCount == 0 && FSortPending)
        Sort();
}

template <typename T>
bool TzdNumberList<T>::GetIsStrictIncremented() const
{
    for (size_t i = 1; i < FItems.size(); ++i) {
        const T previous = FItems[i - 1];
        // The smallest value has no predecessor, and previous - 1 would overflow, so it must be
        // ruled out first.
        if (previous == std::numeric_limits<T>::min() || FItems[i] != previous - 1)
            return false;
    }
    return true;
}

// ---- text, streams, files ---------------------------------------------------

template <typename T>
QString TzdNumberList<T>::GetText() const
{
    return JoinNumbers(FItems, QStringLiteral("\r\n"));
}

template <typename T>
QString TzdNumberList<T>::GetDelimText() const
{
    return JoinNumbers(FItems, FDelimiter);
}

template <typename T>
void TzdNumberList<T>::SetText(const QString &text)
{
    Clear();
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Each round skips separators, then collects one token. "5; 0x1F,12-3" gives the tokens "5",
    // "0x1F" and "12-3", of which 5 and 31 are added.
    while (i < n) {
        while (i < n && !IsNumberTokenChar(text[i].unicode()))
            ++i;
        const qsizetype start = i;
        while (i < n && IsNumberTokenChar(text[i].unicode()))
            ++i;
        // No token was collected, which happens only at the end of the text, after trailing
        // separators.
        if (i == start)
            break;
        T value;
        // value is uninitialised until parsing succeeds, so it may be used only on true.
        if (ParseNumberToken(Trim(text.mid(start, i - start)), value))
            Add(value);
    }
}

template <typename T>
void TzdNumberList<T>::LoadFromStream(QIODevice &stream)
{
    if (!stream.isReadable())
        throw EReadError(QStringLiteral("Der Datenstrom kann nicht gelesen werden."));
    // The old values are cleared inside SetText, so an unreadable device leaves the list as it
    // was.
    SetText(FromAnsi(stream.readAll()));
}

template <typename T>
void TzdNumberList<T>::SaveToStream(QIODevice &stream) const
{
    const QByteArray bytes = ToAnsi(GetText());
    // A short write counts as a failure too; the bytes already accepted by the device are not
    // taken back.
    if (!stream.isWritable() || stream.write(bytes) != bytes.size())
        throw EWriteError(QStringLiteral("Der Datenstrom kann nicht geschrieben werden."));
}

template <typename T>
void TzdNumberList<T>::LoadFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(fileName, file.errorString()));
    LoadFromStream(file);
}

template <typename T>
void TzdNumberList<T>::SaveToFile(const QString &fileName) const
{
    SaveStrToFile(GetText(), fileName);
}

// ---- variants -----------------------------------------------------------------

template <typename T>
QVariantList TzdNumberList<T>::AsVarArray() const
{
    QVariantList out;
    out.reserve(qsizetype(FItems.size()));
    for (const T v : FItems)
        out << QVariant::fromValue(v);
    return out;
}

template <typename T>
QVariantList TzdNumberList<T>::AsConstArray() const
{
    // Format takes its arguments as variants: both forms are the same here.
    return AsVarArray();
}

// The method bodies are visible only in this source, so each value type needs its instantiation
// here, matching the extern template lines in the header.
template class TzdNumberList<qint32>;
template class TzdNumberList<qint64>;

// ---- the two lists ------------------------------------------------------------

IzdIntegerList TzdIntegerList::Create()
{
    return std::make_shared<TzdIntegerList>();
}

IzdIntegerList TzdIntegerList::CreateRanged(qint32 from, qint32 to, qint32 step)
{
    IzdIntegerList list = Create();
    // FillRanged may throw; the shared pointer then frees the half-filled list and the caller gets
    // none.
    list->FillRanged(from, to, step);
    return list;
}

QString TzdIntegerList::IntDelimText(const std::vector<qint32> &values, const QString &delimiter)
{
    return JoinNumbers(values, delimiter);
}

QVariantList TzdIntegerList::ConstArrayOf(const QString &text)
{
    // A fresh list is unsorted and accepts duplicates, so the arguments keep the order and
    // repetitions of the text: "3,1,3" gives 3, 1, 3.
    TzdIntegerList list;
    list.SetText(text);
    return list.AsConstArray();
}

IzdInt64List TzdInt64List::Create()
{
    return std::make_shared<TzdInt64List>();
}

IzdInt64List TzdInt64List::CreateRanged(qint64 from, qint64 to, qint64 step)
{
    IzdInt64List list = Create();
    list->FillRanged(from, to, step);
    return list;
}

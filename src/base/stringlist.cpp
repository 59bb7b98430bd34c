/*
 * Keeps lines with an attached value in one vector and runs adding, searching, sorting and text
 * conversion over it. While FSorted is set, AddObject asks Find for the place of a new line, and
 * Find bisects, so the lines must stay in the order CompareStrings gives; Put and InsertObject
 * refuse such a list. Methods that alter the lines end in Changed, which calls OnChange unless
 * BeginUpdate has raised FUpdateCount. SetText and SetDelimitedText clear the list and refill it
 * through Add, so sorting and the duplicates rule apply to loaded text too.
 */
#include "base/stringlist.h"

#include "base/codepage.h"
#include "base/zdstr.h"

#include <QFile>
#include <algorithm>

TStringList::TStringList(const QStringList &lines)
{
    for (const QString &line : lines)
        FItems.push_back({line, QVariant()});
}

TStringList::TStringList(const TStringList &other)
{
    Assign(other);
}

TStringList &TStringList::operator=(const TStringList &other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

void TStringList::Error(const QString &message, int index) const
{
    throw EStringListError(message.arg(index));
}

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        Error(QStringLiteral("Listenindex überschreitet das Maximum (%1)"), index);
}

const QString &TStringList::Strings(int index) const
{
    CheckIndex(index);
    return FItems[size_t(index)].Text;
}

void TStringList::Put(int index, const QString &text)
{
    if (FSorted)
        Error(QStringLiteral("Operation bei sortierten Listen nicht erlaubt"), index);
    CheckIndex(index);
    FItems[size_t(index)].Text = text;
    Changed();
}

QVariant TStringList::Objects(int index) const
{
    CheckIndex(index);
    return FItems[size_t(index)].Object;
}

void TStringList::PutObject(int index, const QVariant &object)
{
    CheckIndex(index);
    FItems[size_t(index)].Object = object;
    Changed();
}

int TStringList::AddObject(const QString &text, const QVariant &object)
{
    // An unsorted list appends without looking for duplicates; FDuplicates counts only while the
    // list is sorted. With dupAccept, Find gives the first equal line, so a new duplicate goes in
    // front of those already there.
    int index = Count();
    if (FSorted) {
        if (Find(text, index)) {
            if (FDuplicates == TDuplicates::dupIgnore)
                return index;
            if (FDuplicates == TDuplicates::dupError)
                Error(QStringLiteral("In der Stringliste sind Duplikate nicht erlaubt"), 0);
        }
    }
    InsertItem(index, text, object);
    return index;
}

void TStringList::InsertObject(int index, const QString &text, const QVariant &object)
{
    if (FSorted)
        Error(QStringLiteral("Operation bei sortierten Listen nicht erlaubt"), index);
    // Unlike in CheckIndex, index == Count() is allowed and appends.
    if (index < 0 || index > Count())
        Error(QStringLiteral("Listenindex überschreitet das Maximum (%1)"), index);
    InsertItem(index, text, object);
}

void TStringList::InsertItem(int index, const QString &text, const QVariant &object)
{
    FItems.insert(FItems.begin() + index, TItem{text, object});
    Changed();
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TStringList::Clear()
{
    if (FItems.empty())
        return;
    FItems.clear();
    Changed();
}

void TStringList::Exchange(int index1, int index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    std::swap(FItems[size_t(index1)], FItems[size_t(index2)]);
    Changed();
}

void TStringList::Move(int fromIndex, int toIndex)
{
    if (fromIndex == toIndex)
        return;
    CheckIndex(fromIndex);
    CheckIndex(toIndex);
    // toIndex counts in the list after the removal, so it is the line's final position: in A, B,
    // C, D, Move(0, 2) leaves B, C, A, D.
    TItem item = FItems[size_t(fromIndex)];
    FItems.erase(FItems.begin() + fromIndex);
    FItems.insert(FItems.begin() + toIndex, item);
    Changed();
}

void TStringList::AddStrings(const TStringList &other)
{
    BeginUpdate();
    for (int i = 0; i < other.Count(); ++i)
        AddObject(other.FItems[size_t(i)].Text, other.FItems[size_t(i)].Object);
    EndUpdate();
}

// Takes over the lines and the settings, but neither OnChange nor the update count. A list made by
// the copy constructor therefore starts without OnChange, and work on it notifies nobody.
void TStringList::Assign(const TStringList &other)
{
    FSorted = other.FSorted;
    FCaseSensitive = other.FCaseSensitive;
    FDuplicates = other.FDuplicates;
    FNameValueSeparator = other.FNameValueSeparator;
    FDelimiter = other.FDelimiter;
    FQuoteChar = other.FQuoteChar;
    FStrictDelimiter = other.FStrictDelimiter;
    FItems = other.FItems;
    Changed();
}

// Searching, name lookup and sorting by text go through here. An override must give a consistent
// order, or the bisection in Find misses lines.
int TStringList::CompareStrings(const QString &a, const QString &b) const
{
    return FCaseSensitive ? CompareString(a, b, true) : AnsiCompareText(a, b);
}

int TStringList::IndexOf(const QString &text) const
{
    if (FSorted) {
        int index = 0;
        return Find(text, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(FItems[size_t(i)].Text, text) == 0)
            return i;
    return -1;
}

// Goes through the lines from the top, sorted or not, and the first match wins. A line without a
// separator does not match, and "=x" has the empty name.
int TStringList::IndexOfName(const QString &name) const
{
    for (int i = 0; i < Count(); ++i) {
        const QString &line = FItems[size_t(i)].Text;
        const qsizetype p = line.indexOf(FNameValueSeparator);
        if (p >= 0 && CompareStrings(line.left(p), name) == 0)
            return i;
    }
    return -1;
}

int TStringList::IndexOfObject(const QVariant &object) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)].Object == object)
            return i;
    return -1;
}

bool TStringList::Find(const QString &text, int &index) const
{
    // IndexOf calls Find only for a sorted list and Find calls IndexOf only for an unsorted one,
    // so the two do not call each other in circles.
    if (!FSorted) {
        index = IndexOf(text);
        if (index >= 0)
            return true;
        index = Count();
        return false;
    }
    bool found = false;
    int lo = 0;
    int hi = Count() - 1;
    // Lines before lo are smaller than text and lines after hi are equal or greater, so lo ends as
    // the insert position. With a, b, b, c and dupAccept, "b" hits index 1 and hi becomes 0; then
    // "a" is smaller and lo ends at 1, the first "b".
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = CompareStrings(FItems[size_t(mid)].Text, text);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // One hit is enough here: lo = mid lies above hi = mid - 1 and ends the loop.
                if (FDuplicates != TDuplicates::dupAccept)
                    lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

void TStringList::SetSorted(bool sorted)
{
    if (FSorted == sorted)
        return;
    // Sorted before the flag is set, since Find relies on the order as soon as FSorted is true.
    if (sorted)
        Sort();
    FSorted = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    if (FCaseSensitive == caseSensitive)
        return;
    FCaseSensitive = caseSensitive;
    if (FSorted)
        Sort();
}

// Sorts positions rather than lines, so compare can keep indexing FItems, which stays untouched
// until the swap. The sort is stable: equal lines keep their order.
void TStringList::QuickSort(const std::function<int(int, int)> &compare)
{
    std::vector<int> order(FItems.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
    std::vector<TItem> sorted;
    sorted.reserve(FItems.size());
    for (int i : order)
        sorted.push_back(FItems[size_t(i)]);
    FItems.swap(sorted);
    Changed();
}

void TStringList::Sort()
{
    QuickSort([this](int a, int b) {
        return CompareStrings(FItems[size_t(a)].Text, FItems[size_t(b)].Text);
    });
}

void TStringList::CustomSort(const std::function<int(const TStringList &, int, int)> &compare)
{
    // Compare works on indexes of the unsorted list; sort a copy of them.
    const TStringList snapshot(*this);
    QuickSort([&](int a, int b) { return compare(snapshot, a, b); });
}

QString TStringList::Names(int index) const
{
    const QString &line = Strings(index);
    const qsizetype p = line.indexOf(FNameValueSeparator);
    return p >= 0 ? line.left(p) : QString();
}

QString TStringList::ValueFromIndex(int index) const
{
    const QString &line = Strings(index);
    const qsizetype p = line.indexOf(FNameValueSeparator);
    return p >= 0 ? line.mid(p + 1) : QString();
}

void TStringList::SetValueFromIndex(int index, const QString &value)
{
    const QString name = Names(index);
    if (value.isEmpty())
        Delete(index);
    else
        Put(index, name + FNameValueSeparator + value);
}

// A missing name and a line "name=" both give an empty string; IndexOfName tells them apart.
QString TStringList::Values(const QString &name) const
{
    const int index = IndexOfName(name);
    return index >= 0 ? ValueFromIndex(index) : QString();
}

void TStringList::SetValues(const QString &name, const QString &value)
{
    const int index = IndexOfName(name);
    if (value.isEmpty()) {
        if (index >= 0)
            Delete(index);
    } else if (index < 0) {
        Add(name + FNameValueSeparator + value);
    } else {
        // The line is rebuilt with the name as passed in: with case ignored, SetValues("PASS",
        // "2") turns "Pass=1" into "PASS=2".
        FItems[size_t(index)].Text = name + FNameValueSeparator + value;
        Changed();
    }
}

QString TStringList::Text() const
{
    QString out;
    for (const TItem &item : FItems) {
        out += item.Text;
        out += u"\r\n";
    }
    return out;
}

void TStringList::SetText(const QString &text)
{
    BeginUpdate();
    Clear();
    qsizetype start = 0;
    const qsizetype n = text.size();
    // A line end at the very end of the text adds no empty line: "a\r\n\r\nb\r\n" gives three
    // lines, "a", "" and "b".
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        Add(text.mid(start, end - start));
        if (end < n && text[end] == u'\r')
            ++end;
        if (end < n && text[end] == u'\n')
            ++end;
        start = end;
    }
    EndUpdate();
}

QString TStringList::DelimitedText() const
{
    QString out;
    for (int i = 0; i < Count(); ++i) {
        const QString &s = FItems[size_t(i)].Text;
        // A line is quoted when it holds something SetDelimitedText would split at or take for a
        // quote; blanks and control characters count only without FStrictDelimiter.
        bool quote = s.contains(FQuoteChar) || s.contains(FDelimiter);
        if (!FStrictDelimiter)
            quote = quote || std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() <= 32; });
        if (i > 0)
            out += FDelimiter;
        if (quote) {
            QString escaped = s;
            escaped.replace(FQuoteChar, QString(2, FQuoteChar));
            out += FQuoteChar + escaped + FQuoteChar;
        } else {
            out += s;
        }
    }
    // One empty line would otherwise read the same as an empty list.
    if (Count() == 1 && FItems[0].Text.isEmpty())
        return QString(2, FQuoteChar);
    return out;
}

void TStringList::SetDelimitedText(const QString &text)
{
    BeginUpdate();
    Clear();
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto isBlank = [this](QChar c) { return !FStrictDelimiter && c.unicode() <= 32; };
    while (i < n && isBlank(text[i]))
        ++i;
    // Without FStrictDelimiter, the text a "b,c", gives three items: a, then b,c, then an empty
    // one for the last comma.
    while (i < n) {
        QString item;
        if (text[i] == FQuoteChar) {
            ++i;
            // A doubled quote stands for one quote. A missing closing quote is no error: the item
            // runs to the end of the text.
            while (i < n) {
                if (text[i] == FQuoteChar) {
                    if (i + 1 < n && text[i + 1] == FQuoteChar) {
                        item += FQuoteChar;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            while (i < n && text[i] != FDelimiter && !isBlank(text[i]))
                item += text[i++];
        }
        Add(item);
        while (i < n && isBlank(text[i]))
            ++i;
        if (i < n && text[i] == FDelimiter) {
            ++i;
            const qsizetype afterDelimiter = i;
            while (i < n && isBlank(text[i]))
                ++i;
            if (i >= n && afterDelimiter <= n)
                Add(QString()); // a trailing delimiter ends an empty item
        }
    }
    EndUpdate();
}

QString TStringList::CommaText() const
{
    TStringList copy(*this);
    copy.FDelimiter = u',';
    copy.FQuoteChar = u'"';
    copy.FStrictDelimiter = false;
    return copy.DelimitedText();
}

void TStringList::SetCommaText(const QString &text)
{
    const QChar delimiter = FDelimiter, quote = FQuoteChar;
    const bool strict = FStrictDelimiter;
    FDelimiter = u',';
    FQuoteChar = u'"';
    FStrictDelimiter = false;
    SetDelimitedText(text);
    FDelimiter = delimiter;
    FQuoteChar = quote;
    FStrictDelimiter = strict;
}

QStringList TStringList::ToQStringList() const
{
    QStringList out;
    out.reserve(Count());
    for (const TItem &item : FItems)
        out << item.Text;
    return out;
}

void TStringList::LoadFromFile(const QString &fileName)
{
    QFile file(fileName);
    // Thrown before SetText clears anything, so the list keeps its lines when the file cannot be
    // opened.
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(fileName, file.errorString()));
    SetText(FromAnsi(file.readAll()));
}

void TStringList::SaveToFile(const QString &fileName) const
{
    SaveStrToFile(Text(), fileName);
}

void TStringList::EndUpdate()
{
    // Calls nest and only the outermost one notifies, even if no line was changed. An EndUpdate
    // without its BeginUpdate does nothing.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        Changed();
}

void TStringList::Changed()
{
    // Only OnChange is held back: an override of Changed still runs for each change during an
    // update.
    if (FUpdateCount == 0 && OnChange)
        OnChange();
}

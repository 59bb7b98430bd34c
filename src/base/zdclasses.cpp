#include "base/zdclasses.h"

#include <algorithm>

namespace {

constexpr int HashBucketCount = 256;

// The buckets of a list's hash: a fixed number would make each lookup walk
// a chain as long as the list's share of it, and filling a long list (an
// INI file of a hundred thousand keys) quadratic. An odd count spreads keys
// that differ in their last characters only.
int HashBucketsFor(int count)
{
    return std::max(HashBucketCount, 2 * count + 1);
}

// The list has outgrown the buckets its hash was made with.
bool HashOutgrown(const TzdStringHash &hash, int count)
{
    return count > 2 * hash.BucketCount();
}

} // namespace

TzdHashedStringList::TzdHashedStringList(const QString &text)
{
    if (!text.isEmpty())
        SetText(text);
}

TzdHashedStringList::TzdHashedStringList(const TzdHashedStringList &other) : TStringList(other) {}

TzdHashedStringList &TzdHashedStringList::operator=(const TzdHashedStringList &other)
{
    TStringList::operator=(other); // ends in Changed, which drops our hashes
    return *this;
}

TzdHashedStringList::~TzdHashedStringList() = default;

QString TzdHashedStringList::HashKey(const QString &text) const
{
    return CaseSensitive() ? text : AnsiUpperCase(text);
}

bool TzdHashedStringList::NameOfLine(const QString &line, QString &name) const
{
    const qsizetype p = line.indexOf(NameValueSeparator());
    if (p < 0)
        return false;
    name = line.left(p);
    return true;
}

bool TzdHashedStringList::ValueHashUsable() const
{
    return FValueHash && FValueHashValid && FValueHashCaseSensitive == CaseSensitive();
}

bool TzdHashedStringList::NameHashUsable() const
{
    return FNameHash && FNameHashValid && FNameHashCaseSensitive == CaseSensitive()
           && FNameHashSeparator == NameValueSeparator();
}

void TzdHashedStringList::RebuildValueHash() const
{
    FValueHash = std::make_unique<TzdStringHash>(HashBucketsFor(Count()));
    for (int i = 0; i < Count(); ++i)
        FValueHash->Add(HashKey(Strings(i)), i);
    FValueHashCaseSensitive = CaseSensitive();
    FValueHashValid = true;
}

void TzdHashedStringList::RebuildNameHash() const
{
    FNameHash = std::make_unique<TzdStringHash>(HashBucketsFor(Count()));
    QString name;
    for (int i = 0; i < Count(); ++i)
        if (NameOfLine(Strings(i), name))
            FNameHash->Add(HashKey(name), i);
    FNameHashCaseSensitive = CaseSensitive();
    FNameHashSeparator = NameValueSeparator();
    FNameHashValid = true;
}

int TzdHashedStringList::IndexOf(const QString &text) const
{
    if (!ValueHashUsable())
        RebuildValueHash();
    return FValueHash->ValueOf(HashKey(text));
}

int TzdHashedStringList::IndexOfName(const QString &name) const
{
    if (!NameHashUsable())
        RebuildNameHash();
    return FNameHash->ValueOf(HashKey(name));
}

bool TzdHashedStringList::Find(const QString &text, int &index) const
{
    if (Sorted())
        return TStringList::Find(text, index);
    index = IndexOf(text);
    if (index >= 0)
        return true;
    index = Count();
    return false;
}

int TzdHashedStringList::AddObject(const QString &text, const QVariant &object)
{
    int index = Count();
    // A sorted list always takes the bisection position, also when it accepts
    // duplicates: appending there would break the order its searches rely on.
    const bool found = (Duplicates() != TDuplicates::dupAccept || Sorted()) && Find(text, index);
    if (found && Duplicates() == TDuplicates::dupIgnore)
        return index;
    if (found && Duplicates() == TDuplicates::dupError)
        throw EStringListError(QStringLiteral("In der Stringliste sind Duplikate nicht erlaubt"));

    const bool appended = index == Count();
    const bool valueHashWasUsable = appended && ValueHashUsable();
    const bool nameHashWasUsable = appended && NameHashUsable();
    const quint64 changesBefore = FChangeCount;
    InsertItem(index, text, object);
    // Filling a list line by line would otherwise rebuild a hash for every
    // line. An appended line only extends the hashes, unless a change handler
    // has altered the list meanwhile.
    if (appended && FChangeCount == changesBefore + 1)
        AddToHashes(index, valueHashWasUsable, nameHashWasUsable);
    return index;
}

void TzdHashedStringList::AddToHashes(int index, bool valueHashWasUsable, bool nameHashWasUsable)
{
    const QString &line = Strings(index);
    // A hash the list outgrew is made anew, with more buckets, at its next lookup.
    valueHashWasUsable = valueHashWasUsable && !HashOutgrown(*FValueHash, Count());
    nameHashWasUsable = nameHashWasUsable && !HashOutgrown(*FNameHash, Count());
    if (valueHashWasUsable) {
        FValueHash->Add(HashKey(line), index);
        FValueHashValid = true;
    }
    if (nameHashWasUsable) {
        QString name;
        if (NameOfLine(line, name))
            FNameHash->Add(HashKey(name), index);
        FNameHashValid = true;
    }
}

void TzdHashedStringList::Changed()
{
    // Invalidate before the change handler runs: it may look lines up.
    ++FChangeCount;
    FValueHashValid = false;
    FNameHashValid = false;
    TStringList::Changed();
}

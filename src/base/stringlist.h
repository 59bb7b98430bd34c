#pragma once
// TStringList: the string list that settings, INI sections, SQL texts and
// name=value filter lines are kept in. Lines carry an optional data value,
// can be kept sorted, refuse or accept duplicates, and read and write
// name=value lines, delimited text and Windows-1252 files.

#include "base/exceptions.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    TStringList() = default;
    explicit TStringList(const QStringList &lines);
    TStringList(const TStringList &other);
    TStringList &operator=(const TStringList &other);
    virtual ~TStringList() = default;

    int Count() const { return int(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    const QString &Strings(int index) const;
    const QString &operator[](int index) const { return Strings(index); }
    void Put(int index, const QString &text);
    QVariant Objects(int index) const;
    void PutObject(int index, const QVariant &object);

    int Add(const QString &text) { return AddObject(text, QVariant()); }
    virtual int AddObject(const QString &text, const QVariant &object);
    void Insert(int index, const QString &text) { InsertObject(index, text, QVariant()); }
    void InsertObject(int index, const QString &text, const QVariant &object);
    void Delete(int index);
    void Clear();
    void Exchange(int index1, int index2);
    void Move(int fromIndex, int toIndex);
    void AddStrings(const TStringList &other);
    void Assign(const TStringList &other);

    virtual int IndexOf(const QString &text) const;
    virtual int IndexOfName(const QString &name) const;
    int IndexOfObject(const QVariant &object) const;
    // Sorted lists: bisection search, index = first equal line or the insert
    // position. Unsorted lists: a plain search, index = Count when not found.
    virtual bool Find(const QString &text, int &index) const;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    void Sort();
    void CustomSort(const std::function<int(const TStringList &, int, int)> &compare);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates duplicates) { FDuplicates = duplicates; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool caseSensitive);

    // name=value lines
    QChar NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(QChar separator) { FNameValueSeparator = separator; }
    QString Names(int index) const;
    QString ValueFromIndex(int index) const;
    void SetValueFromIndex(int index, const QString &value);
    QString Values(const QString &name) const;
    // Sets name=value; an empty value removes the line.
    void SetValues(const QString &name, const QString &value);

    // Lines joined by CR LF, each line ended by one; setting splits at CR, LF or CR LF.
    QString Text() const;
    void SetText(const QString &text);
    QChar Delimiter() const { return FDelimiter; }
    void SetDelimiter(QChar delimiter) { FDelimiter = delimiter; }
    QChar QuoteChar() const { return FQuoteChar; }
    void SetQuoteChar(QChar quote) { FQuoteChar = quote; }
    bool StrictDelimiter() const { return FStrictDelimiter; }
    void SetStrictDelimiter(bool strict) { FStrictDelimiter = strict; }
    QString DelimitedText() const;
    void SetDelimitedText(const QString &text);
    // Delimited text with "," and '"', blanks separating too.
    QString CommaText() const;
    void SetCommaText(const QString &text);

    QStringList ToQStringList() const;
    void LoadFromFile(const QString &fileName);   // Windows-1252, any line end
    // Windows-1252, CR LF; the old file stays until the new one is complete
    // (SaveStrToFile).
    void SaveToFile(const QString &fileName) const;

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    std::function<void()> OnChange;

protected:
    // Compares two lines by the list's case rule.
    virtual int CompareStrings(const QString &a, const QString &b) const;
    // Every change of the list ends here.
    virtual void Changed();
    void InsertItem(int index, const QString &text, const QVariant &object);
    [[noreturn]] void Error(const QString &message, int index) const;

private:
    struct TItem {
        QString Text;
        QVariant Object;
    };
    void CheckIndex(int index) const;
    void QuickSort(const std::function<int(int, int)> &compare);

    std::vector<TItem> FItems;
    bool FSorted = false;
    bool FCaseSensitive = false;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
    QChar FNameValueSeparator = u'=';
    QChar FDelimiter = u',';
    QChar FQuoteChar = u'"';
    bool FStrictDelimiter = false;
    int FUpdateCount = 0;
};

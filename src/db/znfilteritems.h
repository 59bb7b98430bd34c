#pragma once
// TFilterItems: the free filter of a table object, a list of conditions
// (TFilterItem) joined by "and"/"or" and nested in brackets by their levels.
// The table object adds "(" + SQL() + ")" to its select when the filter is
// active and SQL() is not empty, and calls SetParams before it opens.
//
// Raw SQL: HasRawSQL() is true when an active filter holds a condition the
// user wrote as SQL (in the editor, a ".flt" file or a saved filter of the
// filter table). Such a condition is SQL text by design; the table object
// runs a select that carries one only in a read-only transaction.
//
// The text form (Data) is name=value lines, read back all or nothing: a text
// that cannot be read raises EFilterError and leaves the filter as it was.
// Numbers and dates are written locale-independent (znfiltervalues.h); the
// old German forms are still read.
//
// Copies are deep: assignment and the copy constructor copy every condition
// and Active.

#include "db/znfilteritem.h"

#include <QStringList>
#include <memory>
#include <vector>

// The most conditions a filter takes, typed or read (a stored filter, a
// ".flt" file, a saved filter of the filter table): the server takes long
// to prepare thousands of them, before any row, and longer to test every row
// against them.
inline constexpr int kFilterMaxConditions = 200;
// The refusal of a filter of `count` conditions, in German.
QString FilterTooManyConditionsText(int count);

class TFilterItems {
public:
    TFilterItems() = default;
    TFilterItems(const TFilterItems &other) { Assign(other); }
    TFilterItems &operator=(const TFilterItems &other)
    {
        Assign(other);
        return *this;
    }
    ~TFilterItems() = default;

    // The filter is switched on (true for a new collection).
    bool Active() const { return FActive; }
    void SetActive(bool active) { FActive = active; }

    int Count() const { return int(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    TFilterItem &Add();
    TFilterItem &Items(int index) const;
    TFilterItem &operator[](int index) const { return Items(index); }
    int IndexOf(const TFilterItem *item) const;
    void Delete(int index);
    void Clear() { FItems.clear(); }
    // Moves a condition to another place (the editor's up and down buttons).
    void Move(int fromIndex, int toIndex);
    // Copies the conditions and Active.
    void Assign(const TFilterItems &source);

    // All conditions as one SQL condition; empty without conditions or when
    // switched off. A condition without SQL (an incomplete one) is left out
    // together with its link, so the text stays valid SQL.
    QString SQL() const;
    // The parameters of every condition; nothing without conditions or when
    // switched off.
    void SetParams(TParams &params) const;
    // An active filter with a raw SQL condition (see above).
    bool HasRawSQL() const;
    // The SQL text of each raw condition of an active filter.
    QStringList RawSQL() const;

    // The text form: CR LF ended name=value lines; empty without conditions.
    QString Data() const;
    // Raises EFilterError (German, naming the faulty line) for a text that
    // cannot be read or holds more than kFilterMaxConditions conditions;
    // the filter then stays as it was. An empty text empties it.
    void SetData(const QString &text);
    // The text form as one line (the lines as a comma text), for a value of
    // name=value settings ("FilterItems" of the table objects), which must not
    // contain line breaks. SetDataLine also takes the multi-line form.
    QString DataLine() const;
    void SetDataLine(const QString &line);

    // ".flt" files: the text form in Windows-1252 with CR LF. Loading raises
    // EFOpenError for a file that cannot be read and EFilterError, naming the
    // file, for one that cannot be read as a filter; the filter stays as it was.
    void LoadFromFile(const QString &fileName);
    void SaveToFile(const QString &fileName) const;

private:
    std::vector<std::unique_ptr<TFilterItem>> FItems;
    bool FActive = true;
};

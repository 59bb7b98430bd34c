#pragma once
// Fills a text template with the current values of table-object fields: a
// placeholder is "#" and a registered name ("#AUFTRAG.KUNDENNR"), matched
// without regard to case; with Brackets, "[#name]" is replaced as well, by
// the trimmed value. Where several names follow a "#", the longest counts,
// so "#ARTIKEL.NAME2" never loses its "2" to "#ARTIKEL.NAME". The text is
// read once from left to right: a placeholder inside an inserted value is
// left as it is. Each name's value is taken (and OnReplace called) once per
// text, however often it stands there. The order export builds its lines
// with it; OnReplace may change each value (to encode it).

#include <QList>
#include <QMultiHash>
#include <QString>
#include <functional>

class TField;
class TZNDBObject;

class TFieldReplacer {
public:
    using TReplaceHandler =
        std::function<void(TFieldReplacer &replacer, const QString &name, TField *field, QString &value)>;

    // Registers the name (upper case) with its field, or none (replaced by an
    // empty text). A name registered before gets the first free "_1" ...
    // "_10000" form instead.
    void AddField(const QString &name, TField *field);
    // Every field of the object's query model that the query uses, as prefix
    // + nickname (else the column name), then its calculated fields.
    void AddObjectFields(TZNDBObject &object, const QString &prefix);
    QString ReplaceFields(const QString &text);
    // Longest names first (once after each addition).
    void SortFieldlist();
    // -1 when first is longer than second, 0 for the same length, else 1.
    static int OrderByLen(const QString &first, const QString &second);

    QStringList Names() const;

    bool DisplayText = false; // numeric fields give their display text
    bool Brackets = false;    // "[#name]" is replaced too, by the trimmed value
    TReplaceHandler OnReplace;

private:
    struct TEntry {
        QString Name;
        TField *Field = nullptr;
    };
    bool Contains(const QString &name) const;
    QString FieldValue(const TEntry &entry);
    void BuildIndex();
    // The entry whose name follows the "#" at hashPos of upper (the text
    // upper-cased character by character), the longest when several do;
    // -1 when none does.
    int FindAt(QStringView upper, qsizetype hashPos) const;

    QList<TEntry> FEntries;
    bool FOrdered = false;
    // The entries by the hash of their name, and the name lengths there are,
    // longest first; made again after an addition.
    QMultiHash<size_t, int> FIndex;
    QList<qsizetype> FLengths;
    bool FIndexed = false;
};

#pragma once
// Fills a text template with the current values of table-object fields: a
// placeholder is "#" and a registered name ("#AUFTRAG.KUNDENNR"), matched
// without regard to case; with Brackets, "[#name]" is replaced as well, by
// the trimmed value. Longer names are replaced first, so "#ARTIKEL.NAME2"
// never loses its "2" to "#ARTIKEL.NAME". A placeholder that only appears
// inside an inserted value is left as it is. The order export builds its
// lines with it; OnReplace may change each value (to encode it).

#include <QList>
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

    QList<TEntry> FEntries;
    bool FOrdered = false;
};

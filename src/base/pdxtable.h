#pragma once
// TPdxTable: one Paradox table of the old products, read through pxlib.
//
//   TPdxTable kunden;
//   kunden.Open(dataPath, "Kunden.DB");        // raises EPdxError in German
//   kunden.SetRange({"K"}, {"K"});              // leading index columns
//   for (kunden.First(); !kunden.Eof(); kunden.Next())
//       ... kunden.AsString("Nr") ...
//
// The whole table is read when it opens: a header pxlib refuses or a block
// that ends early is reported then, naming table and file, before the step
// that opened it writes anything. Rows come in the order of the primary
// index (the leading key columns of the table); SetIndexName sorts by the
// columns of one of the old products' secondary indexes instead. Ranges and
// FindKey work on the leading columns of the current order.
//
// Folders take "/" and "\", and the file name matches without regard to
// case ("Kunden.DB" finds "kunden.db"). Texts and memos are decoded from the
// code page the table's header names (437, 850, 852, 1252, ...: codepage.h);
// a table in a code page we do not know is refused, never guessed. Memos come
// from the ".MB" file beside the table. An empty field of any type reads as
// an invalid value, never as its type's smallest value. Encrypted tables are read without a password, their
// memo files deciphered with the key of the table's header.
// Numbers and currency values become exact decimals (TBcd) rounded to the 15
// digits a stored double carries.

#include "base/exceptions.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class EPdxError : public Exception {
public:
    using Exception::Exception;
};

class TPdxTable {
public:
    TPdxTable() = default;
    ~TPdxTable() = default;
    TPdxTable(const TPdxTable &) = delete;
    TPdxTable &operator=(const TPdxTable &) = delete;

    // Opens and reads the table; raises EPdxError when the file is missing
    // or unreadable.
    void Open(const QString &folder, const QString &fileName);
    void Close();
    bool Active() const { return FActive; }
    // The file that was opened, with its folder.
    const QString &FilePath() const { return FFilePath; }
    // The table's name: the file name without folder and extension.
    QString TableName() const;
    int Codepage() const { return FCodepage; }
    bool Encrypted() const { return FEncrypted; }

    int FieldCount() const { return int(FFieldNames.size()); }
    QString FieldName(int index) const { return FFieldNames.at(index); }
    // -1 when the table has no such column (compared without regard to case).
    int FindField(const QString &name) const;
    // The number of leading columns that form the primary key.
    int PrimaryKeyFields() const { return FPrimaryKeyFields; }

    // Rows of the current order and range.
    int RecordCount() const { return int(FView.size()); }
    void First() { FPos = 0; }
    void Next() { if (FPos < int(FView.size())) ++FPos; }
    bool Eof() const { return FPos >= int(FView.size()); }
    int RecNo() const { return FPos; }

    // The value of the current row; an invalid value for an empty column.
    // Raises EPdxError for a column the table lacks or without a row.
    QVariant Value(const QString &field) const;
    QVariant Value(int field) const;
    QString AsString(const QString &field) const;

    // The old products' named indexes ("KunPreisArt", "SORTVON", ...) or an
    // empty name for the primary index. Raises for an unknown name. Clears
    // the range and goes to the first row.
    void SetIndexName(const QString &name);
    // Orders by the columns given (empty: the primary index).
    void SetIndexFieldNames(const QStringList &fields);
    // Orders by the columns given when the primary key has fewer columns (a
    // table saved without its key), so that ranges and keys on them hold;
    // a keyed table keeps its primary index.
    void SetIndexFieldNamesWhenUnkeyed(const QStringList &fields);
    const QStringList &IndexFields() const { return FIndexFields; }
    // Keeps the rows whose leading index columns lie between start and end
    // (both included; one value per column, strings compared without regard
    // to case). Goes to the first row. Raises EPdxError for more values than
    // the order has columns (a table without key, in the order of its
    // file), which would match rows by none of them.
    void SetRange(const QVariantList &start, const QVariantList &end);
    void CancelRange();
    // Goes to the first row whose leading index columns equal the key;
    // false (and the position unchanged) when there is none. Raises as
    // SetRange does.
    bool FindKey(const QVariantList &key);

private:
    int CompareKey(const std::vector<QVariant> &row, const QVariantList &key) const;
    // Whether the key compares with the rows as they were sorted (each value
    // empty or of its column's type): the rows it bounds then lie together
    // in the order, found by binary search.
    bool KeyInOrder(const QVariantList &key) const;
    void Reorder();
    void FieldRequired(int field) const;
    void KeyFitsOrder(const QVariantList &key) const;

    bool FActive = false;
    QString FFilePath;
    int FCodepage = 0;
    bool FEncrypted = false;
    int FPrimaryKeyFields = 0;
    QStringList FFieldNames;
    std::vector<std::vector<QVariant>> FRows; // in file order
    QStringList FIndexFields;
    std::vector<int> FIndexColumns;
    std::vector<int> FIndexTypes; // per index column; see Reorder
    std::vector<int> FOrdered; // every row in index order
    std::vector<int> FView;    // the rows of the range
    int FPos = 0;
};

// The file in the folder whose name equals fileName without regard to case;
// empty when there is none. The folder takes "/" and "\".
QString FindFileNoCase(const QString &folder, const QString &fileName);
// A path with "\" turned into "/".
QString UnixPath(const QString &path);

#pragma once
// TZNField: one column of a table, as the program declares it or as the
// reader finds it in the database; TZNFields: the columns of one table with
// a name index (case ignored).

#include "db/zncollection.h"
#include "db/znmetatypes.h"

#include <QHash>
#include <QStringList>

class TZNFields;

class TZNField {
public:
    explicit TZNField(TZNFields *collection = nullptr);
    ~TZNField();
    TZNField(const TZNField &) = delete;
    TZNField &operator=(const TZNField &) = delete;

    QString AfterCreateSQL; // one statement run after the column (or its table) was created
    const QString &Fieldname() const { return FFieldname; }
    // Keeps the collection's name index current.
    void SetFieldname(const QString &name);
    TZNFieldTypes Fieldtype = znftNone;
    QString Domainname; // for znftDomain
    int Size = 0;       // char and varchar
    int Precision = 0;  // decimal and numeric
    int Scale = 0;
    bool isNotNull = false;
    QString Collation;  // as read from the database
    bool isBoolean = false; // a yes/no column (the free filter offers it as such)
    bool autonull = false;
    QString ver;
    QString Bemerkung;
    QString DefaultValue; // SQL expression written after "default"
    bool Deleted = false; // declared as removed: never created, a live column of the name is surplus
    QString Displaylabel;
    int DisplayWidth = 0;
    bool Visible = true;
    TZNVerwendungszweck Verwendungszweck = vzNone;
    QDateTime Erstellt;
    QDateTime Geaendert;
    bool Ignore = false; // left out of every structure comparison and of the free filter

    TZNFields *Collection() const { return FCollection; }
    // Copies every value but Geaendert, which becomes today.
    void Assign(const TZNField &source);
    // The SQL type: "integer", "varchar(40)", "numeric(15,2)", the domain, ...
    QString GetSQLType() const;
    // Name, a blank and the SQL type.
    QString GetDisplayName() const;
    // Same name (case ignored), type and nullability; for a domain the same
    // domain; for char and varchar the same size or, with allowLarger, this
    // one at least as long as other; for decimal and numeric the same
    // precision and scale.
    bool isIdentical(const TZNField &other, bool allowLarger) const;
    // The same comparison without name and nullability: the stored type
    // already is what other asks for.
    bool isSameType(const TZNField &other, bool allowLarger) const;
    void WriteXML(QStringList &lines) const;

private:
    friend class TZNFields;
    TZNFields *FCollection;
    QString FFieldname;
};

class TZNFields : public TZNCollection<TZNField> {
public:
    ~TZNFields() override;
    // The first column of that name (case ignored), or none.
    TZNField *Find(const QString &name) const;

protected:
    std::unique_ptr<TZNField> NewItem() override { return std::make_unique<TZNField>(this); }
    void ItemRemoving(TZNField &item) override;

private:
    friend class TZNField;
    void NameChanged(TZNField &item, const QString &oldName);
    void Unindex(TZNField &item, const QString &name);
    QHash<QString, TZNField *> FIndex;
};

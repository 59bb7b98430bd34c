#pragma once
// The values a job knows: the variables and fields the program defined
// (names in any letter case), and the carry-over: the values that the names
// of header and footer copies (type bit LL_TABLE_HEADERFIELD or
// LL_TABLE_FOOTERFIELD) had when the last table row was printed. Header and
// footer lines print those, so the footer of a page and the header of the
// next one show the same running total.

#include "printing/llexpression.h"

#include <QHash>
#include <QString>
#include <vector>

struct TLLDefinition {
    TLLValue Value;
    qint32 Type = 0;
    QString Name;      // as the program wrote it
};

// A program defines every name again for each table row, mostly with the
// value it had: such a definition changes nothing, so that the row before
// (SnapshotRow) keeps sharing the fields and the carry-over takes only the
// names whose value did change.
class TLLJobValues {
public:
    void ClearVariables();
    void ClearFields();
    void Define(bool asField, const QString &name, const TLLValue &value, qint32 type);
    const TLLDefinition *Find(bool field, const QString &name) const { return FindKey(field, Key(name)); }
    // The finders by key take the name as Key made it.
    const TLLDefinition *FindKey(bool field, const QString &key) const;
    // Every variable or every field, ordered by name without regard to case.
    std::vector<const TLLDefinition *> Definitions(bool field) const;

    // Keeps the values of every name with a table-part bit.
    void SnapshotCarryOver();
    void ClearCarryOver();
    const TLLDefinition *FindCarryOverKey(const QString &key) const;
    // Keeps the fields of the row being printed, for the subtotal lines
    // printed before the next row (which show the row before the change).
    void SnapshotRow() { FPreviousRow = FFields; }
    const TLLDefinition *FindPreviousRowKey(const QString &key) const;

    static QString Key(const QString &name) { return name.toUpper(); }

private:
    QString DefinedKey(const QString &name);
    static bool SameDefinition(const TLLDefinition &a, const TLLValue &value, qint32 type, const QString &name);
    void NoteChanged(const QString &key);
    void CarryOver(const QString &key);

    QHash<QString, TLLDefinition> FVariables, FFields, FCarryOver, FPreviousRow;
    QHash<QString, QString> FKeys; // the key of every name defined, as the program writes it
    // The names changed since the carry-over was taken; all of them after a
    // clearing, or when the list would grow longer than the names are.
    QList<QString> FChangedSinceCarryOver;
    bool FCarryOverAll = true;
};

// The names of an expression as they resolve where it stands: page objects
// see the variables; table lines the fields first, then the variables;
// header and footer lines the carry-over before both; subtotal lines the
// fields of the row before. An error value is kept in the error text given
// (the first one only).
class TLLJobScope : public ILLScope {
public:
    enum TPlace { PageObject, TableRow, TableHeaderFooter, TableSubtotal };
    TLLJobScope(const TLLJobValues &values, TPlace place, int page, bool lastPage = false,
                QString *errorText = nullptr)
        : FValues(values), FPlace(place), FPage(page), FLastPage(lastPage), FErrorText(errorText)
    {
    }

    bool Lookup(const QString &name, TLLValue &value) const override;
    int Page() const override { return FPage; }
    bool LastPage() const override { return FLastPage; }
    void ReportError(const QString &message) const override
    {
        if (FErrorText && FErrorText->isEmpty())
            *FErrorText = message;
    }
    // The type the name was defined with; 0 when it is not defined.
    qint32 TypeOf(const QString &name) const;

private:
    const TLLDefinition *Resolve(const QString &name) const;

    const TLLJobValues &FValues;
    TPlace FPlace;
    int FPage;
    bool FLastPage;
    QString *FErrorText;
};

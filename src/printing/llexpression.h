#pragma once
// The expressions of the print forms. Every text, condition, picture and
// barcode of a form is one; the engine parses them when a job starts (a
// syntax error or a name the program did not define ends the start with
// LL_ERR_EXPRESSION) and evaluates them against the job's values.
//
// Language:
//   literals     "text" ("" for a quote inside), 12 or 12.5, True, False
//   names        letters (umlauts too), digits and "_", any letter case
//   operators    + - * / (numbers; "+" joins texts), & (joins texts),
//                = <> < > <= >=, and, or, not, parentheses
//   functions    If(condition, then, else), Empty(value) (also of a
//                picture), Trim(value), Upper$(text), Lower$(text),
//                Left$(text, count), Right$(text, count), Len(text),
//                Date$(format) or Date$(date, format) with Qt's date
//                patterns ("dd.MM.yyyy"), FStr$(number, mask), Page() (the
//                page of the record: a list's master, a label sheet),
//                LastPage(), TotalPages() (the number of pages of the
//                record, put in when its last page is done; for printing
//                only, it compares as a text)
// Numbers compute as exact decimals. "¶" in a text breaks the line. A
// division by zero gives an error value (TLLValue::Error) naming the
// operator's position, which the layout reports.
//
//   TLLExpression e;
//   if (!e.Parse("\"Seite \" & Seite")) ... e.Error() ...
//   TLLValue v = e.Evaluate(scope);

#include "printing/llvalue.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <memory>
#include <vector>

// What the names of an expression mean where it is evaluated.
class ILLScope {
public:
    virtual ~ILLScope() = default;
    // The value of a name (the name as written); false when it is not defined.
    virtual bool Lookup(const QString &name, TLLValue &value) const = 0;
    // The page of the record, for Page().
    virtual int Page() const { return 1; }
    // For LastPage(): true on the page where the table's end lines stand,
    // so that a footer's carry-over can stay off the last page.
    virtual bool LastPage() const { return false; }
    virtual QDate Today() const { return QDate::currentDate(); }
    // An expression whose value is an error (named in the message); the
    // layout ends the job with it.
    virtual void ReportError(const QString & /*message*/) const {}
};

class TLLExpression {
public:
    TLLExpression();
    ~TLLExpression();
    TLLExpression(TLLExpression &&) noexcept;
    TLLExpression &operator=(TLLExpression &&) noexcept;

    // False with Error() set when the text is no expression. An empty text
    // is the empty expression: its value is the empty text.
    bool Parse(const QString &text);
    const QString &Error() const { return FError; }
    bool IsEmpty() const { return !FRoot; }
    // The names the expression refers to, upper-cased.
    const QSet<QString> &Names() const { return FNames; }
    // The single name the expression consists of, else empty.
    QString SoleName() const;
    // A name the scope does not know counts as the empty text.
    TLLValue Evaluate(const ILLScope &scope) const;

    struct TNode;

private:
    std::unique_ptr<TNode> FRoot;
    QSet<QString> FNames;
    QString FError;
};

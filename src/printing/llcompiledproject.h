#pragma once
// A project with its expressions parsed once for a job: the start of a job
// checks that the project is complete (a list needs a table, any project an
// object), that every expression parses and names only what the program
// defined, and remembers which names the project uses, so the program can
// define only those per record.

#include "printing/llexpression.h"
#include "printing/llproject.h"

#include <QHash>
#include <QSet>
#include <memory>

class TLLJobValues;

class TLLCompiledProject {
public:
    explicit TLLCompiledProject(const TLLProject &project);

    // LL_OK, LL_ERR_NO_OBJECT, LL_ERR_NO_TABLEOBJECT or LL_ERR_EXPRESSION
    // (ErrorText() then names the expression and the fault).
    int Check(const TLLJobValues &values);
    // The expressions only: LL_OK or LL_ERR_EXPRESSION (with ErrorText()).
    int CheckExpressions(const TLLJobValues &values);
    const QString &ErrorText() const { return FErrorText; }

    // The parsed expression of a text of the project (the empty expression
    // for a text it does not hold).
    const TLLExpression &Expression(const QString &text) const;

    bool IsVariableUsed(const QString &name, const TLLJobValues &values) const;
    bool IsFieldUsed(const QString &name, const TLLJobValues &values) const;

    const TLLProject &Project() const { return FProject; }

private:
    enum TPlace { OnPage, InTable };
    void Add(const QString &text, TPlace place);
    void AddLines(const std::vector<TLLTableLine> &lines);
    bool Known(const QString &upperName, TPlace place, const TLLJobValues &values) const;

    const TLLProject &FProject;
    QHash<QString, std::shared_ptr<TLLExpression>> FExpressions;
    QHash<QString, TPlace> FPlaces;   // the narrowest place each text stands
    QSet<QString> FPageNames, FTableNames;
    QString FErrorText;
};

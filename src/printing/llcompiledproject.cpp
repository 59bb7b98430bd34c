/*
 * Parses the distinct expression texts of a project once and answers questions about them during
 * the job. The constructor walks the objects and, through Add, records where a text stands and
 * which names occur on the page or in tables. The checks and the questions about used names
 * compare these with the job values passed in, so later definitions count at the next call. The
 * project is held by reference and has to outlive this object.
 */
#include "printing/llcompiledproject.h"

#include "printing/llconsts.h"
#include "printing/lljobvalues.h"

TLLCompiledProject::TLLCompiledProject(const TLLProject &project) : FProject(project)
{
    for (const TLLObject &object : project.Objects) {
        Add(object.Condition, OnPage);
        Add(object.Expression, OnPage);
        for (const TLLParagraph &paragraph : object.Paragraphs)
            Add(paragraph.Expression, OnPage);
        if (object.Kind == TLLObject::TKind::Table) {
            for (const auto *lines : {&object.Table.Header, &object.Table.Data, &object.Table.Subtotal,
                                      &object.Table.Footer, &object.Table.End})
                AddLines(*lines);
            Add(object.Table.GroupBy, InTable);
        }
    }
}

void TLLCompiledProject::AddLines(const std::vector<TLLTableLine> &lines)
{
    for (const TLLTableLine &line : lines) {
        Add(line.Condition, InTable);
        for (const TLLTableCell &cell : line.Cells)
            Add(cell.Expression, InTable);
    }
}

void TLLCompiledProject::Add(const QString &text, TPlace place)
{
    if (text.trimmed().isEmpty())
        return;
    if (!FExpressions.contains(text)) {
        auto expression = std::make_shared<TLLExpression>();
        expression->Parse(text);
        FExpressions.insert(text, expression);
        FPlaces.insert(text, place);
    } else if (place == OnPage) {
        // A text standing in both places is judged by the stricter one: on the page just variables
        // are known, in a table fields as well.
        FPlaces.insert(text, OnPage);
    }
    const QSet<QString> &names = FExpressions.value(text)->Names();
    (place == OnPage ? FPageNames : FTableNames).unite(names);
}

bool TLLCompiledProject::Known(const QString &upperName, TPlace place, const TLLJobValues &values) const
{
    return values.Find(false, upperName) || (place == InTable && values.Find(true, upperName));
}

int TLLCompiledProject::Check(const TLLJobValues &values)
{
    FErrorText.clear();
    if (FProject.Objects.empty())
        return LL_ERR_NO_OBJECT;
    if (FProject.IsList() && !FProject.TableObject())
        return LL_ERR_NO_TABLEOBJECT;
    return CheckExpressions(values);
}

int TLLCompiledProject::CheckExpressions(const TLLJobValues &values)
{
    FErrorText.clear();
    // The hash has no fixed order, so with several faulty expressions it is open which one is
    // reported.
    for (auto it = FExpressions.cbegin(); it != FExpressions.cend(); ++it) {
        const TLLExpression &expression = *it.value();
        if (!expression.Error().isEmpty()) {
            FErrorText = QStringLiteral("%1: %2").arg(it.key(), expression.Error());
            return LL_ERR_EXPRESSION;
        }
        for (const QString &name : expression.Names())
            if (!Known(name, FPlaces.value(it.key()), values)) {
                FErrorText = QStringLiteral("%1: unbekannter Name %2").arg(it.key(), name);
                return LL_ERR_EXPRESSION;
            }
    }
    return LL_OK;
}

// The text has to match exactly, blanks included. Blank texts were skipped by Add and so yield the
// shared empty expression.
const TLLExpression &TLLCompiledProject::Expression(const QString &text) const
{
    static const TLLExpression empty;
    const auto it = FExpressions.constFind(text);
    return it == FExpressions.cend() ? empty : *it.value();
}

// In a table a field hides a variable of the same name: if "Preis" stands just in a cell and is
// defined as both, IsFieldUsed is true and this is false.
bool TLLCompiledProject::IsVariableUsed(const QString &name, const TLLJobValues &values) const
{
    const QString key = TLLJobValues::Key(name);
    return FPageNames.contains(key) || (FTableNames.contains(key) && !values.Find(true, key));
}

bool TLLCompiledProject::IsFieldUsed(const QString &name, const TLLJobValues &values) const
{
    const QString key = TLLJobValues::Key(name);
    return FTableNames.contains(key) && values.Find(true, key);
}

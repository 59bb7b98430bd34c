/*
 * Checks a form, prints its first page from the given values, and returns the page together with
 * one problem text, the first one found.
 */
#include "printing/lldesignpreview.h"

#include "printing/llcompiledproject.h"
#include "printing/llconsts.h"
#include "printing/llsketch.h"

namespace {

QString DesignPreviewProblem(TLLCompiledProject &compiled, const TLLJobValues &values)
{
    // A faulty expression is reported ahead of a missing object or table; other results of Check
    // count as no problem here.
    if (compiled.CheckExpressions(values) != LL_OK)
        return compiled.ErrorText();
    switch (compiled.Check(values)) {
    case LL_ERR_NO_OBJECT: return QStringLiteral("Das Formular enthält noch kein Objekt.");
    case LL_ERR_NO_TABLEOBJECT: return QStringLiteral("Eine Liste braucht eine Tabelle.");
    default: return QString();
    }
}

} // namespace

TLLDesignPreview LLDesignPreview(const TLLProject &project, const TLLJobValues &values)
{
    TLLDesignPreview preview;
    TLLCompiledProject compiled(project);
    preview.Problem = DesignPreviewProblem(compiled, values);
    QString evaluation;
    const bool printed = LLFirstPage(project, values, preview.Page, &evaluation);
    if (preview.Problem.isEmpty())
        preview.Problem = evaluation;
    // Without a printed page the preview still needs the form's paper size.
    if (!printed) {
        preview.Page.WidthMm = project.Page.PrintWidthMm();
        preview.Page.HeightMm = project.Page.PrintHeightMm();
    }
    return preview;
}

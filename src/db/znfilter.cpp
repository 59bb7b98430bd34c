/*
 * Holds the one editor callback that all filters share; Execute runs it only when fields are
 * offered.
 */
#include "db/znfilter.h"

namespace {

TZNFilter::TEditorRun &EditorRun()
{
    static TZNFilter::TEditorRun run;
    return run;
}

} // namespace

void TZNFilter::SetEditorRun(TEditorRun run) { EditorRun() = std::move(run); }

bool TZNFilter::Execute(bool readOnly)
{
    if (FFieldItems.IsEmpty() || !EditorRun())
        return false;
    return EditorRun()(*this, readOnly);
}

#pragma once
// TZNFilter: the free filter of a list window: the fields offered to the
// user, the conditions (TFilterItems) and the call of the filter editor.
//
// The editor window lives in the window layer; it registers itself with
// SetEditorRun at start-up. Without a registered editor Execute answers false.

#include "db/znfilterfields.h"
#include "db/znfilteritems.h"

#include <functional>

class TZNFilter {
public:
    // Runs the editor on the filter (read-only: show only); true when the
    // user confirmed with OK. On OK in edit mode the editor has copied its
    // conditions into FilterItems.
    using TEditorRun = std::function<bool(TZNFilter &filter, bool readOnly)>;
    using TNotify = std::function<void(TZNFilter &sender)>;

    static void SetEditorRun(TEditorRun run);

    TFilterFieldItems &FieldItems() { return FFieldItems; }
    const TFilterFieldItems &FieldItems() const { return FFieldItems; }
    void SetFieldItems(const TFilterFieldItems &items) { FFieldItems = items; }
    TFilterItems &FilterItems() { return FFilterItems; }
    const TFilterItems &FilterItems() const { return FFilterItems; }
    void SetFilterItems(const TFilterItems &items) { FFilterItems = items; }
    // The editor's template button, shown only when this is assigned.
    TNotify OnTemplate;

    // The editor's size between calls, while this filter exists, as
    // name=value text ("ClientHeight", "ClientWidth", "BottomHeight");
    // empty until the editor ran once.
    const QString &EditorSize() const { return FEditorSize; }
    void SetEditorSize(const QString &size) { FEditorSize = size; }

    // False at once, showing nothing, when no field is offered.
    bool Execute(bool readOnly);
    // At least one condition and switched on.
    bool Active() const { return !FFilterItems.IsEmpty() && FFilterItems.Active(); }

private:
    TFilterFieldItems FFieldItems;
    TFilterItems FFilterItems;
    QString FEditorSize;
};

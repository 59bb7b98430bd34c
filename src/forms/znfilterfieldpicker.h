#pragma once
// The field picker of the filter editor: a borderless window below the
// editor's field box with the offered fields in a read-only tree, grouped by
// table: "Haupttabelle" first, then one group "Verbindung: %s" per joined
// table (named by its nickname), each group sorted by caption. Typing the
// beginning of a caption moves to that field; a click on a field, a double
// click or Enter confirms; Escape cancels.

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;
class TFilterFieldItem;
class TFilterFieldItems;

class TZNFilterFieldPicker : public QDialog {
    Q_OBJECT
public:
    explicit TZNFilterFieldPicker(QWidget *parent = nullptr);

    void Build(const TFilterFieldItems &fields);
    // The field of the selected node; none for a group node or no selection.
    TFilterFieldItem *SelectedField() const;
    // Selects the node of that field (none: no selection).
    void Select(const TFilterFieldItem *field);
    // The field as the tree names it: its caption, followed by its group in
    // parentheses for a field of a joined table ("Name (Verbindung: L)");
    // empty for none.
    QString Caption(const TFilterFieldItem *field) const;
    QTreeWidget *Tree() const { return FTree; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QTreeWidgetItem *NodeOf(const TFilterFieldItem *field) const;
    void NodeClicked(QTreeWidgetItem *node);
    QTreeWidget *FTree;
};

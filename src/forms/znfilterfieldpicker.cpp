/*
 * Shows the offered fields as a two-level tree and returns the chosen one as a pointer. Build puts
 * each field's address into its node, and PickerField reads it back for selecting, searching and
 * captions. The field list therefore has to outlive the tree built from it, and Build must run
 * again when the list changes.
 */
#include "forms/znfilterfieldpicker.h"

#include "db/znfilterfields.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPickerFieldRole = Qt::UserRole + 1;

// Group nodes carry no pointer, so they give null just as a missing node does.
TFilterFieldItem *PickerField(const QTreeWidgetItem *node)
{
    return node ? static_cast<TFilterFieldItem *>(node->data(0, kPickerFieldRole).value<void *>()) : nullptr;
}

QTreeWidgetItem *AddPickerGroup(QTreeWidget *tree, const QString &caption)
{
    auto *group = new QTreeWidgetItem(tree, QStringList{caption});
    group->setExpanded(true);
    return group;
}

} // namespace

TZNFilterFieldPicker::TZNFilterFieldPicker(QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint), FTree(new QTreeWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FTree);
    FTree->setHeaderHidden(true);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree has the focus, so Enter and Escape have to be caught on their way to it.
    FTree->installEventFilter(this);
    connect(FTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node) { NodeClicked(node); });
    connect(FTree, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
}

void TZNFilterFieldPicker::Build(const TFilterFieldItems &fields)
{
    FTree->clear();
    if (fields.IsEmpty())
        return;
    QTreeWidgetItem *group = AddPickerGroup(FTree, QStringLiteral("Haupttabelle"));
    QString groupName = fields[0].TableName;
    for (int i = 0; i < fields.Count(); ++i) {
        TFilterFieldItem &field = fields[i];
        // A group starts whenever the table differs from that of the field before, so the fields
        // of one table must stand together in the list; otherwise the table gets a second group.
        if (field.TableOrNickname().compare(groupName, Qt::CaseInsensitive) != 0) {
            group->sortChildren(0, Qt::AscendingOrder);
            groupName = field.TableOrNickname();
            group = AddPickerGroup(FTree, QStringLiteral("Verbindung: %1").arg(groupName));
        }
        auto *node = new QTreeWidgetItem(group, QStringList{field.GetDisplayName()});
        node->setData(0, kPickerFieldRole, QVariant::fromValue<void *>(&field));
    }
    // The loop sorts a group only when the next one begins, so the last group is sorted here.
    group->sortChildren(0, Qt::AscendingOrder);
    FTree->expandAll();
}

TFilterFieldItem *TZNFilterFieldPicker::SelectedField() const { return PickerField(FTree->currentItem()); }

void TZNFilterFieldPicker::Select(const TFilterFieldItem *field)
{
    FTree->setCurrentItem(NodeOf(field));
}

QTreeWidgetItem *TZNFilterFieldPicker::NodeOf(const TFilterFieldItem *field) const
{
    // The test of field keeps null from matching a group node, whose pointer is null as well.
    for (QTreeWidgetItemIterator it(FTree); field && *it; ++it)
        if (PickerField(*it) == field)
            return *it;
    return nullptr;
}

QString TZNFilterFieldPicker::Caption(const TFilterFieldItem *field) const
{
    const QTreeWidgetItem *node = NodeOf(field);
    if (!node)
        return QString();
    const QTreeWidgetItem *group = node->parent();
    // Fields of the first group belong to the main table and are shown without a group name.
    if (!group || group == FTree->topLevelItem(0))
        return node->text(0);
    return QStringLiteral("%1 (%2)").arg(node->text(0), group->text(0));
}

void TZNFilterFieldPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The keys go to the tree at once: typing finds a field there.
    FTree->setFocus();
}

void TZNFilterFieldPicker::NodeClicked(QTreeWidgetItem *node)
{
    // A click on a group heading leaves the window open.
    if (PickerField(node))
        accept();
}

bool TZNFilterFieldPicker::eventFilter(QObject *watched, QEvent *event)
{
    // Enter and Escape end here. Other keys pass on to the tree, whose keyboard search finds
    // captions.
    if (watched == FTree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

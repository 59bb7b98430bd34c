#pragma once
// Typing into an editable grid cell as a user does: an editor left open on
// another cell is left with Escape, the cell made current and opened, the
// text typed over its content and Enter pressed; then the events the grid
// posted for itself (the focus moving on, a refused cell opened again) run.

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

inline void RunPostedGridEvents()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// False when the cell opened no line editor or the editor did not take the text.
inline bool TypeIntoCell(QTableView &grid, const QModelIndex &index, const QString &text)
{
    if (QWidget *offen = grid.indexWidget(grid.currentIndex()); offen && grid.currentIndex() != index)
        QTest::keyClick(offen, Qt::Key_Escape);
    grid.setCurrentIndex(index);
    grid.edit(index);
    auto *editor = qobject_cast<QLineEdit *>(grid.indexWidget(index));
    if (!editor)
        return false;
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, text);
    if (editor->text() != text)
        return false;
    QTest::keyClick(editor, Qt::Key_Return);
    RunPostedGridEvents();
    return true;
}

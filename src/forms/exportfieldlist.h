#pragma once
// One column list of the export wizard's field choice: the columns "Feldname"
// (the name the user reads in the list the export came from, else the
// field's label), "Feldtyp" and "Größe", several rows highlighted at once,
// and dragging between the two lists of the page (nothing else is accepted).

#include <QTreeWidget>
#include <functional>
#include <vector>

class TZNExportBaseItem;

class TExportFieldList : public QTreeWidget {
    Q_OBJECT
public:
    explicit TExportFieldList(QWidget *parent = nullptr);

    void Fill(const std::vector<TZNExportBaseItem *> &items);
    // The highlighted columns in list order.
    std::vector<TZNExportBaseItem *> Highlighted() const;
    void Highlight(const std::vector<TZNExportBaseItem *> &items);
    std::vector<TZNExportBaseItem *> Listed() const { return FItems; }

    // The other list of the page, the only source of drops.
    TExportFieldList *Partner = nullptr;
    // A drop from the partner at a row of this list (-1: below the rows).
    std::function<void(int row)> OnDropped;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    std::vector<TZNExportBaseItem *> FItems;
};

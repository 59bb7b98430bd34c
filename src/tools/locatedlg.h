#pragma once
// TfrmLocate: the small search dialog of a list (Ctrl+F): a column of the
// list, the text looked for, whether it may stand anywhere in the value or
// must begin it, and whether letter case counts. "&Suchen" finds the first
// matching row, "&Weitersuchen" the next one after the current row; the
// dialog hands the row found to the list (MoveTo) and stays open, so the
// search can go on. A text found nowhere is said in a message.
//
//   TfrmLocate dialog(*grid, QStringLiteral("Benutzer suchen"), [](int row) { ... }, this);
//   dialog.SetColumn(grid->currentIndex().column());
//   dialog.exec();

#include "db/dataset.h"

#include <QDialog>
#include <functional>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

// What is looked for: the text in the column, with the datasets' options
// (PartialKey: anywhere in the value, else at its start).
struct TLocateSearch {
    int Column = 0;
    QString Text;
    TLocateOptions Options;
};

// The first row from `from` on (to the end) whose shown value of the column
// matches; -1 when none does or the text is empty.
int LocateRow(const QAbstractItemModel &model, const TLocateSearch &search, int from);

class TfrmLocate : public QDialog {
    Q_OBJECT
public:
    TfrmLocate(QTableView &grid, const QString &caption, std::function<void(int row)> moveTo,
               QWidget *owner = nullptr);

    // The column searched (of the list's model); hidden columns are not offered.
    void SetColumn(int column);
    TLocateSearch Search() const;
    // From the first row, or after the list's current row; false when
    // nothing matched (after the message).
    bool FindFirst();
    bool FindNext();

    QComboBox *cbxFeld = nullptr;
    QLineEdit *edtSuchtext = nullptr;
    QCheckBox *chkTeil = nullptr;
    QCheckBox *chkGrossKlein = nullptr;
    QPushButton *btnSuchen = nullptr;
    QPushButton *btnWeiter = nullptr;

private:
    bool Find(int from);

    QTableView &FGrid;
    std::function<void(int)> FMoveTo;
};

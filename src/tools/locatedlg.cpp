/*
 * Searches one column of a table view for a text and makes the row found the current one. The
 * buttons lead to FindFirst or FindNext, which differ only in the row where Find starts. Find
 * reads the inputs afresh through Search, lets LocateRow scan the model and then moves the view.
 * The view's current index is the only memory of where the search stands, so a row the user
 * selects in between becomes the new starting point.
 */
#include "tools/locatedlg.h"

#include "base/format.h"
#include "base/zdmsgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

int LocateRow(const QAbstractItemModel &model, const TLocateSearch &search, int from)
{
    if (search.Text.isEmpty() || search.Column < 0 || search.Column >= model.columnCount())
        return -1;
    const Qt::CaseSensitivity cs = search.Options.CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // A start past the last row skips the loop and gives -1, so searching on from the last row
    // needs no check. The scan does not wrap round to the top.
    for (int row = qMax(0, from); row < model.rowCount(); ++row) {
        const QString value = model.data(model.index(row, search.Column), Qt::DisplayRole).toString();
        // With "mül" and case ignored, "Hans Müller" matches only when PartialKey is set; "Müller"
        // matches either way.
        if (search.Options.PartialKey ? value.contains(search.Text, cs) : value.startsWith(search.Text, cs))
            return row;
    }
    return -1;
}

// The view is held by reference and must outlive the dialog.
TfrmLocate::TfrmLocate(QTableView &grid, const QString &caption, std::function<void(int row)> moveTo, QWidget *owner)
    : QDialog(owner), FGrid(grid), FMoveTo(std::move(moveTo))
{
    setObjectName(QStringLiteral("frmLocate"));
    setWindowTitle(caption);
    cbxFeld = new QComboBox(this);
    const QAbstractItemModel *model = grid.model();
    // Each entry carries its model column, because hidden columns shift the positions: with column
    // 1 of three hidden, entry 1 stands for column 2.
    for (int column = 0; model && column < model->columnCount(); ++column)
        if (!grid.isColumnHidden(column))
            cbxFeld->addItem(model->headerData(column, Qt::Horizontal).toString(), column);
    edtSuchtext = new QLineEdit(this);
    chkTeil = new QCheckBox(QStringLiteral("Suchtext kann an beliebiger Stelle stehen"), this);
    chkGrossKlein = new QCheckBox(QStringLiteral("Groß-/Kleinschreibung beachten"), this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Feld:"), cbxFeld);
    form->addRow(QStringLiteral("Suchen &nach:"), edtSuchtext);
    auto *buttons = new QDialogButtonBox(this);
    // A button with ActionRole does not close the dialog, so it stays open between searches; only
    // the one with RejectRole ends it.
    btnSuchen = buttons->addButton(QStringLiteral("&Suchen"), QDialogButtonBox::ActionRole);
    btnSuchen->setDefault(true);
    btnWeiter = buttons->addButton(QStringLiteral("&Weitersuchen"), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("S&chließen"), QDialogButtonBox::RejectRole);
    connect(btnSuchen, &QPushButton::clicked, this, &TfrmLocate::FindFirst);
    connect(btnWeiter, &QPushButton::clicked, this, &TfrmLocate::FindNext);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(chkTeil);
    layout->addWidget(chkGrossKlein);
    layout->addWidget(buttons);
    edtSuchtext->setFocus();
}

void TfrmLocate::SetColumn(int column)
{
    // A column that is not offered, such as a hidden one or -1, leaves the choice as it is.
    if (const int item = cbxFeld->findData(column); item >= 0)
        cbxFeld->setCurrentIndex(item);
}

TLocateSearch TfrmLocate::Search() const
{
    TLocateSearch search{cbxFeld->currentData().toInt(), edtSuchtext->text(), {}};
    // The box asks for case to be respected, the option for it to be ignored, hence the negation.
    search.Options.CaseInsensitive = !chkGrossKlein->isChecked();
    search.Options.PartialKey = chkTeil->isChecked();
    return search;
}

bool TfrmLocate::FindFirst()
{
    return Find(0);
}

bool TfrmLocate::FindNext()
{
    // With row 4 current the search starts at row 5; without a current row it starts at the top.
    return Find(FGrid.currentIndex().isValid() ? FGrid.currentIndex().row() + 1 : 0);
}

bool TfrmLocate::Find(int from)
{
    const TLocateSearch search = Search();
    const int row = FGrid.model() ? LocateRow(*FGrid.model(), search, from) : -1;
    // An empty search text and a view without a model end here too; the current row stays where it
    // was.
    if (row < 0) {
        MsgBox(this, Format(QStringLiteral("Der Suchtext \"%s\" wurde nicht gefunden."), {search.Text}),
               MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (FMoveTo)
        FMoveTo(row);
    // Comes after the list's own move and puts the current cell into the searched column. FindNext
    // continues from this index, also when no callback was given.
    FGrid.setCurrentIndex(FGrid.model()->index(row, search.Column));
    return true;
}

/*
 * Shows companies in a grid and makes the chosen one the program's current company.
 * ChooseMandantOnStartup opens it only if the settings ask for it, and ChooseMandantFrom fills it
 * with the companies it is given. FillMandanten keeps the entries in FEntries in row order, and
 * actBtnOkExecute uses the grid's row as the index into them, so the grid must not be sorted or
 * its rows moved. The dialog closes with OK only after MakeMandantCurrent has succeeded.
 */
#include "mainwindow/mandantlistefrm.h"

#include "base/screentext.h"
#include "base/zdinifiles.h"
#include "db/prgdata.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The file column fills what the two others leave, less the scroll bar.
constexpr int kMandantlisteScrollBarWidth = 17;

// Builds a cell that can be selected but not edited, since the editable flag is left out; bold
// marks the current company's row.
QTableWidgetItem *MandantlisteCell(const QString &text, bool bold)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

} // namespace

TfrmMandantliste::TfrmMandantliste(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmMandantliste"));
    setWindowTitle(QStringLiteral("Mandant wechseln"));
    BuildControls();
}

void TfrmMandantliste::BuildControls()
{
    auto *hint = new QLabel(QStringLiteral("Bitte wählen Sie einen Mandanten aus."), this);
    dbgMandants = new QTableWidget(0, ColumnCount, this);
    dbgMandants->setObjectName(QStringLiteral("dbgMandants"));
    dbgMandants->setHorizontalHeaderLabels(
        {QStringLiteral("Mandant"), QStringLiteral("Server"), QStringLiteral("Datenbank-Datei")});
    dbgMandants->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgMandants->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgMandants->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgMandants->setShowGrid(false);
    dbgMandants->verticalHeader()->hide();
    dbgMandants->setColumnWidth(colMandant, 85);
    dbgMandants->setColumnWidth(colServer, 103);
    // A double click triggers the action directly and not the button; a disabled action ignores
    // the trigger.
    connect(dbgMandants, &QTableWidget::cellDoubleClicked, this, [this] { actBtnOk->trigger(); });
    dbgMandants->viewport()->installEventFilter(this);

    btnOk = new QPushButton(QStringLiteral("Aus&wählen"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // OK first makes the choice; the base's own handler then closes.
    disconnect(actBtnOk, &QAction::triggered, this, nullptr);
    // With the base's handler still connected, OK would close the dialog even when actBtnOkExecute
    // turns the choice down.
    connect(actBtnOk, &QAction::triggered, this, &TfrmMandantliste::actBtnOkExecute);
    connect(btnOk, &QPushButton::clicked, actBtnOk, &QAction::trigger);
    connect(btnCancel, &QPushButton::clicked, actBtnCancel, &QAction::trigger);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *main = new QVBoxLayout(this);
    main->addWidget(hint);
    main->addWidget(dbgMandants, 1);
    main->addLayout(buttons);
    resize(429, 280);
}

void TfrmMandantliste::StartCreate()
{
    // Read before filling, because FillMandanten compares the entries with PrgData().Mandant to
    // find the current one.
    PrgData().ReadData();
    FillMandanten(ListedMandanten());
}

void TfrmMandantliste::FillMandanten(const QList<TMandantEntry> &entries)
{
    const TPrgData &prg = PrgData();
    FEntries = entries;
    int current = -1;
    dbgMandants->setUpdatesEnabled(false);
    // Drops the old rows with their items, so the list can be filled again at any time; painting
    // is held back until the new rows are complete.
    dbgMandants->setRowCount(0);
    for (int i = 0; i < entries.size(); ++i) {
        const TMandantEntry &entry = entries[i];
        // Exactly the same name: a name differing in case is another entry here.
        const bool active = !entry.Own && entry.Name == prg.Mandant;
        // An entry marked Own is never current, even under the same name. Should several entries
        // match, all are drawn bold and the last one is selected.
        if (active)
            current = i;
        dbgMandants->insertRow(i);
        QTableWidgetItem *mandant = MandantlisteCell(entry.Name, active);
        // The position counts from 1 while rows count from 0: the first row carries 1, the fifth
        // carries 5.
        mandant->setData(LfdNrRole, i + 1);
        mandant->setData(ActiveRole, active ? QStringLiteral("J") : QStringLiteral("N"));
        dbgMandants->setItem(i, colMandant, mandant);
        dbgMandants->setItem(i, colServer, MandantlisteCell(entry.Server, active));
        // A path of a damaged file shows as much as the column can.
        dbgMandants->setItem(i, colFile, MandantlisteCell(ScreenPath(entry.File), active));
    }
    dbgMandants->setUpdatesEnabled(true);
    if (current >= 0)
        dbgMandants->selectRow(current);
    // Button and action are switched together, because a double click reaches the action without
    // passing the button.
    btnOk->setEnabled(dbgMandants->rowCount() > 0);
    actBtnOk->setEnabled(btnOk->isEnabled());
}

QString TfrmMandantliste::SelectedMandant() const
{
    // currentRow is -1 when the grid has no current cell, and the result is then an empty name.
    const int row = dbgMandants->currentRow();
    const QTableWidgetItem *item = row >= 0 ? dbgMandants->item(row, colMandant) : nullptr;
    return item ? item->text() : QString();
}

void TfrmMandantliste::actBtnOkExecute()
{
    const int row = dbgMandants->currentRow();
    // Without a valid row, or when MakeMandantCurrent reports failure, the dialog stays open, so
    // the user can choose another company or cancel.
    if (row < 0 || row >= FEntries.size() || !MakeMandantCurrent(FEntries[row]))
        return;
    ModalOrClose(QDialog::Accepted);
}

bool TfrmMandantliste::eventFilter(QObject *watched, QEvent *event)
{
    // The grid's client area counts: the dialog has its size before its
    // layout gives the grid one.
    if (watched == dbgMandants->viewport() && event->type() == QEvent::Resize)
        dbgMandantsResize();
    // The resize is only observed: the event goes on to the base, so the viewport still handles it
    // itself.
    return TfrmZNBaseDialog::eventFilter(watched, event);
}

void TfrmMandantliste::dbgMandantsResize()
{
    // With the set widths of 85 and 103, a viewport of 409 leaves 409 - 85 - 103 - 17 = 204 for
    // the file column. A viewport of 180 would give -25, which is raised to 0.
    const int rest = dbgMandants->viewport()->width() - dbgMandants->columnWidth(colMandant)
                     - dbgMandants->columnWidth(colServer) - kMandantlisteScrollBarWidth;
    dbgMandants->setColumnWidth(colFile, std::max(rest, 0));
}

bool ChooseMandantOnStartup()
{
    // As the installation set it, unless the user's own copy says otherwise.
    bool choose = false;
    // Each file's answer is the default for the next, so the last file that has the key decides:
    // true in the first and nothing in the second stays true, while false in the second wins. The
    // section is named after the computer, so the setting holds per machine.
    for (const QString &ini : PrgData().PrgIniFiles())
        choose = IniReadBool(ini, PrgComputerName(), QStringLiteral("ChooseMandant"), choose, TzdCustomIniFile::emIgnore);
    if (!choose)
        return true;
    return SimpleShowModal(TFormClass::Of<TfrmMandantliste>());
}

bool ChooseMandantFrom(const QList<TMandantEntry> &offered)
{
    const TFormPtr<TfrmMandantliste> liste = CreateBaseForm<TfrmMandantliste>();
    // If no form could be created, that counts as nothing chosen, the same answer as cancelling.
    if (!liste)
        return false;
    liste->FillMandanten(offered);
    return liste->exec() == QDialog::Accepted;
}

/*
 * Builds the widgets of the options pages. The constructor lays out a column with the banner on
 * top and a stretch at the end; Gruppe and Fuellend insert in front of that stretch. The other
 * builders take a grid from Gruppe and make their controls children of the grid's parent widget,
 * so Qt deletes them with the page. Button actions go through RunReportingErrors.
 */
#include "options/einstseite.h"

#include "base/zdappexception.h"
#include "controls/zdcheckbox.h"
#include "options/einstellungenfrm.h"
#include "options/einstverzeichnis.h"
#include "schema/setupobj.h"
#include "schema/setupsecrets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Options {

// Boxes and Values are matched by position, so they need the same length and order. With the
// values "A" and "B", "B" gives Boxes[1]. The comparison respects letter case, and callers must
// expect null for an unknown value.
TzdCheckBox *TEinstAuswahl::Box(const QString &value) const
{
    const qsizetype i = Values.indexOf(value);
    return i < 0 ? nullptr : Boxes[i];
}

void TEinstAuswahl::SetEnabled(bool enabled) const
{
    for (TzdCheckBox *box : Boxes)
        box->setEnabled(enabled);
}

TEinstSeite::TEinstSeite(TfrmEinstellungen &dialog, const QString &banner) : QWidget(&dialog), Dialog(dialog)
{
    FInhalt = new QVBoxLayout(this);
    lblBanner = new QLabel(banner, this);
    lblBanner->setObjectName(QStringLiteral("lblBanner"));
    QFont bold = lblBanner->font();
    bold.setBold(true);
    lblBanner->setFont(bold);
    FInhalt->addWidget(lblBanner);
    // This stretch has to stay the last item, because later inserts use count() - 1. With banner
    // and stretch the count is 2, so the first group goes to position 1.
    FInhalt->addStretch();
}

QGridLayout *TEinstSeite::Gruppe(const QString &caption)
{
    auto *group = new QGroupBox(caption, this);
    auto *grid = new QGridLayout(group);
    // Before the closing stretch.
    FInhalt->insertWidget(FInhalt->count() - 1, group);
    return grid;
}

TzdCheckBox *TEinstSeite::Box(QGridLayout *grid, const QString &caption, int row, int column)
{
    auto *box = new TzdCheckBox(grid->parentWidget());
    box->SetCaption(caption);
    // A negative row appends, and the span of -1 reaches to the last column. A new QGridLayout
    // already reports one row, so the first appended box lands in row 1, not 0.
    if (row < 0)
        grid->addWidget(box, grid->rowCount(), 0, 1, -1);
    else
        grid->addWidget(box, row, column);
    return box;
}

QLineEdit *TEinstSeite::Edit(QGridLayout *grid, const QString &caption)
{
    // Read once before the label is added, as the label makes the grid grow. With 3 rows, label
    // and edit both go to row 3; asking again would put the edit in row 4.
    const int row = grid->rowCount();
    Label(grid, caption, row, 0);
    return EditAt(grid, row, 1);
}

QLineEdit *TEinstSeite::EditAt(QGridLayout *grid, int row, int column)
{
    auto *edit = new QLineEdit(grid->parentWidget());
    grid->addWidget(edit, row, column);
    return edit;
}

QLabel *TEinstSeite::Label(QGridLayout *grid, const QString &caption, int row, int column)
{
    auto *label = new QLabel(caption, grid->parentWidget());
    grid->addWidget(label, row, column);
    return label;
}

TEinstAuswahl TEinstSeite::Auswahl(QGridLayout *grid, int row, int column, const QStringList &captions,
                                   const QStringList &values)
{
    TEinstAuswahl auswahl;
    auswahl.Panel = new QWidget(grid->parentWidget());
    auswahl.Values = values;
    auto *line = new QHBoxLayout(auswahl.Panel);
    line->setContentsMargins(0, 0, 0, 0);
    // One box per caption; values is not checked against it, so both lists must be given in the
    // same order and length.
    for (const QString &caption : captions) {
        auto *box = new TzdCheckBox(auswahl.Panel);
        box->SetCheckType(ctRadioButton);
        box->SetGroupIndex(1);
        box->SetCaption(caption);
        line->addWidget(box);
        auswahl.Boxes << box;
    }
    line->addStretch();
    grid->addWidget(auswahl.Panel, row, column);
    return auswahl;
}

QPushButton *TEinstSeite::Knopf(QBoxLayout *row, const QString &caption, const char *name,
                                const std::function<void()> &click)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    // The action is copied into the connection, since the click comes long after the caller's
    // argument is gone.
    connect(button, &QPushButton::clicked, this, [click] { RunReportingErrors(click); });
    row->addWidget(button);
    return button;
}

QLineEdit *TEinstSeite::DialogEdit(QGridLayout *grid, const QString &caption,
                                   const std::function<void(QLineEdit &edit)> &click)
{
    QLineEdit *edit = Edit(grid, caption);
    auto *button = new QToolButton(grid->parentWidget());
    button->setText(QStringLiteral("..."));
    connect(button, &QToolButton::clicked, this, [click, edit] { RunReportingErrors([&] { click(*edit); }); });
    // Edit has just added its row at the bottom, so rowCount() - 1 is that row; column 2 lies
    // behind label and edit.
    grid->addWidget(button, grid->rowCount() - 1, 2);
    return edit;
}

QLineEdit *TEinstSeite::OrdnerEdit(QGridLayout *grid, const QString &caption)
{
    return DialogEdit(grid, caption, [](QLineEdit &edit) { VerzeichnisCustomDlg(&edit); });
}

void TEinstSeite::Fuellend(QWidget *widget)
{
    // The factor 1 wins over the closing stretch, which has factor 0, so the widget gets the free
    // height.
    FInhalt->insertWidget(FInhalt->count() - 1, widget, 1);
}

void LSWerteCombo(TSetup &setup, bool load, const QString &key, QComboBox *combo, const QStringList &values,
                  int defaultIndex)
{
    if (load)
        combo->setCurrentIndex(setup.LGIndex(key, values, defaultIndex));
    else
        setup.SGIndex(key, values, combo->currentIndex());
}

void PasswortEdit(QLineEdit *edit)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    edit->setMaxLength(MaxSetupSecretLength(TSetup::kMaxValueLength));
}

} // namespace Options

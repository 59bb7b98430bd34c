/*
 * Runs the dialog that splits a large result into pages. Prepare fills the controls from the
 * caller's numbers, the change handlers keep each edit and its slider equal and recompute the page
 * count, and Finish takes over the start page on OK. Two echo counters mark a change that a
 * handler itself causes, so that its partner does not send it back. Pages count from 1 in the
 * controls and from 0 in the fields, so the conversions sit in Prepare and Finish.
 */
#include "forms/znopenpagedlg.h"

#include "base/zdstr.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kOpenPageRowsMin = 100;
constexpr int kOpenPageRowsMax = 1000;

// The page texts and the controls work with the low 32 bits.
int OpenPageInt(qint64 value)
{
    // Clamps instead of cutting bits off: 3000000000 becomes 2147483647 and a negative value
    // becomes 0.
    return int(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

TfrmOpenPageDlg::TfrmOpenPageDlg(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmOpenPageDlg"));
    setWindowTitle(QStringLiteral("Seitenweise öffnen"));
    BuildControls();
    setFixedSize(395, 263);
}

void TfrmOpenPageDlg::BuildControls()
{
    grpInfo = new QGroupBox(QStringLiteral("Info"), this);
    lblRecordcount = new QLabel(grpInfo);
    lblRecordcount->setObjectName(QStringLiteral("lblRecordcount"));
    lblRecordcount->setWordWrap(true);
    (new QVBoxLayout(grpInfo))->addWidget(lblRecordcount);

    grpPageRows = new QGroupBox(QStringLiteral("Datensätze pro Seite"), this);
    edtPageRows = new QLineEdit(grpPageRows);
    edtPageRows->setObjectName(QStringLiteral("edtPageRows"));
    tbPageRows = new QSlider(Qt::Horizontal, grpPageRows);
    tbPageRows->setObjectName(QStringLiteral("tbPageRows"));
    tbPageRows->setRange(kOpenPageRowsMin, kOpenPageRowsMax);
    tbPageRows->setTickInterval(50);
    tbPageRows->setSingleStep(50);
    tbPageRows->setTickPosition(QSlider::TicksBelow);
    auto *rowsLayout = new QHBoxLayout(grpPageRows);
    rowsLayout->addWidget(edtPageRows);
    rowsLayout->addWidget(tbPageRows, 1);

    grpStartPage = new QGroupBox(QStringLiteral("Anzeige ab der Seite"), this);
    edtStartPage = new QSpinBox(grpStartPage);
    edtStartPage->setObjectName(QStringLiteral("edtStartPage"));
    edtStartPage->setRange(1, 1);
    edtStartPage->setSingleStep(1);
    tbStartPage = new QSlider(Qt::Horizontal, grpStartPage);
    tbStartPage->setObjectName(QStringLiteral("tbStartPage"));
    tbStartPage->setRange(1, 1);
    auto *pageLayout = new QHBoxLayout(grpStartPage);
    pageLayout->addWidget(edtStartPage);
    pageLayout->addWidget(tbStartPage, 1);

    btnShowPage = new QPushButton(QStringLiteral("&Seite anzeigen"), this);
    btnShowPage->setDefault(true);
    btnShowAll = new QPushButton(QStringLiteral("Alle &Datensätze anzeigen"), this);
    btnCancel = new QPushButton(QStringLiteral("&Abbruch"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnShowPage);
    buttons->addWidget(btnShowAll);
    buttons->addWidget(btnCancel);

    auto *main = new QVBoxLayout(this);
    main->addWidget(grpInfo);
    main->addWidget(grpPageRows);
    main->addWidget(grpStartPage);
    main->addLayout(buttons);

    // Connected only after all controls exist, since PageRowsChanged touches the group title, the
    // start-page controls and the slider.
    connect(edtPageRows, &QLineEdit::textChanged, this, [this] { PageRowsChanged(); });
    connect(tbPageRows, &QSlider::valueChanged, this, &TfrmOpenPageDlg::PageRowsTrackChanged);
    connect(edtStartPage, &QSpinBox::valueChanged, this, &TfrmOpenPageDlg::StartPageChanged);
    connect(tbStartPage, &QSlider::valueChanged, this, &TfrmOpenPageDlg::StartPageTrackChanged);
    // The buttons trigger the base dialog's actions instead of closing the dialog themselves, so
    // OK and cancel keep one path each.
    connect(btnShowPage, &QPushButton::clicked, actBtnOk, &QAction::trigger);
    connect(btnShowAll, &QPushButton::clicked, this, &TfrmOpenPageDlg::ShowAll);
    connect(btnCancel, &QPushButton::clicked, actBtnCancel, &QAction::trigger);
}

bool TfrmOpenPageDlg::Init(qint64 recordCount, qint64 defaultPageRows, qint64 pageRows, qint64 page)
{
    Prepare(recordCount, defaultPageRows, pageRows, page);
    return Finish(exec() == QDialog::Accepted);
}

void TfrmOpenPageDlg::Prepare(qint64 recordCount, qint64 defaultPageRows, qint64 pageRows, qint64 page)
{
    FRecordCount = recordCount;
    lblRecordcount->setText(QStringLiteral("Es wurden %1 Datensätze gefunden. Weil dies einige Zeit beanspruchen "
                                           "kann, wird die Unterteilung in einzelne Seiten empfohlen. Diese können "
                                           "dann mit Hilfe der kleinen Navigationsbuttons gewechselt werden.")
                                .arg(FormatInt(OpenPageInt(recordCount))));
    // Set before the edit is filled, because PageRowsChanged falls back to this value when the
    // text is no positive number. FRecordCount above is needed first for the same reason: the page
    // count is computed from it.
    FDefaultPageRows = defaultPageRows < 1 ? 200 : defaultPageRows;
    FPageRows = pageRows;
    edtPageRows->setText(QString::number(pageRows));
    PageRowsChanged(); // also when the text was already the same
    // Has to follow PageRowsChanged: the spin box cuts a value to its range, and the maximum is
    // set there. Page 4 of the caller shows as 5.
    edtStartPage->setValue(OpenPageInt(page + 1));
}

// Recomputes everything that depends on the rows per page. It runs on each keystroke in the edit
// and also when the slider writes into the edit.
void TfrmOpenPageDlg::PageRowsChanged()
{
    bool number = false;
    const qint64 rows = edtPageRows->text().trimmed().toLongLong(&number);
    // Empty text, letters, zero and negative numbers all count as the default, so the division
    // below has a positive divisor. The edit keeps what the user typed.
    FPageRows = number && rows > 0 ? rows : FDefaultPageRows;
    // Division rounded up: 1050 records at 200 per page give (1050 + 199) / 200 = 6 pages, so the
    // last page is 5 counted from 0. An empty result still has one page.
    const qint64 pages = std::max<qint64>((FRecordCount + FPageRows - 1) / FPageRows, 1);
    FLastPage = pages - 1;
    grpPageRows->setTitle(
        QStringLiteral("Datensätze pro Seite (das entspricht %1 Seiten)").arg(FormatInt(OpenPageInt(pages))));
    // Lowering a maximum also pulls a larger current value down to it, so the start page stays
    // within the new page count.
    edtStartPage->setMaximum(OpenPageInt(pages));
    tbStartPage->setMaximum(OpenPageInt(pages));
    // The slider is left alone when the number is outside its range, so 5000 typed in the edit
    // stays valid while the slider keeps its place. It is also left alone when the slider began
    // the change.
    if (FPageRowsEcho == 0 && FPageRows >= kOpenPageRowsMin && FPageRows <= kOpenPageRowsMax) {
        const QScopedValueRollback echo(FPageRowsEcho, FPageRowsEcho + 1);
        tbPageRows->setValue(int(FPageRows));
    }
}

void TfrmOpenPageDlg::PageRowsTrackChanged(int position)
{
    if (FPageRowsEcho > 0)
        return;
    // The counter is raised while the edit is set, so PageRowsChanged still recomputes the pages
    // but does not move the slider again. The rollback restores it on leaving the scope.
    const QScopedValueRollback echo(FPageRowsEcho, FPageRowsEcho + 1);
    edtPageRows->setText(QString::number(position));
}

void TfrmOpenPageDlg::StartPageChanged(int page)
{
    if (FStartPageEcho > 0)
        return;
    // The slider's change signal arrives inside setValue, while the counter is still raised, so
    // StartPageTrackChanged returns at once.
    const QScopedValueRollback echo(FStartPageEcho, FStartPageEcho + 1);
    tbStartPage->setValue(page);
}

void TfrmOpenPageDlg::StartPageTrackChanged(int position)
{
    if (FStartPageEcho > 0)
        return;
    const QScopedValueRollback echo(FStartPageEcho, FStartPageEcho + 1);
    edtStartPage->setValue(position);
}

// Turns paging off by setting the rows per page to 0. The rows edit is not touched, as its change
// handler would compute FPageRows anew and undo this; setting the start page only moves its
// slider.
void TfrmOpenPageDlg::ShowAll()
{
    FPageRows = 0;
    FLastPage = 0;
    edtStartPage->setValue(1);
    actBtnOk->trigger();
}

bool TfrmOpenPageDlg::Finish(bool ok)
{
    // The spin box counts from 1, so its page 3 becomes 2. The limit to FLastPage gives 0 after
    // ShowAll. Without OK the previous start page is kept.
    if (ok)
        FStartPage = std::min<qint64>(edtStartPage->value() - 1, FLastPage);
    return ok;
}

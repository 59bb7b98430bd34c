/*
 * Builds the strip as a child of the window and ties its buttons to actions the window already
 * holds, so these must exist before the call. The paging buttons take their action as default
 * action and follow its enabled state and icon by themselves. The two pick buttons are plain push
 * buttons with their own captions: they pass clicks on to the action and use its change signal to
 * show or hide.
 */
#include "forms/pagebar.h"

#include "base/picturevisible.h"
#include "forms/znbasemdifrm.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

// An icon the action already has is kept. The style's standard picture is set on the action
// itself, so other places that show the action get it too.
QToolButton *PageButton(QWidget *bar, QAction *action, QStyle::StandardPixmap icon, const char *name,
                       const char *zeichen)
{
    if (action->icon().isNull())
        action->setIcon(bar->style()->standardIcon(icon));
    auto *button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    // A desktop whose style draws this picture empty: signs stand for it.
    if (!PictureShowsAnything(action->icon())) {
        // The sign also goes on the action: a tool button in text-only style shows the icon text
        // of its default action and follows later changes to it.
        action->setIconText(QString::fromUtf8(zeichen));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    return button;
}

// A pick button on the action; shown while the window picks for another
// one (the base enables the pick actions just then).
QPushButton *PickButton(QWidget *bar, TfrmZNBaseMDI &window, QAction *action, const QString &caption,
                        const char *name)
{
    auto *button = new QPushButton(caption, bar);
    button->setObjectName(QLatin1String(name));
    // The explicit hide matters: without it the button would appear together with the bar.
    button->setVisible(false);
    // Disabled until the window picks: the change that enables it shows the button.
    action->setEnabled(window.SelectionCaller() != nullptr);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // The button is the context of the connection, so the connection ends with it. The signal
    // comes for other changes of the action too, therefore both conditions are checked afresh each
    // time.
    QObject::connect(action, &QAction::changed, button, [button, action, &window] {
        button->setVisible(action->isEnabled() && window.SelectionCaller() != nullptr);
    });
    return button;
}

} // namespace

QWidget *NewPageBar(TfrmZNBaseMDI &window)
{
    auto *bar = new QWidget(&window);
    bar->setObjectName(QStringLiteral("panPageBar"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    auto *label = new QLabel(QStringLiteral("- - -"), bar);
    label->setObjectName(QStringLiteral("lblRecordCount"));
    layout->addWidget(PageButton(bar, window.actFltOpenFirst, QStyle::SP_MediaSkipBackward, "btnFltOpenFirst", "|<"));
    layout->addWidget(PageButton(bar, window.actFltOpenPrev, QStyle::SP_MediaSeekBackward, "btnFltOpenPrev", "<<"));
    layout->addWidget(label);
    layout->addWidget(PageButton(bar, window.actFltOpenNext, QStyle::SP_MediaSeekForward, "btnFltOpenNext", ">>"));
    layout->addWidget(PageButton(bar, window.actFltOpenLast, QStyle::SP_MediaSkipForward, "btnFltOpenLast", ">|"));
    layout->addWidget(PageButton(bar, window.actFltOpenPage, QStyle::SP_FileDialogDetailedView, "btnFltOpenPage", "…"));
    layout->addStretch(1);
    QPushButton *choose = PickButton(bar, window, window.actTBAuswahl, QStringLiteral("Aus&wahl"), "btnAuswahl");
    QFont bold = choose->font();
    bold.setBold(true);
    choose->setFont(bold);
    layout->addWidget(choose);
    layout->addWidget(PickButton(bar, window, window.actTBAuswahlCancel, QStringLiteral("Auswahl abbrechen"),
                                 "btnAuswahlCancel"));
    // The label belongs to the bar and goes with it.
    window.PageLabel = label;
    return bar;
}

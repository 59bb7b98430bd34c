#include "forms/pagebar.h"

#include "forms/znbasemdifrm.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {

QToolButton *PageButton(QWidget *bar, QAction *action, QStyle::StandardPixmap icon, const char *name)
{
    if (action->icon().isNull())
        action->setIcon(bar->style()->standardIcon(icon));
    auto *button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setDefaultAction(action);
    button->setAutoRaise(true);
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
    layout->addWidget(PageButton(bar, window.actFltOpenFirst, QStyle::SP_MediaSkipBackward, "btnFltOpenFirst"));
    layout->addWidget(PageButton(bar, window.actFltOpenPrev, QStyle::SP_MediaSeekBackward, "btnFltOpenPrev"));
    layout->addWidget(label);
    layout->addWidget(PageButton(bar, window.actFltOpenNext, QStyle::SP_MediaSeekForward, "btnFltOpenNext"));
    layout->addWidget(PageButton(bar, window.actFltOpenLast, QStyle::SP_MediaSkipForward, "btnFltOpenLast"));
    layout->addWidget(PageButton(bar, window.actFltOpenPage, QStyle::SP_FileDialogDetailedView, "btnFltOpenPage"));
    layout->addStretch(1);
    window.PageLabel = label;
    return bar;
}

#include "controls/scrollingpage.h"

#include <QScrollArea>

QScrollArea *ScrollingPage(const QString &name, QWidget *content)
{
    auto *page = new QScrollArea;
    page->setObjectName(name);
    page->setWidgetResizable(true);
    page->setFrameShape(QFrame::NoFrame);
    page->setFocusPolicy(Qt::NoFocus);
    page->setWidget(content);
    return page;
}

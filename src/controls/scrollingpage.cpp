#include "controls/scrollingpage.h"

#include <QScrollArea>

namespace {

// Asks for the room of its whole content, so that a window opening for the
// first time shows the page without scrolling where the screen allows; it
// scrolls only when made smaller.
class TScrollingPage : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        const QSize own = QScrollArea::sizeHint();
        if (!widget())
            return own;
        const int frame = 2 * frameWidth();
        return own.expandedTo(widget()->sizeHint() + QSize(frame, frame));
    }
};

} // namespace

QScrollArea *ScrollingPage(const QString &name, QWidget *content)
{
    auto *page = new TScrollingPage;
    page->setObjectName(name);
    page->setWidgetResizable(true);
    page->setFrameShape(QFrame::NoFrame);
    page->setFocusPolicy(Qt::NoFocus);
    page->setWidget(content);
    return page;
}

#include "controls/zdselectonclick.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <utility>

namespace {

class TSelectOnClickEntry : public QObject {
public:
    explicit TSelectOnClickEntry(QLineEdit &edit) : QObject(&edit), FEdit(edit) { edit.installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &FEdit)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            // The press that brought the keys places the caret; the selection
            // follows once the button comes up.
            FEnteredByClick = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
            break;
        case QEvent::FocusOut:
            FEnteredByClick = false;
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && std::exchange(FEnteredByClick, false)
                && !FEdit.hasSelectedText())
                FEdit.selectAll();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit &FEdit;
    bool FEnteredByClick = false;
};

} // namespace

void SelectOnClickEntry(QLineEdit &edit)
{
    new TSelectOnClickEntry(edit);
}

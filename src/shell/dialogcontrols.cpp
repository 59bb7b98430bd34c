/*
 * Makes the shared pieces of a dialog and wires them up; the widgets belong to the parent passed
 * in, so nothing here is deleted by hand. A framed edit is a pair, a coloured widget with the line
 * edit as its child, and placing and colouring both reach the frame through parentWidget(). A
 * watcher on the edit recolours that frame at every focus change.
 */
#include "shell/dialogcontrols.h"

#include "base/zdgraphics.h"
#include "controls/zdbuttons.h"
#include "controls/zdctrlhelpers.h"
#include "controls/zdhelpcontext.h"
#include "controls/zdlabel.h"
#include "shell/userconsts.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QShortcut>
#include <QLineEdit>
#include <QProxyStyle>

namespace {

// Answers one style hint itself and passes the rest on to the base style, so the edit otherwise
// keeps its usual look.
class TPasswordCharStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return C_PASS().unicode();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void ShowFocusFrame(QLineEdit *edit, bool focused)
{
    QWidget *frame = edit->parentWidget();
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, ColorToQColor(CL_FOCUSFRAMES(focused)));
    frame->setPalette(palette);
}

// Colours the frame as the focus comes and goes.
class TFocusFrameWatcher : public QObject {
public:
    // A child of the edit, so the two go together and nobody need keep the pointer.
    explicit TFocusFrameWatcher(QLineEdit *edit) : QObject(edit) { edit->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            ShowFocusFrame(static_cast<QLineEdit *>(watched), event->type() == QEvent::FocusIn);
        // False lets the event go on to the edit, which needs it to show its cursor.
        return false;
    }
};

} // namespace

QLineEdit *NewFramedEdit(QWidget *parent, const QString &name)
{
    auto *frame = new QWidget(parent);
    // Swaps the three-letter prefix: "edtPassword" gives the frame "shpPassword".
    frame->setObjectName(QStringLiteral("shp") + name.mid(3));
    // A plain child widget paints no background of its own otherwise, and the focus colour would
    // stay unseen.
    frame->setAutoFillBackground(true);
    auto *edit = new QLineEdit(frame);
    edit->setObjectName(name);
    edit->setFrame(false);
    new TFocusFrameWatcher(edit);
    ShowFocusFrame(edit, false);
    return edit;
}

void SetFramedEditGeometry(QLineEdit *edit, const QRect &rect)
{
    edit->parentWidget()->setGeometry(rect);
    // One pixel of frame stays visible on each side: a rect of 185 by 21 leaves the edit 183 by
    // 19.
    edit->setGeometry(1, 1, rect.width() - 2, rect.height() - 2);
}

void UsePasswordChar(QLineEdit *edit)
{
    auto *style = new TPasswordCharStyle;
    // setStyle does not take ownership, so the edit is made the style's parent.
    style->setParent(edit);
    edit->setStyle(style);
    edit->setEchoMode(QLineEdit::Password);
}

TzdLabel *NewLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *label = new TzdLabel(parent);
    label->setObjectName(name);
    label->SetCaption(caption);
    return label;
}

TzdButton *NewOkButton(QWidget *parent, std::function<void()> onClick)
{
    auto *ok = new TzdButton(parent);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->SetCaption(QStringLiteral("&OK"));
    ok->SetDefault(true);
    ok->OnClick = [onClick = std::move(onClick)](QObject *) { onClick(); };
    return ok;
}

TzdButton *NewCancelButton(QWidget *parent, const QString &caption, int modalResult)
{
    auto *cancel = new TzdButton(parent);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->SetCaption(caption);
    cancel->SetCancel(true);
    cancel->SetModalResult(modalResult);
    return cancel;
}

void PrepareDialog(QDialog *dialog, const QString &name, int helpContext)
{
    dialog->setObjectName(name);
    dialog->setWindowTitle(QGuiApplication::applicationDisplayName());
    dialog->setFont(QApplication::font());
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setModal(true);
    SetHelpContext(dialog, helpContext);
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
    QObject::connect(help, &QShortcut::activated, dialog, [helpContext] { ShowHelpContext(helpContext); });
}

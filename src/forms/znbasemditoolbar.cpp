// The run-time toolbar of the list windows: a strip at the top of the window,
// hidden until its first control is placed, on which buttons for the shared
// actions line up from the left. A window narrower than its buttons gets a
// second row (and more) rather than buttons cut off at its edge or lying
// over the help button at the right.

#include "forms/znbasemdifrm.h"

#include "base/zdactionimage.h"
#include "base/zdmsgbox.h"
#include "controls/zdbevel.h"
#include "controls/zdpanel.h"
#include "controls/zdspeedbutton.h"

#include <QAction>
#include <QEvent>

namespace {

constexpr int kToolbarHeight = 29;
constexpr int kToolbarButtonTop = 4;
constexpr int kToolbarButtonHeight = 22;
constexpr int kToolbarRowHeight = kToolbarButtonHeight + 2;

TzdBevel *ToolbarBevel(TzdPanel *panel, const char *name, TBevelShape shape)
{
    auto *bevel = new TzdBevel(panel);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->SetShape(shape);
    return bevel;
}

} // namespace

void TfrmZNBaseMDI::CreateToolbarPanel()
{
    panToolbar = new TzdPanel(this);
    panToolbar->setObjectName(QStringLiteral("panToolbar"));
    panToolbar->SetBevelOuter(bvNone);
    // The strip lies over the window's own background, which nothing paints there.
    panToolbar->SetParentBackground(false);
    panToolbar->setVisible(false);
    bevTBTop = ToolbarBevel(panToolbar, "bevTBTop", bsTopLine);
    bevTBLeft = ToolbarBevel(panToolbar, "bevTBLeft", bsLeftLine);
    bevTBBottom = ToolbarBevel(panToolbar, "bevTBBottom", bsBottomLine);
    // Follows the window's width; the panel follows its own for the bevels.
    installEventFilter(this);
    panToolbar->installEventFilter(this);
    LayoutToolbarPanel();
}

// Top-aligned: the full width of the window; while shown, the window's
// contents (a descendant's layout) start below it.
void TfrmZNBaseMDI::LayoutToolbarPanel()
{
    if (!panToolbar)
        return;
    const int rows = LayoutToolbarControls();
    if (FNextToolbarPos > 0) {
        const int height = kToolbarHeight + (rows - 1) * kToolbarRowHeight;
        if (contentsMargins().top() != height) {
            QMargins margins = contentsMargins();
            margins.setTop(height);
            setContentsMargins(margins);
        }
        panToolbar->setGeometry(0, 0, width(), height);
    } else {
        panToolbar->setGeometry(0, 0, width(), panToolbar->height());
    }
    const int w = panToolbar->width();
    const int h = panToolbar->height();
    bevTBTop->setGeometry(0, 0, w, 2);
    bevTBLeft->setGeometry(0, 0, 2, h);
    bevTBBottom->setGeometry(0, h - 2, w, 2);
    if (FHelpButton)
        FHelpButton->move(w - FHelpButton->width() - kToolbarButtonTop, kToolbarButtonTop);
}

// The placed controls in their order, shown ones only, in as many rows as
// the width left of the help button needs; the number of rows. While the
// window is being built (not shown yet, at no final width) they stay in one
// row, so that no passing width shapes what the window lays out below.
int TfrmZNBaseMDI::LayoutToolbarControls()
{
    const int right = width() - kToolbarButtonTop - (FHelpButton ? FHelpButton->width() + kToolbarButtonTop : 0);
    int x = kToolbarButtonTop;
    int row = 0;
    for (const QPointer<QWidget> &control : std::as_const(FToolbarControls)) {
        if (!control || control->isHidden())
            continue;
        if (isVisible() && x > kToolbarButtonTop && x + control->width() > right) {
            ++row;
            x = kToolbarButtonTop;
        }
        control->move(x, kToolbarButtonTop + row * kToolbarRowHeight);
        x += control->width();
    }
    return row + 1;
}

void TfrmZNBaseMDI::PlaceToolbarControl(QWidget *control)
{
    if (FNextToolbarPos == 0) {
        panToolbar->resize(width(), kToolbarHeight);
        panToolbar->setVisible(true);
        FNextToolbarPos = kToolbarButtonTop;
    }
    control->setVisible(true);
    FToolbarControls << control;
    FNextToolbarPos += control->width();
    LayoutToolbarPanel();
}

TzdSpeedButton *TfrmZNBaseMDI::CreateToolbarButton(QAction *action, bool showText, int minWidth, bool noPlace,
                                                   bool noSeparator)
{
    auto *button = new TzdSpeedButton(panToolbar);
    const QString name = QStringLiteral("btn") + action->objectName();
    // A second button of the same action stays unnamed.
    if (!findChild<TzdSpeedButton *>(name))
        button->setObjectName(name);
    button->SetFlat(true);
    button->SetAction(action);
    button->SetAutoSize(true);
    button->resize(button->width(), kToolbarButtonHeight);
    button->SetTransparent(false);
    button->SetSeparators(noSeparator ? TzdSeparators() : TzdSeparators(spLeft));
    const bool hasImage = ActionImages(action) && ActionImageIndex(action) >= 0;
    button->SetShowText(!hasImage || showText);
    button->SetVirtualUnfocus(true);
    button->CalcSize();
    if (!hasImage || showText) {
        button->setMinimumWidth(button->width() + 12);
    } else {
        const int imageWidth = noSeparator ? 22 : 24;
        button->setMinimumWidth(imageWidth);
        button->setMaximumWidth(imageWidth);
    }
    if (minWidth > 0)
        button->setMinimumWidth(minWidth);
    if (!noPlace)
        PlaceToolbarControl(button);
    return button;
}

void TfrmZNBaseMDI::CreateToolbarButtons(std::initializer_list<QAction *> actions)
{
    for (QAction *action : actions)
        CreateToolbarButton(action);
}

TzdSpeedButton *TfrmZNBaseMDI::CreateHelpButton()
{
    TzdSpeedButton *button = CreateToolbarButton(actTBHelp, false, 0, true);
    FHelpButton = button;
    LayoutToolbarPanel();
    return button;
}

TzdSpeedButton *TfrmZNBaseMDI::AddToolbarButton(int kind)
{
    switch (kind) {
    case 0:
        CreateToolbarButton(actTBFirst);
        CreateToolbarButton(actTBPrior, false, 0, false, true);
        CreateToolbarButton(actTBNext, false, 0, false, true);
        return CreateToolbarButton(actTBLast, false, 0, false, true);
    case 1:
        CreateToolbarButton(actTBNew);
        CreateToolbarButton(actTBDelete);
        return CreateToolbarButton(actTBChange, false, 68);
    case 2:
        return CreateToolbarButton(actTBChange, false, 68);
    case 3: {
        TzdSpeedButton *choose = CreateToolbarButton(actTBAuswahl);
        QFont bold = choose->font();
        bold.setBold(true);
        choose->setFont(bold);
        choose->CalcSize();
        return CreateToolbarButton(actTBAuswahlCancel);
    }
    default:
        ShowMessage(QStringLiteral("BaseMDIForm: AddButtons Typ nicht unterstützt"));
        return nullptr;
    }
}

void TfrmZNBaseMDI::AddToolbar(std::initializer_list<int> kinds)
{
    for (const int kind : kinds)
        AddToolbarButton(kind);
}

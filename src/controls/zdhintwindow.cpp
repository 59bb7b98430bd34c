/*
 * Draws small tooltip windows and a balloon that explains a control. The plain hint sizes itself
 * to its wrapped text and paints a background, the text and a raised edge; the themed one only
 * picks other colours for the same painting. The balloon stores its contents, measures them, shows
 * itself under the control and may start a timer that ends in CancelHint. The margins used for
 * measuring return as positions in painting, so both have to change together.
 */
#include "controls/zdhintwindow.h"

#include "base/zddrawedge.h"
#include "base/zdfonts.h"
#include "base/zdhtmltext.h"
#include "base/zdxputils.h"
#include "controls/zdmsgboxpictures.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int IconSize = 16;
constexpr int BalloonMargin = 6;

QFont HintFont()
{
    QFont font = ProgramFont();
    SetFontHeight(font, -11);
    return font;
}

} // namespace

// ---- TzdHintWindow --------------------------------------------------------------

TzdHintWindow::TzdHintWindow(QWidget *parent) : QWidget(parent, Qt::ToolTip), FGradient(this)
{
    setFont(HintFont());
    // The call is qualified because a virtual call made here cannot reach an override.
    // TzdThemedHintWindow therefore runs its own version from its own constructor.
    TzdHintWindow::InitGradient();
}

void TzdHintWindow::InitGradient()
{
    FGradient.BeginUpdate();
    FGradient.SetActive(true);
    FGradient.SetBeginColor(clWhite);
    FGradient.SetEndColor(clInfoBk);
    FGradient.SetOrientation(orHorizontal);
    FGradient.SetPaintStyle(gpsStraight);
    FGradient.EndUpdate();
}

void TzdHintWindow::SetCaption(const QString &value)
{
    FCaption = value;
    update();
}

void TzdHintWindow::SetFontColor(TColor value)
{
    FFontColor = value;
    update();
}

void TzdHintWindow::ActivateHint(const QPoint &at, const QString &text)
{
    SetCaption(text);
    // The text wraps at 300 pixels, and DT_CALCRECT fills in the zero bottom. A text measured as
    // 120 by 26 gives a window of 126 by 30; paintEvent starts at 2, 2 and so has 124 by 28 left,
    // enough to break the lines as measured.
    TRect extent{0, 0, 300, 0};
    CalcTextRect(font(), text, extent, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    setGeometry(at.x(), at.y(), extent.Right + 6, extent.Bottom + 4);
    show();
}

void TzdHintWindow::PaintGradient(QPainter &painter)
{
    PaintGradientFill(painter, rect(), FGradient);
}

void TzdHintWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(HintFont());
    if (FGradient.Active())
        PaintGradient(painter);
    else
        painter.fillRect(rect(), ColorToQColor(clInfoBk));
    TRect text{2, 2, width(), height()};
    painter.setPen(ColorToQColor(FFontColor));
    DrawText(painter, FCaption, text, DT_WORDBREAK | DT_NOPREFIX);
    TRect border{0, 0, width(), height()};
    DrawEdge(painter, border, BDR_RAISEDOUTER, BF_RECT);
}

// ---- TzdThemedHintWindow ----------------------------------------------------------

TzdThemedHintWindow::TzdThemedHintWindow(QWidget *parent) : TzdHintWindow(parent)
{
    TzdThemedHintWindow::InitGradient();
}

void TzdThemedHintWindow::InitGradient()
{
    const TzdWindowsScheme scheme = GetWindowsScheme();
    Gradient().BeginUpdate();
    Gradient().SetOrientation(orHorizontal);
    Gradient().SetPaintStyle(gpsStraight);
    // An inactive gradient sends paintEvent to its flat clInfoBk fill. Only a scheme outside Luna
    // changes the text colour; the other two cases keep the member's initial clInfoText.
    if (scheme == wsNone) {
        Gradient().SetActive(false);
        Gradient().SetBeginColor(clInfoBk);
        Gradient().SetEndColor(clInfoBk);
    } else {
        Gradient().SetActive(true);
        Gradient().SetBeginColor(clWhite);
        Gradient().SetEndColor(IsLunaScheme(scheme) ? clInfoBk : TColor(15787492));
        if (!IsLunaScheme(scheme))
            SetFontColor(cl3DDkShadow);
    }
    Gradient().EndUpdate();
}

// ---- balloon --------------------------------------------------------------------

TzdIconKind IntToIconKind(int value)
{
    switch (value) {
    case 16: return ikError;
    case 32: return ikQuestion;
    case 48: return ikWarning;
    case 64: return ikInformation;
    case 80: return ikApplication;
    case 128: return ikCustom;
    default: return ikNone;
    }
}

TzdBalloonHint::TzdBalloonHint(QWidget *parent) : TzdThemedHintWindow(parent)
{
    FCloseTimer.setSingleShot(true);
    connect(&FCloseTimer, &QTimer::timeout, this, &TzdBalloonHint::CancelHint);
}

// With an icon, a header of 100 by 13 and a message of 180 by 26, the width is max(22 + 100, 180)
// + 12 = 192 and the height max(16, 13) + 26 + 18 = 60. paintEvent then starts the message at 12 +
// 16 = 28 and has exactly 26 pixels for it.
QSize TzdBalloonHint::Measure()
{
    QFont bold = font();
    bold.setBold(true);
    TRect header{0, 0, 0, 0};
    CalcTextRect(bold, FHeader, header, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    painter.setFont(font());
    TRect message{0, 0, 0, 0};
    CalcHtmText(painter, FMessage, message, 0, taLeftJustify);
    const int iconWidth = FIcon == ikNone ? 0 : IconSize + BalloonMargin;
    const int width = qMax(iconWidth + header.Right, message.Right) + 2 * BalloonMargin;
    const int height = qMax(IconSize, header.Bottom) + message.Bottom + 3 * BalloonMargin;
    return {width, height};
}

void TzdBalloonHint::ActivateHint(QWidget *control, const QString &header, const QString &message, TzdIconKind icon,
                                  int visibleTime)
{
    // Stops the timer of an earlier balloon, which would otherwise close the new one too soon. It
    // also means that a null control just hides what is showing.
    CancelHint();
    if (!control)
        return;
    FControl = control;
    FHeader = header;
    FMessage = message;
    FIcon = icon;
    const QPoint at = control->mapToGlobal(QPoint(control->width() / 2, control->height()));
    // Measure reads the header, message and icon fields, so they are assigned before this line.
    setGeometry(QRect(at, Measure()));
    show();
    raise();
    if (visibleTime > 0)
        FCloseTimer.start(visibleTime);
}

void TzdBalloonHint::CancelHint()
{
    FCloseTimer.stop();
    hide();
    FControl = nullptr;
}

void TzdBalloonHint::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (Gradient().Active())
        PaintGradient(painter);
    else
        painter.fillRect(rect(), ColorToQColor(clInfoBk));
    int x = BalloonMargin;
    // The index is the enum's order, so a new icon kind needs an entry at the same place here. The
    // codes mirror IntToIconKind: 48, which is 0x30, becomes ikWarning and is turned back into
    // 0x30.
    static const TMsgBoxFlags pictureOf[] = {0, 0, 0x50, 0x10, 0x40, 0x20, 0x30}; // by TzdIconKind
    if (FIcon != ikNone) {
        const QPixmap picture = MsgBoxPicture(pictureOf[FIcon]);
        painter.drawPixmap(QRect(x, BalloonMargin, IconSize, IconSize), picture);
        x += IconSize + BalloonMargin;
    }
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(ColorToQColor(FontColor()));
    TRect header{x, BalloonMargin, width() - BalloonMargin, BalloonMargin + IconSize};
    DrawText(painter, FHeader, header, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    painter.setFont(font());
    const int top = BalloonMargin * 2 + IconSize;
    DrawHtmText(painter, FMessage, TRect{BalloonMargin, top, width() - BalloonMargin, height() - BalloonMargin}, 0,
                taLeftJustify, tlTop);
    painter.setPen(ColorToQColor(clInfoText));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

namespace {
// A QPointer goes back to null when the balloon is destroyed, so ShowBalloonHint then builds a new
// one instead of using a dead pointer.
QPointer<TzdBalloonHint> &SharedBalloon()
{
    static QPointer<TzdBalloonHint> balloon;
    return balloon;
}
} // namespace

TzdBalloonHint *SharedBalloonHint()
{
    return SharedBalloon();
}

void ShowBalloonHint(QWidget *control, const QString &text, int iconCode, int visibleTime)
{
    if (!SharedBalloon()) {
        SharedBalloon() = new TzdBalloonHint();
        // Lives until the program ends, as the application's own child.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, SharedBalloon().data(), &QObject::deleteLater);
    }
    SharedBalloon()->ActivateHint(control, QGuiApplication::applicationDisplayName(), text, IntToIconKind(iconCode),
                                  visibleTime);
}

#include "controls/titlewidth.h"

#include <QFont>
#include <QFontMetrics>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

namespace {

// The style shortens the title this much before the end of its place.
constexpr int kTitleElideMargin = 14;
// What the desktop's frame takes beside a centred title: its three buttons
// and the title's padding on the right, so the same again on the left
// (measured on openbox: its icon, buttons and padding leave the title 140
// pixels less than the window's width).
constexpr int kDesktopFrameButtons = 72;

int BoldAdvance(QFont font, const QString &text)
{
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

int FrameTitleWidth(const QMdiSubWindow &frame)
{
    if (frame.windowTitle().isEmpty())
        return 0;
    QStyleOptionTitleBar bar;
    bar.initFrom(&frame);
    bar.titleBarFlags = frame.windowFlags();
    bar.titleBarState = int(frame.windowState() & ~Qt::WindowMaximized);
    bar.subControls = QStyle::SC_All;
    bar.rect = QRect(0, 0, frame.width(), frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &frame));
    const QRect label = frame.style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, &frame);
    const int beside = frame.width() - label.width();
    return BoldAdvance(frame.font(), frame.windowTitle()) + kTitleElideMargin + beside;
}

int DesktopTitleWidth(const QWidget &window)
{
    return DesktopTitleWidth(window, window.windowTitle());
}

int DesktopTitleWidth(const QWidget &window, const QString &shownTitle)
{
    if (shownTitle.isEmpty())
        return 0;
    QFont desktop(QStringLiteral("Sans"));
    desktop.setPointSize(8);
    const int title = qMax(BoldAdvance(desktop, shownTitle), BoldAdvance(window.font(), shownTitle));
    return title + 2 * kDesktopFrameButtons;
}

void KeepTitleWhole(QWidget &window)
{
    KeepTitleWhole(window, window.windowTitle());
}

void KeepTitleWhole(QWidget &window, const QString &shownTitle)
{
    if (!window.isWindow() || window.maximumWidth() < QWIDGETSIZE_MAX || shownTitle.isEmpty())
        return;
    const int content = window.layout() ? window.layout()->totalMinimumSize().width() : window.minimumSizeHint().width();
    int least = qMax(content, DesktopTitleWidth(window, shownTitle));
    if (const QScreen *screen = window.screen())
        least = qMin(least, screen->availableGeometry().width());
    // Only ever wider: a least width the window set for itself stays.
    if (window.minimumWidth() < least)
        window.setMinimumWidth(least);
}

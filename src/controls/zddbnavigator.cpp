/*
 * Shows a bar of ten buttons that move through a data set and edit it. A click runs from
 * TzdNavButton to BtnClick, which asks OnNavBtnClick first and then calls the data set.
 * ActiveChanged, DataChanged and EditingChanged work out which buttons are enabled, called by the
 * data link and by several setters; SetSize places the visible buttons. The navigator, not its
 * buttons, holds the keyboard focus, and FFocusedButton says which button the keys act on. Buttons
 * and hints are indexed by TzdNavigateBtn, 0 to 9.
 */
#include "controls/zddbnavigator.h"

#include "base/zdappexception.h"
#include "base/zddrawedge.h"
#include "base/zdmsgbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

constexpr int MinButtonWidth = 20;
constexpr int MinButtonHeight = 18;
constexpr int GlyphCell = 18;

// One glyph drawn in colour into an 18 x 18 cell at x0.
void DrawNavGlyph(QPainter &painter, int x0, TzdNavigateBtn button, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The tip lies at half height, the base spans rows 4 to 14. A tip left of the base points
    // left, as in triangle(6, 12).
    const auto triangle = [&](int tipX, int baseX) {
        painter.drawPolygon(QPolygon({QPoint(x0 + tipX, 9), QPoint(x0 + baseX, 4), QPoint(x0 + baseX, 14)}));
    };
    switch (button) {
    case nbFirst: painter.drawRect(x0 + 4, 4, 2, 10); triangle(6, 12); break;
    case nbPrior: triangle(6, 12); break;
    case nbNext: triangle(12, 6); break;
    case nbLast: triangle(12, 6); painter.drawRect(x0 + 12, 4, 2, 10); break;
    case nbInsert: painter.drawRect(x0 + 8, 4, 2, 10); painter.drawRect(x0 + 4, 8, 10, 2); break;
    case nbDelete: painter.drawRect(x0 + 4, 8, 10, 2); break;
    case nbEdit:
        painter.drawPolygon(QPolygon({QPoint(x0 + 4, 14), QPoint(x0 + 5, 10), QPoint(x0 + 12, 3), QPoint(x0 + 15, 6),
                                      QPoint(x0 + 8, 13)}));
        break;
    case nbPost:
        painter.drawPolygon(QPolygon({QPoint(x0 + 3, 9), QPoint(x0 + 5, 7), QPoint(x0 + 8, 10), QPoint(x0 + 13, 4),
                                      QPoint(x0 + 15, 6), QPoint(x0 + 8, 14)}));
        break;
    case nbCancel:
        painter.setPen(QPen(colour, 2));
        painter.drawLine(x0 + 5, 5, x0 + 13, 13);
        painter.drawLine(x0 + 13, 5, x0 + 5, 13);
        break;
    case nbRefresh:
        painter.setPen(QPen(colour, 2));
        painter.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: the arc
        // runs from 60 to 340 degrees and leaves its gap at the upper right, where the arrow head
        // goes.
        painter.drawArc(QRect(x0 + 4, 4, 10, 10), 60 * 16, 280 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(QPolygon({QPoint(x0 + 11, 2), QPoint(x0 + 15, 5), QPoint(x0 + 11, 7)}));
        break;
    }
}

} // namespace

QStringList NavigatorDefaultHints()
{
    // The order must be that of TzdNavigateBtn, since ApplyHints gives entry i to button i.
    return {QStringLiteral("Erster Datensatz"),     QStringLiteral("Vorheriger Datensatz"),
            QStringLiteral("Nächster Datensatz"),   QStringLiteral("Letzter Datensatz"),
            QStringLiteral("Datensatz einfügen"),   QStringLiteral("Datensatz löschen"),
            QStringLiteral("Datensatz bearbeiten"), QStringLiteral("Übernehmen"),
            QStringLiteral("Bearbeiten abbrechen"), QStringLiteral("Daten aktualisieren")};
}

QImage NavigatorGlyph(TzdNavigateBtn button)
{
    // Three cells side by side make 54 x 18 pixels; TzdNavButton passes the same count to
    // SetNumGlyphs. QPainter draws without antialiasing by default, so no edge pixel is blended
    // with the olive ground.
    QImage glyph(GlyphCell * 3, GlyphCell, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(ColorToQColor(clOlive)); // the transparent colour of glyphs
    QPainter painter(&glyph);
    const QColor colours[3] = {ColorToQColor(button == nbDelete ? clMaroon : clNavy), ColorToQColor(clGray),
                               ColorToQColor(button == nbDelete ? clMaroon : clNavy)};
    for (int cell = 0; cell < 3; ++cell)
        DrawNavGlyph(painter, cell * GlyphCell, button, colours[cell]);
    return glyph;
}

// ---- TzdNavButton ----------------------------------------------------------------

TzdNavButton::TzdNavButton(TzdDBNavigator *navigator, TzdNavigateBtn index)
    : TzdCustomFastButton(navigator), FNavigator(navigator), FIndex(index)
{
    SetFlat(true);
    SetVirtualUnfocus(true);
    SetGlyph(NavigatorGlyph(index));
    SetNumGlyphs(3);
    OnClick = [this](QObject *) { FNavigator->BtnClick(FIndex); };
}

void TzdNavButton::mousePressEvent(QMouseEvent *event)
{
    TzdCustomFastButton::mousePressEvent(event);
    // Only a left press that the base class is tracking moves the navigator's current button; of
    // the ten, only Prior and Next then start to repeat.
    if (event->button() != Qt::LeftButton || !Tracking())
        return;
    FNavigator->ButtonPressed(this);
    if (FIndex == nbPrior || FIndex == nbNext)
        StartRepeat(FNavigator->RepeatInterval());
}

void TzdNavButton::paintEvent(QPaintEvent *event)
{
    TzdCustomFastButton::paintEvent(event);
    if (!FNavigator->hasFocus() || FNavigator->FocusedButton() != FIndex)
        return;
    QPainter painter(this);
    // On a 24 x 25 button the focus frame runs from (3, 3) to (21, 22), and one pixel further
    // right and down while the button is pressed.
    const int shift = State() == stDown ? 1 : 0;
    DrawFocusRect(painter, TRect{3 + shift, 3 + shift, width() - 3 + shift, height() - 3 + shift});
}

// ---- TzdDBNavigator ------------------------------------------------------------------

TzdDBNavigator::TzdDBNavigator(QWidget *parent) : TzdCustomTransparentPanel(parent)
{
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetFullRepaint(false);
    // The navigator takes no focus until a window sets another policy; from then on ButtonPressed
    // fetches it on a press.
    setFocusPolicy(Qt::NoFocus);
    FLink.OnActiveChange = [this] { ActiveChanged(); };
    FLink.OnEditingChange = [this] { EditingChanged(); };
    FLink.OnDataChange = [this] { DataChanged(); };
    for (int i = 0; i < 10; ++i) {
        FButtons[i] = new TzdNavButton(this, TzdNavigateBtn(i));
        FButtons[i]->setVisible(true);
    }
    resize(241, 25);
    // Qt holds back the resize event of a hidden widget until it is shown, so the buttons are
    // placed by a direct call.
    SetSize(241, 25);
    ApplyHints();
    ActiveChanged();
}

TzdDBNavigator::~TzdDBNavigator()
{
    FLink.Forget();
}

void TzdDBNavigator::SetDataSource(TzdDataSource *value)
{
    if (value == DataSource())
        return;
    FLink.SetDataSource(value); // a data source that goes detaches its links
    ActiveChanged();
}

void TzdDBNavigator::SetVisibleButtons(TzdNavigateButtons value)
{
    if (value == FVisibleButtons)
        return;
    FVisibleButtons = value;
    for (int i = 0; i < 10; ++i)
        FButtons[i]->setVisible(value & NavButton(TzdNavigateBtn(i)));
    // The visible buttons share the width anew: with no fixed button width, 240 pixels give ten
    // buttons 24 each and four buttons 60.
    SetSize(width(), height());
    update();
}

void TzdDBNavigator::SetEnabledButtons(TzdNavigateButtons value)
{
    if (value == FEnabledButtons)
        return;
    FEnabledButtons = value;
    for (int i = 0; i < 10; ++i)
        FButtons[i]->setEnabled(value & NavButton(TzdNavigateBtn(i)));
    ActiveChanged();
    update();
}

void TzdDBNavigator::SetFlat(bool value)
{
    FFlat = value;
    for (TzdNavButton *button : FButtons)
        button->SetFlat(value);
}

void TzdDBNavigator::SetButtonWidth(int value)
{
    if (value == FButtonWidth)
        return;
    FButtonWidth = value;
    SetSize(width(), height());
    update();
}

void TzdDBNavigator::SetBofEofDisabled(bool value)
{
    if (value == FBofEofDisabled)
        return;
    FBofEofDisabled = value;
    DataChanged();
}

void TzdDBNavigator::SetDataSourceUnbound(bool value)
{
    if (value == FDataSourceUnbound)
        return;
    FDataSourceUnbound = value;
    ActiveChanged();
}

void TzdDBNavigator::SetHints(const QStringList &hints)
{
    FHints = hints == NavigatorDefaultHints() ? QStringList() : hints;
    ApplyHints();
}

void TzdDBNavigator::ApplyHints()
{
    const QStringList defaults = NavigatorDefaultHints();
    // A missing or empty entry falls back on its own: {"", "Zurück"} keeps "Erster Datensatz" on
    // the first button, shows "Zurück" on the second and the defaults on the rest.
    for (int i = 0; i < 10; ++i)
        FButtons[i]->setToolTip(i < FHints.size() && !FHints[i].isEmpty() ? FHints[i] : defaults[i]);
}

// ---- clicks --------------------------------------------------------------------------

void TzdDBNavigator::BtnClick(TzdNavigateBtn index)
{
    bool handled = false;
    // Unbound, the navigator touches no data set: the handler does all the work, and without one a
    // click does nothing.
    if (FDataSourceUnbound) {
        if (OnNavBtnClick)
            OnNavBtnClick(this, index, handled);
        return;
    }
    if (!DataSource() || DataSource()->State() == dsInactive)
        return;
    if (OnNavBtnClick)
        OnNavBtnClick(this, index, handled);
    if (handled)
        return;
    // The handler may have closed or dropped the data set.
    TzdDataSet *dataSet = DataSource() && DataSource()->State() != dsInactive ? DataSource()->DataSet() : nullptr;
    if (!dataSet)
        return;
    RunReportingErrors([&] {
        switch (index) {
        case nbFirst: dataSet->First(); break;
        case nbPrior: dataSet->Prior(); break;
        case nbNext: dataSet->Next(); break;
        case nbLast: dataSet->Last(); break;
        case nbInsert: dataSet->Insert(); break;
        case nbDelete:
            if (!FConfirmDelete
                || MsgBoxKeepingData(nullptr, QStringLiteral("Datensatz löschen?"),
                                     MessageDlgFlags(mtConfirmation, mbOK | mbCancel) | MB_DEFBUTTON2, mrCancel)
                       == mrOk)
                dataSet->Delete();
            break;
        case nbEdit: dataSet->Edit(); break;
        case nbPost: dataSet->Post(); break;
        case nbCancel: dataSet->Cancel(); break;
        case nbRefresh: dataSet->Refresh(); break;
        }
    });
}

// ---- state -----------------------------------------------------------------------------

void TzdDBNavigator::ActiveChanged()
{
    // The two calls share the buttons between them: DataChanged sets the four moves and Delete,
    // EditingChanged the other five. Both must run, or half the bar keeps its old state.
    if (isEnabled() && (FDataSourceUnbound || FLink.Active())) {
        DataChanged();
        EditingChanged();
        return;
    }
    for (TzdNavButton *button : FButtons)
        button->setEnabled(false);
}

void TzdDBNavigator::DataChanged()
{
    TzdDataSet *dataSet = FLink.Active() ? FLink.DataSet() : nullptr;
    const bool active = dataSet != nullptr;
    // The ends of the data lock buttons only with FBofEofDisabled: when Bof() holds, First and
    // Prior are disabled while Next and Last may stay on. Testing active first keeps the null
    // pointer from being used.
    const bool bof = FBofEofDisabled && active && dataSet->Bof();
    const bool eof = FBofEofDisabled && active && dataSet->Eof();
    const bool up = isEnabled() && (FDataSourceUnbound || (active && !bof));
    const bool down = isEnabled() && (FDataSourceUnbound || (active && !eof));
    FButtons[nbFirst]->setEnabled(up && InEnabled(nbFirst));
    FButtons[nbPrior]->setEnabled(up && InEnabled(nbPrior));
    FButtons[nbNext]->setEnabled(down && InEnabled(nbNext));
    FButtons[nbLast]->setEnabled(down && InEnabled(nbLast));
    FButtons[nbDelete]->setEnabled(
        InEnabled(nbDelete) && isEnabled()
        && (FDataSourceUnbound || (active && dataSet->CanModify() && !IsEmpty(*dataSet))));
}

void TzdDBNavigator::EditingChanged()
{
    TzdDataSet *dataSet = FLink.Active() ? FLink.DataSet() : nullptr;
    const bool modify = isEnabled() && (FDataSourceUnbound || (dataSet && dataSet->CanModify()));
    // Edit and the pair Post and Cancel exclude each other: while editing only the pair can be on,
    // otherwise only Edit. Unbound, the edit state does not count, so all three can be on. Refresh
    // follows CanModify too and is off for a data set that cannot be changed.
    const bool editing = FLink.Editing();
    FButtons[nbInsert]->setEnabled(modify && InEnabled(nbInsert));
    FButtons[nbRefresh]->setEnabled(modify && InEnabled(nbRefresh));
    FButtons[nbEdit]->setEnabled(modify && InEnabled(nbEdit) && (FDataSourceUnbound || !editing));
    FButtons[nbPost]->setEnabled(modify && InEnabled(nbPost) && (FDataSourceUnbound || editing));
    FButtons[nbCancel]->setEnabled(modify && InEnabled(nbCancel) && (FDataSourceUnbound || editing));
}

// ---- layout -----------------------------------------------------------------------------

int TzdDBNavigator::VisibleCount() const
{
    int count = 0;
    for (int i = 0; i < 10; ++i)
        if (FVisibleButtons & NavButton(TzdNavigateBtn(i)))
            ++count;
    // The result is at least 1 because CalcMinSize and SetSize divide by it, even when no button
    // is visible.
    return qMax(1, count);
}

void TzdDBNavigator::CalcMinSize(int &width, int &height) const
{
    const int n = VisibleCount();
    if (FLayout == nblHorizontal) {
        width = qMax(width, n * MinButtonWidth);
        height = qMax(height, MinButtonHeight);
        // An unaligned navigator gives up the odd pixels: 241 for ten buttons become 240. An
        // aligned one keeps its width, and SetSize spreads the rest.
        if (!Aligned())
            width = width / n * n;
    } else {
        width = qMax(width, MinButtonWidth);
        height = qMax(height, n * MinButtonHeight);
        if (!Aligned())
            height = height / n * n;
    }
}

void TzdDBNavigator::SetSize(int width, int height)
{
    // The resize below can send a resize event that leads back here; the flag ends that loop.
    if (FLayingOut)
        return;
    FLayingOut = true;
    CalcMinSize(width, height);
    const int n = VisibleCount();
    const int bw = FButtonWidth != 0 ? FButtonWidth : width / n;
    const int total = n * bw;
    if (!Aligned())
        width = total;
    int remainder = width - total;
    // Spreads the leftover pixels over the bar instead of adding them at one end. Ten buttons in
    // an aligned width of 243 get 24 each, remainder 3, and counter starts at 5: the first button
    // takes it to 2, the second to -1, which adds 10 and widens that button by one pixel. The
    // sixth and the ninth get the other two, so the widths add up to 243.
    int counter = n / 2;
    int x = 0;
    for (TzdNavButton *button : FButtons) {
        if (!(FVisibleButtons & NavButton(button->Index()))) {
            button->setGeometry(width + 1, 0, bw, height);
            continue;
        }
        int space = 0;
        if (remainder != 0) {
            counter -= remainder;
            if (counter < 0) {
                counter += n;
                space = 1;
            }
        }
        button->setGeometry(x, 0, bw + space, height);
        x += bw + space;
    }
    if (width != this->width() || height != this->height())
        resize(width, height);
    FLayingOut = false;
}

void TzdDBNavigator::resizeEvent(QResizeEvent *event)
{
    TzdCustomTransparentPanel::resizeEvent(event);
    SetSize(width(), height());
}

void TzdDBNavigator::changeEvent(QEvent *event)
{
    TzdCustomTransparentPanel::changeEvent(event);
    // ActiveChanged disables each button by itself when the navigator is disabled, and Qt does not
    // undo that when the navigator is enabled again, so the states must be worked out anew.
    if (event->type() == QEvent::EnabledChange)
        ActiveChanged();
}

// ---- focus and keys -------------------------------------------------------------------

void TzdDBNavigator::ButtonPressed(TzdNavButton *button)
{
    const TzdNavigateBtn old = FFocusedButton;
    FFocusedButton = button->Index();
    // Taking the focus repaints the new button through focusInEvent, and the old one showed no
    // frame without focus. Only when the focus stays as it is must both be repainted here.
    if (focusPolicy() != Qt::NoFocus && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    else if (old != FFocusedButton) {
        FButtons[old]->update();
        button->update();
    }
}

void TzdDBNavigator::keyPressEvent(QKeyEvent *event)
{
    const TzdNavigateBtn old = FFocusedButton;
    int next = FFocusedButton;
    switch (event->key()) {
    case Qt::Key_Space:
        if (FButtons[FFocusedButton]->isEnabled())
            FButtons[FFocusedButton]->click();
        return;
    case Qt::Key_Left:
        // The search skips hidden buttons but not disabled ones, and it does not wrap: with
        // nbPrior hidden, Left goes from nbNext to nbFirst, and there a further Left changes
        // nothing.
        for (int i = FFocusedButton - 1; i >= 0; --i)
            if (FVisibleButtons & NavButton(TzdNavigateBtn(i))) {
                next = i;
                break;
            }
        break;
    case Qt::Key_Right:
        for (int i = FFocusedButton + 1; i < 10; ++i)
            if (FVisibleButtons & NavButton(TzdNavigateBtn(i))) {
                next = i;
                break;
            }
        break;
    default: TzdCustomTransparentPanel::keyPressEvent(event); return;
    }
    FFocusedButton = TzdNavigateBtn(next);
    FButtons[old]->update();
    FButtons[FFocusedButton]->update();
}

void TzdDBNavigator::focusInEvent(QFocusEvent *event)
{
    TzdCustomTransparentPanel::focusInEvent(event);
    // The button draws its frame by asking the navigator's hasFocus(), so it needs a repaint here
    // and in focusOutEvent to show or drop it.
    FButtons[FFocusedButton]->update();
}

void TzdDBNavigator::focusOutEvent(QFocusEvent *event)
{
    TzdCustomTransparentPanel::focusOutEvent(event);
    FButtons[FFocusedButton]->update();
}

#include "controls/zdradiogroup.h"

#include "base/zdfonts.h"
#include "base/zdres.h"

#include <QKeyEvent>
#include <algorithm>

QString ReplHexChars(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("%0A"), QStringLiteral("\r\n"));
    result.replace(QStringLiteral("%0D"), QStringLiteral("\r\n"));
    result.replace(QStringLiteral("%26"), QStringLiteral("&"));
    result.replace(QStringLiteral("%3F"), QStringLiteral("?"));
    result.replace(QStringLiteral("%20"), QStringLiteral(" "));
    return result;
}

// ---- TzdGroupRadio -------------------------------------------------------------

TzdGroupRadio::TzdGroupRadio(TzdCustomRadioGroup *group) : TzdCheckBox(group), FGroup(group)
{
    SetCheckType(ctRadioButton);
    SetThemed(group->ThemesEnabled());
    SetFlat(group->Flat());
    SetStyle(group->RadioStyle());
    setEnabled(group->isEnabled());
    hide();
    OnClick = [this](QObject *) {
        if (Checked())
            FGroup->RadioClick(this);
    };
}

void TzdGroupRadio::Click()
{
    if (FInClick || !FGroup->CanModify())
        return;
    FInClick = true;
    try {
        TzdCheckBox::Click();
    } catch (...) {
        FInClick = false;
        throw;
    }
    FInClick = false;
}

void TzdGroupRadio::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Backspace) && !FGroup->CanModify()) {
        event->accept();
        return;
    }
    TzdCheckBox::keyPressEvent(event);
}

void TzdGroupRadio::keyReleaseEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Backspace) && !FGroup->CanModify()) {
        event->accept();
        return;
    }
    TzdCheckBox::keyReleaseEvent(event);
}

// ---- TzdCustomRadioGroup ---------------------------------------------------------

TzdCustomRadioGroup::TzdCustomRadioGroup(QWidget *parent) : TzdCustomGroupBox(parent) {}

TzdCustomRadioGroup::~TzdCustomRadioGroup()
{
    // The buttons are deleted by QWidget after this part of the group is
    // gone: their end must no longer reach the button list.
    for (TzdGroupRadio *button : std::as_const(FButtons))
        button->disconnect(this);
}

void TzdCustomRadioGroup::SetItems(const QStringList &items)
{
    FItems = items;
    if (FItemIndex >= FItems.size())
        FItemIndex = int(FItems.size()) - 1;
    UpdateRadios();
}

void TzdCustomRadioGroup::SetItemIndex(int value)
{
    value = qBound(-1, value, int(FButtons.size()) - 1);
    if (value == FItemIndex)
        return;
    FUpdating = true;
    if (FItemIndex >= 0) {
        TzdGroupRadio *old = FButtons[FItemIndex];
        old->SetAllowAllUp(true); // may be without a partner for a moment
        old->SetChecked(false);
        old->SetAllowAllUp(false);
    }
    FItemIndex = value;
    if (FItemIndex >= 0)
        FButtons[FItemIndex]->SetChecked(true);
    FUpdating = false;
}

void TzdCustomRadioGroup::SetColumns(int value)
{
    value = qBound(1, value, 16);
    if (value == FColumns)
        return;
    FColumns = value;
    ArrangeRadios();
    update();
}

void TzdCustomRadioGroup::SetSpace(int value)
{
    FSpace = value;
    ArrangeRadios();
}

void TzdCustomRadioGroup::SetTopSpace(int value)
{
    FTopSpace = value;
    ArrangeRadios();
}

void TzdCustomRadioGroup::SetRadioStyle(int value)
{
    const int styles = StripStyleCount(FButtons.isEmpty() ? GetBmpRbt_XP() : FButtons[0]->GetDrawingBitmap());
    FRadioStyle = qBound(1, value, qMax(1, styles));
    for (TzdGroupRadio *button : std::as_const(FButtons))
        button->SetStyle(FRadioStyle);
}

void TzdCustomRadioGroup::SetFlat(bool value)
{
    FFlat = value;
    for (TzdGroupRadio *button : std::as_const(FButtons))
        button->SetFlat(value);
}

void TzdCustomRadioGroup::SetReadOnly(bool value)
{
    FReadOnly = value;
    for (TzdGroupRadio *button : std::as_const(FButtons))
        button->SetReadOnly(value);
}

void TzdCustomRadioGroup::SetBorderStyle(TgbxBorderStyle value)
{
    TzdCustomGroupBox::SetBorderStyle(value);
    ArrangeRadios();
}

void TzdCustomRadioGroup::SetEdgeBorders(TEdgeBorders value)
{
    TzdCustomGroupBox::SetEdgeBorders(value);
    ArrangeRadios();
}

void TzdCustomRadioGroup::SetThemesEnabled(bool value)
{
    TzdCustomGroupBox::SetThemesEnabled(value);
    for (TzdGroupRadio *button : std::as_const(FButtons))
        button->SetThemed(value);
}

void TzdCustomRadioGroup::RadioClick(TzdGroupRadio *button)
{
    if (FUpdating)
        return;
    FItemIndex = int(FButtons.indexOf(button));
    Click();
}

void TzdCustomRadioGroup::Click()
{
    if (OnClick)
        OnClick(this);
}

void TzdCustomRadioGroup::UpdateRadios()
{
    while (FButtons.size() < FItems.size()) {
        auto *button = new TzdGroupRadio(this);
        button->SetReadOnly(FReadOnly);
        connect(button, &QObject::destroyed, this, [this, button] { FButtons.removeOne(button); });
        FButtons.append(button);
    }
    while (FButtons.size() > FItems.size())
        delete FButtons.takeLast();
    for (int i = 0; i < FButtons.size(); ++i)
        FButtons[i]->SetCaption(ReplHexChars(FItems[i]));
    if (FItemIndex >= 0) {
        FUpdating = true;
        FButtons[FItemIndex]->SetChecked(true);
        FUpdating = false;
    }
    ArrangeRadios();
    update();
}

void TzdCustomRadioGroup::ArrangeRadios()
{
    if (FButtons.isEmpty())
        return;
    const int count = int(FButtons.size());
    const int rows = (count + FColumns - 1) / FColumns;
    const int columnWidth = (width() - 20) / FColumns;
    int topMargin = 0;
    if (!Caption().isEmpty()) {
        const int tm = DesignedLineMetrics(font()).Height();
        topMargin = ((height() - tm - 5) % rows) / 2 + tm + 1;
    } else {
        topMargin = ResolvedBorderStyle() != gbsNone ? 10 : 1;
    }
    topMargin += FTopSpace;
    for (int i = 0; i < count; ++i) {
        TzdGroupRadio *button = FButtons[i];
        const int buttonHeight = button->sizeHint().height();
        button->SetAutoSize(false);
        button->setGeometry((i / rows) * columnWidth + 8, topMargin + (i % rows) * (buttonHeight + FSpace),
                            columnWidth, buttonHeight);
        button->show();
    }
}

QSize TzdCustomRadioGroup::minimumSizeHint() const
{
    if (FButtons.isEmpty())
        return TzdCustomGroupBox::minimumSizeHint();
    const int count = int(FButtons.size());
    const int rows = (count + FColumns - 1) / FColumns;
    int buttonWidth = 0, buttonHeight = 0;
    for (const TzdGroupRadio *button : FButtons) {
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
        buttonHeight = std::max(buttonHeight, button->sizeHint().height());
    }
    // The margins ArrangeRadios places the buttons within.
    const int top = (Caption().isEmpty() ? (ResolvedBorderStyle() != gbsNone ? 10 : 1)
                                         : DesignedLineMetrics(font()).Height() + 1)
                    + FTopSpace;
    return {FColumns * (buttonWidth + 8) + 20, top + rows * (buttonHeight + FSpace) + 6};
}

void TzdCustomRadioGroup::resizeEvent(QResizeEvent *event)
{
    TzdCustomGroupBox::resizeEvent(event);
    ArrangeRadios();
}

void TzdCustomRadioGroup::changeEvent(QEvent *event)
{
    TzdCustomGroupBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        for (TzdGroupRadio *button : std::as_const(FButtons))
            button->setEnabled(isEnabled());
    if (event->type() == QEvent::FontChange)
        ArrangeRadios();
}

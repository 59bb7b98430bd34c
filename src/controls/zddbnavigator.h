#pragma once
// TzdDBNavigator: a row of ten flat glyph buttons that move through and edit
// the rows of a data source: first, prior, next, last, insert, delete (after
// "Datensatz löschen?"), edit, post, cancel and refresh. Each button enables
// itself from the data set's state; a closed or missing data set disables
// them all. OnNavBtnClick sees every click first and may handle it. With
// DataSourceUnbound the navigator needs no data source and only reports
// clicks. Prior and Next repeat while held; Space clicks the focused button
// and Left/Right move the focus.
//
// Layout: ButtonWidth 0 divides the width among the visible buttons and
// spreads the rest one pixel at a time; a navigator that is not aligned
// (ControlAlign) shrinks to the buttons' total width.

#include "base/zddataset.h"
#include "controls/controlalign.h"
#include "controls/zdfastbutton.h"
#include "controls/zdpanel.h"

#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>

enum TzdNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
using TzdNavigateButtons = quint16; // bit i: button i
inline constexpr TzdNavigateButtons AllNavigateButtons = 0x3FF;
constexpr TzdNavigateButtons NavButton(TzdNavigateBtn button) { return TzdNavigateButtons(1u << button); }
enum TNavBtnLayout { nblHorizontal, nblVertical };

// The default hints, in button order.
QStringList NavigatorDefaultHints();
// Three glyph cells (up, disabled, down) of the button, 18 x 18 each.
QImage NavigatorGlyph(TzdNavigateBtn button);

class TzdDBNavigator;

class TzdNavButton : public TzdCustomFastButton {
    Q_OBJECT
public:
    TzdNavButton(TzdDBNavigator *navigator, TzdNavigateBtn index);
    TzdNavigateBtn Index() const { return FIndex; }
    TzdDBNavigator *GetNavigator() const { return FNavigator; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TzdDBNavigator *FNavigator;
    TzdNavigateBtn FIndex;
};

class TzdDBNavigator : public TzdCustomTransparentPanel {
    Q_OBJECT
public:
    using TOnNavBtnClick = std::function<void(QObject *sender, TzdNavigateBtn button, bool &handled)>;

    explicit TzdDBNavigator(QWidget *parent = nullptr);
    ~TzdDBNavigator() override;

    TzdDataSource *DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TzdDataSource *value);
    TzdNavigateButtons VisibleButtons() const { return FVisibleButtons; }
    void SetVisibleButtons(TzdNavigateButtons value);
    TzdNavigateButtons EnabledButtons() const { return FEnabledButtons; }
    void SetEnabledButtons(TzdNavigateButtons value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    bool ConfirmDelete() const { return FConfirmDelete; }
    void SetConfirmDelete(bool value) { FConfirmDelete = value; }
    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int value);
    bool BofEofDisabled() const { return FBofEofDisabled; }
    void SetBofEofDisabled(bool value);
    bool DataSourceUnbound() const { return FDataSourceUnbound; }
    void SetDataSourceUnbound(bool value);
    TNavBtnLayout Layout() const { return FLayout; }
    void SetLayout(TNavBtnLayout value) { FLayout = value; }
    TzdRepeatInterval &RepeatInterval() { return FRepeatInterval; }
    // Overrides of the default hints; setting exactly the defaults stores
    // none.
    QStringList Hints() const { return FHints; }
    void SetHints(const QStringList &hints);

    TzdNavButton *Button(TzdNavigateBtn index) const { return FButtons[index]; }
    TzdNavigateBtn FocusedButton() const { return FFocusedButton; }
    void BtnClick(TzdNavigateBtn index);
    // The button state from the data set.
    void ActiveChanged();
    void DataChanged();
    void EditingChanged();
    // Runs the layout for the size (the navigator's own when none).
    void SetSize(int width, int height);
    void CalcMinSize(int &width, int &height) const;

    TOnNavBtnClick OnNavBtnClick;

protected:
    friend class TzdNavButton;
    void ButtonPressed(TzdNavButton *button);
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int VisibleCount() const;
    bool Aligned() const { return ControlAlign(this) != alNone; }
    bool InEnabled(TzdNavigateBtn button) const { return FEnabledButtons & NavButton(button); }
    void ApplyHints();

    std::array<TzdNavButton *, 10> FButtons{};
    TzdCallbackDataLink FLink;
    TzdNavigateButtons FVisibleButtons = AllNavigateButtons;
    TzdNavigateButtons FEnabledButtons = AllNavigateButtons;
    TzdNavigateBtn FFocusedButton = nbFirst;
    bool FFlat = true;
    bool FConfirmDelete = true;
    int FButtonWidth = 24;
    bool FBofEofDisabled = true;
    bool FDataSourceUnbound = false;
    TNavBtnLayout FLayout = nblHorizontal;
    TzdRepeatInterval FRepeatInterval;
    QStringList FHints;
    bool FLayingOut = false;
};

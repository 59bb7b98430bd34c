#pragma once
// TzdSpeedButton: the flat button of toolbars and option groups. Buttons of
// one parent with the same group index above 0 form a group in which at most
// one is down; pressing one releases the others. Without AllowAllUp the
// pressed button of a group stays down when clicked again; a button of group
// 0 never stays down.
//
//   auto *net = new TzdSpeedButton(panel);
//   net->SetCaption("Netto");
//   net->SetGroupIndex(1);
//   net->SetDown(true);             // releases the other buttons of group 1
//   net->OnClick = [this](QObject *) { PriceKindChanged(); };

#include "base/controltypes.h"

#include <QToolButton>

class TzdSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TzdSpeedButton(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString &value) { setText(value); }
    // Off: the caption is kept but only the glyph is shown.
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool value);
    // Flat: the frame shows only while the mouse is over the button.
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool value) { setAutoRaise(value); }

    int GroupIndex() const { return FGroupIndex; }
    // Leaving a group releases the button.
    void SetGroupIndex(int value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value) { FAllowAllUp = value; }
    bool Down() const { return isChecked(); }
    // Ignored for group 0 (always up) and for releasing the pressed button of
    // a group without AllowAllUp; pressing releases the group's others.
    void SetDown(bool value);

    // After the click has changed the down state.
    TNotifyEvent OnClick;

protected:
    void nextCheckState() override;

private:
    void ReleaseOthersOfGroup();

    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    bool FShowCaption = true;
};

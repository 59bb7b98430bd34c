#pragma once
// TzdSideBar: the panel of the main window's side bar and of its preview in
// the options. Its look is four settings: the background fill (none, a
// horizontal or a vertical gradient), the start colour (also the panel's
// own colour when there is no gradient), the end colour and the colour of
// the item texts. Items are the tool buttons placed on it; they are drawn
// flat over the background in the text colour, the one under the mouse on a
// panel of a shade of the start colour.
//
//   auto *bar = new TzdSideBar(this);
//   bar->SetLook(ReadSideBarLook(UserSetup()));   // forms/sidebarsetup.h
//
// Colours are TColor values (red in the low byte), as the settings store them.

#include "base/zdgraphics.h"

#include <QWidget>

struct TzdSideBarLook {
    // 0 none, 1 horizontal, 2 vertical gradient.
    int FillStyle = 2;
    TColor BeginColor = 159;
    TColor EndColor = 737266;
    TColor TextColor = 16777215;
    bool operator==(const TzdSideBarLook &) const = default;
};

class TzdSideBar : public QWidget {
    Q_OBJECT
public:
    explicit TzdSideBar(QWidget *parent = nullptr);

    const TzdSideBarLook &Look() const { return FLook; }
    // Takes the look over and redraws the bar and its items.
    void SetLook(const TzdSideBarLook &look);
    // How often a look was taken over (the preview redraws only when asked).
    int LookChanges() const { return FLookChanges; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    void ApplyTextColor();

    TzdSideBarLook FLook;
    int FLookChanges = 0;
};

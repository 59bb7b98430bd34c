#pragma once
// TzdGroupBox: the framed, captioned container of the forms. The frame is
// the classic etched one (gbsSingle), the XP one with rounded corners and a
// blue caption (gbsWinXP), none, automatic (XP while visual themes are on),
// or custom: the per-user paint style of the registry ("PaintStyle" under
// HKEY_CURRENT_USER "Software\Wendamar\Components": "WinXP" or "Win9x").
// Only some of the four edges may be drawn (EdgeBorders); without the left
// edge the caption starts at the left border.
//
// Children placed by a layout go into the client area below the caption
// (the contents margins follow caption font, Ctl3D and style). Alt with the
// caption's accelerator focuses the first child in tab order.

#include "base/controltypes.h"
#include "base/zdgraphics.h"

#include <QWidget>

enum TgbxBorderStyle { gbsNone, gbsSingle, gbsWinXP, gbsAuto, gbsCustom };
enum TEdgeBorder { ebLeft = 0x1, ebTop = 0x2, ebRight = 0x4, ebBottom = 0x8 };
Q_DECLARE_FLAGS(TEdgeBorders, TEdgeBorder)
Q_DECLARE_OPERATORS_FOR_FLAGS(TEdgeBorders)
inline constexpr TEdgeBorders AllEdgeBorders = TEdgeBorders(ebLeft | ebTop | ebRight | ebBottom);

// The library-wide custom style, read from the registry on first use:
// "WinXP" (any case) gives gbsWinXP, "Win9x" gbsSingle, anything else
// gbsAuto; a missing value is written "WinXP" and the style stays gbsAuto
// for this run. Registry failures are ignored.
TgbxBorderStyle CustomPaintStyle();
// Reads the registry again (program start; tests after changing it).
void SetCustomPaintStyle();

class TzdCustomGroupBox : public QWidget {
    Q_OBJECT
public:
    explicit TzdCustomGroupBox(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &value);
    // Never answers gbsCustom: custom answers the library-wide style.
    TgbxBorderStyle BorderStyle() const;
    virtual void SetBorderStyle(TgbxBorderStyle value);
    TEdgeBorders EdgeBorders() const { return FEdgeBorders; }
    virtual void SetEdgeBorders(TEdgeBorders value);
    bool ThemesEnabled() const { return FThemesEnabled; }
    virtual void SetThemesEnabled(bool value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value);
    // gbsAuto resolved: gbsWinXP under visual themes, else gbsSingle.
    TgbxBorderStyle ResolvedBorderStyle() const;
    // The caption's rectangle of the last paint.
    QRect CaptionRect() const { return FCaptionRect; }
    // Where children go (also set as contents margins).
    QRect AdjustClientRect() const;

protected:
    virtual int GetDefaultPaintIndent() const { return 8; }
    virtual int GetPaintIndentNoBorders() const { return 0; }
    virtual TColor GetDefaultFontColor() const;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void UpdateMargins();

private:
    void DrawEdges(QPainter &painter, const TRect &r, TgbxBorderStyle style);
    void DrawCaption(QPainter &painter, const QString &text);
    void UpdateAccelerator();

    QString FCaption;
    bool FThemesEnabled = true;
    TgbxBorderStyle FBorderStyle = gbsAuto;
    TEdgeBorders FEdgeBorders = AllEdgeBorders;
    TColor FColor = clBtnFace;
    bool FCtl3D = true;
    QRect FCaptionRect;
    int FShortcutId = 0;
};

class TzdGroupBox : public TzdCustomGroupBox {
    Q_OBJECT
public:
    using TzdCustomGroupBox::TzdCustomGroupBox;
};

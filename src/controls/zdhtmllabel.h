#pragma once
// The HTML label: a label whose caption carries the small tag markup
// (zdtaggedtext.h) — bold, italic, underlined and coloured runs, tabs and
// several lines. Angle, shadow, ellipsis, word wrap and accelerator settings
// of the base label have no effect on it. A link on a form is a whole label
// with the hand cursor and an OnClick handler.
//
//   auto *note = new TzdHtmlLabel(this);
//   note->SetCaption("Das Feld <B>Letzter Aufruf</B> zeigt ...");

#include "controls/zdlabel.h"

class TzdCustomHtmlLabel : public TzdCustomLabel {
    Q_OBJECT
public:
    explicit TzdCustomHtmlLabel(QWidget *parent = nullptr);

    // Pixels between two tab stops, counted from the label's left edge.
    int TabWidth() const { return FTabWidth; }
    void SetTabWidth(int value);
    // The caption without its tags.
    void GetPlainText(QString &text) const;

    void SetAutoSize(bool value) override;
    QSize sizeHint() const override;

protected:
    void AdjustBounds() override;
    QString GetLabelText() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    TRect MeasuredRect() const;

    int FTabWidth = 10;
};

class TzdHtmlLabel : public TzdCustomHtmlLabel {
    Q_OBJECT
public:
    using TzdCustomHtmlLabel::TzdCustomHtmlLabel;
};
